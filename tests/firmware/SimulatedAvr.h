#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

struct avr_t;
struct avr_irq_t;

// An ATmega328P at 16 MHz in simavr, running a firmware.elf. Its hardware
// SPI takes the time a real one takes (8 SCK periods at the clock SPCR and
// SPSR choose) instead of simavr's fixed 100 us, and hands each byte on
// once its last bit is out, with the bit order the firmware chose; the
// port pins report their changes.
class SimulatedAvr {
public:
    static constexpr double Frequency = 16e6;

    struct Listener {
        // A byte the SPI master shifted out, its bits in the order they
        // left MOSI, first bit first.
        std::function<void(const std::vector<bool>& bits)> spiBits;
        // A port pin ('B', 'C' or 'D', bit 0..7) changed its level.
        std::function<void(char port, int bit, bool level)> pin;
    };

    SimulatedAvr(const std::string& elfPath, Listener listener);
    ~SimulatedAvr();
    SimulatedAvr(const SimulatedAvr&) = delete;
    SimulatedAvr& operator=(const SimulatedAvr&) = delete;

    // Runs until the simulated time (seconds since reset); false when the
    // program stopped or crashed before.
    bool runUntil(double seconds);
    double now() const;

    // What the firmware did that real hardware would not take: an SPI mode
    // other than 0, SS an input, a byte written while one was going out.
    const std::vector<std::string>& problems() const noexcept { return problems_; }

private:
    static void writeSpiData(avr_t* avr, std::uint16_t address, std::uint8_t value, void* param);
    static std::uint64_t finishSpiByte(avr_t* avr, std::uint64_t when, void* param);
    static void pinChanged(avr_irq_t* irq, std::uint32_t value, void* param);
    void checkSpiSetup();

    struct PinHook {
        SimulatedAvr* owner;
        char port;
        int bit;
    };

    avr_t* avr_ = nullptr;
    void* spi_ = nullptr;  // simavr's avr_spi_t, whose interrupt flags SPIF
    Listener listener_;
    std::vector<PinHook> hooks_;
    std::vector<std::string> problems_;
    bool sending_ = false;
    std::uint8_t outgoing_ = 0;
    bool lsbFirst_ = false;
};
