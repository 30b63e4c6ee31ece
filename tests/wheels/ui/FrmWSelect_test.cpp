// The wheel chooser and its wait box, driven offscreen on wheels made in a temporary program folder.
#include "wheels/ui/FrmWSelect.h"

#include "core/command_context.h"
#include "core/folders.h"
#include "core/formatting.h"
#include "core/ui/ui_window_factory.h"
#include "core/ui/window_look.h"
#include "platform/message_boxes.h"
#include "support/test_app.h"
#include "support/ui/window_events.h"
#include "support/wheel_file_fixture.h"
#include "wheels/ui/pick_size_options.h"
#include "wheels/ui/wheel_window_registry.h"
#include "wheels/wheel_commands.h"
#include "wheels/wheel_windows.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// These tests call the chooser's handlers or send it keys and mouse clicks, and read the outcome
// from the app's file paths, the messages shown and the dialog result. The usual path is a pick
// size, which fills the list, then a row, which makes that wheel current and fills the details
// pane, then a command on it. The wheels are written before the window is built, because its
// constructor counts them and clears the paths of the wheel and wheel pool. The static helpers
// turn the window's state into plain lists that can be compared whole. The last tests open the
// wait box and the chooser through the real window factory instead.
struct WheelChooserTest : TestApp {
    WheelChooserTest() {
        app.folders.ProgramFolder = path("Quarvelline/");
        MakeFolders(app);
    }
    QString wheel(const QString& name) const { return app.folders.WheelFolder + name; }
    QStringList wheelFiles() const { return QDir(app.folders.WheelFolder).entryList(QDir::Files); }
    QStringList tempFiles() const { return QDir(app.folders.TempFolder).entryList(QDir::Files); }
    // Three wheels of pick 3 and 6 (one named outside the scheme), and files that are no wheels.
    void writeSomeWheels() const {
        WheelFileFixture::Full(3, 5).write(wheel("03_03_05a.wl3"));
        WheelFileFixture::Full(6, 7).write(wheel("06_06_07a.wl6"));
        // The games have six numbers, and the guarantee stays at the fixture's own value, which
        // the tests below read back as 3.
        WheelFileFixture written;
        written.match = "4";
        written.game({1, 2, 3, 4, 5, 6}).game({2, 4, 6, 7, 8, 10});
        // The upper-case extension must count as pick 6 just as the lower-case one does.
        written.write(wheel("Mine.WL6"));
        // Holds the same wheel as 03_03_05a.wl3, so only the extension can keep it out of the
        // counts; picks run from 3 to 9. The next file does the same with an extension that is no
        // wheel's at all.
        WheelFileFixture::Full(3, 5).write(wheel("old.wl2"));
        WheelFileFixture::Full(3, 5).write(wheel("notes.txt"));
    }
    static QStringList lines(const FrmWSelect& window) {
        QStringList result;
        for (int i = 0; i < window.LstFiles->count(); ++i)
            result << window.LstFiles->item(i)->text();
        return result;
    }
    // The pane's values from top to bottom: file name, type, pick, numbers wheeled, guarantee,
    // match, games, date, status and size in bytes. Tests address them by position, for example 6
    // for the games and 8 for the status.
    static QStringList values(const FrmWSelect& window) {
        QStringList result;
        for (const auto& line : window.Backgrnd->lines())
            result << line.value;
        return result;
    }
    static QStringList captions(const FrmWSelect& window) {
        QStringList result;
        for (int k = 3; k <= 9; ++k)
            result << window.OpPick->option(k)->text();
        return result;
    }
    // Bold type marks the chosen size, so the result normally holds one pick, or none when nothing
    // is chosen.
    static QList<int> boldOptions(const FrmWSelect& window) {
        QList<int> result;
        for (int k = 3; k <= 9; ++k)
            if (window.OpPick->option(k)->font().bold())
                result << k;
        return result;
    }
    // What the ten values look like with no wheel chosen; a new line in the pane needs a new entry
    // here.
    static const QStringList& clearedPane() {
        static const QStringList pane = {"not selected", "", "", "", "", "", "", "", "", ""};
        return pane;
    }
};

}  // namespace

