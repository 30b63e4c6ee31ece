/*
 * Counts how many drawn numbers fall into each block of the number range, per record and over the
 * sample, and turns the counts into list lines and a bar chart page. MakeBlocks cuts the range;
 * ComputeSizes turns BlockOf into a lookup table and bit masks, then reads the draws once while a
 * chunk counter adds to the result through the pointers of a SizePass. The pass carries its draw
 * count and second-draw flag from chunk to chunk, so the flag depends on the order of the chunks.
 * The list and chart functions only read the finished SizeResult.
 */
#include "statistics/number_size.h"

#include "core/texts.h"
#include "statistics/word_bits.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace {

QString TwoDigits(int n) { return QString::number(n).rightJustified(2, QLatin1Char('0')); }

}  // namespace

QString SizeBlocks::label(int k) const { return TwoDigits(FirstNumber.value(k - 1)) + TwoDigits(LastNumber.value(k - 1)); }

SizeBlocks MakeBlocks(int highestNumber, int section) {
    SizeBlocks blocks;
    const int highest = std::clamp(highestNumber, 1, 99);
    if (section == 6) {
        blocks.Halves = true;
        // For 49 the halves are 1 to 24 and 25 to 49: an odd range gives its extra number to the
        // second.
        blocks.BlockSize = std::max(1, highest / 2);
        blocks.FirstNumber = {1, blocks.BlockSize + 1};
        blocks.LastNumber = {blocks.BlockSize, highest};
        return blocks;
    }
    static constexpr int kSizes[] = {5, 10, 15, 20, 25};
    blocks.BlockSize = kSizes[std::clamp(section, 1, 5) - 1];
    // The last block is cut at the highest number: 49 in tens ends with 41 to 49. Even 99 in fives
    // needs just 20 blocks, the most allowed.
    for (int first = 1; first <= highest && blocks.BlockCount() < MaxBlocks; first += blocks.BlockSize) {
        blocks.FirstNumber << first;
        blocks.LastNumber << std::min(first + blocks.BlockSize - 1, highest);
    }
    return blocks;
}

int BlockOf(const SizeBlocks& blocks, int n) {
    if (blocks.BlockSize <= 0 || n < 1)
        return 1;
    // Adding BlockSize - 1 rounds the division up: in tens, 10 gives 19 / 10 = 1 and 11 gives 20 /
    // 10 = 2. With the halves of 49, number 49 gives 72 / 24 = 3, which the clamp brings back to
    // 2.
    const int block = (n + blocks.BlockSize - 1) / blocks.BlockSize;
    return std::clamp(block, 1, std::max(1, blocks.BlockCount()));
}

