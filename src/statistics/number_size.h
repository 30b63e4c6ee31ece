#pragma once

#include "core/app_state.h"
#include "core/chart_settings.h"
#include "statistics/draw_rows.h"
#include "statistics/statistics_sample.h"

#include <QList>
#include <QStringList>
#include <array>

// How many drawn numbers of a sample fell into each block of the number range, per record and in
// all, and the list and chart of the number size window made of them.

constexpr int MaxBlocks = 20;

// The blocks of the number range: block k (1-based) runs from FirstNumber[k - 1] to
// LastNumber[k - 1].
struct SizeBlocks {
    int BlockSize = 0;
    bool Halves = false;
    QList<int> FirstNumber;
    QList<int> LastNumber;
    int BlockCount() const { return int(FirstNumber.size()); }
    // The label of block k: first and last number in two digits each (0110 = 01 to 10).
    QString label(int k) const;
};

// The blocks for the option chosen (1..5: blocks of 5, 10, 15, 20, 25; 6: two halves).
SizeBlocks MakeBlocks(int highestNumber, int section);
// The block (1-based) of a number: the ceiling of n / BlockSize; with halves any block past 2 is 2.
// A number past the last block (a Powerball above HighestNumber) counts in the last block.
int BlockOf(const SizeBlocks& blocks, int n);

struct SizeResult {
    SizeBlocks Blocks;
    QList<qint64> CountTable;                          // [k - 1]: numbers of the sample in block k
    QList<qint16> RecordCounts;  // [(position - 1) x BlockCount + k - 1]: numbers of the record in block k
    QList<qint32> Days;                                // [position - 1]: the record's draw date
    double BarScale = 0;  // 20 for Keno or when the last record has a second draw, else 10
    int DrawsTaken = 0;
    // The numbers of the record at sample position (1-based) in block k (1-based).
    int recordCount(int position, int k) const {
        return RecordCounts.value(qsizetype(position - 1) * Blocks.BlockCount() + k - 1);
    }
};

// Reads the sample once; progress(record) runs after each run of records read. Throws the
// RuntimeError of the draw reader.
SizeResult ComputeSizes(const SampleReading& reading, const StatsSample& sample, const SizeBlocks& blocks,
                        const SampleProgress& progress = {});

// One line per block: "Numbers from  ff  to  ll     =     count  found".
QStringList SizeListLines(const AppState& app, const SizeResult& result);

// The chart page of block chosen (1-based) from sample position first: one row per record.
BarDrawing SizeChartDrawing(const AppState& app, const SizeResult& result, int chosen, int first,
                            const ChartSettings& settings, QList<qint32>* dayOfRow = nullptr);
