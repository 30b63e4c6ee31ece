#include "statistics/sums.h"

#include "core/formatting.h"
#include "core/texts.h"
#include "statistics/word_bits.h"

#include <algorithm>
#include <cstdint>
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

// The sum of the numbers of a mask and how many there are.
struct SumAndCount {
    int sum = 0;
    int count = 0;
};

// One step per number: a lottery's draws hold the same count of numbers, so the loop's end is
// foreseen, and the count comes with the sum.
inline SumAndCount SumOf(const NumberMask& mask) {
    SumAndCount total;
    mask.forEach([&total](int n) {
        total.sum += n;
        ++total.count;
    });
    return total;
}

// Where the processor counts bits in one instruction, the regular numbers are summed by bit
// planes: bit k of a number's value counts 2^k once for each number that has it. No step depends on
// the numbers.
template <bool Instruction>
inline SumAndCount RegularSum(const NumberMask& mask) {
    if constexpr (Instruction) {
        const auto planes = [](std::uint64_t word) {
            return WordBits<true>(word & 0xAAAAAAAAAAAAAAAAull) + (WordBits<true>(word & 0xCCCCCCCCCCCCCCCCull) << 1) +
                   (WordBits<true>(word & 0xF0F0F0F0F0F0F0F0ull) << 2) + (WordBits<true>(word & 0xFF00FF00FF00FF00ull) << 3) +
                   (WordBits<true>(word & 0xFFFF0000FFFF0000ull) << 4) + (WordBits<true>(word & 0xFFFFFFFF00000000ull) << 5);
        };
        SumAndCount total{planes(mask.low), WordBits<true>(mask.low)};
        if (mask.high != 0) {
            const int high = WordBits<true>(mask.high);
            total.sum += planes(mask.high) + 64 * high;
            total.count += high;
        }
        return total;
    } else {
        return SumOf(mask);
    }
}

// One pass over the sample's draws: what each chunk of draws reads and adds to.
struct SumPass {
    int first = 0;    // RangeFirstRecord
    int records = 0;  // of the sample
    bool extras = false;
    bool taken[2] = {};
    qint32* days = nullptr;
    int* sums[2] = {};
    // The ranges of the limits the lottery's draws give (k from its header), by sum up to top: the
    // draws are tallied by them as they are read, in two tables taken in turn.
    const std::uint8_t* rangeOf = nullptr;
    int top = 0;
    qint32 (*tallies)[10] = nullptr;
    int most = 0;     // k
    int largest = 0;  // the largest sum
    int drawsTaken = 0;
};

// The sums of a chunk of draws. Everything the loop touches is in locals: stores through the pass's
// pointers could otherwise alias its counters and reload them every draw.
template <bool Instruction>
inline __attribute__((always_inline)) void SumChunk(SumPass& pass, const DecodedDraw* draws, int count) {
    const int first = pass.first;
    const int size = pass.records;
    const bool extras = pass.extras;
    const bool take[2] = {pass.taken[0], pass.taken[1]};
    qint32* const dayOut = pass.days;
    int* const out[2] = {pass.sums[0], pass.sums[1]};
    const std::uint8_t* const range = pass.rangeOf;
    const int top = pass.top;
    qint32 (*const tally)[10] = pass.tallies;
    int most = pass.most;
    int largest = pass.largest;
    int counted = pass.drawsTaken;
    for (int i = 0; i < count; ++i) {
        const DecodedDraw& draw = draws[i];
        const int position = draw.record - first;
        if (position < 0 || position >= size)
            continue;
        const int index = draw.drawIndex & 1;
        if (index == 0)
            dayOut[position] = draw.day;
        const SumAndCount regular = RegularSum<Instruction>(draw.numbers);
        const SumAndCount extra = SumOf(draw.extras);
        most = std::max(most, regular.count + extra.count);
        if (!take[index])
            continue;
        const int sum = regular.sum + (extras ? extra.sum : 0);
        out[index][position] = sum;
        largest = std::max(largest, sum);
        ++tally[i & 1][range[std::min(sum, top)]];
        ++counted;
    }
    pass.most = most;
    pass.largest = largest;
    pass.drawsTaken = counted;
}

