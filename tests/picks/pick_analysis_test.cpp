// The drawing analysis of the number picks: its three passes over fixture lotteries worked by
// hand, the rankings, targets and plans of the Parts' examples, and the Keno question.
#include "picks/pick_analysis.h"

#include "core/formatting.h"
#include "core/loaded_lottery.h"
#include "platform/message_boxes.h"
#include "platform/runtime_error.h"
#include "support/lottery_fixture.h"
#include "support/test_app.h"

#include <cerrno>
#include <gtest/gtest.h>

namespace {

// Runs the drawing analysis on small fixture lotteries and compares it with results that can be
// worked out by hand. Load writes a database and opens it in a TestApp, Process then analyses its
// whole range of records, and the result is read from app.picks. A run that fails, is stopped or
// cancelled, or finds no data must leave app.picks as it was. The later tests call the ranking,
// target and plan functions directly on hand-filled counts, so that rounding and tie rules show
// without a database.
const QString kLottoBonus = QStringLiteral("2064901000000001");
const QString kTwoDraws = QStringLiteral("2064901000000002");
const QString kPowerball = QStringLiteral("3056901012600001");
const QString kKeno = QStringLiteral("1208000000001101");
const QDate kDay(2026, 1, 1);

// Ten Lotto 6/49 draws (records 10..19) worked by hand below.
QList<FixtureDraw> TenLottoDraws() {
    const QList<QList<int>> numbers = {
        {1, 2, 3, 4, 5, 6},       {1, 2, 3, 4, 5, 7},       {1, 2, 3, 4, 8, 9},       {1, 2, 3, 10, 11, 12},
        {1, 2, 14, 15, 16, 17},   {1, 20, 21, 22, 23, 24},  {30, 31, 32, 33, 34, 35}, {40, 41, 42, 43, 44, 45},
        {1, 2, 3, 4, 5, 49},      {6, 7, 8, 9, 10, 11},
    };
    // Entry i belongs to draw i and never repeats one of that draw's six numbers, so counting the
    // bonus adds exactly one hit per draw.
    const QList<int> bonus = {7, 8, 10, 13, 18, 25, 36, 46, 48, 12};
    QList<FixtureDraw> draws;
    for (int i = 0; i < numbers.size(); ++i)
        draws << FixtureDraw{kDay.addDays(i), numbers[i], {bonus[i]}};
    return draws;
}

// Writes to the same file name within the test's folder each time, so a second Load in one test
// replaces the first lottery. It does not touch app.picks, which lets a test check that an earlier
// analysis outlives a later failed run.
void Load(TestApp& t, const QString& parameters, const QList<FixtureDraw>& draws) {
    LoadLottery(t.app, LotteryFixture(parameters, QStringLiteral("1111111"), draws).write(t.path("Test.db")));
}

// Reads LastRecord from the loaded lottery, so it is only meaningful after Load.
StatsSample Everything(const TestApp& t) { return {FirstDrawRecord, t.app.lottery.LastRecord}; }

// Builds the request from the app's current state at the time of the call and returns only the
// outcome; the figures land in t.app.picks. The defaults are the first draw of the day, no bonus
// numbers and the rules for bets. Hooks are taken by value, but lambdas that capture by reference
// still share the test's variables.
PickAnalysisOutcome Process(TestApp& t, int drawOfDay = 1, int option = 0, const PickRules& rules = PickRules::Bets(),
                            PickAnalysisHooks hooks = {}) {
    return RunPickAnalysis(t.app, PickAnalysisRequestOf(t.app, Everything(t), drawOfDay, option, rules), hooks);
}

// The number itself is the index, so cell 0 stays unused, and a number not listed keeps a count of
// 0, which the rankings read as never drawn.
std::array<qint32, 100> Counts(std::initializer_list<std::pair<int, qint32>> cells) {
    std::array<qint32, 100> counts{};
    for (const auto& [n, c] : cells)
        counts[std::size_t(n)] = c;
    return counts;
}

// One cell more than there are sections, because sections are numbered from 1. Section s covers
// 5s-4 to 5s, so section 3 is 11 to 15.
std::array<qint32, SectionCount + 1> Sections(std::initializer_list<std::pair<int, qint32>> cells) {
    std::array<qint32, SectionCount + 1> sections{};
    for (const auto& [s, c] : cells)
        sections[std::size_t(s)] = c;
    return sections;
}

}  // namespace

