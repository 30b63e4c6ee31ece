// The checks of the parameter pages of the new-database wizard and of the lottery-information
// editor, and the rules of the prize grids.
#include "databases/lottery_parameters.h"

#include "support/test_app.h"

#include <gtest/gtest.h>

namespace {

// A refusal as the tables read: message, its two arguments, the box, the text put back ("-" for
// none) and whether the box's text is selected; message 0 when the boxes are accepted.
struct Expected {
    // With message 0 the other fields are not looked at, so an accepted case can be written as {}.
    int message = 0;
    const char* first = "";
    const char* second = "";
    int box = 0;
    // "-" stands for no refill because an empty string would be a real one: it would clear the
    // box.
    const char* refill = "-";
    bool select = false;
};

// Compares a refusal field by field, with the joined boxes in each failure text to name the row.
// The ASSERT leaves this helper before an empty optional is read, and the caller's loop goes on to
// its next row.
void ExpectRefusal(const std::optional<ParameterRefusal>& got, const Expected& want, const std::string& what) {
    if (want.message == 0) {
        EXPECT_FALSE(got.has_value()) << what << ": refused with " << (got ? got->message : 0);
        return;
    }
    ASSERT_TRUE(got.has_value()) << what;
    EXPECT_EQ(got->message, want.message) << what;
    EXPECT_EQ(got->first, QString::fromUtf8(want.first)) << what;
    EXPECT_EQ(got->second, QString::fromUtf8(want.second)) << what;
    EXPECT_EQ(got->box, want.box) << what;
    EXPECT_EQ(got->refill.value_or("-"), QString::fromUtf8(want.refill)) << what;
    EXPECT_EQ(got->select, want.select) << what;
}

// One row of a table: the texts of the page's boxes from first to last, and the refusal they must
// give.
struct Case {
    QStringList boxes;
    Expected expected;
};

}  // namespace

// One refusal is returned at a time, and with several bad boxes the first counts: two empty boxes
// give box 0. Balls run from 10 to 30, the highest number from 20 to 99 and the plays up to 10.
// The maximum play starts at the minimum play, quoted as typed, so "05" comes back as "05". Empty
// boxes are not selected; the others are.
TEST(ParameterChecks, KenoRefusalsInTheirOrder) {
    TestApp t;
    const Case cases[] = {
        {{"20", "70", "2", "10"}, {}},
        {{"", "", "2", "10"}, {10029, "How many balls are drawn ?", "", 0}},
        {{"20", "", "2", "10"}, {10029, "What is the highest number ?", "", 1}},
        {{"20", "70", "", "10"}, {10029, "Minimum play", "", 2}},
        {{"20", "70", "2", ""}, {10029, "Maximum play", "", 3}},
        {{"9", "70", "2", "10"}, {10023, "10", "30 !", 0, "-", true}},
        {{"31", "70", "2", "10"}, {10023, "10", "30 !", 0, "-", true}},
        {{"20", "05", "2", "10"}, {10023, "20", "99 !", 1, "-", true}},
        {{"30", "20", "2", "10"}, {}},  // no test relates the balls to the highest number
        {{"20", "70", "0", "10"}, {10023, "1", "10 !", 2, "-", true}},
        {{"20", "70", "11", "10"}, {10023, "1", "10 !", 2, "-", true}},
        {{"20", "70", "5", "3"}, {10023, "5", "10 !", 3, "-", true}},
        {{"20", "70", "05", "11"}, {10023, "05", "10 !", 3, "-", true}},
        {{"2a", "70", "2", "10"}, {10021, "", "", 0, "-", true}},  // pasted text that is not a number
        {{"20", "70", "2", " 9"}, {10021, "", "", 3, "-", true}},
    };
    for (const Case& c : cases) {
        // A new header for each row, since the checks write into it and a value must not carry
        // over to the next row.
        LotteryHeader header;
        ExpectRefusal(CheckKenoParameters(t.app, c.boxes, header), c.expected, c.boxes.join('|').toStdString());
    }
    // Each value is taken as its test passes.
    LotteryHeader header;
    // The maximum play of 2 is below the minimum of 3 and is refused, yet the three values before
    // it are already stored. MaxPlay keeps its initial 0, so a caller can't take the header as
    // complete after a refusal.
    CheckKenoParameters(t.app, {"25", "80", "3", "2"}, header);
    EXPECT_EQ(header.BallsDrawn, 25);
    EXPECT_EQ(header.HighestNumber, 80);
    EXPECT_EQ(header.MinPlay, 3);
    EXPECT_EQ(header.MaxPlay, 0);
}

