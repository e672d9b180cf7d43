/*
 * Turns the bytes of a PCF font into a BitmapFont whose glyphs are decoded on request. A list of
 * the file's tables is built first; each table is then found by its type and read through a cursor
 * that raises EFontError naming the table. The metrics must be read before the bitmaps and
 * encodings, which are checked against them. What is kept is a set of views into the file's bytes,
 * shared with the function handed to the font, which goes from encoding to glyph index to metrics
 * and bitmap rows.
 */
#include "text/PcfReader.h"

#include "text/FontBytes.h"
#include "text/FontError.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace {

constexpr std::uint32_t PropertiesTable = 1u << 0;
constexpr std::uint32_t AcceleratorsTable = 1u << 1;
constexpr std::uint32_t MetricsTable = 1u << 2;
constexpr std::uint32_t BitmapsTable = 1u << 3;
constexpr std::uint32_t EncodingsTable = 1u << 5;
constexpr std::uint32_t BdfAcceleratorsTable = 1u << 8;

// Drops the low byte, which holds the padding, byte order, bit order and unit, and leaves the kind
// of layout to compare.
constexpr std::uint32_t FormatMask = 0xFFFFFF00u;
constexpr std::uint32_t CompressedMetrics = 0x100u;
constexpr std::uint32_t MostSignificantByteFirst = 1u << 2;
constexpr std::uint32_t MostSignificantBitFirst = 1u << 3;

// Far more than any font holds; keeps a damaged count from asking for
// gigabytes.
constexpr std::uint32_t MaxTables = 64;
constexpr std::uint32_t MaxGlyphs = 1u << 20;
// Caps each side of a glyph's box, so decode() allocates at most 256 * 256 = 65536 dots a glyph.
// The advance and the font's own ascent and descent are held to it too.
constexpr int MaxGlyphSide = 256;

// The whole number of count bytes (at most 4) at position at, which must
// lie within bytes.
std::uint32_t valueAt(std::string_view bytes, std::size_t at, std::size_t count, bool bigEndian) noexcept
{
    const auto* first = reinterpret_cast<const unsigned char*>(bytes.data() + at);
    // The common sizes unrolled: the tables' checks read every glyph's
    // entries when a font is opened.
    switch (count) {
    case 1:
        return first[0];
    case 2:
        return bigEndian ? std::uint32_t(first[0] << 8 | first[1]) : std::uint32_t(first[1] << 8 | first[0]);
    case 4:
        // Each byte is widened before its shift: as a plain int, a byte of 0x80 or more shifted by
        // 24 would pass the int range.
        return bigEndian ? std::uint32_t(first[0]) << 24 | std::uint32_t(first[1]) << 16 |
                               std::uint32_t(first[2]) << 8 | first[3]
                         : std::uint32_t(first[3]) << 24 | std::uint32_t(first[2]) << 16 |
                               std::uint32_t(first[1]) << 8 | first[0];
    default:
        break;
    }
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const auto byte = std::uint32_t(first[i]);
        value |= bigEndian ? byte << (8 * (count - 1 - i)) : byte << (8 * i);
    }
    return value;
}

// A reader of one table's bytes in the table's byte order.
class TableBytes {
public:
    TableBytes(std::string_view bytes, const std::string& path, std::string table)
        : bytes_(bytes), path_(&path), table_(std::move(table))
    {
        // The format word is stored least significant byte first whatever the table's order, so it
        // is read before bigEndian_ is known and then decides it. A table of fewer than 4 bytes
        // fails here.
        format_ = take(4, false);
        bigEndian_ = (format_ & MostSignificantByteFirst) != 0;
    }

