// The conversion of old pools, driven offscreen in a temporary program folder.
#include "pools/ui/FrmBPConvert.h"

#include "core/folders.h"
#include "core/ui/ui_window_factory.h"
#include "core/ui/info_pane.h"
#include "pools/bet_pool_file.h"
#include "pools/ui/pool_window_registry.h"
#include "support/bet_pool_fixture.h"
#include "support/old_pool_fixture.h"
#include "support/test_app.h"
#include "support/test_files.h"

#include <QComboBox>
#include <QDir>
#include <QFileSystemModel>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTreeView>
#include <gtest/gtest.h>

namespace {

struct ConvertTest : TestApp {
    ConvertTest() {
        app.folders.ProgramFolder = path("Quarvelline/");
        MakeFolders(app);
    }
    QString work() const { return app.folders.StandbyFolder + "OldPool"; }
    // The Pool folder's files, in byte order of their names.
    QStringList poolFiles() const {
        QStringList names = QDir(app.folders.PoolFolder).entryList(QDir::Files | QDir::Hidden);
        names.sort(Qt::CaseSensitive);
        return names;
    }
    QByteArray pool(const QString& name) const { return readBytes(app.folders.PoolFolder + name); }
};

// Two pools: a 6/49 club of three and a Super 7 office of two.
OldPoolFileFixture TwoPools() {
    OldPoolFileFixture file;
    file.section("club")
        .member("010203040506", "Ann")
        .member("070809101112", "Bob")
        .member("434445464748", "Cy");
    OldPoolSectionFixture& office = file.section("Office", "Super 7");
    office.date = "31121998";
    office.member("01020304050607", "Dee").member("41424344454647", "Eve");
    return file;
}

QStringList Items(const QComboBox* box) {
    QStringList items;
    for (int i = 0; i < box->count(); ++i)
        items << box->itemText(i);
    return items;
}

QStringList Values(const FrmBPConvert& window) {
    QStringList values;
    for (const InfoPaneView::Line& line : window.Backgrnd->lines())
        values << line.value;
    return values;
}

void ExpectEmptyState(const FrmBPConvert& window) {
    EXPECT_EQ(window.CboPool->count(), 0);
    EXPECT_EQ(window.CboPlayers->count(), 0);
    EXPECT_FALSE(window.CboPool->isEnabled());
    EXPECT_FALSE(window.CboPlayers->isEnabled());
    EXPECT_FALSE(window.CmdOK->isEnabled());
    EXPECT_EQ(Values(window), QStringList({"?", "?", "?", "?", "?"}));
}

}  // namespace

TEST(FrmBPConvert, OpensEmptyAndReadsNothingUntilAFolderIsOpened) {
    ConvertTest t;
    TwoPools().write(t.app.folders.ProgramFolder + "Pool.drx");
    FrmBPConvert window(t.app);
    EXPECT_EQ(window.windowTitle(), "Pool conversion");
    EXPECT_EQ(window.folder() + "/", t.app.folders.ProgramFolder);
    ExpectEmptyState(window);
    EXPECT_FALSE(QFile::exists(t.work()));
    EXPECT_EQ(window.Dir1->accessibleName(), "Select folder");
    EXPECT_EQ(window.CboPool->accessibleName(), "List of pool(s) found");
    EXPECT_EQ(window.Backgrnd->accessibleDescription(),
              "Lottery name  : ?\nTotal member(s)  : ?\nCreation date  : ?\nNumbers played  : ?\nHighest number  : ?");

    // A folder without the old file leaves the window empty.
    QDir().mkpath(t.path("empty"));
    window.Dir1_Change(t.path("empty"));
    ExpectEmptyState(window);
    EXPECT_TRUE(t.messages.shown.isEmpty());
}