// Unlike the Keno page, this one returns a text to put back with each refusal: 6, 49 or 1 by box.
// An empty box gets it unselected, and a value that is wrong or not a number gets it selected.
// Zero bonus balls is a valid answer, so "0" must not be mistaken for an empty box.
TEST(ParameterChecks, LottoRefusalsPutTheDefaultsBack) {
    TestApp t;
    const Case cases[] = {
        {{"6", "49", "1"}, {}},
        {{"6", "49", "0"}, {}},
        {{"", "", "1"}, {10029, "How many balls are drawn ?", "", 0, "6"}},
        {{"6", "", "1"}, {10029, "What is the highest number ?", "", 1, "49"}},
        {{"6", "49", ""}, {10029, "How many bonus balls are drawn ?", "", 2, "1"}},
        {{"2", "49", "1"}, {10023, "3", "9 !", 0, "6", true}},
        {{"6", "19", "1"}, {10023, "20", "99 !", 1, "49", true}},
        {{"6", "49", "7"}, {10023, "0", "6 !", 2, "1", true}},
        {{"6", "4x", "1"}, {10021, "", "", 1, "49", true}},
    };
    for (const Case& c : cases) {
        LotteryHeader header;
        ExpectRefusal(CheckLottoParameters(t.app, c.boxes, header), c.expected, c.boxes.join('|').toStdString());
    }
}

// The lowest Powerball may be anything from 1 to 99 and becomes the lower limit of the highest
// one: with 20 typed, 19 is refused as outside 20 to 99, while 30 and 30 pass. As on the Keno
// page, nothing is put back in the boxes.
TEST(ParameterChecks, PowerballRefusalsInTheirOrder) {
    TestApp t;
    const Case cases[] = {
        {{"5", "45", "1", "45"}, {}},
        {{"5", "45", "30", "30"}, {}},  // a single Powerball value
        {{"5", "45", "1", "60"}, {}},   // above the highest number
        {{"", "45", "1", "45"}, {10029, "How many balls are drawn ?", "", 0}},
        {{"5", "45", "", "45"}, {10029, "What is the lowest Powerball ?", "", 2}},
        {{"5", "45", "1", ""}, {10029, "What is the highest Powerball ?", "", 3}},
        {{"3", "45", "1", "45"}, {10023, "4", "9 !", 0, "-", true}},
        {{"10", "45", "1", "45"}, {10023, "4", "9 !", 0, "-", true}},
        {{"5", "19", "1", "45"}, {10023, "20", "99 !", 1, "-", true}},
        {{"5", "45", "0", "45"}, {10023, "1", "99 !", 2, "-", true}},
        {{"5", "45", "20", "19"}, {10023, "20", "99 !", 3, "-", true}},
    };
    for (const Case& c : cases) {
        LotteryHeader header;
        ExpectRefusal(CheckPowerballParameters(t.app, c.boxes, header), c.expected,
                      c.boxes.join('|').toStdString());
    }
    LotteryHeader header;
    // The highest Powerball of 2 is below the lowest of 3, so this call is refused at its last
    // box, after the first three values were stored.
    CheckPowerballParameters(t.app, {"6", "55", "3", "2"}, header);
    EXPECT_EQ(header.BallsDrawn, 6);
    EXPECT_EQ(header.HighestNumber, 55);
    EXPECT_EQ(header.PowerballLowest, 3);
}

