// The printed statistics reports on a recording page.
#include "statistics/statistics_print.h"

#include "core/folders.h"
#include "core/loaded_lottery.h"
#include "support/lottery_fixture.h"
#include "support/recording_surface.h"
#include "support/test_app.h"
#include "statistics/number_size.h"
#include "statistics/odd_even.h"
#include "statistics/selection_frequency.h"
#include "statistics/skipping_habit.h"
#include "statistics/sums.h"

#include <gtest/gtest.h>

namespace {

struct StatsPrint : TestApp {
    explicit StatsPrint(const QString& parameters = QStringLiteral("2064500000000002")) {
        app.folders.ProgramFolder = path("Quarvelline/");
        MakeFolders(app);
        LotteryFixture fixture(parameters, QStringLiteral("0001001"));
        fixture.name = QStringLiteral("Lotto 6/45");
        for (int i = 0; i < 12; ++i)
            fixture.draw(QDate(2026, 1, 3).addDays(7 * i), {1, 2, 3, 4, 5, 6}, {}, {7, 8, 9, 10, 11, 12});
        LoadLottery(app, fixture.write(app.folders.DatabaseFolder + "Lotto.db"));
        app.range = {11, 20, QString()};
    }
    // The request of report 1 for numbers 1 to n, number k drawn 100 - k times.
    static StatsPrintRequest Frequencies(int n, int sortOption = 0) {
        StatsPrintRequest request;
        request.report = 1;
        request.sortOption = sortOption;
        for (int k = 1; k <= n; ++k) {
            request.labels << QStringLiteral("{ No. %1 }").arg(k);
            request.counts << QStringLiteral("%1").arg(100 - k, 4, 10, QLatin1Char('0'));
        }
        return request;
    }
    // The request of report 2: numbers 5 and 12 found on `matches` records from 20 on, every
    // other record, each a week after the one before.
    static StatsPrintRequest Selection(int matches) {
        auto result = std::make_shared<SelectionResult>();
        result->selected = {5, 12};
        result->sample = {11, 20};
        for (int i = 0; i < matches; ++i) {
            SelectionMatch match;
            match.record = 20 + 2 * i;
            match.day = qint32(QDate(2026, 1, 3).addDays(7 * i).toJulianDay());
            match.skip = i == 0 ? 9 : 1;
            result->matches << match;
        }
        StatsPrintRequest request;
        request.report = 2;
        request.selection = result;
        return request;
    }
    // The request of report 3 for number 7, one count per skip length.
    static StatsPrintRequest Skips(const QList<qint32>& counts) {
        auto result = std::make_shared<SkipResult>();
        result->ChosenNumber = 7;
        result->CountTable = counts;
        result->LongestSkip = int(counts.size()) - 1;
        StatsPrintRequest request;
        request.report = 3;
        request.skips = result;
        return request;
    }
    // The request with the extra-numbers option the analysis ran with.
    StatsPrintRequest withOption(StatsPrintRequest request) const {
        request.extraOption = extraOption;
        return request;
    }
    RecordingSurface print(const StatsPrintRequest& request) {
        RecordingSurface page;
        PrintStatistics(app, page, withOption(request));
        return page;
    }
    int extraOption = 0;
};

}  // namespace

TEST(StatisticsPrint, FrequencyHeaderNamesTheSampleAndTheOrder) {
    StatsPrint t;
    t.app.settings.DrawSequence = 2;
    t.extraOption = 2;
    const RecordingSurface page = t.print(StatsPrint::Frequencies(45, 1));
    const QList<QStringList> lines = page.lines();
    ASSERT_GE(lines.size(), 8);
    EXPECT_EQ(lines[1], QStringList({"Lottery name  :", "Lotto 6/45", "Lottery type  :", "Lotto "}));
    EXPECT_EQ(lines[2], QStringList({"Country  :", "Canada", "State (Province)  :", "Ontario"}));
    EXPECT_EQ(lines[3], QStringList({"First draw selected  :", "01/10/2026", "Last draw selected  :", "03/14/2026"}));
    EXPECT_EQ(lines[4], QStringList({"Total draws  :", "10", "Draw sequence  :", "Only second draw"}));
    EXPECT_EQ(lines[5], QStringList({"Current date  :", "12/17/2026"}));
    EXPECT_EQ(lines[6], QStringList{"Statistical analysis - Frequency of single numbers"});
    EXPECT_EQ(lines[7], QStringList{"( Sorted in ascending order - extra number(s) NOT included )"});
    EXPECT_EQ(page.find("Lotto 6/45")->x, 3300);
    EXPECT_EQ(page.find("Only second draw")->x, 9080);
    EXPECT_TRUE(page.find("12/17/2026")->bold);
    EXPECT_EQ(page.find("Statistical analysis - Frequency of single numbers")->size, 12);

    // The option line follows the extra-numbers option and the list's order.
    struct Case {
        int option, sort;
        const char* line;
    };
    const Case cases[] = {{1, 0, "( Sorted by number - extra number(s) included )"},
                          {3, 0, "( Sorted by number )"},
                          {3, 2, "( Sorted in decreasing order )"},
                          {1, 2, "( Sorted in decreasing order - extra number(s) included )"}};
    for (const Case& c : cases) {
        t.extraOption = c.option;
        EXPECT_TRUE(t.print(StatsPrint::Frequencies(45, c.sort)).find(c.line)) << c.line;
    }
}

