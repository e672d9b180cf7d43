#pragma once

#include <QString>

#include <functional>
#include <string>
#include <string_view>

class FileDialog;
class QWidget;

// What the file and export commands share beyond the window: the dialogs'
// filters, their questions and messages, and the conversions from Qt text.
namespace FileCommands {

// Filters as "description|pattern". Save's filter has a blank before the
// parenthesis and the open dialog's has none.
inline constexpr std::string_view TextFileFilter = "テキストファイル (*.txt)|*.TXT";
inline constexpr std::string_view SaveFilter = "Tavix-chanファイル (*.led)|*.LED";
inline constexpr std::string_view OpenFilter = "Tavix-chanファイル(*.led)|*.LED";

inline constexpr std::string_view OverwriteQuestion = "同名のファイルが有りますが、上書きしますか？";
inline constexpr std::string_view OverwriteCaption = "既に同じ名前のファイルがあります！";

// Asks before an existing file at path is replaced: OK and Cancel, Cancel
// the default (Enter, Esc and the close box all answer Cancel), no icon.
// True when nothing is there to replace or the answer was OK. A folder is
// no file to ask about: writing to it fails on its own.
bool ConfirmOverwrite(QWidget* parent, const QString& path);

// Asks through the dialog where to save, then before an existing file is
// replaced, and writes what `text` makes there through the atomic writer.
// Nothing is made or written when either answer is Cancel. Raises what
// the writer raises; true once the file was written.
bool SaveThroughPrompt(FileDialog& dialog, QWidget* parent, const std::function<std::string()>& text);

// The reader's message for a file that is not a pattern file: one OK
// button, no icon.
void ShowNotPatternFile(QWidget* parent);

// The path as the file system names it.
std::string LocalPath(const QString& path);

// Today's date in the user's short-date format, UTF-8.
std::string TodayText();

} // namespace FileCommands
