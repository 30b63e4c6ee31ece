#pragma once

#include <QSize>
#include <QString>

class QAbstractItemView;
class QWidget;

// Texts that fit and are heard. A window places its controls at twip rectangles; such a rectangle
// is the least room of a control, never a cut. FitWindowTexts gives every label, button, check
// box and option button of a window (and of the plain containers in it) the room its text needs
// in its font:
// - a control whose text is wider than it widens (a right-aligned label first into the free room
//   on its left, a centred one on both sides), and what stands to its right on the same row moves
//   along by what is needed, keeping the design's gap up to a few pixels;
// - a control whose text is taller than it (a word-wrapped label at its width, a line in a larger
//   font than the design's) grows down, and what stands under it moves down as far as needed;
// - a container grows to hold what moved in it, and so does the window (its fixed size, when it
//   has one), about its centre.
// Nothing ever shrinks. A label whose accessible name does not hold the text it shows (a value
// named by its caption) gives that text as its accessible description, so the value is heard.
// The fitting runs at once, again when the window is shown, and again whenever a text in it
// changes (the layout request a changed control posts to its parent); calling it twice is harmless.
// Windows laid out by a layout are left to it, as are the main window's proportional bars.
// tests/program/ui/text_fit_sweep_test opens every registered window and checks that it fits.
void FitWindowTexts(QWidget* window);

// Gives a window its fixed size from twips, as its least size, and fits its texts
// (FitWindowTexts): the size it is shown at holds them.
void SetFixedTwipsSize(QWidget* window, int widthTwips, int heightTwips);

// A property a widget sets (true) when it places its own children and sizes them to their texts
// itself (a row of picture buttons): the fitting leaves its inside alone.
inline constexpr const char* FitsOwnTexts = "fitsOwnTexts";

// Asks the fitting for at least `room` for a control whose texts it cannot measure itself (a list
// sized from its lines): the control grows to it as a text would, what stands beside it moving
// along, and its window fits again at once.
void SetTextRoom(QWidget* control, const QSize& room);

// Keeps a list as wide as its widest line needs (drawn at its tab stops, with its frame and its
// vertical scroll bar), so that no line hides its end: the fitting measures the lines whenever the
// list's lines change.
void FitListToLines(QAbstractItemView* list);

// A caption as it is shown: a single ampersand marks the mnemonic and is not shown; a double one
// shows one.
QString ShownCaption(const QString& text);

// The room a control needs for its text in its font (labels, push buttons, check boxes, option
// buttons and link buttons, a widget that fits its own texts, a list fitted to its lines, one given
// a room by SetTextRoom); an
// invalid size for any other widget, and for a label without text.
QSize TextRoom(const QWidget* control);
