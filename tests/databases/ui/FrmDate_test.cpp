// The draw-date picker window.
#include "databases/ui/FrmDate.h"

#include "core/number_codes.h"
#include "core/texts.h"
#include "core/ui/ui_window_factory.h"
#include "databases/draw_picker_fixture.h"
#include "databases/ui/database_window_registry.h"
#include "platform/message_boxes.h"

#include <QAccessible>
#include <QApplication>
#include <QCalendarWidget>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

using Marker = FrmDate::Marker;

QCalendarWidget* Calendar(QWidget* window) { return window->findChild<QCalendarWidget*>("Calendar"); }
QPushButton* Button(QWidget* window, const char* name) { return window->findChild<QPushButton*>(name); }

// A key pressed in the calendar's grid of days, as the user presses it.
void PressInCalendar(QWidget* window, Qt::Key key) {
    // The key goes to the table view inside the calendar, which handles the day keys: left and
    // right move one day, up and down a week.
    QTest::keyClick(Calendar(window)->findChild<QTableView*>(), key);
}

// What the seven markers show, Sunday first: "." nothing, "h" the draw-day hand, "!" the warning.
QString Markers(const FrmDate& window) {
    QString shown;
    // Weekdays count from 1 for Sunday to 7 for Saturday, unlike QDate::dayOfWeek, where 1 is
    // Monday. The string position is therefore the weekday number.
    for (int weekday = 1; weekday <= 7; ++weekday)
        shown += window.marker(weekday) == Marker::DrawDay ? 'h' : window.marker(weekday) == Marker::Warning ? '!' : '.';
    return shown;
}

constexpr int Yes = MsgBox::YesPressed;

}  // namespace

TEST(FrmDate, OpensOnTheEntryDateWithTheMarkersAndOkDisabled) {
    for (const PickerMode mode : {PickerMode::Add, PickerMode::Edit}) {
        DrawPicker p;
        // The picker opens on the date held in memory, so it is set before the window is created.
        // A Tuesday is no draw day in this Wednesday and Saturday lottery, which brings up the
        // warning at position 3.
        p.t.app.lottery.EntryDrawDate = DateCode(QDate(2026, 12, 15));  // a Tuesday
        FrmDate window(p.t.app, mode);
        EXPECT_EQ(window.mode(), mode);
        EXPECT_EQ(Calendar(&window)->selectedDate(), QDate(2026, 12, 15));
        EXPECT_EQ(Calendar(&window)->monthShown(), 12);
        // The week must start on Sunday in both languages of the calendar, or the columns would
        // not line up with the markers.
        EXPECT_EQ(Calendar(&window)->firstDayOfWeek(), Qt::Sunday);
        EXPECT_EQ(Markers(window), "..!h..h");
        EXPECT_EQ(window.warningMarkerDay(), 3);
        // The date on show at opening does not count as picked, so OK waits and chosenDate is
        // invalid until the user acts.
        EXPECT_FALSE(Button(&window, "CmdOK")->isEnabled());
        EXPECT_FALSE(window.chosenDate().isValid());
        EXPECT_EQ(window.windowTitle(), "Database management - Setup draw date");
    }
}

