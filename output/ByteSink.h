#pragma once

#include <string_view>

// Where written bytes go. The pattern writer and the text export write
// through this interface so that they work the same on a file, on memory or
// on a sink that fails on purpose.
class ByteSink {
public:
    virtual ~ByteSink() = default;

    // Appends the bytes; raises EInOutError when they cannot all be written.
    virtual void write(std::string_view bytes) = 0;

    // Every text this system writes ends its lines with CR LF.
    void endLine() { write("\r\n"); }
};
