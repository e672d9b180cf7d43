// The text renderer on the installed Unifont: the first rendering of a run,
// which maps and indexes the font, and a 1,000-character rendering with the
// font indexed, against a plain read() of the font file in the same run;
// then the same first rendering with Shinonome's PCF font, gzip-compressed
// and plain, and its BDF form.
#include "BenchTiming.h"
#include "text/DefaultFont.h"
#include "text/FontFiles.h"
#include "text/HexFont.h"
#include "text/TextRenderer.h"

#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

// read() through a 64 KiB buffer to the end: the floor for any reader.
std::size_t plainRead(const std::string& path)
{
    const int fd = ::open(path.c_str(), O_RDONLY);
    std::vector<char> buffer(64 * 1024);
    std::size_t total = 0;
    for (ssize_t count; (count = ::read(fd, buffer.data(), buffer.size())) > 0;)
        total += std::size_t(count);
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

} // namespace

// The first rendering with a fresh font of the file against a plain read
// of it, taking turns, each the best of runs; prints both and the ratio.
void firstRenderingAgainstRead(const std::string& label, const std::string& path, const char* text, int runs)
{
    double plain = 1e300;
    double first = 1e300;
    std::size_t bytes = 0;
    int columns = 0;
    std::vector<std::unique_ptr<Font>> fonts;
    for (int run = 0; run < runs; ++run) {
        plain = std::min(plain, BenchTiming::bestSeconds(1, [&] { bytes = plainRead(path); }));
        first = std::min(first, BenchTiming::bestSeconds(1, [&] {
            fonts.push_back(FontFiles::open(path));
            columns = TextRenderer::render(text, *fonts.back(), 0).columns.columns();
        }));
    }
    std::printf("%-6s %-44s %9zu bytes: plain read %8.3f ms, first rendering %8.3f ms, ratio %6.2fx (target <= 3x) "
                "%d columns\n",
                label.c_str(), path.c_str(), bytes, plain * 1e3, first * 1e3, first / plain, columns);
}

int main()
{
    const std::string path = DefaultFont::find();
    // The plain read and the first rendering take turns, so that both meet
    // the same load of the machine; each keeps its best run. Each first
    // rendering has a font of its own, released only after the timing, as
    // a run of the program keeps its font to its end.
    std::size_t bytes = 0;
    const double plainAlone = BenchTiming::bestSeconds(200, [&] { bytes = plainRead(path); });
    int firstColumns = 0;
    double plain = 1e300;
    double first = 1e300;
    std::vector<std::unique_ptr<HexFont>> fonts;
    for (int run = 0; run < 200; ++run) {
        plain = std::min(plain, BenchTiming::bestSeconds(1, [&] { bytes = plainRead(path); }));
        first = std::min(first, BenchTiming::bestSeconds(1, [&] {
            fonts.push_back(std::make_unique<HexFont>(path));
            firstColumns = TextRenderer::render("ようこそ", *fonts.back(), 0).columns.columns();
        }));
    }
    fonts.clear();

    HexFont font(path);
    font.load();
    const std::string text = thousandCharacters();
    int columns = 0;
    const double thousand = BenchTiming::bestSeconds(200, [&] {
        columns = TextRenderer::render(text, font, 1).columns.columns();
    });

    std::printf("font %s, %zu bytes\n", path.c_str(), bytes);
    std::printf("plain read of the font, alone   %9.3f ms\n", plainAlone * 1e3);
    std::printf("plain read, taking turns        %9.3f ms\n", plain * 1e3);
    std::printf("first rendering (index built)   %9.3f ms  ratio %5.2fx to the read taking turns, %5.2fx to the "
                "read alone (target <= 3x)  %d columns\n",
                first * 1e3, first / plain, first / plainAlone, firstColumns);
    std::printf("1,000 characters, font indexed  %9.3f ms  (target < 1 ms)  %d columns\n", thousand * 1e3, columns);

    // Shinonome's 16-dot Gothic (JIS X 0208) as X11 ships it, unpacked, and
    // as BDF by pcf2bdf.
    const std::string shinonome = "/usr/share/fonts/X11/misc/shnmk16.pcf.gz";
    const std::string pcf = "/tmp/tavix-bench-shnmk16.pcf";
    const std::string bdf = "/tmp/tavix-bench-shnmk16.bdf";
    if (std::system(("gzip -dc " + shinonome + " > " + pcf + " && pcf2bdf " + pcf + " > " + bdf).c_str()) != 0) {
        std::printf("cannot make %s and %s (xfonts-shinonome, pcf2bdf)\n", pcf.c_str(), bdf.c_str());
        return 1;
    }
    firstRenderingAgainstRead("PCF.gz", shinonome, "ようこそ", 50);
    firstRenderingAgainstRead("PCF", pcf, "ようこそ", 50);
    firstRenderingAgainstRead("BDF", bdf, "ようこそ", 50);
    auto loaded = FontFiles::open(pcf);
    loaded->load();
    const double thousandPcf = BenchTiming::bestSeconds(200, [&] {
        columns = TextRenderer::render(text, *loaded, 1).columns.columns();
    });
    std::printf("1,000 characters, PCF loaded    %9.3f ms  (target < 1 ms)  %d columns\n", thousandPcf * 1e3, columns);
    std::remove(pcf.c_str());
    std::remove(bdf.c_str());
    return 0;
}
