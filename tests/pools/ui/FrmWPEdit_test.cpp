// The window that edits wheel pool players, driven offscreen on pools made in a temporary program
// folder: every change ends in the exact bytes of the file.
#include "pools/ui/FrmWPEdit.h"

#include "core/number_codes.h"
#include "platform/message_boxes.h"
#include "pools/ui/wheel_player_boxes.h"
#include "wheel_pool_window_test.h"
#include "support/ui/window_events.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using T = WheelPoolWindowTest;

// Five players, the second inactive, with an administrator and a fee.
WheelPoolFixture FivePlayers() {
    WheelPoolFixture fixture;
    fixture.administrator = QStringLiteral("Zoé");
    fixture.fee = "12.50";
    // The wagers are chosen for the total: the active players hold 2 + 1.5 + 10 + 4 = 17.50, and
    // inactive Bruno's 3 is left out. Chloé's comma tests a wager stored with the other decimal
    // mark.
    fixture.player(QStringLiteral("Anne"), "2").player(QStringLiteral("Bruno"), "3", '0');
    fixture.player(QStringLiteral("Chloé"), "1,5").player(QStringLiteral("Denis"), "10").player(QStringLiteral("Eve"), "4");
    return fixture;
}

// Builds the 41-byte header: the administrator padded to 32 bytes, a 4-byte date code at offset
// 32, then the 5-byte fee. The fee must already be five characters, as nothing pads it.
QByteArray Header(const QByteArray& administrator, const QDate& created, const QByteArray& fee) {
    return administrator.leftJustified(32, ' ') + DateCode(created) + fee;
}

QStringList Lines(const QListWidget* list) {
    QStringList lines;
    for (int i = 0; i < list->count(); ++i)
        lines << list->item(i)->text();
    return lines;
}

// Calls the list's click handler directly, so no visible window is needed. Rows count from 0 and
// players from 1: row 1 is player 2.
void Choose(FrmWPEdit& window, int row) { window.LstEdit_Click(row); }

// setText skips the key checks and the tidying done when a box loses the focus, so the raw texts,
// even "20x4", reach the update.
void TypeDate(FrmWPEdit& window, const char* year, const char* month, const char* day) {
    window.TxtYear->setText(QString::fromLatin1(year));
    window.TxtMonth->setText(QString::fromLatin1(month));
    window.TxtDay->setText(QString::fromLatin1(day));
}

// The window at rest: nothing chosen, the entry grey.
void ExpectIdle(const FrmWPEdit& window) {
    EXPECT_EQ(window.selectedPlayer(), 0);
    EXPECT_EQ(window.entry()->PN->text(), "not selected");
    EXPECT_FALSE(window.entry()->PN->isEnabled());
    EXPECT_FALSE(window.entry()->PW->isEnabled());
    EXPECT_TRUE(window.entry()->PW->text().isEmpty());
    EXPECT_FALSE(window.TxtYear->isEnabled());
    EXPECT_FALSE(window.OpAPlayer->isEnabled());
    EXPECT_FALSE(window.OpAPlayer->isChecked());
    EXPECT_FALSE(window.OpDPlayer->isChecked());
    EXPECT_FALSE(window.CmdUpdate->isEnabled());
    EXPECT_FALSE(window.CmdDelete->isEnabled());
    EXPECT_TRUE(window.LstEdit->selectedItems().isEmpty());
}

}  // namespace

