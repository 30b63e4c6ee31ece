// The export text and the printed report of a database's draws.
#include "core/loaded_lottery.h"
#include "databases/draw_print.h"
#include "platform/print_surface.h"
#include "support/lottery_fixture.h"
#include "support/test_app.h"
#include "support/test_files.h"
#include "platform/file_system.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace {

// A page that records what is printed on it. A text is 20 twips high per point of type.
class RecordingSurface : public PrintSurface {
public:
    // Twips are 1/1440 inch, so the page is 8 inches wide. The report's frame lines run from 720
    // to 10800, which leaves half an inch on either side.
    int pageWidth() const override { return 11520; }
    int pageHeight() const override { return height; }
    int currentX() const override { return x; }
    int currentY() const override { return y; }
    void setCurrentX(int value) override { x = value; }
    void setCurrentY(int value) override { y = value; }
    QString fontName() const override { return font; }
    double fontSize() const override { return size; }
    bool fontBold() const override { return bold; }
    void setFontName(const QString& name) override { font = name; }
    void setFontSize(double points) override { size = points; }
    void setFontBold(bool value) override { bold = value; }
    // Text colour is not recorded, so no expectation here depends on it.
    void setForeColor(quint32) override {}
    int textHeight(const QString&) const override { return int(size * 20); }
    // Width depends only on the number of characters and the size, ten twips per point: at 10
    // points each character takes 100. This keeps the expected columns easy to work out by hand.
    int textWidth(const QString& text) const override { return int(text.size() * size * 10); }
    // A text is recorded with the x at which it starts, before the position moves. An empty text
    // leaves no entry but can still end the line, so blank lines shift what follows without
    // showing in the list.
    void printText(const QString& text, bool endLine) override {
        if (!text.isEmpty())
            texts << QStringLiteral("%1@%2%3").arg(text).arg(x).arg(bold ? " bold" : "");
        if (endLine) {
            x = 0;
            y += textHeight(text);
        } else {
            x += textWidth(text);
        }
    }
    // The position moves to the end of the line, so code that prints afterwards has to set x and y
    // itself. Only the horizontal extent and the colour are recorded.
    void drawLine(int x1, int, int x2, int y2, quint32 colour) override {
        texts << QStringLiteral("line %1-%2 &H%3").arg(x1).arg(x2).arg(colour, 0, 16);
        x = x2;
        y = y2;
    }
    // The position returns to the top left corner, while font, size and bold carry over to the new
    // page.
    void newPage() override {
        texts << "new page";
        x = y = 0;
    }
    void endDocument() override { texts << "end"; }
    void abortDocument() override { texts << "abort"; }

    QStringList texts;
    int x = 0, y = 0;
    // Tests may change the height to move the place where pages break; 15840 twips are 11 inches.
    int height = 15840;
    QString font = "Arial";
    double size = 12;
    bool bold = false;
};

// The two inputs of the export and the report: the decoded header and the raw bytes of the same
// file.
struct Fixture {
    LotteryHeader header;
    QByteArray bytes;
};

// Each call writes the same file name, so a second lottery in one test overwrites the first. The
// earlier result stays valid because its bytes were already read into memory.
Fixture make(TestApp& t, const LotteryFixture& fixture) {
    const QString path = fixture.write(t.path("Cdon649a.db"));
    return {ReadDatabaseHeader(RealFileSystem(), path, QDate(2026, 12, 17)), readBytes(path)};
}

}  // namespace

// The text is compared byte for byte. \xC9 is the accented capital E as a single byte, so the
// export is not UTF-8, and every line ends in CR LF. The second draw has no bonus, and its line
// then ends after the numbers without empty brackets.
TEST(DrawExport, LotteryWithOneDrawADay) {
    TestApp t;
    LotteryFixture fixture;
    fixture.draw(QDate(2026, 12, 2), {3, 9, 17, 25, 33, 41}, {7}).draw(QDate(2026, 12, 5), {1, 2, 3, 4, 5, 49}, {});
    const Fixture f = make(t, fixture);
    EXPECT_EQ(DrawExportText(f.header, f.bytes, "mm/dd/yyyy"),
              QByteArray("Country/Pays : Canada\r\nStates/\xC9tats : Ontario\r\nLottery/Loterie : Lotto 6/49\r\n"
                         "Date format/Format de date : mm/dd/yyyy\r\n \r\n"
                         "12/02/2026  03 09 17 25 33 41  (07)\r\n"
                         "12/05/2026  01 02 03 04 05 49\r\n"));
}

// A highest number lowered after draws were written: the export shows the draws as stored.
TEST(DrawExport, NumbersBeyondALoweredHighestNumberAsStored) {
    TestApp t;
    LotteryFixture fixture("2064001000000001");  // 6 of 40
    fixture.draw(QDate(2026, 12, 2), {3, 12, 25, 40, 44, 49}, {47});
    const Fixture f = make(t, fixture);
    EXPECT_TRUE(DrawExportText(f.header, f.bytes, "mm/dd/yyyy").endsWith("12/02/2026  03 12 25 40 44 49  (47)\r\n"));
}

