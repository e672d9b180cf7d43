// firmware_led_frames: runs a MAX7219 firmware.elf in the simulator and
// draws what its LEDs show at a few steps, one strip below the other, as a
// PNG (the README's picture of the simulated board).
//
//   firmware_led_frames ELF fc16|generic N SPEED COUNT EVERY OUT.png
//
// Strip i shows the LEDs three quarters into step i x EVERY, when its
// update is long done.
#include "Max7219Display.h"
#include "SimulatedAvr.h"
#include "picture/PatternPicture.h"

#include <QImage>
#include <QPainter>

#include <iostream>
#include <string>
#include <vector>

namespace {

constexpr int Scale = 8;
constexpr int Spacing = 6;

DotGrid shown(const Max7219Display& display)
{
    DotGrid grid;
    for (const ShownUnit& unit : display.units())
        for (const ShownUnit::Led& led : unit.leds)
            grid.setCell(led.column + 1, led.row + 1, unit.defined && led.lit);
    return grid;
}

int run(const std::vector<std::string>& words)
{
    const auto module = words[1] == "generic" ? Max7219Display::Module::Generic : Max7219Display::Module::Fc16;
    const int modules = std::stoi(words[2]);
    const int speed = std::stoi(words[3]);
    const int count = std::stoi(words[4]);
    const int every = std::stoi(words[5]);
    Max7219Display display(module, modules);
    bool loadHigh[2] = {false, false};
    SimulatedAvr::Listener listener;
    listener.spiBits = [&](const std::vector<bool>& bits) {
        for (bool bit : bits)
            display.clockBit(bit);
    };
    listener.pin = [&](char port, int bit, bool level) {
        if (port != 'B' || (bit != 1 && bit != 2))
            return;
        const int chain = bit == 2 ? 0 : 1;
        if (level && !loadHigh[chain])
            display.latch(chain);
        loadHigh[chain] = level;
    };
    SimulatedAvr avr(words[0], listener);
    const int visible = 8 * modules;
    QImage sheet(visible * Scale, count * (16 * Scale + Spacing) - Spacing, QImage::Format_RGB32);
    sheet.fill(Qt::black);
    QPainter painter(&sheet);
    for (int i = 0; i < count; ++i) {
        const double at = (double(i) * every + 0.75) / std::max(speed, 1);
        if (!avr.runUntil(at)) {
            std::cerr << "firmware_led_frames: the program stopped\n";
            return 1;
        }
        painter.drawImage(0, i * (16 * Scale + Spacing), PatternPicture::ledLook(shown(display), visible, Scale));
    }
    painter.end();
    return sheet.save(QString::fromStdString(words[6]), "PNG") ? 0 : 1;
}

} // namespace

int main(int argc, char** argv)
{
    const std::vector<std::string> words(argv + 1, argv + argc);
    if (words.size() != 7) {
        std::cerr << "usage: firmware_led_frames ELF fc16|generic N SPEED COUNT EVERY OUT.png\n";
        return 2;
    }
    return run(words);
}
