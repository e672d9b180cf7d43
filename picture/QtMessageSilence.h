#pragma once

#include <QtGlobal>

// Keeps Qt's image readers' warnings (their own, and libjpeg's, which Qt's
// JPEG reader passes on as warnings) off the user's terminal while a
// picture is decoded: the user gets the program's own message instead.
// libpng is read through PngDecoder's callbacks and prints nothing, so
// standard error itself is left alone, and whatever else writes to it
// meanwhile (another thread, a sanitizer's report) still shows.
class QtMessageSilence {
public:
    QtMessageSilence();
    ~QtMessageSilence();

    QtMessageSilence(const QtMessageSilence&) = delete;
    QtMessageSilence& operator=(const QtMessageSilence&) = delete;

private:
    QtMessageHandler previousHandler_;
};