TEST(FrmWPEdit, ShowsThePoolAndAChosenPlayer) {
    T t(FivePlayers());
    FrmWPEdit window(t.app);
    EXPECT_EQ(window.windowTitle(), "Pool management { Club.wpl }");
    ExpectIdle(window);
    EXPECT_EQ(Lines(window.LstEdit), QStringList({"(+) Anne", "(-) Bruno", "(+) Chloé", "(+) Denis", "(+) Eve"}));
    // The date comes from the header and is shown before a player is chosen, though its boxes are
    // locked until then. Month 3 appears without a leading zero.
    EXPECT_EQ(window.TxtYear->text(), "2004");
    EXPECT_EQ(window.TxtMonth->text(), "3");
    EXPECT_EQ(window.TxtDay->text(), "15");
    EXPECT_EQ(window.LbTAPlayers->text(), "4");
    EXPECT_EQ(window.LbTDPlayers->text(), "1");
    EXPECT_EQ(window.LbTPart->text(), "17.50");
    // Making everyone active concerns the whole pool, so this button works without a choice.
    EXPECT_TRUE(window.CmdAll->isEnabled());
    EXPECT_FALSE(window.entry()->ChkExist->isChecked());
    EXPECT_TRUE(window.entry()->ChkFormat->isChecked());

    Choose(window, 1);
    EXPECT_EQ(window.selectedPlayer(), 2);
    EXPECT_EQ(window.entry()->PN->text(), "Bruno");
    EXPECT_EQ(window.entry()->PW->text(), "3");
    EXPECT_TRUE(window.OpDPlayer->isChecked());
    EXPECT_TRUE(window.CmdUpdate->isEnabled());
    EXPECT_TRUE(window.TxtDay->isEnabled());
    Choose(window, 2);
    EXPECT_EQ(window.entry()->PW->text(), "1.5");  // the stored "1,5" as a number of this system
    EXPECT_TRUE(window.OpAPlayer->isChecked());
    t.app.settings.DecimalSeparator = ",";
    // The player is chosen again because the wager is converted when it is put in the box;
    // changing the setting alone would not refresh it.
    Choose(window, 2);
    EXPECT_EQ(window.entry()->PW->text(), "1,5");
}

TEST(FrmWPEdit, UpdateRewritesThePlayerAndTheDate) {
    T t(FivePlayers());
    FrmWPEdit window(t.app);
    Choose(window, 1);
    window.entry()->PN->setText("  bruno-luc ");
    window.entry()->PW->setText("4.5");
    window.OpAPlayer->setChecked(true);
    TypeDate(window, "3", "7", "9");  // a two-digit year is of this century
    window.CmdUpdate->click();
    EXPECT_TRUE(t.messages.shown.isEmpty());
    QByteArray expected = t.before;
    // The date code is in the header at offset 32, so one update writes both the header and the
    // player's record.
    expected.replace(32, 4, DateCode(QDate(2003, 7, 9)));
    // Player n starts at byte 41 * n, since the header takes the first 41 bytes. Bruno, player 2,
    // is at 82.
    expected.replace(41 * 2, 41, T::Player('1', "Bruno-Luc", "4.5"));
    EXPECT_EQ(t.bytes(), expected);
    EXPECT_TRUE(t.standbyEmpty());
    ExpectIdle(window);
    EXPECT_EQ(window.TxtYear->text(), "2003");
    EXPECT_EQ(window.LbTAPlayers->text(), "5");
    // Bruno is now active with 4.5, so the total grows from 17.50 to 22.00.
    EXPECT_EQ(window.LbTPart->text(), "22.00");
    EXPECT_EQ(Lines(window.LstEdit).at(1), "(+) Bruno-Luc");

    // Only the wager: position, name and status stay; an empty wager is stored as 1.
    Choose(window, 3);
    window.entry()->PW->setText("");
    window.CmdUpdate->click();
    expected.replace(41 * 4, 41, T::Player('1', "Denis", "1"));
    EXPECT_EQ(t.bytes(), expected);

    // A stored name longer than the box takes by typing is shown and kept whole.
    WheelPoolFixture longName;
    longName.player(QStringLiteral("abcdefghijklmnopqrstuvwxyz1234"), "2");
    T u(longName);
    FrmWPEdit other(u.app);
    Choose(other, 0);
    EXPECT_EQ(other.entry()->PN->text(), "abcdefghijklmnopqrstuvwxyz1234");
    // With formatting on, the first letter would be raised and the bytes would differ. With it
    // off, an update without changes must give back the same file.
    other.entry()->ChkFormat->setChecked(false);
    other.CmdUpdate->click();
    EXPECT_EQ(u.bytes(), u.before);
}

