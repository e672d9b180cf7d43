/*
 * Supplies the C code and wiring text for boards made of two MAX7219 chains. parts() picks the
 * digitByte that suits the module type and puts it between the board's constants and the shared
 * chain code, which calls it by name. At run time displayShow takes the visible columns, converts
 * them digit by digit and shifts them out over SPI, first to the top chain and then to the bottom
 * one.
 */
#include "output/Max7219Firmware.h"

namespace Max7219Firmware {

namespace {

// Each LOAD line is described by three macros, direction register, port and bit, which must be
// changed together. The table in wiring() names the same pins and has to follow any change. The PB
// names come from avr/io.h, which is included further down but before the macros are used.
constexpr const char* Pins = R"(/* Pins: ATmega328P port bit [Arduino Uno/Nano pin]. DIN and CLK are the
   hardware SPI's MOSI and SCK and cannot move; each LOAD can be any pin. */
#define DIN_BIT PB3                /* [D11] DIN of both chains */
#define CLK_BIT PB5                /* [D13] CLK of both chains */
#define LOAD_TOP_DDR DDRB          /* [D10] LOAD (CS) of the chain for rows 0-7 */
#define LOAD_TOP_PORT PORTB
#define LOAD_TOP_BIT PB2
#define LOAD_BOTTOM_DDR DDRB       /* [D9] LOAD (CS) of the chain for rows 8-15 */
#define LOAD_BOTTOM_PORT PORTB
#define LOAD_BOTTOM_BIT PB1
)";

// The byte a module takes for one digit register, from the column bytes of
// the 8 columns it shows.
constexpr const char* Fc16Byte = R"(/* FC-16 module: digit register d drives the module's row d - 1, bit 7 its
   leftmost column, so the byte gathers one row's bit from 8 columns. */
static uint8_t digitByte(const uint8_t *columns, uint8_t digit)
{
    const uint8_t row = (uint8_t)(0x80 >> (digit - 1));
    uint8_t value = 0;
    for (uint8_t j = 0; j < 8; ++j) {
        value = (uint8_t)(value << 1);
        if (columns[j] & row)
            value |= 1;
    }
    return value;
}
)";

// Digit 1 takes columns[7], the module's rightmost column, and digit 8 takes columns[0]. The name
// and signature equal those of the FC-16 variant, so the chain code works with either, but only
// one may be in the program.
constexpr const char* GenericByte = R"(/* Generic module (chip at the top): digit register d drives the module's
   column 8 - d, bit 7 its top row: a column byte as it is. */
static uint8_t digitByte(const uint8_t *columns, uint8_t digit)
{
    return columns[8 - digit];
}
)";

// Needs MODULES, INTENSITY and digitByte defined before it. displayShow reads 8 columns for each
// module, so TAVIX_VISIBLE must be at least 8 * MODULES. spiSend waits for the transfer to finish,
// which keeps LOAD from rising before the last bit is out. With 4 modules a step takes 2 chains x
// 8 digits x 4 modules x 2 bytes = 128 bytes, at least 128 microseconds at 8 MHz.
constexpr const char* Chains = R"(
#define DECODE_MODE 0x09
#define INTENSITY_REGISTER 0x0A
#define SCAN_LIMIT 0x0B
#define SHUTDOWN 0x0C
#define DISPLAY_TEST 0x0F

static void spiSend(uint8_t value)
{
    SPDR = value;
    while (!(SPSR & (1 << SPIF))) {
    }
}

static void setLoad(uint8_t chain, uint8_t high)
{
    if (chain == 0) {
        if (high)
            LOAD_TOP_PORT |= 1 << LOAD_TOP_BIT;
        else
            LOAD_TOP_PORT &= (uint8_t)~(1 << LOAD_TOP_BIT);
    } else {
        if (high)
            LOAD_BOTTOM_PORT |= 1 << LOAD_BOTTOM_BIT;
        else
            LOAD_BOTTOM_PORT &= (uint8_t)~(1 << LOAD_BOTTOM_BIT);
    }
}

/* One word for each module of a chain. The data enters the rightmost
   module and moves one module on with every word, so the first word sent
   ends in the leftmost module; LOAD's rising edge latches every module's
   word at once, which makes each digit register change whole. */
