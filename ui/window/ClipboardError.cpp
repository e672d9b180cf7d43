/*
 * Gives the clipboard error its message, that the clipboard cannot be opened.
 */
#include "ui/window/ClipboardError.h"

EClipboardError::EClipboardError() : message_("クリップボードを開くことができません") {}
