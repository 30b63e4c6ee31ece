#include "statistics/statistics_sample.h"

#include "core/formatting.h"
#include "core/lane_counter.h"
#include "core/texts.h"

#include <algorithm>
#include <cstdint>

StatsSample DefaultSample(int lastRecord) {
    const int first = lastRecord - (DefaultSampleRecords - 1);
    return {first >= FirstDrawRecord ? first : FirstDrawRecord, lastRecord};
}

StatsSample AllDrawsSample(int lastRecord) { return {FirstDrawRecord, lastRecord}; }

bool SampleAccepted(const StatsSample& sample) { return sample.records() >= SmallestSample; }

QString SampleTotalText(const AppState& app, const StatsSample& sample, int lastRecord) {
    QString text = FormatNumber(double(sample.records()), QStringLiteral("###,###"));
    if (sample == AllDrawsSample(lastRecord))
        text += LoadText(app, 3751);
    else if (sample == StatsSample{lastRecord - (DefaultSampleRecords - 1), lastRecord})
        text += LoadText(app, 3753);
    return text;
}

std::optional<QString> DrawSequenceText(const AppState& app, int drawSequence) {
    static constexpr int kTexts[] = {Txt(2002), Txt(2003), Txt(2004)};
    if (drawSequence < 1 || drawSequence > 3)
        return std::nullopt;
    return LoadText(app, kTexts[drawSequence - 1]);
}

DrawGroups SplitDrawRecord(const QByteArray& content, int lotteryType) { return SplitDrawGroups(content, lotteryType); }

bool DrawTaken(int lotteryType, int drawSequence, int drawIndex) {
    if (lotteryType == 1)
        return drawIndex == 0;
    return drawIndex == 0 ? drawSequence != 2 : drawSequence != 1;
}

int DefaultExtraOption(const LotteryHeader& lottery) {
    if (lottery.LotteryType == 1)
        return ExtraOption::NotApplicable;
    if (lottery.LotteryType == 2 && lottery.ExtraBallCount == 0)
        return ExtraOption::NotCounted;
    return ExtraOption::Counted;
}

int ExtraOptionInForce(const LoadedLottery& lottery) {
    return lottery.SavedExtraOption != 0 ? lottery.SavedExtraOption : DefaultExtraOption(lottery);
}

bool ExtrasCounted(int lotteryType, int option) { return lotteryType != 1 && option == ExtraOption::Counted; }

QString SampleProgressText(int record, int lastRecord) {
    const qint64 percent = lastRecord > 0 ? RoundHalfEven(100.0 * record / lastRecord) : 100;
    return QString::number(percent) + QStringLiteral(" %");
}

SampleReading SampleReadingOf(const AppState& app, int option) {
    return {app.lottery, app.lottery.DatabasePath, app.settings.DrawSequence, option, app.services.fileSystem};
}

int ReadSampleDraws(const SampleReading& reading, const StatsSample& sample, const SampleVisit& visit) {
    DrawReader reader(*reading.files, reading.lottery);
    const int type = reading.lottery.LotteryType;
    const bool extras = ExtrasCounted(type, reading.option);
    int taken = 0;
    reader.read(reading.path, sample.RangeFirstRecord, sample.RangeLastRecord,
                [&](const DecodedDraw* draws, int count, int) {
                    for (int i = 0; i < count; ++i) {
                        const DecodedDraw& draw = draws[i];
                        if (!DrawTaken(type, reading.drawSequence, draw.drawIndex))
                            continue;
                        ++taken;
                        visit(draw, extras);
                    }
                });
    return taken;
}

namespace {

// Counts of the numbers 0..127 over many masks, eight numbers to a 64-bit word: byte k of word j
// counts the number 8j + k. Adding a mask adds, for each of its sixteen bytes, that byte spread
// out over the eight byte lanes (a table of 256 words): the same few operations for every mask,
// whatever numbers it holds, and no branch that depends on them. The lanes are moved into the
// table of counts before one could pass 255.
class MaskCounter {
public:
    explicit MaskCounter(std::array<qint32, 100>& counts) : counts_(counts) {}

    void add(const NumberMask& mask) {
        addWord(lanes_, mask.low);
        if (mask.high != 0)  // never, for a lottery of numbers below 64
            addWord(lanes_ + 8, mask.high);
        if (++added_ == kLimit)
            flush();
    }
    // A number counted apart from the masks (an extra).
    void addNumber(int n) {
        if (unsigned(n) < counts_.size())
            ++counts_[std::size_t(n)];
    }

    void flush() {
        for (int n = 0; n < int(counts_.size()); ++n)
            counts_[std::size_t(n)] += qint32((lanes_[n / 8] >> (8 * (n % 8))) & 0xFF);
        std::fill(std::begin(lanes_), std::end(lanes_), 0);
        added_ = 0;
    }

private:
    static constexpr int kLimit = 255;

    static void addWord(std::uint64_t* lanes, std::uint64_t word) {
        for (int j = 0; j < 8; ++j)
            lanes[j] += kLaneSpread.lanes[(word >> (8 * j)) & 0xFF];
    }

    std::array<qint32, 100>& counts_;
    std::uint64_t lanes_[16] = {};
    int added_ = 0;
};


}  // namespace

int CountSampleNumbers(const SampleReading& reading, const StatsSample& sample, std::array<qint32, 100>& counts) {
    DrawReader reader(*reading.files, reading.lottery);
    const int type = reading.lottery.LotteryType;
    const bool drawTaken[2] = {DrawTaken(type, reading.drawSequence, 0), DrawTaken(type, reading.drawSequence, 1)};
    const bool extras = ExtrasCounted(type, reading.option);
    int taken = 0;
    reader.read(reading.path, sample.RangeFirstRecord, sample.RangeLastRecord,
                [&](const DecodedDraw* draws, int count, int) {
                    // The numbers 0..63 are counted in lanes of the chunk's own, emptied before
                    // one could pass 255; the rare numbers from 64 on (Keno) and the extras go
                    // through the counter.
                    MaskCounter counter(counts);
                    LaneCounter<> low;
                    int added = 0;
                    for (int i = 0; i < count; ++i) {
                        const DecodedDraw& draw = draws[i];
                        if (!drawTaken[draw.drawIndex & 1])
                            continue;
                        ++taken;
                        low.add(draw.numbers.low);
                        if (++added == 255) {
                            low.flush(counts.data());
                            added = 0;
                        }
                        if (draw.numbers.high != 0)
                            counter.add(NumberMask{0, draw.numbers.high});
                        if (extras)  // a Powerball equal to a regular number counts again
                            draw.extras.forEach([&counter](int n) { counter.addNumber(n); });
                    }
                    low.flush(counts.data());
                    counter.flush();
                });
    return taken;
}
