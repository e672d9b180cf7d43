#pragma once

#include "model/ColumnBlock.h"

#include <functional>
#include <optional>
#include <string>

class QMimeData;

// The clipboard as the column commands use it. Copied columns go there in
// two forms at once (see ClipboardColumns): a pattern file's text, for a
// text editor or another program, and the editor's own data, which keeps
// a block narrower than a pattern file exactly. Pasting prefers the own
// data and falls back to a pattern file's text.
class ColumnClipboard {
public:
    using Store = std::function<void(QMimeData* data)>;

    // Stores into the application's clipboard.
    ColumnClipboard();
    // Stores through the given function instead, which takes the data
    // over (a test makes it fail); the check still reads the application's
    // clipboard.
    explicit ColumnClipboard(Store store);

    // Replaces the clipboard's content with the columns; raises
    // EClipboardError when the clipboard does not then hold them.
    void put(const ColumnBlock& block, const std::string& dateText) const;

    // The columns the data holds, or none when it holds no pattern.
    static std::optional<ColumnBlock> columnsOf(const QMimeData& data);
    // The columns on the application's clipboard, or none.
    static std::optional<ColumnBlock> take();

private:
    Store store_;
};
