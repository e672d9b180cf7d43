#pragma once

#include <string>

// What a board adds to the firmware's common frame (FirmwareText.h).
struct FirmwareParts {
    // The #define lines of the pins, at the top of the program.
    std::string pins;
    // The board's constants and its display code, C that compiles as C11
    // and as the Arduino IDE's C++. It defines displayStart(), which sets
    // the display up and shows the step of stepInPeriod before it lights
    // anything, and displayShow(step), which shows one step; both read the
    // columns through takeColumns().
    std::string display;
    // README.txt's wiring table and the notes on building the display.
    std::string wiring;
};