TEST(FrmWPEdit, RefusalsWriteNothing) {
    T t(FivePlayers());
    FrmWPEdit window(t.app);
    const QDate today = t.clock.todayValue;
    const struct {
        const char* what;
        const char* name;
        const char* wager;
        const char* year;
        const char* month;
        const char* day;
        int message;
    } cases[] = {
        {"blank name", "  ", "2", "2004", "3", "15", 10083},
        {"lone mark", "Anne", ".", "2004", "3", "15", 10065},
        {"two marks", "Anne", "1.2.3", "2004", "3", "15", 10065},
        {"no such day", "Anne", "2", "2004", "02", "30", 10012},
        {"three-digit year", "Anne", "2", "999", "3", "15", 10012},
        {"year 100", "Anne", "2", "100", "3", "15", 10012},
        {"pasted letters", "Anne", "2", "20x4", "3", "15", 10012},
        {"empty day", "Anne", "2", "2004", "3", "", 10012},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        t.messages.shown.clear();
        // Choosing the player again puts his stored values back in the boxes, so a case starts
        // clean of the one before.
        Choose(window, 0);
        window.entry()->PN->setText(QString::fromLatin1(c.name));
        window.entry()->PW->setText(QString::fromLatin1(c.wager));
        TypeDate(window, c.year, c.month, c.day);
        window.CmdUpdate->click();
        EXPECT_EQ(t.messages.numbers(), QList<int>({c.message}));
        EXPECT_EQ(window.selectedPlayer(), 1);  // the entries stay for another try
    }
    // An empty box is given today's date.
    EXPECT_EQ(window.TxtDay->text(), QStringLiteral("%1").arg(today.day(), 2, 10, QLatin1Char('0')));
    EXPECT_EQ(window.TxtYear->text(), QString::number(today.year()));
    EXPECT_EQ(t.bytes(), t.before);
    EXPECT_TRUE(t.standbyEmpty());
}

TEST(FrmWPEdit, TheDuplicateQuestionFindsThePlayerHimself) {
    T t(FivePlayers());
    FrmWPEdit window(t.app);
    // The duplicate check is off when this window opens, unlike in the window that adds players,
    // so it has to be turned on.
    window.entry()->ChkExist->setChecked(true);
    Choose(window, 0);
    // The name is trimmed and given its capital before the search, so " denis" meets the stored
    // "Denis".
    window.entry()->PN->setText(" denis");  // another player's name, as stored
    window.CmdUpdate->click();
    EXPECT_EQ(t.messages.numbers(), QList<int>({10086}));
    ExpectIdle(window);  // No drops every change
    EXPECT_EQ(t.bytes(), t.before);

    t.messages.answers.enqueue(MsgBox::YesPressed);
    Choose(window, 0);
    window.entry()->PW->setText("9");
    // The search goes through the records without leaving out the one being edited, so even a
    // change of wager alone raises the question.
    window.CmdUpdate->click();  // his own name is found too; Yes writes
    EXPECT_EQ(t.messages.numbers(), QList<int>({10086, 10086}));
    QByteArray expected = t.before;
    expected.replace(41, 41, T::Player('1', "Anne", "9"));
    EXPECT_EQ(t.bytes(), expected);
}

TEST(FrmWPEdit, DeletingPlayers) {
    T t(FivePlayers());
    FrmWPEdit window(t.app);
    Choose(window, 1);
    window.CmdDelete->click();  // No by default
    EXPECT_EQ(t.messages.numbers(), QList<int>({10109}));
    EXPECT_TRUE(t.messages.last().text.startsWith("Are you sure you want to delete Bruno from this pool ?"));
    EXPECT_EQ(t.bytes(), t.before);

    t.messages.answers.enqueue(MsgBox::YesPressed);
    // Row 1 is not chosen again: answering No kept Bruno selected and the button enabled.
    window.CmdDelete->click();
    QByteArray expected = t.before;
    // Bruno's 41 bytes at offset 82 disappear and the later records close the gap, so Chloé, Denis
    // and Eve each get a number one lower.
    expected.remove(41 * 2, 41);  // players 3 to 5 move up one record
    EXPECT_EQ(t.bytes(), expected);
    EXPECT_TRUE(t.standbyEmpty());
    ExpectIdle(window);
    EXPECT_EQ(Lines(window.LstEdit), QStringList({"(+) Anne", "(+) Chloé", "(+) Denis", "(+) Eve"}));

    // The only player: the header loses its administrator and fee, the date stays.
    WheelPoolFixture one;
    one.administrator = QStringLiteral("Zoé");
    one.fee = "12.50";
    one.player(QStringLiteral("Anne"), "2");
    T u(one);
    FrmWPEdit only(u.app);
    u.messages.answers.enqueue(MsgBox::YesPressed);
    Choose(only, 0);
    only.CmdDelete->click();
    // The administrator becomes 32 spaces and the fee "00.00", but the file keeps its 41-byte
    // header and remains a valid empty pool.
    EXPECT_EQ(u.bytes(), Header("", QDate(2004, 3, 15), "00.00"));
    EXPECT_EQ(only.LstEdit->count(), 0);
    EXPECT_FALSE(only.CmdAll->isEnabled());
    // The blank administrator is read back into memory as this text, which is not what the file
    // holds.
    EXPECT_EQ(u.app.pool.PoolAdministrator, "No Administrator");
}