// The three records differ in their bonus numbers. A second draw without a bonus shows "()" when
// the first draw has one, while a record with no bonus at all shows no brackets. Two blanks stand
// before a bonus and three before the second draw.
TEST(DrawExport, TwoDrawsADayGoOnOneLine) {
    TestApp t;
    LotteryFixture fixture("2064901000000002");
    fixture.draw(QDate(2026, 12, 2), {3, 9, 17, 25, 33, 41}, {7}, {2, 4, 6, 8, 10, 12}, {14})
        .draw(QDate(2026, 12, 5), {3, 9, 17, 25, 33, 41}, {7}, {2, 4, 6, 8, 10, 12}, {})
        .draw(QDate(2026, 12, 9), {3, 9, 17, 25, 33, 41}, {}, {2, 4, 6, 8, 10, 12}, {});
    const Fixture f = make(t, fixture);
    const QByteArray text = DrawExportText(f.header, f.bytes, "dd/mm/yyyy");
    EXPECT_TRUE(text.endsWith("02/12/2026  03 09 17 25 33 41  (07)   02 04 06 08 10 12  (14)\r\n"
                              "05/12/2026  03 09 17 25 33 41  (07)   02 04 06 08 10 12  ()\r\n"
                              "09/12/2026  03 09 17 25 33 41   02 04 06 08 10 12\r\n"))
        << text.toStdString();
}

TEST(DrawExport, KenoAndPowerball) {
    TestApp t;
    QList<int> twenty;
    for (int n = 1; n <= 20; ++n)
        twenty << n * 4;
    LotteryFixture keno("1208000000001101", "1111111");
    keno.name = "Keno";
    keno.draw(QDate(2026, 12, 2), twenty);
    Fixture f = make(t, keno);
    // Starting the expected ending with the blank line that closes the header proves that a single
    // draw line follows it and that nothing is printed after the twentieth number.
    EXPECT_TRUE(DrawExportText(f.header, f.bytes, "mm/dd/yyyy")
                    .endsWith(" \r\n12/02/2026  04 08 12 16 20 24 28 32 36 40 44 48 52 56 60 64 68 72 76 80\r\n"));

    LotteryFixture powerball("3056901012600001", "0000101");
    powerball.country = "United States";
    powerball.state = "New York";
    powerball.name = "Powerball";
    powerball.draw(QDate(2026, 12, 2), {5, 11, 22, 33, 69}, {26});
    f = make(t, powerball);
    EXPECT_EQ(DrawExportText(f.header, f.bytes, "mm/dd/yyyy"),
              QByteArray("Country/Pays : United States\r\nStates/\xC9tats : New York\r\nLottery/Loterie : Powerball\r\n"
                         "Date format/Format de date : mm/dd/yyyy\r\n \r\n"
                         "12/02/2026  05 11 22 33 69  (26)\r\n"));
}

// A tab in the name would spoil the header line, so it becomes a blank. Damage in a draw is
// treated differently: it raises error 13 and no text is returned.
TEST(DrawExport, HeaderControlCharactersBecomeBlanksAndDamagedDrawsAreErrors) {
    TestApp t;
    LotteryFixture fixture;
    fixture.name = "Lotto\t6/49";
    fixture.draw(QDate(2026, 12, 2), {3, 9, 17, 25, 33, 41}, {7});
    Fixture f = make(t, fixture);
    EXPECT_TRUE(DrawExportText(f.header, f.bytes, "mm/dd/yyyy").contains("Lottery/Loterie : Lotto 6/49\r\n"));
    // Record 10, the first draw, starts at byte 9 * 34 = 306, so this changes byte 308. Only the
    // copy in memory is damaged; the file stays as written.
    f.bytes[9 * 34 + 2] = ' ';  // a blank inside the numbers
    EXPECT_EQ(ErrorNumber([&] { DrawExportText(f.header, f.bytes, "mm/dd/yyyy"); }), 13);
}

// Only the last extension is replaced, so dots inside the name survive, and the first letter is
// made a capital. The list item shows the draw's rank, which is its record number less 9: record
// 10 is 0001 and record 1009 is 1000.
TEST(DrawExport, FileNameComesFromTheDatabaseBaseName) {
    EXPECT_EQ(ExportFileName("/x/Database/Usny649a.db"), "Usny649a.wri");
    EXPECT_EQ(ExportFileName("/x/Database/cdon649a.db"), "Cdon649a.wri");
    EXPECT_EQ(ExportFileName("/x/Database/Wd.long.name.db"), "Wd.long.name.wri");
    EXPECT_EQ(DrawListItem(10, "12/02/2026"), "0001  12/02/2026");
    EXPECT_EQ(DrawListItem(1009, "12/02/2026"), "1000  12/02/2026");
}

