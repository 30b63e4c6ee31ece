// The window that adds wheel pool players, driven offscreen on pools made in a temporary program
// folder: every run ends in the exact bytes of the file.
#include "pools/ui/FrmWPAdd.h"

#include "core/command_context.h"
#include "core/command_registry.h"
#include "core/ui/link_button.h"
#include "core/ui/ui_window_factory.h"
#include "platform/message_boxes.h"
#include "pools/pool_commands.h"
#include "pools/pool_windows.h"
#include "pools/ui/pool_window_registry.h"
#include "pools/ui/wheel_player_boxes.h"
#include "wheel_pool_window_test.h"
#include "support/ui/window_events.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

using T = WheelPoolWindowTest;

// Reads the texts in row order, so a comparison checks the order of the players and their "(+)" or
// "(-)" marks together.
QStringList Lines(const QListWidget* list) {
    QStringList lines;
    for (int i = 0; i < list->count(); ++i)
        lines << list->item(i)->text();
    return lines;
}

// Jean's '0' is the status byte of an inactive player. Anne takes the fixture's default, active,
// so the two rows show both marks.
WheelPoolFixture TwoPlayers() {
    WheelPoolFixture fixture;
    fixture.player(QStringLiteral("Anne"), "2").player(QStringLiteral("Jean"), "3", '0');
    return fixture;
}

// Types a name and a wager and clicks Add.
void Add(FrmWPAdd& window, const QString& name, const QString& wager) {
    // The name goes in before the click because a blank window keeps CmdAdd disabled, and click()
    // on a disabled button does nothing. setText also bypasses the checks made on typed keys, so a
    // bad wager reaches the checks made by Add itself.
    window.entry()->PN->setText(name);
    window.entry()->PW->setText(wager);
    window.CmdAdd->click();
}

}  // namespace

TEST(FrmWPAdd, PlayersGoAfterTheLastRecordAsTyped) {
    T t(TwoPlayers());
    FrmWPAdd window(t.app);
    EXPECT_EQ(window.windowTitle(), "Pool management { Club.wpl }");
    EXPECT_EQ(Lines(window.LstPlayer), QStringList({"(+) Anne", "(-) Jean"}));
    // Row 1 is the last of the two players: the list opens on its end, where a new player will
    // appear.
    EXPECT_EQ(window.LstPlayer->currentRow(), 1);
    EXPECT_EQ(window.LbTPlayers->text(), "2  (max. 500)");
    // With no name typed, the wager box already holds its default 1, but it stays locked together
    // with the button.
    EXPECT_EQ(window.entry()->PW->text(), "1");
    EXPECT_FALSE(window.entry()->PW->isEnabled());
    EXPECT_FALSE(window.CmdAdd->isEnabled());
    EXPECT_TRUE(window.entry()->ChkExist->isChecked());
    EXPECT_TRUE(window.entry()->ChkFormat->isChecked());

    // The name tests trimming and capitals at once: the leading spaces go, and the letters after a
    // space, a hyphen and an apostrophe are raised, giving "Jean-Paul O'Neil". Any text in the box
    // unlocks the wager and the button.
    window.entry()->PN->setText("  jean-paul o'neil");
    EXPECT_TRUE(window.entry()->PW->isEnabled());
    EXPECT_TRUE(window.CmdAdd->isEnabled());
    window.entry()->PW->setText("2.5");
    window.CmdAdd->click();
    EXPECT_TRUE(t.messages.shown.isEmpty());
    // The expected bytes start with the whole earlier file, so this also proves that adding a
    // player leaves the header and the first two records as they were.
    QByteArray expected = t.before + T::Player('1', "Jean-Paul O'Neil", "2.5");
    EXPECT_EQ(t.bytes(), expected);
    EXPECT_TRUE(t.standbyEmpty());
    EXPECT_EQ(t.app.files.PlayerCount, 3);
    EXPECT_EQ(Lines(window.LstPlayer).last(), "(+) Jean-Paul O'Neil");
    EXPECT_EQ(window.LstPlayer->currentRow(), 2);
    EXPECT_EQ(window.LbTPlayers->text(), "3  (max. 500)");
    // After a successful add the entry returns to its opening state. The emptied name locks the
    // wager box again, now back at 1.
    EXPECT_TRUE(window.entry()->PN->text().isEmpty());
    EXPECT_EQ(window.entry()->PW->text(), "1");
    EXPECT_FALSE(window.entry()->PW->isEnabled());

    // An empty wager and a zero are stored as 1; a comma wager as typed; a 30-character name
    // fills positions 2 to 31; unformatted names are only trimmed.
    window.entry()->ChkFormat->setChecked(false);
    Add(window, " anne marie de la tour ", "");
    Add(window, "Bruno", "0.00");
    Add(window, "Chloé", "2,5");
    // The 26 letters and 4 digits fill the 30 name positions exactly, so the wager must start
    // right after them with no space between.
    Add(window, "abcdefghijklmnopqrstuvwxyz1234", "12");
    EXPECT_TRUE(t.messages.shown.isEmpty());
    // The file holds one byte per character in Latin-1, so the "é" of "Chloé" is the single byte
    // E9 here, not its two UTF-8 bytes.
    expected += T::Player('1', "anne marie de la tour", "1") + T::Player('1', "Bruno", "1") +
                T::Player('1', "Chlo\xe9", "2,5") + T::Player('1', "abcdefghijklmnopqrstuvwxyz1234", "12");
    EXPECT_EQ(t.bytes(), expected);
    // Two players at the start, one formatted add and four unformatted ones make 7.
    EXPECT_EQ(t.app.files.PlayerCount, 7);
}

