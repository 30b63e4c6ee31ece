#include "statistics/number_size.h"

#include "core/texts.h"

#include <algorithm>

namespace {

QString TwoDigits(int n) { return QString::number(n).rightJustified(2, QLatin1Char('0')); }

}  // namespace

QString SizeBlocks::label(int k) const { return TwoDigits(FirstNumber.value(k - 1)) + TwoDigits(LastNumber.value(k - 1)); }

SizeBlocks MakeBlocks(int highestNumber, int section) {
    SizeBlocks blocks;
    const int highest = std::clamp(highestNumber, 1, 99);
    if (section == 6) {
        blocks.Halves = true;
        blocks.BlockSize = std::max(1, highest / 2);
        blocks.FirstNumber = {1, blocks.BlockSize + 1};
        blocks.LastNumber = {blocks.BlockSize, highest};
        return blocks;
    }
    static constexpr int kSizes[] = {5, 10, 15, 20, 25};
    blocks.BlockSize = kSizes[std::clamp(section, 1, 5) - 1];
    for (int first = 1; first <= highest && blocks.BlockCount() < MaxBlocks; first += blocks.BlockSize) {
        blocks.FirstNumber << first;
        blocks.LastNumber << std::min(first + blocks.BlockSize - 1, highest);
    }
    return blocks;
}

int BlockOf(const SizeBlocks& blocks, int n) {
    if (blocks.BlockSize <= 0 || n < 1)
        return 1;
    const int block = (n + blocks.BlockSize - 1) / blocks.BlockSize;
    return std::clamp(block, 1, std::max(1, blocks.BlockCount()));
}

SizeResult ComputeSizes(const SampleReading& reading, const StatsSample& sample, const SizeBlocks& blocks,
                        const SampleProgress& progress) {
    SizeResult result;
    result.Blocks = blocks;
    const int records = std::max(0, sample.records());
    result.CountTable.fill(0, blocks.BlockCount());
    result.RecordCounts.fill(std::array<qint16, MaxBlocks>{}, records);
    result.Days.fill(NoDrawDay, records);
    const int type = reading.lottery.LotteryType;
    const bool extras = ExtrasCounted(type, reading.option);
    // The block of every number 0..127, looked up once.
    std::array<int, 128> blockOf{};
    for (int n = 0; n < 128; ++n)
        blockOf[std::size_t(n)] = BlockOf(blocks, n) - 1;
    bool lastHasSecond = false;
    DrawReader reader(reading.lottery);
    reader.read(reading.path, sample.RangeFirstRecord, sample.RangeLastRecord,
                [&](const DecodedDraw* draws, int count, int) {
                    for (int k = 0; k < count; ++k) {
                        const DecodedDraw& draw = draws[k];
                        const int position = draw.record - sample.RangeFirstRecord;
                        if (position < 0 || position >= records || blocks.BlockCount() == 0)
                            continue;
                        const int index = draw.drawIndex & 1;
                        if (index == 0) {
                            result.Days[position] = draw.day;
                            lastHasSecond = false;
                        } else {
                            lastHasSecond = true;
                        }
                        if (!DrawTaken(type, reading.drawSequence, index))
                            continue;
                        ++result.DrawsTaken;
                        auto& cells = result.RecordCounts[position];
                        const auto add = [&](int n) {
                            const int b = blockOf[std::size_t(n & 127)];
                            ++result.CountTable[b];
                            ++cells[std::size_t(b)];
                        };
                        draw.numbers.forEach(add);
                        if (extras)
                            draw.extras.forEach(add);
                    }
                    if (progress && count > 0)
                        progress(draws[count - 1].record);
                });
    result.BarScale = type == 1 || lastHasSecond ? 20 : 10;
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
    if (chosen < 1 || chosen > result.Blocks.BlockCount())
        return drawing;
    const quint32 textColour = ChartLabelColour(settings.background);
    const QString total = LoadText(app, Txt(3605));
    int row = 0;
    for (int i = std::max(1, first); i < first + RowChart::LabelledRows && i <= records; ++i, ++row) {
        if (dayOfRow)
            *dayOfRow << result.Days.at(i - 1);
        const int c = result.RecordCounts.at(i - 1)[std::size_t(chosen - 1)];
        const int y = RowChartY(row);
        const int length = RowBarLength(c, result.BarScale);
        if (c > 0)
            AddHorizontalBar(drawing, settings.style, 0, length, y, RowChart::BarHeight, settings.bars.value(0));
        drawing.labels << ChartLabel{{length + RowChart::TextGap, y}, total + QString::number(c), textColour};
    }
    return drawing;
}