TEST(StatisticsPrint, OneDrawADaySaysNotApplicableInItalics) {
    StatsPrint t(QStringLiteral("2064500000000001"));
    t.app.lottery.DrawsPerDay = 1;
    const RecordingSurface page = t.print(StatsPrint::Frequencies(45));
    const auto* sequence = page.find("not applicable");
    ASSERT_TRUE(sequence);
    EXPECT_TRUE(sequence->italic);
    EXPECT_EQ(sequence->x, 9080);
    EXPECT_FALSE(page.find("Draw sequence  :")->italic);
    EXPECT_FALSE(page.find("Current date  :")->italic);
}

TEST(StatisticsPrint, FrequenciesStandInColumnsOfTwentyUpToTheHighestNumber) {
    StatsPrint t;
    // The list of a 45-number lottery, and lines beyond it that a list never holds.
    StatsPrintRequest request = StatsPrint::Frequencies(49);
    const RecordingSurface page = t.print(request);
    const auto* first = page.find("{ No. 1 }");
    const auto* twentyFirst = page.find("{ No. 21 }");
    const auto* fortyFirst = page.find("{ No. 41 }");
    const auto* last = page.find("{ No. 45 }");
    ASSERT_TRUE(first && twentyFirst && fortyFirst && last);
    EXPECT_EQ(first->x, 800);
    EXPECT_EQ(twentyFirst->x, 2800);
    EXPECT_EQ(fortyFirst->x, 4800);
    // Every column starts at the same height.
    EXPECT_EQ(twentyFirst->y, first->y);
    EXPECT_EQ(fortyFirst->y, first->y);
    EXPECT_EQ(last->y, first->y + 4 * 200);
    EXPECT_EQ(page.find("{ No. 46 }"), nullptr);
    // The count without its leading zeros, centred in a slot of "0000" 1100 twips on.
    EXPECT_EQ(page.lineAt(1, first->y).mid(0, 6), QStringList({"{ No. 1 }", "99", "{ No. 21 }", "79", "{ No. 41 }", "59"}));
    const auto* count = page.find("99");
    EXPECT_EQ(count->x, 800 + 1100 + 100);
    EXPECT_EQ(count->y, first->y);
}