// ---- Process over fixture lotteries ----------------------------------------------------------

TEST(PickAnalysis, TenLottoDrawsWorkedByHand) {
    TestApp t;
    Load(t, kLottoBonus, TenLottoDraws());
    ASSERT_EQ(Process(t), PickAnalysisOutcome::Done);
    const PickAnalysis& a = t.app.picks;

    EXPECT_EQ(a.SampleDrawCount, 10);
    EXPECT_EQ(a.NumbersToPlay, 6);
    // Counts: 1 seven times, 2 six, 3 five, 4 four, 5 three, 6..11 twice, the rest once.
    EXPECT_EQ(a.HotNumbers, (QList<int>{1, 2, 3, 4, 5, 11, 10, 9, 8, 7}));
    // Cold runs from the lowest count up, with the lower number first on a tie, the reverse of the
    // hot list's tie rule. A number that was never drawn, such as 13, is not cold; it belongs to
    // the due list.
    EXPECT_EQ(a.ColdNumbers, (QList<int>{12, 14, 15, 16, 17, 20, 21, 22, 23, 24}));
    // Fifteen numbers were never drawn: all of them, nothing from the absences.
    EXPECT_EQ(a.DueNumbers, (QList<int>{13, 18, 19, 25, 26, 27, 28, 29, 36, 37, 38, 39, 46, 47, 48}));
    // Sums 21 .. 255: middle 138, 103.5 and 172.5 round to even.
    EXPECT_EQ(a.SumRangeLow, 104);
    EXPECT_EQ(a.SumRangeHigh, 172);
    EXPECT_EQ(a.SectionCounts, Sections({{1, 25}, {2, 10}, {3, 5}, {4, 3}, {5, 4}, {6, 1}, {7, 5}, {8, 1}, {9, 5}, {10, 1}}));
    // 32 odd and 28 even numbers, 6 a draw: 3.2 and 2.8.
    EXPECT_EQ(a.OddTargets, 3);
    EXPECT_EQ(a.EvenTargets, 3);
    // Hits: hot 35, cold 10, due 0.
    EXPECT_EQ(a.HotHits, 35);
    EXPECT_EQ(a.ColdHits, 10);
    EXPECT_EQ(a.DueHits, 0);
    // The six numbers are shared out by hits, 45 in all: 6 * 35 / 45 = 4.67 gives 5 hot, and 6 *
    // 10 / 45 = 1.33 gives 1 cold.
    EXPECT_EQ(a.HotCount, 5);
    EXPECT_EQ(a.ColdCount, 1);
    EXPECT_EQ(a.DueCount, 0);
    EXPECT_FALSE(a.PowerballOdd);
    EXPECT_EQ(a.PowerballChoice, 0);
    // Section 1 asks 2.5 -> 2, section 2 one, sections 9, 7 and 3 half a number each -> 1.
    const QList<SectionPlanRow> plan = {{2, 1, 5}, {1, 6, 10}, {1, 11, 15}, {1, 31, 35}, {1, 41, 45}};
    EXPECT_EQ(a.SectionPlan, plan);
    // The row as text is the count followed by both bounds in two digits: 2, 01, 05.
    EXPECT_EQ(a.SectionPlan.first().text(), "20105");
    EXPECT_TRUE(t.messages.shown.isEmpty());  // no question for a Lotto
}

