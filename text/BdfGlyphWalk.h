#pragma once

#include "text/BdfLines.h"
#include "text/LineChunks.h"

#include <cstddef>
#include <optional>
#include <string_view>

// Walks a run of BDF glyphs, STARTCHAR to ENDCHAR one after another, and
// tells where each starts and its ENCODING (-1 when it has none). Only
// lines that may begin with ENCODING, ENDCHAR, STARTCHAR or ENDFONT are
// looked at; every line is checked for length. A glyph of the common form
// (STARTCHAR and a name, a plain ENCODING on the next line, a lone ENDCHAR,
// at most one empty line before the next STARTCHAR) is taken whole: its
// ENDCHAR where the last glyph had it, no other keyword line before it
// (KeywordLines), and its length bounds its lines' lengths. Any other is
// walked marked line by marked line (MarkedLines). The bytes come in
// pieces of whole lines, each starting where the last ended or where the
// walk asks; what the quick look cannot settle (a keyword after blanks, an
// ENCODING of another form, a wrong line) is read by lines, BdfLines over
// all of the font's bytes, which also names a wrong line; the piece walked
// is its copy of those bytes.
class BdfGlyphWalk {
public:
    enum class Step {
        NextPiece, // the piece is walked; the next one follows it
        Seek,      // the next piece starts at where()
        Ended,     // the line at where() is no STARTCHAR after an ENDCHAR
        Stopped,   // the sink said so
    };

    // The run's first STARTCHAR line starts at start.
    BdfGlyphWalk(BdfLines& lines, std::size_t start);

    // Walks the pieces from the run's first STARTCHAR line on and tells
    // each glyph found to sink, sink.add(start, encoding), which returns
    // false to stop the walk: the index the walk builds (BdfIndex) or a
    // lookup's search (BdfGlyphSearch), known here so that a call per
    // glyph costs nothing. Ends with Ended and where() the line after the
    // run, npos when the bytes end first (see end()), or Stopped.
    template <class Sink>
    Step walkPieces(LineChunks& pieces, Sink& sink);
    // After the last piece: raises EFontError when a glyph lacks its
    // ENDCHAR; else the run ended with the bytes.
    void end();

    std::size_t where() const noexcept { return where_; }

private:
    // Walks a piece that starts at offset in the font's bytes.
    template <class Sink>
    Step walk(std::string_view piece, std::size_t offset, Sink& sink);
    // Glyphs of the common form one after another, from glyphStart_ on;
    // nothing once the glyph at glyphStart_ is left to the slower walk.
    template <class Sink>
    std::optional<Step> quickGlyphs(std::string_view piece, std::size_t offset, Sink& sink);
    // After an ENDCHAR, at next in the piece: nothing when a STARTCHAR
    // line starts the next glyph there, else the step that follows.
    std::optional<Step> afterEndChar(std::string_view piece, std::size_t next, std::size_t offset);
    // The line at start read by lines; nothing when the walk goes on in
    // the piece at resume.
    template <class Sink>
    std::optional<Step> byLines(std::string_view piece, std::size_t offset, std::size_t start, std::size_t& resume,
                                Sink& sink);
    // The value of the ENCODING line at start when it has the plain form.
    bool encodingAt(std::string_view piece, std::size_t start);
    template <class Sink>
    bool endGlyph(Sink& sink);

    BdfLines& lines_;
    std::size_t glyphStart_ = 0;
    long encoding_ = -1;
    bool inGlyph_ = true;
    bool firstPiece_ = true;
    std::size_t where_ = 0;
    // From ENCODING's line feed to ENDCHAR in the last quick glyph: a font
    // of one size has it the same in every glyph.
    std::size_t lastBody_ = 0;
};
