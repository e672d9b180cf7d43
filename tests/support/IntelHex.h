/*
 * Turns the text of an Intel HEX file into its data bytes by filing each byte of a type 00 record
 * under its address in an ordered map.
 */
#pragma once

#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace IntelHex {

// The data bytes of an Intel HEX file, in address order.
inline std::vector<int> dataBytes(const std::string& hex)
{
    std::map<long, int> byAddress;
    std::istringstream lines(hex);
    std::string line;
    while (std::getline(lines, line)) {
        // The shortest record has eleven characters: colon, count 2, address 4, type 2, checksum
        // 2.
        if (line.size() < 11 || line[0] != ':')
            continue;
        const int count = std::stoi(line.substr(1, 2), nullptr, 16);
        const long address = std::stol(line.substr(3, 4), nullptr, 16);
        const int type = std::stoi(line.substr(7, 2), nullptr, 16);
        if (type != 0)
            continue;
        for (int i = 0; i < count; ++i)
            byAddress[address + i] = std::stoi(line.substr(9 + 2 * i, 2), nullptr, 16);
    }
    std::vector<int> bytes;
    for (const auto& [address, value] : byAddress)
        bytes.push_back(value);
    return bytes;
}

} // namespace IntelHex
