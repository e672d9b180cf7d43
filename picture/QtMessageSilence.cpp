/*
 * Swaps Qt's process-wide message handler for an empty one and puts the earlier one back on
 * destruction.
 */
#include "picture/QtMessageSilence.h"

namespace {

void dropMessage(QtMsgType, const QMessageLogContext&, const QString&) {}

} // namespace

QtMessageSilence::QtMessageSilence() : previousHandler_(qInstallMessageHandler(dropMessage)) {}

QtMessageSilence::~QtMessageSilence()
{
    qInstallMessageHandler(previousHandler_);
}
