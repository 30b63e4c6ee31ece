#pragma once

#include "core/app_state.h"
#include "core/chart_settings.h"
#include "statistics/draw_rows.h"
#include "statistics/statistics_sample.h"

#include <QList>
#include <QStringList>
#include <array>

// The sum of the numbers of each draw of a sample, the sums sorted into nine ranges between the
// lowest and the highest sum the lottery allows, and the list and chart of the sums window.

// SumLimits[0] the lowest possible sum, [9] the highest, [1..8] the inner limits (i x step).
using SumLimits = std::array<int, 10>;

// The limits for draws of k numbers (extras included whatever the option).
SumLimits SumLimitsFor(const LotteryHeader& lottery, int k);
// The range (1..9) of a sum.
int SumRange(const SumLimits& limits, int sum);

struct SumResult {
    SumLimits Limits{};
    std::array<qint32, 10> CountTable{};  // [1..9]: draws per range
    QList<qint32> Days;                   // [position - 1]: the record's draw date
    QList<int> First;                     // [position - 1]: the sum of its first draw, -1 when not counted
    QList<int> Second;                    // the same for its second draw
    int DrawsTaken = 0;
    double BarScale() const { return Limits[9] / 0.75; }
};

// Reads the sample once: the limits from the longest draw of the sample, then the sums. Throws the
// RuntimeError of the draw reader.
SumResult ComputeSums(const SampleReading& reading, const StatsSample& sample);

// The limits of the sample's draws: k = the most numbers (extras included) a draw of it holds.
SumLimits MakeSumRanges(const LotteryHeader& lottery, const std::vector<DecodedDraw>& draws);

// The nine lines: "Sum ranging from 006  to  030 = count", then from limit + 1.
QStringList SumListLines(const AppState& app, const SumResult& result);

// The chart page from sample position first.
BarDrawing SumChartDrawing(const SumResult& result, int first, const ChartSettings& settings,
                           QList<qint32>* dayOfRow = nullptr);
