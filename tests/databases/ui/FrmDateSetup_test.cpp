// The draw-range dialog on a 50-draw database made in the test.
#include "databases/ui/FrmDateSetup.h"

#include "core/folders.h"
#include "core/loaded_lottery.h"
#include "core/ui/ui_window_factory.h"
#include "databases/database_windows.h"
#include "databases/ui/database_window_registry.h"
#include "platform/message_boxes.h"
#include "support/lottery_fixture.h"
#include "support/test_app.h"
#include "support/test_files.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// Fixture behind each test here: its own app, folders and loaded database of weekly draws. The
// first draw sits in record 10, so box index i, draw i + 1 and record i + 10 are the same draw;
// the expected ranges below rest on this.
struct RangeTest : TestApp {
    explicit RangeTest(int draws = 50) {
        // Set before anything else, because cs() and cd() build on it. They append the file name
        // directly, so the trailing slash is needed.
        app.folders.ProgramFolder = path("Quarvelline/");
        MakeFolders(app);
        LotteryFixture fixture;
        // Draws run a week apart from Saturday 3 January 2026, so with the default 50 the last one
        // falls on 12 December 2026.
        for (int i = 0; i < draws; ++i)
            fixture.draw(QDate(2026, 1, 3).addDays(7 * i), {3, 9, 17, 25, 33, 41}, {7});
        LoadLottery(app, fixture.write(app.folders.DatabaseFolder + "Cdon649a.db"));
        // Both scenario files start out empty, so a test that needs saved scenarios writes them
        // before it creates the dialog.
        writeBytes(cs(), "");
        writeBytes(cd(), "");
    }
    QString cs() const { return app.folders.ProgramFolder + "Scenario.cs"; }
    QString cd() const { return app.folders.ProgramFolder + "Scenario.cd"; }
};

// The lookups go by object name and give null when no child has it. The tests use the result
// directly, so a control renamed in the dialog must be renamed here too.
QRadioButton* Op(QWidget* w, int k) { return w->findChild<QRadioButton*>(QStringLiteral("Op_%1").arg(k)); }
QComboBox* Box(QWidget* w, const char* name) { return w->findChild<QComboBox*>(name); }
QPushButton* Button(QWidget* w, const char* name) { return w->findChild<QPushButton*>(name); }
QLabel* Label(QWidget* w, const char* name) { return w->findChild<QLabel*>(name); }
QLineEdit* Name(QWidget* w) { return w->findChild<QLineEdit*>("TxtReference"); }

// A date chosen in a box, as the user chooses it.
void Choose(QWidget* w, const char* box, int index) {
    QComboBox* combo = Box(w, box);
    combo->setCurrentIndex(index);
    // QComboBox emits activated for a user's choice but not for setCurrentIndex, so the signal is
    // sent by hand to reach handlers that wait for it.
    emit combo->activated(index);
}

}  // namespace