TEST(FrmDate, EveryPickEnablesOkAndMovesTheWarning) {
    DrawPicker p;
    p.t.app.lottery.EntryDrawDate = DateCode(QDate(2026, 12, 15));
    FrmDate window(p.t.app, PickerMode::Add);
    PressInCalendar(&window, Qt::Key_Right);  // Wednesday, a draw day: the warning goes
    EXPECT_TRUE(Button(&window, "CmdOK")->isEnabled());
    EXPECT_EQ(window.chosenDate(), QDate(2026, 12, 16));
    EXPECT_EQ(Markers(window), "...h..h");
    // Zero stands for no warning, since weekdays start at 1.
    EXPECT_EQ(window.warningMarkerDay(), 0);
    PressInCalendar(&window, Qt::Key_Right);  // Thursday
    EXPECT_EQ(window.chosenDate(), QDate(2026, 12, 17));
    EXPECT_EQ(Markers(window), "...h!.h");
    // The date changes but the weekday does not, so the markers must stay as they were.
    PressInCalendar(&window, Qt::Key_Down);  // a week later, in the same column
    EXPECT_EQ(window.chosenDate(), QDate(2026, 12, 24));
    EXPECT_EQ(Markers(window), "...h!.h");

    // Enter on the date already on show picks it too.
    DrawPicker q;
    FrmDate again(q.t.app, PickerMode::Add);
    // Enter leaves the selected date unchanged, so a picker that listened only for a changed
    // selection would miss this pick.
    PressInCalendar(&again, Qt::Key_Return);
    EXPECT_TRUE(Button(&again, "CmdOK")->isEnabled());
    EXPECT_EQ(again.chosenDate(), QDate(2026, 12, 16));
}

TEST(FrmDate, OkAppliesTheRulesOfItsModeAndCloses) {
    // One press of OK: the opening date, the keys that pick a date, the answers queued for the
    // questions, and what must follow. drawDayAdded is the weekday newly written to the file, or 0
    // when the file must stay as it was.
    struct Case {
        const char* what;
        PickerMode mode;
        QDate opening;
        QList<Qt::Key> keys;
        QList<int> answers;
        QList<int> messages;
        QDate entry;
        bool resort;
        int drawDayAdded;
    };
    // The last draw is Saturday 12 December. In the first row Left goes from the 16th to Tuesday
    // the 15th, and Yes to 10048 makes weekday 3 a draw day. In the second, Up gives the 9th and
    // three Rights the 12th, which is taken already, so the entry date stays on the 16th. In the
    // third, the single Yes is used up by 10047; 10048 goes without one, so Friday is taken as the
    // date but not added as a draw day.
    const Case cases[] = {
        {"add: a Tuesday after the last draw, made a draw day", PickerMode::Add, QDate(2026, 12, 16), {Qt::Key_Left},
         {Yes}, {10048}, QDate(2026, 12, 15), false, 3},
        {"add: the last draw's date", PickerMode::Add, QDate(2026, 12, 16), {Qt::Key_Up, Qt::Key_Right, Qt::Key_Right,
         Qt::Key_Right}, {}, {10046}, QDate(2026, 12, 16), false, 0},
        {"add: a free earlier Friday", PickerMode::Add, QDate(2026, 12, 16), {Qt::Key_Up, Qt::Key_Right, Qt::Key_Right},
         {Yes}, {10047, 10048}, QDate(2026, 12, 11), true, 0},
        {"edit: a free date", PickerMode::Edit, QDate(2026, 12, 9), {Qt::Key_Right}, {}, {}, QDate(2026, 12, 10), true,
         0},
        {"edit: the draw's own date again", PickerMode::Edit, QDate(2026, 12, 9), {Qt::Key_Right, Qt::Key_Left}, {},
         {10055}, QDate(2026, 12, 9), false, 0},
    };
    for (const Case& c : cases) {
        DrawPicker p;
        p.t.app.lottery.EntryDrawDate = DateCode(c.opening);
        // Answers are used in the order in which the questions appear, so they must be queued
        // before OK is pressed.
        p.answer(c.answers);
        FrmDate window(p.t.app, c.mode);
        window.show();
        // Each row presses at least one key, since OK is disabled until a pick. The last row goes
        // right and back left for this reason: its own date has to be picked, not merely shown.
        for (const Qt::Key key : c.keys)
            PressInCalendar(&window, key);
        QTest::mouseClick(Button(&window, "CmdOK"), Qt::LeftButton);
        // OK closes the window in each row, also when the date is refused.
        EXPECT_FALSE(window.isVisible()) << c.what;
        EXPECT_EQ(p.t.messages.numbers(), c.messages) << c.what;
        EXPECT_EQ(p.t.app.lottery.EntryDrawDate, DateCode(c.entry)) << c.what;
        // A resort is requested when the new date may break the date order of the draws: an added
        // draw before the last one, or an edited draw that moves. A refused or unchanged date asks
        // for none.
        EXPECT_EQ(window.windowResult().ResortRequested, c.resort) << c.what;
        EXPECT_EQ(window.windowResult().EntryDrawDate, DateCode(c.entry)) << c.what;
        // The picked date is kept in memory. The file changes only in the row that adds a draw
        // day.
        EXPECT_EQ(readBytes(p.path), c.drawDayAdded ? p.withDrawDay(c.drawDayAdded) : p.original) << c.what;
    }
}

