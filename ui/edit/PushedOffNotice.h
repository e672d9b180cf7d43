#pragma once

#include <QString>

class QStatusBar;

// Tells in the status bar how many lit dots an insert of columns pushed
// past the pattern's right end; the insert itself is silent about it.
namespace PushedOffNotice {

QString text(int dots);

// Shows the notice when dots were lost; an insert that lost none takes
// back a notice an earlier insert left, so it never speaks of this one.
void show(QStatusBar& bar, int dots);

} // namespace PushedOffNotice