    std::uint32_t format() const noexcept { return format_; }
    bool bigEndian() const noexcept { return bigEndian_; }
    // The bytes not read yet.
    std::string_view rest() const noexcept { return bytes_.substr(position_); }
    std::uint32_t u32() { return take(4, bigEndian_); }
    std::int32_t i32() { return std::int32_t(u32()); }
    std::int16_t i16() { return std::int16_t(take(2, bigEndian_)); }
    std::uint8_t u8() { return std::uint8_t(take(1, false)); }
    void skip(std::size_t count)
    {
        need(count);
        position_ += count;
    }
    // The next count bytes, raw.
    std::string_view bytes(std::size_t count)
    {
        need(count);
        const std::string_view part = bytes_.substr(position_, count);
        position_ += count;
        return part;
    }
    [[noreturn]] void fail(const std::string& problem) const { throw EFontError::pcfTable(*path_, table_, problem); }

private:
    void need(std::size_t count) const
    {
        // Compares with what is left instead of adding count to position_, so a huge count cannot
        // wrap. With 10 bytes and position_ at 8, a count of 2 passes and 3 fails.
        if (count > bytes_.size() - position_)
            fail("テーブルの終わりを越えています");
    }
    std::uint32_t take(std::size_t count, bool bigEndian)
    {
        need(count);
        const std::uint32_t value = valueAt(bytes_, position_, count, bigEndian);
        position_ += count;
        return value;
    }

    std::string_view bytes_;
    // A pointer, not a reference, keeps the class assignable, which read() needs to put the
    // fallback accelerators into its optional. The string must outlive the reader.
    const std::string* path_;
    std::string table_;
    std::size_t position_ = 0;
    std::uint32_t format_ = 0;
    bool bigEndian_ = false;
};

struct Metrics {
    int left = 0;
    int right = 0;
    int width = 0;
    int ascent = 0;
    int descent = 0;
};

class PcfFile {
public:
    PcfFile(std::string_view bytes, const std::string& path) : bytes_(bytes), path_(path)
    {
        // The header goes through the same reader: its bytes 01 66 63 70 give 0x70636601, in which
        // the byte order bit is clear, so the fields after it are read least significant byte
        // first.
        TableBytes header(bytes, path, "ヘッダ");
        // The file's magic number is read as the header's format.
        if (header.format() != 0x70636601u)
            header.fail("PCF の印 \"\\1fcp\" で始まっていません");
        const std::uint32_t count = header.u32();
        if (count > MaxTables)
            header.fail("テーブルの数 " + std::to_string(count) + " が多すぎます");
        for (std::uint32_t i = 0; i < count; ++i) {
            Entry entry;
            entry.type = header.u32();
            header.u32(); // the format, repeated at the table's start
            entry.size = header.u32();
            entry.offset = header.u32();
            entries_.push_back(entry);
        }
    }

    // The table of the type; nothing when the file has none.
    std::optional<TableBytes> table(std::uint32_t type, const char* name) const
    {
        for (const Entry& entry : entries_) {
            if (entry.type != type)
                continue;
            // bdftopcf states the size of a table with room for parts it
            // leaves out, so that the last table may claim bytes past the
            // file's end; reads stop at the end all the same.
            if (entry.offset > bytes_.size())
                throw EFontError::pcfTable(path_, name, "ファイルの終わりより後から始まっています");
            // The first entry of a type wins. substr cuts the size down to what the file holds; an
            // offset equal to the file's size gives an empty view, which TableBytes refuses on
            // reading the format.
            return TableBytes(bytes_.substr(entry.offset, entry.size), path_, name);
        }
        return std::nullopt;
    }
    TableBytes required(std::uint32_t type, const char* name) const
    {
        auto found = table(type, name);
        if (!found)
            throw EFontError::pcfTable(path_, name, "ありません");
        return *found;
    }

private:
    struct Entry {
        std::uint32_t type = 0;
        std::uint32_t size = 0;
        std::uint32_t offset = 0;
    };

    std::string_view bytes_;
    const std::string& path_;
    std::vector<Entry> entries_;
};

struct Properties {
    std::optional<int> ascent;
    std::optional<int> descent;
    std::string registry;
    std::string encoding;
};

