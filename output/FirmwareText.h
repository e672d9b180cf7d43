#pragma once

#include "model/DotGrid.h"
#include "output/FirmwareSettings.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The firmware that shows a pattern on a board, for an ATmega328P at
// 16 MHz (Arduino Uno and Nano), as the files of its folder: main.c,
// pattern.h, Makefile and README.txt, or NAME.ino and pattern.h for the
// Arduino IDE. The first line of every file names it as Tavix's, which is
// how a later run knows the folder as its own (FirmwareFolder.h).
//
// The program follows ScrollTimeline: a timer interrupt every millisecond
// adds S to an accumulator and begins a step each time it passes 1000, so
// step n begins ceil(1000 n / S) ms after the start, with no error adding
// up. The pattern stays in program memory as column bytes; RAM holds the
// board's visible columns, whatever the pattern's width.
namespace FirmwareText {

struct File {
    std::string name;
    std::string text;
};

// Whether a file's first line is one this generator writes.
bool isMarkerLine(std::string_view line);

// The folder's files, or nothing when the board has no firmware. The
// pattern is columns 1..width of the grid.
std::optional<std::vector<File>> makeFiles(const DotGrid& grid, int width, const FirmwareSettings& settings);

// The file names a form writes, for a sketch named name.
std::vector<std::string> fileNames(FirmwareSettings::Form form, const std::string& name);

} // namespace FirmwareText
