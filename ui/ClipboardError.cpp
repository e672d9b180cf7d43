#include "ClipboardError.h"

EClipboardError::EClipboardError() : message_("クリップボードを開くことができません") {}