// OK is the default button: Enter takes the date picked. In a database without draws an earlier
// date is no date before the last draw.
TEST(FrmDate, EnterTakesThePickedDateAndWithoutDrawsNothingPrecedes) {
    DrawPicker p(false);
    p.t.app.lottery.EntryDrawDate = DateCode(QDate(2026, 12, 19));
    FrmDate window(p.t.app, PickerMode::Add);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_TRUE(Button(&window, "CmdOK")->isDefault());
    EXPECT_FALSE(Button(&window, "CmdReset")->isDefault());
    // Up goes from Saturday the 19th to the 12th. Saturday is a draw day, so the draw-day question
    // cannot appear either, and the empty message list speaks for the date order alone.
    PressInCalendar(&window, Qt::Key_Up);  // Saturday 12 December, before today
    // Sent to the window, not the calendar: in the grid of days Enter picks a date, while here it
    // presses the default button.
    QTest::keyClick(&window, Qt::Key_Return);
    EXPECT_FALSE(window.isVisible());
    EXPECT_TRUE(p.t.messages.numbers().isEmpty());
    EXPECT_EQ(p.t.app.lottery.EntryDrawDate, DateCode(QDate(2026, 12, 12)));
    EXPECT_FALSE(window.windowResult().ResortRequested);
}

TEST(FrmDate, CancelEscapeAndTheCloseBoxChangeNothing) {
    // The three ways out share one set of checks, so a new way to close the window can be added as
    // one more row.
    const std::function<void(FrmDate&)> closings[] = {
        [](FrmDate& w) { QTest::mouseClick(Button(&w, "CmdCancel"), Qt::LeftButton); },
        [](FrmDate& w) { PressInCalendar(&w, Qt::Key_Escape); },
        [](FrmDate& w) { w.close(); },
    };
    for (const auto& close : closings) {
        DrawPicker p;
        FrmDate window(p.t.app, PickerMode::Add);
        window.show();
        // Picks Tuesday the 15th, a date that OK would take only after a question, so each closing
        // has a pending choice to throw away.
        PressInCalendar(&window, Qt::Key_Left);
        ASSERT_TRUE(Button(&window, "CmdOK")->isEnabled());
        // Calls the closing under test from the list, not a method of the window.
        close(window);
        EXPECT_FALSE(window.isVisible());
        EXPECT_EQ(window.result(), QDialog::Rejected);
        EXPECT_TRUE(p.t.messages.shown.isEmpty());
        EXPECT_EQ(p.t.app.lottery.EntryDrawDate, DateCode(QDate(2026, 12, 16)));
        EXPECT_FALSE(window.windowResult().ResortRequested);
        EXPECT_EQ(p.t.app.lottery.DrawDays, "0001001");
        EXPECT_EQ(readBytes(p.path), p.original);
    }
}

