/*
 * Draws the printed page's frame on a recording surface, whose log keeps drawing steps and page
 * changes in order. A header call sets up the page and leaves the print position and type ready
 * for the body. The line test then moves that position by hand and asks whether the next line
 * still fits.
 */
#include "core/print_frame.h"
#include "platform/print_surface.h"
#include "support/recording_surface.h"
#include "support/test_app.h"

#include <QStringList>
#include <gtest/gtest.h>

TEST(PrintFrame, FirstPageHeaderLeavesBodyPositionAndType) {
    TestApp t;
    RecordingSurface page;
    PrintPageHeader(t.app, page, false);
    // Heading 18 points = 360 twips high, centred in the top inch.
    EXPECT_EQ(page.log, QStringList({"line 720,1300-10800,1300 &H80",
                                     "text Quarvelline at 720,540 Times New Roman 18pt"}));
    // The body starts at the left edge, 1440 twips (one inch) down, below the rule at 1300. The
    // heading's own top is (1440 - 360) / 2 = 540.
    EXPECT_EQ(page.x, 720);
    EXPECT_EQ(page.y, 1440);
    EXPECT_EQ(page.size, 10);
    EXPECT_EQ(page.font, "Times New Roman");
    EXPECT_FALSE(page.bold);
}

TEST(PrintFrame, NewPageFlagEndsThePageFirst) {
    TestApp t;
    RecordingSurface page;
    PrintPageHeader(t.app, page, true);
    ASSERT_FALSE(page.log.isEmpty());
    EXPECT_EQ(page.log.first(), "new page");
    EXPECT_EQ(page.log.size(), 3);
}

TEST(PrintFrame, LineAtTheBottomLimitStaysAndTheNextBreaks) {
    TestApp t;
    RecordingSurface page;
    PrintPageHeader(t.app, page, false);
    // The limit itself is still printable: only a y at least one twip beyond it starts a new page,
    // where the asked x gives way to 720.
    const int limit = page.pageHeight() - 1440;

    struct Case {
        int y, askedX;
        bool breaks;
        int x, yAfter;
    };
    const Case cases[] = {
        {1440, 2720, false, 2720, 1440},
        {limit, 2720, false, 2720, limit},
        {limit + 1, 2720, true, 720, 1440},
        {limit + 200, 720, true, 720, 1440},
    };
    for (const Case& c : cases) {
        // Emptied for each case, so that a "new page" entry can only come from the call under
        // test.
        page.log.clear();
        page.y = c.y;
        EXPECT_EQ(NextPrintLine(t.app, page, c.askedX), c.breaks) << c.y;
        EXPECT_EQ(page.x, c.x) << c.y;
        EXPECT_EQ(page.y, c.yAfter) << c.y;
        EXPECT_EQ(!page.log.isEmpty() && page.log.first() == "new page", c.breaks) << c.y;
    }
}

TEST(PrintFrame, HeadingIsTheProductNameInEveryLanguage) {
    TestApp t;
    t.app.settings.LanguageIndex = 1;
    RecordingSurface page;
    PrintPageHeader(t.app, page, false);
    EXPECT_TRUE(page.log.last().startsWith("text Quarvelline at"));
}
