#include "statistics/sums.h"

#include "core/formatting.h"
#include "core/texts.h"

#include <algorithm>
#include <vector>

SumLimits SumLimitsFor(const LotteryHeader& lottery, int k) {
    SumLimits limits{};
    const int highest = lottery.HighestNumber;
    int high = 0;
    if (lottery.LotteryType == 3) {
        const int regular = std::max(0, k - 1);
        limits[0] = regular + lottery.PowerballLowest;
        for (int i = 0; i < regular; ++i)
            high += highest - i;
        high += lottery.PowerballHighest;
    } else {
        limits[0] = k;
        for (int i = 0; i < k; ++i)
            high += highest - i;
    }
    limits[9] = high;
    const int step = int(RoundHalfEven((high - limits[0]) / 9.0));
    for (int i = 1; i <= 8; ++i)
        limits[std::size_t(i)] = i * step;
    return limits;
}

int SumRange(const SumLimits& limits, int sum) {
    if (sum <= limits[1])
        return 1;
    for (int i = 2; i <= 8; ++i)
        if (sum > limits[std::size_t(i - 1)] && sum <= limits[std::size_t(i)])
            return i;
    return 9;
}

SumLimits MakeSumRanges(const LotteryHeader& lottery, const std::vector<DecodedDraw>& draws) {
    int k = 0;
    for (const DecodedDraw& draw : draws)
        k = std::max(k, draw.numbers.count() + draw.extras.count());
    return SumLimitsFor(lottery, k);
}

namespace {

int SumOf(const NumberMask& mask) {
    int sum = 0;
    mask.forEach([&sum](int n) { sum += n; });
    return sum;
}

}  // namespace

SumResult ComputeSums(const SampleReading& reading, const StatsSample& sample) {
    SumResult result;
    const int records = std::max(0, sample.records());
    result.Days.fill(NoDrawDay, records);
    result.First.fill(-1, records);
    result.Second.fill(-1, records);
    std::vector<DecodedDraw> draws;
    DrawReader reader(reading.lottery);
    reader.read(reading.path, sample.RangeFirstRecord, sample.RangeLastRecord, draws);
    result.Limits = MakeSumRanges(reading.lottery, draws);
    const int type = reading.lottery.LotteryType;
    const bool extras = ExtrasCounted(type, reading.option);
    for (const DecodedDraw& draw : draws) {
        const int position = draw.record - sample.RangeFirstRecord;
        if (position < 0 || position >= records)
            continue;
        const int index = draw.drawIndex & 1;
        if (index == 0)
            result.Days[position] = draw.day;
        if (!DrawTaken(type, reading.drawSequence, index))
            continue;
        const int sum = SumOf(draw.numbers) + (extras ? SumOf(draw.extras) : 0);
        ++result.CountTable[std::size_t(SumRange(result.Limits, sum))];
        (index == 0 ? result.First : result.Second)[position] = sum;
        ++result.DrawsTaken;
    }
    return result;
}

QStringList SumListLines(const AppState& app, const SumResult& result) {
    const auto three = [](int n) { return QString::number(n).rightJustified(3, QLatin1Char('0')); };
    QStringList lines;
    for (int i = 1; i <= 9; ++i) {
        const int from = i == 1 ? result.Limits[0] : result.Limits[std::size_t(i - 1)] + 1;
        lines << LoadText(app, Txt(3652)) + three(from) + LoadText(app, Txt(3603)) + three(result.Limits[std::size_t(i)]) +
                     LoadText(app, Txt(3653)) + QString::number(result.CountTable[std::size_t(i)]);
    }
    return lines;
}

BarDrawing SumChartDrawing(const SumResult& result, int first, const ChartSettings& settings, QList<qint32>* dayOfRow) {
    BarDrawing drawing;
    drawing.background = settings.background;
    const quint32 textColour = ChartLabelColour(settings.background);
    QList<bool> one, two;
    for (int p = 0; p < int(result.First.size()); ++p) {
        one << (result.First.at(p) >= 0);
        two << (result.Second.at(p) >= 0);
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
        const int s = (row.draw == 0 ? result.First : result.Second).at(row.position - 1);
        const int y = RowChartY(r);
        const int length = RowBarLength(s, result.BarScale());
        AddHorizontalBar(drawing, settings.style, 0, length, y, RowChart::BarHeight, settings.bars.value(0));
        drawing.labels << ChartLabel{{length + RowChart::TextGap, y}, QStringLiteral(" ") + QString::number(s), textColour};
    }
    return drawing;
}
