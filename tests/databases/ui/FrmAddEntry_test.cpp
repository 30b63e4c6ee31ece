// The draw entry window: numbers typed or pasted, the draw appended, the failures of Add.
#include "databases/ui/FrmAddEntry.h"

#include "core/folders.h"
#include "core/loaded_lottery.h"
#include "core/number_codes.h"
#include "core/safe_rewrite.h"
#include "core/texts.h"
#include "core/ui/window_look.h"
#include "databases/database_resort.h"
#include "databases/database_windows.h"
#include "support/lottery_fixture.h"
#include "support/test_app.h"
#include "support/test_files.h"
#include "support/ui/window_events.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// The parameter record: type 2, 06 balls, highest 49, 01 extra ball, four pairs of zeros and 1
// draw a day. The other parameter texts below have the same layout; 3056901012600001 is type 3
// with 05 of 69 and one Powerball from 01 to 26.
const QString kLotto649 = QStringLiteral("2064901000000001");

// A database in the Database folder, loaded; today is Thursday 17 December 2026 and the lottery
// draws on Wednesdays and Saturdays.
struct Entry {
    TestApp t;
    LotteryFixture lottery;
    QString path;

    // The file has to be written before LoadLottery reads it. UpdateWarning is turned off so that
    // Add writes without the preview; tests of the preview turn it on again before they use Add.
    explicit Entry(const QString& parameters = kLotto649, bool withDraws = true) : lottery(parameters) {
        t.app.folders.ProgramFolder = ProgramFolderLocation();
        MakeFolders(t.app);
        if (withDraws) {
            // Saturday 5 December is left out on purpose: it is the forgotten draw that later
            // tests enter out of order. After the 12th the next draw day is Wednesday the 16th.
            lottery.draw(QDate(2026, 12, 2), {1, 2, 3, 4, 5, 6}, {7});
            lottery.draw(QDate(2026, 12, 9), {11, 12, 13, 14, 15, 16}, {17});
            lottery.draw(QDate(2026, 12, 12), {21, 22, 23, 24, 25, 26}, {27});
        }
        path = lottery.write(t.app.folders.DatabaseFolder + "Cdon649a.db");
        LoadLottery(t.app, path);
        t.app.settings.UpdateWarning = false;
    }
    // Hidden files count too, so an empty list means that no copy of any kind is left.
    QStringList standbyFiles() const {
        return QDir(t.app.folders.StandbyFolder).entryList(QDir::Files | QDir::Hidden);
    }
};

// Types numbers as two-digit groups into the entry box.
void Type(FrmAddEntry& window, const QList<int>& numbers) {
    for (const int n : numbers)
        QTest::keyClicks(window.TxtNum, QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')));
}

// The text is set anew for each call because a paste leaves the clipboard empty.
void Paste(FrmAddEntry& window, const QString& text) {
    QGuiApplication::clipboard()->setText(text);
    QTest::mouseDClick(window.LbDraw, Qt::LeftButton);
}

// Asks the accessible interface, as a screen reader does, so a name that Qt derives by itself is
// found as well.
QString AccessibleName(QWidget* widget) { return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name); }

// The order of the buttons: these values are the argument of Img_Click and the index for
// commands()->button.
enum { Help, Undo, Clear, Date, Add };

}  // namespace

