#pragma once

#include "text/FontBytes.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class LineChunks;

// The lines of a BDF file's bytes, words split at blanks (spaces and
// tabs); a line's CR before its line feed is no part of it. Lines without
// a word are passed over. A line found wrong is named by its number,
// counted only then. A line that lies whole in a copy of some of the
// bytes, such as a piece read into a buffer (LineChunks), is read from
// the copy, and the file is not mapped for it (FontBytes): on some
// machines the first touch of a page of a mapped file costs more than
// reading the whole page.
class BdfLines {
public:
    // Lines longer than this (without the line feed) are refused.
    static constexpr std::size_t MaxLineBytes = 4096;

    BdfLines(const FontBytes& file, const std::string& path) : file_(file), path_(path) {}

    // The next line that holds a word, split into words; false at the end
    // of the file.
    bool next();
    // The same, of which only the first word (keyword()) is taken.
    bool nextLine();
    void splitWords();
    // The next line that holds a word, which must be there.
    void expectNext(std::string_view what);

    // Where the next line starts; past the bytes once the last line is
    // read (one past them when it had no line feed).
    std::size_t position() const noexcept { return position_; }
    // Goes on from the start of a line.
    void seek(std::size_t lineStart) noexcept { position_ = lineStart; }
    // Lines from now on are read from piece, a copy of the bytes from
    // offset on, where it holds them whole; the piece must stay as it is
    // while lines are read from it.
    void useCopy(std::string_view piece, std::size_t offset) noexcept
    {
        copy_ = piece;
        copyOffset_ = offset;
    }
    // A line that the copy does not hold is read through pieces, whose
    // next piece, from the line on, becomes the copy; else from the bytes.
    void readThrough(LineChunks& pieces) noexcept { pieces_ = &pieces; }
    // Goes past the last line.
    void seekEnd();
    // Where the line read last starts.
    std::size_t lineStart() const noexcept { return lineStart_; }

    std::string_view keyword() const noexcept { return keyword_; }
    std::size_t wordCount() const noexcept { return words_.size(); }
    // Word i (from 1 after the keyword), empty past the last.
    std::string_view word(std::size_t i) const noexcept { return i < words_.size() ? words_[i] : std::string_view(); }
    // Word i (from 1 after the keyword) as a whole number in min..max.
    long number(std::size_t i, long min, long max) const;
    // The rest of the line after the keyword, without the quotes of a
    // string property.
    std::string text() const;

    // Raises EFontError naming the path and the line read last (the last
    // line of the file once past it).
    [[noreturn]] void fail(const std::string& problem) const;

private:
    // The line at position_ and where it ends (npos: with the bytes).
    std::pair<std::string_view, std::size_t> lineAtPosition();
    // The same from the copy; nothing when it does not hold it whole.
    std::optional<std::pair<std::string_view, std::size_t>> copiedLine() const noexcept;

    const FontBytes& file_;
    std::string_view copy_;
    std::size_t copyOffset_ = 0;
    LineChunks* pieces_ = nullptr;
    const std::string& path_;
    std::size_t position_ = 0;
    std::size_t lineStart_ = 0;
    std::string_view line_;
    std::string_view keyword_;
    std::vector<std::string_view> words_;
};
