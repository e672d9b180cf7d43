#pragma once

#include "output/ExportSettings.h"
#include "output/ExportStream.h"

#include <QString>

#include <memory>
#include <string>

class FileDialog;
class QWidget;

// "データ文を読み込む": asks whether the data statements come from a file
// or from the clipboard, and reads them with a layout into a pattern.
class DataImportCommand {
public:
    explicit DataImportCommand(QWidget* parent);

    static inline const QString Caption = QStringLiteral("データ文を読み込む");
    static inline const QString Question = QStringLiteral("データ文をどこから読み込みますか？");
    static inline const QString FromFile = QStringLiteral("ファイル...");
    static inline const QString FromClipboard = QStringLiteral("クリップボード");

    // The pattern the chosen text holds, read with the layout and the
    // export settings' directive; nothing when the user cancelled. Raises
    // EInOutError for a file that cannot be read and EDataReadError for a
    // text that holds no pattern.
    std::unique_ptr<Export::StreamPattern> read(const Export::Layout& layout, const std::string& directive);

    // The lines of other code the last read passed over.
    int skippedLines() const { return skippedLines_; }

private:
    FileDialog& openDialog();

    QWidget* parent_;
    FileDialog* openDialog_ = nullptr;
    int skippedLines_ = 0;
};