// On this page a character is 100 twips wide: "(0001)    12/02/2026" ends at 2720, so the draws
// start a gap further, at 2820.
TEST(DrawReport, PrintsTheHeaderThenOneLinePerDrawWithTheSecondDrawUnderTheFirst) {
    TestApp t;
    LotteryFixture fixture("2064901000000002");
    fixture.draw(QDate(2026, 12, 2), {3, 9, 17, 25, 33, 41}, {7}, {2, 4, 6, 8, 10, 12}, {})
        .draw(QDate(2026, 12, 5), {1, 2, 3, 4, 5, 6}, {}, {}, {});
    const Fixture f = make(t, fixture);
    // The report covers records 10 to 11, both included. The two dates are texts printed as given
    // in the "Print from" and "Print to" fields.
    DrawReport report{f.header, f.bytes, 10, 11, "12/02/2026", "12/05/2026"};
    RecordingSurface surface;
    EXPECT_TRUE(PrintDrawReport(t.app, surface, report));
    // The header has four columns, at 720, 2720, 6500 and 8500. The second draw of record 10 has
    // no rank or date of its own and stands at 2820 like the numbers above it, and "Total draws"
    // counts the 2 records, not the 3 draws.
    const QStringList expected = {
        "line 720-10800 &H80",
        "Quarvelline@720",
        "Lottery name  :@720", "Lotto 6/49@2720 bold", "Lottery type  :@6500", "Lotto @8500",
        "Country  :@720", "Canada@2720", "Print from  :@6500", "12/02/2026@8500",
        "State (Province)  :@720", "Ontario@2720", "Print to  :@6500", "12/05/2026@8500",
        "File size  :@720", QString::number(f.bytes.size()) + " bytes@2720", "Total draws  :@6500", "2@8500",
        "line 720-10800 &H80",
        "(0001)    12/02/2026@720", "03 09 17 25 33 41  (07)@2820",
        "02 04 06 08 10 12@2820",
        "(0002)    12/05/2026@720", "01 02 03 04 05 06@2820",
    };
    // The list holds neither "end" nor "abort": closing the document is left to the caller of
    // PrintDrawReport.
    EXPECT_EQ(surface.texts, expected);
}

TEST(DrawReport, ASecondDrawOnANewPageStillStandsUnderTheFirstAndStopDropsTheRest) {
    TestApp t;
    LotteryFixture fixture("2064901000000002");
    // Every record has two draws and so takes two lines, which makes 120 lines, more than one page
    // holds.
    for (int i = 0; i < 60; ++i)
        fixture.draw(QDate(2026, 1, 3).addDays(7 * i), {3, 9, 17, 25, 33, 41}, {7}, {2, 4, 6, 8, 10, 12}, {14});
    const Fixture f = make(t, fixture);
    DrawReport report{f.header, f.bytes, 10, 69, "a", "b"};
    // Two page heights a line apart: one of them breaks the page just before a second draw.
    bool secondDrawOpensAPage = false;
    // A line at 10 points is 200 twips high, exactly the difference between the two heights. The
    // page break therefore moves by one line, from between two records to between the two draws of
    // one record, or the other way round.
    for (int height : {15840, 16040}) {
        RecordingSurface surface;
        surface.height = height;
        EXPECT_TRUE(PrintDrawReport(t.app, surface, report));
        int pages = 0;
        for (int i = 0; i < surface.texts.size(); ++i) {
            if (surface.texts[i] != "new page")
                continue;
            ++pages;
            // The frame, then a draw line: a rank at 720 or a second draw in the draws' column.
            ASSERT_LT(i + 3, surface.texts.size());
            // A new page opens with two entries for its frame, so the first draw line is the third
            // entry after the break.
            const QString first = surface.texts[i + 3];
            EXPECT_TRUE(first.startsWith("(") ? first.endsWith("@720") : first.endsWith("@2820")) << first.toStdString();
            secondDrawOpensAPage = secondDrawOpensAPage || !first.startsWith("(");
        }
        // Without a page break the loop above would have checked nothing.
        EXPECT_GE(pages, 1);
        for (const QString& text : surface.texts) {
            if (text.startsWith("02 04")) {
                EXPECT_EQ(text, "02 04 06 08 10 12  (14)@2820");
            }
        }
    }
    // Checked after both heights, since only one of them needs to break a page before a second
    // draw.
    EXPECT_TRUE(secondDrawOpensAPage);

    RecordingSurface stopped;
    int seen = 0;
    // The callback is told how many of the 60 records are done, and returning false stops the
    // report. It says no at 5 and is not called again, so seen stays 5 and the function returns
    // false.
    EXPECT_FALSE(PrintDrawReport(t.app, stopped, report, [&](int done, int total) {
        EXPECT_EQ(total, 60);
        seen = done;
        return done < 5;
    }));
    EXPECT_EQ(seen, 5);
}
