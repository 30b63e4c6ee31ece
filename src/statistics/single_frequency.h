#pragma once

#include "core/chart_settings.h"
#include "statistics/bar_chart.h"
#include "statistics/statistics_sample.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <array>

// How often each number of the lottery was drawn in a sample, the numbers ranked by their counts,
// and the chart and list of the frequency window (FrmStats1) made of them.
// bench/single_frequency_bench measures the compilation against a bare pass of the draw reader.

struct FrequencyResult {
    int HighestNumber = 0;
    std::array<qint32, 100> CountTable{};  // CountTable[n]: how often n was read
    QList<int> RankNumber;                 // [r - 1]: the number of rank r, least frequent first
    QList<qint32> RankCount;               // its count
    QList<int> TopTen;                     // [k - 1]: the k-th most frequent number
    QList<int> BottomTen;                  // [k - 1]: the k-th least frequent number
    qint32 LargestCount = 0;
    double BarScale = 0;                   // LargestCount / 0.75
    QStringList ScaleLabels;               // ScaleNum(0)..ScaleNum(14)
    int DrawsTaken = 0;
};

// The ranking of counts of the numbers 1..highestNumber: by count ascending (compared as numbers),
// equal counts by number ascending; the top ten, bottom ten, bar scale and scale labels.
FrequencyResult RankFrequencies(const std::array<qint32, 100>& counts, int highestNumber);
// Reads the sample once and ranks its counts.
FrequencyResult CompileFrequencies(const SampleReading& reading, const StatsSample& sample);

// The fifteen scale labels of the largest count: "0", then label i (1..14) = i x largest x 2 / 21
// (i x BarScale / 14), cut to two decimals while BarScale is at most 10, cut to one decimal up to
// 100, else the nearest whole number (halves to even). All "0" when nothing was counted.
QStringList FrequencyScaleLabels(qint32 largestCount);

// The orders of the list and the chart.
enum class FrequencyOrder { Numbers, RankAscending, RankDescending };

// The chart shows span + 1 bars: 31 numbers, or every number of a lottery of 30 or fewer.
int FrequencyChartSpan(int highestNumber);
// The scroll bar: from 1 to this; 0 when it is disabled (the chart shows every number).
int FrequencyScrollMaximum(int highestNumber);
// The number at position p (1..HighestNumber) in the order.
int FrequencyNumberAt(const FrequencyResult& result, FrequencyOrder order, int position);
// The lines of the list in the order: "{ No. n }    <tab>cccc".
QStringList FrequencyListLines(const FrequencyResult& result, FrequencyOrder order);

// The chart's geometry in twips.
namespace FrequencyChart {
constexpr int Width = 5235;
constexpr int Height = 3615;
constexpr int Top = 3500;  // a bar of the largest count reaches 3500 x 0.25 from the top
constexpr int FirstX = 30;
constexpr int BarWidth = 120;
constexpr int Pitch = 165;
constexpr int LabelRise = 180;
}  // namespace FrequencyChart

// The top of the bar of count c: the whole number nearest to 3500 - c / BarScale x 3500.
int FrequencyBarTop(qint32 count, qint32 largestCount);

// The chart of the bars from the scroll position on, in the order, with the chart settings
// (style, background, colours top ten / bottom ten / others). Each bar's number stands above it
// where it overlaps no number already drawn (LabelPlacer), judged in the chart's font.
BarDrawing FrequencyChartDrawing(const FrequencyResult& result, FrequencyOrder order, int scrollValue,
                                 const ChartSettings& settings, const TextMeasure& font);