// Without a loaded lottery there is no date to open on nor a file to search: the picker opens on
// today and OK answers 10025, changing nothing.
TEST(FrmDate, WithoutALotteryOpensOnTodayAndRefusesQuietly) {
    for (const PickerMode mode : {PickerMode::Add, PickerMode::Edit}) {
        TestApp t;
        FrmDate window(t.app, mode);
        // The 17th is the current date in these tests, so the result does not depend on the day
        // they run.
        EXPECT_EQ(Calendar(&window)->selectedDate(), QDate(2026, 12, 17));
        EXPECT_EQ(Markers(window), "....!..");  // a Thursday, and no draw day at all
        // A pick is needed first, or OK would be disabled and the click would do nothing.
        PressInCalendar(&window, Qt::Key_Right);
        QTest::mouseClick(Button(&window, "CmdOK"), Qt::LeftButton);
        EXPECT_EQ(t.messages.numbers(), QList<int>{10025});
        // Four blanks are the entry date while none has been set; the code has the same length as
        // a real date.
        EXPECT_EQ(t.app.lottery.EntryDrawDate, "    ");
        EXPECT_FALSE(window.windowResult().ResortRequested);
    }
}

// Reset reads the header again: adding, the suggested date (kept even when the window is then
// cancelled) and the draw days as on disk; editing, the opening date.
TEST(FrmDate, ResetShowsTheSuggestedOrTheOpeningDate) {
    struct Case {
        PickerMode mode;
        QDate after;
    };
    for (const Case& c : {Case{PickerMode::Add, QDate(2026, 12, 16)}, Case{PickerMode::Edit, QDate(2026, 12, 5)}}) {
        DrawPicker p;
        p.t.app.lottery.EntryDrawDate = DateCode(QDate(2026, 12, 5));
        // Set to differ from the file, so the checks can tell whether the markers come from memory
        // or from disk. At opening they come from memory.
        p.t.app.lottery.DrawDays = "1111111";  // memory not as on disk
        FrmDate window(p.t.app, c.mode);
        EXPECT_EQ(Markers(window), "hhhhhhh");
        // Moves to Sunday the 6th, so Reset has a pick to undo in both modes.
        PressInCalendar(&window, Qt::Key_Right);
        QTest::mouseClick(Button(&window, "CmdReset"), Qt::LeftButton);
        // When adding, the date becomes the 16th, the first draw day after the last draw on the
        // 12th. When editing, it returns to the 5th, the date the window opened on.
        EXPECT_EQ(p.t.app.lottery.EntryDrawDate, DateCode(c.after));
        EXPECT_EQ(p.t.app.lottery.DrawDays, "0001001");
        EXPECT_EQ(Calendar(&window)->selectedDate(), c.after);
        // Reset also drops the pick, so OK waits for a new one.
        EXPECT_FALSE(Button(&window, "CmdOK")->isEnabled());
        // The 16th is a Wednesday and the 5th a Saturday, both draw days on disk, so neither mode
        // shows a warning.
        EXPECT_EQ(Markers(window), "...h..h");
        QTest::mouseClick(Button(&window, "CmdCancel"), Qt::LeftButton);
        EXPECT_EQ(p.t.app.lottery.EntryDrawDate, DateCode(c.after));
    }
}

TEST(FrmDate, AResetThatCannotReadTheHeaderShows10025AndKeepsTheWindow) {
    DrawPicker p;
    FrmDate window(p.t.app, PickerMode::Add);
    window.show();
    PressInCalendar(&window, Qt::Key_Right);
    // Removed after the window has opened, so Reset is the step that fails.
    QFile::remove(p.path);
    QTest::mouseClick(Button(&window, "CmdReset"), Qt::LeftButton);
    EXPECT_EQ(p.t.messages.numbers(), QList<int>{10025});
    EXPECT_TRUE(window.isVisible());
    // The failed read must not unload the lottery: its path and entry date stay as they were
    // before Reset.
    EXPECT_EQ(p.t.app.lottery.DatabasePath, p.path);
    EXPECT_EQ(p.t.app.lottery.EntryDrawDate, DateCode(QDate(2026, 12, 16)));
}

