// The pattern-file reader against a plain read() of the same bytes, and its
// peak memory on a file of one 64 MiB data line.
#include "BenchTiming.h"
#include "model/DotGrid.h"
#include "output/PatternFile.h"

#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

constexpr std::size_t MiB = 1024 * 1024;

// Opens and closes the file around fill, which just writes to it. A file that can't be created
// ends the program. The path comes back so that a file can be written and named in one expression.
std::string writeFile(const std::string& path, const auto& fill)
{
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) {
        std::perror(path.c_str());
        std::exit(1);
    }
    fill(file);
    std::fclose(file);
    return path;
}

// read() through a 64 KiB buffer to the end: the floor for any reader.
std::size_t plainRead(const std::string& path)
{
    const int fd = ::open(path.c_str(), O_RDONLY);
    std::vector<char> buffer(64 * 1024);
    std::size_t total = 0;
    // Ends on 0, the end of the file, and equally on a negative count, an error; the total then
    // covers what was read so far.
    for (ssize_t count; (count = ::read(fd, buffer.data(), buffer.size())) > 0;)
        total += std::size_t(count);
    ::close(fd);
    return total;
}

// The byte count comes from the plain read and the width from the pattern reader's last run, so
// the printed line also shows what each of them got from the file.
void compare(const char* name, const std::string& path, int runs)
{
    DotGrid grid;
    int width = 0;
    const double reader = BenchTiming::bestSeconds(runs, [&] { width = LoadPatternFile(path, grid).width; });
    std::size_t bytes = 0;
    const double plain = BenchTiming::bestSeconds(runs, [&] { bytes = plainRead(path); });
    std::printf("%-34s %9zu bytes  reader %9.3f ms  plain read %9.3f ms  ratio %5.2fx (target <= 3x)  width %d\n",
                name, bytes, reader * 1e3, plain * 1e3, reader / plain, width);
}

} // namespace

int main()
{
    // A writable array, because mkdtemp puts the directory's real name over the X characters.
    char dir[] = "/tmp/tavix-reader-bench-XXXXXX";
    if (!mkdtemp(dir))
        return 1;
    const std::string longLine = writeFile(std::string(dir) + "/long.led", [](FILE* file) {
        std::fputs("Tavix\r\n", file);
        // Written as 64 blocks of 1 MiB with no line break between them. Building the whole line
        // in memory would raise this process's peak before the first measurement and hide what the
        // reader uses.
        const std::string block(MiB, '1');
        for (int i = 0; i < 64; ++i)
            std::fwrite(block.data(), 1, block.size(), file);
        std::fputs("\r\n#END\r\n", file);
    });
    const std::string sixteenRows = writeFile(std::string(dir) + "/rows.led", [](FILE* file) {
        std::fputs("Tavix\r\n#Date2026/12/16\r\n#X : 2048 Y : 16\r\n", file);
        for (int r = 0; r < 16; ++r) {
            for (int c = 0; c < 2048; ++c)
                std::fputc((c * 7 + r) % 3 ? '1' : '0', file);
            std::fputs("\r\n", file);
        }
        std::fputs("#END\r\n", file);
    });

    // The peak can't fall again, so this load has to come before the timed ones: after them, the
    // start value would already include the reader's use. The target, 32 MiB, is half the line, so
    // a reader that holds the whole line misses it.
    const long startKiB = BenchTiming::peakResidentKiB();
    {
        DotGrid grid;
        LoadPatternFile(longLine, grid);
    }
    const long afterKiB = BenchTiming::peakResidentKiB();
    std::printf("peak resident set: %ld KiB at start, %ld KiB after reading one 64 MiB line: +%ld KiB "
                "(target < 32 MiB)\n",
                startKiB, afterKiB, afterKiB - startKiB);

    compare("one 64 MiB data line", longLine, 5);
    compare("16 data lines of 2048 characters", sixteenRows, 200);

    // The files go first, since rmdir removes a directory just when it is empty.
    std::remove(longLine.c_str());
    std::remove(sixteenRows.c_str());
    ::rmdir(dir);
    return 0;
}
