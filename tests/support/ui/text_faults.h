#pragma once

#include <QStringList>

class QWidget;

// What is wrong with the texts of a window on the screen, a line each naming the control by its
// objectName: a label, button, check box or option button whose text needs more room than it has
// (across by its size hint, for a push button its text in the style's frame and margin; down for a
// word-wrapped label at its width), whose text runs out of its container, that overlaps another
// visible control, or a label whose text is not heard (its accessible name or description does not
// hold it). Empty when all is well.
QStringList TextFaults(QWidget* window);
