/*
 * Lays out chart pages of one row per draw and scales their bars, working on counted flags and
 * plain numbers alone.
 */
#include "statistics/draw_rows.h"

#include "core/formatting.h"

#include <algorithm>

QList<ChartRow> TwoDrawPageRows(const QList<bool>& firstCounted, const QList<bool>& secondCounted, int first) {
    QList<ChartRow> rows;
    const int records = int(firstCounted.size());
    const int last = first + RowChart::LabelledRows - 1;
    for (int i = std::max(1, first); i <= last && i <= records; ++i) {
        const bool one = firstCounted.value(i - 1);
        const bool two = secondCounted.value(i - 1);
        if (one) {
            rows << ChartRow{i, 0, true};
            if (two) {
                rows << ChartRow{i, 1, true};
                ++i;  // the next record waits for the next page
            }
        } else {
            rows << ChartRow{i, two ? 1 : -1, true};
        }
    }
    // A double record uses up two positions, so a page has at most eleven rows: nine single
    // records and then a double one make 9 + 2.
    for (int r = 0; r < int(rows.size()); ++r)
        rows[r].labelled = r < RowChart::LabelledRows;
    return rows;
}

int RowChartScrollMaximum(int records) { return std::max(1, records - 9); }

int RowBarLength(double value, double scale) {
    if (scale <= 0)
        return 0;
    // A value of 5 on a scale of 20 gives 881.25, so 881.
    return int(RoundHalfEven(value / scale * RowChart::Width));
}
