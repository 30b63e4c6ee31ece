#include "statistics/odd_even.h"

#include "core/texts.h"

#include <algorithm>
#include <bit>

namespace {

constexpr std::uint64_t kOddBits = 0xAAAAAAAAAAAAAAAAull;  // bit n stands for the number n

int OddIn(const NumberMask& mask) { return std::popcount(mask.low & kOddBits) + std::popcount(mask.high & kOddBits); }

QString TwoDigits(int n) { return QString::number(n).rightJustified(2, QLatin1Char('0')); }

}  // namespace

OddEvenResult ComputeOddEven(const SampleReading& reading, const StatsSample& sample) {
    OddEvenResult result;
    const int records = std::max(0, sample.records());
    result.Days.fill(NoDrawDay, records);
    result.First.resize(records);
    result.Second.resize(records);
    const int type = reading.lottery.LotteryType;
    const bool extras = ExtrasCounted(type, reading.option);
    int n = 0;
    DrawReader reader(reading.lottery);
    reader.read(reading.path, sample.RangeFirstRecord, sample.RangeLastRecord,
                [&](const DecodedDraw* draws, int count, int) {
                    for (int k = 0; k < count; ++k) {
                        const DecodedDraw& draw = draws[k];
                        const int position = draw.record - sample.RangeFirstRecord;
                        if (position < 0 || position >= records)
                            continue;
                        const int index = draw.drawIndex & 1;
                        if (index == 0) {
                            result.Days[position] = draw.day;
                            const int regular = draw.numbers.count();
                            const int all = regular + draw.extras.count();
                            if (type == 1)
                                n = regular;
                            else if (extras && (type != 2 || !draw.extras.isEmpty()))
                                n = std::max(n, all);
                            else
                                n = regular;
                        }
                        if (!DrawTaken(type, reading.drawSequence, index))
                            continue;
                        int odd = OddIn(draw.numbers);
                        int total = draw.numbers.count();
                        if (extras) {
                            odd += OddIn(draw.extras);
                            total += draw.extras.count();
                        }
                        const OddEvenEntry entry{odd, total - odd};
                        ++result.CountTable[std::size_t(std::min(entry.even, 30))][std::size_t(std::min(entry.odd, 30))];
                        (index == 0 ? result.First : result.Second)[position] = entry;
                        ++result.DrawsTaken;
                    }
                });
    result.NumbersPerDraw = std::min(n, 30);
    return result;
}

QStringList OddEvenListLines(const AppState& app, const OddEvenResult& result) {
    const QString odd = LoadText(app, Txt(30440));
    const QString even = LoadText(app, Txt(30441));
    const int n = result.NumbersPerDraw;
    QStringList lines;
    for (int i = 0; i <= n; ++i)
        lines << QStringLiteral("  %1  :  %2\t%3  :  %4\tTotal  :  %5")
                     .arg(odd)
                     .arg(i)
                     .arg(even)
                     .arg(n - i)
                     .arg(result.CountTable[std::size_t(n - i)][std::size_t(i)]);
    return lines;
}

BarDrawing OddEvenChartDrawing(const AppState& app, const OddEvenResult& result, int first,
                               const ChartSettings& settings, QList<qint32>* dayOfRow) {
    BarDrawing drawing;
    drawing.background = settings.background;
    const quint32 textColour = ChartLabelColour(settings.background);
    const quint32 colour = settings.bars.value(0);
    const QString odd = LoadText(app, Txt(30440));
    const QString even = LoadText(app, Txt(30441));
    QList<bool> one, two;
    for (int p = 0; p < int(result.First.size()); ++p) {
        one << result.First.at(p).counted();
        two << result.Second.at(p).counted();
    }
    const QList<ChartRow> rows = TwoDrawPageRows(one, two, first);
    if (dayOfRow)
        dayOfRow->clear();
    for (int r = 0; r < int(rows.size()); ++r) {
        const ChartRow& row = rows.at(r);
        if (row.labelled && dayOfRow)
            *dayOfRow << result.Days.value(row.position - 1, NoDrawDay);
        if (row.draw < 0)
            continue;
        const OddEvenEntry e = (row.draw == 0 ? result.First : result.Second).at(row.position - 1);
        const int y = RowChartY(r);
        const int length = RowBarLength(e.odd, result.BarScale());
        AddHorizontalBar(drawing, settings.style, 0, length, y, RowChart::BarHeight, colour);
        drawing.labels << ChartLabel{{length + RowChart::TextGap, y},
                                     QStringLiteral("(%1 : %2)  (%3 : %4)").arg(odd, TwoDigits(e.odd), even, TwoDigits(e.even)),
                                     textColour};
    }
    return drawing;
}
