// Printed texts placed by measure: cut names, wrapped lines, columns after the widest text before
// them, never past the right edge. On the recording page (11520 wide, edge at 10800) a 10-point
// character is 100 twips wide.
#include "core/print_columns.h"

#include "core/print_frame.h"
#include "support/recording_surface.h"

#include <gtest/gtest.h>

namespace {

RecordingSurface Page() {
    RecordingSurface page;
    page.size = 10;
    page.bold = false;
    return page;
}

int At(const RecordingSurface& page, const QString& text) {
    const auto* printed = page.find(text);
    return printed ? printed->x : -1;
}

const QString kMark = QStringLiteral("\u2026");

}  // namespace

TEST(PrintColumns, FitTextKeepsTheLongestBeginningThatFitsWithTheMark) {
    RecordingSurface page = Page();
    struct Case {
        QString text;
        int width;
        QString fitted;
    };
    const Case cases[] = {
        {"Anne", 400, "Anne"},                  // fits exactly
        {"Annabelle", 500, "Anna" + kMark},     // four letters and the mark
        {"Ann Marie", 500, "Ann" + kMark},      // no blank before the mark
        {"Annabelle", 99, QString()},           // not even the mark
        {"Annabelle", 100, kMark},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FitText(page, c.text, c.width), c.fitted) << c.text.toStdString() << " " << c.width;
    // Measured in the type asked, and the surface's type left as it was.
    EXPECT_EQ(FitText(page, "Annabelle", 500, true, false, 20), "A" + kMark);
    EXPECT_EQ(page.size, 10);
    EXPECT_FALSE(page.bold);
}

TEST(PrintColumns, WrappedTextBreaksBetweenWordsAtTheEdgeAndCutsAWordLongerThanALine) {
    RecordingSurface page = Page();
    page.y = 1000;
    // From 8000 a line holds 28 characters.
    PrintWrapped(page, 8000, "Results according to the prize structure of this lottery");
    PrintWrapped(page, 8000, QString(40, 'W') + " end", true);
    EXPECT_EQ(page.lines(), QList<QStringList>({{"Results according to the"},
                                                {"prize structure of this"},
                                                {"lottery"},
                                                {QString(27, 'W') + kMark},
                                                {"end"}}));
    for (const auto& printed : page.printed)
        EXPECT_EQ(printed.x, 8000);
    EXPECT_EQ(page.printed.last().y, 1000 + 4 * 200);
    EXPECT_TRUE(page.printed.last().bold);
    EXPECT_FALSE(page.bold);
}

// Labels at 720 and 6500, values at 3220 and 9000: a column stands at its place, or a gap
// (100) past the widest text before it on any line; when a line's last text would pass the edge
// the columns move left, and names are cut only when that is not enough.
TEST(PrintColumns, ColumnsFollowTheWidestTextBeforeThemAndStayWithinTheEdge) {
    struct Case {
        const char* what;
        QString leftLabel, leftValue, rightLabel, rightValue;
        QList<int> x;  // of the four texts of the first line
        QString printedRightValue;
    };
    const Case cases[] = {
        {"short texts stay at their places", "Name  :", "Club", "Type  :", "Lotto", {720, 3220, 6500, 9000}, "Lotto"},
        {"a long label moves its values", "Inactive sets of numbers  :", "1", "Inactive players  :", "2",
         {720, 3520, 6500, 9000}, "2"},
        {"a long right label moves the right values", "Name  :", "Club", "Inactive sets of numbers  :", "3",
         {720, 3220, 6500, 9300}, "3"},
        // "Thursday, January 9, 2003" (25) would end at 11500 from 9000: its column moves left
        // until it ends at the edge; it is no name, so it is not cut.
        {"a long date moves its column left", "Name  :", "Club", "Created  :", "Thursday, January 9, 2003",
         {720, 3220, 6500, 8300}, "Thursday, January 9, 2003"},
        // A long name: the columns move left as far as the texts before them allow (each a gap
        // past the widest text before it), and the name is cut at the edge when even that is not
        // enough.
        {"a long name moves the columns left", "Name  :", "Club", "Administrator  :", QString(60, 'W'),
         {720, 2600, 3100, 4800}, QString(60, 'W')},
        {"a longer name is cut at the edge", "Name  :", "Club", "Administrator  :", QString(80, 'W'),
         {720, 1520, 2020, 3720}, QString(69, 'W') + kMark},
    };
    for (const Case& c : cases) {
        RecordingSurface page = Page();
        PrintColumns columns({720, 3220, 6500, 9000});
        const QList<PrintLine> lines = {
            {TextCell(0, c.leftLabel), NameCell(1, c.leftValue), TextCell(2, c.rightLabel), NameCell(3, c.rightValue)},
            {TextCell(0, "Date  :"), TextCell(1, "12/17/2026")},
        };
        columns.printBlock(page, lines);
        const QList<QStringList> printed = page.lines();
        ASSERT_EQ(printed.size(), 2) << c.what;
        EXPECT_EQ(printed[0].value(3), c.printedRightValue) << c.what;
        QList<int> x;
        for (int i = 0; i < 4; ++i)
            x << page.printed[i].x;
        EXPECT_EQ(x, c.x) << c.what;
        EXPECT_EQ(At(page, "12/17/2026"), c.x[1]) << c.what;
        EXPECT_EQ(page.misplaced(), QStringList()) << c.what;
    }
}

// A centred column centres each text on a slot ("0000") at its place, rounding a half down as
// Int() does; a text wider than the slot reaches past both sides, and the column before keeps a
// gap from it.
TEST(PrintColumns, CentredTextsStandOnTheirSlot) {
    RecordingSurface page = Page();
    PrintColumns columns({720, 2000, 2500});
    columns.setCentred(1, "0000");
    columns.setCentred(2, "0000");
    const QList<PrintLine> lines = {
        {TextCell(0, "Anne"), TextCell(1, "-"), TextCell(2, "12")},
        {TextCell(0, "Bruno"), TextCell(1, "10/10"), TextCell(2, "3")},
    };
    columns.printBlock(page, lines);
    // "10/10" reaches 50 past each side of its slot: the next slot moves to keep the gap.
    const auto line = [&page](int i) {
        QList<int> x;
        for (int t = 3 * i; t < 3 * i + 3; ++t)
            x << page.printed[t].x;
        return x;
    };
    EXPECT_EQ(line(0), QList<int>({720, 2000 + 150, 2550 + 100}));
    EXPECT_EQ(line(1), QList<int>({720, 2000 - 50, 2550 + 150}));
    EXPECT_EQ(columns.x(2), 2550);
    EXPECT_EQ(page.misplaced(), QStringList());

    // A text the layout never saw is cut at the next text of its line.
    columns.print(page, {TextCell(0, "Christopher Robin"), TextCell(1, "1")});
    EXPECT_EQ(page.printed.value(6).text, "Christopher" + kMark);
    EXPECT_EQ(page.misplaced(), QStringList());
}
