/*
 * Puts together the firmware folder's files as strings. makeFiles asks boardParts for the board's
 * pins, display code and wiring, gives up when there are none, and joins them with the fixed
 * blocks of C below. The program and pattern.h meet only through the TAVIX_ constants and the two
 * arrays, so a name changed in one must change in the other. Each text starts with the same
 * marker, which isMarkerLine looks for when it is given a file's first line.
 */
#include "output/FirmwareText.h"

#include "output/BoardComment.h"
#include "output/ColumnBytes.h"
#include "output/FirmwareTimeline.h"
#include "output/Max7219Firmware.h"
#include "output/P10Firmware.h"
#include "output/ValueText.h"

#include <algorithm>

namespace FirmwareText {

namespace {

// Both the writer and isMarkerLine use this text, so a change here makes files written earlier
// unrecognisable.
constexpr std::string_view Marker = "Tavix firmware for ";

// The marker line in a file's own comment syntax.
std::string markerLine(const FirmwareSettings& settings, std::string_view open, std::string_view close)
{
    // The marker follows the opening with nothing between them, because isMarkerLine expects it
    // exactly there. A new comment syntax needs its opening in that function's list too.
    return std::string(open) + std::string(Marker) + settings.board.name() +
           ", written by tavix-export; writing the folder again replaces this file." + std::string(close) + "\n";
}

// An empty result is how makeFiles learns that a board has no firmware. The switch has no default
// label, so a compiler can warn when a family is added but not handled.
std::optional<FirmwareParts> boardParts(const FirmwareSettings& settings)
{
    switch (settings.board.family()) {
    case Boards::Family::Max7219Fc16:
    case Boards::Family::Max7219Generic:
        return Max7219Firmware::parts(settings);
    case Boards::Family::P10:
        return P10Firmware::parts(settings);
    case Boards::Family::Ssd1306:
        break;
    }
    return std::nullopt;
}

// The array is declared with TAVIX_WIDTH elements, so bytes must hold exactly that many: fewer
// would leave trailing zeros and more would not compile. Rows hold 16 values; 20 bytes give a row
// of 16 ending in a comma and a row of 4 whose last value has none.
void appendArray(std::string& text, std::string_view name, const std::vector<std::uint8_t>& bytes)
{
    text += "static const uint8_t " + std::string(name) + "[TAVIX_WIDTH] PROGMEM = {\n";
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        // Two digits without a terminating zero, hence the explicit length 2 when they are made
        // into a string.
        char hex[2];
        ValueText::writeHexDigits(hex, bytes[i]);
        text += (i % 16 == 0 ? "    " : " ") + std::string("0x") + std::string(hex, 2) +
                (i + 1 == bytes.size() ? "\n" : i % 16 == 15 ? ",\n" : ",");
    }
    text += "};\n";
}

std::string define(std::string_view name, long value, std::string_view comment)
{
    std::string line = "#define " + std::string(name) + " " + std::to_string(value);
    // Comments line up at column 30, and a definition of 30 characters or more still gets one
    // space before its comment.
    line.resize(std::max<std::size_t>(line.size() + 1, 30), ' ');
    return line + "/* " + std::string(comment) + " */\n";
}

std::string patternHeader(const DotGrid& grid, int width, const FirmwareSettings& settings)
{
    const int visible = settings.board.visible();
    // With width 40, visible 32 and gap 10, a moving pattern gets period 50 and start step 0; at
    // speed 0 it gets period 72 and start step 32. In the still case takeColumns computes k = 32 -
    // 32 = 0 for the left column, so pattern column 1 stands at the left edge.
    const FirmwareTimeline timeline = FirmwareTimeline::of(width, visible, settings.speed, settings.gapOrVisible());
    const ColumnBytes columns = ColumnBytes::fromGrid(grid, width, width);
    std::string text = markerLine(settings, "/* ", " */");
    std::vector<std::string> about = {"Board " + settings.board.name() + ", " + std::to_string(visible) +
                                          " columns; pattern " + std::to_string(width) + " columns, " +
                                          std::to_string(2 * width) + " bytes (tavixTop and tavixBottom).",
                                      "main.c makes each step's bytes from them and sends them to the display."};
    const auto how = BoardComment::sending(settings.board);
    about.insert(about.end(), how.begin(), how.end());
    text += BoardComment::asBlock(about);
    text += "/* The pattern, " + std::to_string(width) +
            " columns, in program memory, and how it scrolls across the\n"
            "   board's " +
            std::to_string(visible) +
            " columns: at step n visible column x (0 = left) shows tape\n"
            "   column k = n + x - TAVIX_VISIBLE, which holds pattern column\n"
            "   (k mod TAVIX_PERIOD) + 1 when k mod TAVIX_PERIOD < TAVIX_WIDTH and is\n"
            "   dark otherwise. */\n"
            "#ifndef TAVIX_PATTERN_H\n"
            "#define TAVIX_PATTERN_H\n\n"
            "#include <avr/pgmspace.h>\n"
            "#include <stdint.h>\n\n";
    // The definitions come before the arrays, whose declarations use TAVIX_WIDTH.
    text += define("TAVIX_WIDTH", width, "pattern columns");
    text += define("TAVIX_VISIBLE", visible, "columns the board shows");
    text += define("TAVIX_GAP", settings.gapOrVisible(), "dark columns between two passes");
    text += define("TAVIX_SPEED", settings.speed, "columns per second; 0: a still picture");
    text += define("TAVIX_PERIOD", timeline.period, "steps after which the picture repeats");
    text += define("TAVIX_START_STEP", timeline.startStep, "the step shown first");
    text += "\n/* Each pattern column's rows 0-7 (tavixTop) and rows 8-15 (tavixBottom),\n"
            "   bit 7 the top row of the half. */\n";
    appendArray(text, "tavixTop", columns.top);
    appendArray(text, "tavixBottom", columns.bottom);
    return text + "\n#endif\n";
}

// F_CPU is only a default here, so the value the makefile passes with -D wins. The clock code
// derives its timer limit from it, 16000000 / 64 / 1000 - 1 = 249, so a value that differs from
// the real clock changes the scrolling speed.
constexpr const char* Includes = R"(
#ifndef F_CPU
#define F_CPU 16000000UL
#endif

#include <avr/interrupt.h>
#include <avr/io.h>
#include <avr/pgmspace.h>
#include <stdint.h>

#include "pattern.h"

)";

