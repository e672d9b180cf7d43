/*
 * Takes the options that pick a display board and its firmware, in two stages that share
 * ExportOptions. While arguments are read, TakeBoardOption stores values and notes the names that
 * can be judged only later; after the last argument, CheckBoardOptions compares those names with
 * the board that was chosen. Because of the split, "--scan rows --board B" and "--board B --scan
 * rows" meet the same refusal.
 */
#include "cli/BoardOptions.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace {

const Words<FirmwareSettings::Form> Forms = {{"make", FirmwareSettings::Form::Make},
                                             {"sketch", FirmwareSettings::Form::Sketch}};

// The options a board's fixed layout leaves no room for.
constexpr std::array<std::string_view, 7> LayoutOptions = {"--preset",  "--scan",         "--halves", "--bit-order",
                                                           "--invert", "--module-width", "--chain"};

// Results here carry known = true even with an error, so takeOption stops at this taker and
// reports the message. An empty error means the board was accepted.
OptionResult takeBoard(const OptionWord& option, ExportOptions& options, bool firmware)
{
    std::string value;
    if (!option.takeValue(value))
        return {true, option.name + " needs a board: " + Boards::boardNames()};
    // Tested before the name is parsed, so a second board is refused even when it repeats the
    // first, as in "--board B --firmware B".
    if (options.board)
        return {true, "give one board, with --board or --firmware"};
    const Boards::BoardParse parse = Boards::parseBoard(value);
    if (!parse.board)
        return {true, option.name + ": " + parse.error};
    // A board can have a byte layout and still no firmware, so this matters to --firmware alone.
    if (firmware && !parse.board->type->firmware)
        return {true, "--firmware: no firmware is made for " + parse.board->name()};
    // Both fields are set after the last check; a refused board leaves the options as they were.
    options.board = parse.board;
    options.firmware = firmware;
    return {true, {}};
}

} // namespace

OptionResult TakeBoardOption(const OptionWord& option, ExportOptions& options)
{
    const std::string& name = option.name;
    FirmwareSettings& firmware = options.firmwareSettings;
    // Seen here and left to their own taker: a board refuses them later.
    if (std::find(LayoutOptions.begin(), LayoutOptions.end(), name) != LayoutOptions.end() ||
        name == "--syntax") {
        // The empty result tells takeOption that the option is not known here, so its loop goes on
        // to the taker that parses the value. Without the note, CheckBoardOptions could not tell a
        // layout option that was given from a default.
        options.boardRefusedOptions.push_back(name);
        return {};
    }
    if (name == "--board" || name == "--firmware")
        return takeBoard(option, options, name == "--firmware");
    // Noted in command-line order and before the value is parsed; a bad value ends the whole
    // parse, so the early note does no harm.
    if (name == "--speed" || name == "--gap" || name == "--intensity" || name == "--firmware-form")
        options.firmwareOptions.push_back(name);
    if (name == "--speed")
        return takeNumber(option, FirmwareSettings::MinSpeed, FirmwareSettings::MaxSpeed, firmware.speed);
    if (name == "--gap") {
        // Parsed into a local so that firmware.gap is assigned on success only. Until then it
        // stays as it was, which the usage text describes as a gap of the board's columns.
        int gap = 0;
        const OptionResult result = takeNumber(option, FirmwareSettings::MinGap, FirmwareSettings::MaxGap, gap);
        if (result.error.empty())
            firmware.gap = gap;
        return result;
    }
    if (name == "--intensity")
        return takeNumber(option, FirmwareSettings::MinIntensity, FirmwareSettings::MaxIntensity,
                          firmware.intensity);
    if (name == "--firmware-form")
        return takeWord(option, Forms, firmware.form);
    return {};
}

// Expects the complete set of options, since it depends on lists filled during the parse. It also
// changes them: with firmware it fills in firmwareSettings.board.
std::string CheckBoardOptions(ExportOptions& options)
{
    // Stands before the test for a board, so these options are refused with --board and with no
    // board alike. "--gap 8 --speed 10" names --gap, the first one given.
    if (!options.firmware && !options.firmwareOptions.empty())
        return options.firmwareOptions.front() + " needs --firmware";
    // Without a board the noted layout options are in order, and the list is ignored.
    if (!options.board)
        return {};
    const std::string given = options.firmware ? "--firmware" : "--board";
    // Layout options are refused with either board option, --syntax with --firmware alone. For
    // "--board B --syntax c --scan rows" the loop passes over --syntax and returns the message for
    // --scan.
    for (const std::string& refused : options.boardRefusedOptions) {
        if (refused != "--syntax")
            return refused + " does not go with " + given + ": the board fixes the layout";
        if (options.firmware)
            return "--syntax does not go with --firmware: it writes a program's folder";
    }
    if (options.firmware) {
        // An empty path stands for standard output, which cannot take a folder.
        if (options.outputPath.empty())
            return "--firmware needs -o DIR, the folder to write";
        // BoardOutput::writeFirmware hands on firmwareSettings and not options.board, so the
        // choice has to be copied here.
        options.firmwareSettings.board = *options.board;
        return {};
    }
    // The board's layout orders bytes, so the two syntaxes that write a pattern file or a picture
    // are left out.
    const Export::Syntax syntax = options.settings.syntax;
    if (syntax == Export::Syntax::Led || syntax == Export::Syntax::Png)
        return "--board needs --syntax asm, c, python or bin";
    return {};
}

std::string BoardUsage()
{
    // The ranges and defaults below are plain text, not built from the FirmwareSettings limits
    // used by TakeBoardOption; a changed limit needs a change here too. The board names do come
    // from Boards.
    return "\n"
           "Boards (a board fixes the layout: no --preset, --scan, --halves, --bit-order,\n"
           "--invert, --module-width or --chain with them):\n"
           "  --board BOARD     the bytes as BOARD's driver takes them, padded with dark\n"
           "                    columns to the board's width or to whole modules or panels\n"
           "                    (a note on standard error says so); BOARD is one of\n"
           "                    " +
           Boards::boardNames() +
           "\n"
           "                    max7219-*: for the top chain then the bottom chain, for each\n"
           "                    digit register 1..8, one byte per module in the order they\n"
           "                    are shifted out, the leftmost module's byte first\n"
           "  --firmware BOARD:N -o DIR\n"
           "                    write a firmware for an ATmega328P at 16 MHz (Arduino Uno,\n"
           "                    Nano) that shows the pattern scrolling on BOARD into the\n"
           "                    folder DIR: main.c, pattern.h, Makefile, README.txt (wiring)\n"
           "  --speed S         columns per second, 0..200 (default 20; 0: a still picture)\n"
           "  --gap G           dark columns between two passes, 0..2048 (default: the\n"
           "                    board's columns)\n"
           "  --intensity I     MAX7219 brightness 0..15 (default 4)\n"
           "  --firmware-form make|sketch\n"
           "                    make (default), or DIR/NAME.ino and pattern.h for the\n"
           "                    Arduino IDE, NAME being DIR's last component (a letter or\n"
           "                    digit, then letters, digits, _, - and .)\n"
           "DIR is created when missing; an existing one is written into only when it is\n"
           "empty or holds an earlier Tavix firmware (its pattern.h begins with \"/* Tavix\n"
           "firmware for\"), and only the firmware's files are replaced.\n"
           "--chain with the max7219 preset: 'last' (the preset's) gives the bytes for\n"
           "library calls that address a module by index, device 0 being the module nearest\n"
           "the microcontroller (the rightmost); 'first' gives them in the order a plain\n"
           "SPI loop shifts them out, the leftmost module's byte first, which ends in the\n"
           "leftmost module.\n";
}
