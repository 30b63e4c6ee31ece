#include "statistics/odd_even.h"

#include "core/texts.h"
#include "statistics/word_bits.h"

#include <algorithm>
#include <bit>
#include <vector>

namespace {

constexpr std::uint64_t kOddBits = 0xAAAAAAAAAAAAAAAAull;  // bit n stands for the number n

// With the instruction a high word is counted whatever it holds, without a branch; without it,
// only when it holds numbers (64 and on, never for most lotteries).
template <bool Instruction>
inline int CountOf(const NumberMask& mask) {
    if constexpr (Instruction)
        return WordBits<true>(mask.low) + WordBits<true>(mask.high);
    else
        return WordBits<false>(mask.low) + (mask.high != 0 ? WordBits<false>(mask.high) : 0);
}
template <bool Instruction>
inline int OddIn(const NumberMask& mask) {
    return CountOf<Instruction>(NumberMask{mask.low & kOddBits, mask.high & kOddBits});
}

constexpr int kSide = 31;  // 0..30 odd or even numbers
constexpr int kTables = 4;

// One pass over the sample's draws: what each chunk of draws reads and adds to.
struct OddEvenPass {
    int first = 0;    // RangeFirstRecord
    int records = 0;  // of the sample
    int type = 0;
    bool extras = false;
    bool taken[2] = {};
    qint32* days = nullptr;
    OddEvenEntry* entries[2] = {};
    qint32* tallies = nullptr;  // kTables tables of kSide x kSide, [even][odd], taken in turn
    int most = 0;               // N
};

// The splits of a chunk of draws. Everything the loop touches is in locals: stores through the
// pass's pointers could otherwise alias its counters and reload them every draw. Four tables taken
// in turn let draws of the same split one after the other count without waiting for each other;
// the draws taken are counted by the tables too.
template <bool Instruction>
inline __attribute__((always_inline)) void TallyChunk(OddEvenPass& pass, const DecodedDraw* draws, int count) {
    const int first = pass.first;
    const unsigned size = unsigned(pass.records);
    const bool extras = pass.extras;
    // N follows the first draw of each record: its numbers, or with the extras counted (a Lotto
    // draw only when it has them) the most numbers and extras of a draw so far.
    const bool mostByExtras = pass.type != 1 && extras;
    const bool lotto = pass.type == 2;
    const bool take[2] = {pass.taken[0], pass.taken[1]};
    qint32* const dayOut = pass.days;
    OddEvenEntry* const out[2] = {pass.entries[0], pass.entries[1]};
    qint32* const tally = pass.tallies;
    int most = pass.most;
    for (int k = 0; k < count; ++k) {
        const DecodedDraw& draw = draws[k];
        const unsigned position = unsigned(draw.record - first);
        if (position >= size)
            continue;
        const int index = draw.drawIndex & 1;
        const int regular = CountOf<Instruction>(draw.numbers);
        const int extraCount = extras ? CountOf<Instruction>(draw.extras) : 0;
        if (index == 0) {
            dayOut[position] = draw.day;
            const int withExtras = regular + (mostByExtras ? CountOf<Instruction>(draw.extras) : 0);
            most = mostByExtras && (!lotto || withExtras != regular) ? std::max(most, withExtras) : regular;
        }
        if (!take[index])
            continue;
        const int odd = OddIn<Instruction>(draw.numbers) + (extras ? OddIn<Instruction>(draw.extras) : 0);
        const int even = regular + extraCount - odd;
        ++tally[(k % kTables) * kSide * kSide + std::min(even, kSide - 1) * kSide + std::min(odd, kSide - 1)];
        out[index][position] = OddEvenEntry{odd, even};
    }
    pass.most = most;
}

void TallyPlain(OddEvenPass& pass, const DecodedDraw* draws, int count) { TallyChunk<false>(pass, draws, count); }
#if QUARVELLINE_POPCNT_COPY
QUARVELLINE_WITH_POPCNT void TallyWithInstruction(OddEvenPass& pass, const DecodedDraw* draws, int count) {
    TallyChunk<true>(pass, draws, count);
}
#endif

QString TwoDigits(int n) { return QString::number(n).rightJustified(2, QLatin1Char('0')); }

}  // namespace

OddEvenResult ComputeOddEven(const SampleReading& reading, const StatsSample& sample) {
    OddEvenResult result;
    const int records = std::max(0, sample.records());
    result.Days.fill(NoDrawDay, records);
    result.First.resize(records);
    result.Second.resize(records);
    std::vector<qint32> tallies(kTables * kSide * kSide, 0);
    OddEvenPass pass;
    pass.first = sample.RangeFirstRecord;
    pass.records = records;
    pass.type = reading.lottery.LotteryType;
    pass.extras = ExtrasCounted(pass.type, reading.option);
    pass.taken[0] = DrawTaken(pass.type, reading.drawSequence, 0);
    pass.taken[1] = DrawTaken(pass.type, reading.drawSequence, 1);
    pass.days = result.Days.data();
    pass.entries[0] = result.First.data();
    pass.entries[1] = result.Second.data();
    pass.tallies = tallies.data();
    auto tally = &TallyPlain;
#if QUARVELLINE_POPCNT_COPY
    if (PopCountInstruction())
        tally = &TallyWithInstruction;
#endif
    DrawReader reader(*reading.files, reading.lottery);
    reader.read(reading.path, sample.RangeFirstRecord, sample.RangeLastRecord,
                [&](const DecodedDraw* draws, int count, int) { tally(pass, draws, count); });
    for (int even = 0; even < kSide; ++even)
        for (int odd = 0; odd < kSide; ++odd) {
            qint32 sum = 0;
            for (int t = 0; t < kTables; ++t)
                sum += tallies[std::size_t(t * kSide * kSide + even * kSide + odd)];
            result.CountTable[std::size_t(even)][std::size_t(odd)] = sum;
            result.DrawsTaken += sum;
        }
    result.NumbersPerDraw = std::min(pass.most, 30);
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
