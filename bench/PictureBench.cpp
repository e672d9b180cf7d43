// A picture file whose header declares far more pixels than it holds: a
// 32-bit TGA of 29,550 x 1,024 pixels (121 MB decoded) in 44 bytes, the
// shape the picture fuzzer found. Decoding it from its file against
// decoding the same bytes from memory, in the same run.
#include "BenchTiming.h"
#include "picture/PictureDecoder.h"

#include <QByteArray>

#include <cstdio>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

void putLittleEndian16(std::string& out, int value)
{
    out += char(value & 0xFF);
    out += char((value >> 8) & 0xFF);
}

// The header (true colour, uncompressed, 8 alpha bits), no pixels, and the
// TGA 2.0 footer by which the decoder knows the format.
std::string shortTga(int width, int height)
{
    std::string out("\0\0\2", 3);
    out += std::string(9, '\0');
    putLittleEndian16(out, width);
    putLittleEndian16(out, height);
    out += char(32);
    out += char(8);
    return out + std::string(8, '\0') + std::string("TRUEVISION-XFILE.\0", 18);
}

} // namespace

int main()
{
    const std::string bytes = shortTga(29550, 1024);
    char path[] = "/tmp/picture-bench-XXXXXX";
    const int fd = ::mkstemp(path);
    if (fd < 0 || ::write(fd, bytes.data(), bytes.size()) != ssize_t(bytes.size()))
        return 1;
    ::close(fd);
    int columns = 0;
    const double memory = BenchTiming::bestSeconds(3, [&] {
        columns = PictureDecoder::decodeBytes(QByteArray::fromStdString(bytes)).width;
    });
    const double file = BenchTiming::bestSeconds(3, [&] {
        columns = PictureDecoder::decodeFile(path).width;
    });
    ::unlink(path);
    std::printf("picture of %zu bytes, %d pixels wide\n", bytes.size(), columns);
    std::printf("from memory:  %.3f s\nfrom file:    %.3f s\nratio:        %.2fx (target <= 1.5x)\n",
                memory, file, file / memory);
    std::printf("peak RSS:     %ld KiB\n", BenchTiming::peakResidentKiB());
    return 0;
}