TEST(FrmDateSetup, OpensWithoutARangeAndWaitsForTheDates) {
    RangeTest t;
    t.app.range.RangeFirstRecord = 33;  // left by another database
    t.app.range.RangeLastRecord = 44;
    FrmDateSetup window(t.app, DateSetupMode::NoStats);
    // Creating the dialog already clears the old range. A first record of 0 means no range, so
    // callers cannot take a leftover for a new choice.
    EXPECT_EQ(t.app.range.RangeFirstRecord, 0);
    EXPECT_EQ(t.app.range.DateSetupMode, "No Stats");
    EXPECT_FALSE(Button(&window, "CmdProceed")->isEnabled());
    Name(&window)->setText("Mine");
    // A name alone is not enough for Add: until the dates are filled there is no range to save,
    // and the option texts show question marks for the draw numbers.
    EXPECT_FALSE(Button(&window, "CmdAdd")->isEnabled());
    EXPECT_EQ(Op(&window, 3)->text(), "Check from Draw # ? to Draw # ?");
    EXPECT_EQ(Label(&window, "Label6")->text(), "Loading draw dates in progress !");

    // Fills the boxes at once, so the test need not wait for the dialog to do it.
    window.fillNow();
    EXPECT_TRUE(window.filled());
    EXPECT_TRUE(Op(&window, 4)->isChecked());
    EXPECT_TRUE(Button(&window, "CmdProceed")->isEnabled());
    EXPECT_TRUE(Button(&window, "CmdAdd")->isEnabled());
    EXPECT_EQ(Box(&window, "CboStart")->count(), 50);
    EXPECT_EQ(Box(&window, "CboStart")->itemText(0), "01/03/2026");
    EXPECT_EQ(Box(&window, "CboStop")->currentIndex(), 49);
    EXPECT_EQ(Label(&window, "LbStart")->text(), "Draw #1");
    EXPECT_EQ(Label(&window, "LbStop")->text(), "Draw #50");
    EXPECT_EQ(Op(&window, 2)->text(), "Check only Draw # 1");
    EXPECT_EQ(Op(&window, 3)->text(), "Check from Draw # 1 to Draw # 50");
    EXPECT_EQ(Op(&window, 4)->text(), "Check from Draw # 1 to the last draw *");
    // The count runs from the start box to the last draw: 50 draws with the start box on index 0.
    EXPECT_EQ(Op(&window, 6)->text(), "Check only the last 50 draw(s) *");
    EXPECT_EQ(Label(&window, "Label6")->text(), "Select a scenario");
    // Option 4 ends at the last draw whatever the stop box holds, so that box is locked while the
    // start box stays open.
    EXPECT_FALSE(Box(&window, "CboStop")->isEnabled());
    EXPECT_TRUE(Box(&window, "CboStart")->isEnabled());
    // Closed without Proceed: no range.
    window.reject();
    EXPECT_EQ(t.app.range.RangeFirstRecord, 0);
}

// Start box on draw 11 (record 20), stop box on draw 31 (record 40), of records 10 to 59.
TEST(FrmDateSetup, EveryOptionReturnsItsRangeInBothModes) {
    // One option in one mode with the outcome expected of it. Options 2 and 5 have no Stats row,
    // since that mode disables them.
    struct Case {
        DateSetupMode mode;
        int option;
        RecordRange range;  // RangeFirstRecord 0: refused
        QList<int> messages;
    } cases[] = {
        {DateSetupMode::NoStats, 1, {10, 59}, {}}, {DateSetupMode::NoStats, 2, {20, 20}, {}},
        {DateSetupMode::NoStats, 3, {20, 40}, {}}, {DateSetupMode::NoStats, 4, {20, 59}, {}},
        {DateSetupMode::NoStats, 5, {59, 59}, {}}, {DateSetupMode::NoStats, 6, {20, 59}, {}},
        {DateSetupMode::Stats, 1, {10, 59}, {}},   {DateSetupMode::Stats, 3, {20, 40}, {}},
        {DateSetupMode::Stats, 4, {20, 59}, {}},   {DateSetupMode::Stats, 6, {20, 59}, {}},
    };
    for (const Case& c : cases) {
        RangeTest t;
        FrmDateSetup window(t.app, c.mode);
        window.fillNow();
        ASSERT_TRUE(Op(&window, c.option)->isEnabled());
        // The option is clicked before the dates are chosen, so the rows also show which boxes
        // count. Option 1 ignores both, 2, 4 and 6 use the start box, 3 uses both, and 5 stays on
        // record 59 although the boxes are moved afterwards.
        Op(&window, c.option)->click();
        Choose(&window, "CboStart", 10);
        Choose(&window, "CboStop", 30);
        Button(&window, "CmdProceed")->click();
        EXPECT_EQ(window.windowResult(), c.range) << c.option;
        EXPECT_EQ(window.result(), QDialog::Accepted) << c.option;
        EXPECT_EQ(t.messages.numbers(), c.messages);
    }
}