TEST(FrmBPConvert, ConvertsEachPoolOnceAndLeavesTheOldFileAlone) {
    ConvertTest t;
    const QString old = TwoPools().write(t.path("old/pool.DRX"));
    const QByteArray original = readBytes(old);
    FrmBPConvert window(t.app);
    window.Dir1_Change(t.path("old"));

    EXPECT_EQ(readBytes(t.work()), original);
    EXPECT_EQ(Items(window.CboPool), QStringList({"club", "Office"}));
    EXPECT_EQ(Items(window.CboPlayers), QStringList({"Ann", "Bob", "Cy"}));
    EXPECT_TRUE(window.CboPool->isEnabled());
    EXPECT_TRUE(window.CmdOK->isEnabled());
    EXPECT_EQ(Values(window), QStringList({"Lotto 6/49", "3", "01/09/2003", "6", "49"}));

    window.CboPool->setCurrentIndex(1);
    window.CboPool_Click();
    EXPECT_EQ(Items(window.CboPlayers), QStringList({"Dee", "Eve"}));
    EXPECT_EQ(Values(window), QStringList({"Super 7", "2", "12/31/1998", "7", "47"}));

    // The Office pool: its name kept as it is, the file byte for byte.
    window.CmdOK_Click();
    BetPoolFixture office;
    office.numbersPerSet = 7;
    office.highestNumber = 47;
    office.created = QDate(1998, 12, 31);
    office.player("Dee", {FixtureSet{{1, 2, 3, 4, 5, 6, 7}}}).player("Eve", {FixtureSet{{41, 42, 43, 44, 45, 46, 47}}});
    EXPECT_EQ(t.pool("Office.bpl"), office.bytes());
    ASSERT_EQ(t.messages.numbers(), QList<int>({10078}));
    EXPECT_EQ(t.messages.last().text, "Office.bpl has been added to the Pool folder successfully !");
    EXPECT_FALSE(t.messages.last().beep);
    EXPECT_EQ(t.messages.last().buttons, 64);
    EXPECT_EQ(Items(window.CboPool), QStringList({"club"}));
    EXPECT_EQ(Items(window.CboPlayers), QStringList({"Ann", "Bob", "Cy"}));

    // The club pool keeps its lower-case name on disk; the message shows it capitalised.
    window.CmdOK_Click();
    BetPoolFixture club;
    club.player("Ann", {FixtureSet{{1, 2, 3, 4, 5, 6}}})
        .player("Bob", {FixtureSet{{7, 8, 9, 10, 11, 12}}})
        .player("Cy", {FixtureSet{{43, 44, 45, 46, 47, 48}}});
    EXPECT_EQ(t.pool("club.bpl"), club.bytes());
    EXPECT_EQ(t.messages.last().text, "Club.bpl has been added to the Pool folder successfully !");
    EXPECT_EQ(t.poolFiles(), QStringList({"Office.bpl", "club.bpl"}));
    ExpectEmptyState(window);

    // The current pool is not touched; closing removes the work copy and nothing else.
    EXPECT_TRUE(t.app.files.BetPoolFilePath.isEmpty());
    window.reject();
    EXPECT_FALSE(QFile::exists(t.work()));
    EXPECT_EQ(readBytes(old), original);
}

TEST(FrmBPConvert, ATakenNameIsAskedAgainWithoutRegardToCase) {
    ConvertTest t;
    BetPoolFixture().write(t.app.folders.PoolFolder + "CLUB.bpl");
    TwoPools().write(t.path("old/Pool.drx"));
    FrmBPConvert window(t.app);
    window.Dir1_Change(t.path("old"));

    // An empty answer writes nothing and keeps the pool in the list.
    window.CmdOK_Click();
    ASSERT_EQ(t.messages.numbers(), QList<int>({10061}));
    EXPECT_EQ(t.messages.last().defaultAnswer, "CLUB");
    EXPECT_EQ(t.poolFiles(), QStringList({"CLUB.bpl"}));
    EXPECT_EQ(window.CboPool->count(), 2);

    t.messages.shown.clear();
    t.messages.inputAnswers.enqueue("club 2");
    window.CmdOK_Click();
    EXPECT_EQ(t.messages.numbers(), QList<int>({10061, 10078}));
    EXPECT_EQ(t.poolFiles(), QStringList({"CLUB.bpl", "club 2.bpl"}));
    EXPECT_EQ(Items(window.CboPool), QStringList({"Office"}));
}