// In the editor the text put back comes from the stored header, not from fixed defaults. The
// exceptions are the Keno plays: out of range, they are selected and left as typed, and only an
// empty one is filled again, unselected.
TEST(ParameterChecks, EditorRefusalsGoBackToTheStoredValues) {
    TestApp t;
    LotteryHeader keno;
    keno.LotteryType = 1;
    keno.HighestNumber = 70;
    keno.MinPlay = 2;
    keno.MaxPlay = 10;
    LotteryHeader lotto;
    lotto.LotteryType = 2;
    lotto.HighestNumber = 49;
    lotto.ExtraBallCount = 1;
    LotteryHeader powerball;
    powerball.LotteryType = 3;
    powerball.HighestNumber = 45;
    powerball.PowerballLowest = 1;
    powerball.PowerballHighest = 45;
    // The highest Powerball must be at least 5 above the lowest: from 1 that makes 6 the smallest
    // accepted. From 95 it makes 100, above the upper limit of 99, so even the stored 99 is
    // refused.
    LotteryHeader highPowerball = powerball;
    highPowerball.PowerballLowest = 95;
    highPowerball.PowerballHighest = 99;
    // The five boxes are passed for every lottery type, and those that don't belong to the type
    // are ignored. The "?" in the Keno rows would be refused as no number if they were read.
    struct EditCase {
        const LotteryHeader* header;
        QStringList boxes;  // highest, bonus, highest Powerball, min play, max play
        Expected expected;
    };
    const EditCase cases[] = {
        {&keno, {"80", "?", "?", "3", "8"}, {}},
        {&keno, {"", "?", "?", "2", "10"}, {10029, "Highest number drawn", "", 0, "70", true}},
        {&keno, {"19", "?", "?", "2", "10"}, {10023, "20", "99 !", 0, "70", true}},
        {&keno, {"70", "?", "?", "", "10"}, {10029, "Minimum play", "", 3, "2"}},
        {&keno, {"70", "?", "?", "2", ""}, {10029, "Maximum play", "", 4, "10"}},
        {&keno, {"70", "?", "?", "0", "10"}, {10023, "1", "10 !", 3, "-", true}},
        {&keno, {"70", "?", "?", "2", "11"}, {10023, "2", "10 !", 4, "-", true}},
        {&lotto, {"40", "0", "", "", ""}, {}},
        {&lotto, {"49", "", "", "", ""}, {10029, "Number of extra ball(s)", "", 1, "1", true}},
        {&lotto, {"49", "7", "", "", ""}, {10023, "0", "6 !", 1, "1", true}},
        {&powerball, {"45", "1", "6", "", ""}, {}},
        {&powerball, {"45", "1", "5", "", ""}, {10023, "6", "99 !", 2, "45", true}},
        {&powerball, {"45", "1", "", "", ""}, {10029, "Highest value of the Powerball", "", 2, "45", true}},
        {&highPowerball, {"45", "1", "99", "", ""}, {10023, "100", "99 !", 2, "99", true}},
        {&powerball, {"4 5", "1", "45", "", ""}, {10021, "", "", 0, "45", true}},
    };
    for (const EditCase& c : cases) {
        // Works on a copy because accepted values are written into the header, and the later rows
        // need the stored ones unchanged.
        LotteryHeader header = *c.header;
        ExpectRefusal(CheckEditedParameters(t.app, c.boxes, header), c.expected, c.boxes.join('|').toStdString());
    }
    LotteryHeader edited = keno;
    // With no refusal all the values of the type are taken over. The ASSERT keeps the checks below
    // from reading a half-filled header.
    ASSERT_FALSE(CheckEditedParameters(t.app, {"80", "?", "?", "3", "8"}, edited));
    EXPECT_EQ(edited.HighestNumber, 80);
    EXPECT_EQ(edited.MinPlay, 3);
    EXPECT_EQ(edited.MaxPlay, 8);
}

