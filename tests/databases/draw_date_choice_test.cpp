// The rules of the draw-date picker: the two modes' OK, the search and record 5.
#include "databases/draw_date_choice.h"

#include "core/number_codes.h"
#include "databases/draw_picker_fixture.h"
#include "platform/message_boxes.h"

#include <cerrno>
#include <gtest/gtest.h>

namespace {

constexpr int Yes = MsgBox::YesPressed;
constexpr int No = MsgBox::NoPressed;

}  // namespace

TEST(DrawDateChoice, WeekdaysAreNumberedFromSunday) {
    EXPECT_EQ(DrawDayNumber(QDate(2026, 12, 13)), 1);  // Sunday
    EXPECT_EQ(DrawDayNumber(QDate(2026, 12, 16)), 4);  // Wednesday
    EXPECT_EQ(DrawDayNumber(QDate(2026, 12, 19)), 7);  // Saturday
}

TEST(DrawDateChoice, NewDateFollowsTheRulesOfTheAddMode) {
    struct Case {
        const char* what;
        QDate chosen;
        QList<int> answers;
        QList<int> messages;
        bool taken;        // EntryDrawDate becomes the chosen date
        bool resort;       // the date asks for a resort
        int drawDayAdded;  // weekday written into record 5, 0 for none
    };
    const Case cases[] = {
        {"the last draw's date", QDate(2026, 12, 12), {}, {10046}, false, false, 0},
        {"an earlier draw's date", QDate(2026, 12, 2), {}, {10046}, false, false, 0},
        {"a free date between draws, yes", QDate(2026, 12, 5), {Yes}, {10047}, true, true, 0},
        {"a free date between draws, no", QDate(2026, 12, 5), {No}, {10047}, false, false, 0},
        {"before the first draw, yes", QDate(2026, 11, 28), {Yes}, {10047}, true, true, 0},
        {"after the last draw, a draw day", QDate(2026, 12, 16), {}, {}, true, false, 0},
        {"after the last draw, a Tuesday, yes", QDate(2026, 12, 15), {Yes}, {10048}, true, false, 3},
        {"after the last draw, a Tuesday, no", QDate(2026, 12, 15), {No}, {10048}, true, false, 0},
        {"an earlier Tuesday, yes and yes", QDate(2026, 12, 8), {Yes, Yes}, {10047, 10048}, true, true, 3},
        {"an earlier Tuesday, no", QDate(2026, 12, 8), {No}, {10047}, false, false, 0},
    };
    for (const Case& c : cases) {
        DrawPicker p;
        const PackedText opening = p.t.app.lottery.EntryDrawDate;
        p.answer(c.answers);
        const bool resort = AcceptNewDrawDate(p.t.app, c.chosen);
        EXPECT_EQ(p.t.messages.numbers(), c.messages) << c.what;
        EXPECT_EQ(p.t.app.lottery.EntryDrawDate, c.taken ? DateCode(c.chosen) : opening) << c.what;
        EXPECT_EQ(resort, c.resort) << c.what;
        EXPECT_EQ(readBytes(p.path), c.drawDayAdded ? p.withDrawDay(c.drawDayAdded) : p.original) << c.what;
        EXPECT_EQ(p.t.app.lottery.DrawDays, c.drawDayAdded ? "0011001" : "0001001") << c.what;
    }
}

TEST(DrawDateChoice, MessagesOfTheAddModeAreWarningsAndQuestionsWithNoByDefault) {
    DrawPicker p;
    AcceptNewDrawDate(p.t.app, QDate(2026, 12, 12));
    p.answer({Yes});
    AcceptNewDrawDate(p.t.app, QDate(2026, 12, 8));
    ASSERT_EQ(p.t.messages.numbers(), QList<int>({10046, 10047, 10048}));
    EXPECT_EQ(p.t.messages.shown[0].buttons, MsgBox::IconExclamation);
    for (int i : {1, 2}) {
        EXPECT_EQ(p.t.messages.shown[i].buttons, MsgBox::YesNo | MsgBox::IconQuestion | MsgBox::DefaultButton2);
        EXPECT_TRUE(p.t.messages.shown[i].beep);
    }
    // The draw days are listed in place of the bar.
    EXPECT_TRUE(p.t.messages.shown[2].text.contains("\n\nWed -Sat\n\n")) << p.t.messages.shown[2].text.toStdString();
}

// A first earlier date taken with its resort, then a second one refused: the first date stays.
// Neither the refused date nor a later one asks for a resort of its own; the window that writes the
// draw keeps the first one's (FrmAddEntry's test of a week of draws).
TEST(DrawDateChoice, ARefusedSecondDateKeepsTheFirst) {
    DrawPicker p;
    p.answer({Yes, No});
    EXPECT_TRUE(AcceptNewDrawDate(p.t.app, QDate(2026, 12, 5)));
    EXPECT_FALSE(AcceptNewDrawDate(p.t.app, QDate(2026, 11, 28)));
    EXPECT_EQ(p.t.messages.numbers(), QList<int>({10047, 10047}));
    EXPECT_EQ(p.t.app.lottery.EntryDrawDate, DateCode(QDate(2026, 12, 5)));
    EXPECT_FALSE(AcceptNewDrawDate(p.t.app, QDate(2026, 12, 19)));
    EXPECT_EQ(p.t.app.lottery.EntryDrawDate, DateCode(QDate(2026, 12, 19)));
}

