#pragma once

#include "model/DotGrid.h"
#include "output/PatternFile.h"
#include "support/Process.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// A firmware as a user makes it: the pattern saved as a pattern file,
// written by tavix-export --firmware into a folder and built there by its
// own Makefile, with warnings as errors.
namespace FirmwareBuild {

// The path of firmware.elf in folder/fw; empty (and the test failed) when
// a step went wrong.
inline std::string build(const TempDir& folder, const DotGrid& grid, int width,
                         const std::vector<std::string>& firmwareOptions)
{
    FileBytes::write(folder.file("pattern.led"), PatternFileText(grid, width, "2026/12/17"));
    std::vector<std::string> words = {TAVIX_EXPORT};
    words.insert(words.end(), firmwareOptions.begin(), firmwareOptions.end());
    words.insert(words.end(), {"-o", "fw", "pattern.led"});
    const Process::Result exported = Process::run(folder, words);
    EXPECT_EQ(exported.exitCode, 0) << exported.err;
    const Process::Result made =
        Process::run(folder, {"make", "-s", "-C", "fw", "CFLAGS=-Os -Wall -Wextra -Werror"});
    EXPECT_EQ(made.exitCode, 0) << made.out << made.err;
    if (exported.exitCode != 0 || made.exitCode != 0)
        return {};
    return folder.file("fw/firmware.elf");
}

} // namespace FirmwareBuild
