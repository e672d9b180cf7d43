#pragma once

#include "output/FirmwareText.h"

#include <string>
#include <string_view>
#include <vector>

// Writes a firmware's files into their folder. The folder is created
// (with its missing parents) when it does not exist. An existing one is
// written into only when it is empty or holds an earlier firmware: its
// pattern.h begins with the generator's marker line, and so does every
// file about to be replaced. Each file is replaced whole through
// TextFileWriter; no other file of the folder is touched. Everything is
// checked before the first change, so a refusal changes nothing. Raises
// EFirmwareFolderError.
namespace FirmwareFolder {

void write(const std::string& folder, const std::vector<FirmwareText::File>& files);

// Makes the pattern's firmware for settings, its sketch named after the
// folder, and writes it there as write() does. A sketch folder whose last
// component the Arduino IDE would not take as the sketch's name is refused
// (EFirmwareFolderError) before anything is made. False, with nothing
// written, when the board has no firmware.
bool save(const std::string& folder, const DotGrid& grid, int width, FirmwareSettings settings);

// The sketch's name the Arduino IDE wants: the folder's last component
// ("signs/hello/" gives "hello").
std::string lastComponent(const std::string& folder);

// Whether the Arduino IDE takes name as a sketch's: a letter or digit,
// then letters, digits, '_', '-' and '.', 63 characters at most.
bool isSketchName(std::string_view name);

} // namespace FirmwareFolder
