// The draws of a sample that hold a whole selection of numbers: the match rules of each lottery
// type and draw sequence, the skips, the list lines, the progress and the status-box text.
#include "statistics/selection_frequency.h"

#include "core/loaded_lottery.h"
#include "platform/runtime_error.h"
#include "support/lottery_fixture.h"
#include "support/test_app.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

const QDate kDay(2026, 1, 1);

const QString kKeno = QStringLiteral("1208000000001101");
const QString kLottoBonus = QStringLiteral("2064901000000001");
const QString kLottoPlain = QStringLiteral("2064900000000001");
const QString kTwoDraws = QStringLiteral("2064901000000002");
const QString kPowerball = QStringLiteral("3056901012600001");

SampleReading Load(TestApp& t, const QString& parameters, const QList<FixtureDraw>& draws, int drawSequence,
                   int option) {
    LotteryFixture fixture(parameters, QStringLiteral("1111111"), draws);
    LoadLottery(t.app, fixture.write(t.path("Test.db")));
    t.app.settings.DrawSequence = drawSequence;
    return SampleReadingOf(t.app, option);
}

StatsSample All(const TestApp& t) { return {FirstDrawRecord, t.app.lottery.LastRecord}; }

QList<int> Records(const SelectionResult& result) {
    QList<int> records;
    for (const SelectionMatch& match : result.matches)
        records << match.record;
    return records;
}

struct MatchCase {
    const char* name;
    QString parameters;
    int drawSequence;
    int option;
    QList<int> selected;
    QList<int> records;  // the matching records of DrawsFor(parameters)
};

// Four dates; their draws are made so that each case tells one rule apart.
QList<FixtureDraw> DrawsFor(const QString& parameters) {
    if (parameters == kKeno) {
        QList<int> all;
        for (int n = 1; n <= 20; ++n)
            all << n;
        QList<int> high;
        for (int n = 61; n <= 80; ++n)
            high << n;
        return {{kDay, all}, {kDay.addDays(1), high}, {kDay.addDays(2), all}, {kDay.addDays(3), high}};
    }
    if (parameters == kPowerball)  // 5/69 with a Powerball 1-26
        return {{kDay, {3, 10, 20, 30, 40}, {7}},    // 7 only as the Powerball
                {kDay.addDays(1), {7, 10, 20, 30, 40}, {7}},  // 7 as both
                {kDay.addDays(2), {7, 10, 20, 30, 40}, {9}},
                {kDay.addDays(3), {1, 2, 3, 4, 5}, {26}}};
    if (parameters == kTwoDraws)
        return {{kDay, {1, 2, 3, 4, 5, 6}, {7}, {11, 12, 13, 14, 15, 16}, {17}},
                {kDay.addDays(1), {11, 12, 13, 14, 15, 16}, {17}, {1, 2, 3, 4, 5, 6}, {7}},
                {kDay.addDays(2), {1, 2, 3, 4, 5, 6}, {7}, {1, 2, 3, 4, 5, 6}, {8}},
                {kDay.addDays(3), {21, 22, 23, 24, 25, 26}, {27}, {31, 32, 33, 34, 35, 36}, {37}}};
    return {{kDay, {1, 2, 3, 4, 5, 6}, {7}},
            {kDay.addDays(1), {1, 2, 3, 4, 5, 7}, {6}},  // 6 only as the bonus
            {kDay.addDays(2), {10, 11, 12, 13, 14, 15}, {16}},
            {kDay.addDays(3), {1, 6, 20, 30, 40, 49}, {2}}};
}

class SelectionMatches : public ::testing::TestWithParam<MatchCase> {};

TEST_P(SelectionMatches, FindsTheRecordsHoldingEverySelectedNumber) {
    const MatchCase& c = GetParam();
    TestApp t;
    const SampleReading reading = Load(t, c.parameters, DrawsFor(c.parameters), c.drawSequence, c.option);
    const SelectionResult result = ProcessSelection(reading, All(t), c.selected);
    EXPECT_EQ(Records(result), c.records);
    EXPECT_EQ(result.TotalCount(), c.records.size());
}

INSTANTIATE_TEST_SUITE_P(
    Lotteries, SelectionMatches,
    ::testing::Values(
        // Keno: each selected number among the drawn ones.
        MatchCase{"KenoOneNumber", kKeno, 3, 3, {20}, {10, 12}},
        MatchCase{"KenoTwentyNumbers", kKeno, 3, 3, {61, 62, 63, 64, 65, 66, 67, 68, 69, 70, 71, 72, 73, 74, 75, 76, 77, 78, 79, 80}, {11, 13}},
        MatchCase{"KenoSplitSelection", kKeno, 3, 3, {20, 61}, {}},
        // Lotto: a bonus number counts only with the extras counted.
        MatchCase{"LottoBonusCounted", kLottoBonus, 3, 1, {1, 6}, {10, 11, 13}},
        MatchCase{"LottoBonusNotCounted", kLottoBonus, 3, 2, {1, 6}, {10, 13}},
        MatchCase{"LottoNoBonusBall", kLottoPlain, 3, 2, {1, 2, 3, 4, 5, 6}, {10}},
        MatchCase{"LottoNothing", kLottoBonus, 3, 1, {48, 49}, {}},
        // Powerball: each selected number once, as a regular number or as the Powerball; a draw
        // whose Powerball equals one of its regular numbers never makes up for a missing one.
        MatchCase{"PowerballAsExtra", kPowerball, 3, 1, {7, 10}, {10, 11, 12}},
        MatchCase{"PowerballCountsOnce", kPowerball, 3, 1, {7, 3}, {10}},
        MatchCase{"PowerballMissingNumber", kPowerball, 3, 1, {7, 20, 41}, {}},
        MatchCase{"PowerballNotCounted", kPowerball, 3, 2, {7, 10}, {11, 12}},
        // Two draws: the draw sequence decides which draws are tested; a date is entered once.
        MatchCase{"FirstDrawOnly", kTwoDraws, 1, 2, {1, 6}, {10, 12}},
        MatchCase{"SecondDrawOnly", kTwoDraws, 2, 2, {1, 6}, {11, 12}},
        MatchCase{"BothDrawsOnce", kTwoDraws, 3, 2, {1, 6}, {10, 11, 12}},
        MatchCase{"SecondDrawExtra", kTwoDraws, 2, 1, {1, 7}, {11}},
        MatchCase{"SecondDrawExtraNotCounted", kTwoDraws, 2, 2, {1, 7}, {}}),
    [](const ::testing::TestParamInfo<MatchCase>& info) { return std::string(info.param.name); });

