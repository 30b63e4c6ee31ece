// The draw being built before it is appended: the rules of a number, the fill order, undo, the
// paste's scan and the record appended at the end of the file.
#include "databases/draw_entry.h"

#include "core/loaded_lottery.h"
#include "core/number_codes.h"
#include "support/lottery_fixture.h"
#include "support/test_app.h"
#include "support/test_files.h"
#include "platform/file_system.h"

#include <gtest/gtest.h>

namespace {

// Parameter strings: type, drawn, highest, extras, Powerball range, played range, draws a day.
const QString kLotto649 = QStringLiteral("2064901000000001");       // 6/49 and a bonus
const QString kLotto649Twice = QStringLiteral("2064901000000002");  // two draws a day
// The extras field is 00 here, against 01 in the lotteries with a bonus, and the last digit gives
// the draws a day.
const QString kLottoNoBonusTwice = QStringLiteral("2064900000000002");
const QString kKeno20of80 = QStringLiteral("1208000000001101");
const QString kPowerball = QStringLiteral("3056901012600001");      // 5/69 and a Powerball 1 to 26

// Writes a database without draws and reads its header back, so the entry works from a header
// decoded by the real reader and not from one filled in by hand. It is returned by value and does
// not depend on the TestApp, which ends with this call.
LotteryHeader Header(const QString& parameters) {
    TestApp t;
    const QString path = LotteryFixture(parameters).write(t.path("lottery.db"));
    return ReadDatabaseHeader(RealFileSystem(), path, QDate(2026, 12, 17));
}

// Enters numbers that must all be accepted. ASSERT_FALSE needs a function returning void, and on a
// failure it leaves only this helper: the remaining numbers are skipped, but the calling test goes
// on.
void Enter(DrawEntry& entry, const QList<int>& numbers) {
    for (const int n : numbers)
        ASSERT_FALSE(entry.enter(n).has_value()) << "number " << n;
}

}  // namespace