TEST(StatisticsPrint, SelectionReportNamesTheSelectionAndListsDrawDateAndSkip) {
    StatsPrint t;
    t.extraOption = 1;
    StatsPrintRequest request = StatsPrint::Selection(3);
    // A draw number past 9,999 prints whole.
    auto result = std::make_shared<SelectionResult>(*request.selection);
    result->matches[2].record = 10024;
    result->matches[2].skip = 9984;
    request.selection = result;
    const RecordingSurface page = t.print(request);
    const QList<QStringList> lines = page.lines();
    ASSERT_GE(lines.size(), 13);
    EXPECT_EQ(lines[4], QStringList({"Total draws  :", "10", "Draw sequence  :", "Both draws"}));
    EXPECT_EQ(lines[5], QStringList({"Selected numbers  :", "05 12", "Number of occurence found  :", "3"}));
    EXPECT_EQ(lines[6], QStringList({"Current date  :", "12/17/2026"}));
    EXPECT_EQ(lines[7], QStringList{"Statistical analysis - Frequency of multiple numbers selection"});
    EXPECT_EQ(lines[8], QStringList{"( Extra number(s) included )"});
    EXPECT_EQ(lines[9], QStringList{"Draw number, date and skip (gap between occurences)"});
    EXPECT_EQ(lines[10], QStringList({" # 11", "01/03/2026", "9"}));
    EXPECT_EQ(lines[11], QStringList({" # 13", "01/10/2026", "1"}));
    EXPECT_EQ(lines[12], QStringList({" # 10015", "01/17/2026", "9984"}));
    // Reports 1 and 2 put their values at 3300 and 9080, in bold for the selection and the count.
    for (const char* value : {"05 12", "3"}) {
        const auto* printed = page.find(value);
        ASSERT_TRUE(printed) << value;
        EXPECT_TRUE(printed->bold) << value;
    }
    EXPECT_EQ(page.find("05 12")->x, 3300);
    // A label that reaches its value column moves the column a gap past its end.
    EXPECT_EQ(page.find("3")->x, 6500 + 2800 + 100);
    EXPECT_EQ(page.find("Both draws")->x, 6500 + 2800 + 100);
    // The draw at 800, its date 800 further (here a gap past " # 10015", which reaches it), its
    // skip centred in "0000" 2000 further.
    const auto* draw = page.find(" # 11");
    EXPECT_EQ(draw->x, 800);
    EXPECT_FALSE(draw->bold);
    EXPECT_EQ(page.find("01/03/2026")->x, 800 + 800 + 100);
    EXPECT_EQ(page.find("01/17/2026")->x, 800 + 800 + 100);
    EXPECT_EQ(page.find("9")->x, 2800 + 150);
    EXPECT_EQ(page.find("9984")->x, 2800);
    // The heading stands before the first line, with an empty line between.
    EXPECT_EQ(draw->y, page.find("Draw number, date and skip (gap between occurences)")->y + 400);
}

TEST(StatisticsPrint, SelectionRunsInThreeColumnsThenOnANewPageWithItsHeadings) {
    StatsPrint t;
    t.extraOption = 2;
    const int matches = 200;
    RecordingSurface page;
    qint64 lastDone = 0;
    ASSERT_TRUE(PrintStatistics(t.app, page, t.withOption(StatsPrint::Selection(matches)), [&](qint64 done, qint64 total) {
        EXPECT_EQ(total, matches);
        lastDone = done;
        return true;
    }));
    EXPECT_EQ(lastDone, matches);
    // Draw numbers 11, 13, ...: the k-th line is " # (9 + 2k)".
    const auto line = [&page](int k) { return page.find(QStringLiteral(" # %1").arg(9 + 2 * k)); };
    const auto* first = line(1);
    ASSERT_TRUE(first);
    // A column runs down to page height - 1440; the next starts at the same height.
    int perColumn = 0;
    while (line(perColumn + 1)->x == 800 && line(perColumn + 1)->page == 1)
        ++perColumn;
    EXPECT_GT(perColumn, 10);
    EXPECT_LE(line(perColumn)->y, 15840 - 1440);
    EXPECT_GT(line(perColumn)->y + 200, 15840 - 1440);
    EXPECT_EQ(line(perColumn + 1)->x, 4500);
    EXPECT_EQ(line(perColumn + 1)->y, first->y);
    EXPECT_EQ(line(2 * perColumn + 1)->x, 8400);
    EXPECT_EQ(line(2 * perColumn + 1)->y, first->y);
    EXPECT_EQ(line(2 * perColumn + 1)->page, 1);
    EXPECT_EQ(page.find("01/03/2026")->x, 1600);
    EXPECT_EQ(page.find(QDate(2026, 1, 3).addDays(7 * perColumn).toString("MM/dd/yyyy"))->x, 4500 + 800);
    // After the third column: a new page with the frame, the title, the option line and the
    // heading again, and the first line back at 800.
    const auto* next = line(3 * perColumn + 1);
    ASSERT_TRUE(next);
    EXPECT_EQ(next->page, 2);
    EXPECT_EQ(next->x, 800);
    EXPECT_EQ(page.log.count("new page"), 1);
    QStringList pageTwo;
    for (const auto& printed : page.printed)
        if (printed.page == 2 && printed.y < next->y)
            pageTwo << printed.text;
    EXPECT_EQ(pageTwo, QStringList({"Quarvelline", "Statistical analysis - Frequency of multiple numbers selection",
                                    "( Extra number(s) NOT included )",
                                    "Draw number, date and skip (gap between occurences)"}));
    const RecordingSurface::Printed* title = nullptr;
    for (const auto& printed : page.printed)
        if (printed.page == 2 && printed.text == "Statistical analysis - Frequency of multiple numbers selection")
            title = &printed;
    ASSERT_TRUE(title);
    EXPECT_EQ(title->x, 720);
    EXPECT_TRUE(title->bold);
    EXPECT_EQ(title->size, 12);
    EXPECT_EQ(next->size, 10);
    EXPECT_FALSE(next->bold);
    // Every match is printed once.
    EXPECT_TRUE(line(matches));
    EXPECT_FALSE(line(matches + 1));

    // Without the extra-numbers option the continuation page has no option line.
    t.extraOption = 3;
    const RecordingSurface noOption = t.print(StatsPrint::Selection(matches));
    for (const auto& printed : noOption.printed)
        EXPECT_FALSE(printed.text.startsWith("( Extra")) << printed.text.toStdString();
    EXPECT_EQ(noOption.log.count("new page"), 1);
}

