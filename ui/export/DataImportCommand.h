#pragma once

#include "output/ByteSource.h"
#include "output/DataStatementReader.h"
#include "output/ExportSettings.h"
#include "output/ExportStream.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

class FileDialog;
class ReadProgressDialog;
class QWidget;

// "データ文を読み込む": asks whether the data statements come from a file
// or from the clipboard, reads the file and then the values off the
// window's thread, with the progress dialog of pattern reads once that
// takes long, then shows the read step (the layout and the pattern it
// gives) before anything is replaced.
class DataImportCommand {
public:
    explicit DataImportCommand(QWidget* parent);

    static inline const QString Caption = QStringLiteral("データ文を読み込む");
    static inline const QString Question = QStringLiteral("データ文をどこから読み込みますか？");
    static inline const QString FromFile = QStringLiteral("ファイル...");
    static inline const QString FromClipboard = QStringLiteral("クリップボード");
    static inline const QString ProgressLabel = QStringLiteral("データ文を読み込んでいます...");

    struct Result {
        std::unique_ptr<Export::StreamPattern> pattern;
        // The layout confirmed in the read step.
        Export::Layout layout;
        // The lines of other code the read passed over.
        int skippedLines = 0;
    };

    // The pattern the chosen text holds with the layout the read step
    // confirmed, which starts from layout, and the data directive of the
    // export settings; nothing when the user cancelled anywhere. Raises
    // EInOutError for a file that cannot be read and EDataReadError for a
    // text that holds no pattern.
    std::optional<Result> read(const Export::Layout& layout, const std::string& directive);

    // A chosen file's bytes and its size, for the progress.
    struct OpenedFile {
        std::unique_ptr<ByteSource> bytes;
        std::uint64_t size = 0;
    };
    // Replaces how a chosen file is opened (a slow disk, in tests).
    void setFileOpener(std::function<OpenedFile(const std::string& localPath)> opener)
    {
        openFile_ = std::move(opener);
    }

private:
    struct ChosenText {
        DataStatements::Values values;
        // Where they came from, as the read step names it.
        QString source;
    };

    FileDialog& openDialog();
    // The values of the text chosen; nothing when the user cancelled.
    std::optional<ChosenText> chooseText(const std::string& directive);
    // The whole file, read on this thread between the window's events
    // once the read takes long.
    std::string readFile(const QString& path, ReadProgressDialog& progress);
    // The text's values, read on a thread of their own.
    static DataStatements::Values readValues(std::string text, const std::string& directive,
                                             ReadProgressDialog& progress);

    QWidget* parent_;
    FileDialog* openDialog_ = nullptr;
    std::function<OpenedFile(const std::string& localPath)> openFile_;
};
