#pragma once

#include <QtGlobal>

// Keeps the image libraries' own lines off the user's terminal while a
// picture is decoded: Qt's warnings through its message handler, and
// libpng's and libjpeg's lines that they write to standard error
// themselves. The user gets the program's own message instead. Standard
// error points at /dev/null meanwhile, so nothing else may be written to
// it from another thread in that time.
class QuietLibraries {
public:
    QuietLibraries();
    ~QuietLibraries();

    QuietLibraries(const QuietLibraries&) = delete;
    QuietLibraries& operator=(const QuietLibraries&) = delete;

private:
    QtMessageHandler previousHandler_;
    int savedStderr_;
};