TEST(StatisticsPrint, TheSelectionBodyStopsWhenTheProgressSaysSo) {
    StatsPrint t;
    RecordingSurface page;
    int calls = 0;
    EXPECT_FALSE(PrintStatistics(t.app, page, StatsPrint::Selection(50), [&](qint64, qint64) { return ++calls < 3; }));
    EXPECT_EQ(calls, 3);
    EXPECT_TRUE(page.find(" # 15"));
    EXPECT_FALSE(page.find(" # 17"));
}

TEST(StatisticsPrint, SkipReportNamesTheNumberAndListsEachSkipLength) {
    StatsPrint t;
    t.extraOption = 2;
    const RecordingSurface page = t.print(StatsPrint::Skips({10, 0, 3, 1234}));
    const QList<QStringList> lines = page.lines();
    ASSERT_EQ(lines.size(), 1 + 5 + 3 + 4);
    EXPECT_EQ(lines[5], QStringList({"Selected numbers  :", "7", "Current date  :", "12/17/2026"}));
    EXPECT_EQ(lines[6], QStringList{"Statistical analysis - Skipping habit table"});
    EXPECT_EQ(lines[7], QStringList{"( Extra number(s) NOT included )"});
    EXPECT_EQ(lines[8], QStringList{"{Skip}     Number of occurences"});
    EXPECT_EQ(lines[9], QStringList({"{ 0 }", "10"}));
    EXPECT_EQ(lines[10], QStringList({"{ 1 }", "0"}));
    EXPECT_EQ(lines[12], QStringList({"{ 3 }", "1234"}));
    // The values at 3000 (here a gap past "First draw selected  :", which reaches it) and 8780;
    // the number and today's date (on the right) in bold.
    EXPECT_EQ(page.find("Lotto 6/45")->x, 720 + 2200 + 100);
    for (const auto& [value, x] : {std::pair{"7", 720 + 2200 + 100}, {"12/17/2026", 8780}}) {
        const auto* printed = page.find(value);
        ASSERT_TRUE(printed) << value;
        EXPECT_EQ(printed->x, x) << value;
        EXPECT_TRUE(printed->bold) << value;
    }
    EXPECT_EQ(page.find("Current date  :")->x, 6500);
    EXPECT_EQ(page.find("Statistical analysis - Skipping habit table")->size, 12);
    // The skip at 800, its count centred in "000" 800 twips on, after the heading and an empty line.
    const auto* first = page.find("{ 0 }");
    EXPECT_EQ(first->x, 800);
    EXPECT_FALSE(first->bold);
    EXPECT_EQ(first->y, page.find("{Skip}     Number of occurences")->y + 400);
    const int body = int(first - page.printed.constData());
    EXPECT_EQ(page.find("10", body)->x, 1600 + 50);
    EXPECT_EQ(page.find("0", body)->x, 1600 + 100);
    EXPECT_EQ(page.find("1234", body)->x, 1600 - 50);

    t.app.settings.LanguageIndex = 1;
    const RecordingSurface french = t.print(StatsPrint::Skips({1}));
    EXPECT_TRUE(french.find("Analyse statistique - Tableau des sauts"));
    EXPECT_TRUE(french.find("{Saut}     Nombre de sorties"));
}

