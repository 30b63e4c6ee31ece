// The summary of a lottery shown before its header is written.
#include "databases/lottery_summary.h"

#include "core/app_state.h"
#include "support/test_app.h"

#include <gtest/gtest.h>

namespace {

// A complete Lotto header that the cases copy and change. Character n of the prize flags stands
// for n matched balls, so "0001111000" pays for 3 to 6. The draw days start on Sunday: "0001001"
// is Wednesday and Saturday.
LotteryHeader Lotto() {
    LotteryHeader h;
    h.CountryName = "Canada";
    h.StateName = "Ontario";
    h.LotteryName = "Lotto 6/49";
    h.LotteryType = 2;
    h.BallsDrawn = 6;
    h.HighestNumber = 49;
    h.ExtraBallCount = 1;
    h.DrawsPerDay = 1;
    h.DrawDays = "0001001";
    h.RegularPrizeFlags = "0001111000";
    h.ExtraPrizeFlags = "0000010000";
    h.LotteryComments = "Wednesday and Saturday";
    return h;
}

// Joins the label and value of each line, so one list comparison covers texts, order and number of
// lines.
QStringList Texts(const QList<SummaryLine>& lines) {
    QStringList texts;
    for (const SummaryLine& line : lines)
        texts << line.label + "|" + line.value;
    return texts;
}

}  // namespace

// Each set flag becomes its position over the balls drawn, and the extra prizes add a plus: flag 5
// of 6 balls gives {5/6+}. Position 0 counts too, as {0/6}. With no flag set, or no flags at all,
// the text is empty.
TEST(LotterySummary, PrizeStructures) {
    EXPECT_EQ(DescribeRegularPrizes("0001111000", 6), "{3/6} {4/6} {5/6} {6/6}");
    EXPECT_EQ(DescribeExtraPrizes("0000010000", 6), "{5/6+}");
    EXPECT_EQ(DescribeRegularPrizes("1000000000", 6), "{0/6}");
    EXPECT_EQ(DescribeRegularPrizes("1111111111", 9), "{0/9} {1/9} {2/9} {3/9} {4/9} {5/9} {6/9} {7/9} {8/9} {9/9}");
    EXPECT_EQ(DescribeExtraPrizes("0000000000", 6), "");
    EXPECT_EQ(DescribeRegularPrizes("", 6), "");
}

TEST(LotterySummary, ElevenLinesByTypeInBothLanguages) {
    LotteryHeader lotto = Lotto();
    LotteryHeader noBonus = Lotto();
    // The copied extra flags still hold a prize for 5. The count of 0 must win, so the line reads
    // "not applicable" and not {5/6+}.
    noBonus.ExtraBallCount = 0;  // whatever its flags hold
    noBonus.LotteryComments.clear();
    // For Keno the minimum and maximum bet take the place of the two prize lines, which keeps the
    // summary at eleven lines.
    LotteryHeader keno;
    keno.CountryName = "United States";
    keno.StateName = "New York";
    keno.LotteryName = "Quick Draw";
    keno.LotteryType = 1;
    keno.BallsDrawn = 20;
    keno.HighestNumber = 80;
    keno.MinPlay = 1;
    keno.MaxPlay = 10;
    keno.DrawsPerDay = 1;
    keno.DrawDays = "1111111";
    LotteryHeader powerball = Lotto();
    powerball.LotteryType = 3;
    powerball.BallsDrawn = 5;
    powerball.HighestNumber = 69;
    powerball.DrawsPerDay = 2;
    // Flag 6 is set although 5 balls are drawn. The summary describes flags as they are stored,
    // without limiting them to the balls, hence {6/5}.
    powerball.RegularPrizeFlags = "0000011000";
    // Extra balls exist here but no prize is chosen for them, so the value is empty, unlike the
    // "not applicable" of a lottery without bonus.
    powerball.ExtraPrizeFlags = "0000000000";

    struct Case {
        const char* what;
        LotteryHeader header;
        int language;
        QStringList lines;
    };
    // The French labels are written as UTF-8 bytes. One literal is split before "es" because a hex
    // escape goes on as long as hex digits follow, and the e would be read as part of it.
    const Case cases[] = {
        {"Lotto", lotto, 0,
         {"Country  :|Canada", "State (Province)  :|Ontario", "Lottery name  :|Lotto 6/49",
          "Lottery type  :|Lotto 6 on 49 {bonus ball}", "Total balls drawn  :|6", "Highest number  :|49",
          "Prize structure (regular balls)  :|{3/6} {4/6} {5/6} {6/6}", "Prize structure (extra ball(s))  :|{5/6+}",
          "Draw(s) per day  :|1", "Draw day(s)  :|Wed -Sat", "Comments  :|Wednesday and Saturday"}},
        {"Lotto without bonus", noBonus, 0,
         {"Country  :|Canada", "State (Province)  :|Ontario", "Lottery name  :|Lotto 6/49",
          "Lottery type  :|Lotto 6 on 49 {no bonus ball}", "Total balls drawn  :|6", "Highest number  :|49",
          "Prize structure (regular balls)  :|{3/6} {4/6} {5/6} {6/6}", "Prize structure (extra ball(s))  :|not applicable",
          "Draw(s) per day  :|1", "Draw day(s)  :|Wed -Sat", "Comments  :|"}},
        {"Keno", keno, 0,
         {"Country  :|United States", "State (Province)  :|New York", "Lottery name  :|Quick Draw",
          "Lottery type  :|Keno 20", "Total balls drawn  :|20", "Highest number  :|80", "Minimum bet  :|1",
          "Maximum bet  :|10", "Draw(s) per day  :|1", "Draw day(s)  :|Sun -Mon -Tue -Wed -Thu -Fri -Sat",
          "Comments  :|"}},
        {"Powerball", powerball, 0,
         {"Country  :|Canada", "State (Province)  :|Ontario", "Lottery name  :|Lotto 6/49", "Lottery type  :|Powerball 5",
          "Total balls drawn  :|5", "Highest number  :|69", "Prize structure (regular balls)  :|{5/5} {6/5}",
          "Prize structure (extra ball(s))  :|", "Draw(s) per day  :|2", "Draw day(s)  :|Wed -Sat",
          "Comments  :|Wednesday and Saturday"}},
        {"Lotto without bonus in French", noBonus, 1,
         {"Pays  :|Canada", "\xC3\x89tat (Province)  :|Ontario", "Nom de la loterie  :|Lotto 6/49",
          "Type de loterie  :|Loto 6 sur 49 {sans bonus}", "Nombre de boules tir\xC3\xA9" "es  :|6",
          "Num\xC3\xA9ro le plus \xC3\xA9lev\xC3\xA9  :|49",
          "Structure des lots (boules r\xC3\xA9guli\xC3\xA8res)  :|{3/6} {4/6} {5/6} {6/6}",
          "Structure des lots (boule(s) extra)  :|sans objet", "Tirage(s) par jour  :|1",
          "Jour(s) de tirage  :|Mer -Sam", "Commentaires  :|"}},
    };
    for (const Case& c : cases) {
        TestApp t;
        // The labels, the style, the day names and "not applicable" follow the language; the
        // country, names and comments stay as typed.
        t.app.settings.LanguageIndex = c.language;
        EXPECT_EQ(Texts(LotterySummary(t.app, c.header)), c.lines) << c.what;
    }
}
