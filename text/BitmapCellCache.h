#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

// The cell heights of the X11 bitmap fonts, kept between runs so that
// listing the installed fonts reads a font file only when it is new or has
// changed since: each entry holds the file's size and modification time
// when its cell was read. The text form is a header line, then one line a
// file: size, modification time (nanoseconds), rows ("-" for a file that
// is no font the program reads) and the path, separated by tabs.
class BitmapCellCache {
public:
    static constexpr std::string_view Header = "tavix bitmap font cells 1";
    // A cache larger than this is no cache this program wrote.
    static constexpr std::size_t MaxBytes = 16 << 20;

    struct Key {
        std::uint64_t size = 0;
        std::int64_t modified = 0;
        bool operator==(const Key&) const = default;
    };
    // The rows of a font's cell; none for a file that is no font.
    using Rows = std::optional<int>;
    using ReadRows = std::function<Rows(const std::string& path)>;

    // The key of the file at path now; none when it cannot be examined.
    static std::optional<Key> keyOf(const std::string& path);

    // The entries of a text that text() wrote. A text with another header
    // gives an empty cache; a line that is no entry is left out.
    static BitmapCellCache parse(std::string_view text);
    std::string text() const;

    // The file's cache: empty when there is none or it cannot be read.
    static BitmapCellCache read(const std::string& file);
    // Writes the cache to file, making its folder. Raises EInOutError.
    void write(const std::string& file) const;

    // The rows stored for the path under that key; null when none are, or
    // they are stored under another key.
    const Rows* find(const std::string& path, const Key& key) const;
    void remember(const std::string& path, const Key& key, Rows rows);

    // The rows of the file at path from the cache while its key matches,
    // else from readRows, remembered.
    Rows rows(const std::string& path, const ReadRows& readRows);

    // Whether remember() changed something since the cache was made or read.
    bool changed() const noexcept { return changed_; }
    std::size_t size() const noexcept { return entries_.size(); }

private:
    struct Stored {
        Key key;
        Rows rows;
        bool operator==(const Stored&) const = default;
    };
    std::map<std::string, Stored, std::less<>> entries_;
    bool changed_ = false;
};
