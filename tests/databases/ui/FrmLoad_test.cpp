// The database selection window, driven offscreen on databases made in the tests.
#include "core/command_context.h"
#include "core/command_registry.h"
#include "core/folders.h"
#include "core/loaded_lottery.h"
#include "core/settings.h"
#include "core/window_names.h"
#include "databases/database_windows.h"
#include "core/ui/window_look.h"
#include "databases/ui/FrmLoad.h"
#include "platform/registry_store.h"
#include "program/program_commands.h"
#include "support/lottery_fixture.h"
#include "support/test_app.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {

// Adds the program folders and a few readers of the window to TestApp. The files are real ones in
// the test's own folder, so the window scans them as it would a user's.
struct LoadTest : TestApp {
    LoadTest() {
        app.folders.ProgramFolder = path("Quarvelline/");
        MakeFolders(app);
    }
    QString database(const QString& name) const { return app.folders.DatabaseFolder + name; }
    // A 6/49 with draws, named as given.
    QString write(const QString& name, const QString& state = "Ontario", const QString& lottery = "Lotto 6/49",
                  int draws = 2) {
        // The draws are a week apart from 12/12/2026 and share their numbers, as these tests look
        // at counts and dates. With draws at 0 the file is just its header.
        LotteryFixture fixture;
        fixture.state = state;
        fixture.name = lottery;
        for (int i = 0; i < draws; ++i)
            fixture.draw(QDate(2026, 12, 12).addDays(7 * i), {3, 9, 17, 25, 33, 41}, {7});
        return fixture.write(database(name));
    }
    // One text for each line, with tabs between state, lottery name and file name, so that order
    // and content are compared together.
    QStringList lines(const FrmLoad& window) const {
        QStringList result;
        for (int i = 0; i < window.LstData->topLevelItemCount(); ++i) {
            const QTreeWidgetItem* item = window.LstData->topLevelItem(i);
            result << item->text(0) + "\t" + item->text(1) + "\t" + item->text(2);
        }
        return result;
    }
    // The tests read these by position: 3 is the kind of lottery, 4 the number of draws, 6 a draw
    // date and 8 the file name with its size.
    QStringList paneValues(const FrmLoad& window) const {
        QStringList values;
        for (const auto& line : window.Backgrnd->lines())
            values << line.value;
        return values;
    }
    // Chooses the line of the file, as a click does.
    void choose(FrmLoad& window, const QString& fileName) const {
        // A name that is not listed leaves the current line as it was, so the region holding the
        // file must be shown first.
        for (int i = 0; i < window.LstData->topLevelItemCount(); ++i)
            if (window.LstData->topLevelItem(i)->text(2) == fileName)
                window.LstData->setCurrentItem(window.LstData->topLevelItem(i));
    }
};

}  // namespace

// The lines come sorted by the state in braces. The New York file belongs to another region and
// stays out, and files that can't be listed are passed over without a message.
TEST(FrmLoad, ListsARegionSortedWithoutRegardToCaseAndSkipsWhatCannotBeRead) {
    LoadTest t;
    t.write("Cdon649a.db", "Ontario", "lotto 6/49");
    t.write("Cdqc649a.db", "n/a", "Lotto Max");  // a lottery without a state: its country
    t.write("Cdbc649a.db", "British Columbia", "BC 49");
    t.write("Usny649a.db", "New York", "Lotto");
    QFile::link(t.database("Cdon649a.db"), t.database("Cdzz649a.db"));  // a link is no database
    // The unnamed QFile closes at the end of the statement and leaves a file of zero bytes.
    QFile(t.database("Cdxx649a.db")).open(QIODevice::WriteOnly);         // nothing to read: left out

    FrmLoad window(t.app);
    // Without a loaded database no region is chosen at the start, so the list is empty and the
    // automatic-load box has nothing to apply to.
    EXPECT_EQ(window.LstData->topLevelItemCount(), 0);
    EXPECT_FALSE(window.ChkLoad->isEnabled());
    EXPECT_EQ(t.paneValues(window).first(), "No database selected !");

    window.ImgFlag_Click(1);  // Canada
    EXPECT_EQ(t.lines(window), QStringList({"{British Columbia}\tBC 49\tCdbc649a.db", "{Canada}\tLotto Max\tCdqc649a.db",
                                            "{Ontario}\tlotto 6/49\tCdon649a.db"}));
    EXPECT_TRUE(t.messages.shown.isEmpty());
    // The caption of the chosen flag turns bold, which marks the region being listed.
    EXPECT_EQ(window.flags()->caption(1)->font().bold(), true);
}

