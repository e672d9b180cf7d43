// Every generated MAX7219 program compiles with avr-gcc without a warning,
// at both ends of the board's module count and of the pattern's width, and
// fits an ATmega328P; its RAM does not grow with the pattern, whose bytes
// stay in program memory.
#include "FirmwareBuild.h"
#include "support/GridText.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace {

struct Size {
    long text = 0;  // flash: code and the pattern
    long ram = 0;   // data + bss
};

// avr-size's Berkeley table: "text data bss dec hex filename".
Size sizeOf(const TempDir& folder)
{
    const Process::Result result = Process::run(folder, {TAVIX_AVR_SIZE, "fw/firmware.elf"});
    EXPECT_EQ(result.exitCode, 0) << result.err;
    std::istringstream table(result.out.substr(result.out.find('\n') + 1));
    long data = 0;
    long bss = 0;
    Size size;
    table >> size.text >> data >> bss;
    size.ram = data + bss;
    return size;
}

} // namespace

TEST(FirmwareSize, EveryMax7219ProgramBuildsAndItsRamDoesNotGrowWithThePattern)
{
    constexpr long FlashBytes = 32 * 1024 - 512;  // less the Uno's bootloader
    constexpr long RamBytes = 2048;
    const DotGrid grid = GridText::random(7, 2);
    // The fewest modules moving, and the most standing still.
    const std::pair<int, std::string> setups[] = {{1, "20"}, {32, "0"}};
    for (const std::string board : {"max7219-fc16", "max7219-generic"})
        for (const auto& [modules, speed] : setups) {
            const std::string name = board + ":" + std::to_string(modules);
            Size sizes[2];
            int i = 0;
            for (int width : {8, 2048}) {
                TempDir folder;
                ASSERT_FALSE(
                    FirmwareBuild::build(folder, grid, width, {"--firmware", name, "--speed", speed}).empty())
                    << name << ", W = " << width;
                sizes[i++] = sizeOf(folder);
            }
            const std::string what = name + ", speed " + speed;
            EXPECT_EQ(sizes[0].ram, sizes[1].ram) << what;
            EXPECT_LT(sizes[1].ram, RamBytes / 2) << what;
            // Two bytes per column; the code differs by a few bytes only
            // where the compiler picks shorter compares for small constants.
            EXPECT_NEAR(double(sizes[1].text - 2 * 2048), double(sizes[0].text - 2 * 8), 16.0) << what;
            EXPECT_LT(sizes[1].text, FlashBytes) << what;
        }
}

// The p10 program keeps two pictures of the scan besides the visible
// columns: 6 bytes a column, 1536 at 8 panels, and still room for the
// stack; none of it grows with the pattern.
TEST(FirmwareSize, EveryP10ProgramBuildsAndItsRamDoesNotGrowWithThePattern)
{
    constexpr long FlashBytes = 32 * 1024 - 512;
    constexpr long StackRoom = 256;
    const DotGrid grid = GridText::random(8, 2);
    for (const auto& [panels, speed] : {std::pair{1, "20"}, {8, "0"}}) {
        const std::string name = "p10:" + std::to_string(panels);
        Size sizes[2];
        int i = 0;
        for (int width : {8, 2048}) {
            TempDir folder;
            ASSERT_FALSE(FirmwareBuild::build(folder, grid, width, {"--firmware", name, "--speed", speed}).empty())
                << name << ", W = " << width;
            sizes[i++] = sizeOf(folder);
        }
        EXPECT_EQ(sizes[0].ram, sizes[1].ram) << name;
        EXPECT_GE(sizes[1].ram, 6 * 32 * panels) << name;
        EXPECT_LT(sizes[1].ram, 2048 - StackRoom) << name;
        EXPECT_NEAR(double(sizes[1].text - 2 * 2048), double(sizes[0].text - 2 * 8), 16.0) << name;
        EXPECT_LT(sizes[1].text, FlashBytes) << name;
    }
}