TEST(PickAnalysis, BonusNumbersCountEverywhereButInTheSums) {
    TestApp t;
    Load(t, kLottoBonus, TenLottoDraws());
    ASSERT_EQ(Process(t, 1, 1), PickAnalysisOutcome::Done);
    const PickAnalysis& a = t.app.picks;
    EXPECT_EQ(a.HotNumbers, (QList<int>{1, 2, 3, 4, 10, 8, 7, 5, 12, 11}));
    // Nine numbers never drawn, then 13, absent six draws.
    EXPECT_EQ(a.DueNumbers, (QList<int>{19, 26, 27, 28, 29, 37, 38, 39, 47, 13}));
    EXPECT_EQ(a.SumRangeLow, 104);
    EXPECT_EQ(a.SumRangeHigh, 172);
    // Ten draws of six main numbers and one bonus number make 70 hits, against 60 without the
    // option.
    EXPECT_EQ(a.OddCount + a.EvenCount, 70);
    EXPECT_EQ(a.SectionCounts[1], 25);
    // The main numbers give 11 to 15 five hits; the bonus numbers 12 and 13 raise that to seven.
    EXPECT_EQ(a.SectionCounts[3], 7);  // 10 (bonus), 13 (bonus) added
    EXPECT_EQ(a.DueHits, 1);           // 13, drawn as a bonus number
}

TEST(PickAnalysis, PowerballListsSectionAndParity) {
    TestApp t;
    const QList<int> balls = {1, 2, 3, 5, 6, 7, 7, 8, 8, 9};
    QList<FixtureDraw> draws;
    for (int i = 0; i < balls.size(); ++i)
        draws << FixtureDraw{kDay.addDays(i), {10 + i, 20 + i, 30 + i, 40 + i, 50 + i}, {balls[i]}};
    Load(t, kPowerball, draws);
    ASSERT_EQ(Process(t), PickAnalysisOutcome::Done);
    const PickAnalysis& a = t.app.picks;
    // The Powerball hot list stops at five. 8 and 7 were drawn twice, and the balls drawn once
    // follow from the highest down, so 3, 2 and 1 drop out.
    EXPECT_EQ(a.HotPowerballs, (QList<int>{8, 7, 9, 6, 5}));
    EXPECT_EQ(a.ColdPowerballs, (QList<int>{1, 2, 3, 5, 6}));
    EXPECT_EQ(a.DuePowerballs.mid(0, 3), (QList<int>{4, 10, 11}));
    // The limit of five does not cut balls that were never drawn: 4 and 10 to 26 make 18, and all
    // of them stay.
    EXPECT_EQ(a.DuePowerballs.size(), 18);
    EXPECT_EQ(a.BestPowerballSection, 2);  // 6..10 held six Powerballs
    EXPECT_TRUE(a.PowerballOdd);           // six odd, four even
    EXPECT_EQ(a.PowerballHotHits, 7);
    EXPECT_EQ(a.PowerballColdHits, 5);
    // On the bet side this is a code for the list to pick from: 1 hot, 2 cold, 3 due. Here hot
    // leads with 7 hits against 5. Under the wheel rules the same field holds a ball number
    // instead.
    EXPECT_EQ(a.PowerballChoice, 1);
    // The Powerballs are not main numbers.
    EXPECT_EQ(a.OddCount + a.EvenCount, 50);

    // The wheel side: lists of 20, no Powerball lists or sums, the due Powerball itself.
    PickAnalysisHooks twelve;
    // Supplies the count of numbers to play through the hook, so the targets below must add up to
    // 12 rather than to the six or so of a single bet.
    twelve.numbersToPlay = [] { return std::optional<int>(12); };
    ASSERT_EQ(Process(t, 1, 0, PickRules::Wheels(), twelve), PickAnalysisOutcome::Done);
    const PickAnalysis& w = t.app.picks;
    EXPECT_EQ(w.HotNumbers.size(), 20);
    EXPECT_TRUE(w.HotPowerballs.isEmpty());
    EXPECT_EQ(w.SumRangeHigh, 0);
    EXPECT_EQ(w.PowerballChoice, 4);  // the lowest Powerball never drawn
    EXPECT_EQ(w.NumbersToPlay, 12);
    EXPECT_EQ(w.OddTargets + w.EvenTargets, 12);
}