TEST(FrmWSelect, OpensWithTheCountOfEveryPickSizeAndNoWheel) {
    WheelChooserTest t;
    t.writeSomeWheels();
    // These paths are set before the window is built, because it is the constructor's effect on
    // them that is tested.
    t.app.files.WheelFilePath = t.wheel("03_03_05a.wl3");
    t.app.files.WheelPoolFilePath = t.path("Quarvelline/Pool/Club.wpl");
    t.app.files.BetPoolFilePath = t.path("Quarvelline/Pool/Club.bpl");

    FrmWSelect window(t.app);
    EXPECT_EQ(window.windowTitle(), "Wheel Management");
    EXPECT_EQ(WheelChooserTest::captions(window),
              QStringList({"Pick 3  (1 file)", "Pick 4  (0 file)", "Pick 5  (0 file)", "Pick 6  (2 files)",
                           "Pick 7  (0 file)", "Pick 8  (0 file)", "Pick 9  (0 file)"}));
    // 0 stands for no size chosen; the options themselves run from 3 to 9.
    EXPECT_EQ(window.OpPick->chosen(), 0);
    EXPECT_TRUE(WheelChooserTest::lines(window).isEmpty());
    EXPECT_EQ(WheelChooserTest::values(window), WheelChooserTest::clearedPane());
    // Opening forgets the wheel and the wheel pool; the bet pool goes only at Load.
    EXPECT_TRUE(t.app.files.WheelFilePath.isEmpty());
    EXPECT_TRUE(t.app.files.WheelPoolFilePath.isEmpty());
    EXPECT_FALSE(t.app.files.BetPoolFilePath.isEmpty());

    QStringList buttons;
    for (int i = 0; i < window.commands()->count(); ++i)
        buttons << window.commands()->button(i)->text();
    EXPECT_EQ(buttons, QStringList({"Help", "Delete", "Print", "Load"}));
    EXPECT_EQ(window.commands()->hint(FrmWSelect::ImgLoad), "Load a wheel into memory then proceed");

    // Every command but Help needs a wheel; Help opens the help pages (none in this folder).
    for (const int button : {FrmWSelect::ImgDelete, FrmWSelect::ImgPrint, FrmWSelect::ImgLoad, FrmWSelect::ImgHelp})
        window.Img_Click(button);
    // One entry for each button in the order of the loop above: Delete, Print and Load are refused
    // alike, and Help adds its own message.
    EXPECT_EQ(t.messages.numbers(), QList<int>({10111, 10111, 10111, 10004}));
    EXPECT_EQ(t.messages.shown.first().text, "No wheel has been selected !");
    EXPECT_TRUE(t.windows.opened.isEmpty());
    EXPECT_TRUE(window.windowResult().DialogCancelled);
    // Three wheels and two other files: the refused Delete took nothing.
    EXPECT_EQ(t.wheelFiles().size(), 5);
}