// The clock and the columns on show, shared by every board.
constexpr const char* Core = R"(/* The step on show, counted on absolute time: every millisecond adds
   TAVIX_SPEED to an accumulator, and a step begins each time it passes
   1000, so step n begins ceil(1000 n / TAVIX_SPEED) ms after the start. */
static volatile uint16_t stepInPeriod = TAVIX_START_STEP % TAVIX_PERIOD;
static volatile uint8_t stepCount;
static uint8_t shownCount;

#if TAVIX_SPEED > 0
ISR(TIMER1_COMPA_vect)
{
    static uint16_t accumulated;
    accumulated += TAVIX_SPEED;
    if (accumulated >= 1000) {
        accumulated -= 1000;
        stepInPeriod = stepInPeriod + 1 == TAVIX_PERIOD ? 0 : stepInPeriod + 1;
        ++stepCount;
    }
}
#endif

/* Timer 1 in CTC mode at F_CPU / 64, an interrupt every 1 ms. */
static void startClock(void)
{
#if TAVIX_SPEED > 0
    TCCR1A = 0;
    TCCR1B = 0;
    TCNT1 = 0;
    OCR1A = F_CPU / 64 / 1000 - 1;
    TIFR1 = 1 << OCF1A;
    TIMSK1 = 1 << OCIE1A;
    TCCR1B = (1 << WGM12) | (1 << CS11) | (1 << CS10);
    sei();
#endif
}

/* The latest step, remembered as shown. */
static uint16_t currentStep(void)
{
    uint16_t step;
    cli();
    shownCount = stepCount;
    step = stepInPeriod;
    sei();
    return step;
}

/* The columns on show, as column bytes of their top and bottom halves:
   RAM for the board's columns only, the pattern stays in flash. */
static uint8_t shownTop[TAVIX_VISIBLE];
static uint8_t shownBottom[TAVIX_VISIBLE];

static void takeColumns(uint16_t step)
{
    const uint16_t back = TAVIX_VISIBLE % TAVIX_PERIOD;
    uint16_t k = step >= back ? step - back : step + TAVIX_PERIOD - back;
    for (uint16_t x = 0; x < TAVIX_VISIBLE; ++x) {
        if (k < TAVIX_WIDTH) {
            shownTop[x] = pgm_read_byte(&tavixTop[k]);
            shownBottom[x] = pgm_read_byte(&tavixBottom[k]);
        } else {
            shownTop[x] = 0;
            shownBottom[x] = 0;
        }
        if (++k == TAVIX_PERIOD)
            k = 0;
    }
}

)";

// displayStart has to show the first step itself, since loop draws only when the step count has
// changed. The test is for inequality, so the eight-bit count wrapping from 255 to 0 still counts
// as a new step. At speed 0 the timer code is compiled out and loop finds nothing new to draw.
constexpr const char* SetupAndLoop = R"(
void setup(void)
{
    startClock();
    displayStart();
}

/* Shows each new step once; a step the display could not keep up with is
   passed over for the latest. */
void loop(void)
{
    if (stepCount != shownCount)
        displayShow(currentStep());
}
)";

// Left out of a sketch, because the Arduino core brings its own main that calls setup and loop.
constexpr const char* Main = R"(
int main(void)
{
    setup();
    for (;;)
        loop();
}
)";