// An empty Database folder gets its own hint in place of the usual line about no selection.
TEST(FrmLoad, AFolderWithoutDatabasesSaysHowToMakeOne) {
    LoadTest t;
    FrmLoad window(t.app);
    EXPECT_EQ(t.paneValues(window).first(),
              "No database yet: make one with Modules > Database > Create new database file");
}

// A chosen line is only previewed: closing the window leaves the loaded lottery as it was.
TEST(FrmLoad, PreviewNeverReachesTheLoadedLotteryUntilLoad) {
    LoadTest t;
    LoadLottery(t.app, t.write("Cdon649a.db", "Ontario", "Lotto 6/49", 3));
    t.write("Cdkn649a.db", "Quebec", "Keno Quebec", 0);
    // A copy taken before the window opens, so that a change made through the shared AppState
    // would show.
    const LoadedLottery before = t.app.lottery;
    {
        FrmLoad window(t.app);
        // No flag is clicked first: a window opened with a loaded database already lists that
        // database's region, here Canada.
        t.choose(window, "Cdkn649a.db");
        EXPECT_EQ(window.preview().LotteryName, "Keno Quebec");
        // The value at position 7 is compared with itself and so is not fixed by this test. The
        // file is 306 bytes, too little for a whole Kb, so no figure stands before Kb.
        EXPECT_EQ(t.paneValues(window),
                  QStringList({"Canada", "Quebec", "Keno Quebec", "Lotto 6 on 49 {bonus ball}", "0", "n/a", "n/a",
                               t.paneValues(window).at(7), "Cdkn649a.db  ( Kb)"}));
        window.reject();
        EXPECT_EQ(window.windowResult(), Windows::LoadOutcome::Closed);
    }
    EXPECT_EQ(t.app.lottery.DatabasePath, before.DatabasePath);
    EXPECT_EQ(t.app.lottery.LotteryName, "Lotto 6/49");
    // Three draws after the nine header records make 12; the previewed file would have given 9.
    EXPECT_EQ(t.app.lottery.LastRecord, 12);
}

// Loading copies the choice into the shared lottery, stores the path for the next start and clears
// an option kept from the lottery before.
TEST(FrmLoad, LoadMakesTheChosenFileTheLoadedLotteryAndTheAutomaticOne) {
    LoadTest t;
    const QString file = t.write("CdOn649a.db", "Ontario", "Lotto 6/49", 1200);  // a name in mixed case
    // Set to a value other than zero so that the reset made by the load can be seen.
    t.app.lottery.SavedExtraOption = 3;
    FrmLoad window(t.app);
    window.ImgFlag_Click(1);
    t.choose(window, "CdOn649a.db");
    EXPECT_EQ(t.paneValues(window).at(4), "1,200");
    // 1,200 draws and nine header records are 1,209 records of 34 bytes, 41,106 bytes in all,
    // shown as 41 with a Kb taken as 1,000 bytes.
    EXPECT_EQ(t.paneValues(window).at(8), "CdOn649a.db  (41 Kb)");
    EXPECT_TRUE(window.ChkLoad->isEnabled());
    // The box has to be checked before the load, because the command reads it and then closes the
    // window.
    window.ChkLoad->setChecked(true);
    window.Img_Click(4);
    EXPECT_EQ(window.windowResult(), Windows::LoadOutcome::Loaded);
    EXPECT_EQ(window.result(), QDialog::Accepted);
    // The path as it stands on disk, never lower-cased.
    EXPECT_EQ(t.app.lottery.DatabasePath, file);
    EXPECT_EQ(GetRegValue(RegistryRoot::LocalMachine, SettingsKey(), "Autoload"), file);
    EXPECT_EQ(t.app.lottery.SavedExtraOption, 0);
    EXPECT_EQ(t.app.lottery.LastRecord, 1209);
    // The status bar gives the country in braces, unlike the list, which gives the state.
    EXPECT_EQ(t.statusBar.display(), "{Canada} Lotto 6/49");
}

// The window opens on the loaded file's region with its line current. Of the three files two are
// Canadian, so two lines are listed.
TEST(FrmLoad, OpenedWithADatabaseShowsItsRegionLineAndAutomaticLoad) {
    LoadTest t;
    t.write("Usny649a.db", "New York");
    const QString loaded = t.write("Cdon649a.db");
    t.write("Cdqc649a.db", "Quebec");
    LoadLottery(t.app, loaded);
    SetAutoloadDatabase(t.app, t.database("Cdqc649a.db"));  // another file: the box is checked all the same
    FrmLoad window(t.app);
    EXPECT_EQ(window.LstData->topLevelItemCount(), 2);  // its region only
    ASSERT_TRUE(window.LstData->currentItem());
    EXPECT_EQ(window.LstData->currentItem()->text(2), "Cdon649a.db");
    EXPECT_TRUE(window.ChkLoad->isChecked());
    EXPECT_EQ(t.app.lottery.SelectedDatabasePath, loaded);
}

