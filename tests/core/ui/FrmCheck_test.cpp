/*
 * Tests the window that checks the files at start-up: its three phases, its progress bar, the fit
 * of its captions and what it opens afterwards. Its exec() does the work without a click and
 * returns once the window has closed itself. The fixture sets up the program's folders first. For
 * the follow-up windows, scripts stand in for the real ones and note the state of the screen at
 * the moment each is asked for.
 */
#include "core/ui/FrmCheck.h"

#include "core/folders.h"
#include "core/texts.h"
#include "support/test_app.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMainWindow>
#include <QPointer>
#include <gtest/gtest.h>

namespace {

// What the screen looked like when a window was asked for.
struct Call {
    QString name;
    bool checkVisible;
    bool mainMaximized;
};

class FrmCheckTest : public ::testing::Test {
protected:
    FrmCheckTest() {
        // Set before MakeFolders, which is given nothing but the app and so must take the location
        // from it.
        t.app.folders.ProgramFolder = ProgramFolderLocation();
        MakeFolders(t.app);
    }
    TestApp t;
    QMainWindow main;
};

TEST_F(FrmCheckTest, ShowsItsPhasesAndRunsTheCheckByItself) {
    // A database file lying in the program folder instead of the database folder. The check must
    // move it, and its name comes out with a capital U.
    QFile misplaced(t.app.folders.ProgramFolder + "usny649a.db");
    ASSERT_TRUE(misplaced.open(QIODevice::WriteOnly));
    misplaced.write(QByteArray(34, ' '));
    // Closed before the check runs, so the contents are on disk and no open handle hinders the
    // move.
    misplaced.close();

    FrmCheck window(t.app, &main);
    EXPECT_EQ(window.windowTitle(), "Setting up Quarvelline");
    // Disabled from the start, so the user cannot click the phase boxes, which the check ticks
    // itself.
    EXPECT_FALSE(window.isEnabled());
    const char* captions[] = {"Checking for misplaced files (move if necessary)", "Verifing database files integrity",
                              "Loading default values"};
    for (int i = 1; i <= 3; ++i) {
        auto* box = window.findChild<QCheckBox*>(QStringLiteral("Check_%1").arg(i));
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->text(), captions[i - 1]);
        EXPECT_FALSE(box->isChecked());
    }
    auto* label = window.findChild<QLabel*>("Label1");
    auto* name = window.findChild<QLabel*>("LbDisplay");
    auto* bar = window.findChild<FloodGauge*>("FloodBar");
    ASSERT_TRUE(label && name && bar);
    EXPECT_EQ(label->text(), "Processing  :");
    EXPECT_TRUE(name->isHidden());

    EXPECT_EQ(window.exec(), QDialog::Accepted);

    for (int i = 1; i <= 3; ++i)
        EXPECT_TRUE(window.Check(i)->isChecked()) << i;
    EXPECT_EQ(label->text(), "Operation completed successfully !");
    EXPECT_TRUE(name->isHidden());
    // The label is hidden again at the end but keeps the last file name, which shows that the
    // moved file went through it.
    EXPECT_EQ(name->text(), "Usny649a.db");
    EXPECT_EQ(bar->value(), bar->maximum());
    EXPECT_FALSE(window.isVisible());
    EXPECT_TRUE(QFileInfo::exists(t.app.folders.DatabaseFolder + "Usny649a.db"));
    EXPECT_EQ(t.statusBar.display(), "No lottery database file loaded !");
}

TEST_F(FrmCheckTest, CaptionsAndClosingLineShowTheirWholeTextInBothLanguages) {
    for (const int language : {0, 1}) {
        SCOPED_TRACE(language);
        t.app.settings.LanguageIndex = language;
        FrmCheck window(t.app, &main);
        for (int i = 1; i <= 3; ++i) {
            QCheckBox* box = window.Check(i);
            // The preferred width must not exceed the real one, or the caption would be cut off.
            EXPECT_LE(box->sizeHint().width(), box->width()) << i;
            EXPECT_LE(box->geometry().right(), window.width()) << i;
        }
        // Sets the closing line by hand, so its fit can be measured without running the check.
        window.Label1->setText(LoadText(t.app, 10010));
        EXPECT_LE(window.Label1->sizeHint().width(), window.Label1->width());
        EXPECT_LE(window.Label1->geometry().right(), window.width());
    }
}

TEST_F(FrmCheckTest, FloodBarIgnoresAValueAboveItsMaximum) {
    FloodGauge bar;
    bar.drawProgressBar(6, 2);
    // Here 6 lies above the maximum of 5, so the whole call is dropped: the bar keeps its maximum
    // of 6 and its value of 2.
    bar.drawProgressBar(5, 6);
    EXPECT_EQ(bar.maximum(), 6);
    EXPECT_EQ(bar.value(), 2);
}

// One start of the program. maximize is the setting before the check, maximizeInSetup the one the
// preferences script leaves; the latter has no effect when that window is not opened.
struct NextWindowsCase {
    const char* title;
    bool firstRun, showTips, maximize, maximizeInSetup;
    QStringList opened;
    bool maximized;
};

TEST_F(FrmCheckTest, OpensTheNextWindowsThenMaximisesTheMainWindow) {
    // The first row starts with maximising off and has it switched on in the preferences, so the
    // setting must be read after those windows close. It also has tips on, yet no tip may follow a
    // first run.
    const NextWindowsCase cases[] = {
        {"first run: preferences, download, no tip", true, true, false, true, {"FrmSetup", "FrmWebsite"}, true},
        {"first run, not maximised", true, false, false, false, {"FrmSetup", "FrmWebsite"}, false},
        {"tips on", false, true, true, false, {"FrmTip"}, true},
        {"tips off", false, false, false, false, {}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        QMainWindow mainWindow;
        ScriptedWindows windows;
        t.app.services.windows = &windows;
        t.app.settings.FirstRun = c.firstRun;
        t.app.settings.ShowTips = c.showTips;
        t.app.settings.MaximizeWindow = c.maximize;
        FrmCheck window(t.app, &mainWindow);

        // Each window notes the screen; the preferences end the first run and may switch
        // maximising on, as the user can there.
        QList<Call> calls;
        for (const char* name : {"FrmSetup", "FrmWebsite", "FrmTip"}) {
            // The name is captured by value because the loop variable is gone by the time the
            // script runs. The rest is captured by reference and lives until after exec().
            windows.scripts.insert(name, [&, name](AppState& app) {
                calls << Call{name, window.isVisible(), mainWindow.isMaximized()};
                if (QLatin1String(name) == QLatin1String("FrmSetup")) {
                    // The first run is over before the download window is asked for, and that
                    // window must still open.
                    app.settings.FirstRun = false;
                    app.settings.MaximizeWindow = c.maximizeInSetup;
                }
            });
        }
        EXPECT_EQ(window.exec(), QDialog::Accepted);

        QStringList opened;
        for (const auto& call : calls) {
            opened << call.name;
            EXPECT_FALSE(call.checkVisible) << call.name.toStdString();  // the check window is gone first
            EXPECT_FALSE(call.mainMaximized) << call.name.toStdString();  // maximised only at the end
        }
        EXPECT_EQ(opened, c.opened);
        EXPECT_EQ(mainWindow.isMaximized(), c.maximized);
        EXPECT_FALSE(window.isVisible());
    }
}

}  // namespace