TEST(PickAnalysis, TwoDrawLotterySecondDrawWithoutDataThenFirstDraw) {
    TestApp t;
    QList<FixtureDraw> draws = TenLottoDraws();
    Load(t, kTwoDraws, draws);
    ASSERT_EQ(Process(t), PickAnalysisOutcome::Done);
    // A copy, not a reference: app.picks is the object the next runs could overwrite.
    const PickAnalysis first = t.app.picks;

    // No record holds a second draw: no data, the last analysis stays.
    EXPECT_EQ(Process(t, 2), PickAnalysisOutcome::NoData);
    EXPECT_EQ(t.app.picks.DrawOfDay, 1);
    EXPECT_EQ(t.app.picks.HotNumbers, first.HotNumbers);

    // Second draws in every record: those are the numbers analysed.
    for (FixtureDraw& d : draws)
        d.numbers2 = {44, 45, 46, 47, 48, 49};
    Load(t, kTwoDraws, draws);
    ASSERT_EQ(Process(t, 2), PickAnalysisOutcome::Done);
    EXPECT_EQ(t.app.picks.DrawOfDay, 2);
    // Each of the six was drawn ten times, so only the tie rule orders them, highest first. None
    // of the first-draw numbers may appear.
    EXPECT_EQ(t.app.picks.HotNumbers, (QList<int>{49, 48, 47, 46, 45, 44}));
}

TEST(PickAnalysis, FailuresLeaveTheLastAnalysis) {
    TestApp t;
    // Thirteen records, one with a second draw: 6 numbers over 13 records average to 0.
    QList<FixtureDraw> draws = TenLottoDraws();
    // The three extra records have no second draw. They still count as records in the sample,
    // which is what pulls the average of the second draw down to 6 / 13 = 0.46 and so to 0.
    for (int i = 10; i < 13; ++i)
        draws << FixtureDraw{kDay.addDays(i), {1, 2, 3, 4, 5, 6}};
    draws[0].numbers2 = {1, 2, 3, 4, 5, 6};
    Load(t, kTwoDraws, draws);
    ASSERT_EQ(Process(t), PickAnalysisOutcome::Done);
    const PickAnalysis before = t.app.picks;

    try {
        // The average is a divisor when the targets are computed, so the run has to end in an
        // error instead of handing on an analysis with no usable shares.
        Process(t, 2);
        ADD_FAILURE() << "an average of 0 must fail";
    } catch (const RuntimeError& e) {
        EXPECT_EQ(e.number, 11);
    }
    EXPECT_EQ(t.app.picks.DrawOfDay, before.DrawOfDay);

    // Refuses the database only now, after a good analysis exists, so the checks below can tell a
    // kept result from an empty one. The count of 13 comes from that earlier first-draw run.
    t.fileSystem.refuseOpening(t.app.lottery.DatabasePath, EACCES);
    EXPECT_THROW(Process(t), RuntimeError);
    EXPECT_EQ(t.app.picks.HotNumbers, before.HotNumbers);
    EXPECT_EQ(t.app.picks.SampleDrawCount, 13);
}

TEST(PickAnalysis, ProgressOfThreePassesAndStop) {
    TestApp t;
    Load(t, kLottoBonus, TenLottoDraws());
    QList<std::pair<int, int>> reports;
    PickAnalysisHooks hooks;
    hooks.progress = [&reports](int pass, int percent) { reports << std::pair{pass, percent}; };
    ASSERT_EQ(Process(t, 1, 0, PickRules::Bets(), hooks), PickAnalysisOutcome::Done);
    // Three passes with a report at 0 and at 100 percent give at least six; how many come between
    // depends on the sample, so only the ends are fixed.
    ASSERT_GE(reports.size(), 6);
    EXPECT_EQ(reports.first(), (std::pair{1, 0}));
    EXPECT_EQ(reports.last(), (std::pair{3, 100}));
    EXPECT_TRUE(reports.contains(std::pair{1, 100}));
    EXPECT_TRUE(reports.contains(std::pair{2, 100}));

    // Stopped in the second pass: nothing is handed on.
    const PickAnalysis before = t.app.picks;
    Load(t, kTwoDraws, TenLottoDraws());
    int pass = 0;
    hooks.progress = [&pass](int p, int) { pass = p; };
    // Works together with the progress hook through the shared variable: the stop is asked for
    // only once a report of pass 2 has come in, so the first pass is already complete when the run
    // ends.
    hooks.stopRequested = [&pass] { return pass == 2; };
    EXPECT_EQ(Process(t, 1, 0, PickRules::Bets(), hooks), PickAnalysisOutcome::Stopped);
    EXPECT_EQ(t.app.picks.HotNumbers, before.HotNumbers);
    EXPECT_EQ(t.app.picks.SampleDrawCount, before.SampleDrawCount);
}

