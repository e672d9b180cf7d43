#pragma once

#include "output/ColumnBytes.h"

#include <cstdint>
#include <span>
#include <vector>

// What the two chains of 8x8 MAX7219 modules of a 16-row board are sent.
// The top chain shows rows 0..7, the bottom chain rows 8..15; in each chain
// the data enters the rightmost module, so the first word shifted out of a
// digit's round ends in the leftmost module.
namespace Max7219 {

// FC-16: digit register d drives the module's row d - 1, bit 7 its leftmost
// column. Generic (chip at the top): register d drives the module's column
// 8 - d, bit 7 its top row.
enum class Module { Fc16, Generic };

inline constexpr int Digits = 8;

// The data byte of digit register digit (1..8) of a module showing these 8
// columns, each given as its half's column byte (bit 7 the top row).
std::uint8_t digitByte(std::span<const std::uint8_t, 8> columns, int digit, Module module);

// For the top chain and then the bottom chain, for each digit register
// 1..8, the byte of every module from the leftmost: 16 x columns / 8 bytes.
// columns is a multiple of 8 no larger than the pattern's column bytes.
std::vector<std::uint8_t> boardBytes(const ColumnBytes& pattern, Module module);

} // namespace Max7219