TEST(SelectionFrequency, SkipsCountTheSampleDrawsBetweenMatches) {
    TestApp t;
    QList<FixtureDraw> draws;
    for (int i = 0; i < 12; ++i)  // 5 is drawn on records 10, 11, 15 and 21
        draws << FixtureDraw{kDay.addDays(i), i == 0 || i == 1 || i == 5 || i == 11 ? QList<int>{5, 6, 7, 8, 9, 10}
                                                                                      : QList<int>{11, 12, 13, 14, 15, 16}};
    const SampleReading reading = Load(t, kLottoPlain, draws, 3, 2);
    SelectionResult result = ProcessSelection(reading, All(t), {5});
    ASSERT_EQ(Records(result), (QList<int>{10, 11, 15, 21}));
    EXPECT_EQ(result.matches.at(0).skip, 0);  // the sample's first record
    EXPECT_EQ(result.matches.at(1).skip, 0);  // the next record
    EXPECT_EQ(result.matches.at(2).skip, 3);
    EXPECT_EQ(result.matches.at(3).skip, 5);
    EXPECT_EQ(result.DrawsTaken, 12);

    // A sample from record 13: the first match is two draws in.
    result = ProcessSelection(reading, {13, 21}, {5});
    ASSERT_EQ(Records(result), (QList<int>{15, 21}));
    EXPECT_EQ(result.matches.at(0).skip, 2);
    t.app.settings.DatePattern = QStringLiteral("dd/mm/yyyy");
    EXPECT_EQ(SelectionListLines(result, t.app.settings.DatePattern),
              (QStringList{" # 6\t06/01/2026\t2", " # 12\t12/01/2026\t5"}));
    const QList<SelectionLine> lines = SelectionLines(result, t.app.settings.DatePattern);
    EXPECT_EQ(lines.at(1).drawNumber, 12);
    EXPECT_EQ(lines.at(1).skip, 5);
}

TEST(SelectionFrequency, ProgressGivesTheNearestWholePercentOfTheLastRecord) {
    EXPECT_EQ(SelectionPercent(500, 550), 91);  // a sample 500..550 starts at 91 %
    EXPECT_EQ(SelectionPercent(550, 550), 100);
    EXPECT_EQ(SelectionPercent(1, 8), 12);  // 12.5: a half to the even neighbour
    EXPECT_EQ(SelectionPercent(3, 8), 38);  // 37.5
    EXPECT_EQ(SelectionPercent(10, 0), 0);
}

TEST(SelectionFrequency, RecordTextInTheFiveLayouts) {
    const auto mask = [](const QList<int>& numbers) {
        NumberMask m;
        for (int n : numbers)
            m.set(n);
        return m;
    };
    SelectionMatch keno;
    keno.numbers = mask({1, 5, 80});
    EXPECT_EQ(SelectionRecordText(keno, 1), "01 05 80");
    SelectionMatch plain;
    plain.numbers = mask({3, 14, 15, 22, 40, 49});
    EXPECT_EQ(SelectionRecordText(plain, 2), "03 14 15 22 40 49");
    SelectionMatch extras = plain;
    extras.extras = mask({7});
    EXPECT_EQ(SelectionRecordText(extras, 3), "03 14 15 22 40 49  {07}");
    SelectionMatch second = plain;
    second.secondDraw = true;
    second.numbers2 = mask({1, 2, 3, 4, 5, 6});
    EXPECT_EQ(SelectionRecordText(second, 2), "03 14 15 22 40 49    01 02 03 04 05 06");
    SelectionMatch both = second;
    both.extras = mask({7});
    both.extras2 = mask({9});
    EXPECT_EQ(SelectionRecordText(both, 2), "03 14 15 22 40 49  {07}    01 02 03 04 05 06  {09}");
    EXPECT_EQ(SelectionNumbersText({5, 12, 49}), "05 12 49");
}

TEST(SelectionFrequency, KeepsTheWholeRecordWhateverTheDrawSequence) {
    TestApp t;
    const SampleReading reading = Load(t, kTwoDraws, DrawsFor(kTwoDraws), 1, 2);
    const SelectionResult result = ProcessSelection(reading, All(t), {1, 6});
    ASSERT_EQ(result.TotalCount(), 2);
    EXPECT_EQ(SelectionRecordText(result.matches.at(0), 2), "01 02 03 04 05 06  {07}    11 12 13 14 15 16  {17}");
}

TEST(SelectionFrequency, AMissingDatabaseThrows) {
    TestApp t;
    const SampleReading reading = Load(t, kLottoBonus, DrawsFor(kLottoBonus), 3, 1);
    QFile::remove(reading.path);
    EXPECT_THROW(ProcessSelection(reading, All(t), {1}), RuntimeError);
}

}  // namespace