TEST(PickAnalysis, LargeKenoSampleCountsPastSixteenBits) {
    TestApp t;
    QList<FixtureDraw> draws;
    QList<int> twenty;
    for (int n = 1; n <= 20; ++n)
        twenty << n;
    // 3300 draws are enough to push a sum of ten counts to 33000, past the 32767 a signed 16-bit
    // integer can hold, while a single count still fits.
    for (int i = 0; i < 3300; ++i)
        draws << FixtureDraw{kDay.addDays(i), twenty};
    Load(t, kKeno, draws);
    t.messages.inputAnswers << QStringLiteral("10");
    ASSERT_EQ(Process(t), PickAnalysisOutcome::Done);
    const PickAnalysis& a = t.app.picks;
    EXPECT_EQ(a.HotNumbers.first(), 20);
    // All twenty numbers have 3300 hits, so the tie rules split them: hot takes 20 down to 11 and
    // cold takes 1 to 10, each list with 10 * 3300 hits. Section 1 holds five of the numbers, 5 *
    // 3300 = 16500.
    EXPECT_EQ(a.HotHits, 33000);
    EXPECT_EQ(a.ColdHits, 33000);
    EXPECT_EQ(a.SectionCounts[1], 16500);
    EXPECT_EQ(a.NumbersToPlay, 10);
    EXPECT_EQ(a.HotCount + a.ColdCount + a.DueCount, 10);
    EXPECT_EQ(t.messages.numbers(), (QList<int>{10142}));
}

TEST(PickAnalysis, CancelledKenoQuestionLeavesTheLastAnalysis) {
    TestApp t;
    QList<FixtureDraw> draws;
    for (int i = 0; i < 10; ++i) {
        QList<int> numbers;
        // Each draw is a run of twenty consecutive numbers, moved up by three from one draw to the
        // next. The modulo keeps the values within 1 to 80 should the run pass the top.
        for (int n = 1; n <= 20; ++n)
            numbers << (n + 3 * i - 1) % 80 + 1;
        draws << FixtureDraw{kDay.addDays(i), numbers};
    }
    Load(t, kKeno, draws);
    EXPECT_EQ(Process(t), PickAnalysisOutcome::Cancelled);  // no answer queued: the box is cancelled
    EXPECT_TRUE(t.app.picks.isEmpty());
}

// ---- The Keno question ------------------------------------------------------------------------

TEST(PickAnalysis, KenoQuestionAnswers) {
    struct Case {
        QStringList answers;
        std::optional<int> n;
        int asked;
    };
    // Halves go to the even neighbour, so 7.5 becomes 8 but 6.5 becomes 6. An empty or blank
    // answer counts as a cancel and is not asked again, unlike an answer that is out of range or
    // no number.
    const Case cases[] = {
        {{"7.5"}, 8, 1},
        {{"6.5"}, 6, 1},
        {{"11", "abc", "4"}, 4, 3},  // out of range, not a number: asked again
        {{"0", ""}, std::nullopt, 2},
        {{"  "}, std::nullopt, 1},
    };
    for (const Case& c : cases) {
        TestApp t;
        t.app.lottery.LotteryType = 1;
        t.app.lottery.MinPlay = 1;
        t.app.lottery.MaxPlay = 10;
        for (const QString& answer : c.answers)
            t.messages.inputAnswers << answer;
        EXPECT_EQ(AskNumbersPerSet(t.app), c.n) << c.answers.join('|').toStdString();
        ASSERT_EQ(t.messages.shown.size(), c.asked);
        const RecordedMessage& first = t.messages.shown.first();
        EXPECT_EQ(first.number, 10142);
        EXPECT_TRUE(first.text.endsWith("between 1 and 10")) << first.text.toStdString();
        EXPECT_EQ(first.defaultAnswer, "10");
        EXPECT_FALSE(first.beep);
        // The first question is silent and only a repeated one beeps. With a single question, the
        // last message is also the first, so no beep is expected.
        EXPECT_EQ(t.messages.shown.last().beep, c.asked > 1);
    }

    TestApp t;
    t.app.lottery.LotteryType = 1;
    t.app.lottery.MinPlay = t.app.lottery.MaxPlay = 5;
    // With equal limits there is nothing to choose, so the value comes back without a question.
    // The other lottery type below takes its count from BallsDrawn instead.
    EXPECT_EQ(AskNumbersPerSet(t.app), 5);
    t.app.lottery.LotteryType = 2;
    t.app.lottery.BallsDrawn = 6;
    EXPECT_EQ(AskNumbersPerSet(t.app), 6);
    EXPECT_TRUE(t.messages.shown.isEmpty());
}