TEST(FrmAddEntry, AppendsADrawOfEveryLotteryTypeLaidOutAsTheFileFormatSays) {
    struct Case {
        const char* what;
        QString parameters;
        QList<int> typed;  // in the order of the entry
        // The date, the numbers and extra numbers of the first draw, then those of a second draw
        // of the same day.
        FixtureDraw draw;
    };
    const QDate saturday(2026, 12, 19);  // the next draw day from today, the database holding none
    // The typed numbers are out of order and the expected ones sorted. With two draws a day the
    // entry is filled draw by draw: after 1 to 6 the 7 is the first bonus, then 6 down to 1 and
    // the 9 belong to the second draw, which may repeat numbers of the first. The Powerball 26 is
    // accepted beside a regular 26, as the two are drawn from separate ranges.
    const Case cases[] = {
        {"Lotto 6/49 and a bonus", kLotto649, {49, 5, 23, 12, 41, 34, 7},
         {saturday, {5, 12, 23, 34, 41, 49}, {7}}},
        {"Lotto, a bonus and two draws a day", "2064901000000002", {1, 2, 3, 4, 5, 6, 7, 6, 5, 4, 3, 2, 1, 9},
         {saturday, {1, 2, 3, 4, 5, 6}, {7}, {1, 2, 3, 4, 5, 6}, {9}}},
        {"Lotto without bonus", "2064900000000001", {8, 18, 28, 38, 48, 9}, {saturday, {8, 9, 18, 28, 38, 48}}},
        {"Lotto without bonus, two draws a day", "2064900000000002", {1, 2, 3, 4, 5, 6, 44, 45, 46, 47, 48, 49},
         {saturday, {1, 2, 3, 4, 5, 6}, {}, {44, 45, 46, 47, 48, 49}}},
        {"Keno 20 of 80", "1208000000001101",
         {80, 1, 79, 2, 78, 3, 77, 4, 76, 5, 75, 6, 74, 7, 73, 8, 72, 9, 71, 10},
         {saturday, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 71, 72, 73, 74, 75, 76, 77, 78, 79, 80}}},
        {"Powerball equal to a regular number", "3056901012600001", {69, 1, 17, 26, 33, 26},
         {saturday, {1, 17, 26, 33, 69}, {26}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Entry e(c.parameters, false);
        FrmAddEntry window(e.t.app);
        EXPECT_TRUE(e.t.messages.shown.isEmpty());
        EXPECT_TRUE(window.LbDraw->text().endsWith(FormatPackedDate(DateCode(saturday), "0")));
        Type(window, c.typed);
        EXPECT_TRUE(window.entry().ReadyToAdd());
        // The box closes with the last number, so typing cannot overfill a complete draw.
        EXPECT_FALSE(window.TxtNum->isEnabled());
        EXPECT_TRUE(window.Back1->accessibleDescription().contains("Ready to update  : Yes ! "));
        window.Img_Click(Add);
        EXPECT_TRUE(e.t.messages.shown.isEmpty());
        // The same draw is added to the fixture and the whole file compared, so the header and the
        // layout of the new record are both checked.
        e.lottery.draws << c.draw;
        EXPECT_EQ(readBytes(e.path), e.lottery.bytes());
        // The header is read again and the entry starts over on the next draw date.
        EXPECT_EQ(e.t.app.lottery.LastRecord, 10);
        // The Wednesday after the Saturday just written.
        EXPECT_EQ(e.t.app.lottery.EntryDrawDate, DateCode(QDate(2026, 12, 23)));
        EXPECT_TRUE(window.TxtNum->isEnabled());
        EXPECT_TRUE(window.entry().list(DrawEntry::Reg1).isEmpty());
        EXPECT_TRUE(e.standbyFiles().isEmpty());
    }
}

TEST(FrmAddEntry, AWeekOfDrawsTypedPastedAndDatedOutOfOrderReachesTheFileInDateOrder) {
    Entry e;
    e.t.app.settings.UpdateWarning = true;
    QList<DrawPreview> previews;
    // The answers stand in for the windows that Add and Date open. They capture local lists by
    // reference, so those have to live as long as the window is used.
    e.t.windows.answer(Windows::FrmShowUpdate, [&](AppState&, const DrawPreview& preview) {
        previews << preview;
        return PreviewAnswer{true};
    });
    // The picker hands the date over twice, in the app and in its result; the true asks for a
    // resort, because the 5th lies before the last draw of the file.
    e.t.windows.answer(Windows::FrmDate, [](AppState& app, const PickerMode& mode) {
        EXPECT_EQ(mode, PickerMode::Add);
        app.lottery.EntryDrawDate = DateCode(QDate(2026, 12, 5));
        return PickedDate{app.lottery.EntryDrawDate, true};
    });
    QStringList standbyDuringResort;
    e.t.windows.answer(Windows::FrmRebuild, [&](AppState& app, const ResortArgument& argument) {
        EXPECT_TRUE(argument.standby && argument.standby->made());
        standbyDuringResort = e.standbyFiles();
        ResortLoadedDatabase(app);
        return ResortResult{true};
    });
    FrmAddEntry window(e.t.app);
    window.show();
    // Qt reports a focus widget only for an active window, and the checks below depend on it.
    WaitUntilActive(&window);
    EXPECT_EQ(QApplication::focusWidget(), window.TxtNum);

    // Wednesday's draw typed, then Enter: the focus went to Add with the last number.
    QTest::keyClicks(QApplication::focusWidget(), "05122334414907");
    EXPECT_EQ(QApplication::focusWidget(), window.commands()->button(Add));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    ASSERT_EQ(previews.size(), 1);
    EXPECT_EQ(previews[0].EntryDrawDate, DateCode(QDate(2026, 12, 16)));
    // The packed group holds the numbers in rising order, whatever the order of typing.
    EXPECT_EQ(previews[0].draw.Draw1Numbers, PackGroup({5, 12, 23, 34, 41, 49}));
    EXPECT_EQ(QApplication::focusWidget(), window.TxtNum);

    // Saturday's draw pasted from a line of text.
    Paste(window, "3, 9, 15, 22, 38, 44 + 17");
    EXPECT_TRUE(window.entry().ReadyToAdd());
    window.Img_Click(Add);

    // A forgotten draw of Saturday 5 December, dated with the picker and pasted with Ctrl+V.
    window.Img_Click(Date);
    EXPECT_TRUE(window.LbDraw->text().endsWith(FormatPackedDate(DateCode(QDate(2026, 12, 5)), "0")));
    QGuiApplication::clipboard()->setText("31 32 33 34 35 36 37");
    window.TxtNum->setFocus();
    QTest::keyClick(window.TxtNum, Qt::Key_V, Qt::ControlModifier);
    // The Enter key of the number pad has to work like the Return key used above.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Enter);

    // Three draws were added but the resort ran once, for the one dated before the end of the
    // file.
    EXPECT_EQ(e.t.windows.opened.count("FrmRebuild"), 1);
    EXPECT_EQ(standbyDuringResort, QStringList{"Cdon649a.db"});
    EXPECT_TRUE(e.t.messages.shown.isEmpty());
    EXPECT_FALSE(window.resortRequested());
    // A copy of the fixture with its draws in date order: the 5th goes between the 2nd and the
    // 9th, and the two new ones follow the 12th.
    LotteryFixture expected = e.lottery;
    expected.draws = {e.lottery.draws[0], {QDate(2026, 12, 5), {31, 32, 33, 34, 35, 36}, {37}}, e.lottery.draws[1],
                      e.lottery.draws[2], {QDate(2026, 12, 16), {5, 12, 23, 34, 41, 49}, {7}},
                      {QDate(2026, 12, 19), {3, 9, 15, 22, 38, 44}, {17}}};
    EXPECT_EQ(readBytes(e.path), expected.bytes());
    // Nine header records, three old draws and three new ones.
    EXPECT_EQ(e.t.app.lottery.LastRecord, 15);
    // The next date follows the latest draw in the file, the 19th, and not the 5th, which was
    // written last.
    EXPECT_EQ(e.t.app.lottery.EntryDrawDate, DateCode(QDate(2026, 12, 23)));
    EXPECT_TRUE(e.standbyFiles().isEmpty());
    window.close();
}

TEST(FrmAddEntry, RefusedKeysAndNumbersLeaveTheListsAndSayWhy) {
    Entry e;
    FrmAddEntry window(e.t.app);
    // Keys that type nothing are never refused; any other character is.
    for (const Qt::Key key : {Qt::Key_Tab, Qt::Key_Left, Qt::Key_Right, Qt::Key_Delete, Qt::Key_Home})
        QTest::keyClick(window.TxtNum, key);
    EXPECT_TRUE(e.t.messages.shown.isEmpty());
    // A letter and a blank are refused one by one, hence two messages, and neither reaches the
    // box.
    QTest::keyClicks(window.TxtNum, "a");
    QTest::keyClicks(window.TxtNum, " ");
    EXPECT_EQ(e.t.messages.numbers(), QList<int>({10021, 10021}));
    EXPECT_EQ(window.TxtNum->text(), "");

    // A digit alone waits; 0 then 7 enters 7.
    QTest::keyClicks(window.TxtNum, "7");
    EXPECT_TRUE(window.entry().list(DrawEntry::Reg1).isEmpty());
    // Without this the waiting 7 would pair with the 0 that follows.
    window.TxtNum->clear();
    QTest::keyClicks(window.TxtNum, "07");
    EXPECT_EQ(window.entry().list(DrawEntry::Reg1), QStringList{"07"});

    struct Case {
        const char* typed;
        int message;
        QString text;
    };
    const Case cases[] = {
        {"00", 10137, "This number must be between 1 and 49 !"},
        {"50", 10137, "This number must be between 1 and 49 !"},
        {"07", 10057, "You can not select the same number twice !"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // The messages are dropped but the box is not cleared: the refused digits stay selected,
        // and the next case types over them.
        e.t.messages.shown.clear();
        QTest::keyClicks(window.TxtNum, c.typed);
        ASSERT_EQ(e.t.messages.numbers(), QList<int>{c.message});
        EXPECT_EQ(e.t.messages.last().text, c.text);
        // Both digits stay, selected: the next two replace them.
        EXPECT_EQ(window.TxtNum->selectedText(), c.typed);
        EXPECT_EQ(window.entry().list(DrawEntry::Reg1), QStringList{"07"});
    }
    // The refused 07 is still selected, so these digits replace it and the number is accepted at
    // once.
    QTest::keyClicks(window.TxtNum, "08");
    EXPECT_EQ(window.entry().list(DrawEntry::Reg1), QStringList({"07", "08"}));

    // A Powerball is held to its own range.
    Entry p("3056901012600001");
    FrmAddEntry powerball(p.t.app);
    // 27 would do as a regular number, whose range ends at 69, but the sixth number is the
    // Powerball.
    Type(powerball, {1, 2, 3, 4, 5, 27});
    EXPECT_EQ(p.t.messages.last().text, "This number must be between 1 and 26 !");
}

TEST(FrmAddEntry, PasteEntersWhatTheTextHoldsAsTypedDigitsDo) {
    Entry e;
    FrmAddEntry window(e.t.app);
    // Four characters enter nothing, while the five of "40 41" further down are taken.
    Paste(window, "1234");  // too short: nothing
    EXPECT_TRUE(window.entry().list(DrawEntry::Reg1).isEmpty());
    Paste(window, "5, 12, 23, 34, 41, 49");
    EXPECT_EQ(window.entry().list(DrawEntry::Reg1), QStringList({"05", "12", "23", "34", "41", "49"}));
    // Six numbers complete the regular list, so the entry has moved on to the bonus.
    EXPECT_EQ(window.entry().FillStep(), 2);
    Paste(window, "00 and 123");  // 00 refused, then 12 (a bonus repeating a regular number) and 3
    EXPECT_EQ(e.t.messages.numbers(), QList<int>({10137, 10057}));
    EXPECT_TRUE(window.entry().ReadyToAdd());
    EXPECT_EQ(window.entry().list(DrawEntry::Extra1), QStringList{"03"});

    // Pasting into a complete draw overfills it: Add refuses until Undo.
    e.t.messages.shown.clear();
    // 40 goes in as a second extra number, which makes the draw too long, and 41 is refused with
    // 10057 because it is a regular number already. Add then answers 10044, and one Undo takes out
    // the 40.
    Paste(window, "40 41");
    EXPECT_FALSE(window.entry().ReadyToAdd());
    window.Img_Click(Add);
    EXPECT_EQ(e.t.messages.numbers(), QList<int>({10057, 10044}));
    window.Img_Click(Undo);
    EXPECT_TRUE(window.entry().ReadyToAdd());
    // A paste empties the clipboard, so the same text cannot be entered twice by accident.
    EXPECT_TRUE(QGuiApplication::clipboard()->text().isEmpty());
    EXPECT_EQ(readBytes(e.path), e.lottery.bytes());
}

// Ctrl+V pastes as the double-click does, in the box or wherever the focus is, and exactly once
// (the box's own paste never runs too). After a number refused, the focus goes back to the box.
TEST(FrmAddEntry, CtrlVPastesOnceFromAnywhereAndARefusalBringsTheFocusBackToTheBox) {
    Entry e;
    FrmAddEntry window(e.t.app);
    window.show();
    // Key events and focus depend on an active window, so the test stops here if it does not
    // become one.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QWidget* add = window.commands()->button(Add);

    window.TxtNum->setFocus();
    QGuiApplication::clipboard()->setText("01 02 03 04 05 06 07");
    QTest::keyClick(window.TxtNum, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(window.entry().list(DrawEntry::Reg1), QStringList({"01", "02", "03", "04", "05", "06"}));
    EXPECT_EQ(window.entry().list(DrawEntry::Extra1), QStringList{"07"});
    EXPECT_TRUE(e.t.messages.shown.isEmpty());
    // The complete draw closed the box, so the next paste has to be caught on a button.
    ASSERT_EQ(QApplication::focusWidget(), add);  // the draw is complete

    // From Add: 03 is refused while the box is closed, 09 overfills the draw and opens it again.
    QGuiApplication::clipboard()->setText("03 09");
    QTest::keyClick(add, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(e.t.messages.numbers(), QList<int>{10057});
    EXPECT_EQ(window.entry().list(DrawEntry::Extra1), QStringList({"07", "09"}));
    EXPECT_TRUE(window.TxtNum->isEnabled());
    EXPECT_EQ(QApplication::focusWidget(), window.TxtNum);

    // From another button, the box open: the same paste, once.
    window.Img_Click(Clear);
    e.t.messages.shown.clear();
    window.commands()->button(Date)->setFocus();
    // A second run of the same paste would refuse 11 and 12 again, so the single message shows
    // that it ran once.
    QGuiApplication::clipboard()->setText("11, 12 and 12");
    QTest::keyClick(window.commands()->button(Date), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(window.entry().list(DrawEntry::Reg1), QStringList({"11", "12"}));
    EXPECT_EQ(e.t.messages.numbers(), QList<int>{10057});
    EXPECT_EQ(QApplication::focusWidget(), window.TxtNum);
    window.close();
}

TEST(FrmAddEntry, WhileAPasteRunsTheButtonsEnterAndTheCloseBoxDoNothing) {
    Entry e;
    FrmAddEntry window(e.t.app);
    window.show();
    WaitUntilExposed(&window);
    // Runs between two pasted numbers, while the paste waits.
    bool tried = false;
    // The delay of 0 runs this as soon as the paste lets events through. The window is given as
    // context, so the call is dropped if the window goes first.
    QTimer::singleShot(0, &window, [&] {
        tried = true;
        EXPECT_TRUE(window.pasting());
        window.close();
        window.reject();
        window.Img_Click(Clear);
        // The draw is still incomplete here, so an Add that got through would show a message.
        window.Img_Click(Add);
        QTest::keyClick(&window, Qt::Key_Return);
    });
    // Nine numbers are pasted where seven fit. 08 and 09 are left out without a message.
    Paste(window, "01 02 03 04 05 06 07 08 09");
    EXPECT_TRUE(tried);
    EXPECT_TRUE(window.isVisible());
    EXPECT_TRUE(e.t.messages.shown.isEmpty());
    // At most one draw day: six numbers and the bonus.
    EXPECT_EQ(window.entry().list(DrawEntry::Reg1).size(), 6);
    EXPECT_EQ(window.entry().list(DrawEntry::Extra1), QStringList{"07"});
    EXPECT_FALSE(window.pasting());
    // Now that the paste is over, the same call that was ignored above closes the window.
    window.close();
    EXPECT_FALSE(window.isVisible());
}

// The resort that an earlier date asked for holds until the draw is written, whatever date is
// picked after it; Clear drops it with the date.
TEST(FrmAddEntry, AResortAskedForHoldsThroughALaterPickUntilTheWriteOrClear) {
    for (const bool clear : {false, true}) {
        SCOPED_TRACE(clear ? "cleared" : "picked again");
        Entry e;
        // The first pick asks for a resort and the second, a later date, does not. The second
        // answer must not take back the first.
        QList<PickedDate> picks = {{DateCode(QDate(2026, 12, 5)), true}, {DateCode(QDate(2026, 12, 19)), false}};
        e.t.windows.answer(Windows::FrmDate, [&](AppState& app, const PickerMode&) {
            const PickedDate pick = picks.takeFirst();
            app.lottery.EntryDrawDate = pick.EntryDrawDate;
            return pick;
        });
        e.t.windows.answer(Windows::FrmRebuild, [](AppState& app, const ResortArgument&) {
            ResortLoadedDatabase(app);
            return ResortResult{true};
        });
        FrmAddEntry window(e.t.app);
        window.Img_Click(Date);
        EXPECT_TRUE(window.resortRequested());
        if (clear)
            window.Img_Click(Clear);
        else
            window.Img_Click(Date);
        // After Clear nothing is asked for; after the second pick the request still stands
        // although that pick returned false.
        EXPECT_EQ(window.resortRequested(), !clear);
        Type(window, {1, 2, 3, 4, 5, 6, 7});
        window.Img_Click(Add);
        EXPECT_EQ(e.t.windows.opened.count("FrmRebuild"), clear ? 0 : 1);
        EXPECT_FALSE(window.resortRequested());
        // Clear puts the date back to the next draw day, the 16th, while the second pick gives the
        // 19th.
        EXPECT_EQ(e.t.app.lottery.LastDrawDate, DateCode(QDate(2026, 12, clear ? 16 : 19)));
        EXPECT_TRUE(e.standbyFiles().isEmpty());
    }
}

TEST(FrmAddEntry, CancelInThePreviewWritesNothingAndKeepsTheNumbers) {
    Entry e;
    e.t.app.settings.UpdateWarning = true;
    e.t.windows.answer(Windows::FrmShowUpdate, [](AppState&, const DrawPreview&) { return PreviewAnswer{false}; });
    FrmAddEntry window(e.t.app);
    Type(window, {1, 2, 3, 4, 5, 6, 7});
    window.Img_Click(Add);
    // The comparison with the whole list shows that no further window, such as the resort, was
    // opened after the cancel.
    EXPECT_EQ(e.t.windows.opened, QStringList{"FrmShowUpdate"});
    EXPECT_EQ(readBytes(e.path), e.lottery.bytes());
    EXPECT_TRUE(window.entry().ReadyToAdd());
    EXPECT_TRUE(e.standbyFiles().isEmpty());
}

TEST(FrmAddEntry, AFailedWriteRestoresOnlyItsOwnCopyAndEmptiesTheEntry) {
    // The write of the record fails halfway, as on a full disk.
    {
        Entry e;
        FrmAddEntry window(e.t.app);
        Type(window, {1, 2, 3, 4, 5, 6, 7});
        // Opening the database for reading and writing leaves 10 bytes, less than one record of
        // 34; opening any other file, or this one for reading only, lifts the limit. The standby
        // copy and the restore can therefore succeed. ReadWrite consists of two bits, so the whole
        // mask has to be compared.
        e.t.fileSystem.beforeOpen = [&](const QString& path, QIODevice::OpenMode mode) {
            e.t.fileSystem.writeBudget = path == e.path && (mode & QIODevice::ReadWrite) == QIODevice::ReadWrite ? 10 : -1;
        };
        window.Img_Click(Add);
        EXPECT_EQ(e.t.messages.numbers(), QList<int>{10049});  // part of the record written, then put back
        EXPECT_TRUE(e.t.messages.last().text.endsWith("{61} Disk full (" + e.path + ")"));
        EXPECT_EQ(readBytes(e.path), e.lottery.bytes());
        EXPECT_TRUE(e.standbyFiles().isEmpty());
        EXPECT_TRUE(window.entry().list(DrawEntry::Reg1).isEmpty());
        // Nine header records and the three old draws: the count went back with the file.
        EXPECT_EQ(e.t.app.lottery.LastRecord, 12);
    }
    // The standby copy cannot be made (its folder refuses, as a read-only one does): nothing was
    // changed, so the general message names the copy that could not be written and says nothing
    // of a restore; a copy left by an earlier run is never put back.
    {
        Entry e;
        // The leftover is a header without draws and so differs from the database. If it were put
        // back, the comparison below would show it.
        const QByteArray leftover = LotteryFixture().bytes();
        writeBytes(e.t.app.folders.StandbyFolder + "Cdon649a.db", leftover);
        e.t.fileSystem.refuseWritesIn(e.t.app.folders.StandbyFolder);
        FrmAddEntry window(e.t.app);
        Type(window, {1, 2, 3, 4, 5, 6, 7});
        window.Img_Click(Add);
        EXPECT_EQ(e.t.messages.numbers(), QList<int>{10025});
        EXPECT_TRUE(e.t.messages.last().text.endsWith("{70} Permission denied (" + e.t.app.folders.StandbyFolder +
                                                      "Cdon649a.db)"))
            << e.t.messages.last().text.toStdString();
        EXPECT_EQ(readBytes(e.path), e.lottery.bytes());
        EXPECT_EQ(readBytes(e.t.app.folders.StandbyFolder + "Cdon649a.db"), leftover);
    }
}

TEST(FrmAddEntry, AFullDatabaseRefusesAddBeforeAnythingIsWritten) {
    Entry e;
    QByteArray full = e.lottery.bytes();
    // The last 34 bytes are the last draw; copies of it fill the file from 12 records up to the
    // limit.
    const QByteArray lastDraw = full.right(34);
    while (full.size() / 34 < MaxDatabaseRecords)
        full.append(lastDraw);
    // The lottery was loaded before this, so the count checked below comes from the window, which
    // reads the header again when it is built.
    writeBytes(e.path, full);
    // With the preview turned on, the empty list of windows below shows that the limit is checked
    // before the user is asked to confirm.
    e.t.app.settings.UpdateWarning = true;
    FrmAddEntry window(e.t.app);
    EXPECT_EQ(e.t.app.lottery.LastRecord, MaxDatabaseRecords);
    Type(window, {1, 2, 3, 4, 5, 6, 7});
    window.Img_Click(Add);
    EXPECT_EQ(e.t.messages.numbers(), QList<int>{30520});
    EXPECT_TRUE(e.t.windows.opened.isEmpty());
    EXPECT_EQ(readBytes(e.path), full);
    EXPECT_TRUE(e.standbyFiles().isEmpty());
}

TEST(FrmAddEntry, PanesCaptionsHelpAndNamesForTheKeyboardAndScreenReaders) {
    Entry e(kLotto649, false);
    FrmAddEntry window(e.t.app);
    EXPECT_EQ(window.windowTitle(), "Database management - Add new draw(s) - Lotto 6/49");
    EXPECT_EQ(window.Back1->accessibleDescription(),
              "Country  : Canada\nState (Province)  : Ontario\nLottery name  : Lotto 6/49\nFirst draw  : n/a\n"
              "Total draws  : 0\nLast draw date  : n/a\nDraw(s) per day  : 1\nReady to update  : No !");
    EXPECT_EQ(window.Back2->accessibleDescription(),
              "Regular numbers to enter  : 6\nExtra number(s) to enter  : 1\n{ First draw }\n-----> not selected\n"
              "-----> not selected\n{ Second draw }\n-----> not applicable\n-----> not applicable");
    // Two numbers are far from a complete draw, yet the pane shows them at once, sorted and with
    // two digits.
    Type(window, {9, 3});
    EXPECT_TRUE(window.Back2->accessibleDescription().contains("-----> 03 09\n"));

    EXPECT_EQ(AccessibleName(window.TxtNum), "Enter numbers");
    const QStringList captions = {"Help", "Undo", "Clear", "Date", "Add"};
    // The index ties the object name, the button and its caption together, so a changed order in
    // the enum or in the window fails here.
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(window.commands()->button(i)->objectName(), QStringLiteral("Img_%1").arg(i));
        EXPECT_EQ(AccessibleName(window.commands()->button(i)), captions[i]);
    }
    EXPECT_EQ(window.LbDraw->toolTip(), LoadText(e.t.app, 30521));

    // Help: the page of the language, 10004 when it is missing.
    window.Img_Click(Help);
    EXPECT_EQ(e.t.messages.numbers(), QList<int>{10004});
    EXPECT_TRUE(e.t.messages.last().text.contains("Help/en/index.html"));
}

TEST(FrmAddEntry, ADatabaseWhoseHeaderCannotBeReadIsLeftAloneAndTheWindowCloses) {
    Entry e;
    // Five records of 34 bytes are 170, and the header needs 306. The damage comes after the
    // lottery was loaded, so it is the window's own reading that fails.
    const QByteArray damaged = e.lottery.bytes().left(5 * 34);  // shorter than its header
    writeBytes(e.path, damaged);
    FrmAddEntry window(e.t.app);
    EXPECT_EQ(e.t.messages.numbers(), QList<int>{30522});
    EXPECT_FALSE(window.TxtNum->isEnabled());
    // exec has to return by itself here; a window that stayed open would hold up the test.
    EXPECT_EQ(window.exec(), QDialog::Rejected);
    EXPECT_EQ(readBytes(e.path), damaged);
}

