/*
 * Runs a firmware ELF on simavr's ATmega328P and reports its SPI bytes and pin levels to a Wires
 * object, each with its cycle. A write to SPDR starts a cycle timer in spdrWritten, and byteDone
 * ends the transfer when it fires; shifting_ is true just between the two. SPIF is handled as a
 * plain bit of SPSR in data memory. The Wires object is held by reference and must outlive this
 * one.
 */
#include "firmware/SimulatedMcu.h"

#include <avr_ioport.h>
#include <sim_avr.h>
#include <sim_elf.h>
#include <sim_io.h>
#include <sim_irq.h>

#include <cstdarg>
#include <cstdio>
#include <stdexcept>

namespace {

// The ATmega328P's SPI registers in data space.
constexpr std::uint16_t Spcr = 0x4C;
constexpr std::uint16_t Spsr = 0x4D;
constexpr std::uint16_t Spdr = 0x4E;
constexpr std::uint8_t Spif = 0x80;

// CPU cycles per SPI clock from SPR1:SPR0 and SPI2X.
std::uint64_t cyclesPerBit(std::uint8_t spcr, std::uint8_t spsr)
{
    // Clock select 0 without SPI2X gives 4 cycles a bit, 32 a byte; select 3 with SPI2X gives 64 a
    // bit, 512 a byte.
    static constexpr std::uint64_t dividers[4] = {4, 16, 64, 128};
    const std::uint64_t divider = dividers[spcr & 0x03];
    return (spsr & 0x01) ? divider / 2 : divider;
}

// simavr tells what it loads on standard output; only its errors matter
// to a test.
void errorsOnly(avr_t*, const int level, const char* format, va_list arguments)
{
    // simavr's levels rise with detail, so everything above LOG_ERROR is left out.
    if (level <= LOG_ERROR)
        std::vfprintf(stderr, format, arguments);
}

} // namespace

SimulatedMcu::SimulatedMcu(const std::string& elfPath, Wires& wires, const std::vector<std::pair<char, int>>& pins)
    : wires_(wires)
{
    // The logger is global to the process, and is set before the ELF is read so that messages from
    // the reader pass through it too.
    avr_global_logger_set(&errorsOnly);
    elf_firmware_t firmware{};
    if (elf_read_firmware(elfPath.c_str(), &firmware) != 0)
        throw std::runtime_error("cannot read " + elfPath);
    avr_ = avr_make_mcu_by_name("atmega328p");
    if (avr_ == nullptr)
        throw std::runtime_error("simavr has no atmega328p");
    avr_init(avr_);
    avr_->log = LOG_NONE;
    avr_->frequency = Frequency;
    avr_load_firmware(avr_, &firmware);
    // Replaces, rather than adds to, simavr's own SPI write handler.
    const auto io = AVR_DATA_TO_IO(Spdr);
    avr_->io[io].w.c = &SimulatedMcu::spdrWritten;
    avr_->io[io].w.param = this;
    for (const auto& [port, bit] : pins) {
        // Each Pin is allocated on its own, so the address given to simavr stays valid when pins_
        // grows.
        pins_.push_back(std::make_unique<Pin>(Pin{this, port, bit}));
        avr_irq_t* irq = avr_io_getirq(avr_, AVR_IOCTL_IOPORT_GETIRQ(port), bit);
        if (irq == nullptr)
            throw std::runtime_error("no port " + std::string(1, port));
        avr_irq_register_notify(irq, &SimulatedMcu::pinNotified, pins_.back().get());
    }
}

SimulatedMcu::~SimulatedMcu()
{
    avr_terminate(avr_);
    free(avr_);
}

bool SimulatedMcu::runUntil(std::uint64_t cycle)
{
    // Stops at the first instruction boundary at or after the cycle, so cycle() may end slightly
    // beyond it.
    while (avr_->cycle < cycle) {
        const int state = avr_run(avr_);
        if (state == cpu_Done || state == cpu_Crashed)
            return false;
    }
    return true;
}

std::uint64_t SimulatedMcu::cycle() const
{
    return avr_->cycle;
}

void SimulatedMcu::spdrWritten(avr_t* avr, std::uint16_t, std::uint8_t value, void* self)
{
    auto* mcu = static_cast<SimulatedMcu*>(self);
    // A write during a transfer is only counted: SPDR, the running byte and its timer stay as they
    // are.
    if (mcu->shifting_) {
        ++mcu->collisions_;
        return;
    }
    // Cleared at the start, so a program that polls SPIF waits until byteDone sets it.
    avr->data[Spsr] &= std::uint8_t(~Spif);
    avr->data[Spdr] = value;
    mcu->shifting_ = true;
    mcu->shifted_ = value;
    const std::uint64_t cycles = 8 * cyclesPerBit(avr->data[Spcr], avr->data[Spsr]);
    avr_cycle_timer_register(avr, cycles, &SimulatedMcu::byteDone, self);
}

std::uint64_t SimulatedMcu::byteDone(avr_t* avr, std::uint64_t when, void* self)
{
    auto* mcu = static_cast<SimulatedMcu*>(self);
    mcu->shifting_ = false;
    avr->data[Spsr] |= Spif;
    // The time passed on is the cycle the timer was set for, not the counter, which may already be
    // a little further.
    mcu->wires_.spiByte(mcu->shifted_, when);
    return 0;
}

void SimulatedMcu::pinNotified(avr_irq_t*, std::uint32_t value, void* param)
{
    const auto* pin = static_cast<Pin*>(param);
    pin->mcu->wires_.pinChanged(pin->port, pin->bit, value != 0, pin->mcu->avr_->cycle);
}