static void sendToChain(uint8_t chain, uint8_t address, const uint8_t *data)
{
    setLoad(chain, 0);
    for (uint8_t m = 0; m < MODULES; ++m) {
        spiSend(address);
        spiSend(data[m]);
    }
    setLoad(chain, 1);
}

static void sendSame(uint8_t address, uint8_t value)
{
    uint8_t data[MODULES];
    for (uint8_t m = 0; m < MODULES; ++m)
        data[m] = value;
    sendToChain(0, address, data);
    sendToChain(1, address, data);
}

static void displayShow(uint16_t step)
{
    uint8_t data[MODULES];
    takeColumns(step);
    for (uint8_t chain = 0; chain < 2; ++chain) {
        const uint8_t *half = chain == 0 ? shownTop : shownBottom;
        for (uint8_t digit = 1; digit <= 8; ++digit) {
            for (uint8_t m = 0; m < MODULES; ++m)
                data[m] = digitByte(half + 8 * m, digit);
            sendToChain(chain, digit, data);
        }
    }
}

/* A module shows nothing defined until its control registers are set, so
   they are written first and the first step's digits before the modules
   leave shutdown. */
static void displayStart(void)
{
    DDRB |= (1 << DIN_BIT) | (1 << CLK_BIT) | (1 << PB2); /* PB2 (SS) an output keeps the SPI master */
    LOAD_TOP_DDR |= 1 << LOAD_TOP_BIT;
    LOAD_BOTTOM_DDR |= 1 << LOAD_BOTTOM_BIT;
    setLoad(0, 1);
    setLoad(1, 1);
    SPCR = (1 << SPE) | (1 << MSTR); /* master, MSB first, mode 0 */
    SPSR = 1 << SPI2X;               /* F_CPU / 2: 8 MHz, below the MAX7219's 10 MHz */
    sendSame(DECODE_MODE, 0x00);
    sendSame(SCAN_LIMIT, 0x07);
    sendSame(DISPLAY_TEST, 0x00);
    sendSame(INTENSITY_REGISTER, INTENSITY);
    displayShow(currentStep());
    sendSame(SHUTDOWN, 0x01);
}
)";

std::string wiring(const FirmwareSettings& settings)
{
    const std::string n = std::to_string(settings.board.units);
    const bool fc16 = settings.board.family() == Boards::Family::Max7219Fc16;
    // The unit count is the number of modules in one chain, so the board needs twice as many.
    return "Two chains of " + n + " 8x8 MAX7219 modules (" +
           (fc16 ? "FC-16 type: digit registers are rows" : "generic type, chip at the top: digit registers are "
                                                             "columns") +
           "),\n"
           "the top chain for rows 0-7 above the bottom chain for rows 8-15.\n"
           "\n"
           "  Display               ATmega328P   Arduino Uno/Nano\n"
           "  VCC (both chains)     -            5V\n"
           "  GND (both chains)     -            GND\n"
           "  DIN (both chains)     PB3          D11\n"
           "  CLK (both chains)     PB5          D13\n"
           "  LOAD/CS, top chain    PB2          D10\n"
           "  LOAD/CS, bottom chain PB1          D9\n"
           "\n"
           "In each chain DIN enters the RIGHTMOST module: the module nearest the\n"
           "Arduino shows the rightmost 8 columns and its DOUT feeds the module to its\n"
           "left, as FC-16 four-in-one boards are built. Long chains want a 5 V\n"
           "supply of their own, connected to the board's GND.\n";
}

} // namespace

// Expects a board of one of the two MAX7219 families; whatever is not FC-16 is treated as generic.
FirmwareParts parts(const FirmwareSettings& settings)
{
    const bool fc16 = settings.board.family() == Boards::Family::Max7219Fc16;
    // The intensity is written as given, so it must already lie in 0..15. The FC-16 conversion
    // gathers a row: for digit 3 the mask is 0x20, and if only the first and last of the 8 columns
    // have that bit, the byte is 0x81. Max7219::digitByte makes the same conversion in C++, so a
    // change to one belongs in the other.
    std::string display = "#define MODULES " + std::to_string(settings.board.units) +
                          " /* 8x8 modules in each chain */\n"
                          "#define INTENSITY " +
                          std::to_string(settings.intensity) + " /* 0..15 */\n\n" + (fc16 ? Fc16Byte : GenericByte) +
                          Chains;
    return {Pins, display, wiring(settings)};
}

} // namespace Max7219Firmware