// A screen reader hears every control by name, the draw days and what each marker means.
TEST(FrmDate, ControlsHaveAccessibleNamesAndTheMarkersTellTheDrawDays) {
    DrawPicker p;
    p.t.app.lottery.EntryDrawDate = DateCode(QDate(2026, 12, 15));
    FrmDate window(p.t.app, PickerMode::Add);
    const auto name = [](QWidget* w) { return QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name); };
    EXPECT_EQ(name(Button(&window, "CmdOK")), "OK");
    EXPECT_EQ(name(Button(&window, "CmdCancel")), "Cancel");
    EXPECT_EQ(name(Button(&window, "CmdReset")), "Reset");
    EXPECT_EQ(name(Calendar(&window)), "Select a date");
    // Keyboard focus goes to the table inside the calendar, so the name must be on the table as
    // well as on the calendar.
    EXPECT_EQ(name(Calendar(&window)->findChild<QTableView*>()), "Select a date");
    EXPECT_EQ(window.findChild<QLabel*>("Label1")->accessibleDescription(), "Wed -Sat");
    // The marker labels are numbered like the weekdays, so Img_3 is Tuesday, the warned day, and
    // Img_4 is Wednesday, a draw day.
    const auto marker = [&](int weekday) { return window.findChild<QLabel*>(QStringLiteral("Img_%1").arg(weekday)); };
    EXPECT_EQ(name(marker(3)), "Tue");
    EXPECT_EQ(marker(3)->accessibleDescription(), LoadText(p.t.app, 30511));
    EXPECT_EQ(marker(4)->accessibleDescription(), LoadText(p.t.app, 30510));
    // Thursday's marker shows nothing here, so it must not describe anything either.
    EXPECT_TRUE(marker(5)->accessibleDescription().isEmpty());
}

// Opened through its key, the picker gives back the date and the resort request.
TEST(FrmDate, OpensThroughItsKeyAndGivesBackTheDate) {
    DrawPicker p;
    UiWindowFactory factory;
    RegisterDatabaseWindows(factory);
    p.t.app.services.windows = &factory;
    p.t.app.lottery.EntryDrawDate = DateCode(QDate(2026, 12, 9));
    // Tells a script that ran from one that found no picker. Without it, a failed opening would
    // look like a wrong result.
    bool scripted = false;
    // Queued before OpenWindow, which does not return until the picker closes; the timer fires in
    // the picker's event loop.
    QTimer::singleShot(0, [&] {
        if (auto* window = qobject_cast<FrmDate*>(QApplication::activeModalWidget())) {
            PressInCalendar(window, Qt::Key_Right);
            QTest::mouseClick(Button(window, "CmdOK"), Qt::LeftButton);
            scripted = true;
        }
    });
    const std::optional<PickedDate> picked = OpenWindow(p.t.app, Windows::FrmDate, PickerMode::Edit);
    ASSERT_TRUE(scripted);
    ASSERT_TRUE(picked.has_value());
    EXPECT_EQ(picked->EntryDrawDate, DateCode(QDate(2026, 12, 10)));
    // The edited draw moves from the 9th to the free 10th, so the caller is told to sort the draws
    // again.
    EXPECT_TRUE(picked->ResortRequested);
    EXPECT_EQ(p.t.app.lottery.EntryDrawDate, picked->EntryDrawDate);
}

// The calendar names months and days in the program's language, whatever the system's.
TEST(FrmDate, TheCalendarNamesMonthsInTheProgramsLanguage) {
    for (const int language : {0, 1}) {
        DrawPicker p;
        // Set before the window is created, as the calendar takes its locale from this setting: 0
        // gives English names, 1 French.
        p.t.app.settings.LanguageIndex = language;
        FrmDate window(p.t.app, PickerMode::Add);
        EXPECT_EQ(Calendar(&window)->locale().monthName(12), language == 1 ? "décembre" : "December");
    }
}
