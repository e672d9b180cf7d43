#pragma once

#include <functional>

// Runs a command at its edge (the window's runCommand), so that what the
// command raises reaches the error box.
using CommandRunner = std::function<void(const std::function<void()>&)>;
