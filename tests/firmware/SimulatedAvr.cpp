/*
 * Runs a firmware ELF on simavr's ATmega328P and puts its own timing in place of simavr's handling
 * of SPDR writes. A write reaches writeSpiData, which notes broken rules, stores the value and
 * starts a cycle timer; when that fires, finishSpiByte hands the bits to the listener and raises
 * the SPI interrupt. Pin changes come through one hook per port bit. simavr keeps pointers to this
 * object and to its hooks, so neither may move while it runs.
 */
#include "SimulatedAvr.h"

extern "C" {
#include <simavr/avr_ioport.h>
#include <simavr/avr_spi.h>
#include <simavr/sim_avr.h>
#include <simavr/sim_cycle_timers.h>
#include <simavr/sim_elf.h>
#include <simavr/sim_io.h>
#include <simavr/sim_irq.h>
#include <simavr/sim_regbit.h>
}

#include <cstdlib>
#include <memory>
#include <stdexcept>

namespace {

// ATmega328P data addresses.
constexpr std::uint16_t Spcr = 0x4C;
constexpr std::uint16_t Spsr = 0x4D;
constexpr std::uint16_t Spdr = 0x4E;
constexpr std::uint16_t Ddrb = 0x24;

// SCK periods in CPU cycles for SPR1:SPR0, halved by SPI2X.
int spiDivider(std::uint8_t spcr, std::uint8_t spsr)
{
    // SPR1:SPR0 = 1 with SPI2X set gives 16 / 2 = 8 cycles a bit, so a byte takes 64 cycles, 4 us
    // at 16 MHz.
    static constexpr int Dividers[] = {4, 16, 64, 128};
    const int divider = Dividers[spcr & 3];
    return (spsr & 1) ? divider / 2 : divider;
}

} // namespace

SimulatedAvr::SimulatedAvr(const std::string& elfPath, Listener listener) : listener_(std::move(listener))
{
    auto firmware = std::make_unique<elf_firmware_t>();
    *firmware = {};
    if (elf_read_firmware(elfPath.c_str(), firmware.get()) != 0)
        throw std::runtime_error("simavr cannot read " + elfPath);
    avr_ = avr_make_mcu_by_name("atmega328p");
    if (avr_ == nullptr)
        throw std::runtime_error("simavr has no atmega328p");
    avr_init(avr_);
    avr_load_firmware(avr_, firmware.get());
    // The simulator has copied what the ELF reader allocated.
    for (std::uint8_t* part : {firmware->flash, firmware->eeprom, firmware->fuse, firmware->lockbits})
        std::free(part);
    // Set after loading, because avr_load_firmware takes over a frequency that the ELF names.
    avr_->frequency = std::uint32_t(Frequency);

    auto& spdr = avr_->io[AVR_DATA_TO_IO(Spdr)];
    // The handler's parameter is the SPI module's own state. It has to be saved before it is
    // overwritten below, since clearing and raising SPIF needs it.
    spi_ = spdr.w.param;
    spdr.w.c = writeSpiData;
    spdr.w.param = this;

    // 3 ports of 8 bits. simavr is given the address of each element, so the vector must not
    // reallocate while it is filled.
    hooks_.reserve(24);
    for (char port : {'B', 'C', 'D'})
        for (int bit = 0; bit < 8; ++bit) {
            hooks_.push_back({this, port, bit});
            avr_irq_t* irq = avr_io_getirq(avr_, AVR_IOCTL_IOPORT_GETIRQ(port), bit);
            avr_irq_register_notify(irq, pinChanged, &hooks_.back());
        }
}

SimulatedAvr::~SimulatedAvr()
{
    avr_terminate(avr_);
    std::free(avr_);
}

double SimulatedAvr::now() const
{
    return double(avr_->cycle) / Frequency;
}

bool SimulatedAvr::runUntil(double seconds)
{
    // 0.5 s becomes cycle 8000000. The last avr_run may pass the end by a few cycles, as it does
    // not stop inside an instruction.
    const auto end = avr_cycle_count_t(seconds * Frequency);
    while (avr_->cycle < end) {
        const int state = avr_run(avr_);
        if (state == cpu_Done || state == cpu_Crashed)
            return false;
    }
    return true;
}

void SimulatedAvr::checkSpiSetup()
{
    const std::uint8_t spcr = avr_->data[Spcr];
    // SPE (0x40) and MSTR (0x10) must both be set.
    if ((spcr & 0x40) == 0 || (spcr & 0x10) == 0)
        problems_.push_back("SPDR written while the SPI is not an enabled master");
    if ((spcr & 0x0C) != 0)
        problems_.push_back("SPI mode other than 0 (CPOL or CPHA set)");
    // An SS input that is pulled low makes the chip leave master mode.
    if ((avr_->data[Ddrb] & 0x04) == 0)
        problems_.push_back("SS (PB2) is an input while the SPI is master");
    if (sending_)
        problems_.push_back("SPDR written while a byte was going out");
}

void SimulatedAvr::writeSpiData(avr_t* avr, std::uint16_t address, std::uint8_t value, void* param)
{
    auto* self = static_cast<SimulatedAvr*>(param);
    auto* spi = static_cast<avr_spi_t*>(self->spi_);
    // Has to come before sending_ is set below, or every byte would look like a collision with
    // itself.
    self->checkSpiSetup();
    // Writing SPDR after reading SPSR clears SPIF, as on the chip.
    avr_regbit_clear(avr, spi->spi.raised);
    // This handler stands in for the plain store, so it must put the value into data memory
    // itself.
    avr_core_watch_write(avr, address, value);
    self->sending_ = true;
    self->outgoing_ = value;
    // DORD is read when the byte starts, so a later change of SPCR does not reorder its bits.
    self->lsbFirst_ = (avr->data[Spcr] & 0x20) != 0;
    const int cycles = 8 * spiDivider(avr->data[Spcr], avr->data[Spsr]);
    avr_cycle_timer_register(avr, avr_cycle_count_t(cycles), finishSpiByte, self);
}

std::uint64_t SimulatedAvr::finishSpiByte(avr_t* avr, std::uint64_t, void* param)
{
    auto* self = static_cast<SimulatedAvr*>(param);
    self->sending_ = false;
    std::vector<bool> bits(8);
    // For 0x80 the first bit is the set one when the MSB goes first, and the last one when the LSB
    // does.
    for (int i = 0; i < 8; ++i)
        bits[std::size_t(i)] = ((self->outgoing_ >> (self->lsbFirst_ ? i : 7 - i)) & 1) != 0;
    if (self->listener_.spiBits)
        self->listener_.spiBits(bits);
    // Raised after the listener has run, so the byte is delivered before the firmware can see
    // SPIF.
    avr_raise_interrupt(avr, &static_cast<avr_spi_t*>(self->spi_)->spi);
    // Returning 0 keeps the timer from being armed again.
    return 0;
}

void SimulatedAvr::pinChanged(avr_irq_t*, std::uint32_t value, void* param)
{
    const auto* hook = static_cast<const PinHook*>(param);
    if (hook->owner->listener_.pin)
        hook->owner->listener_.pin(hook->port, hook->bit, value != 0);
}
