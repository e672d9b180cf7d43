/*
 * Writes a block of columns to the clipboard in two formats and reads it back from whichever one
 * is usable. put encodes both, stores them and then reads the clipboard again to check; take
 * fetches the current data and leaves the decoding to columnsOf, which needs no clipboard.
 */
#include "ui/edit/ColumnClipboard.h"

#include "output/ClipboardColumns.h"
#include "ui/common/ClipboardError.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace {

const QString ownType = QString::fromLatin1(ClipboardColumns::MimeType.data(),
                                            qsizetype(ClipboardColumns::MimeType.size()));

} // namespace

ColumnClipboard::ColumnClipboard()
    : store_([](QMimeData* data) { QGuiApplication::clipboard()->setMimeData(data); })
{
}

ColumnClipboard::ColumnClipboard(Store store) : store_(std::move(store)) {}

void ColumnClipboard::put(const ColumnBlock& block, const std::string& dateText) const
{
    const std::string text = ClipboardColumns::toPatternText(block, dateText);
    const std::string own = ClipboardColumns::toOwnData(block);
    auto* data = new QMimeData;
    data->setText(QString::fromStdString(text));
    data->setData(ownType, QByteArray::fromStdString(own));
    store_(data);
    // Setting the clipboard reports no failure, so the content is read back and compared with both
    // strings.
    const QMimeData* stored = QGuiApplication::clipboard()->mimeData();
    if (!stored || stored->data(ownType).toStdString() != own ||
        stored->text() != QString::fromStdString(text))
        throw EClipboardError();
}

std::optional<ColumnBlock> ColumnClipboard::columnsOf(const QMimeData& data)
{
    // Own data that cannot be decoded does not end the search; the text is tried next.
    if (data.hasFormat(ownType))
        if (auto block = ClipboardColumns::fromOwnData(data.data(ownType).toStdString()))
            return block;
    if (data.hasText())
        return ClipboardColumns::fromPatternText(data.text().toStdString());
    return std::nullopt;
}

std::optional<ColumnBlock> ColumnClipboard::take()
{
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    if (!data)
        return std::nullopt;
    return columnsOf(*data);
}