TEST(FrmWSelect, APickSizeListsItsWheelsAndAClickMakesOneCurrent) {
    WheelChooserTest t;
    t.writeSomeWheels();
    // Set before a wheel is chosen, so that the pane's date can be compared with one formatted by
    // the same pattern.
    t.app.settings.DatePattern = "yyyy/mm/dd";
    FrmWSelect window(t.app);

    window.OpPick_Click(6);
    EXPECT_EQ(window.OpPick->chosen(), 6);
    EXPECT_EQ(WheelChooserTest::boldOptions(window), QList<int>({6}));
    EXPECT_EQ(WheelChooserTest::lines(window), QStringList({"06_06_07a", "Mine"}));

    // Set after the size was chosen, so it is the click on a row that has to clear it.
    t.app.files.WheelPoolFilePath = t.path("Quarvelline/Pool/Club.wpl");
    window.chooseRow(1);
    EXPECT_EQ(t.app.files.WheelFilePath, t.wheel("Mine.WL6"));
    EXPECT_TRUE(t.app.files.WheelPoolFilePath.isEmpty());
    EXPECT_EQ(t.app.files.NumbersPerGame, 6);
    EXPECT_TRUE(t.messages.shown.isEmpty());  // the size is right
    // Taken from the file itself and not from the clock, so the test also holds around midnight.
    const QString date = FormatDate(QFileInfo(t.wheel("Mine.WL6")).lastModified().date(), "yyyy/mm/dd");
    // The size is 73 bytes of header plus two games of 19 bytes each, 111 in all, which is the
    // size expected and so brings no warning.
    EXPECT_EQ(WheelChooserTest::values(window),
              QStringList({"Mine.WL6", "Abbreviated", "Pick 6", "10", "3", "4", "2", date, "Customized", "111"}));
    EXPECT_TRUE(window.Backgrnd->accessibleDescription().contains("Customized"));

    window.OpPick_Click(3);
    window.chooseRow(0);
    EXPECT_EQ(WheelChooserTest::values(window).mid(0, 3), QStringList({"03_03_05a.wl3", "Full", "Pick 3"}));
    EXPECT_EQ(WheelChooserTest::values(window).at(8), "Original");

    // Another pick size forgets the wheel: Load then has none.
    window.OpPick_Click(9);
    EXPECT_TRUE(t.app.files.WheelFilePath.isEmpty());
    EXPECT_TRUE(WheelChooserTest::lines(window).isEmpty());
    EXPECT_EQ(WheelChooserTest::values(window), WheelChooserTest::clearedPane());
    // The wheel clicked earlier must not be loaded: after the change of size the command answers
    // as if nothing had ever been chosen.
    window.Img_Click(FrmWSelect::ImgLoad);
    EXPECT_EQ(t.messages.numbers(), QList<int>({10111}));
    EXPECT_TRUE(window.windowResult().DialogCancelled);
}

