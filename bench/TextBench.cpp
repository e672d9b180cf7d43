// The first rendering of "ようこそ" with a fresh font of each kind of font
// file the program reads (FontFiles::open, as a run of the program opens
// it) against a plain read() of the same file in the same run, and a
// 1,000-character rendering with the font loaded. A gzip-compressed font
// is also set against its read and zlib's inflate, which any reader of it
// must do.
//
// text_bench [NAME...] runs only the fonts named (hex-jp, hex, pcf-gz, pcf,
// bdf, outline); without a name, all of them.
#include "BenchTiming.h"
#include "text/DefaultFont.h"
#include "text/FontFiles.h"
#include "text/TextRenderer.h"

#include <zlib.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

constexpr std::size_t BufferBytes = 64 * 1024;

// read() through a 64 KiB buffer to the end: the floor for any reader.
std::size_t plainRead(const std::string& path)
{
    const int fd = ::open(path.c_str(), O_RDONLY);
    std::vector<char> buffer(BufferBytes);
    std::size_t total = 0;
    for (ssize_t count; (count = ::read(fd, buffer.data(), buffer.size())) > 0;)
        total += std::size_t(count);
    ::close(fd);
    return total;
}

// The whole file read() and inflated as gzip, both through 64 KiB buffers,
// as zcat does; returns the unpacked size.
std::size_t readAndInflate(const std::string& path)
{
    const int fd = ::open(path.c_str(), O_RDONLY);
    std::vector<unsigned char> in(BufferBytes);
    std::vector<unsigned char> out(BufferBytes);
    z_stream stream{};
    ::inflateInit2(&stream, 16 + MAX_WBITS);
    std::size_t total = 0;
    int status = Z_OK;
    for (ssize_t count; status != Z_STREAM_END && (count = ::read(fd, in.data(), in.size())) > 0;) {
        stream.next_in = in.data();
        stream.avail_in = uInt(count);
        while (stream.avail_in > 0 && status != Z_STREAM_END) {
            stream.next_out = out.data();
            stream.avail_out = uInt(out.size());
            status = ::inflate(&stream, Z_NO_FLUSH);
            if (status != Z_OK && status != Z_STREAM_END)
                break;
            total += out.size() - stream.avail_out;
        }
    }
    ::inflateEnd(&stream);
    ::close(fd);
    return total;
}

// 1,000 characters of Japanese and ASCII text, kana, kanji and letters mixed.
std::string thousandCharacters()
{
    const std::string phrase = "ようこそ Tavix へ！電光掲示板の文字を入力します。ABCxyz0123";
    std::string text;
    int characters = 0;
    while (characters < 1000) {
        for (std::size_t i = 0; i < phrase.size() && characters < 1000;) {
            const auto lead = static_cast<unsigned char>(phrase[i]);
            const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
            text += phrase.substr(i, length);
            i += length;
            ++characters;
        }
    }
    return text;
}

struct Subject {
    std::string name;
    std::string path;
    int runs;
    bool gzip = false;
};

// The first rendering with a fresh font of the file against a plain read
// of it (and, for gzip, a read with inflate), taking turns so that all
// meet the same load of the machine, each the best of runs. Each first
// rendering keeps its font until the timing ends, as a run of the program
// keeps its font to its end. Then 1,000 characters with a loaded font.
void measure(const Subject& subject)
{
    double plain = 1e300;
    double inflated = 1e300;
    double first = 1e300;
    std::size_t bytes = 0;
    std::size_t unpacked = 0;
    int columns = 0;
    std::vector<std::unique_ptr<Font>> fonts;
    for (int run = 0; run < subject.runs; ++run) {
        plain = std::min(plain, BenchTiming::bestSeconds(1, [&] { bytes = plainRead(subject.path); }));
        if (subject.gzip)
            inflated = std::min(inflated, BenchTiming::bestSeconds(1, [&] { unpacked = readAndInflate(subject.path); }));
        first = std::min(first, BenchTiming::bestSeconds(1, [&] {
            fonts.push_back(FontFiles::open(subject.path));
            columns = TextRenderer::render("ようこそ", *fonts.back(), 0).columns.columns();
        }));
    }
    fonts.clear();
    std::printf("%-8s %s, %zu bytes\n", subject.name.c_str(), subject.path.c_str(), bytes);
    std::printf("  plain read                   %8.3f ms\n", plain * 1e3);
    if (subject.gzip)
        std::printf("  read and inflate             %8.3f ms  (%zu bytes unpacked)\n", inflated * 1e3, unpacked);
    std::printf("  first rendering              %8.3f ms  ratio %6.2fx to the plain read", first * 1e3, first / plain);
    if (subject.gzip)
        std::printf(", %5.2fx to read and inflate", first / inflated);
    std::printf(" (target <= 3x)  %d columns\n", columns);

    const auto loaded = FontFiles::open(subject.path);
    loaded->load();
    const std::string text = thousandCharacters();
    const double thousand = BenchTiming::bestSeconds(200, [&] {
        columns = TextRenderer::render(text, *loaded, 1).columns.columns();
    });
    std::printf("  1,000 characters, loaded     %8.3f ms  (target < 1 ms)  %d columns\n", thousand * 1e3, columns);
}

bool chosen(const std::vector<std::string>& names, const std::string& name)
{
    return names.empty() || std::find(names.begin(), names.end(), name) != names.end();
}

} // namespace

int main(int argc, char** argv)
{
    const std::vector<std::string> names(argv + 1, argv + argc);
    // Shinonome's 16-dot Gothic (JIS X 0208) as X11 ships it, unpacked,
    // and as BDF by pcf2bdf. pcf2bdf writes 4 KiB at a time, and the
    // kernel keeps a file so written in pieces that read slower (0.08 to
    // 0.11 ms against 0.06 ms here): the BDF file is a copy of its output,
    // written at once as a font file copied or unpacked is.
    const std::string shinonome = "/usr/share/fonts/X11/misc/shnmk16.pcf.gz";
    const std::string pcf = "/tmp/tavix-bench-shnmk16.pcf";
    const std::string bdf = "/tmp/tavix-bench-shnmk16.bdf";
    const std::string converted = bdf + ".pcf2bdf";
    if (std::system(("gzip -dc " + shinonome + " > " + pcf + " && pcf2bdf " + pcf + " > " + converted + " && cp " +
                     converted + " " + bdf + " && rm " + converted)
                        .c_str()) != 0) {
        std::printf("cannot make %s and %s (xfonts-shinonome, pcf2bdf)\n", pcf.c_str(), bdf.c_str());
        return 1;
    }
    const std::vector<Subject> subjects = {
        {"hex-jp", DefaultFont::JapanesePath, 200},
        {"hex", DefaultFont::PlainPath, 200},
        {"pcf-gz", shinonome, 100, true},
        {"pcf", pcf, 100},
        {"bdf", bdf, 100},
        {"outline", "/usr/share/fonts/opentype/ipafont-gothic/ipag.ttf", 100},
    };
    for (const Subject& subject : subjects)
        if (chosen(names, subject.name))
            measure(subject);
    std::remove(pcf.c_str());
    std::remove(bdf.c_str());
    return 0;
}
