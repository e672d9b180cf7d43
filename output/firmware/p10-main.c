/* Shows the pattern of pattern.h scrolling on HUB12 ("P10") 32x16 panels
   side by side, driven from an ATmega328P at 16 MHz (Arduino Uno, Nano).
   Built by the Makefile beside it, or as the sketch's second file. */

/* Wiring: ATmega328P port pin, Uno pin in brackets. R data and CLK are the
   hardware SPI's MOSI and SCK; PB2 (SS) stays an output so that the SPI
   remains master. */
#define P10_PORT_B_DDR_BITS ((1 << PB3) | (1 << PB5) | (1 << PB2) | (1 << PB0) | (1 << PB1))
#define P10_LATCH_PORT PORTB /* latch: PB0 [D8] */
#define P10_LATCH_BIT PB0
#define P10_OE_PORT PORTB /* OE: PB1 [D9] */
#define P10_OE_BIT PB1
#define P10_A_PORT PORTD /* A: PD6 [D6] */
#define P10_A_DDR DDRD
#define P10_A_BIT PD6
#define P10_B_PORT PORTD /* B: PD7 [D7] */
#define P10_B_DDR DDRD
#define P10_B_BIT PD7

#include <avr/interrupt.h>
#include <avr/io.h>
#include <avr/pgmspace.h>
#include <stdint.h>
#include <string.h>

#include "pattern.h"

#define BYTES_PER_ROW (PATTERN_VISIBLE / 8)
#define FRAME_BYTES (16 * BYTES_PER_ROW)

/* Two pictures in DMD2's bitmap order (rows 0..15, each row's bytes from
   the left, bit 7 leftmost, 0 lit): the refresh shows one while the main
   loop draws the next step into the other. */
static uint8_t frames[2][FRAME_BYTES];
static volatile uint8_t shown;
/* Set by the main loop when the other picture is complete; the refresh
   takes it at its next scan group and clears the flag. */
static volatile uint8_t swapPending;
/* Scan groups still to be drawn from the picture taken last: the next one
   waits until it has been shown whole, so no group ever skips a step. */
static volatile uint8_t groupsToShow = 4;
/* Steps due since the start, counted by the refresh timer: step n is due
   at the first millisecond t with t x speed >= n x 1000. */
static volatile uint32_t dueSteps;
static uint16_t stepPhase;
static uint8_t group;

static void sendByte(uint8_t value)
{
    SPDR = value;
    while (!(SPSR & (1 << SPIF)))
        ;
}

/* One scan group g: rows g, g+4, g+8 and g+12, sent for each byte column
   from the left as row g+12's byte, then g+8's, g+4's and g's; shown from
   OE's rising edge until the next group. */
static void showGroup(const uint8_t* frame, uint8_t g)
{
    const uint8_t* row = frame + (uint16_t)g * BYTES_PER_ROW;
    P10_OE_PORT &= ~(1 << P10_OE_BIT);
    for (uint8_t i = 0; i < BYTES_PER_ROW; ++i) {
        sendByte(row[12 * BYTES_PER_ROW + i]);
        sendByte(row[8 * BYTES_PER_ROW + i]);
        sendByte(row[4 * BYTES_PER_ROW + i]);
        sendByte(row[i]);
    }
    P10_LATCH_PORT |= 1 << P10_LATCH_BIT;
    P10_LATCH_PORT &= ~(1 << P10_LATCH_BIT);
    if (g & 1)
        P10_A_PORT |= 1 << P10_A_BIT;
    else
        P10_A_PORT &= ~(1 << P10_A_BIT);
    if (g & 2)
        P10_B_PORT |= 1 << P10_B_BIT;
    else
        P10_B_PORT &= ~(1 << P10_B_BIT);
    P10_OE_PORT |= 1 << P10_OE_BIT;
}

/* Every millisecond (16 MHz / 64 / 250): one scan group, so each group is
   shown again after 4 ms = 64000 cycles; sending its 16 N bytes at 8 MHz
   takes about 26 cycles a byte, 3.3k cycles at 8 panels. */
ISR(TIMER2_COMPA_vect)
{
    stepPhase += PATTERN_SPEED;
    if (stepPhase >= 1000) {
        stepPhase -= 1000;
        ++dueSteps;
    }
    if (swapPending && groupsToShow == 0) {
        shown ^= 1;
        swapPending = 0;
        groupsToShow = 4;
    }
    showGroup(frames[shown], group);
    group = (group + 1) & 3;
    if (groupsToShow)
        --groupsToShow;
}

static void lightColumn(uint8_t* frame, uint16_t x, uint16_t column)
{
    const uint8_t top = pgm_read_byte(&pattern_columns[2 * column]);
    const uint8_t bottom = pgm_read_byte(&pattern_columns[2 * column + 1]);
    if ((top | bottom) == 0)
        return;
    const uint8_t mask = (uint8_t) ~(0x80 >> (x & 7));
    uint8_t* cell = frame + (x >> 3);
    for (uint8_t r = 0; r < 8; ++r, cell += BYTES_PER_ROW)
        if (top & (1 << r))
            *cell &= mask;
    for (uint8_t r = 0; r < 8; ++r, cell += BYTES_PER_ROW)
        if (bottom & (1 << r))
            *cell &= mask;
}

/* The picture of step n: visible column x shows tape column
   k = n + x - V, which holds pattern column k mod P when that is below W. */
static void drawStep(uint8_t* frame, uint32_t n)
{
    const uint32_t period = (uint32_t)PATTERN_WIDTH + PATTERN_GAP;
    int32_t k = (int32_t)n - PATTERN_VISIBLE;
    uint32_t onTape = (uint32_t)(k % (int32_t)period + (int32_t)period) % period;
    memset(frame, 0xFF, FRAME_BYTES);
    for (uint16_t x = 0; x < PATTERN_VISIBLE; ++x) {
        if (onTape < PATTERN_WIDTH)
            lightColumn(frame, x, (uint16_t)onTape);
        if (++onTape == period)
            onTape = 0;
    }
}

/* With speed 0: pattern column x + 1 at visible column x, dark past W. */
static void drawStill(uint8_t* frame)
{
    memset(frame, 0xFF, FRAME_BYTES);
    for (uint16_t x = 0; x < PATTERN_VISIBLE && x < PATTERN_WIDTH; ++x)
        lightColumn(frame, x, x);
}

static void publish(void)
{
    swapPending = 1;
    while (swapPending)
        ;
}

int main(void)
{
    DDRB |= P10_PORT_B_DDR_BITS;
    P10_A_DDR |= 1 << P10_A_BIT;
    P10_B_DDR |= 1 << P10_B_BIT;
    /* SPI master, MSB first, mode 0, 16 MHz / 2. */
    SPCR = (1 << SPE) | (1 << MSTR);
    SPSR = 1 << SPI2X;

    if (PATTERN_SPEED == 0)
        drawStill(frames[0]);
    else
        drawStep(frames[0], 0);

    TCCR2A = 1 << WGM21;
    OCR2A = 249;
    TIMSK2 = 1 << OCIE2A;
    TCCR2B = (1 << CS22);
    sei();

    for (uint32_t next = 1; PATTERN_SPEED != 0; ++next) {
        while (1) {
            cli();
            const uint32_t due = dueSteps;
            sei();
            if (due >= next)
                break;
        }
        drawStep(frames[shown ^ 1], next);
        publish();
    }
    for (;;)
        ;
}
