/*
 * Sets the fixed text that message() and what() both return.
 */
#include "ui/common/ClipboardError.h"

EClipboardError::EClipboardError() : message_("クリップボードを開くことができません") {}
