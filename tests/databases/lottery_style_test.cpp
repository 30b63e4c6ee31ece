/*
 * Checks two short texts shown in the program's language, English for index 0 and French for 1:
 * the style of a lottery, built from its header, and the long date of a draw, decoded from its
 * stored code. Both read the language from the app's settings, so it is set before each call.
 */
#include "core/app_state.h"
#include "core/number_codes.h"
#include "databases/lottery_style.h"
#include "support/test_app.h"

#include <gtest/gtest.h>

// Any number of extra balls above 0 reads as a bonus, 2 as well as 1. Types 0 and 4 give an empty
// text.
TEST(LotteryStyle, TextOfEachTypeInBothLanguages) {
    const struct {
        int type, balls, highest, extras, language;
        const char* text;
    } cases[] = {
        {1, 20, 80, 0, 0, "Keno 20"},
        {2, 6, 49, 1, 0, "Lotto 6 on 49 {bonus ball}"},
        {2, 6, 49, 0, 0, "Lotto 6 on 49 {no bonus ball}"},
        {2, 7, 47, 2, 1, "Loto 7 sur 47 {bonus}"},
        {3, 5, 69, 1, 0, "Powerball 5"},
        {4, 5, 69, 1, 0, ""},
        {0, 0, 0, 0, 0, ""},
    };
    for (const auto& c : cases) {
        TestApp t;
        t.app.settings.LanguageIndex = c.language;
        LotteryHeader header;
        header.LotteryType = c.type;
        header.BallsDrawn = c.balls;
        header.HighestNumber = c.highest;
        header.ExtraBallCount = c.extras;
        EXPECT_EQ(GetStyle(t.app, header), QString::fromUtf8(c.text)) << c.text;
    }
}

// The panes' long dates are in the program's language, also on a system of the other language.
TEST(LotteryStyle, LongDrawDateInTheProgramsLanguage) {
    const struct {
        int language;
        const char* text;
    } cases[] = {{0, "Sat, December 05, 2026"}, {1, "sam., 05 d\u00e9cembre, 2026"}};
    for (const auto& c : cases) {
        TestApp t;
        t.app.settings.LanguageIndex = c.language;
        EXPECT_EQ(LongDrawDate(t.app, DateCode(QDate(2026, 12, 5))), QString::fromUtf8(c.text)) << c.language;
    }
    TestApp t;
    // A code that can't be read as a date gives "n/a".
    EXPECT_EQ(LongDrawDate(t.app, "D3 9"), "n/a");
}
