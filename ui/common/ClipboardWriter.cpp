/*
 * Writes through the stored function, then judges success by what the application's clipboard
 * holds, so a store has no result to report.
 */
#include "ui/common/ClipboardWriter.h"

#include "ui/common/ClipboardError.h"

#include <QClipboard>
#include <QGuiApplication>

ClipboardWriter::ClipboardWriter()
    : store_([](const QString& text) { QGuiApplication::clipboard()->setText(text); })
{
}

ClipboardWriter::ClipboardWriter(Store store) : store_(std::move(store)) {}

void ClipboardWriter::write(const QString& text) const
{
    store_(text);
    if (QGuiApplication::clipboard()->text() != text)
        throw EClipboardError();
}