TEST(StatisticsPrint, ALongSkipTableRunsInThreeColumnsThenOnANewPageWithItsHeadings) {
    StatsPrint t;
    t.extraOption = 1;
    const int skips = 200;
    QList<qint32> counts;
    for (int s = 0; s < skips; ++s)
        counts << 1000 + s;
    RecordingSurface page;
    qint64 lastDone = 0;
    ASSERT_TRUE(PrintStatistics(t.app, page, t.withOption(StatsPrint::Skips(counts)), [&](qint64 done, qint64 total) {
        EXPECT_EQ(total, skips);
        lastDone = done;
        return true;
    }));
    EXPECT_EQ(lastDone, skips);
    const auto line = [&page](int s) { return page.find(QStringLiteral("{ %1 }").arg(s)); };
    const auto* first = line(0);
    ASSERT_TRUE(first);
    int perColumn = 0;
    while (line(perColumn)->x == 800 && line(perColumn)->page == 1)
        ++perColumn;
    EXPECT_GT(perColumn, 10);
    EXPECT_LE(line(perColumn - 1)->y, 15840 - 1440);
    EXPECT_GT(line(perColumn - 1)->y + 200, 15840 - 1440);
    EXPECT_EQ(line(perColumn)->x, 4500);
    EXPECT_EQ(line(perColumn)->y, first->y);
    EXPECT_EQ(line(2 * perColumn)->x, 8400);
    EXPECT_EQ(line(2 * perColumn)->y, first->y);
    EXPECT_EQ(line(2 * perColumn)->page, 1);
    // The count stays in its own column: centred in "000" 800 twips after the skip, here moved
    // right so that the widest count ("1199", half a digit wider than "000" on each side) stays
    // a gap from the widest skip ("{ 199 }").
    EXPECT_EQ(page.find(QString::number(1000 + perColumn))->x, 4500 + 700 + 100);
    // After the third column: a new page with the frame, the skipping-habit title, the option
    // line and the column heading again, and the first line back at 800.
    const auto* next = line(3 * perColumn);
    ASSERT_TRUE(next);
    EXPECT_EQ(next->page, 2);
    EXPECT_EQ(next->x, 800);
    EXPECT_EQ(next->size, 10);
    EXPECT_EQ(page.log.count("new page"), 1);
    QStringList pageTwo;
    for (const auto& printed : page.printed)
        if (printed.page == 2 && printed.y < next->y)
            pageTwo << printed.text;
    EXPECT_EQ(pageTwo, QStringList({"Quarvelline", "Statistical analysis - Skipping habit table",
                                    "( Extra number(s) included )", "{Skip}     Number of occurences"}));
    // Every skip length is printed once.
    EXPECT_TRUE(line(skips - 1));
    EXPECT_FALSE(line(skips));

    // The progress can stop the body between two lines.
    int calls = 0;
    RecordingSurface stopped;
    EXPECT_FALSE(PrintStatistics(t.app, stopped, StatsPrint::Skips(counts), [&](qint64, qint64) { return ++calls < 3; }));
    EXPECT_TRUE(stopped.find("{ 2 }"));
    EXPECT_FALSE(stopped.find("{ 3 }"));
}

TEST(StatisticsPrint, OddEvenReportHasALineForEachSplit) {
    StatsPrint t;
    auto result = std::make_shared<OddEvenResult>();
    result->NumbersPerDraw = 6;
    result->CountTable[5][1] = 12;   // 1 odd, 5 even
    result->CountTable[1][5] = 3;    // 5 odd, 1 even
    result->CountTable[0][6] = 1234; // all odd
    StatsPrintRequest request;
    request.report = 4;
    request.oddEven = result;
    const RecordingSurface page = t.print(request);
    const QList<QStringList> lines = page.lines();
    ASSERT_EQ(lines.size(), 1 + 5 + 2 + 7);
    EXPECT_EQ(lines[5], QStringList({"Current date  :", "12/17/2026"}));
    EXPECT_EQ(lines[6], QStringList{"Statistical analysis - Distribution of Odd/Even numbers"});
    EXPECT_EQ(lines[7], QStringList{"{ Odd numbers / Even numbers }"});  // no option line for option 0
    EXPECT_EQ(lines[8], QStringList({"{  0  /  6  }", "Total  :  ", "0"}));
    EXPECT_EQ(lines[9], QStringList({"{  1  /  5  }", "Total  :  ", "12"}));
    EXPECT_EQ(lines[13], QStringList({"{  5  /  1  }", "Total  :  ", "3"}));
    EXPECT_EQ(lines[14], QStringList({"{  6  /  0  }", "Total  :  ", "1234"}));
    // Reports 3 to 6 put their values at 3000 and 8780, the left ones here a gap past
    // "First draw selected  :", which reaches 3000.
    EXPECT_EQ(page.find("Lotto 6/45")->x, 720 + 2200 + 100);
    EXPECT_EQ(page.find("Lotto ")->x, 8780);
    EXPECT_EQ(page.find("12/17/2026")->x, 720 + 2200 + 100);
    EXPECT_EQ(page.find("01/10/2026")->x, 720 + 2200 + 100);
    EXPECT_TRUE(page.find("12/17/2026")->bold);
    const auto* split = page.find("{  1  /  5  }");
    EXPECT_EQ(split->x, 1000);
    EXPECT_EQ(page.find("Total  :  ")->x, 4000);
    // The count centred in "000" 200 twips after "Total  :  ".
    EXPECT_EQ(page.find("12")->x, 4000 + 1000 + 200 + 50);
    EXPECT_EQ(page.find("1234")->x, 4000 + 1000 + 200 - 50);
}