// The range message 10137 brings the limits of the list being filled; the repeat message 10057
// brings none that are checked. Repeats count within one draw only, and a Powerball may equal a
// regular number.
TEST(DrawEntry, RefusesNumbersOutOfRangeOrRepeatedByTheRulesOfEachLotteryType) {
    struct Case {
        const char* what;
        QString parameters;
        QList<int> before;  // accepted first
        int number;
        int message;        // 0: accepted
        int lowest, highest;
    };
    // The numbers entered first decide which list the tested one falls into. Six of them fill the
    // first draw's regular numbers, so the next is its bonus. Thirteen fill 6 + 1 + 6, so the next
    // is the second draw's bonus: 13 is refused because it stands among that draw's regular
    // numbers, while 7 is accepted because only the first draw has it.
    const Case cases[] = {
        {"two zeros", kLotto649, {}, 0, 10137, 1, 49},
        {"above the highest number", kLotto649, {}, 50, 10137, 1, 49},
        {"a regular number twice", kLotto649, {5, 12}, 12, 10057, 0, 0},
        {"a bonus equal to a regular number", kLotto649, {1, 2, 3, 4, 5, 6}, 4, 10057, 0, 0},
        {"a bonus above the highest number", kLotto649, {1, 2, 3, 4, 5, 6}, 50, 10137, 1, 49},
        {"the second draw repeats the first", kLotto649Twice, {1, 2, 3, 4, 5, 6, 7}, 1, 0, 0, 0},
        {"the second draw's bonus equals its regular number", kLotto649Twice,
         {1, 2, 3, 4, 5, 6, 7, 11, 12, 13, 14, 15, 16}, 13, 10057, 0, 0},
        {"the second draw's bonus equals the first draw's", kLotto649Twice,
         {1, 2, 3, 4, 5, 6, 7, 11, 12, 13, 14, 15, 16}, 7, 0, 0, 0},
        {"a Powerball equal to a regular number", kPowerball, {1, 2, 3, 4, 5}, 3, 0, 0, 0},
        {"a Powerball above its own range", kPowerball, {1, 2, 3, 4, 5}, 27, 10137, 1, 26},
        {"a Powerball of zero", kPowerball, {1, 2, 3, 4, 5}, 0, 10137, 1, 26},
        {"a regular number of a Powerball lottery up to 69", kPowerball, {}, 69, 0, 0, 0},
        {"a Keno number above 80", kKeno20of80, {}, 81, 10137, 1, 80},
        {"a Keno number twice", kKeno20of80, {80}, 80, 10057, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DrawEntry entry(Header(c.parameters));
        Enter(entry, c.before);
        // All four lists are copied before the attempt, since a refused number must not turn up in
        // any of them, not just in the one being filled.
        const auto listsBefore = std::make_tuple(entry.list(DrawEntry::Reg1), entry.list(DrawEntry::Extra1),
                                                 entry.list(DrawEntry::Reg2), entry.list(DrawEntry::Extra2));
        const std::optional<DrawEntry::Refusal> refusal = entry.enter(c.number);
        if (c.message == 0) {
            EXPECT_FALSE(refusal.has_value());
            continue;
        }
        ASSERT_TRUE(refusal.has_value());
        EXPECT_EQ(refusal->message, c.message);
        if (c.message == 10137) {
            EXPECT_EQ(refusal->lowest, c.lowest);
            EXPECT_EQ(refusal->highest, c.highest);
        }
        EXPECT_EQ(listsBefore, std::make_tuple(entry.list(DrawEntry::Reg1), entry.list(DrawEntry::Extra1),
                                               entry.list(DrawEntry::Reg2), entry.list(DrawEntry::Extra2)));
    }
}

// FillStep numbers the lists 1 to 4 in the order Reg1, Extra1, Reg2, Extra2, and moves on as soon
// as a list is full. Each list is kept sorted with two digits per number, whatever the order of
// entry.
TEST(DrawEntry, FillsTheListsInOrderAndTellsACompleteDraw) {
    DrawEntry entry(Header(kLotto649Twice));
    Enter(entry, {49, 5, 23, 12, 41, 34});
    EXPECT_EQ(entry.list(DrawEntry::Reg1), QStringList({"05", "12", "23", "34", "41", "49"}));
    EXPECT_EQ(entry.FillStep(), 2);
    Enter(entry, {7});
    EXPECT_EQ(entry.FillStep(), 3);
    Enter(entry, {1, 2, 3, 4, 5, 6});
    EXPECT_EQ(entry.FillStep(), 4);
    // Thirteen of the fourteen numbers are in; the second draw's bonus is still due.
    EXPECT_FALSE(entry.ReadyToAdd());
    Enter(entry, {8});
    EXPECT_TRUE(entry.ReadyToAdd());
    EXPECT_EQ(entry.FillStep(), 4);  // stays at the list that took the last number
    // The text is the fill step followed by the number in two digits: step 4 and number 8 give
    // "408".
    EXPECT_EQ(entry.LastEntry(), "408");

    // Without extra balls the entry passes from the first draw to the second; undo goes back.
    DrawEntry noBonus(Header(kLottoNoBonusTwice));
    // Six numbers complete the first draw, and step 2 is skipped because there is no extra ball to
    // ask for.
    Enter(noBonus, {1, 2, 3, 4, 5, 6});
    EXPECT_EQ(noBonus.FillStep(), 3);
    noBonus.undo();
    EXPECT_EQ(noBonus.FillStep(), 1);
    // The undo left five numbers in the first list, so 9 goes there as the sixth and does not open
    // the second draw.
    Enter(noBonus, {9});
    EXPECT_EQ(noBonus.list(DrawEntry::Reg1).size(), 6);
    EXPECT_TRUE(noBonus.list(DrawEntry::Reg2).isEmpty());
}

// Only the latest number is remembered. The second undo finds nothing to take back, so 20 stays,
// and a reset forgets the latest number along with the lists.
TEST(DrawEntry, UndoTakesBackOneNumberOnceAndNothingAfterAReset) {
    DrawEntry entry(Header(kLotto649));
    Enter(entry, {10, 20, 30});
    entry.undo();
    entry.undo();
    EXPECT_EQ(entry.list(DrawEntry::Reg1), QStringList({"10", "20"}));
    Enter(entry, {40});
    entry.reset();
    entry.undo();
    EXPECT_TRUE(entry.list(DrawEntry::Reg1).isEmpty());
    EXPECT_EQ(entry.FillStep(), 1);
}

// A complete Keno draw has exactly 20 numbers. A 21st is not refused on entry but makes the draw
// unfit to add until it is taken back.
TEST(DrawEntry, ANumberBeyondACompleteKenoDrawMakesItIncompleteAgain) {
    DrawEntry entry(Header(kKeno20of80));
    QList<int> twenty;
    for (int n = 1; n <= 20; ++n)
        twenty << n * 4;
    // The multiples of 4 run from 4 to 80, so the 1 entered next is in range and not a repeat.
    Enter(entry, twenty);
    EXPECT_TRUE(entry.ReadyToAdd());
    Enter(entry, {1});
    EXPECT_FALSE(entry.ReadyToAdd());
    EXPECT_EQ(entry.FillStep(), 1);
    entry.undo();
    EXPECT_TRUE(entry.ReadyToAdd());
}

// Digits are read from left to right in pairs, and a digit without a neighbour becomes a number
// with a leading zero: "x123y" gives 12, then 03. Ranges are not checked at this stage, so "00" is
// returned like any other pair.
TEST(DrawEntry, PasteScansPairsOfDigitsAndLoneDigits) {
    struct Case {
        QString text;
        int most;
        QStringList numbers;
    };
    // The limit of 1000 in the overlong case is far above what the other cases use, so the empty
    // result comes from the length of the text alone.
    const Case cases[] = {
        {"5, 12, 23, 34, 41, 49", 7, {"05", "12", "23", "34", "41", "49"}},
        {"01 02 03 04 05 06", 7, {"01", "02", "03", "04", "05", "06"}},
        {"x123y", 7, {"12", "03"}},
        {"00 00 7", 7, {"00", "00", "07"}},
        {"1234", 7, {}},                              // fewer than 5 characters: nothing
        {"1 2 3 4 5 6 7 8 9", 7, {"01", "02", "03", "04", "05", "06", "07"}},  // one draw day at most
        {QString(MaxPastedTextLength + 1, QLatin1Char('1')), 1000, {}},        // too long: nothing
        {QStringLiteral("٣٤ 12 34"), 7, {"12", "34"}},  // only the digits 0 to 9 count
    };
    for (const Case& c : cases)
        EXPECT_EQ(PastedNumbers(c.text, c.most), c.numbers) << c.text.left(40).toStdString();
}

// The sums are 6 + 1 = 7, twice that for two draws a day = 14, 20 without extras, and 5 + 1 = 6
// with the Powerball.
TEST(DrawEntry, NumbersPerDrawDayCountEveryNumberOfTheDay) {
    EXPECT_EQ(NumbersPerDrawDay(Header(kLotto649)), 7);
    EXPECT_EQ(NumbersPerDrawDay(Header(kLotto649Twice)), 14);
    EXPECT_EQ(NumbersPerDrawDay(Header(kKeno20of80)), 20);
    EXPECT_EQ(NumbersPerDrawDay(Header(kPowerball)), 6);
}

TEST(DrawEntry, AppendsBehindTheLastWholeRecordAndRefusesAFullDatabase) {
    TestApp t;
    LotteryFixture lottery;
    lottery.draw(QDate(2026, 12, 12), {1, 2, 3, 4, 5, 6}, {7});
    const QString path = lottery.write(t.path("lottery.db"));
    // A record cut short at the end (a write that failed halfway) is overwritten.
    QByteArray cut = readBytes(path);
    cut.append("abc");
    writeBytes(path, cut);

    // The header is read after the stray bytes were added, so reading must cope with an unfinished
    // last record too.
    DrawEntry entry(ReadDatabaseHeader(RealFileSystem(), path, QDate(2026, 12, 17)));
    Enter(entry, {11, 12, 13, 14, 15, 16, 17});
    // The new record starts at the end of the last whole 34-byte record, over the three stray
    // bytes. Placed at the end of the file instead, it and every later record would be shifted by
    // three bytes.
    AppendDrawRecord(t.fileSystem, path, entry.content(), DateCode(QDate(2026, 12, 16)));
    lottery.draw(QDate(2026, 12, 16), {11, 12, 13, 14, 15, 16}, {17});
    EXPECT_EQ(readBytes(path), lottery.bytes());

    QByteArray full = readBytes(path);
    // Fills the file up to exactly MaxDatabaseRecords whole records, so that one more is the first
    // that must be refused.
    full.append(QByteArray(34, '0').repeated(MaxDatabaseRecords - full.size() / 34));
    writeBytes(path, full);
    EXPECT_EQ(ErrorNumber([&] {
                  AppendDrawRecord(t.fileSystem, path, entry.content(), DateCode(QDate(2026, 12, 19)));
              }),
              RuntimeError::Overflow);
    // The refusal comes before anything is written.
    EXPECT_EQ(readBytes(path), full);
}