// The range of every sum from 0 to top.
std::vector<std::uint8_t> RangeTable(const SumLimits& limits, int top) {
    std::vector<std::uint8_t> ranges(std::size_t(top) + 1);
    for (int sum = 0; sum <= top; ++sum)
        ranges[std::size_t(sum)] = std::uint8_t(SumRange(limits, sum));
    return ranges;
}

void SumPlain(SumPass& pass, const DecodedDraw* draws, int count) { SumChunk<false>(pass, draws, count); }
#if QUARVELLINE_POPCNT_COPY
QUARVELLINE_WITH_POPCNT void SumWithInstruction(SumPass& pass, const DecodedDraw* draws, int count) {
    SumChunk<true>(pass, draws, count);
}
#endif

}  // namespace

SumResult ComputeSums(const SampleReading& reading, const StatsSample& sample) {
    SumResult result;
    const int records = std::max(0, sample.records());
    result.Days.fill(NoDrawDay, records);
    result.First.fill(-1, records);
    result.Second.fill(-1, records);
    const int type = reading.lottery.LotteryType;
    // One pass: the sums of the draws, and k, the most numbers a draw of the sample holds (extras
    // included whatever the option), which sets the limits the sums are sorted by afterwards.
    SumPass pass;
    pass.first = sample.RangeFirstRecord;
    pass.records = records;
    pass.extras = ExtrasCounted(type, reading.option);
    pass.taken[0] = DrawTaken(type, reading.drawSequence, 0);
    pass.taken[1] = DrawTaken(type, reading.drawSequence, 1);
    pass.days = result.Days.data();
    pass.sums[0] = result.First.data();
    pass.sums[1] = result.Second.data();
    // The limits the lottery's own draws give, and the range of every sum up to their highest.
    const int expected = type == 1   ? reading.lottery.BallsDrawn
                         : type == 2 ? reading.lottery.BallsDrawn + reading.lottery.ExtraBallCount
                                      : reading.lottery.BallsDrawn + 1;
    const SumLimits expectedLimits = SumLimitsFor(reading.lottery, expected);
    const int expectedTop = std::clamp(expectedLimits[9], 0, 99 * 40);
    const std::vector<std::uint8_t> expectedRanges = RangeTable(expectedLimits, expectedTop);
    qint32 talliesByDraw[2][10] = {};
    pass.rangeOf = expectedRanges.data();
    pass.top = expectedTop;
    pass.tallies = talliesByDraw;
    auto sumChunk = &SumPlain;
#if QUARVELLINE_POPCNT_COPY
    if (PopCountInstruction())
        sumChunk = &SumWithInstruction;
#endif
    DrawReader reader(*reading.files, reading.lottery);
    reader.read(reading.path, sample.RangeFirstRecord, sample.RangeLastRecord,
                [&](const DecodedDraw* draws, int count, int) { sumChunk(pass, draws, count); });
    result.DrawsTaken = pass.drawsTaken;
    result.Limits = SumLimitsFor(reading.lottery, pass.most);
    if (pass.most == expected && pass.largest <= expectedTop) {
        // The longest draw held the numbers the lottery draws and no sum passed the highest one:
        // the tallies stand.
        for (int r = 0; r < 10; ++r)
            result.CountTable[std::size_t(r)] = talliesByDraw[0][r] + talliesByDraw[1][r];
        return result;
    }
    // Draws of other lengths: the sums are sorted again by the limits of the longest draw, in four
    // tables taken in turn.
    const int top = std::clamp(result.Limits[9], 0, 99 * 40);
    const std::vector<std::uint8_t> rangeOf = RangeTable(result.Limits, top);
    qint32 tallies[4][10] = {};
    for (const int* column : pass.sums)
        for (int p = 0; p < records; ++p) {
            const int sum = column[p];
            if (sum >= 0)
                ++tallies[p & 3][sum <= top ? rangeOf[std::size_t(sum)] : SumRange(result.Limits, sum)];
        }
    for (int r = 0; r < 10; ++r)
        result.CountTable[std::size_t(r)] = tallies[0][r] + tallies[1][r] + tallies[2][r] + tallies[3][r];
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
