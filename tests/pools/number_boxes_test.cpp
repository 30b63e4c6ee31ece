// The number-box rules that the pool member windows and the game entry share.
#include "pools/number_boxes.h"

#include <gtest/gtest.h>

TEST(CheckNumberBoxes, RefusalsUnderBothZeroRules) {
    struct Case {
        QStringList texts;
        NumberBoxRule rule;
        int message;
        int focus;
    };
    const NumberBoxRule wheel{.highest = 10};
    const NumberBoxRule gameFile{.highest = 99, .zero = ZeroRule::Refused};
    const QList<Case> cases = {
        // The first box at fault decides, even when a later one is worse.
        {{"05", "03", "", "00", "11", "02"}, wheel, 10056, 3},
        {{"05", "03", "11", "", "07", "02"}, wheel, 10023, 3},
        {{"00", "03"}, wheel, 10023, 1},
        {{"7", "07"}, wheel, 10057, 2},
        {{"07", "03", "07", "02"}, wheel, 10057, 3},
        {{"0", "03"}, gameFile, 10101, 1},
        {{"", "00"}, gameFile, 10056, 1},
        {{"12", "00"}, gameFile, 10101, 2},
        {{"a1"}, gameFile, 10023, 1},
    };
    for (const Case& c : cases) {
        const NumberBoxCheck check = CheckNumberBoxes(c.texts, c.rule);
        const std::string what = c.texts.join(',').toStdString();
        EXPECT_FALSE(check.ok) << what;
        EXPECT_EQ(check.message, c.message) << what;
        EXPECT_EQ(check.focusBox, c.focus) << what;
        EXPECT_TRUE(check.sortedNumbers.isEmpty()) << what;
        if (c.message == 10023) {
            EXPECT_EQ(check.low, "1") << what;
            EXPECT_EQ(check.high, QString::number(c.rule.highest)) << what;
        }
    }
}

TEST(CheckNumberBoxes, AcceptedNumbersAscendingAsTwoDigits) {
    EXPECT_EQ(CheckNumberBoxes({"05", "03", "10", "1", "07", "02"}, {.highest = 10}).sortedNumbers,
              QStringList({"01", "02", "03", "05", "07", "10"}));
    // Without an upper bound of its own a game file takes every number a box holds.
    const NumberBoxCheck check =
        CheckNumberBoxes({"45", "12", "03", "99", "07", "30"}, {.highest = 99, .zero = ZeroRule::Refused});
    ASSERT_TRUE(check.ok);
    EXPECT_EQ(check.sortedNumbers, QStringList({"03", "07", "12", "30", "45", "99"}));
}

TEST(NumberBoxes, LeavingABoxAndMovingOn) {
    EXPECT_EQ(TwoDigits("7"), "07");
    EXPECT_EQ(TwoDigits(""), "");
    EXPECT_EQ(TwoDigits("12"), "12");
    EXPECT_EQ(NextNumberBox(1, 6), 2);
    EXPECT_EQ(NextNumberBox(6, 6), 0);
    EXPECT_TRUE(IsDigitsText("0123456789"));
    EXPECT_FALSE(IsDigitsText("1 "));
    EXPECT_FALSE(IsDigitsText(QString::fromUtf8("\u0661")));  // a digit of another script
}