// The loaded path is checked against the folder when the window opens. With the file gone there is
// no region to follow, so the whole folder is listed and nothing is current.
TEST(FrmLoad, LoadedDatabaseGoneFromTheFolderIsReportedAndUnloaded) {
    LoadTest t;
    const QString loaded = t.write("Cdon649a.db");
    t.write("Usny649a.db", "New York");
    LoadLottery(t.app, loaded);
    QFile::remove(loaded);
    FrmLoad window(t.app);
    EXPECT_EQ(t.messages.numbers(), QList<int>{10020});
    EXPECT_EQ(window.LstData->topLevelItemCount(), 1);  // every database of the folder
    EXPECT_EQ(window.LstData->currentItem(), nullptr);
    EXPECT_TRUE(t.app.lottery.DatabasePath.isEmpty());
}

// Only a header that cannot be read sets its file aside, under a free name in Temp; the message
// names the file and its new place, and the loaded lottery stays as it was.
TEST(FrmLoad, DamagedHeaderGoesToTempAndLeavesTheLoadedLotteryAsItWas) {
    LoadTest t;
    const QString loaded = t.write("Cdon649a.db");
    LoadLottery(t.app, loaded);
    const LoadedLottery before = t.app.lottery;
    const QString display = t.statusBar.display();
    // The header has the length of a normal one, but its parameters can't be read. The file is
    // therefore still listed, and the damage comes out only when its line is chosen.
    LotteryFixture damaged("9064901000000001");
    damaged.name = "Broken";
    damaged.write(t.database("Cdbr649a.db"));
    QFile(t.app.folders.TempFolder + "Cdbr649a.db").open(QIODevice::WriteOnly);  // the name is taken in Temp
    FrmLoad window(t.app);
    // Choosing the line reads the header, moves the file and drops the line from the list, all
    // before the call returns.
    t.choose(window, "Cdbr649a.db");
    ASSERT_EQ(t.messages.numbers(), QList<int>{10026});
    // The plain name is taken in Temp, so the file becomes "Cdbr649a (2).db" and the earlier file
    // there is not overwritten.
    EXPECT_TRUE(t.messages.last().text.endsWith("Temp folder !\n\nFile  :  Cdbr649a.db\nNew place  :  " +
                                                 t.app.folders.TempFolder + "Cdbr649a (2).db"))
        << t.messages.last().text.toStdString();
    EXPECT_FALSE(QFile::exists(t.database("Cdbr649a.db")));
    EXPECT_TRUE(QFile::exists(t.app.folders.TempFolder + "Cdbr649a (2).db"));
    EXPECT_EQ(t.lines(window), QStringList({"{Ontario}\tLotto 6/49\tCdon649a.db"}));
    EXPECT_EQ(t.app.lottery.DatabasePath, loaded);
    EXPECT_EQ(t.app.lottery.LastRecord, before.LastRecord);
    EXPECT_EQ(t.app.lottery.LotteryName, before.LotteryName);
    EXPECT_EQ(t.statusBar.display(), display);

    // The loaded file itself damaged since it was loaded: set aside, it is no longer loaded.
    t.messages.shown.clear();
    // The file is replaced behind the program's back. The next window makes the loaded file's line
    // current as it opens, so the damage is found without a click.
    damaged.write(loaded);
    FrmLoad again(t.app);
    ASSERT_EQ(t.messages.numbers(), QList<int>{10026});
    // This name is still free in Temp, so it gets no number.
    EXPECT_TRUE(t.messages.last().text.endsWith(t.app.folders.TempFolder + "Cdon649a.db"));
    EXPECT_TRUE(QFile::exists(t.app.folders.TempFolder + "Cdon649a.db"));
    EXPECT_TRUE(t.app.lottery.DatabasePath.isEmpty());
    EXPECT_EQ(t.statusBar.display(), "No lottery database file loaded !");
}

