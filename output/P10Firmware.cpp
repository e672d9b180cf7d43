/*
 * Supplies the C text that drives the panels and the wiring notes that go with it. The pin
 * definitions and the display code are fixed text, the same for every board; only the notes are
 * built from the settings, for the number of panels. In the generated program a timer interrupt
 * lights one scan group at a time from one picture while displayShow fills the other, and the two
 * sides meet only through front, swapPending and groupsToShow.
 */
#include "output/P10Firmware.h"

namespace P10Firmware {

namespace {

// The latch, OE, A and B have a DDR, a PORT and a BIT line each, and all three must change
// together when a signal moves to another port. Data and clock have only a bit, because
// displayStart sets them as outputs on DDRB directly. A pin changed here must be changed by hand
// in the table of wiring() too.
constexpr const char* Pins = R"(/* Pins: ATmega328P port bit [Arduino Uno/Nano pin]. R data and CLK are the
   hardware SPI's MOSI and SCK and cannot move; PB2 (SS) stays an output so
   that the SPI remains master. */
#define DATA_BIT PB3               /* [D11] R data */
#define CLK_BIT PB5                /* [D13] CLK */
#define LATCH_DDR DDRB             /* [D8] latch (SCLK on some panels) */
#define LATCH_PORT PORTB
#define LATCH_BIT PB0
#define OE_DDR DDRB                /* [D9] OE: the group lights while high */
#define OE_PORT PORTB
#define OE_BIT PB1
#define A_DDR DDRD                 /* [D6] A, bit 0 of the scan group */
#define A_PORT PORTD
#define A_BIT PD6
#define B_DDR DDRD                 /* [D7] B, bit 1 of the scan group */
#define B_PORT PORTD
#define B_BIT PD7
)";

// Uses TAVIX_VISIBLE, shownTop, shownBottom, takeColumns and currentStep without defining them, so
// they must come ahead of it, as must the pin macros. TAVIX_VISIBLE has to be a multiple of 8: 256
// columns make 32 bytes a row and 512 a picture, 1024 bytes of RAM for both. displayStart must run
// first, since displayShow waits for the interrupt to clear swapPending and would wait forever
// with the timer or interrupts off. At 16 MHz OCR2A becomes 249, and it must stay within 8 bits if
// F_CPU changes. In drawColumns cell runs on from the top half's loop, so the bottom half starts
// at row 8.
constexpr const char* Display = R"(
#define BYTES_PER_ROW (TAVIX_VISIBLE / 8)
#define FRAME_BYTES (16 * BYTES_PER_ROW)

/* Two pictures in DMD2's bitmap order (rows 0..15, each row's bytes from
   the left, bit 7 leftmost, a 0 bit lit): the refresh shows one while
   displayShow draws the next step into the other. */
static uint8_t frames[2][FRAME_BYTES];
static volatile uint8_t front;
/* Set when the other picture is complete; the refresh takes it at the
   start of a scan group and clears the flag. */
static volatile uint8_t swapPending;
/* Scan groups still to be drawn from the picture taken last: the next
   picture waits until this one has been shown whole, so that no group
   passes over a step. */
static volatile uint8_t groupsToShow = 4;
static uint8_t group;

static void sendByte(uint8_t value)
{
    SPDR = value;
    while (!(SPSR & (1 << SPIF))) {
    }
}

/* Scan group g lights rows g, g+4, g+8 and g+12. Its bytes go out with OE
   low, for each byte column from the left row g+12's byte, then g+8's,
   g+4's and g's; the latch's rising edge takes them, and from OE's rising
   edge the panels show them on group g (A = bit 0, B = bit 1). */
static void showGroup(const uint8_t *frame, uint8_t g)
{
    const uint8_t *row = frame + (uint16_t)g * BYTES_PER_ROW;
    OE_PORT &= (uint8_t)~(1 << OE_BIT);
    for (uint8_t i = 0; i < BYTES_PER_ROW; ++i) {
        sendByte(row[12 * BYTES_PER_ROW + i]);
        sendByte(row[8 * BYTES_PER_ROW + i]);
        sendByte(row[4 * BYTES_PER_ROW + i]);
        sendByte(row[i]);
    }
    LATCH_PORT |= 1 << LATCH_BIT;
    LATCH_PORT &= (uint8_t)~(1 << LATCH_BIT);
    if (g & 1)
        A_PORT |= 1 << A_BIT;
    else
        A_PORT &= (uint8_t)~(1 << A_BIT);
    if (g & 2)
        B_PORT |= 1 << B_BIT;
    else
        B_PORT &= (uint8_t)~(1 << B_BIT);
    OE_PORT |= 1 << OE_BIT;
}

/* Timer 2 every 1 ms (16 MHz / 64 / 250) shows the next scan group, so
   each group is shown again after 4 ms = 64000 cycles. A group's bytes go
   out at 8 MHz in about 34 cycles each (16 for the SPI, the rest the loop):
   540 cycles for one panel, 4.3k cycles, a quarter of the time, for 8. */
ISR(TIMER2_COMPA_vect)
{
    if (swapPending && groupsToShow == 0) {
        front ^= 1;
        swapPending = 0;
        groupsToShow = 4;
    }
    showGroup(frames[front], group);
    group = (group + 1) & 3;
    if (groupsToShow)
        --groupsToShow;
}

/* The columns of shownTop and shownBottom (bit 7 the top row of each
   half) as a picture. */
static void drawColumns(uint8_t *frame)
{
    for (uint16_t i = 0; i < FRAME_BYTES; ++i)
        frame[i] = 0xFF;
    for (uint16_t x = 0; x < TAVIX_VISIBLE; ++x) {
        const uint8_t top = shownTop[x];
        const uint8_t bottom = shownBottom[x];
        if ((top | bottom) == 0)
            continue;
        const uint8_t mask = (uint8_t)~(0x80 >> (x & 7));
        uint8_t *cell = frame + (x >> 3);
        for (uint8_t bit = 0x80; bit != 0; bit >>= 1, cell += BYTES_PER_ROW)
            if (top & bit)
                *cell &= mask;
        for (uint8_t bit = 0x80; bit != 0; bit >>= 1, cell += BYTES_PER_ROW)
            if (bottom & bit)
                *cell &= mask;
    }
}

/* Draws the step into the picture not on show and hands it over whole. */
static void displayShow(uint16_t step)
{
    takeColumns(step);
    drawColumns(frames[front ^ 1]);
    swapPending = 1;
    while (swapPending) {
    }
}

static void displayStart(void)
{
    DDRB |= (1 << DATA_BIT) | (1 << CLK_BIT) | (1 << PB2);
    LATCH_DDR |= 1 << LATCH_BIT;
    OE_DDR |= 1 << OE_BIT;
    A_DDR |= 1 << A_BIT;
    B_DDR |= 1 << B_BIT;
    SPCR = (1 << SPE) | (1 << MSTR); /* master, MSB first, mode 0 */
    SPSR = 1 << SPI2X;               /* F_CPU / 2: 8 MHz */
    takeColumns(currentStep());
    drawColumns(frames[0]);
    TCCR2A = 1 << WGM21;
    TCCR2B = 0;
    TCNT2 = 0;
    OCR2A = F_CPU / 64 / 1000 - 1;
    TIFR2 = 1 << OCF2A;
    TIMSK2 = 1 << OCIE2A;
    TCCR2B = 1 << CS22; /* F_CPU / 64 */
    sei();
}
)";