namespace {

// One pass over the sample's draws: what each chunk of draws reads and adds to.
struct SizePass {
    int first = 0;    // RangeFirstRecord
    int records = 0;  // of the sample
    int blockCount = 0;
    bool extras = false;
    bool taken[2] = {};
    const int* blockOf = nullptr;        // [n]: the block (0-based) of the number n, 0..127
    const std::uint64_t* lowMask = nullptr;   // [b]: the numbers 0..63 of block b
    const std::uint64_t* highMask = nullptr;  // [b]: the numbers 64..127 of block b
    qint32* days = nullptr;
    qint16* cells = nullptr;  // [position x blockCount + b]
    qint64* totals = nullptr;
    // Whether the last draw seen within the sample was a second one; kept here so that the next
    // chunk starts from it.
    bool lastHasSecond = false;
    int drawsTaken = 0;
};

// The block counts of a chunk of draws: a count of bits per block where the processor counts them
// in one instruction and the blocks are few, else one step per number. Everything the loop touches
// is in locals: stores through the pass's pointers could otherwise alias its counters.
template <bool Instruction>
inline __attribute__((always_inline)) void CountChunk(SizePass& pass, const DecodedDraw* draws, int count) {
    const int first = pass.first;
    const int blockCount = pass.blockCount;
    // Without blocks there are no cells to add to, so a size of 0 makes the position test below
    // skip every draw.
    const int size = blockCount == 0 ? 0 : pass.records;
    const bool take[2] = {pass.taken[0], pass.taken[1]};
    const bool extras = pass.extras;
    const int* const block = pass.blockOf;
    const std::uint64_t* const lowMask = pass.lowMask;
    const std::uint64_t* const highMask = pass.highMask;
    const bool byBlocks = Instruction && blockCount <= 10;
    qint32* const dayOut = pass.days;
    qint16* const allCells = pass.cells;
    // The chunk's totals in two tables taken in turn by the draws, so that a draw does not wait for
    // the count of the one before.
    std::int32_t totals[2][MaxBlocks] = {};
    bool second = pass.lastHasSecond;
    int counted = pass.drawsTaken;
    for (int k = 0; k < count; ++k) {
        const DecodedDraw& draw = draws[k];
        const int position = draw.record - first;
        if (position < 0 || position >= size)
            continue;
        const int index = draw.drawIndex & 1;
        // The record's date comes from its first draw, even when the chosen sequence leaves that
        // draw uncounted.
        if (index == 0)
            dayOut[position] = draw.day;
        // Noted before the taken test, so that a second draw can raise BarScale even when it isn't
        // counted.
        second = index != 0;
        if (!take[index])
            continue;
        ++counted;
        qint16* const cells = allCells + qsizetype(position) * blockCount;
        std::int32_t* const sum = totals[k & 1];
        if (byBlocks) {
            const std::uint64_t low = draw.numbers.low;
            const std::uint64_t high = draw.numbers.high;
            // Numbers from 64 up sit in the high word; when it is empty, one count per block is
            // enough.
            if (high == 0) {
                for (int b = 0; b < blockCount; ++b) {
                    const int c = WordBits<Instruction>(low & lowMask[b]);
                    cells[b] = qint16(cells[b] + c);
                    sum[b] += c;
                }
            } else {
                for (int b = 0; b < blockCount; ++b) {
                    const int c = WordBits<Instruction>(low & lowMask[b]) + WordBits<Instruction>(high & highMask[b]);
                    cells[b] = qint16(cells[b] + c);
                    sum[b] += c;
                }
            }
        } else {
            draw.numbers.forEach([&](int n) {
                const int b = block[n & 127];
                ++cells[b];
                ++sum[b];
            });
        }
        if (extras)
            draw.extras.forEach([&](int n) {
                const int b = block[n & 127];
                ++cells[b];
                ++sum[b];
            });
    }
    // Joins the two tables, held in 32 bits for the chunk, into the 64-bit totals of the sample.
    for (int b = 0; b < blockCount; ++b)
        pass.totals[b] += totals[0][b] + totals[1][b];
    pass.lastHasSecond = second;
    pass.drawsTaken = counted;
}

// CountChunk is forced inline, so its loop is compiled inside each wrapper, under that wrapper's
// own target settings.
void CountPlain(SizePass& pass, const DecodedDraw* draws, int count) { CountChunk<false>(pass, draws, count); }
#if QUARVELLINE_POPCNT_COPY
QUARVELLINE_WITH_POPCNT void CountWithInstruction(SizePass& pass, const DecodedDraw* draws, int count) {
    CountChunk<true>(pass, draws, count);
}
#endif

}  // namespace

