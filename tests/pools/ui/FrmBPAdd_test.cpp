// The add-player window, driven offscreen on pools made in a temporary program folder: every run
// ends in the exact bytes of the block it writes.
#include "pools/ui/FrmBPAdd.h"

#include "core/command_context.h"
#include "core/folders.h"
#include "core/ui/link_button.h"
#include "core/number_codes.h"
#include "core/ui/window_look.h"
#include "platform/message_boxes.h"
#include "pools/bet_pool_file.h"
#include "pools/ui/set_entry_group.h"
#include "support/bet_pool_fixture.h"
#include "support/test_app.h"
#include "support/ui/window_events.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

struct AddTest : TestApp {
    explicit AddTest(const BetPoolFixture& fixture = BetPoolFixture()) {
        app.folders.ProgramFolder = path("Quarvelline/");
        MakeFolders(app);
        app.files.BetPoolFilePath = fixture.write(app.folders.PoolFolder + "Club.bpl");
        LoadBetPool(app);
        before = fixture.bytes();
    }
    QByteArray bytes() const {
        QFile file(app.files.BetPoolFilePath);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // Types a set into the number boxes (and the Powerball box) and the wager.
    static void typeSet(FrmBPAdd& window, const QStringList& numbers, const QString& powerball = QString(),
                        const QString& wager = QStringLiteral("1")) {
        SetEntryGroup* entry = window.entry();
        for (int i = 0; i < numbers.size(); ++i)
            entry->N[i]->setText(numbers[i]);
        entry->Pb->setText(powerball);
        entry->PW->setText(wager);
    }
    static QStringList lines(const FrmBPAdd& window) {
        QStringList result;
        for (int i = 0; i < window.LstEdit->count(); ++i)
            result << window.LstEdit->item(i)->text();
        return result;
    }
    QByteArray before;
};

BetPoolFixture Powerball() {
    BetPoolFixture fixture;
    fixture.type = 3;
    fixture.numbersPerSet = 5;
    fixture.highestNumber = 45;
    fixture.powerballLowest = 1;
    fixture.powerballHighest = 26;
    fixture.player("Anne", {{{1, 2, 3, 4, 5}, 7}});
    return fixture;
}

QByteArray Block(const QByteArray& name, const QList<QByteArray>& sets) {
    QByteArray block = ("1" + name).leftJustified(22, ' ');
    for (int s = 0; s < 10; ++s)
        block += s < sets.size() ? sets[s] : QByteArray(22, ' ');
    return block;
}

}  // namespace

TEST(FrmBPAdd, OneSetPlayerOnAnEmptyPool) {
    AddTest t;
    FrmBPAdd window(t.app);
    EXPECT_EQ(window.windowTitle(), "Pool management { Club.bpl }");
    EXPECT_TRUE(window.countLocked());
    EXPECT_FALSE(window.entry()->N[0]->isEnabled());
    EXPECT_EQ(window.LbTP->text(), "000");
    EXPECT_EQ(window.LbTC->text(), "0000");
    window.entry()->PN->setText("jean-paul de la rue");
    EXPECT_FALSE(window.countLocked());
    EXPECT_TRUE(window.entry()->N[5]->isEnabled());
    EXPECT_FALSE(window.entry()->N[6]->isEnabled());
    AddTest::typeSet(window, {"12", "5", "33", "49", "1", "20"}, QString(), "");
    window.Img_Click(FrmBPAdd::Add);
    EXPECT_TRUE(window.readyToFinish());
    EXPECT_EQ(window.commands()->caption(FrmBPAdd::Add)->text(), "Finish");
    EXPECT_EQ(window.entry()->N[0]->text(), "01");  // sorted back into the boxes
    EXPECT_EQ(window.entry()->PN->text(), "Jean-Paul De la rue");
    EXPECT_EQ(t.bytes(), t.before);  // nothing before Finish
    window.Img_Click(FrmBPAdd::Add);
    EXPECT_TRUE(t.messages.shown.isEmpty());
    const QByteArray set = "1" + Packed({1, 5, 12, 20, 33, 49}) + "    " + " " + "0000001.00";
    EXPECT_EQ(t.bytes(), t.before + Block("Jean-Paul De la rue", {set}));
    EXPECT_EQ(t.bytes().size(), 286);
    EXPECT_EQ(t.app.files.PlayerCount, 1);
    EXPECT_EQ(window.LbTP->text(), "001");
    EXPECT_EQ(window.LbTC->text(), "0001");
    EXPECT_EQ(AddTest::lines(window), QStringList({"(+) Jean-Paul De la rue"}));
    EXPECT_FALSE(window.readyToFinish());
    EXPECT_EQ(window.enteredSetCount(), 0);
    EXPECT_TRUE(window.entry()->PN->text().isEmpty());
    QFile standby(t.app.folders.StandbyFolder + "Club.bpl");
    EXPECT_FALSE(standby.exists());
}

