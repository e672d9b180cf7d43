#include "output/PatternFile.h"

#include "output/FileSource.h"
#include "output/MemorySource.h"
#include "output/TextFileWriter.h"
#include "model/Width.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>

namespace {

void writeLine(ByteSink& sink, std::string_view text)
{
    sink.write(text);
    sink.endLine();
}

class StringSink final : public ByteSink {
public:
    explicit StringSink(std::string& text) : text_(text) {}
    void write(std::string_view bytes) override { text_ += bytes; }

private:
    std::string& text_;
};

std::string rowText(const DotGrid& grid, int row, int width)
{
    std::string text(std::size_t(width), '0');
    for (int c = 1; c <= width; ++c)
        if (grid.cell(c, row))
            text[std::size_t(c - 1)] = '1';
    return text;
}

bool isComment(const LineReader& lines)
{
    return lines.length() == 0 || lines.text().front() == '#';
}

// The data lines taken so far. They reach the grid only once the whole file
// has been read, so that a read failing part-way leaves no half-loaded grid.
class TakenRows {
public:
    bool full() const noexcept { return count_ == DotGrid::Rows; }

    void take(const LineReader& lines)
    {
        rows_[std::size_t(count_++)] = lines.text();
        longest_ = std::max(longest_, lines.length());
    }

    void applyTo(DotGrid& grid) const noexcept
    {
        for (int r = 1; r <= count_; ++r)
            grid.setRowFromText(r, rows_[std::size_t(r - 1)]);
    }

    int width() const noexcept
    {
        return Width::clamp(static_cast<long long>(std::min<std::uint64_t>(longest_, Width::Max + 1)));
    }

private:
    std::array<std::string, DotGrid::Rows> rows_;
    int count_ = 0;
    std::uint64_t longest_ = 0;
};

// The first line is read only as far as it can still be "Tavix": endless
// input that is no pattern file is turned away at once.
bool startsPatternFile(LineReader& lines)
{
    return lines.readLineUpTo(PatternFile::FirstLine.size()) && lines.length() == PatternFile::FirstLine.size() &&
           lines.text() == PatternFile::FirstLine;
}

// Once sixteen rows are in, a data line ends the reading, and its first
// character shows that it is one: the rest of it is never read.
bool nextLineIsData(LineReader& lines)
{
    const bool whole = lines.readLineUpTo(0);
    if (!isComment(lines))
        return true;
    if (!whole)
        lines.finishLine();
    return false;
}

// A file whose reading is reported chunk by chunk.
class ReportedSource final : public ByteSource {
public:
    ReportedSource(FileSource& file, const ReadProgress& progress) : file_(file), progress_(progress) {}

    std::size_t read(std::span<char> buffer) override
    {
        const std::size_t count = file_.read(buffer);
        done_ += count;
        progress_(done_, file_.size());
        return count;
    }

private:
    FileSource& file_;
    const ReadProgress& progress_;
    std::uint64_t done_ = 0;
};

} // namespace

void WritePatternFile(ByteSink& sink, const DotGrid& grid, int width, std::string_view dateText)
{
    width = Width::clamp(width);
    writeLine(sink, PatternFile::FirstLine);
    writeLine(sink, "#Date" + std::string(dateText));
    writeLine(sink, "#X : " + std::to_string(width) + " Y : " + std::to_string(DotGrid::Rows));
    for (int r = 1; r <= DotGrid::Rows; ++r)
        writeLine(sink, rowText(grid, r, width));
    writeLine(sink, "#END");
}

std::string PatternFileText(const DotGrid& grid, int width, std::string_view dateText)
{
    std::string text;
    StringSink sink(text);
    WritePatternFile(sink, grid, width, dateText);
    return text;
}

PatternReadResult ReadPatternFile(LineReader& lines, DotGrid& grid)
{
    if (!startsPatternFile(lines))
        return {PatternReadStatus::NotPatternFile, 0};
    TakenRows rows;
    while (!lines.atEnd()) {
        if (rows.full()) {
            if (nextLineIsData(lines))
                break;
            continue;
        }
        lines.readLine();
        if (!isComment(lines))
            rows.take(lines);
    }
    rows.applyTo(grid);
    return {PatternReadStatus::Loaded, rows.width()};
}

PatternReadResult ReadPatternFile(ByteSource& source, DotGrid& grid)
{
    LineReader lines(source, DotGrid::Columns);
    return ReadPatternFile(lines, grid);
}

PatternReadResult ReadPatternBytes(std::string_view bytes, DotGrid& grid)
{
    MemorySource source(bytes);
    return ReadPatternFile(source, grid);
}

void SavePatternFile(const std::string& path, const DotGrid& grid, int width, std::string_view dateText)
{
    TextFileWriter file(path);
    WritePatternFile(file, grid, width, dateText);
    file.close();
}

PatternReadResult LoadPatternFile(const std::string& path, DotGrid& grid, const ReadProgress& progress)
{
    // Loaded into a copy, so that a failing close leaves the grid as it was.
    DotGrid loaded = grid;
    FileSource file(path, FileSource::Kinds::RegularOnly);
    ReportedSource reported(file, progress);
    const PatternReadResult result =
        progress ? ReadPatternFile(reported, loaded) : ReadPatternFile(file, loaded);
    file.close();
    grid = loaded;
    return result;
}
