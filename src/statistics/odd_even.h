#pragma once

#include "core/app_state.h"
#include "core/chart_settings.h"
#include "statistics/draw_rows.h"
#include "statistics/statistics_sample.h"

#include <QList>
#include <QStringList>
#include <array>
#include <cstdint>

// How many odd and how many even numbers each draw of a sample held, the splits counted over the
// sample, and the list and chart of the odd and even window made of them.

// The split of one draw; odd < 0 when the draw was not counted. Two bytes, as a sample holds
// one for each draw.
struct OddEvenEntry {
    std::int8_t odd = -1;
    std::int8_t even = -1;
    OddEvenEntry() = default;
    OddEvenEntry(int oddNumbers, int evenNumbers) : odd(std::int8_t(oddNumbers)), even(std::int8_t(evenNumbers)) {}
    bool counted() const { return odd >= 0; }
    friend bool operator==(const OddEvenEntry&, const OddEvenEntry&) = default;
};

struct OddEvenResult {
    int NumbersPerDraw = 0;                               // N: the list has N + 1 lines
    std::array<std::array<qint32, 31>, 31> CountTable{};  // [even][odd]: draws of that split
    QList<qint32> Days;                                   // [position - 1]: the record's draw date
    QList<OddEvenEntry> First;                            // [position - 1]: its first draw
    QList<OddEvenEntry> Second;                           // [position - 1]: its second draw
    int DrawsTaken = 0;
    double BarScale() const { return NumbersPerDraw / 0.5; }
};

// Reads the sample once. Throws the RuntimeError of the draw reader.
OddEvenResult ComputeOddEven(const SampleReading& reading, const StatsSample& sample);

// The N + 1 lines of the list: "  Odd  :  i<tab>Even  :  N - i<tab>Total  :  count".
QStringList OddEvenListLines(const AppState& app, const OddEvenResult& result);

// The chart page from sample position first, in the chart settings; the date of each labelled row
// in dayOfRow (NoDrawDay where the record has none).
BarDrawing OddEvenChartDrawing(const AppState& app, const OddEvenResult& result, int first,
                               const ChartSettings& settings, QList<qint32>* dayOfRow = nullptr);