SizeResult ComputeSizes(const SampleReading& reading, const StatsSample& sample, const SizeBlocks& blocks,
                        const SampleProgress& progress) {
    SizeResult result;
    result.Blocks = blocks;
    const int records = std::max(0, sample.records());
    const int blockCount = std::min(blocks.BlockCount(), MaxBlocks);
    result.CountTable.fill(0, blockCount);
    result.RecordCounts.fill(0, qsizetype(records) * blockCount);
    result.Days.fill(NoDrawDay, records);
    const int type = reading.lottery.LotteryType;
    // The block of every number 0..127, and the numbers of every block, looked up once.
    std::array<int, 128> blockOf{};
    std::array<std::uint64_t, MaxBlocks> lowMask{};
    std::array<std::uint64_t, MaxBlocks> highMask{};
    for (int n = 0; n < 128; ++n) {
        // BlockOf is 1-based and puts 0 into block 1; numbers past the last block go to the last,
        // so each of the 128 numbers falls into exactly one mask.
        const int b = std::clamp(BlockOf(blocks, n) - 1, 0, MaxBlocks - 1);
        blockOf[std::size_t(n)] = b;
        if (n < 64)
            lowMask[std::size_t(b)] |= std::uint64_t(1) << n;
        else
            highMask[std::size_t(b)] |= std::uint64_t(1) << (n - 64);
    }
    SizePass pass;
    pass.first = sample.RangeFirstRecord;
    pass.records = records;
    pass.blockCount = blockCount;
    pass.extras = ExtrasCounted(type, reading.option);
    pass.taken[0] = DrawTaken(type, reading.drawSequence, 0);
    pass.taken[1] = DrawTaken(type, reading.drawSequence, 1);
    pass.blockOf = blockOf.data();
    pass.lowMask = lowMask.data();
    pass.highMask = highMask.data();
    // These pointers hold only while the lists keep their size, so all three lists were filled
    // before and aren't resized until the reading is done.
    pass.days = result.Days.data();
    pass.cells = result.RecordCounts.data();
    pass.totals = result.CountTable.data();
    auto countChunk = &CountPlain;
#if QUARVELLINE_POPCNT_COPY
    if (PopCountInstruction())
        countChunk = &CountWithInstruction;
#endif
    DrawReader reader(*reading.files, reading.lottery);
    reader.read(reading.path, sample.RangeFirstRecord, sample.RangeLastRecord,
                [&](const DecodedDraw* draws, int count, int) {
                    countChunk(pass, draws, count);
                    if (progress && count > 0)
                        progress(draws[count - 1].record);
                });
    result.DrawsTaken = pass.drawsTaken;
    // The flag tells of the last draw seen within the sample, so a second draw earlier in the
    // sample doesn't by itself raise the scale.
    result.BarScale = type == 1 || pass.lastHasSecond ? 20 : 10;
    return result;
}

QStringList SizeListLines(const AppState& app, const SizeResult& result) {
    QStringList lines;
    for (int k = 1; k <= result.Blocks.BlockCount(); ++k)
        lines << LoadText(app, Txt(3602)) + TwoDigits(result.Blocks.FirstNumber.at(k - 1)) + LoadText(app, Txt(3603)) +
                     TwoDigits(result.Blocks.LastNumber.at(k - 1)) + QStringLiteral("     =     ") +
                     QString::number(result.CountTable.at(k - 1)) + LoadText(app, Txt(3604));
    return lines;
}

BarDrawing SizeChartDrawing(const AppState& app, const SizeResult& result, int chosen, int first,
                            const ChartSettings& settings, QList<qint32>* dayOfRow) {
    BarDrawing drawing;
    drawing.background = settings.background;
    if (dayOfRow)
        dayOfRow->clear();
    const int records = int(result.Days.size());
    // A block outside the range gives an empty chart with its background; dayOfRow has been
    // cleared already, so no old dates stay in it.
    if (chosen < 1 || chosen > result.Blocks.BlockCount())
        return drawing;
    const quint32 textColour = ChartLabelColour(settings.background);
    const QString total = LoadText(app, Txt(3605));
    int row = 0;
    // Fewer than ten rows come out near the sample's end, or when first is below 1, as the upper
    // bound still counts from first.
    for (int i = std::max(1, first); i < first + RowChart::LabelledRows && i <= records; ++i, ++row) {
        if (dayOfRow)
            *dayOfRow << result.Days.at(i - 1);
        const int c = result.recordCount(i, chosen);
        const int y = RowChartY(row);
        // On a scale of 10 a count of 4 makes a bar 1410 twips long with its text at 1460; a count
        // of 0 gets no bar, just the text at 50.
        const int length = RowBarLength(c, result.BarScale);
        if (c > 0)
            AddHorizontalBar(drawing, settings.style, 0, length, y, RowChart::BarHeight, settings.bars.value(0));
        drawing.labels << ChartLabel{{length + RowChart::TextGap, y}, total + QString::number(c), textColour};
    }
    return drawing;
}
