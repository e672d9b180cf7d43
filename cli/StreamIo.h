#pragma once

#include "output/ByteSink.h"
#include "output/ByteSource.h"

// Standard input and output as the exporter's source and sink. Failures
// raise EInOutError like any file operation.
class StandardInput final : public ByteSource {
public:
    std::size_t read(std::span<char> buffer) override;
};

class StandardOutput final : public ByteSink {
public:
    void write(std::string_view bytes) override;
};