TEST(FrmBPAdd, TwoSetsInAPowerballPool) {
    AddTest t(Powerball());
    FrmBPAdd window(t.app);
    QCoreApplication::processEvents();  // the content list is filled once the window is up
    EXPECT_EQ(AddTest::lines(window), QStringList({"(+) Anne"}));
    window.entry()->PN->setText("Bruno");
    window.Cb_Click(2);
    EXPECT_EQ(window.wantedSetCount(), 2);
    AddTest::typeSet(window, {"9", "8", "7", "6", "10"}, "26", "2.5");
    window.Img_Click(FrmBPAdd::Add);
    EXPECT_FALSE(window.readyToFinish());
    EXPECT_TRUE(window.countLocked());
    EXPECT_TRUE(window.entry()->N[0]->text().isEmpty());
    EXPECT_EQ(window.entry()->PW->text(), "2.5");  // the wager stays for the next set
    window.Cb_Click(5);  // locked now
    EXPECT_EQ(window.wantedSetCount(), 2);
    // The same numbers as Anne's set with another Powerball are no duplicate.
    AddTest::typeSet(window, {"1", "2", "3", "4", "5"}, "8", "3");
    window.Img_Click(FrmBPAdd::Add);
    EXPECT_TRUE(window.readyToFinish());
    EXPECT_EQ(AddTest::lines(window),
              QStringList({"(+) Anne", "(+) Bruno", "\t01\t(+)\t06 07 08 09 10  (26)", "\t02\t(+)\t01 02 03 04 05  (08)"}));
    window.Img_Click(FrmBPAdd::Add);
    EXPECT_TRUE(t.messages.shown.isEmpty());
    const QByteArray first = "1" + Packed({6, 7, 8, 9, 10}) + "     " + Packed({26}) + "0000002.50";
    const QByteArray second = "1" + Packed({1, 2, 3, 4, 5}) + "     " + Packed({8}) + "0000003.00";
    EXPECT_EQ(t.bytes(), t.before + Block("Bruno", {first, second}));
    EXPECT_EQ(t.app.files.PlayerCount, 2);
}

TEST(FrmBPAdd, RefusalsLeaveThePendingSetsAndTheFile) {
    BetPoolFixture fixture;
    fixture.player("Anne", {{{1, 2, 3, 4, 5, 6}}});
    AddTest t(fixture);
    FrmBPAdd window(t.app);
    window.Img_Click(FrmBPAdd::Add);  // no name
    window.Img_Click(FrmBPAdd::Random);
    EXPECT_EQ(t.messages.numbers(), QList<int>({10083, 10083}));
    window.entry()->PN->setText("Bruno");
    window.Cb_Click(3);
    AddTest::typeSet(window, {"11", "12", "13", "14", "15", "16"});
    window.Img_Click(FrmBPAdd::Add);
    ASSERT_EQ(window.enteredSetCount(), 1);

    const struct {
        QStringList numbers;
        const char* wager;
        int message;
    } cases[] = {
        {{"1", "2", "3", "4", "5", "6"}, "1", 10069},   // a stored set, the user says No
        {{"1", "2", "3", "4", "5", "0"}, "1", 10023},
        {{"1", "2", "3", "4", "5", "5"}, "1", 10057},
        {{"1", "2", "3", "4", "5", ""}, "1", 10056},
        {{"21", "22", "23", "24", "25", "26"}, ".", 10065},
        {{"21", "22", "23", "24", "25", "26"}, "1.2.3", 10065},
        {{"21", "22", "23", "24", "25", "26"}, "-5", 10065},
    };
    for (const auto& c : cases) {
        t.messages.shown.clear();
        AddTest::typeSet(window, c.numbers, QString(), c.wager);
        window.Img_Click(FrmBPAdd::Add);
        EXPECT_EQ(t.messages.numbers(), QList<int>({c.message})) << c.wager;
        EXPECT_EQ(window.enteredSetCount(), 1);
    }
    EXPECT_EQ(t.bytes(), t.before);

    // Yes to the duplicate question adds the set.
    t.messages.answers.enqueue(MsgBox::YesPressed);
    AddTest::typeSet(window, {"1", "2", "3", "4", "5", "6"});
    window.Img_Click(FrmBPAdd::Add);
    EXPECT_EQ(window.enteredSetCount(), 2);

    // Reset asks first; No keeps everything.
    t.messages.shown.clear();
    window.Img_Click(FrmBPAdd::Reset);
    EXPECT_EQ(t.messages.numbers(), QList<int>({10170}));
    EXPECT_EQ(window.enteredSetCount(), 2);
    // Closing asks too; No keeps the window open.
    QCloseEvent close;
    QCoreApplication::sendEvent(&window, &close);
    EXPECT_FALSE(close.isAccepted());
    t.messages.answers.enqueue(MsgBox::YesPressed);
    window.Img_Click(FrmBPAdd::Reset);
    EXPECT_EQ(window.enteredSetCount(), 0);
    EXPECT_FALSE(window.countLocked());  // after a reset the count takes a click at once
    EXPECT_EQ(t.bytes(), t.before);
}

