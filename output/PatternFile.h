#pragma once

#include "output/ByteSink.h"
#include "output/ByteSource.h"
#include "model/DotGrid.h"
#include "output/InOutError.h"
#include "output/LineReader.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

// The editor's own pattern file (".led"): 20 CR LF lines,
//   Tavix
//   #Date<date text>
//   #X : <W> Y : 16
//   16 data lines, row 1 first, W characters each, "1" on and "0" off
//   #END
// Reading takes the first line, which must be exactly "Tavix", and then
// every line that is neither empty nor starts with "#" as the next data
// line: its j-th character sets cell (j, row), on for "1" and off for
// anything else. Reading stops at a 17th data line. The width is the
// length of the longest data line, held within 8..2048.

namespace PatternFile {

inline constexpr std::string_view FirstLine = "Tavix";
inline constexpr std::string_view NotPatternFileMessage = "Tavix形式のファイルではありません";
inline constexpr std::string_view NotPatternFileCaption = "読み込み失敗";

} // namespace PatternFile

enum class PatternReadStatus { NotPatternFile, Loaded };

struct PatternReadResult {
    PatternReadStatus status = PatternReadStatus::NotPatternFile;
    // The width for the window to set; meaningful only when Loaded.
    int width = 0;

    friend bool operator==(const PatternReadResult&, const PatternReadResult&) = default;
};

// Writes the whole file for columns 1..width of the grid; the width is held
// within 8..2048 like every width. The date text is written as it is given.
void WritePatternFile(ByteSink& sink, const DotGrid& grid, int width, std::string_view dateText);
// The same file as text in memory.
std::string PatternFileText(const DotGrid& grid, int width, std::string_view dateText);

// Reads a pattern file. The grid changes only when the whole file was read
// without error and its first line matched: cells beyond the end of a data
// line and rows without one keep their state. Raises the source's
// EInOutError, leaving the grid untouched. The line reader keeps
// DotGrid::Columns characters of a line; characters beyond have no cell.
PatternReadResult ReadPatternFile(LineReader& lines, DotGrid& grid);
PatternReadResult ReadPatternFile(ByteSource& source, DotGrid& grid);
// The same on bytes in memory.
PatternReadResult ReadPatternBytes(std::string_view bytes, DotGrid& grid);

// Told after each chunk of a file's read how many of its bytes have been
// read; whatever it raises ends the read with the grid untouched.
using ReadProgress = std::function<void(std::uint64_t done, std::uint64_t total)>;

// Whole-file use by the commands: create or replace the file at path
// (TextFileWriter), or open, read and close it (FileSource), telling
// progress, when given, how far it is. Only a regular file is read: the
// editor must not wait on a FIFO or read a device without end.
void SavePatternFile(const std::string& path, const DotGrid& grid, int width, std::string_view dateText);
PatternReadResult LoadPatternFile(const std::string& path, DotGrid& grid, const ReadProgress& progress = {});
