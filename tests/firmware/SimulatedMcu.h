#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

struct avr_t;

// An ATmega328P at 16 MHz running a firmware ELF in simavr, with its
// hardware SPI timed as the chip times it: simavr gives every byte a fixed
// 100 us, so its SPDR write handler is replaced by one that finishes the
// byte after eight periods of the SPI clock the program chose.
class SimulatedMcu {
public:
    static constexpr std::uint64_t Frequency = 16'000'000;

    // What the program drives, as the chips on the board see it.
    class Wires {
    public:
        virtual ~Wires() = default;
        // A byte shifted out by the SPI master, when its last bit is clocked.
        virtual void spiByte(std::uint8_t value, std::uint64_t cycle) = 0;
        // An output pin changed level.
        virtual void pinChanged(char port, int bit, bool high, std::uint64_t cycle) = 0;
    };

    // Throws std::runtime_error for an ELF that cannot be loaded.
    SimulatedMcu(const std::string& elfPath, Wires& wires, const std::vector<std::pair<char, int>>& pins);
    ~SimulatedMcu();
    SimulatedMcu(const SimulatedMcu&) = delete;
    SimulatedMcu& operator=(const SimulatedMcu&) = delete;

    // Runs the program until the cycle; false when it crashed or stopped.
    bool runUntil(std::uint64_t cycle);
    std::uint64_t cycle() const;
    // SPDR written while a byte was still being shifted out: the real chip
    // drops such a byte (WCOL).
    int collisions() const noexcept { return collisions_; }

    struct Pin {
        SimulatedMcu* mcu;
        char port;
        int bit;
    };

private:
    static void spdrWritten(avr_t* avr, std::uint16_t address, std::uint8_t value, void* self);
    static std::uint64_t byteDone(avr_t* avr, std::uint64_t when, void* self);
    static void pinNotified(struct avr_irq_t* irq, std::uint32_t value, void* pin);

    avr_t* avr_ = nullptr;
    Wires& wires_;
    std::vector<std::unique_ptr<Pin>> pins_;
    bool shifting_ = false;
    std::uint8_t shifted_ = 0;
    int collisions_ = 0;
};
