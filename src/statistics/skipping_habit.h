#pragma once

#include "core/chart_settings.h"
#include "statistics/bar_chart.h"
#include "statistics/statistics_sample.h"

#include <QList>
#include <QStringList>

// The skipping habit of one number over a sample: each time the number comes out again, the draw
// records it skipped since it last came out; how often each skip length occurred, the longest
// skip, and the list and chart of the skipping-habit window made of them.
// The window is FrmStats3 (mnu1e3, which asks for ten draws), and it hands report 3 the processed
// number's result in StatsPrintRequest::skips.

// A record of the sample in which the number came out, and the records it skipped before (-1 at
// its first appearance in the sample).
struct SkipAppearance {
    int record = 0;
    int skip = -1;
    friend bool operator==(const SkipAppearance&, const SkipAppearance&) = default;
};

struct SkipResult {
    int ChosenNumber = 0;
    QList<qint32> CountTable;          // [s], s = 0..LongestSkip: how often the number skipped s records;
                                       // empty while no skip was counted
    int LongestSkip = 0;               // 0 while no skip was counted
    QList<SkipAppearance> Appearances; // the records where the number came out, in record order
    qint32 LargestCount = 0;
    double BarScale = 0;               // LargestCount / 0.75; 0 while no skip was counted
    bool counted() const { return !CountTable.isEmpty(); }
};

// Reads the sample once and notes the skips of the number: a record counts once even when the
// number came out in both of its draws; a draw counts by the draw-sequence rule, its extras only
// with the extra-numbers option. progress(record) runs after each run of records read. Throws the
// RuntimeError of the draw reader.
SkipResult CompileSkips(const SampleReading& reading, const StatsSample& sample, int chosenNumber,
                        const SampleProgress& progress = {});

// The lines of the list, one per skip length 0..LongestSkip: "{ s }<tab>count"; none while no
// skip was counted. Report 3 prints the same skip lengths and counts.
QStringList SkipListLines(const SkipResult& result);

// The scale labels ScaleNum(1)..ScaleNum(9): the whole part of i x BarScale / 9.
QStringList SkipScaleLabels(const SkipResult& result);

// The chart's geometry in twips.
namespace SkipChart {
constexpr int Width = 5505;
constexpr int Height = 2355;
constexpr int Top = 2240;  // a bar of the largest count reaches 2240 x 0.25 from the top
constexpr int FirstX = 30;
constexpr int BarWidth = 165;
constexpr int Pitch = 225;
constexpr int LabelRise = 180;      // above a bar
constexpr int EmptyLabelRise = 90;  // above a skip length never counted
}  // namespace SkipChart

// The top of the bar of count c: the whole number nearest to 2240 - c / BarScale x 2240.
int SkipBarTop(qint32 count, qint32 largestCount);

// The skip lengths the chart shows from the scroll position (1: skip 0 first) over the first
// `lines` skip lengths (the lines the list shows): those whose bars start inside the chart.
QList<int> SkipChartLengths(int scrollValue, int lines);

// The chart of those skip lengths in the chart settings; empty while no skip was counted. Each
// length stands above its bar where it overlaps no length already drawn (LabelPlacer), judged in
// the chart's font.
BarDrawing SkipChartDrawing(const SkipResult& result, int scrollValue, int lines, const ChartSettings& settings,
                            const TextMeasure& font);