// Without draws there is no last draw: no date precedes it, and none asks for a resort.
TEST(DrawDateChoice, WithoutDrawsNoDatePrecedesTheLastDraw) {
    // Draw days all: today's Wednesday, earlier Saturdays and the next Saturday.
    for (const QDate& date : {QDate(2026, 12, 16), QDate(2026, 12, 12), QDate(2025, 1, 4), QDate(2026, 12, 19)}) {
        DrawPicker p(false);
        EXPECT_FALSE(AcceptNewDrawDate(p.t.app, date));
        EXPECT_TRUE(p.t.messages.numbers().isEmpty()) << date.toString().toStdString();
        EXPECT_EQ(p.t.app.lottery.EntryDrawDate, DateCode(date));
    }
}

TEST(DrawDateChoice, EditedDateIsRefusedWhenRecordedAndElseTakenWithAResort) {
    struct Case {
        QDate chosen;
        bool refused;
    };
    for (const Case& c : {Case{QDate(2026, 12, 9), true}, Case{QDate(2026, 12, 12), true},
                          Case{QDate(2026, 12, 10), false}, Case{QDate(2027, 1, 6), false}}) {
        DrawPicker p;
        const PackedText opening = p.t.app.lottery.EntryDrawDate;
        const bool resort = AcceptEditedDrawDate(p.t.app, c.chosen);
        EXPECT_EQ(p.t.messages.numbers(), c.refused ? QList<int>{10055} : QList<int>{});
        if (c.refused) {
            EXPECT_EQ(p.t.messages.last().buttons, MsgBox::IconExclamation);
        }
        EXPECT_EQ(p.t.app.lottery.EntryDrawDate, c.refused ? opening : DateCode(c.chosen));
        EXPECT_EQ(resort, !c.refused);
        EXPECT_EQ(readBytes(p.path), p.original);
    }
}

// The search reads the file: a file that cannot be read shows 10025 and nothing changes.
TEST(DrawDateChoice, ASearchThatCannotReadTheFileChangesNothing) {
    for (const bool addMode : {true, false}) {
        DrawPicker p;
        QFile::remove(p.path);
        const PackedText opening = p.t.app.lottery.EntryDrawDate;
        const bool resort = addMode ? AcceptNewDrawDate(p.t.app, QDate(2026, 12, 5))
                                    : AcceptEditedDrawDate(p.t.app, QDate(2026, 12, 20));
        EXPECT_EQ(p.t.messages.numbers(), QList<int>{10025}) << addMode;
        EXPECT_TRUE(p.t.messages.last().text.contains("{53}")) << p.t.messages.last().text.toStdString();
        EXPECT_EQ(p.t.app.lottery.EntryDrawDate, opening);
        EXPECT_FALSE(resort);
    }
}

// Record 5 is rebuilt from the file's own flags, not from those in memory, and only it changes.
TEST(DrawDateChoice, RecordFiveIsRebuiltFromTheFileItself) {
    DrawPicker p;
    p.t.app.lottery.RegularPrizeFlags = "1111111111";
    p.t.app.lottery.ExtraPrizeFlags = "1111111111";
    p.t.app.lottery.DrawDays = "0001000";  // memory behind the file
    AddDrawDay(p.t.app, 1);
    EXPECT_EQ(readBytes(p.path), p.withDrawDay(1));
    EXPECT_EQ(p.t.app.lottery.DrawDays, "1001001");

    // A record 5 whose tail holds stray bytes is written back in its sound form.
    QByteArray stray = p.original;
    stray.replace(4 * 34 + 28, 6, "xy1234");
    writeBytes(p.path, stray);
    AddDrawDay(p.t.app, 7);
    EXPECT_EQ(readBytes(p.path), p.original);
}

TEST(DrawDateChoice, AFailedDrawDayWriteShows10096AndLeavesFileAndDrawDays) {
    struct Case {
        const char* what;
        std::function<void(DrawPicker&)> fault;
        int error;
    };
    const Case cases[] = {
        {"a full disk", [](DrawPicker& p) { p.t.fileSystem.writeBudget = 100; }, 61},
        {"a refused rename", [](DrawPicker& p) { p.t.fileSystem.renameError = EACCES; }, 70},
        {"a file cut short", [](DrawPicker& p) { writeBytes(p.path, p.original.left(4 * 34)); }, 13},
    };
    for (const Case& c : cases) {
        DrawPicker p;
        c.fault(p);
        const QByteArray before = readBytes(p.path);
        p.answer({Yes});
        AcceptNewDrawDate(p.t.app, QDate(2026, 12, 15));
        EXPECT_EQ(p.t.messages.numbers(), QList<int>({10048, 10096})) << c.what;
        EXPECT_TRUE(p.t.messages.last().text.contains(QStringLiteral("{%1}").arg(c.error)))
            << c.what << ": " << p.t.messages.last().text.toStdString();
        EXPECT_EQ(p.t.messages.last().buttons, MsgBox::IconStop) << c.what;
        EXPECT_EQ(readBytes(p.path), before) << c.what;
        EXPECT_EQ(p.t.app.lottery.DrawDays, "0001001") << c.what;
        EXPECT_EQ(QDir(p.t.path("Database")).entryList(QDir::Files | QDir::Hidden), QStringList{"Cdon649a.db"})
            << c.what;
        // The date itself stays chosen.
        EXPECT_EQ(p.t.app.lottery.EntryDrawDate, DateCode(QDate(2026, 12, 15))) << c.what;
    }
}