TEST(FrmDateSetup, AnAnalysisNeedsTenDrawsAndOffersNoSingleDraw) {
    RangeTest t;
    FrmDateSetup window(t.app, DateSetupMode::Stats);
    window.fillNow();
    EXPECT_FALSE(Op(&window, 2)->isEnabled());
    EXPECT_FALSE(Op(&window, 5)->isEnabled());
    EXPECT_EQ(Op(&window, 1)->text(), "Analyse all draws");
    Op(&window, 6)->click();
    // Index 41 leaves 50 - 41 = 9 draws, one short of the minimum.
    Choose(&window, "CboStart", 41);  // the last 9 draws
    EXPECT_EQ(Op(&window, 6)->text(), "Analyse only the last 9 draw(s) *");
    Button(&window, "CmdProceed")->click();
    EXPECT_EQ(t.messages.numbers(), QList<int>{10038});
    EXPECT_EQ(t.app.range.RangeFirstRecord, 0);
    // The refusal leaves the dialog unaccepted and usable, so the same window can go on with a
    // longer range.
    EXPECT_NE(window.result(), QDialog::Accepted);
    // The boundary case: index 40 is record 50, and records 50 to 59 are exactly ten draws.
    Choose(&window, "CboStart", 40);  // 10 draws
    Button(&window, "CmdProceed")->click();
    EXPECT_EQ(window.windowResult(), (RecordRange{50, 59}));

    // With a single draw no choice could reach ten, so Proceed is refused on the options as they
    // stand after filling.
    RangeTest one(1);
    FrmDateSetup single(one.app, DateSetupMode::Stats);
    single.fillNow();
    Button(&single, "CmdProceed")->click();
    EXPECT_EQ(one.messages.numbers(), QList<int>{10038});
    single.reject();  // closed after the refusal: no range
    EXPECT_EQ(one.app.range.RangeFirstRecord, 0);
}

TEST(FrmDateSetup, TheBoxesNeverCross) {
    RangeTest t;
    FrmDateSetup window(t.app, DateSetupMode::NoStats);
    window.fillNow();
    // Option 3 is the one whose range takes both ends from the boxes.
    Op(&window, 3)->click();
    Choose(&window, "CboStop", 20);
    Choose(&window, "CboStart", 30);  // after the stop: back to the stop's date
    EXPECT_EQ(Box(&window, "CboStart")->currentIndex(), 20);
    Choose(&window, "CboStart", 5);
    Choose(&window, "CboStop", 2);  // before the start: to the start's date
    EXPECT_EQ(Box(&window, "CboStop")->currentIndex(), 5);
    EXPECT_EQ(Label(&window, "LbStop")->text(), "Draw #6");
    // Both boxes on index 5 give a range of one draw, which is allowed: equal ends do not count as
    // crossing.
    EXPECT_EQ(Op(&window, 3)->text(), "Check from Draw # 6 to Draw # 6");

    // The last draw right after an earlier stop date: the start box stops at that date first.
    Choose(&window, "CboStop", 12);
    Op(&window, 5)->click();
    // The start box was asked to go to index 49 while the stop box still stood on 12, so it was
    // held at 12 before the stop box moved on.
    EXPECT_EQ(Box(&window, "CboStart")->currentIndex(), 12);
    EXPECT_EQ(Box(&window, "CboStop")->currentIndex(), 49);
    Button(&window, "CmdProceed")->click();
    // The result is the last record even though the start box shows index 12, so option 5 does not
    // take its range from that box.
    EXPECT_EQ(window.windowResult(), (RecordRange{59, 59}));

    // The last draw with the stop box on the last date: every text shows the last draw.
    FrmDateSetup again(t.app, DateSetupMode::NoStats);
    again.fillNow();
    // Here the stop box already stands on index 49, so the start box can reach it too, and the
    // count becomes 50 - 49 = 1.
    Op(&again, 5)->click();
    EXPECT_EQ(Op(&again, 2)->text(), "Check only Draw # 50");
    EXPECT_EQ(Op(&again, 6)->text(), "Check only the last 1 draw(s) *");
}

