#pragma once

#include <QString>

#include <functional>

// Puts the export text on the clipboard as plain text. Whether it arrived is
// checked by reading the clipboard back: on X11 another client can keep the
// selection, and Qt reports that only as a warning.
class ClipboardWriter {
public:
    using Store = std::function<void(const QString& text)>;

    // Stores into the application's clipboard.
    ClipboardWriter();
    // Stores through the given function instead (a test makes it fail);
    // the check still reads the application's clipboard.
    explicit ClipboardWriter(Store store);

    // Replaces the clipboard's content with text; raises EClipboardError
    // when the clipboard does not then hold exactly that text.
    void write(const QString& text) const;

private:
    Store store_;
};
