#pragma once

#include <array>
#include <vector>

// One part of a display that changes at once (a MAX7219 digit register, a
// P10 scan group's rows): the LEDs it drives and what they show.
struct ShownUnit {
    struct Led {
        int row;     // 0..15 from the top
        int column;  // 0..V-1 from the left
        bool lit;
    };
    // False while the unit shows nothing a program chose: its chip is off
    // or has not been set up, or the register was never written.
    bool defined = false;
    std::vector<Led> leds;
};
