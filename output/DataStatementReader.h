#pragma once

#include "output/ExportSettings.h"
#include "output/ExportStream.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Reads data statements back: assembler lines, or the C and Python arrays
// this program writes. The language is decided by code, never by a
// comment of any of the three:
//
// - C: the values between a "{" that follows "=" and the next "}", "//" and
//   "/* */" comments left out; the "=" counts only when no ";" or "#" comes
//   before it on its line (there it would be an assembler comment, a
//   Python comment or a preprocessor line).
// - Python: otherwise, the values inside "bytes([...])" or "bytes((...))",
//   spaces allowed before each bracket, "#" comments left out, "bytes"
//   counting as for C's "=".
// - Assembler: otherwise, every line, text after ";" left out. A data line
//   is an optional label ("name:", or a word before the directive) and a
//   byte-data directive followed by comma-separated values; every other
//   line that holds code (another directive, an instruction, a label
//   alone) is skipped and counted.
// Values are read as their language reads them (NumberLiterals). Each
// raises EDataReadError for a value it cannot read or one above 255,
// naming the line and the text.
namespace DataStatements {

inline constexpr std::size_t MaxValues = std::size_t(DotGrid::Rows) * (DotGrid::Columns / 8);
// The most bytes of text read for them: the values of the largest pattern
// take well under 1 MiB; the rest leaves room for comments and other lines.
inline constexpr std::size_t MaxTextBytes = std::size_t{64} * 1024 * 1024;

// What the reader says about lines it skipped, for the exporter's standard
// error and the editor's message.
std::string skippedLinesText(int count);

struct Values {
    std::vector<std::uint8_t> bytes;
    // Assembler lines of code that are no data line.
    int skippedLines = 0;
};

// Whether the word is a byte-data directive: directive (the export
// settings' own, compared without its surrounding blanks) or one of the
// common ones (.DB, .BYTE, DB, DEFB, DC.B, FCB, ...), in any case.
bool isDataDirective(std::string_view word, std::string_view directive) noexcept;

// The values in order, 0..255 each; directive is the export settings'.
Values readValues(std::string_view text, std::string_view directive);

// The pattern values give with this layout, W = 8 x count / 16. Raises
// EDataReadError for no values or a count that is not a multiple of 16.
// The editor reads the text once and tries each layout on its values.
void patternFromValues(const Values& values, const Export::Layout& layout, Export::StreamPattern& pattern);

// The pattern the text's values give with this layout, as above; returns
// the count of skipped lines. Raises EDataReadError as readValues and
// patternFromValues do.
int readPattern(std::string_view text, const Export::Layout& layout, std::string_view directive,
                Export::StreamPattern& pattern);

} // namespace DataStatements