TEST(FrmWPEdit, AllActive) {
    T t(FivePlayers());
    FrmWPEdit window(t.app);
    window.CmdAll->click();  // No by default
    EXPECT_EQ(t.messages.numbers(), QList<int>({10166}));
    EXPECT_EQ(t.bytes(), t.before);
    t.messages.answers.enqueue(MsgBox::YesPressed);
    window.CmdAll->click();
    QByteArray expected = t.before;
    // The status is the first byte of a record, so activating Bruno changes the single byte at 82.
    // Wagers are not rewritten on the way: Chloé's "1,5" keeps its comma.
    expected[41 * 2] = '1';
    EXPECT_EQ(t.bytes(), expected);
    EXPECT_EQ(window.LbTDPlayers->text(), "0");
    t.messages.answers.enqueue(MsgBox::YesPressed);
    window.CmdAll->click();  // all active already: the same bytes
    EXPECT_EQ(t.bytes(), expected);
}

TEST(FrmWPEdit, AFailedWriteLeavesThePoolWhole) {
    T t(FivePlayers());
    FrmWPEdit window(t.app);
    t.fileSystem.renameError = 28;  // ENOSPC
    t.messages.answers.enqueue(MsgBox::YesPressed);
    // The Yes queued above answers the delete question, so the failure comes in the write itself:
    // first 10109, then 10025.
    Choose(window, 2);
    window.CmdDelete->click();
    EXPECT_EQ(t.messages.numbers(), QList<int>({10109, 10025}));  // the pool never changed
    EXPECT_EQ(t.bytes(), t.before);
    EXPECT_TRUE(t.standbyEmpty());
    // The count in memory must still agree with the unchanged file; a count of 4 would hide Eve's
    // record.
    EXPECT_EQ(t.app.files.PlayerCount, 5);
    ExpectIdle(window);
    EXPECT_EQ(window.LstEdit->count(), 5);
}

TEST(FrmWPEdit, TypingDatesAndChoosingByKeyboard) {
    T t(FivePlayers());
    FrmWPEdit window(t.app);
    window.show();
    window.activateWindow();
    WaitUntilActive(&window);
    window.LstEdit->setFocus();
    // The key moves the list's current row, so this checks that the list's own signal chooses the
    // player, which Choose bypasses.
    QTest::keyClick(window.LstEdit, Qt::Key_End);
    EXPECT_EQ(window.selectedPlayer(), 5);
    EXPECT_EQ(window.entry()->PN->text(), "Eve");

    window.TxtYear->setFocus();
    window.TxtYear->clear();
    // The "a" is refused with 10062 and the digits on both sides of it stay, leaving "51".
    QTest::keyClicks(window.TxtYear, "5a1");
    EXPECT_EQ(t.messages.numbers(), QList<int>({10062}));
    EXPECT_EQ(window.TxtYear->text(), "51");
    QTest::keyClick(window.TxtYear, Qt::Key_Return);  // on to the next box
    // Leaving the box completes the year: 51 becomes 1951, whereas the 3 in the update test became
    // 2003.
    EXPECT_EQ(window.TxtYear->text(), "1951");
    EXPECT_TRUE(window.TxtMonth->hasFocus());
    window.TxtMonth->clear();
    QTest::keyClicks(window.TxtMonth, "4");
    // Moving the focus away is what pads the month from "4" to "04".
    window.TxtDay->setFocus();
    EXPECT_EQ(window.TxtMonth->text(), "04");

    // Enter in the name box updates; the idle name box is not formatted as it loses the focus.
    window.entry()->PN->setFocus();
    // Eve is still chosen and her entries are untouched, so the update writes her record back with
    // the same bytes and only the date code differs.
    QTest::keyClick(window.entry()->PN, Qt::Key_Return);
    EXPECT_EQ(window.entry()->PN->text(), "not selected");
    QByteArray expected = t.before;
    expected.replace(32, 4, DateCode(QDate(1951, 4, 15)));
    EXPECT_EQ(t.bytes(), expected);
}
