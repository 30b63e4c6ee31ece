#pragma once

#include <QList>

class QListWidget;

// Tab stops of a list box in dialog units, a quarter of the average width of the letters of the
// list's font: the columns of a line (parts separated by tabs) start at the stops.
void SetListTabStops(QListWidget* list, const QList<int>& dialogUnits);
// The tab stops of a list in pixels from the start of its text; none when none were set.
QList<qreal> ListTabStops(const QListWidget* list);
