#include "statistics/statistics_sample.h"

#include "core/formatting.h"
#include "core/texts.h"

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

void InitExtraOption(AppState& app) {
    app.chain.EventsArmed = false;
    app.chain.OptionOrCount =
        app.chain.SavedExtraOption != 0 ? app.chain.SavedExtraOption : DefaultExtraOption(app.lottery);
}

bool ExtrasCounted(int lotteryType, int option) { return lotteryType != 1 && option == ExtraOption::Counted; }

SampleReading SampleReadingOf(const AppState& app) {
    return {app.lottery, app.lottery.DatabasePath, app.settings.DrawSequence, app.chain.OptionOrCount};
}

int ReadSampleDraws(const SampleReading& reading, const StatsSample& sample, const SampleVisit& visit) {
    DrawReader reader(reading.lottery);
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

int CountSampleNumbers(const SampleReading& reading, const StatsSample& sample, std::array<qint32, 100>& counts) {
    DrawReader reader(reading.lottery);
    const int type = reading.lottery.LotteryType;
    const int sequence = reading.drawSequence;
    const bool extras = ExtrasCounted(type, reading.option);
    const auto add = [&counts](int n) {
        if (n < int(counts.size()))
            ++counts[std::size_t(n)];
    };
    int taken = 0;
    reader.read(reading.path, sample.RangeFirstRecord, sample.RangeLastRecord,
                [&](const DecodedDraw* draws, int count, int) {
                    for (int i = 0; i < count; ++i) {
                        const DecodedDraw& draw = draws[i];
                        if (!DrawTaken(type, sequence, draw.drawIndex))
                            continue;
                        ++taken;
                        draw.numbers.forEach(add);
                        if (extras)
                            draw.extras.forEach(add);
                    }
                });
    return taken;
}
