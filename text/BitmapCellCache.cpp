/*
 * Keeps font cell heights between runs as tab-separated text. read() passes a whole file to
 * parse(), which fills the entry map directly and leaves the changed flag unset. rows() then takes
 * a file's key, asks find(), and on a miss runs the caller's reader and hands its answer to
 * remember(), which sets the flag when an entry differs. text() and write() turn the map back into
 * lines.
 */
#include "text/BitmapCellCache.h"

#include "output/FileSource.h"
#include "output/InOutError.h"
#include "output/TextFileWriter.h"
#include "output/WholeFile.h"

#include <charconv>
#include <filesystem>
#include <system_error>
#include <vector>

namespace {

// The number must fill the whole field: "12x", an empty field and a value too large for the type
// all fail. from_chars skips no leading blanks.
template <class Number>
bool number(std::string_view field, Number& value)
{
    const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value);
    return error == std::errc() && end == field.data() + field.size() && !field.empty();
}

// The fields of one line split at its first three tabs; the path, last,
// may hold anything but a line feed.
std::vector<std::string_view> fields(std::string_view line)
{
    std::vector<std::string_view> parts;
    // "10\t20\t16\t/a\tb" gives "10", "20", "16" and "/a\tb", so a tab in a path survives. Fewer
    // than three tabs give an empty vector, which parse() must test before it indexes the parts.
    for (int i = 0; i < 3; ++i) {
        const std::size_t tab = line.find('\t');
        if (tab == std::string_view::npos)
            return {};
        parts.push_back(line.substr(0, tab));
        line.remove_prefix(tab + 1);
    }
    parts.push_back(line);
    return parts;
}

// Whether the field is rows, a count or "-".
bool rowsField(std::string_view field, BitmapCellCache::Rows& rows)
{
    int count = 0;
    if (field == "-")
        rows.reset();
    else if (number(field, count) && count >= 0)
        rows = count;
    else
        return false;
    return true;
}

} // namespace

std::optional<BitmapCellCache::Key> BitmapCellCache::keyOf(const std::string& path)
{
    namespace fs = std::filesystem;
    std::error_code error;
    const std::uintmax_t size = fs::file_size(path, error);
    if (error)
        return std::nullopt;
    const fs::file_time_type modified = fs::last_write_time(path, error);
    if (error)
        return std::nullopt;
    // The cast fixes the unit to nanoseconds whatever the file clock's own tick, since the count
    // is stored as a bare integer.
    return Key{size, std::chrono::duration_cast<std::chrono::nanoseconds>(modified.time_since_epoch()).count()};
}

BitmapCellCache BitmapCellCache::parse(std::string_view text)
{
    BitmapCellCache cache;
    const std::size_t headerEnd = text.find('\n');
    if (headerEnd == std::string_view::npos || text.substr(0, headerEnd) != Header)
        return cache;
    text.remove_prefix(headerEnd + 1);
    while (!text.empty()) {
        // Without a final line feed find() gives npos, and the minimum makes the rest of the text
        // the line. The second minimum keeps remove_prefix within the text: for "ab", end is 2 and
        // 2 bytes go, not 3.
        const std::size_t end = std::min(text.find('\n'), text.size());
        const std::vector<std::string_view> parts = fields(text.substr(0, end));
        text.remove_prefix(std::min(end + 1, text.size()));
        Key key;
        Rows rows;
        // A path that occurs twice keeps its later line.
        if (!parts.empty() && !parts[3].empty() && number(parts[0], key.size) && number(parts[1], key.modified) &&
            rowsField(parts[2], rows))
            cache.entries_.insert_or_assign(std::string(parts[3]), Stored{key, rows});
    }
    return cache;
}

std::string BitmapCellCache::text() const
{
    std::string text = std::string(Header) + "\n";
    for (const auto& [path, stored] : entries_)
        text += std::to_string(stored.key.size) + "\t" + std::to_string(stored.key.modified) + "\t" +
                (stored.rows ? std::to_string(*stored.rows) : std::string("-")) + "\t" + path + "\n";
    return text;
}

BitmapCellCache BitmapCellCache::read(const std::string& file)
{
    // A missing or unreadable cache is only a slower listing.
    try {
        return parse(ReadWholeFile(file, FileSource::Kinds::RegularOnly, MaxBytes));
    } catch (const EInOutError&) {
    } catch (const EInputTooLarge&) {
    }
    return {};
}

void BitmapCellCache::write(const std::string& file) const
{
    std::error_code error;
    // The error is not looked at: a folder that could not be made is left for the write below to
    // run into.
    std::filesystem::create_directories(std::filesystem::path(file).parent_path(), error);
    WriteTextFile(file, text());
}

// Null means nothing is stored under this key, while a pointer to an empty Rows means the file is
// known to be no font. The pointer leads into the map, so a later remember() for the same path
// changes what it shows.
const BitmapCellCache::Rows* BitmapCellCache::find(const std::string& path, const Key& key) const
{
    const auto found = entries_.find(path);
    if (found == entries_.end() || found->second.key != key)
        return nullptr;
    return &found->second.rows;
}

void BitmapCellCache::remember(const std::string& path, const Key& key, Rows rows)
{
    // A path with a line feed cannot be written as a line of the cache.
    if (path.empty() || path.find('\n') != std::string::npos)
        return;
    // Storing an equal entry again leaves changed_ as it was, so it gives no reason to write the
    // cache.
    const Stored stored{key, rows};
    const auto found = entries_.find(path);
    if (found != entries_.end() && found->second == stored)
        return;
    entries_.insert_or_assign(path, stored);
    changed_ = true;
}

BitmapCellCache::Rows BitmapCellCache::rows(const std::string& path, const ReadRows& readRows)
{
    // The key is taken before the file is read. If the file changes in between, the entry carries
    // the old key and the next lookup misses, rather than old rows passing under a new key.
    const std::optional<Key> key = keyOf(path);
    if (!key)
        return readRows(path);
    if (const Rows* cached = find(path, *key))
        return *cached;
    const Rows read = readRows(path);
    remember(path, *key, read);
    return read;
}
