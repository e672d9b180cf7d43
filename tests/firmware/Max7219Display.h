#pragma once

#include "ShownUnit.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// Two chains of N 8x8 modules with a MAX7219 each, as the datasheet
// describes the chip: a 16-bit shift register that takes DIN on every
// rising CLK edge whatever LOAD does (D15 first), whose oldest bit leaves
// on DOUT into the next module; a rising LOAD edge latches each module's
// word into the register its D11-D8 name (0 no-op, 1-8 digits, 9 decode
// mode, A intensity, B scan limit, C shutdown, F display test). At power-up
// the chip is in shutdown and no register holds a known value.
//
// DIN and CLK go to both chains; DIN enters the rightmost module. FC-16
// modules show digit d on their row d - 1, bit 7 leftmost; generic modules
// show it on their column 8 - d, bit 7 at the top.
class Max7219Display {
public:
    enum class Module { Fc16, Generic };

    Max7219Display(Module module, int modules);

    // One rising CLK edge with DIN at bit, into both chains.
    void clockBit(bool bit);
    // A rising edge of chain's LOAD (0 top, 1 bottom).
    void latch(int chain);

    // Every digit register of both chains as it shows now.
    std::vector<ShownUnit> units() const;

    // The register of the module (0 = leftmost), or nothing before the
    // first write.
    std::optional<std::uint8_t> reg(int chain, int module, int address) const;

    int modules() const noexcept { return modules_; }

private:
    struct Chip {
        std::uint16_t shift = 0;
        std::array<std::optional<std::uint8_t>, 16> registers{};
    };

    // chains_[chain][k], k = 0 the module nearest the microcontroller (the
    // rightmost).
    Chip& chip(int chain, int leftIndex) { return chains_[std::size_t(chain)][std::size_t(modules_ - 1 - leftIndex)]; }
    const Chip& chip(int chain, int leftIndex) const
    {
        return chains_[std::size_t(chain)][std::size_t(modules_ - 1 - leftIndex)];
    }
    ShownUnit unit(int chain, int module, int digit) const;

    Module module_;
    int modules_;
    std::array<std::vector<Chip>, 2> chains_;
};