std::string stringAt(std::string_view strings, std::uint32_t offset, TableBytes& table)
{
    // Property values are signed and cast to this offset, so -1 arrives as 4294967295 and the one
    // test covers both ends.
    if (offset >= strings.size())
        table.fail("文字列の位置がテーブルの外です");
    const std::size_t end = strings.find('\0', offset);
    if (end == std::string_view::npos)
        table.fail("文字列が終わっていません");
    return std::string(strings.substr(offset, end - offset));
}

// Works in two passes, because names are offsets into a string block stored after the entries.
// Every name must resolve, even that of an unused property. A known name with the wrong type is
// ignored, and of repeated names the last wins.
Properties readProperties(TableBytes table)
{
    const std::uint32_t count = table.u32();
    if (count > MaxGlyphs)
        table.fail("プロパティの数が多すぎます");
    struct Raw {
        std::uint32_t name;
        bool isString;
        std::int32_t value;
    };
    std::vector<Raw> raws;
    for (std::uint32_t i = 0; i < count; ++i) {
        Raw raw{};
        raw.name = table.u32();
        raw.isString = table.u8() != 0;
        raw.value = table.i32();
        raws.push_back(raw);
    }
    // An entry takes 4 + 1 + 4 = 9 bytes and the entries are padded to a multiple of 4: 3 of them
    // fill 27 bytes and need 4 - 3 % 4 = 1 more.
    if (count % 4 != 0)
        table.skip(4 - count % 4);
    const std::string_view strings = table.bytes(table.u32());
    Properties properties;
    for (const Raw& raw : raws) {
        const std::string name = stringAt(strings, raw.name, table);
        if (name == "FONT_ASCENT" && !raw.isString)
            properties.ascent = raw.value;
        else if (name == "FONT_DESCENT" && !raw.isString)
            properties.descent = raw.value;
        else if (name == "CHARSET_REGISTRY" && raw.isString)
            properties.registry = stringAt(strings, std::uint32_t(raw.value), table);
        else if (name == "CHARSET_ENCODING" && raw.isString)
            properties.encoding = stringAt(strings, std::uint32_t(raw.value), table);
    }
    return properties;
}

// The font's ascent and descent from an accelerator table.
std::pair<int, int> readAccelerators(TableBytes table)
{
    table.skip(8); // flags, draw direction, padding
    const int ascent = table.i32();
    return {ascent, table.i32()};
}

// The metrics of every glyph, left where the file has them and read when
// a glyph is asked for: a fresh copy of them would cost a first rendering
// more than reading them does.
struct GlyphMetrics {
    std::string_view entries;
    bool compressed = false;
    bool bigEndian = false;
    std::uint32_t count = 0;

    // Has no bounds check: index must be below count, which readMetrics has matched to the bytes
    // held.
    Metrics at(std::size_t index) const noexcept
    {
        if (compressed) {
            // Five single bytes, each stored with 0x80 added: 0x7E reads as -2 and 0x88 as 8.
            const std::size_t at = index * 5;
            const auto byte = [&](std::size_t i) { return int(valueAt(entries, at + i, 1, false)) - 0x80; };
            return {byte(0), byte(1), byte(2), byte(3), byte(4)};
        }
        // Six 16-bit words an entry, the sixth left unread. The cast to int16_t brings back the
        // sign, so 0xFFFE is -2.
        const std::size_t at = index * 12;
        const auto word = [&](std::size_t i) { return int(std::int16_t(valueAt(entries, at + 2 * i, 2, bigEndian))); };
        return {word(0), word(1), word(2), word(3), word(4)};
    }
};

bool fitsGlyphSide(const Metrics& m) noexcept
{
    // Single values may be negative: left -2 and right 6 make 8 columns, ascent 10 and descent -4
    // make 6 rows. A side of zero passes, so an empty glyph with an advance, such as a space, is
    // accepted.
    return m.right - m.left >= 0 && m.right - m.left <= MaxGlyphSide && m.ascent + m.descent >= 0 &&
           m.ascent + m.descent <= MaxGlyphSide && m.width >= 0 && m.width <= MaxGlyphSide;
}

