#pragma once

#include <QList>

class QListWidget;
class QTreeView;

// Tab stops of a list box in dialog units, a quarter of the average width of the letters of the
// list's font: the columns of a line (parts separated by tabs) start at the stops.
void SetListTabStops(QListWidget* list, const QList<int>& dialogUnits);
// The tab stops of a list in pixels from the start of its text; none when none were set.
QList<qreal> ListTabStops(const QListWidget* list);

// Widens each column of a tree list to its widest text (never narrower than it is) and gives the
// list the room to show every column whole (SetTextRoom, core/ui/text_fit): called once it is
// filled. A list of lines keeps the room of its widest line through FitListToLines (text_fit).
void FitColumnsToTexts(QTreeView* list);
