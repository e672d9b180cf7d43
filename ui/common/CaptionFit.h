#pragma once

class QMessageBox;

// A message box is sized by its text alone, yet a window manager draws its
// caption in a title bar that also holds the window's icon and buttons; a
// caption longer than what is left is cut ("既に同じ名前の…ルがあります！").
namespace CaptionFit {

// The title bar's items besides the caption (icon, minimise, maximise,
// close), each about a square of the bar's height, and half a square of
// padding at either end.
inline constexpr int TitleBarSquares = 5;

// The window width at which the whole caption fits in the title bar.
int windowWidth(int captionAdvance, int titleBarHeight) noexcept;

// Widens the box to that width for its caption, in its own font made bold
// as title bars draw it; a box already wide enough stays as it is, and its
// text, buttons and height do not change. Call it once the box is set up:
// changing its icon or texts afterwards lays it out anew.
void widenForCaption(QMessageBox& box);

} // namespace CaptionFit
