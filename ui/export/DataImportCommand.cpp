#include "ui/export/DataImportCommand.h"

#include "output/DataStatementReader.h"
#include "output/WholeFile.h"
#include "ui/window/FileCommands.h"
#include "ui/window/FileDialog.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>

#include <optional>

namespace {

constexpr std::string_view DataFilter =
    "データ文 (*.inc *.asm *.txt *.h *.c *.py)|*.inc;*.asm;*.txt;*.h;*.c;*.py|すべてのファイル (*)|*";

} // namespace

DataImportCommand::DataImportCommand(QWidget* parent) : parent_(parent) {}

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

std::unique_ptr<Export::StreamPattern> DataImportCommand::read(const Export::Layout& layout,
                                                               const std::string& directive)
{
    QMessageBox box(QMessageBox::Question, Caption, Question, QMessageBox::Cancel, parent_);
    QPushButton* file = box.addButton(FromFile, QMessageBox::AcceptRole);
    QPushButton* clipboard = box.addButton(FromClipboard, QMessageBox::AcceptRole);
    box.setDefaultButton(file);
    box.exec();
    std::string text;
    if (box.clickedButton() == clipboard) {
        text = QGuiApplication::clipboard()->text().toStdString();
    } else if (box.clickedButton() == file && openDialog().execute()) {
        text = ReadWholeFile(FileCommands::LocalPath(openDialog_->fileName()), FileSource::Kinds::RegularOnly,
                             DataStatements::MaxTextBytes);
    } else {
        return nullptr;
    }
    auto pattern = std::make_unique<Export::StreamPattern>();
    skippedLines_ = DataStatements::readPattern(text, layout, directive, *pattern);
    return pattern;
}