TEST(FrmWPAdd, AnEmptyPoolGetsItsFirstPlayerAsRecordTwo) {
    // Without a fixture argument the pool is a header with no players.
    T t;
    FrmWPAdd window(t.app);
    EXPECT_EQ(window.LstPlayer->count(), 0);
    EXPECT_EQ(window.LbTPlayers->text(), "0  (max. 500)");
    Add(window, "anne", "1");
    EXPECT_EQ(t.bytes(), t.before + T::Player('1', "Anne", "1"));
    // The header and a player record are 41 bytes each, so one player gives 2 * 41 = 82.
    EXPECT_EQ(t.bytes().size(), 82);
}

TEST(FrmWPAdd, RefusalsWriteNothing) {
    T t(TwoPlayers());
    FrmWPAdd window(t.app);
    const struct {
        const char* name;
        const char* wager;
        int message;
        const char* wagerAfter;  // the wager box afterwards
    } cases[] = {
        {"   ", "2", 10083, "2"},
        {"Bruno", ".", 10065, "."},      // read as the reader would: refused before any copy
        {"Bruno", "1.2.3", 10065, "1.2.3"},
        {" jean", "4", 10086, "4"},       // " jean" is "Jean" once stored; the user says No
        {"JEAN", "0", 10086, "1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The messages are cleared for each case, so the comparison below sees just this case's
        // message and would fail on a second one.
        t.messages.shown.clear();
        Add(window, QString::fromUtf8(c.name), QString::fromLatin1(c.wager));
        EXPECT_EQ(t.messages.numbers(), QList<int>({c.message}));
        EXPECT_EQ(window.entry()->PW->text(), c.wagerAfter);
        EXPECT_EQ(window.entry()->PN->text(), QString::fromUtf8(c.name));  // the entry stays
    }
    // A name whose capital a pool file cannot hold ("µ" becomes the Greek "Μ") is refused too.
    t.messages.shown.clear();
    Add(window, QString::fromUtf8("µa"), "1");
    EXPECT_EQ(t.messages.numbers(), QList<int>({10083}));
    EXPECT_EQ(t.bytes(), t.before);
    EXPECT_TRUE(t.standbyEmpty());

    // Yes adds a second Jean; without the check no question is asked.
    t.messages.shown.clear();
    // The queued Yes answers the question for "jean". With nothing queued, as in the cases above,
    // the question counts as answered No.
    t.messages.answers.enqueue(MsgBox::YesPressed);
    Add(window, "jean", "1");
    window.entry()->ChkExist->setChecked(false);
    // Formatting is still on, yet "ANNE" is stored in capitals: it raises first letters and does
    // not lower the others.
    Add(window, "ANNE", "1");
    EXPECT_EQ(t.messages.numbers(), QList<int>({10086}));
    EXPECT_EQ(t.bytes(), t.before + T::Player('1', "Jean", "1") + T::Player('1', "ANNE", "1"));
}

TEST(FrmWPAdd, FiveHundredPlayersAreTheLimit) {
    WheelPoolFixture fixture;
    // The names P0 to P499 differ from one another, so the refusal below can only come from the
    // count and not from the duplicate check.
    for (int i = 0; i < 500; ++i)
        fixture.player(QStringLiteral("P%1").arg(i), "1");
    T t(fixture);
    FrmWPAdd window(t.app);
    EXPECT_EQ(window.LbTPlayers->text(), "500  (max. 500)");
    Add(window, "one more", "1");
    EXPECT_EQ(t.messages.numbers(), QList<int>({10108}));
    // Here the box holds the formatted name, whereas a No to the duplicate question leaves the
    // name as it was typed.
    EXPECT_EQ(window.entry()->PN->text(), "One More");  // formatted, kept
    EXPECT_EQ(t.bytes(), t.before);
}

TEST(FrmWPAdd, AFailedWriteLeavesThePoolWhole) {
    T t(TwoPlayers());
    FrmWPAdd window(t.app);
    // The new content is prepared in the standby folder and moved into place by a rename. Failing
    // that last step shows that the pool is still the old file and that the prepared copy is
    // cleared away.
    t.fileSystem.renameError = 28;  // ENOSPC
    Add(window, "Bruno", "5");
    EXPECT_EQ(t.messages.numbers(), QList<int>({10025}));  // the pool never changed
    EXPECT_TRUE(t.messages.last().text.contains("{61} Disk full (" + t.app.folders.StandbyFolder));
    EXPECT_EQ(t.bytes(), t.before);
    EXPECT_TRUE(t.standbyEmpty());
    EXPECT_EQ(t.app.files.PlayerCount, 2);
    EXPECT_EQ(Lines(window.LstPlayer), QStringList({"(+) Anne", "(-) Jean"}));
    EXPECT_TRUE(window.entry()->PN->text().isEmpty());  // the entry is emptied, the window stays
    // The same window is used again once the rename works: the failure must leave no state behind
    // that blocks or doubles the next add.
    t.fileSystem.renameError = 0;
    Add(window, "Bruno", "5");
    EXPECT_EQ(t.bytes(), t.before + T::Player('1', "Bruno", "5"));
}

TEST(FrmWPAdd, TypingNamesAndWagers) {
    T t;
    FrmWPAdd window(t.app);
    window.show();
    window.activateWindow();
    // Focus changes reach the boxes only in an active window, and the checks below depend on them
    // for formatting and for the Return key.
    WaitUntilActive(&window);
    WheelPlayerBoxes* entry = window.entry();
    EXPECT_TRUE(entry->PN->hasFocus());
    QTest::keyClicks(entry->PN, "zo");
    // The pasted "é" exists in Latin-1 and is kept. The Cyrillic letter does not and is dropped
    // without a message.
    entry->PN->insert(QString::fromUtf8("é\u0416"));  // as a paste
    EXPECT_EQ(entry->PN->text(), QString::fromUtf8("zoé"));
    entry->PW->setFocus();
    EXPECT_EQ(entry->PN->text(), QString::fromUtf8("Zoé"));  // formatted on leaving
    entry->PW->clear();
    // Each bad key is refused as it is typed: the comma gives 10064 while the decimal mark is a
    // point, the "a" gives 10065, and the digits around them stay as "15".
    QTest::keyClicks(entry->PW, "1,5a");
    EXPECT_EQ(entry->PW->text(), "15");
    EXPECT_EQ(t.messages.numbers(), QList<int>({10064, 10065}));
    // The setting changes while the window is open, so the box has to read it at each key. Now the
    // point is refused with 10174 and the comma is taken: "15" becomes "15,5".
    t.app.settings.DecimalSeparator = ",";
    QTest::keyClicks(entry->PW, ".,5");
    EXPECT_EQ(entry->PW->text(), "15,5");
    EXPECT_EQ(t.messages.numbers().last(), 10174);
    QTest::keyClick(entry->PW, Qt::Key_Return);  // the default button adds the player
    EXPECT_EQ(t.bytes(), t.before + T::Player('1', QString::fromUtf8("Zoé").toLatin1(), "15,5"));
    // The focus goes back to the name box, ready for the next player.
    EXPECT_TRUE(entry->PN->hasFocus());
}

TEST(FrmWPAdd, TheCurrencyLabelOpensThePreferences) {
    T t;
    FrmWPAdd window(t.app);
    // The script runs in place of the preferences window and changes the currency, so the label
    // shows the new name only if it is read again afterwards.
    t.windows.scripts.insert("FrmSetup", [](AppState& app) { app.settings.CurrencyName = "(Euro)Europe"; });
    window.Label7->click();
    EXPECT_EQ(t.windows.opened, QStringList({"FrmSetup"}));
    EXPECT_EQ(window.Label7->text(), "Currency  :  (Euro)Europe");
}

// The menu command opens the window after the chooser (here a stand-in that chooses the pool).
TEST(FrmWPAdd, TheMenuCommandOpensItAfterTheChooser) {
    T t(TwoPlayers());
    class Factory : public UiWindowFactory {
    public:
        QStringList opened;
        // Only the chooser is replaced. It loads the pool as a real choice would and returns an
        // answer that lets the command go on; other names reach the registered windows through the
        // base class.
        std::optional<std::any> show(const QString& name, AppState& app, const std::any& argument) override {
            opened << name;
            if (name == QLatin1String("FrmWPSelect")) {
                LoadWheelPool(app);
                return std::any(WindowChoice{false});
            }
            return UiWindowFactory::show(name, app, argument);
        }
    } factory;
    RegisterPoolWindows(factory);
    EXPECT_TRUE(factory.has("FrmWPEdit"));
    t.app.services.windows = &factory;
    CommandRegistry registry;
    RegisterPoolCommands(registry);
    // The timer is set before the command runs because the modal window holds run() until it
    // closes. The callback fires inside that window's event loop, adds the player and closes the
    // window, which lets run() return.
    QTimer::singleShot(0, [&] {
        auto* window = qobject_cast<FrmWPAdd*>(QApplication::activeModalWidget());
        ASSERT_NE(window, nullptr);
        Add(*window, "bruno", "7");
        window->close();
    });
    CommandContext context(t.app);
    ASSERT_TRUE(registry.run("mnu1d2a", context));
    EXPECT_EQ(factory.opened, QStringList({"FrmWPSelect", "FrmWPAdd"}));
    EXPECT_EQ(t.bytes(), t.before + T::Player('1', "Bruno", "7"));
}
