#include "ui/edit/PushedOffNotice.h"

#include <QStatusBar>

namespace PushedOffNotice {

namespace {

// How long the notice stays before the readout comes back, in ms.
constexpr int MessageTime = 5000;

const QString Prefix = QStringLiteral("右端から押し出された点: ");

} // namespace

QString text(int dots)
{
    return Prefix + QString::number(dots) + QStringLiteral(" 個");
}

void show(QStatusBar& bar, int dots)
{
    if (dots > 0)
        bar.showMessage(text(dots), MessageTime);
    else if (bar.currentMessage().startsWith(Prefix))
        bar.clearMessage();
}

} // namespace PushedOffNotice
