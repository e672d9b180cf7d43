// The data-statement reader against a whole-file read of the same bytes, on
// files at its 64 MiB limit that are nearly all blank or comment lines:
// any scan that runs past a line's end makes these quadratic.
#include "BenchTiming.h"
#include "output/DataStatementReader.h"
#include "output/FileSource.h"
#include "output/WholeFile.h"

#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

// Sixteen data lines, then filler lines up to the reader's limit.
std::string writeFile(const std::string& path, const std::string& filler)
{
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) {
        std::perror(path.c_str());
        std::exit(1);
    }
    std::size_t written = 0;
    for (int i = 0; i < 16; ++i)
        written += std::size_t(std::fprintf(file, ".DB %d\n", i));
    for (; written + filler.size() <= DataStatements::MaxTextBytes; written += filler.size())
        std::fwrite(filler.data(), 1, filler.size(), file);
    std::fclose(file);
    return path;
}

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

// target: the most the ratio may be; 0 for a case measured for its trend.
void compare(const char* name, const std::string& path, int runs, double target)
{
    Export::StreamPattern pattern;
    int skipped = 0;
    const double reader = BenchTiming::bestSeconds(runs, [&] {
        const std::string text = ReadWholeFile(path, FileSource::Kinds::RegularOnly, DataStatements::MaxTextBytes);
        skipped = DataStatements::readPattern(text, Export::Layout{}, ".DB", pattern);
    });
    // The same whole-file read without the reader: the file must be in
    // memory to be read, so this is the floor the ratio's target is set on.
    std::size_t bytes = 0;
    const double whole = BenchTiming::bestSeconds(runs, [&] {
        bytes = ReadWholeFile(path, FileSource::Kinds::RegularOnly, DataStatements::MaxTextBytes).size();
    });
    const double plain = BenchTiming::bestSeconds(runs, [&] { plainRead(path); });
    const std::string goal = target > 0 ? "(target <= " + std::to_string(int(target)) + "x)" : "(no target) ";
    std::printf("%-26s %9zu bytes  reader %7.1f ms  whole read %7.1f ms  ratio %5.2fx %s  64 KiB read() %6.1f ms  "
                "width %d, %d skipped\n",
                name, bytes, reader * 1e3, whole * 1e3, reader / whole, goal.c_str(), plain * 1e3, pattern.width,
                skipped);
}

} // namespace

int main()
{
    char dir[] = "/tmp/tavix-data-reader-bench-XXXXXX";
    if (!mkdtemp(dir))
        return 1;
    const std::string comments =
        writeFile(std::string(dir) + "/comments.asm", "; a comment line of forty-two characters.\n");
    const std::string blanks = writeFile(std::string(dir) + "/blanks.asm", "\n");
    const std::string directives = writeFile(std::string(dir) + "/directives.asm", "\t.org 0\n");
    compare("64 MiB of comment lines", comments, 3, 3);
    compare("64 MiB of empty lines", blanks, 3, 3);
    compare("64 MiB of other directives", directives, 3, 0);
    for (const std::string& path : {comments, blanks, directives})
        std::remove(path.c_str());
    ::rmdir(dir);
    return 0;
}
