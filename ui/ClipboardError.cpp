/*
 * Gives the failure to open the clipboard its fixed message.
 */
#include "ui/ClipboardError.h"

EClipboardError::EClipboardError() : message_("クリップボードを開くことができません") {}
