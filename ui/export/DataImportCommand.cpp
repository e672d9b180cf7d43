#include "ui/export/DataImportCommand.h"

#include "output/DataStatementReader.h"
#include "output/FileSource.h"
#include "output/WholeFile.h"
#include "ui/common/FileCommands.h"
#include "ui/common/FileDialog.h"
#include "ui/common/ReadProgressDialog.h"
#include "ui/export/DataImportDialog.h"

#include <QClipboard>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>

namespace {

constexpr std::string_view DataFilter =
    "データ文 (*.inc *.asm *.txt *.h *.c *.py)|*.inc;*.asm;*.txt;*.h;*.c;*.py|すべてのファイル (*)|*";

DataImportCommand::OpenedFile openRegularFile(const std::string& localPath)
{
    auto file = std::make_unique<FileSource>(localPath, FileSource::Kinds::RegularOnly);
    const std::uint64_t size = file->size();
    return {std::move(file), size};
}

} // namespace

DataImportCommand::DataImportCommand(QWidget* parent) : parent_(parent), openFile_(openRegularFile) {}

FileDialog& DataImportCommand::openDialog()
{
    // Made on first use, then kept: it remembers the folder last chosen.
    if (!openDialog_) {
        openDialog_ = new FileDialog(QFileDialog::AcceptOpen, parent_);
        openDialog_->setObjectName(QStringLiteral("DataOpenDialog"));
        openDialog_->setFilter(DataFilter);
    }
    return *openDialog_;
}

std::optional<DataImportCommand::ChosenText> DataImportCommand::chooseText()
{
    QMessageBox box(QMessageBox::Question, Caption, Question, QMessageBox::Cancel, parent_);
    QPushButton* file = box.addButton(FromFile, QMessageBox::AcceptRole);
    QPushButton* clipboard = box.addButton(FromClipboard, QMessageBox::AcceptRole);
    box.setDefaultButton(file);
    box.exec();
    if (box.clickedButton() == clipboard)
        return ChosenText{QGuiApplication::clipboard()->text().toStdString(), QStringLiteral("クリップボード")};
    if (box.clickedButton() != file || !openDialog().execute())
        return std::nullopt;
    const QString path = openDialog_->fileName();
    std::optional<std::string> text = readFile(path);
    if (!text)
        return std::nullopt;
    return ChosenText{std::move(*text), QStringLiteral("ファイル: ") + QFileInfo(path).fileName()};
}

std::optional<std::string> DataImportCommand::readFile(const QString& path)
{
    const OpenedFile file = openFile_(FileCommands::LocalPath(path));
    ReadProgressDialog progress(parent_, ProgressLabel, Caption);
    try {
        // The bytes first, with progress and Cancel; the values are then
        // read from memory, apart from how the reader goes about it.
        return ReadAllBytes(*file.bytes, DataStatements::MaxTextBytes,
                            [&](std::uint64_t done) { progress.update(done, file.size); });
    } catch (const ReadCancelled&) {
        return std::nullopt;
    }
}

std::optional<DataImportCommand::Result> DataImportCommand::read(const Export::Layout& layout,
                                                                 const std::string& directive)
{
    const auto chosen = chooseText();
    if (!chosen)
        return std::nullopt;
    const std::string& text = chosen->text;
    int skippedLines = 0;
    const DataImportDialog::Reading reading = [&](const Export::Layout& with, Export::StreamPattern& pattern) {
        skippedLines = DataStatements::readPattern(text, with, directive, pattern);
    };
    // A text that holds no pattern is refused before the read step: no
    // layout can mend it.
    auto first = std::make_unique<Export::StreamPattern>();
    reading(layout, *first);
    DataImportDialog step(chosen->source, reading, layout, std::move(first), parent_);
    if (step.exec() != QDialog::Accepted || !step.pattern())
        return std::nullopt;
    // The step's last reading was with the layout it confirmed.
    return Result{std::make_unique<Export::StreamPattern>(*step.pattern()), step.layout(), skippedLines};
}
