/*
 * Turns data statements from a file or the clipboard into a pattern, asking the user at each
 * stage. Control starts in read(), which has chooseText() ask for the source and parse the text,
 * then tries the given layout, then opens the read step. The parsed values stay in read() while
 * the step turns them into patterns again for other layouts, so the text is parsed once.
 * Cancelling comes back as an empty optional, while other errors pass through to the caller.
 */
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
    // Taken before the return: the braces are evaluated left to right, so the move would already
    // have emptied file when size() was called on it.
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

std::optional<DataImportCommand::ChosenText> DataImportCommand::chooseText(const std::string& directive)
{
    QMessageBox box(QMessageBox::Question, Caption, Question, QMessageBox::Cancel, parent_);
    QPushButton* file = box.addButton(FromFile, QMessageBox::AcceptRole);
    QPushButton* clipboard = box.addButton(FromClipboard, QMessageBox::AcceptRole);
    box.setDefaultButton(file);
    box.exec();
    const bool fromClipboard = box.clickedButton() == clipboard;
    // The file dialog opens only after the file button was clicked. Cancel matches neither button,
    // so the second test ends the call without opening it.
    if (!fromClipboard && (box.clickedButton() != file || !openDialog().execute()))
        return std::nullopt;
    // One progress for the read and the values after it, from the moment
    // the text was chosen.
    ReadProgressDialog progress(parent_, ProgressLabel, Caption);
    try {
        if (fromClipboard)
            return ChosenText{readValues(QGuiApplication::clipboard()->text().toStdString(), directive, progress),
                              QStringLiteral("クリップボード")};
        // openDialog_ is set here: the file path through the test above went through openDialog().
        const QString path = openDialog_->fileName();
        return ChosenText{readValues(readFile(path, progress), directive, progress),
                          QStringLiteral("ファイル: ") + QFileInfo(path).fileName()};
    } catch (const ReadCancelled&) {
        return std::nullopt;
    }
}

std::string DataImportCommand::readFile(const QString& path, ReadProgressDialog& progress)
{
    const OpenedFile file = openFile_(FileCommands::LocalPath(path));
    // The size only serves as the total for the progress; the limit on what is read is
    // MaxTextBytes.
    return ReadAllBytes(*file.bytes, DataStatements::MaxTextBytes,
                        [&](std::uint64_t done) { progress.update(done, file.size); });
}

DataStatements::Values DataImportCommand::readValues(std::string text, const std::string& directive,
                                                     ReadProgressDialog& progress)
{
    // The work owns the text and its result: a cancelled read leaves it to
    // end on its own.
    auto values = std::make_shared<DataStatements::Values>();
    // The directive is captured as a copy, because the caller's string may be gone while a
    // cancelled read still runs.
    progress.runAside([values, text = std::move(text), directive] {
        *values = DataStatements::readValues(text, directive);
    });
    return std::move(*values);
}

std::optional<DataImportCommand::Result> DataImportCommand::read(const Export::Layout& layout,
                                                                 const std::string& directive)
{
    const auto chosen = chooseText(directive);
    if (!chosen)
        return std::nullopt;
    const DataStatements::Values& values = chosen->values;
    // Refers to the values inside chosen, so it must not be called after read() returns. The
    // dialog holding it is destroyed before chosen is.
    const DataImportDialog::Reading reading = [&values](const Export::Layout& with, Export::StreamPattern& pattern) {
        DataStatements::patternFromValues(values, with, pattern);
    };
    // A text that holds no pattern is refused before the read step: no
    // layout can mend it.
    auto first = std::make_unique<Export::StreamPattern>();
    reading(layout, *first);
    DataImportDialog step(chosen->source, reading, layout, std::move(first), parent_);
    // The pattern belongs to the dialog, which dies on return, so the result gets a copy of it.
    if (step.exec() != QDialog::Accepted || !step.pattern())
        return std::nullopt;
    // The step's last reading was with the layout it confirmed.
    return Result{std::make_unique<Export::StreamPattern>(*step.pattern()), step.layout(), values.skippedLines};
}
