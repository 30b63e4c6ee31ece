/*
 * Gives a dialog its object name, its fixed size in twips and its window colours.
 */
#include "core/ui/fixed_window.h"

#include "core/ui/text_fit.h"
#include "core/ui/window_look.h"

FixedWindow::FixedWindow(QWidget* parent, const QString& name, int widthTwips, int heightTwips)
    : QDialog(parent, Flags) {
    setObjectName(name);
    SetFixedTwipsSize(this, widthTwips, heightTwips);
    SetWindowColours(this);
}