// ---- Rankings ---------------------------------------------------------------------------------

TEST(PickRankings, CountsAndAbsencesCompareAsNumbers) {
    // Text keys would put 10000 before 9999 and an absence of 100 before 99.
    const auto counts = Counts({{5, 10000}, {6, 9999}, {7, 3}, {8, 3}});
    // Ten were asked for but only four come back: numbers with a count of 0 are left out, not used
    // as filler. On the tie at 3 hits, 8 comes before 7 here and after it in the cold list.
    EXPECT_EQ(RankHot(counts, 1, 49, 10), (QList<int>{5, 6, 8, 7}));
    EXPECT_EQ(RankCold(counts, 1, 49, 3), (QList<int>{7, 8, 6}));

    std::array<int, 100> absences;
    // -1 marks a number never drawn, 0 one present in the latest draw. Cells outside 1 to 49 stay
    // at -1, so a ranking that strayed outside its range would list them first.
    absences.fill(-1);
    for (int n = 1; n <= 49; ++n)
        absences[std::size_t(n)] = 0;
    absences[3] = 100;
    absences[4] = 99;
    absences[9] = 99;
    absences[40] = -1;  // never drawn: first
    // After the number never drawn come the longest absences. 9 and 4 are both absent for 99
    // draws, and the higher number goes first.
    EXPECT_EQ(RankDue(absences, 1, 49, 4), (QList<int>{40, 3, 9, 4}));

    const auto sections = Sections({{1, 1000}, {2, 999}, {7, 1000}});
    EXPECT_EQ(BestSection(sections), 7);  // the higher section on a tie
    EXPECT_EQ(BestSection(Sections({{1, 1000}, {2, 999}})), 1);
}

TEST(PickRankings, SumRangeRoundsHalvesToEven) {
    EXPECT_EQ(SumRangeOf(21, 255), (SumRange{104, 172}));    // 138: 103.5, 172.5
    // The middle is rounded before its 75 and 125 percent are taken. Left at 100.5, the upper
    // limit would be 125.625 and round to 126, not 125.
    EXPECT_EQ(SumRangeOf(100, 101), (SumRange{75, 125}));    // 100.5 -> 100
    EXPECT_EQ(SumRangeOf(101, 102), (SumRange{76, 128}));    // 101.5 -> 102: 76.5, 127.5
}

// ---- Targets ----------------------------------------------------------------------------------

TEST(PickTargets, OddAndEvenAlwaysMakeN) {
    struct Case {
        qint64 odd, even;
        int draws, n;
        int oddTarget, evenTarget;
    };
    // A share is the hits divided by draws times the rounded average, not by the total hits. For 7
    // and 7 over 10 draws the average 1.4 becomes 1, so each share is 0.7 and the two do not add
    // up to 1. Both targets then round to 4 of 6, and odd gives back two.
    const Case cases[] = {
        {45, 55, 10, 6, 3, 3},  // 2.7 and 3.3
        {45, 55, 10, 5, 2, 3},  // 2.25 and 2.75
        {50, 50, 10, 5, 2, 3},  // 2.5 and 2.5: the missing one to even
        {50, 50, 10, 7, 3, 4},  // 3.5 and 3.5 both round up: odd gives one back
        {7, 7, 10, 6, 2, 4},    // shares 0.7 and 0.7: 4 and 4
        {2, 4, 10, 6, 1, 5},    // shares 0.2 and 0.4: 1 and 2, the larger takes the rest
        {60, 40, 10, 6, 4, 2},  // 3.6 and 2.4
    };
    for (const Case& c : cases) {
        PickAnalysis a;
        a.OddCount = c.odd;
        a.EvenCount = c.even;
        a.SampleDrawCount = c.draws;
        // Must be set before the call, since the targets divide by it. Rounding matters: 6 hits in
        // 10 draws average 0.6, which becomes 1.
        a.AverageNumbers = int(RoundHalfEven(double(c.odd + c.even) / c.draws));
        ComputePickTargets(a, c.n, 2, PickRules::Bets());
        EXPECT_EQ(a.OddTargets, c.oddTarget) << c.odd << "/" << c.even << " N " << c.n;
        EXPECT_EQ(a.EvenTargets, c.evenTarget) << c.odd << "/" << c.even << " N " << c.n;
    }
}