// Builds plain text without comment marks, each line ended by a newline. The order it describes
// matches showGroup, which sends the leftmost byte column first, so reversing either alone would
// mirror the order of the panels.
std::string wiring(const FirmwareSettings& settings)
{
    const std::string n = std::to_string(settings.board.units);
    // One unit is one panel of 32 columns: 1 gives "1 HUB12 (P10) 32x16 panel", 3 gives "3 HUB12
    // (P10) 32x16 panels".
    return n + " HUB12 (P10) 32x16 panel" + (settings.board.units == 1 ? "" : "s") +
           " side by side, 1/4 scan, driven as the DMD2 library\n"
           "drives them. The board feeds the input of the rightmost panel (seen from\n"
           "the front), and each panel's output feeds the panel to its left: the first\n"
           "byte of a scan group travels furthest, to the leftmost columns.\n"
           "\n"
           "  Panel (HUB12)   ATmega328P   Arduino Uno/Nano\n"
           "  R (data)        PB3          D11\n"
           "  CLK             PB5          D13\n"
           "  SCLK (latch)    PB0          D8\n"
           "  A               PD6          D6\n"
           "  B               PD7          D7\n"
           "  OE (nOE)        PB1          D9\n"
           "  GND             -            GND\n"
           "\n"
           "The panels need a 5 V supply of their own (up to 2 A each with every LED\n"
           "lit), connected to the board's GND.\n";
}

} // namespace

FirmwareParts parts(const FirmwareSettings& settings)
{
    // The values fill the members of FirmwareParts by position, so their order here must follow
    // the struct's.
    return {Pins, Display, wiring(settings)};
}

} // namespace P10Firmware