TEST(StatisticsPrint, SizeAndSumReportsPrintTheListLines) {
    StatsPrint t;
    t.extraOption = 1;
    auto sizes = std::make_shared<SizeResult>();
    sizes->Blocks = MakeBlocks(45, 2);
    for (int k = 1; k <= sizes->Blocks.BlockCount(); ++k)
        sizes->CountTable << 10 * k;
    StatsPrintRequest request;
    request.report = 5;
    request.sizes = sizes;
    const RecordingSurface sizePage = t.print(request);
    QList<QStringList> lines = sizePage.lines();
    const QStringList sizeLines = SizeListLines(t.app, *sizes);
    ASSERT_EQ(sizeLines.size(), 5);
    ASSERT_EQ(lines.size(), 1 + 5 + 2 + 5);
    EXPECT_EQ(lines[6], QStringList{"Statistical analysis - Distribution by number's size"});
    EXPECT_EQ(lines[7], QStringList{"( Extra number(s) included )"});
    for (int k = 0; k < 5; ++k)
        EXPECT_EQ(lines[8 + k], QStringList{sizeLines[k]});
    EXPECT_EQ(lines[12], QStringList{"Numbers from  41  to  45     =     50  found"});
    EXPECT_EQ(sizePage.find(sizeLines[0])->x, 720);
    EXPECT_EQ(sizePage.find(sizeLines[0])->y, sizePage.find("( Extra number(s) included )")->y + 600);

    auto sums = std::make_shared<SumResult>();
    sums->Limits = SumLimitsFor(t.app.lottery, 6);
    for (int i = 1; i <= 9; ++i)
        sums->CountTable[std::size_t(i)] = i;
    request = StatsPrintRequest();
    request.report = 6;
    request.sums = sums;
    t.extraOption = 3;
    RecordingSurface sumPage = t.print(request);
    lines = sumPage.lines();
    const QStringList sumLines = SumListLines(t.app, *sums);
    ASSERT_EQ(lines.size(), 1 + 5 + 1 + 9);
    EXPECT_EQ(lines[6], QStringList{"Statistical analysis - Distribution of the sum of numbers"});
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(lines[7 + i], QStringList{sumLines[i] + " draw(s)"});
    EXPECT_TRUE(lines[15].first().endsWith("= 9 draw(s)")) << lines[15].first().toStdString();
    // Without an option line the list follows the title after one empty line.
    EXPECT_EQ(sumPage.find(sumLines[0] + " draw(s)")->y,
              sumPage.find("Statistical analysis - Distribution of the sum of numbers")->y + 240 + 200);

    t.app.settings.LanguageIndex = 1;
    sumPage = t.print(request);
    EXPECT_TRUE(sumPage.texts().last().endsWith("= 9 tirage(s)")) << sumPage.texts().last().toStdString();
    EXPECT_TRUE(sumPage.find("Analyse statistique - Répartition de la somme des numéros"));
}

TEST(StatisticsPrint, AReportIsPrintableOnlyWithItsResult) {
    StatsPrintRequest request;
    for (int report : {2, 3, 4, 5, 6, 7}) {
        request.report = report;
        EXPECT_FALSE(StatsReportBuilt(request)) << report;
    }
    request.selection = std::make_shared<const SelectionResult>();
    request.oddEven = std::make_shared<const OddEvenResult>();
    request.sizes = std::make_shared<const SizeResult>();
    request.sums = std::make_shared<const SumResult>();
    request.report = 3;
    EXPECT_FALSE(StatsReportBuilt(request));
    request.skips = std::make_shared<const SkipResult>();
    for (int report : {1, 2, 3, 4, 5, 6}) {
        request.report = report;
        EXPECT_TRUE(StatsReportBuilt(request)) << report;
    }
}