// A command without a chosen line gives 10018. With a line chosen, Print still gives 10019 when
// the database has no draws, and the print dialog stays closed.
TEST(FrmLoad, CommandsWithoutALineAndPrintWithoutDraws) {
    LoadTest t;
    t.write("Cdon649a.db", "Ontario", "Lotto 6/49", 0);
    FrmLoad window(t.app);
    window.ImgFlag_Click(1);
    for (int command : {1, 2, 3, 4})
        window.Img_Click(command);
    EXPECT_EQ(t.messages.numbers(), QList<int>({10018, 10018, 10018, 10018}));
    t.messages.shown.clear();
    t.choose(window, "Cdon649a.db");
    window.Img_Click(3);
    EXPECT_EQ(t.messages.numbers(), QList<int>{10019});
    EXPECT_TRUE(t.windows.opened.isEmpty());
}

TEST(FrmLoad, PrintHandsThePathToThePrintDialog) {
    LoadTest t;
    const QString file = t.write("Cdon649a.db");
    FrmLoad window(t.app);
    window.ImgFlag_Click(1);
    t.choose(window, "Cdon649a.db");
    QString printed;
    // The scripted dialog receives the path as its argument and keeps it for the comparison below.
    t.windows.answer(Windows::FrmPrintData, [&printed](AppState&, const QString& path) {
        printed = path;
        return NoResult();
    });
    window.Img_Click(3);
    EXPECT_EQ(printed, file);
}

// Answering No leaves file and loaded lottery alone. After Yes the chosen file goes to the trash,
// the lottery is unloaded and the automatic load is forgotten if it named that file.
TEST(FrmLoad, DeleteAsksThenUnloadsAndForgetsTheAutomaticLoad) {
    LoadTest t;
    const QString loaded = t.write("Cdon649a.db");
    const QString other = t.write("Cdqc649a.db", "Quebec");
    LoadLottery(t.app, loaded);
    // File names on Windows don't depend on case, so the stored path must still match the deleted
    // file although its letters differ.
    SetAutoloadDatabase(t.app, other.toLower().replace("cdqc", "CDQC"));  // the same name in other letters
    FrmLoad window(t.app);
    t.choose(window, "Cdqc649a.db");
    t.messages.answers.enqueue(MsgBox::NoPressed);
    window.Img_Click(2);
    EXPECT_TRUE(QFile::exists(other));
    EXPECT_EQ(t.app.lottery.DatabasePath, loaded);

    // The scripted shell reports success; the state cleared below depends on the file really
    // going.
    t.shell.trashResult = true;
    t.messages.answers.enqueue(MsgBox::YesPressed);
    window.Img_Click(2);
    EXPECT_EQ(t.shell.trashed, QStringList({other}));
    EXPECT_TRUE(t.app.lottery.DatabasePath.isEmpty());  // whichever file went
    EXPECT_TRUE(t.app.settings.AutoloadPath.isEmpty());
    EXPECT_FALSE(window.ChkLoad->isChecked());
    EXPECT_EQ(t.lines(window), QStringList({"{Ontario}\tLotto 6/49\tCdon649a.db"}));
}

// The arrow keys preview just as a click does, Return loads the current line and closes the
// window, and Escape closes it without loading.
TEST(FrmLoad, KeyboardMovesPreviewsLoadsAndCloses) {
    LoadTest t;
    t.write("Cdaa649a.db", "Alberta");
    const QString second = t.write("Cdbb649a.db", "Bayside");
    FrmLoad window(t.app);
    window.ImgFlag_Click(1);
    window.show();
    window.LstData->setFocus();
    window.LstData->setCurrentItem(window.LstData->topLevelItem(0));
    // The lines are sorted by state, so Down goes from Alberta to Bayside.
    QTest::keyClick(window.LstData, Qt::Key_Down);
    EXPECT_EQ(window.preview().StateName, "Bayside");
    QTest::keyClick(window.LstData, Qt::Key_Return);
    EXPECT_EQ(window.windowResult(), Windows::LoadOutcome::Loaded);
    EXPECT_EQ(t.app.lottery.DatabasePath, second);

    FrmLoad again(t.app);
    again.show();
    QTest::keyClick(&again, Qt::Key_Escape);
    EXPECT_EQ(again.result(), QDialog::Rejected);
    EXPECT_EQ(again.windowResult(), Windows::LoadOutcome::Closed);
}

TEST(FrmLoad, HeaderTextsShowControlCharactersAsBlanks) {
    LoadTest t;
    // Each control character becomes one blank and the characters around it stay. The escape
    // character before [31m turns into a blank, while [31m itself remains as plain text.
    t.write("Cdon649a.db", "On\x01tario", "Lotto\x1b[31m 6/49");
    FrmLoad window(t.app);
    window.ImgFlag_Click(1);
    EXPECT_EQ(t.lines(window), QStringList({"{On tario}\tLotto [31m 6/49\tCdon649a.db"}));
}

