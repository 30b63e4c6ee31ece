#pragma once

#include <QString>
#include <QtGlobal>

class QLabel;
class QWidget;

// The cells of the checks' prize grids (the results window's wins by level, the table of points):
// a boxed label placed in twips, its text centred.
QLabel* PrizeCellLabel(QWidget* parent, const QString& name, int left, int top, int width, int height);
// A cell's (or a heading's) colours in every state: its back (filled, or the window's when not)
// and its text.
void SetCellColours(QLabel* label, quint32 back, quint32 text, bool filled);