// The grid is one list of 56 cells. Cell 0 is K(0), then row n adds n cells, so it ends at n * (n
// + 1) / 2: row 2 is cells 2 and 3, row 5 ends at 15 and row 10 at 55. The stored flags are the
// same list as text, with "1" for a selected cell.
TEST(PrizeCells, KenoCellsOfTheWizardAndOfTheEditor) {
    // Collects the indexes of the cells within bounds, selected or not.
    const auto selectable = [](const QList<PrizeCellState>& cells) {
        QList<int> open;
        for (int i = 0; i < cells.size(); ++i)
            if (cells.at(i) != PrizeCellState::OutOfBounds)
                open << i;
        return open;
    };
    // Appends first to last to the list given, so {0} puts K(0) ahead of the rows.
    const auto range = [](int first, int last, QList<int> before = {}) {
        for (int i = first; i <= last; ++i)
            before << i;
        return before;
    };
    // The wizard opens K(0) in all three cases, whatever the minimum play. Cell 1, the row for a
    // play of 1, stays closed with a minimum of 2.
    EXPECT_EQ(selectable(KenoWizardCells(2, 10)), range(2, 55, {0}));
    EXPECT_EQ(selectable(KenoWizardCells(3, 5)), range(4, 15, {0}));
    EXPECT_EQ(selectable(KenoWizardCells(10, 10)), range(46, 55, {0}));

    // The wizard's choice of K(0) alone, opened in the editor of a 3-to-5 lottery: K(0) grey.
    const QString onlyZero = FlagsOfCells([] {
        QList<PrizeCellState> cells = KenoWizardCells(3, 5);
        cells[0] = PrizeCellState::Selected;
        return cells;
    }());
    EXPECT_EQ(onlyZero, "1" + QString(55, '0'));
    EXPECT_EQ(KenoPrizeRefusal(onlyZero), std::nullopt);
    // With a minimum play of 3 the editor closes K(0) and its flag is lost. Nothing is selected
    // any more, so flags that the wizard accepted are now refused with 10024.
    const QList<PrizeCellState> edited = KenoEditorCells(onlyZero, 3, 5);
    EXPECT_EQ(selectable(edited), range(4, 15));
    EXPECT_EQ(KenoPrizeRefusal(FlagsOfCells(edited)), 10024);

    // Narrowed limits keep only the flags of the remaining rows.
    QString flags(56, '1');
    // Row 4 is cells 7 to 10, which leaves 7 zeros, 4 ones and 45 zeros, 56 in all.
    const QList<PrizeCellState> narrowed = KenoEditorCells(flags, 4, 4);
    EXPECT_EQ(FlagsOfCells(narrowed), QString(7, '0') + "1111" + QString(45, '0'));
    EXPECT_EQ(KenoEditorCells(flags, 2, 10).at(0), PrizeCellState::Selected);

    // Rows 10/10, 9/9 and 8/8: flags 56, 46 and 37.
    QList<PrizeCellState> cells = KenoWizardCells(2, 10);
    // The last cells of rows 10, 9 and 8 are 55, 45 and 36. In the pieces checked below they fall
    // at 45 - 40 = 5, 55 - 40 = 15 and 36 - 20 = 16.
    cells[KenoRowLastCell(10)] = cells[KenoRowLastCell(9)] = cells[KenoRowLastCell(8)] = PrizeCellState::Selected;
    const QString chosen = FlagsOfCells(cells);
    EXPECT_EQ(chosen.mid(40, 16), "0000010000000001");  // record 8
    EXPECT_EQ(chosen.mid(20, 20), QString(16, '0') + "1000");  // record 7
}

// A row has 10 cells, for 0 to 9 matches. With 6 balls drawn, cells 0 to 6 are open, which makes
// 7, and cells 7 to 9 are out of bounds. Passing false closes all 10.
TEST(PrizeCells, RowCellsAndTheirRefusals) {
    QList<PrizeCellState> regular = PrizeRowCells(true, 6);
    QList<PrizeCellState> extra = PrizeRowCells(true, 6);
    EXPECT_EQ(regular.count(PrizeCellState::NotSelected), 7);
    EXPECT_EQ(regular.at(7), PrizeCellState::OutOfBounds);
    EXPECT_EQ(PrizeRowCells(false, 6).count(PrizeCellState::OutOfBounds), 10);
    for (int k : {3, 4, 5, 6})
        regular[k] = PrizeCellState::Selected;
    extra[5] = PrizeCellState::Selected;
    EXPECT_EQ(FlagsOfCells(regular), "0001111000");
    EXPECT_EQ(FlagsOfCells(extra), "0000010000");
    // The editor shows the stored flags within the balls drawn only.
    EXPECT_EQ(FlagsOfCells(PrizeRowCells(true, 6, "0000001111")), "0000001000");

    // Type 2 uses messages 10033 and 10034, type 3 uses 10035 and 10036, in each pair for the
    // regular row first and then the extra row. An empty extra row is refused only when it is
    // required, and message 0 means no refusal.
    const struct {
        int type;
        const char* regular;
        const char* extra;
        bool extraRequired;
        int message;
    } cases[] = {
        {2, "0001111000", "0000010000", true, 0},
        {2, "0000000000", "0000010000", true, 10033},
        {2, "0001111000", "0000000000", true, 10034},
        {2, "0001111000", "0000000000", false, 0},
        {3, "0000000000", "0000000000", true, 10035},
        {3, "0000011000", "0000000000", true, 10036},
        {3, "0000011000", "1000000000", true, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RowPrizeRefusal(c.type, c.regular, c.extra, c.extraRequired).value_or(0), c.message)
            << c.type << c.regular << c.extra;
}