// Checks every glyph's metrics: the glyphs the table holds first, then
// that it holds them all.
GlyphMetrics readMetrics(TableBytes table)
{
    GlyphMetrics metrics;
    metrics.compressed = (table.format() & FormatMask) == CompressedMetrics;
    metrics.bigEndian = table.bigEndian();
    // The compressed form counts in 16 bits; uint16_t keeps a count of 40000 from becoming -25536
    // and then a huge unsigned number.
    metrics.count = metrics.compressed ? std::uint32_t(std::uint16_t(table.i16())) : table.u32();
    if (metrics.count > MaxGlyphs)
        table.fail("グリフの数 " + std::to_string(metrics.count) + " が多すぎます");
    metrics.entries = table.rest();
    const std::size_t entryBytes = metrics.compressed ? 5 : 12;
    const std::size_t held = std::min<std::size_t>(metrics.count, metrics.entries.size() / entryBytes);
    for (std::size_t i = 0; i < held; ++i)
        if (!fitsGlyphSide(metrics.at(i)))
            table.fail("グリフの大きさが 0 から " + std::to_string(MaxGlyphSide) + " 点の範囲にありません");
    table.skip(std::size_t(metrics.count) * entryBytes);
    return metrics;
}

unsigned char reversedBits(unsigned char byte) noexcept
{
    // Bit 0 is pushed in first and ends at the top: 0x06 (00000110) becomes 0x60 (01100000).
    unsigned char reversed = 0;
    for (int i = 0; i < 8; ++i)
        reversed = static_cast<unsigned char>(reversed << 1 | (byte >> i & 1));
    return reversed;
}

// The glyphs of the file, decoded when asked for from the tables of
// metrics, bitmaps and glyph indices by encoding, which stay in the file's
// bytes; every entry is checked on reading.
struct PcfGlyphs {
    // Keeps alive the bytes that the views in this struct point into, so it must be held as long
    // as glyphs are decoded.
    std::shared_ptr<const FontBytes> file;
    GlyphMetrics metrics;
    std::string_view offsets;
    bool offsetsBigEndian = false;
    std::string_view data;
    std::uint32_t format = 0;
    int firstCell = 0;
    int lastCell = -1;
    int firstRow = 0;
    int lastRow = -1;
    std::string_view indices; // by row, then cell; 0xFFFF none
    bool indicesBigEndian = false;

    std::size_t stride(const Metrics& m) const
    {
        // The low two format bits give the row padding: 1, 2, 4 or 8 bytes. A glyph 9 dots wide
        // needs (9 + 7) / 8 = 2 bytes, which a padding of 4 rounds up to 4.
        const std::size_t pad = std::size_t(1) << (format & 3);
        const std::size_t rowBytes = (std::size_t(m.right - m.left) + 7) / 8;
        return (rowBytes + pad - 1) / pad * pad;
    }

    std::uint32_t offset(std::size_t index) const noexcept
    {
        return valueAt(offsets, index * 4, 4, offsetsBigEndian);
    }

    // The glyph at the encoding, turned to most significant bit and byte
    // first.
    std::optional<Glyph> glyph(long encoding) const
    {
        const long row = encoding >> 8;
        const long cell = encoding & 0xFF;
        if (encoding < 0 || row < firstRow || row > lastRow || cell < firstCell || cell > lastCell)
            return std::nullopt;
        // Rows of slots follow one another. With rows from 0x30 and cells 0x21 to 0x7E, encoding
        // 0x3142 is slot 1 * 94 + 33 = 127, at byte 254.
        const std::size_t slot = std::size_t((row - firstRow) * (lastCell - firstCell + 1) + (cell - firstCell));
        const auto index = std::uint16_t(valueAt(indices, slot * 2, 2, indicesBigEndian));
        if (index == 0xFFFF)
            return std::nullopt;
        // No test against the glyph count is needed, as readEncodings has made it for each slot.
        return decode(index);
    }