TEST(FrmDateSetup, AddsAndDeletesSavedScenarios) {
    RangeTest t;
    t.app.lottery.LotteryType = 2;
    // A line holds the lottery type, the option, the first and last record in five digits, and the
    // name. This one belongs to type 1, so the dialog opened for type 2 does not list it.
    writeBytes(t.cd(), "1 3 00010 00020 Keno\r\n");
    FrmDateSetup window(t.app, DateSetupMode::NoStats);
    // QDialog hands Enter to a default button only while that button is visible, so the window is
    // shown before the key press below.
    window.show();
    window.fillNow();
    QComboBox* saved = Box(&window, "CboScenario");
    EXPECT_FALSE(saved->isEnabled());
    EXPECT_FALSE(Button(&window, "CmdDelete")->isEnabled());

    Name(&window)->setText("   ");
    EXPECT_FALSE(Button(&window, "CmdAdd")->isEnabled());
    Op(&window, 6)->click();
    Choose(&window, "CboStart", 40);
    Name(&window)->setText("  Last ten ");
    QTest::keyClick(Name(&window), Qt::Key_Return);  // Enter presses Add
    // Start index 40 gives records 50 to 59. The new line goes after the other lottery's, and the
    // name is stored without its outer blanks.
    EXPECT_EQ(readBytes(t.cd()), QByteArray("1 3 00010 00020 Keno\r\n2 6 00050 00059 Last ten\r\n"));
    EXPECT_TRUE(Name(&window)->text().isEmpty());
    ASSERT_EQ(saved->count(), 1);
    EXPECT_EQ(saved->itemText(0), "Last ten");
    EXPECT_EQ(saved->itemData(0).toInt(), 2);
    EXPECT_TRUE(Button(&window, "CmdDelete")->isEnabled());
    EXPECT_EQ(t.app.range.RangeFirstRecord, 0);  // Add accepts no range

    Name(&window)->setText("keno");  // the name of another lottery's scenario
    Button(&window, "CmdAdd")->click();
    // Names are compared without regard to case and across lotteries, although Keno is not in this
    // list. The earlier Add showed no message, so this is the first number.
    EXPECT_EQ(t.messages.numbers(), QList<int>{10081});
    // The refused name stays in the field, selected, so typing replaces it.
    EXPECT_EQ(Name(&window)->selectedText(), "keno");

    // No answer is queued, so the question is not answered with Yes and the scenario stays.
    Button(&window, "CmdDelete")->click();  // No
    EXPECT_EQ(t.messages.last().number, 10098);
    EXPECT_EQ(t.messages.last().text, "Are you sure you want to remove <Last ten> from the list ?");
    EXPECT_EQ(t.messages.last().buttons, 292);
    EXPECT_EQ(saved->count(), 1);
    // Queued before the click, because the question is asked and answered while the click is being
    // handled.
    t.messages.answers.enqueue(MsgBox::YesPressed);
    Button(&window, "CmdDelete")->click();
    // Deleting takes out the chosen line and leaves the other lottery's line byte for byte.
    EXPECT_EQ(readBytes(t.cd()), QByteArray("1 3 00010 00020 Keno\r\n"));
    EXPECT_EQ(saved->count(), 0);
    EXPECT_FALSE(saved->isEnabled());
    EXPECT_FALSE(Button(&window, "CmdDelete")->isEnabled());

    // Closing now hands back no range although Add computed one.
    window.reject();
    EXPECT_EQ(t.app.range.RangeFirstRecord, 0);
}

TEST(FrmDateSetup, OpensThroughTheFactoryWithItsMode) {
    RangeTest t;
    UiWindowFactory factory;
    RegisterDatabaseWindows(factory);
    t.app.services.windows = &factory;
    // OpenWindow blocks in the modal dialog, so the script is queued first and runs inside the
    // dialog's own event loop.
    QTimer::singleShot(0, [] {
        auto* window = qobject_cast<FrmDateSetup*>(QApplication::activeModalWidget());
        ASSERT_TRUE(window);
        window->fillNow();
        Op(window, 1)->click();
        Button(window, "CmdProceed")->click();
    });
    const auto range = OpenWindow(t.app, Windows::FrmDateSetup, DateSetupMode::Stats);
    ASSERT_TRUE(range);
    // Option 1 takes the whole database, 50 draws, which passes the ten-draw minimum of this mode.
    EXPECT_EQ(*range, (RecordRange{10, 59}));
    EXPECT_EQ(t.app.range.DateSetupMode, "Stats");
    EXPECT_TRUE(factory.has("FrmPrintData"));
}
