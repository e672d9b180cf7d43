/*
 * Models two chains of MAX7219 chips down to their registers. Bits clocked in move through the
 * shift registers of both chains at once, a latch copies the words of one chain into its
 * registers, and reading the display turns those registers into lit or dark LEDs. A word must be
 * fully shifted in before its chain is latched.
 */
#include "Max7219Display.h"

namespace {

constexpr int DecodeMode = 0x9;
constexpr int ScanLimit = 0xB;
constexpr int Shutdown = 0xC;
constexpr int DisplayTest = 0xF;

} // namespace

Max7219Display::Max7219Display(Module module, int modules) : module_(module), modules_(modules)
{
    for (auto& chain : chains_)
        chain.resize(std::size_t(modules));
}

void Max7219Display::clockBit(bool bit)
{
    for (auto& chain : chains_) {
        // The carry is the bit each chip held before its own shift, so a bit moves one place per
        // clock. With two modules and 32 clocks, the first 16 bits end in chip 1 and the last 16
        // in chip 0.
        bool carry = bit;
        for (Chip& chip : chain) {
            const bool out = (chip.shift & 0x8000) != 0;
            chip.shift = std::uint16_t((chip.shift << 1) | (carry ? 1 : 0));
            carry = out;
        }
    }
}

void Max7219Display::latch(int chain)
{
    for (Chip& chip : chains_[std::size_t(chain)]) {
        const int address = (chip.shift >> 8) & 0xF;
        if (address != 0)
            chip.registers[std::size_t(address)] = std::uint8_t(chip.shift & 0xFF);
    }
}

std::optional<std::uint8_t> Max7219Display::reg(int chain, int module, int address) const
{
    return chip(chain, module).registers[std::size_t(address)];
}

ShownUnit Max7219Display::unit(int chain, int module, int digit) const
{
    const auto& registers = chip(chain, module).registers;
    const auto value = [&](int address) { return registers[std::size_t(address)]; };
    ShownUnit shown;
    const bool on = value(Shutdown) && (*value(Shutdown) & 1) != 0;
    std::uint8_t data = 0;
    // In shutdown the display is blank: it shows no step either.
    if (!on) {
        shown.defined = false;
    } else if (value(DisplayTest) && (*value(DisplayTest) & 1) != 0) {
        shown.defined = true;
        data = 0xFF;
    } else {
        // An empty decode mode compares unequal to 0, so it leaves the digit undefined. A digit
        // past the scan limit needs no value: with limit 3, digit 5 is defined and dark.
        shown.defined = value(DecodeMode) == 0 && value(ScanLimit).has_value() && value(DisplayTest).has_value() &&
                        (digit - 1 > (*value(ScanLimit) & 7) || value(digit).has_value());
        if (shown.defined && digit - 1 <= (*value(ScanLimit) & 7))
            data = *value(digit);
    }
    for (int bit = 7; bit >= 0; --bit) {
        const bool lit = ((data >> bit) & 1) != 0;
        // Row, then column. For chain 0, module 1, digit 1, bit 7 this gives row 0, column 8 on
        // FC-16 and row 0, column 15 on generic modules.
        if (module_ == Module::Fc16)
            shown.leds.push_back({8 * chain + digit - 1, 8 * module + 7 - bit, lit});
        else
            shown.leds.push_back({8 * chain + 7 - bit, 8 * module + 8 - digit, lit});
    }
    return shown;
}

std::vector<ShownUnit> Max7219Display::units() const
{
    std::vector<ShownUnit> all;
    all.reserve(std::size_t(2 * 8 * modules_));
    for (int chain = 0; chain < 2; ++chain)
        for (int module = 0; module < modules_; ++module)
            for (int digit = 1; digit <= 8; ++digit)
                all.push_back(unit(chain, module, digit));
    return all;
}