    Glyph decode(std::size_t index) const
    {
        const Metrics m = metrics.at(index);
        Glyph glyph;
        glyph.advance = m.width;
        glyph.left = m.left;
        glyph.top = m.ascent;
        glyph.width = m.right - m.left;
        glyph.height = m.ascent + m.descent;
        glyph.dots.assign(std::size_t(glyph.width * glyph.height), 0);
        // Bits 4 and 5 of the format give the unit, 1, 2, 4 or 8 bytes, within which bytes may be
        // stored in reverse.
        const std::size_t unit = std::size_t(1) << (format >> 4 & 3);
        const bool msbFirst = (format & MostSignificantBitFirst) != 0;
        // When byte order and bit order agree, the bytes already run from left to right; when they
        // differ, those of each unit run backwards.
        const bool swap = ((format & MostSignificantByteFirst) != 0) != msbFirst;
        for (int y = 0; y < glyph.height; ++y) {
            const std::size_t rowStart = offset(index) + stride(m) * std::size_t(y);
            for (int x = 0; x < glyph.width; ++x) {
                std::size_t at = std::size_t(x / 8);
                // Mirrors the position within its unit: with units of 4, byte 1 becomes 3 - 1 = 2
                // and byte 5 becomes 4 + 2 = 6.
                if (swap && unit > 1)
                    at = at / unit * unit + (unit - 1 - at % unit);
                auto byte = static_cast<unsigned char>(data[rowStart + at]);
                if (!msbFirst)
                    byte = reversedBits(byte);
                // By now the leftmost dot is bit 7. For x = 10, at began as 1 and the shift is 7 -
                // 2 = 5.
                glyph.dots[std::size_t(y * glyph.width + x)] = std::uint8_t(byte >> (7 - x % 8) & 1);
            }
        }
        return glyph;
    }
};

// The bitmap data and each glyph's offset in it, checked against the
// metrics so that every glyph decodes within the data.
void readBitmaps(TableBytes table, PcfGlyphs& glyphs)
{
    glyphs.format = table.format();
    const std::uint32_t count = table.u32();
    // One glyph index serves both tables, so their counts must agree.
    if (count != glyphs.metrics.count)
        table.fail("グリフの数がメトリクスと違います");
    glyphs.offsets = table.bytes(std::size_t(count) * 4);
    glyphs.offsetsBigEndian = table.bigEndian();
    // The table states the data's size for each of the four paddings. All are read to bring the
    // cursor to the data, and format & 3 picks the one in use.
    std::uint32_t sizes[4];
    for (auto& size : sizes)
        size = table.u32();
    glyphs.data = table.bytes(sizes[glyphs.format & 3]);
    for (std::uint32_t i = 0; i < count; ++i) {
        const Metrics m = glyphs.metrics.at(i);
        const std::size_t need = glyphs.stride(m) * std::size_t(m.ascent + m.descent);
        const std::uint32_t offset = glyphs.offset(i);
        // Testing offset first keeps the subtraction from wrapping. With 100 bytes of data and
        // offset 90, a glyph of 10 bytes passes and one of 11 fails.
        if (offset > glyphs.data.size() || need > glyphs.data.size() - offset)
            table.fail("グリフ " + std::to_string(i) + " の点がテーブルの外にあります");
    }
}

