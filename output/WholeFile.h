#pragma once

#include "output/ByteSource.h"

#include <string>

// Whole inputs read into memory, for readers that need all of a text at
// once. Both raise the source's EInOutError.
std::string ReadAllBytes(ByteSource& source);
// Opens, reads and closes the file at path (FileSource).
std::string ReadWholeFile(const std::string& path);
