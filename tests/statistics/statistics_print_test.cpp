// The printed statistics reports on a recording page.
#include "statistics/statistics_print.h"

#include "core/folders.h"
#include "core/loaded_lottery.h"
#include "support/lottery_fixture.h"
#include "support/recording_surface.h"
#include "support/test_app.h"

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
    RecordingSurface print(const StatsPrintRequest& request) {
        RecordingSurface page;
        PrintStatistics(app, page, request);
        return page;
    }
};

}  // namespace

TEST(StatisticsPrint, CentreNumberCentresInThreeOrFourDigits) {
    RecordingSurface page;
    page.size = 10;
    EXPECT_EQ(CentreNumber3(page, 1000, "7"), 1100);
    EXPECT_EQ(CentreNumber4(page, 1000, "7"), 1150);
    EXPECT_EQ(CentreNumber4(page, 1000, "12345"), 950);
}

TEST(StatisticsPrint, FrequencyHeaderNamesTheSampleAndTheOrder) {
    StatsPrint t;
    t.app.settings.DrawSequence = 2;
    t.app.chain.OptionOrCount = 2;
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
        t.app.chain.OptionOrCount = c.option;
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