// The glyph index of each encoding, each checked; returns how many
// encodings have one.
std::size_t readEncodings(TableBytes table, PcfGlyphs& glyphs)
{
    glyphs.firstCell = table.i16();
    glyphs.lastCell = table.i16();
    glyphs.firstRow = table.i16();
    glyphs.lastRow = table.i16();
    table.i16(); // the default character
    if (glyphs.firstCell < 0 || glyphs.lastCell > 0xFF || glyphs.firstRow < 0 || glyphs.lastRow > 0xFF)
        table.fail("文字コードの範囲が 0 から 255 にありません");
    // A range that ends before it starts has no slots: cells 5 to 3 come to -1, raised to 0.
    const int cells = std::max(0, glyphs.lastCell - glyphs.firstCell + 1);
    const int rows = std::max(0, glyphs.lastRow - glyphs.firstRow + 1);
    glyphs.indices = table.rest();
    glyphs.indicesBigEndian = table.bigEndian();
    const std::size_t slots = std::size_t(cells) * std::size_t(rows);
    // The slots present are checked first, so a bad glyph number is reported ahead of a table that
    // ends too early, which the skip below catches.
    const std::size_t held = std::min(slots, glyphs.indices.size() / 2);
    std::size_t encoded = 0;
    for (std::size_t slot = 0; slot < held; ++slot) {
        const auto index = std::uint16_t(valueAt(glyphs.indices, slot * 2, 2, glyphs.indicesBigEndian));
        if (index == 0xFFFF)
            continue;
        if (index >= glyphs.metrics.count)
            table.fail("グリフ番号 " + std::to_string(index) + " がグリフの数を越えています");
        // Counts encodings, not glyphs: two codes that share a glyph add 2.
        ++encoded;
    }
    table.skip(slots * 2);
    return encoded;
}

} // namespace

namespace PcfReader {

std::unique_ptr<BitmapFont> read(std::string_view bytes, const std::string& path)
{
    return read(std::make_shared<const FontBytes>(std::string(bytes)), path);
}

std::unique_ptr<BitmapFont> read(std::shared_ptr<const FontBytes> bytes, const std::string& path)
{
    // The tables are checked through, so most pages are read.
    bytes->populate();
    const PcfFile file(bytes->view(), path);
    Properties properties = readProperties(file.required(PropertiesTable, "PROPERTIES"));
    // If either value is missing, both are taken from an accelerator table, replacing one the
    // properties did give.
    if (!properties.ascent || !properties.descent) {
        auto accelerators = file.table(BdfAcceleratorsTable, "BDF_ACCELERATORS");
        if (!accelerators)
            accelerators = file.required(AcceleratorsTable, "ACCELERATORS");
        const auto [ascent, descent] = readAccelerators(*accelerators);
        properties.ascent = ascent;
        properties.descent = descent;
    }
    // Each value is bounded before the two are added, so the sum cannot overflow. One may be
    // negative if the height is not: 12 and -2 pass, 2 and -12 fail.
    if (*properties.ascent < -MaxGlyphSide || *properties.descent < -MaxGlyphSide ||
        *properties.ascent > MaxGlyphSide || *properties.descent > MaxGlyphSide ||
        *properties.ascent + *properties.descent < 0)
        throw EFontError::pcfTable(path, "PROPERTIES", "FONT_ASCENT と FONT_DESCENT が文字の高さになっていません");
    auto glyphs = std::make_shared<PcfGlyphs>();
    // Moves the pointer, not the bytes, so the views that file holds stay valid for the reads
    // below.
    glyphs->file = std::move(bytes);
    glyphs->metrics = readMetrics(file.required(MetricsTable, "METRICS"));
    readBitmaps(file.required(BitmapsTable, "BITMAPS"), *glyphs);
    const std::size_t count = readEncodings(file.required(EncodingsTable, "BDF_ENCODINGS"), *glyphs);
    // Without a registry the font counts as ISO10646-1, and an encoding given alone is ignored.
    const std::string registry = properties.registry.empty() ? "ISO10646" : properties.registry;
    const std::string encoding = properties.registry.empty() ? "1" : properties.encoding;
    const auto charset = BitmapCharset::named(registry, encoding);
    if (!charset)
        throw EFontError::unknownCharset(path, registry + "-" + encoding);
    // The lambda holds a share of glyphs, and through it of the file's bytes, so both last as long
    // as a copy of the function does.
    return BitmapFont::make(path, *properties.ascent, *properties.descent, *charset, count,
                            [glyphs](long code) { return glyphs->glyph(code); });
}

} // namespace PcfReader