std::string program(const FirmwareSettings& settings, const FirmwareParts& parts, bool withMain)
{
    std::string text = markerLine(settings, "/* ", " */");
    text += "/* Shows pattern.h scrolling on " + settings.board.name() +
            " from an ATmega328P at 16 MHz (Arduino Uno, Nano).\n"
            "   The wiring is in README.txt. */\n\n";
    // The order matters to the C compiler: the display code calls takeColumns and currentStep from
    // Core, and setup and loop call the display's functions. The pin macros may stand before the
    // includes, as macros are expanded only where they are used.
    return text + parts.pins + Includes + Core + parts.display + SetupAndLoop + (withMain ? Main : "");
}

std::string makefile(const FirmwareSettings& settings)
{
    // Recipe lines in this text must keep their leading tab, or make rejects the file. The names
    // main.c and pattern.h are spelled out here and must agree with fileNames.
    return markerLine(settings, "# ", "") + R"(# make: firmware.elf and firmware.hex; make flash: upload through the
# Arduino Uno's bootloader (make flash PORT=/dev/ttyUSB0 BAUD=57600 for an
# older Nano).
MCU = atmega328p
F_CPU = 16000000UL
CC = avr-gcc
OBJCOPY = avr-objcopy
AVRDUDE = avrdude
PROGRAMMER = arduino
PORT = /dev/ttyACM0
BAUD = 115200
CFLAGS = -Os -Wall -Wextra

all: firmware.hex

firmware.elf: main.c pattern.h
	$(CC) -mmcu=$(MCU) -DF_CPU=$(F_CPU) -std=gnu11 $(CFLAGS) -o $@ main.c

firmware.hex: firmware.elf
	$(OBJCOPY) -O ihex -R .eeprom $< $@

flash: firmware.hex
	$(AVRDUDE) -p $(MCU) -c $(PROGRAMMER) -P $(PORT) -b $(BAUD) -U flash:w:$<:i

clean:
	rm -f firmware.elf firmware.hex

.PHONY: all flash clean
)";
}

std::string readme(const FirmwareSettings& settings, const FirmwareParts& parts, int width)
{
    std::string text = markerLine(settings, "", "");
    // The gap is mentioned only for a moving pattern, as a still picture does not depend on it.
    // The wiring text has to end with its own newline.
    text += "\nA " + std::to_string(width) + "-column pattern on " + settings.board.name() + " (" +
            std::to_string(settings.board.visible()) + " columns), " +
            (settings.speed == 0 ? std::string("standing still")
                                 : "scrolling at " + std::to_string(settings.speed) + " columns per second with " +
                                       std::to_string(settings.gapOrVisible()) + " dark columns between passes") +
            ",\nfrom an ATmega328P at 16 MHz (Arduino Uno or Nano).\n\nWiring\n------\n" + parts.wiring +
            "\nThe pins are the #define lines at the top of main.c.\n\n"
            "Building\n--------\n"
            "make        builds firmware.elf and firmware.hex with avr-gcc\n"
            "make flash  uploads firmware.hex with avrdude through the Uno's bootloader\n"
            "            (PORT=/dev/ttyACM0 BAUD=115200 PROGRAMMER=arduino by default)\n";
    return text;
}

} // namespace

bool isMarkerLine(std::string_view line)
{
    // The first comparison also shows that the line is at least as long as the opening, without
    // which the second substr could throw. Text after the marker is not compared, so a file
    // written for another board is recognised as well.
    for (std::string_view open : {"/* ", "# ", ""})
        if (line.substr(0, open.size()) == open && line.substr(open.size(), Marker.size()) == Marker)
            return true;
    return false;
}

// makeFiles picks names by position: the program first, then the pattern header, then the makefile
// and the readme.
std::vector<std::string> fileNames(FirmwareSettings::Form form, const std::string& name)
{
    if (form == FirmwareSettings::Form::Sketch)
        return {name + ".ino", "pattern.h"};
    return {"main.c", "pattern.h", "Makefile", "README.txt"};
}

std::optional<std::vector<File>> makeFiles(const DotGrid& grid, int width, const FirmwareSettings& settings)
{
    const auto parts = boardParts(settings);
    if (!parts)
        return std::nullopt;
    const bool sketch = settings.form == FirmwareSettings::Form::Sketch;
    // The sketch name matters only for the sketch form; the other form has fixed names.
    const auto names = fileNames(settings.form, settings.sketchName);
    std::vector<File> files = {{names[0], program(settings, *parts, !sketch)},
                               {names[1], patternHeader(grid, width, settings)}};
    if (!sketch) {
        files.push_back({names[2], makefile(settings)});
        files.push_back({names[3], readme(settings, *parts, width)});
    }
    return files;
}

} // namespace FirmwareText