TEST(PickTargets, PowerballChoiceAndListCounts) {
    struct Case {
        qint32 hot, cold, due;
        int choice;
    };
    // Cold or due is chosen only when it beats both other lists outright. With 4, 9 and 9 neither
    // does, so the choice falls back to hot although hot has the fewest hits.
    const Case powerballs[] = {{12, 12, 5, 1}, {4, 9, 9, 1}, {3, 5, 9, 3}, {3, 9, 5, 2}, {9, 3, 5, 1}};
    for (const Case& c : powerballs) {
        PickAnalysis a;
        a.OddCount = a.EvenCount = 30;
        a.SampleDrawCount = 10;
        a.AverageNumbers = 6;
        a.HotHits = 30;
        a.ColdHits = a.DueHits = 10;
        a.PowerballHotHits = c.hot;
        a.PowerballColdHits = c.cold;
        a.PowerballDueHits = c.due;
        ComputePickTargets(a, 6, 3, PickRules::Bets());
        EXPECT_EQ(a.PowerballChoice, c.choice) << c.hot << " " << c.cold << " " << c.due;
        // Hits 30, 10, 10: 3.6, 1.2 and 1.2.
        EXPECT_EQ(std::tuple(a.HotCount, a.ColdCount, a.DueCount), std::tuple(4, 1, 1));
    }

    // Other lotteries leave the choice alone.
    PickAnalysis lotto;
    lotto.SampleDrawCount = 10;
    lotto.AverageNumbers = 6;
    lotto.OddCount = lotto.EvenCount = 30;
    lotto.PowerballHotHits = 5;
    ComputePickTargets(lotto, 6, 2, PickRules::Bets());
    EXPECT_EQ(lotto.PowerballChoice, 0);
    EXPECT_FALSE(lotto.PowerballOdd);
}

TEST(PickTargets, WheelSide) {
    struct Case {
        qint64 odd, even;
        qint32 hot, cold, due;
        int n;
        int oddTarget, evenTarget, hotCount, coldCount, dueCount;
    };
    // The three counts must add up to N as well. In the last row the hits 23, 4 and 3 of 30 would
    // map one to one onto N 30; hot stops at the 20 numbers its list can hold, and due rises from
    // 3 to 6.
    const Case cases[] = {
        {60, 40, 10, 10, 10, 15, 9, 6, 5, 5, 5},   // odd share 0.6
        {60, 40, 10, 10, 10, 25, 15, 10, 9, 8, 8},  // 8.33 each, the hot count takes the rest
        {50, 50, 23, 4, 3, 30, 15, 15, 20, 4, 6},   // hot 23 capped at 20, due 3 more
    };
    for (const Case& c : cases) {
        PickAnalysis a;
        a.OddCount = c.odd;
        a.EvenCount = c.even;
        a.SampleDrawCount = 10;
        a.AverageNumbers = 10;
        a.HotHits = c.hot;
        a.ColdHits = c.cold;
        a.DueHits = c.due;
        a.PowerballChoice = 17;  // the due Powerball of the pass
        ComputePickTargets(a, c.n, 3, PickRules::Wheels());
        EXPECT_EQ(std::tuple(a.OddTargets, a.EvenTargets), std::tuple(c.oddTarget, c.evenTarget)) << c.n;
        EXPECT_EQ(std::tuple(a.HotCount, a.ColdCount, a.DueCount), std::tuple(c.hotCount, c.coldCount, c.dueCount))
            << c.n;
        // Under the wheel rules the field already holds the ball itself, so the targets must not
        // replace it with a list code, even for a Powerball lottery.
        EXPECT_EQ(a.PowerballChoice, 17);
    }
}

