#pragma once

#include "output/Board.h"

#include <optional>
#include <string>

// What a firmware is written for, and how it shows the pattern: it
// scrolls as the editor's scrolling preview does, V = the board's columns.
struct FirmwareSettings {
    static constexpr int MinSpeed = 0;  // 0: a still picture
    static constexpr int MaxSpeed = 200;
    static constexpr int DefaultSpeed = 20;
    static constexpr int MinGap = 0;
    static constexpr int MaxGap = 2048;
    static constexpr int MinIntensity = 0;
    static constexpr int MaxIntensity = 15;
    static constexpr int DefaultIntensity = 4;

    // make: main.c, pattern.h, Makefile and README.txt for avr-gcc;
    // sketch: NAME.ino and pattern.h for the Arduino IDE.
    enum class Form { Make, Sketch };

    Boards::Board board;
    int speed = DefaultSpeed;        // columns per second
    std::optional<int> gap;          // empty columns between passes; none: V
    int intensity = DefaultIntensity;
    Form form = Form::Make;
    // The sketch's name, which the IDE wants equal to its folder's name.
    std::string sketchName;

    int gapOrVisible() const noexcept { return gap ? *gap : board.visible(); }

    friend bool operator==(const FirmwareSettings&, const FirmwareSettings&) = default;
};