TEST(FrmBPAdd, FinishChecksTheNameAgainAndAFailedWriteRestoresThePool) {
    BetPoolFixture fixture;
    fixture.player("Anne", {{{1, 2, 3, 4, 5, 6}}});
    AddTest t(fixture);
    FrmBPAdd window(t.app);
    window.entry()->PN->setText("Bruno");
    AddTest::typeSet(window, {"11", "12", "13", "14", "15", "16"});
    window.Img_Click(FrmBPAdd::Add);
    ASSERT_TRUE(window.readyToFinish());
    window.entry()->PN->setText("   ");
    window.Img_Click(FrmBPAdd::Add);
    EXPECT_EQ(t.messages.numbers(), QList<int>({10083}));
    EXPECT_EQ(t.bytes(), t.before);

    window.entry()->PN->setText("Bruno");
    t.fileSystem.renameError = 28;  // ENOSPC
    window.Img_Click(FrmBPAdd::Add);
    // The standby copy could not even be put in place: nothing changed, nothing is said restored.
    EXPECT_EQ(t.messages.numbers(), QList<int>({10083, 10025}));
    EXPECT_EQ(t.bytes(), t.before);
    EXPECT_EQ(t.app.files.PlayerCount, 1);
    EXPECT_EQ(window.enteredSetCount(), 0);
}

TEST(FrmBPAdd, AHundredPlayersAreTheLimit) {
    BetPoolFixture fixture;
    for (int p = 0; p < 100; ++p)
        fixture.player(QStringLiteral("P%1").arg(p), {{{1, 2, 3, 4, 5, 6}}});
    AddTest t(fixture);
    FrmBPAdd window(t.app);
    window.entry()->PN->setText("One more");
    AddTest::typeSet(window, {"11", "12", "13", "14", "15", "16"});
    window.Img_Click(FrmBPAdd::Add);
    EXPECT_EQ(t.messages.numbers(), QList<int>({10066}));
    EXPECT_EQ(window.enteredSetCount(), 0);
}

TEST(FrmBPAdd, TypingNumbersWagersAndNames) {
    AddTest t;
    FrmBPAdd window(t.app);
    window.show();
    window.activateWindow();
    WaitUntilActive(&window);
    SetEntryGroup* entry = window.entry();
    entry->PN->setFocus();
    QTest::keyClicks(entry->PN, "zo");
    entry->PN->insert(QString::fromUtf8("é\u0416"));  // as a paste
    EXPECT_EQ(entry->PN->text(), QString::fromUtf8("zoé"));  // only what a pool file can hold
    entry->N[0]->setFocus();
    QTest::keyClicks(entry->N[0], "4");
    QTest::keyClicks(entry->N[0], "2");
    EXPECT_TRUE(entry->N[1]->hasFocus());  // on after two digits
    QTest::keyClicks(entry->N[1], "x");
    EXPECT_EQ(t.messages.numbers(), QList<int>({10021}));
    EXPECT_TRUE(entry->N[1]->text().isEmpty());
    QTest::keyClicks(entry->N[1], "7");
    entry->PW->setFocus();
    EXPECT_EQ(entry->N[1]->text(), "07");  // two digits on leaving
    entry->PW->clear();
    QTest::keyClicks(entry->PW, "1,5a");
    EXPECT_EQ(entry->PW->text(), "15");
    EXPECT_EQ(t.messages.numbers(), QList<int>({10021, 10064, 10065}));
    t.app.settings.DecimalSeparator = ",";
    QTest::keyClicks(entry->PW, ".5");
    EXPECT_EQ(entry->PW->text(), "155");
    EXPECT_EQ(t.messages.numbers().last(), 10174);

    // Random: every box filled, ascending, in range.
    window.Img_Click(FrmBPAdd::Random);
    QList<int> numbers;
    for (int i = 0; i < 6; ++i)
        numbers << entry->N[i]->text().toInt();
    for (int i = 0; i < 6; ++i) {
        EXPECT_GE(numbers[i], 1);
        EXPECT_LE(numbers[i], 49);
        if (i > 0) {
            EXPECT_LT(numbers[i - 1], numbers[i]);
        }
    }
}

TEST(FrmBPAdd, TheCurrencyLabelOpensThePreferences) {
    AddTest t;
    FrmBPAdd window(t.app);
    t.windows.scripts.insert("FrmSetup", [](AppState& app) { app.settings.CurrencyName = "(Euro)Europe"; });
    window.Label11->click();
    EXPECT_EQ(t.windows.opened, QStringList({"FrmSetup"}));
    EXPECT_EQ(window.Label11->text(), "Currency  :  (Euro)Europe");
}