// ---- The plan ---------------------------------------------------------------------------------

TEST(PickPlan, SectionPlansOfTheExamples) {
    struct Case {
        const char* what;
        std::array<qint32, SectionCount + 1> sections;
        int n, highest;
        PickRules rules;
        QList<SectionPlanRow> rows;
        // Set when numbers had to be added to rows after the shares were rounded. Lowering a row
        // to what is left does not set it, as the 30/30/30/10 case shows.
        bool adjusted;
    };
    // Sections are served from the most hits down, the higher section first on a tie, until N is
    // used up, while the finished rows are listed in ascending order. With 30/30/30/10 and N 5
    // each large share is 1.5 and rounds to 2: sections 3 and 2 take two each, and section 1 gets
    // the one left.
    const Case cases[] = {
        {"ten equal sections, N 6: the six highest, one each",
         Sections({{1, 5}, {2, 5}, {3, 5}, {4, 5}, {5, 5}, {6, 5}, {7, 5}, {8, 5}, {9, 5}, {10, 5}}), 6, 49,
         PickRules::Bets(),
         {{1, 21, 25}, {1, 26, 30}, {1, 31, 35}, {1, 36, 40}, {1, 41, 45}, {1, 46, 49}}, false},
        {"eight equal sections, N 10: the lowest gets two more",
         Sections({{1, 9}, {3, 9}, {5, 9}, {7, 9}, {9, 9}, {11, 9}, {13, 9}, {15, 9}}), 10, 80, PickRules::Bets(),
         {{3, 1, 5}, {1, 11, 15}, {1, 21, 25}, {1, 31, 35}, {1, 41, 45}, {1, 51, 55}, {1, 61, 65}, {1, 71, 75}}, true},
        {"30/30/30/10, N 5: the third row lowered to what is left",
         Sections({{1, 3}, {2, 3}, {3, 3}, {4, 1}}), 5, 49, PickRules::Bets(),
         {{1, 1, 5}, {2, 6, 10}, {2, 11, 15}}, false},
        {"no row asks more than its section holds",
         Sections({{1, 90}, {2, 10}}), 10, 80, PickRules::Bets(), {{5, 1, 5}, {5, 6, 10}}, true},
        {"the last section ends at the highest number and holds only that many",
         Sections({{10, 90}, {1, 10}}), 6, 49, PickRules::Bets(), {{2, 1, 5}, {4, 46, 49}}, true},
        {"wheels: rows of 0 stay, the number left goes to the first row",
         Sections({{1, 10}, {2, 10}, {3, 10}, {4, 10}, {5, 10}, {6, 4}, {7, 4}}), 6, 49, PickRules::Wheels(),
         {{2, 1, 5}, {1, 6, 10}, {1, 11, 15}, {1, 16, 20}, {1, 21, 25}, {0, 26, 30}, {0, 31, 35}}, true},
    };
    for (const Case& c : cases) {
        // For the section that ends at 49, the share is 0.9 * 6 = 5.4, so 5, but 46 to 49 holds
        // only four numbers. Section 1 starts with 0.6, rounded to 1, and takes the number left
        // over, which gives 2 and 4.
        const SectionPlan plan = ComposeSectionPlan(c.sections, c.n, c.highest, c.rules);
        EXPECT_EQ(plan.rows, c.rows) << c.what;
        EXPECT_EQ(plan.adjusted, c.adjusted) << c.what;
        int total = 0;
        for (const SectionPlanRow& row : plan.rows)
            total += row.count;
        // Whatever was rounded, capped or moved, the rows must ask for exactly N numbers together;
        // rows of 0 under the wheel rules add nothing.
        EXPECT_EQ(total, c.n) << c.what;
    }
}
