/*
 * Measures how many records one number stays away between appearances, and presents the counts as
 * a list, scale labels and a chart. CompileSkips walks the sample once, carrying the latest
 * appearance from chunk to chunk, and sums up the longest skip, largest count and bar scale after
 * the read. The list and chart functions work on that finished result alone. The index into
 * CountTable is the skip length itself, so lengths that never occurred stay in the table with a
 * count of 0.
 */
#include "statistics/skipping_habit.h"

#include <algorithm>

SkipResult CompileSkips(const SampleReading& reading, const StatsSample& sample, int chosenNumber,
                        const SampleProgress& progress) {
    SkipResult result;
    result.ChosenNumber = chosenNumber;
    // A number outside 1 to 99 returns an empty result before the file is read.
    if (chosenNumber < 1 || chosenNumber > 99)
        return result;
    NumberMask wanted;
    wanted.set(chosenNumber);
    const int type = reading.lottery.LotteryType;
    const bool taken[2] = {DrawTaken(type, reading.drawSequence, 0), DrawTaken(type, reading.drawSequence, 1)};
    const bool extras = ExtrasCounted(type, reading.option);
    // An empty mask can never meet a draw's extras, so the test in the loop needs no separate
    // check of the option.
    const NumberMask extrasWanted = extras ? wanted : NumberMask{};
    // The skips are counted by length as they come; the table grows to the longest one.
    QList<qint32>& counts = result.CountTable;
    int previous = 0;  // the record of the latest appearance; 0: not seen yet
    DrawReader reader(*reading.files, reading.lottery);
    reader.read(reading.path, sample.RangeFirstRecord, sample.RangeLastRecord,
                [&](const DecodedDraw* draws, int count, int) {
                    // The loop's state in locals: the appends could otherwise alias it and make
                    // every draw reload it.
                    const bool take[2] = {taken[0], taken[1]};
                    const NumberMask regular = wanted;
                    const NumberMask extra = extrasWanted;
                    int last = previous;
                    for (int k = 0; k < count; ++k) {
                        const DecodedDraw& draw = draws[k];
                        // The second condition passes over the second draw of a record already
                        // noted; without it the skip would come out as -1 and index the table
                        // below its start.
                        if (!take[draw.drawIndex & 1] || draw.record == last)
                            continue;
                        if ((draw.numbers & regular).isEmpty() && (draw.extras & extra).isEmpty())
                            continue;
                        const int record = draw.record;
                        int skip = -1;
                        if (last != 0) {
                            // The gap is in records, whichever of their draws are taken:
                            // appearances in records 12 and 15 give a skip of 2.
                            skip = record - last - 1;
                            // Growing with zeros also fills the lengths in between: a first skip
                            // of 4 makes five entries, 0 to 4.
                            if (skip >= int(counts.size()))
                                counts.resize(skip + 1, 0);
                            ++counts[skip];
                        }
                        // The first appearance is listed with skip -1 but not counted, so a number
                        // seen once leaves CountTable empty.
                        result.Appearances.append(SkipAppearance{record, skip});
                        last = record;
                    }
                    // Written back so that the next chunk measures its first skip from this
                    // chunk's last appearance.
                    previous = last;
                    if (progress && count > 0)
                        progress(draws[count - 1].record);
                });
    result.LongestSkip = std::max(0, int(counts.size()) - 1);
    for (const qint32 c : counts)
        result.LargestCount = std::max(result.LargestCount, c);
    result.BarScale = result.LargestCount / 0.75;
    return result;
}

QStringList SkipListLines(const SkipResult& result) {
    QStringList lines;
    lines.reserve(result.CountTable.size());
    for (int s = 0; s < int(result.CountTable.size()); ++s)
        lines << QStringLiteral("{ %1 }\t%2").arg(s).arg(result.CountTable.at(s));
    return lines;
}

QStringList SkipScaleLabels(const SkipResult& result) {
    // i x (largest / 0.75) / 9 = 4 x i x largest / 27, cut to its whole part.
    QStringList labels;
    // With a largest count of 10, label 1 is 40 / 27, cut to 1, and label 9 is 360 / 27, cut to
    // 13.
    for (int i = 1; i <= 9; ++i)
        labels << QString::number(qint64(4) * i * result.LargestCount / 27);
    return labels;
}

int SkipBarTop(qint32 count, qint32 largestCount) {
    if (largestCount <= 0 || count <= 0)
        return SkipChart::Top;
    // 2240 - count / (largest / 0.75) x 2240 = 2240 - 1680 x count / largest, rounded halves to even.
    const qint64 numerator = qint64(1680) * count;
    // 1680 is 2240 x 0.75, so the largest count ends at 560. Count 1 of 32 gives 52.5, which goes
    // to the even 52 and a top of 2188.
    qint64 whole = numerator / largestCount;
    const qint64 rest = numerator % largestCount;
    if (rest * 2 > largestCount || (rest * 2 == largestCount && (whole & 1)))
        ++whole;
    return SkipChart::Top - int(whole);
}

QList<int> SkipChartLengths(int scrollValue, int lines) {
    using namespace SkipChart;
    // Bars past the right edge would be cut off by it: the scroll bar brings them into view.
    QList<int> lengths;
    int x = FirstX;
    // Scroll values 0 and 1 both begin at skip 0. A bar counts as visible if its left edge lies
    // inside the width, which allows 25 lengths: the 25th starts at 5430, the next would start at
    // 5655.
    for (int s = std::max(0, scrollValue - 1); s < lines && x < Width; ++s, x += Pitch)
        lengths << s;
    return lengths;
}

BarDrawing SkipChartDrawing(const SkipResult& result, int scrollValue, int lines, const ChartSettings& settings,
                            const TextMeasure& font) {
    using namespace SkipChart;
    BarDrawing drawing;
    drawing.background = settings.background;
    if (result.BarScale <= 0)
        return drawing;
    const quint32 labelColour = ChartLabelColour(settings.background);
    const quint32 colour = settings.bars.value(0);
    LabelPlacer labels(drawing, font);
    int x = FirstX;
    // Limiting lines to the table size keeps the at() below within bounds when the caller passes
    // more lines than there are lengths.
    for (const int s : SkipChartLengths(scrollValue, std::min(lines, int(result.CountTable.size())))) {
        const qint32 c = result.CountTable.at(s);
        const int y = SkipBarTop(c, result.LargestCount);
        if (c > 0)
            AddVerticalBar(drawing, settings.style, x, BarWidth, y, Height, colour);
        const QString text = QString::number(s);
        // A length without a bar has its label closer to the base line.
        labels.add(ChartLabel{{x + (BarWidth - font.width(text)) / 2 - 30, y - (c >= 1 ? LabelRise : EmptyLabelRise)},
                              text, labelColour});
        x += Pitch;
    }
    return drawing;
}
