#pragma once

#include <QRect>

class QFrame;
class QWidget;

// The panel a statistics window lays over its chart or its list while it computes: a framed box
// named `name` at a rectangle in twips, holding one centred, wrapped label named `labelName`;
// hidden until the window shows it.
QFrame* MakeCoverPanel(QWidget* parent, const char* name, const char* labelName, const QRect& twips);