TEST(FrmBPConvert, RefusedPoolsWriteNothing) {
    ConvertTest t;
    OldPoolFileFixture file;
    file.section("Keno club", "Keno 20/70").member("010203040506", "Ann");
    file.section("Bad date").date = "30022003";
    file.section("Bad numbers").member("010203040550", "Bob");
    file.section("").member("010203040506", "Cy");
    file.write(t.path("old/Pool.drx"));
    FrmBPConvert window(t.app);
    window.Dir1_Change(t.path("old"));

    // The unknown lottery shows "?" for what only a known lottery tells.
    EXPECT_EQ(Values(window), QStringList({"Keno 20/70", "1", "01/09/2003", "?", "?"}));
    window.CmdOK_Click();
    ASSERT_EQ(t.messages.numbers(), QList<int>({30460}));
    EXPECT_TRUE(t.messages.last().text.contains("\"Keno 20/70\""));

    const struct {
        int index;
        int message;
        const char* named;
    } cases[] = {{1, 30461, "\"Bad date\""}, {2, 30461, "\"Bad numbers\""}, {3, 30462, "no name"}};
    for (const auto& c : cases) {
        t.messages.shown.clear();
        window.CboPool->setCurrentIndex(c.index);
        window.CboPool_Click();
        window.CmdOK_Click();
        ASSERT_EQ(t.messages.numbers(), QList<int>({c.message})) << c.named;
        EXPECT_TRUE(t.messages.last().text.contains(c.named)) << c.named;
    }
    EXPECT_EQ(Values(window)[2], "01/09/2003");
    window.CboPool->setCurrentIndex(1);
    window.CboPool_Click();
    EXPECT_EQ(Values(window)[2], "?");

    EXPECT_TRUE(t.poolFiles().isEmpty());
    EXPECT_EQ(window.CboPool->count(), 4);

    // The nameless pool takes the name typed.
    window.CboPool->setCurrentIndex(3);
    window.CboPool_Click();
    t.messages.inputAnswers.enqueue("Named");
    window.CmdOK_Click();
    EXPECT_EQ(t.poolFiles(), QStringList({"Named.bpl"}));
}

TEST(FrmBPConvert, DamagedFilesTakeTheErrorPathAndResetTheWindow) {
    // Listing: a section cut short before its name.
    {
        ConvertTest t;
        const QStringList lines = TwoPools().lines();
        OldPoolFileFixture::writeBytes(t.path("old/Pool.drx"), lines.mid(0, 3).join("\r\n").toLatin1());
        FrmBPConvert window(t.app);
        window.Dir1_Change(t.path("old"));
        ASSERT_EQ(t.messages.numbers(), QList<int>({10025}));
        EXPECT_TRUE(t.messages.last().text.endsWith("{62} Input past end of file"));
        ExpectEmptyState(window);
    }
    // Choosing: the second pool says it has more members than it holds.
    {
        ConvertTest t;
        OldPoolFileFixture file = TwoPools();
        file.sections[1].memberCount = "09";
        file.write(t.path("old/Pool.drx"));
        FrmBPConvert window(t.app);
        window.Dir1_Change(t.path("old"));
        EXPECT_TRUE(t.messages.shown.isEmpty());
        window.CboPool->setCurrentIndex(1);
        window.CboPool_Click();
        ASSERT_EQ(t.messages.numbers(), QList<int>({10025}));
        ExpectEmptyState(window);
    }
    // Converting: the work copy was damaged after the listing; an empty file shows nothing to convert.
    {
        ConvertTest t;
        TwoPools().write(t.path("old/Pool.drx"));
        FrmBPConvert window(t.app);
        window.Dir1_Change(t.path("old"));
        writeBytes(t.work(), TwoPools().lines().mid(0, 8).join("\r\n").toLatin1());
        window.CmdOK_Click();
        ASSERT_EQ(t.messages.numbers(), QList<int>({10025}));
        ExpectEmptyState(window);
        EXPECT_TRUE(t.poolFiles().isEmpty());

        t.messages.shown.clear();
        OldPoolFileFixture::writeBytes(t.path("blank/pool.drx"), "no pools here\r\n");
        window.Dir1_Change(t.path("blank"));
        EXPECT_TRUE(t.messages.shown.isEmpty());
        ExpectEmptyState(window);
    }
}