TEST(FrmWSelect, AWheelOfTheWrongSizeIsWarnedAboutAndStaysCurrent) {
    WheelChooserTest t;
    QByteArray bytes = WheelFileFixture::Full(3, 5).bytes();
    // The blank goes in front of the line end, so the header still has the same lines and can be
    // read; only the length is wrong.
    bytes.insert(bytes.indexOf("\r\n[Wheel]"), ' ');  // a blank after "Key=0": one byte more
    QFile file(t.wheel("03_03_05a.wl3"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    // Closes the file before the window reads it, so that all the bytes are on disk and counted.
    file.close();

    FrmWSelect window(t.app);
    window.OpPick_Click(3);
    window.chooseRow(0);
    EXPECT_EQ(t.messages.numbers(), QList<int>({10112}));
    // Expected are 73 bytes of header and ten games of 10 bytes, 173 together; the blank makes the
    // actual size 174.
    EXPECT_TRUE(t.messages.last().text.endsWith("Actual file size  :  174  bytes\nExpected file size  :  173 bytes"))
        << t.messages.last().text.toStdString();
    EXPECT_EQ(t.app.files.WheelFilePath, t.wheel("03_03_05a.wl3"));
    EXPECT_EQ(WheelChooserTest::values(window).last(), "174");
    EXPECT_EQ(t.wheelFiles(), QStringList({"03_03_05a.wl3"}));
    window.Img_Click(FrmWSelect::ImgLoad);
    // The warning is no refusal: the wheel can still be loaded.
    EXPECT_FALSE(window.windowResult().DialogCancelled);
}

// A wheel whose header cannot be read is told (10025) and forgotten, and stays in its folder.
TEST(FrmWSelect, AHeaderThatCannotBeReadIsToldAndForgotten) {
    struct Case {
        const char* what;
        // Changes the fixture in memory before it is written, so each case starts from the same
        // good 4 over 6 wheel.
        std::function<void(WheelFileFixture&)> damage;
    };
    const Case cases[] = {
        {"a count that is no number", [](WheelFileFixture& w) { w.games = "ten"; }},
        {"a value out of range", [](WheelFileFixture& w) { w.numbers = "256"; }},
        {"a header cut short", [](WheelFileFixture& w) { w.headerLines = 3; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WheelChooserTest t;
        // A good wheel that sorts ahead of the damaged one, giving rows 0 and 1.
        WheelFileFixture::Full(4, 5).write(t.wheel("04_04_05a.wl4"));
        WheelFileFixture damaged = WheelFileFixture::Full(4, 6);
        c.damage(damaged);
        damaged.write(t.wheel("04_04_06a.wl4"));
        FrmWSelect window(t.app);
        window.OpPick_Click(4);
        // Makes the good wheel current first. Otherwise the path would be empty anyway, and the
        // test could not tell a wheel that was forgotten from one that was never set.
        window.chooseRow(0);
        ASSERT_EQ(t.app.files.WheelFilePath, t.wheel("04_04_05a.wl4"));

        window.chooseRow(1);
        EXPECT_EQ(t.messages.numbers(), QList<int>({10025}));
        EXPECT_TRUE(t.app.files.WheelFilePath.isEmpty());
        EXPECT_EQ(WheelChooserTest::values(window), WheelChooserTest::clearedPane());
        // The mark on the pick size goes as well, while the list keeps both wheels so that another
        // can be clicked.
        EXPECT_TRUE(WheelChooserTest::boldOptions(window).isEmpty());
        EXPECT_EQ(WheelChooserTest::lines(window).size(), 2);
        EXPECT_EQ(t.wheelFiles().size(), 2);
        // Nothing may be left in the Temp folder after the failed reading.
        EXPECT_TRUE(t.tempFiles().isEmpty());
        window.Img_Click(FrmWSelect::ImgLoad);
        // The message list grows through the test: the failed reading first, then Load finding no
        // wheel.
        EXPECT_EQ(t.messages.numbers(), QList<int>({10025, 10111}));
    }
}

// Load takes a wheel of up to 10,000 games (none too) and forgets the bet pool; more is refused.
TEST(FrmWSelect, LoadTakesAtMostTenThousandGames) {
    struct Case {
        const char* games;
        bool loads;
        const char* shown;
    };
    // The limit itself and the first count above it, along with the empty wheel.
    for (const Case& c : {Case{"0", true, "0"}, Case{"10000", true, "10,000"}, Case{"10001", false, "10,001"}}) {
        SCOPED_TRACE(c.games);
        WheelChooserTest t;
        WheelFileFixture wheel;
        wheel.games = c.games;  // the count the header says; the size test only warns
        // The name says pick 3, but the extension puts it under pick 5, which is the size clicked
        // below.
        wheel.write(t.wheel("03_03_10a.wl5"));
        t.app.files.BetPoolFilePath = t.path("Quarvelline/Pool/Club.bpl");
        FrmWSelect window(t.app);
        window.OpPick_Click(5);
        window.chooseRow(0);
        EXPECT_EQ(WheelChooserTest::values(window).at(6), c.shown);
        // Choosing the wheel may have warned about its size, as the count need not fit the games
        // written; clearing here leaves only what Load says.
        t.messages.shown.clear();
        window.Img_Click(FrmWSelect::ImgLoad);
        EXPECT_EQ(window.windowResult().DialogCancelled, !c.loads);
        // A dialog that has not been closed also reports Rejected, so for the refused wheel this
        // shows that Load did not accept it.
        EXPECT_EQ(window.result(), c.loads ? QDialog::Accepted : QDialog::Rejected);
        // The bet pool goes only when the wheel is really loaded; a refusal leaves it in place.
        EXPECT_EQ(t.app.files.BetPoolFilePath.isEmpty(), c.loads);
        EXPECT_EQ(t.app.files.WheelFilePath, t.wheel("03_03_10a.wl5"));
        EXPECT_EQ(t.messages.numbers(), c.loads ? QList<int>() : QList<int>({10130}));
        if (!c.loads) {
            EXPECT_EQ(t.messages.last().text,
                      "Quarvelline can not handle wheel file containing more than 10,000 games !");
            // Still open: another wheel may be chosen and loaded.
            window.Img_Click(FrmWSelect::ImgLoad);
            EXPECT_TRUE(window.windowResult().DialogCancelled);
        }
    }
}

TEST(FrmWSelect, DeleteSendsTheWheelToTheRecycleBinAndStartsAgain) {
    WheelChooserTest t;
    t.writeSomeWheels();
    FrmWSelect window(t.app);
    window.OpPick_Click(3);
    window.chooseRow(0);
    t.messages.answers.enqueue(MsgBox::YesPressed);  // the question the desktop's trash does not ask
    window.Img_Click(FrmWSelect::ImgDelete);
    EXPECT_EQ(t.messages.numbers(), QList<int>({30050}));
    // The whole path is compared, so the wheel deleted is the one that was current.
    EXPECT_EQ(t.shell.trashed, QStringList({t.wheel("03_03_05a.wl3")}));
    EXPECT_FALSE(QFile::exists(t.wheel("03_03_05a.wl3")));
    EXPECT_TRUE(t.app.files.WheelFilePath.isEmpty());
    // The count must follow the deletion, while the other sizes keep theirs.
    EXPECT_EQ(window.OpPick->option(3)->text(), "Pick 3  (0 file)");
    EXPECT_EQ(window.OpPick->option(6)->text(), "Pick 6  (2 files)");
    EXPECT_EQ(window.OpPick->chosen(), 0);
    EXPECT_TRUE(WheelChooserTest::boldOptions(window).isEmpty());
    EXPECT_TRUE(WheelChooserTest::lines(window).isEmpty());
    EXPECT_EQ(WheelChooserTest::values(window), WheelChooserTest::clearedPane());
    EXPECT_TRUE(window.windowResult().DialogCancelled);

    // A wheel the Recycle Bin refuses stays, chosen and listed.
    window.OpPick_Click(6);
    window.chooseRow(0);
    // From here on the test shell reports failure when asked to trash a file.
    t.shell.trashResult = false;
    t.messages.answers.enqueue(MsgBox::YesPressed);
    window.Img_Click(FrmWSelect::ImgDelete);
    // The first entry is from the deletion above; the second attempt adds the same question and
    // then the report that it failed.
    EXPECT_EQ(t.messages.numbers(), QList<int>({30050, 30050, 30051}));
    EXPECT_EQ(t.app.files.WheelFilePath, t.wheel("06_06_07a.wl6"));
    EXPECT_EQ(WheelChooserTest::lines(window).size(), 2);
    EXPECT_EQ(window.OpPick->chosen(), 6);
}

TEST(FrmWSelect, PrintAsksForTheWheelReportOfTheWheelChosen) {
    WheelChooserTest t;
    t.writeSomeWheels();
    FrmWSelect window(t.app);
    window.OpPick_Click(6);
    window.chooseRow(1);
    window.Img_Click(FrmWSelect::ImgPrint);
    // The test app's window service records the name and argument of what is opened, so the
    // request can be inspected without a print window.
    ASSERT_EQ(t.windows.opened, QStringList({"FrmWGPrint"}));
    // The pointer form of any_cast gives null when the argument has another type, which the next
    // line turns into a failed test instead of an exception.
    const auto* request = std::any_cast<WheelPrintRequest>(&t.windows.arguments.last());
    ASSERT_TRUE(request);
    EXPECT_EQ(request->report, WheelReport::WheelFile);
    EXPECT_EQ(request->path, t.wheel("Mine.WL6"));
    EXPECT_EQ(request->NumbersPerGame, 6);
    // Guarantee and match differ, 3 and 4, so a request that mixed them up would be noticed.
    EXPECT_EQ(request->GuaranteeLevel, 3);
    EXPECT_EQ(request->MatchRequirement, 4);
    EXPECT_EQ(request->NumbersWheeled, 10);
    EXPECT_EQ(request->GameCount, 2);
    // The request carries the header's own line, where the details pane shows the word Customized.
    EXPECT_EQ(request->HeaderStatusLine, "[*Custom*]");
    // Printing is no choice of a wheel to work with, so the result stays cancelled until Load.
    EXPECT_TRUE(window.windowResult().DialogCancelled);
}

// The keyboard alone: arrow keys pick a size and a wheel as clicks do, Enter loads.
TEST(FrmWSelect, ArrowKeysChooseAndEnterLoads) {
    WheelChooserTest t;
    t.writeSomeWheels();
    FrmWSelect window(t.app);
    window.show();
    window.activateWindow();
    // Qt reports a focus widget only for the active window, so the checks below depend on this
    // wait.
    WaitUntilActive(&window);
    window.OpPick->option(5)->setFocus();
    QTest::keyClick(window.OpPick->option(5), Qt::Key_Space);
    EXPECT_EQ(window.OpPick->chosen(), 5);
    // Choosing with the space bar moves the focus on to the list, which is why the next line has
    // to bring it back to the options.
    EXPECT_EQ(QApplication::focusWidget(), window.LstFiles);
    window.OpPick->option(5)->setFocus();
    QTest::keyClick(window.OpPick->option(5), Qt::Key_Right);
    EXPECT_EQ(window.OpPick->chosen(), 6);
    EXPECT_EQ(WheelChooserTest::lines(window), QStringList({"06_06_07a", "Mine"}));
    window.LstFiles->setFocus();  // the arrow keys keep the focus on the options, as Tab then leaves them
    // No line is current yet, so the first press lands on 06_06_07a and the second on Mine.
    QTest::keyClick(window.LstFiles, Qt::Key_Down);
    QTest::keyClick(window.LstFiles, Qt::Key_Down);
    EXPECT_EQ(t.app.files.WheelFilePath, t.wheel("Mine.WL6"));
    EXPECT_EQ(WheelChooserTest::values(window).first(), "Mine.WL6");
    QTest::keyClick(window.LstFiles, Qt::Key_Return);
    EXPECT_FALSE(window.windowResult().DialogCancelled);
    EXPECT_EQ(window.result(), QDialog::Accepted);
}

TEST(FrmWSelect, ADoubleClickLoads) {
    WheelChooserTest t;
    t.writeSomeWheels();
    FrmWSelect window(t.app);
    window.show();
    window.OpPick_Click(3);
    // The rectangle is in the viewport's coordinates, so the mouse events must go to the viewport
    // and not to the list itself.
    const QPoint line = window.LstFiles->visualItemRect(window.LstFiles->item(0)).center();
    // A real double click begins with a single one: the click makes the wheel current and the
    // double click then loads it.
    QTest::mouseClick(window.LstFiles->viewport(), Qt::LeftButton, {}, line);
    QTest::mouseDClick(window.LstFiles->viewport(), Qt::LeftButton, {}, line);
    EXPECT_EQ(t.app.files.WheelFilePath, t.wheel("03_03_05a.wl3"));
    EXPECT_FALSE(window.windowResult().DialogCancelled);
    EXPECT_EQ(window.result(), QDialog::Accepted);
}

// Through the program's windows: the wait box is on the screen until the chooser is, then closes;
// the chooser's Load is the chain's choice, and closing it otherwise stops the chain.
TEST(FrmWSelect, TheWheelChoiceShowsTheWaitBoxThenTheChooser) {
    for (const bool load : {true, false}) {
        SCOPED_TRACE(load ? "loaded" : "closed");
        WheelChooserTest t;
        t.writeSomeWheels();
        // The real factory takes the place of the recording one for this test, so that actual
        // windows open and close.
        UiWindowFactory factory;
        RegisterWheelWindows(factory);
        QWidget mainWindow;  // the windows' parent, as the program's main window is
        factory.setMainWindow(&mainWindow);
        t.app.services.windows = &factory;

        // The windows shown and hidden, in order.
        struct Seen : QObject {
            QStringList events;
            bool eventFilter(QObject* watched, QEvent* event) override {
                // Installed on the application, the filter sees the events of every object; the
                // widget test and the two names pick out the windows of interest.
                const QString name = watched->objectName();
                if (watched->isWidgetType() && (name == "FrmWait" || name == "FrmWSelect")) {
                    if (event->type() == QEvent::Show)
                        events << name + " shown";
                    if (event->type() == QEvent::Hide)
                        events << name + " hidden";
                }
                // Lets each event go on to its receiver; true would swallow it and the windows
                // would not work.
                return false;
            }
        } seen;
        qApp->installEventFilter(&seen);
        ModalWindows windows;
        // The handler has to be in place before ChooseWheel is called, since that call does not
        // return until the chooser is closed.
        windows.on("FrmWSelect", [&](QWidget* shown) {
            auto* chooser = static_cast<FrmWSelect*>(shown);
            // Without this wait the chooser could be closed while the wait box is still up, and
            // the order of events checked below would no longer be fixed.
            ProcessEventsUntil([&] { return seen.events.contains("FrmWait hidden"); });
            chooser->OpPick_Click(6);
            chooser->chooseRow(0);
            if (load)
                chooser->Img_Click(FrmWSelect::ImgLoad);
            else
                chooser->reject();  // the close box: the wheel clicked stays current, the chain stops
        });
        CommandContext context(t.app);
        EXPECT_EQ(ChooseWheel(context), load);
        qApp->removeEventFilter(&seen);
        // The chooser appears before the wait box goes, so there is no moment with neither on
        // screen.
        EXPECT_EQ(seen.events,
                  QStringList({"FrmWait shown", "FrmWSelect shown", "FrmWait hidden", "FrmWSelect hidden"}));
        // The same in both runs: closing the chooser stops the chain but does not undo the click
        // on the wheel.
        EXPECT_EQ(t.app.files.WheelFilePath, t.wheel("06_06_07a.wl6"));
    }
}

// The wait box: the product's name, its two lines, and no way for the user to close it.
TEST(FrmWait, ShowsItsLinesAndOnlyItsOpenerClosesIt) {
    WheelChooserTest t;
    UiWindowFactory factory;
    RegisterWheelWindows(factory);
    // The handle is what closes the box, so it must be kept for as long as the box should stay up.
    std::unique_ptr<ModelessWindow> handle = factory.showModeless("FrmWait", t.app, std::any(NoArgument()));
    ASSERT_TRUE(handle);
    QWidget* box = nullptr;
    // The handle is not asked for its widget; the box is found by object name among the top-level
    // windows, counting only visible ones.
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->objectName() == "FrmWait" && window->isVisible())
            box = window;
    ASSERT_TRUE(box);
    EXPECT_EQ(box->windowTitle(), "Quarvelline");
    EXPECT_FALSE(box->windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_EQ(box->findChild<QLabel*>("Label1")->text(), "Loading all wheel files");
    EXPECT_EQ(box->findChild<QLabel*>("Label2")->text(), "Please wait !");
    // An ordinary QDialog closes on Escape; this box has to ignore it and stay until its handle
    // closes it.
    QTest::keyClick(box, Qt::Key_Escape);
    EXPECT_TRUE(box->isVisible());
    handle->close();
    EXPECT_FALSE(box->isVisible());
}