// Edit loads and asks for the lottery-information editor, which the command that opened the
// window runs once; the editor's own command simply goes on.
TEST(FrmLoad, EditRunsTheInformationEditorOnceThroughTheCommands) {
    // Three different commands lead to the editor. The count of one guards against the editor
    // opening twice when the command that opened the selection window also goes on to it.
    for (const char* item : {"mnu0a", "mnu1e1a", "mnu1b2"}) {
        SCOPED_TRACE(item);
        LoadTest t;
        const QString file = t.write("Cdon649a.db");
        // Plays the window's Edit button: the file is loaded first and the outcome then asks for
        // the editor, so the editor works on the chosen file.
        t.windows.answer(Windows::FrmLoad, [&](AppState& app, const NoArgument&) {
            LoadLottery(app, file);
            return Windows::LoadOutcome::Edit;
        });
        const CommandRegistry commands = ProgramCommands();
        CommandContext context(t.app);
        commands.run(item, context);
        EXPECT_EQ(t.windows.opened.count("FrmEditData1"), 1);
        EXPECT_EQ(t.app.lottery.DatabasePath, file);
    }
}

// The pane describes each kind of lottery from its own header.
TEST(FrmLoad, PaneDescribesEveryKindOfLottery) {
    const struct {
        const char* parameters;
        const char* style;
        QList<int> numbers, extras, numbers2;
    } cases[] = {
        {"2064901000000001", "Lotto 6 on 49 {bonus ball}", {3, 9, 17, 25, 33, 41}, {7}, {}},
        {"2064900000000002", "Lotto 6 on 49 {no bonus ball}", {3, 9, 17, 25, 33, 41}, {}, {1, 2, 3, 4, 5, 6}},
        {"1208000000001101", "Keno 20", {1, 5, 9, 13, 17, 21, 25, 29, 33, 37, 41, 45, 49, 53, 57, 61, 65, 69, 73, 77}, {}, {}},
        {"3053901014500001", "Powerball 5", {2, 4, 6, 8, 10}, {44}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.style);
        LoadTest t;
        LotteryFixture fixture(c.parameters);
        fixture.draw(QDate(2026, 12, 12), c.numbers, c.extras, c.numbers2);
        fixture.draw(QDate(2026, 12, 16), c.numbers, c.extras, c.numbers2);
        fixture.write(t.database("Cdxx649a.db"));
        FrmLoad window(t.app);
        window.ImgFlag_Click(1);
        t.choose(window, "Cdxx649a.db");
        const QStringList values = t.paneValues(window);
        ASSERT_EQ(values.size(), 9);
        EXPECT_EQ(values.at(3), c.style);
        // Records are counted, not single drawings: the lottery with two draws a day has four
        // drawings in two records and still shows 2.
        EXPECT_EQ(values.at(4), "2");
        EXPECT_TRUE(values.at(6).contains("2026"));
        EXPECT_TRUE(t.messages.shown.isEmpty());
    }
}

// The longest state and lottery names a header holds stay whole in the list: each column as wide
// as its widest text, the list as wide as its columns, nothing to scroll sideways.
TEST(FrmLoad, TheListShowsEveryColumnWholeWithoutScrollingSideways) {
    LoadTest t;
    // Both names are exactly 30 characters, the width of a header text. The braces around the
    // state make its column two characters wider still.
    t.write("Cdon649a.db", "Wilhelmina Montgomery-Beaurega", "Mega Millions Wednesday Draw M");
    t.write("Cdqc649a.db", "Quebec", "Lotto Max");
    FrmLoad window(t.app);
    window.show();
    window.ImgFlag_Click(1);
    QTreeWidget* list = window.LstData;
    ASSERT_EQ(list->topLevelItemCount(), 2);
    int columns = 0;
    for (int c = 0; c < 3; ++c) {
        int widest = 0;
        for (int i = 0; i < 2; ++i)
            widest = std::max(widest, list->fontMetrics().horizontalAdvance(list->topLevelItem(i)->text(c)));
        EXPECT_GT(list->columnWidth(c), widest) << c;
        // The last column may be stretched to fill the list, so its widest text is counted in
        // place of its width. The first two columns count at full width.
        columns += c < 2 ? list->columnWidth(c) : widest;
    }
    EXPECT_LE(columns, list->viewport()->width());
    // A list wide enough for its columns could still run past the window's edge, which this rules
    // out.
    EXPECT_LE(list->geometry().right(), window.width());
}