TEST(FrmBPConvert, AFailedWriteLeavesNoFile) {
    ConvertTest t;
    TwoPools().write(t.path("old/Pool.drx"));
    FrmBPConvert window(t.app);
    window.Dir1_Change(t.path("old"));
    t.fileSystem.writeBudget = 100;
    window.CmdOK_Click();
    ASSERT_EQ(t.messages.numbers(), QList<int>({10025}));
    EXPECT_TRUE(t.messages.last().text.contains("{61}"));
    EXPECT_TRUE(t.poolFiles().isEmpty());
    ExpectEmptyState(window);
}

TEST(FrmBPConvert, SpaceTestAndUnreadableFolders) {
    ConvertTest t;
    const QString old = TwoPools().write(t.path("old/Pool.drx"));
    FrmBPConvert window(t.app);

    t.disk.free = QFileInfo(old).size() - 1;
    window.Dir1_Change(t.path("old"));
    ASSERT_EQ(t.messages.numbers(), QList<int>({10076}));
    EXPECT_FALSE(QFile::exists(t.work()));
    ExpectEmptyState(window);

    // A folder that cannot be read: 10075, then the program folder, whose own old file is listed.
    t.disk.free = qint64(1) << 40;
    t.messages.shown.clear();
    OldPoolFileFixture home;
    home.section("Home").member("010203040506", "Ann");
    home.write(t.app.folders.ProgramFolder + "Pool.drx");
    window.Dir1_Change(t.path("gone"));
    ASSERT_EQ(t.messages.numbers(), QList<int>({10075}));
    EXPECT_TRUE(t.messages.last().beep);
    EXPECT_EQ(window.folder() + "/", t.app.folders.ProgramFolder);
    EXPECT_EQ(Items(window.CboPool), QStringList({"Home"}));

    // One folder holding an old file straight after another lists only the second's pools.
    window.Dir1_Change(t.path("old"));
    EXPECT_EQ(Items(window.CboPool), QStringList({"club", "Office"}));
    EXPECT_EQ(window.folder(), t.path("old"));
}

TEST(FrmBPConvert, TwoPoolsOfOneNumberAreNotMixedUp) {
    ConvertTest t;
    OldPoolFileFixture file;
    file.section("First").member("010203040506", "Ann");
    file.section("Second").member("111213141516", "Bob");
    file.sections[1].number = "01";
    file.write(t.path("old/Pool.drx"));
    FrmBPConvert window(t.app);
    window.Dir1_Change(t.path("old"));
    window.CboPool->setCurrentIndex(1);
    window.CboPool_Click();
    EXPECT_EQ(Items(window.CboPlayers), QStringList({"Bob"}));
    window.CmdOK_Click();
    BetPoolFixture second;
    second.player("Bob", {FixtureSet{{11, 12, 13, 14, 15, 16}}});
    EXPECT_EQ(t.pool("Second.bpl"), second.bytes());
    EXPECT_EQ(Items(window.CboPool), QStringList({"First"}));
}

TEST(FrmBPConvert, EnterOpensAFolderAndConvertsOnlyOnTheButton) {
    ConvertTest t;
    TwoPools().write(t.path("old/Pool.drx"));
    FrmBPConvert window(t.app);
    window.show();
    auto* model = qobject_cast<QFileSystemModel*>(window.Dir1->model());
    ASSERT_NE(model, nullptr);
    window.Dir1->setCurrentIndex(model->index(t.path("old")));
    QTest::keyClick(window.Dir1, Qt::Key_Return);
    EXPECT_EQ(Items(window.CboPool), QStringList({"club", "Office"}));
    QTest::keyClick(window.CboPool, Qt::Key_Return);
    EXPECT_TRUE(t.poolFiles().isEmpty());
    EXPECT_TRUE(t.messages.shown.isEmpty());
    QTest::keyClick(window.CmdOK, Qt::Key_Return);
    EXPECT_EQ(t.poolFiles(), QStringList({"club.bpl"}));
}

TEST(FrmBPConvert, OpensByItsKey) {
    UiWindowFactory factory;
    RegisterPoolWindows(factory);
    EXPECT_TRUE(factory.has("FrmBPConvert"));
}
