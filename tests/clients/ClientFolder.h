#pragma once
// What the client tests share: a folder where the programs that read the
// exports in real use run, the programs they build around an export, and
// what avr-gcc and avra make of one.
#include "support/IntelHex.h"
#include "support/Process.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

// Prints the exported array `pattern` as hex digits, then its width and
// height constants.
inline constexpr const char* CProgram = "#include <stddef.h>\n"
                                        "#include <stdio.h>\n"
                                        "#include \"pattern.h\"\n"
                                        "int main(void)\n"
                                        "{\n"
                                        "    for (size_t i = 0; i < sizeof pattern; ++i)\n"
                                        "        printf(\"%02X\", (unsigned)pattern[i]);\n"
                                        "    printf(\"\\n%d %d\\n\", (int)pattern_WIDTH, (int)pattern_HEIGHT);\n"
                                        "    return 0;\n"
                                        "}\n";

// The same for the Python module pattern.py, which must hold bytes.
inline constexpr const char* PythonProgram = "import sys\n"
                                             "import pattern\n"
                                             "assert type(pattern.pattern) is bytes\n"
                                             "sys.stdout.write(pattern.pattern.hex().upper() + '\\n%d %d\\n' % "
                                             "(pattern.pattern_WIDTH, pattern.pattern_HEIGHT))\n";

inline std::string hexOf(const std::vector<std::uint8_t>& bytes)
{
    static constexpr char Digits[] = "0123456789ABCDEF";
    std::string text;
    for (std::uint8_t byte : bytes) {
        text += Digits[byte >> 4];
        text += Digits[byte & 0xF];
    }
    return text;
}

class ClientFolder : public testing::Test {
protected:
    // Runs a program in the folder; a failure is reported with what it printed.
    Process::Result run(const std::vector<std::string>& words)
    {
        const Process::Result result = Process::run(dir_, words);
        EXPECT_EQ(result.exitCode, 0) << testing::PrintToString(words) << "\n" << result.out << result.err;
        return result;
    }

    // What avr-gcc puts into program memory for the C text, as hex digits.
    std::string progmemHex(const std::string& cText, const std::string& mcu)
    {
        FileBytes::write(dir_.file("pattern.c"), cText);
        run({TAVIX_AVR_GCC, "-mmcu=" + mcu, "-std=c11", "-Os", "-Wall", "-Wextra", "-Werror", "-c", "pattern.c",
             "-o", "pattern.o"});
        run({TAVIX_AVR_OBJCOPY, "-O", "binary", "-j", ".progmem.data", "pattern.o", "progmem.bin"});
        const std::string bytes = FileBytes::read(dir_.file("progmem.bin"));
        return hexOf(std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
    }

    // The bytes avra assembles the lines to, placed in the EEPROM segment.
    std::vector<std::uint8_t> assembled(const std::string& asmText)
    {
        FileBytes::write(dir_.file("pattern.asm"), ".ESEG\r\n" + asmText);
        run({TAVIX_AVRA_PROGRAM, "pattern.asm"});
        const std::vector<int> bytes = IntelHex::dataBytes(FileBytes::read(dir_.file("pattern.eep.hex")));
        return std::vector<std::uint8_t>(bytes.begin(), bytes.end());
    }

    TempDir dir_;
};
