/*
 * Ranks the numbers of a lottery by how often a sample drew them and lays the result out as list
 * lines, scale labels and a bar chart. CompileFrequencies gets the counts and passes them to
 * RankFrequencies, which fills the one result that the list and the chart read. Both of these go
 * through FrequencyNumberAt to turn a position into a number, so they agree on every order. Scale
 * and bar heights are computed in whole numbers, which keeps cuts and halves exact.
 */
#include "statistics/single_frequency.h"

#include "core/formatting.h"

#include <algorithm>
#include <utility>

FrequencyResult RankFrequencies(const std::array<qint32, 100>& counts, int highestNumber) {
    FrequencyResult result;
    // The upper limit 99 keeps every index into the 100-entry count table valid.
    result.HighestNumber = std::clamp(highestNumber, 0, 99);
    result.CountTable = counts;
    QList<std::pair<qint32, int>> ranked;
    for (int n = 1; n <= result.HighestNumber; ++n)
        ranked.append({counts[std::size_t(n)], n});
    // Pairs compare by count first and then by number, which settles ties. Counts 4, 2, 4 for the
    // numbers 1, 2, 3 rank as 2, 1, 3, so the top list reads 3, 1, 2.
    std::sort(ranked.begin(), ranked.end());
    for (const auto& [count, number] : ranked) {
        result.RankNumber << number;
        result.RankCount << count;
    }
    const int h = int(ranked.size());
    // With fewer than 20 numbers the two lists overlap, and a number can stand in both.
    for (int k = 1; k <= std::min(10, h); ++k) {
        result.TopTen << result.RankNumber.at(h - k);
        result.BottomTen << result.RankNumber.at(k - 1);
    }
    result.LargestCount = h > 0 ? result.RankCount.last() : 0;
    result.BarScale = result.LargestCount / 0.75;
    result.ScaleLabels = FrequencyScaleLabels(result.LargestCount);
    return result;
}

FrequencyResult CompileFrequencies(const SampleReading& reading, const StatsSample& sample) {
    std::array<qint32, 100> counts{};
    const int taken = CountSampleNumbers(reading, sample, counts);
    FrequencyResult result = RankFrequencies(counts, reading.lottery.HighestNumber);
    result.DrawsTaken = taken;
    return result;
}

QStringList FrequencyScaleLabels(qint32 largestCount) {
    QStringList labels{QStringLiteral("0")};
    const qint64 largest = std::max<qint64>(0, largestCount);
    for (qint64 i = 1; i <= 14; ++i) {
        // i x BarScale / 14 = i x largest x 2 / 21, kept as a fraction so that a cut never falls
        // below an exact value.
        const qint64 numerator = i * largest * 2;
        // BarScale is largest x 4 / 3, so the limits 10 and 100 become largest x 4 <= 30 and <=
        // 300. A largest count of 7 gets two decimals, 8 gets one, and 76 gets whole numbers.
        if (largest == 0) {
            labels << QStringLiteral("0");
        } else if (largest * 4 <= 30) {  // BarScale up to 10
            const qint64 hundredths = numerator * 100 / 21;
            labels << FormatNumber(double(hundredths) / 100.0, QStringLiteral("0.00"));
        } else if (largest * 4 <= 300) {  // up to 100
            // For a largest count of 30, label 1 is 60 x 10 / 21 = 28 tenths, shown as 2.8, and
            // label 14 is exactly 40.0.
            const qint64 tenths = numerator * 10 / 21;
            labels << FormatNumber(double(tenths) / 10.0, QStringLiteral("0.0"));
        } else {
            qint64 whole = numerator / 21;
            const qint64 rest = numerator % 21;
            if (rest * 2 > 21)  // 21 is odd: no value lies halfway
                ++whole;
            labels << QString::number(whole);
        }
    }
    return labels;
}

int FrequencyChartSpan(int highestNumber) { return highestNumber > 30 ? 30 : highestNumber - 1; }

// The last scroll position still fills the chart: with 49 numbers it is 19, which shows positions
// 19 to 49.
int FrequencyScrollMaximum(int highestNumber) { return highestNumber > 30 ? highestNumber - 30 : 0; }

// A position outside the ranking yields 0 in the two ranked orders, since value() falls back to a
// default; in number order the position is returned unchecked.
int FrequencyNumberAt(const FrequencyResult& result, FrequencyOrder order, int position) {
    const int h = int(result.RankNumber.size());
    switch (order) {
    case FrequencyOrder::RankAscending:
        return result.RankNumber.value(position - 1);
    case FrequencyOrder::RankDescending:
        return result.RankNumber.value(h - position);
    case FrequencyOrder::Numbers:
        break;
    }
    return position;
}

QStringList FrequencyListLines(const FrequencyResult& result, FrequencyOrder order) {
    QStringList lines;
    for (int p = 1; p <= result.HighestNumber; ++p) {
        const int n = FrequencyNumberAt(result, order, p);
        lines << QStringLiteral("{ No. %1 }    \t%2")
                     .arg(n)
                     .arg(QString::number(result.CountTable[std::size_t(n)]).rightJustified(4, QLatin1Char('0')));
    }
    return lines;
}

int FrequencyBarTop(qint32 count, qint32 largestCount) {
    if (largestCount <= 0 || count <= 0)
        return FrequencyChart::Top;
    // 3500 - count / (largest / 0.75) x 3500 = 3500 - 2625 x count / largest, rounded halves to even.
    const qint64 numerator = qint64(2625) * count;
    // 2625 is 3500 x 0.75, so the largest count rises 2625 and ends at 875. Count 1 of 6 gives
    // 437.5, which goes to the even 438 and a top of 3062.
    qint64 whole = numerator / largestCount;
    const qint64 rest = numerator % largestCount;
    if (rest * 2 > largestCount || (rest * 2 == largestCount && (whole & 1)))
        ++whole;
    return FrequencyChart::Top - int(whole);
}

BarDrawing FrequencyChartDrawing(const FrequencyResult& result, FrequencyOrder order, int scrollValue,
                                 const ChartSettings& settings, const TextMeasure& font) {
    using namespace FrequencyChart;
    BarDrawing drawing;
    drawing.background = settings.background;
    const quint32 labelColour = ChartLabelColour(settings.background);
    const int h = result.HighestNumber;
    if (h <= 0)
        return drawing;
    const int span = FrequencyChartSpan(h);
    // The inner max keeps the upper bound at 1 or more when the scroll maximum is 0, because
    // std::clamp needs ordered bounds. A scroll value of 0 then also starts at position 1.
    const int first = std::clamp(scrollValue, 1, std::max(1, FrequencyScrollMaximum(h)));
    LabelPlacer labels(drawing, font);
    int x = FirstX;
    for (int p = first; p <= first + span && p <= h; ++p) {
        const int n = FrequencyNumberAt(result, order, p);
        const qint32 c = result.CountTable[std::size_t(n)];
        const int y = FrequencyBarTop(c, result.LargestCount);
        // The top ten is tested before the bottom ten, so a number in both lists takes the top
        // colour.
        quint32 colour = settings.bars.value(2);
        if (result.TopTen.contains(n))
            colour = settings.bars.value(0);
        else if (result.BottomTen.contains(n))
            colour = settings.bars.value(1);
        // A number never drawn gets no bar, but keeps its label and its place along the axis.
        if (c > 0)
            AddVerticalBar(drawing, settings.style, x, BarWidth, y, Height, colour);
        const QString text = QString::number(n);
        labels.add(ChartLabel{{x + (BarWidth - font.width(text)) / 2 - 30, y - LabelRise}, text, labelColour});
        x += Pitch;
    }
    return drawing;
}
