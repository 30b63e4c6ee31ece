#pragma once

#include "statistics/bar_chart.h"

#include <QList>
#include <cstdint>

// The row charts of the per-draw statistics (odd and even, sums): ten rows a page of lying bars,
// one row per draw, a record's second draw on a row of its own under its first.

namespace RowChart {
constexpr int Width = 3525;
constexpr int Height = 2670;
constexpr int FirstRowY = 45;
constexpr int RowPitch = 255;
constexpr int BarHeight = 195;
constexpr int LabelledRows = 10;  // the date labels ScDate(1..10)
constexpr int TextGap = 50;       // from the end of a bar to its text
}  // namespace RowChart

// One row of a chart page: the record at sample position (1-based), which of its draws the row
// shows (0 the first, 1 the second, -1 none counted: the date without a bar) and whether the row
// has a date label (an eleventh row has none and is cut off by the chart's lower edge).
struct ChartRow {
    int position = 0;
    int draw = -1;
    bool labelled = true;
    friend bool operator==(const ChartRow&, const ChartRow&) = default;
};

// The rows of the page that starts at sample position first (1-based), for records whose first
// and second draws were counted as the two lists say (index = position - 1). A record with both
// draws takes two rows and the record after it is left to the next page; a record whose first
// draw was not counted shows its second draw in its place.
QList<ChartRow> TwoDrawPageRows(const QList<bool>& firstCounted, const QList<bool>& secondCounted, int first);

// The scroll bar of a chart page: from 1 to the sample's record count less nine (at least 1).
int RowChartScrollMaximum(int records);

// The y of the n-th row of a page (0-based).
constexpr int RowChartY(int row) { return RowChart::FirstRowY + row * RowChart::RowPitch; }

// The length of a bar: the value as a part of the scale, of the chart width, the whole number
// nearest (halves to even); 0 for a scale of 0.
int RowBarLength(double value, double scale);
