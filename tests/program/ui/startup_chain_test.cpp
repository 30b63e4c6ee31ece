// The windows of a start as the program chains them: the main window's load runs the start-up
// check through the program's window factory, and the check hands over to the tip of the day.

#include "core/folders.h"
#include "core/settings.h"
#include "core/startup.h"
#include "core/status_bar.h"
#include "core/texts.h"
#include "program/ui/FrmMDI.h"
#include "core/ui/ui_window_factory.h"
#include "program/program_commands.h"
#include "program/ui/program_windows.h"
#include "platform/registry_store.h"
#include "platform/single_instance.h"
#include "support/lottery_fixture.h"
#include "support/test_app.h"
#include "support/ui/window_events.h"

#include <QApplication>
#include <QPointer>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

class StartupChain : public ::testing::Test {
protected:
    StartupChain() {
        t.app.folders.ProgramFolder = ProgramFolderLocation();
        MakeFolders(t.app);
        RegisterProgramWindows(windows);
        t.app.services.windows = &windows;
    }

    // Closes the tip of the day with its Close button each time it comes up.
    void closeTipsAsTheyCome() {
        modal.on("FrmTip", [this](QWidget* tip) {
            ++tipsShown;
            tip->findChild<QPushButton*>("CmdClose")->click();
        });
    }

    TestApp t;
    UiWindowFactory windows;
    ModalWindows modal;
    int tipsShown = 0;
};

}  // namespace

TEST_F(StartupChain, LoadRunsTheCheckThenTheTipAndLoadsTheAutomaticDatabase) {
    const QString database = t.app.folders.DatabaseFolder + "Usny649a.db";
    LotteryFixture("2064901000000001", "0001001").draw(QDate(2026, 12, 12), {3, 9, 17, 25, 33, 41}, {7}).write(database);
    t.app.settings.AutoloadPath = database;
    t.app.settings.ShowTips = true;
    t.app.settings.TipOrder = 5;
    closeTipsAsTheyCome();

    QPointer<FrmMDI> window = new FrmMDI(t.app, ProgramCommands());
    windows.setMainWindow(window);
    window->MDIForm_Load();

    EXPECT_EQ(tipsShown, 1);
    EXPECT_EQ(GetRegValue(RegistryRoot::LocalMachine, SettingsKey(), "DisplayTipsOrder"), "6");
    EXPECT_EQ(t.app.lottery.DatabasePath, database);
    ASSERT_FALSE(window.isNull());  // the chain never closes the main window
    EXPECT_EQ(window->display(), "{U.S.A.} Ontario     Lotto 6/49");
    EXPECT_TRUE(t.messages.shown.isEmpty());
    delete window;
}

TEST_F(StartupChain, NoTipWhenTipsAreOffAndTheStatusSaysNoDatabase) {
    t.app.settings.ShowTips = false;
    closeTipsAsTheyCome();

    QPointer<FrmMDI> window = new FrmMDI(t.app, ProgramCommands());
    windows.setMainWindow(window);
    window->MDIForm_Load();

    EXPECT_EQ(tipsShown, 0);
    ASSERT_FALSE(window.isNull());
    EXPECT_EQ(window->display(), LoadText(t.app, 507));
    delete window;
}

// A new user's first start from an empty home folder: the welcome preferences, then the download
// window, then the main window (maximised as chosen in the preferences), with no tip of the day.
TEST(StartupFirstRun, WelcomePreferencesThenDownloadThenTheMainWindow) {
    TestApp t;
    UiWindowFactory windows;
    RegisterProgramWindows(windows);
    t.app.services.windows = &windows;
    ASSERT_EQ(RunStartupSequence(t.app).outcome, StartupOutcome::Ready);
    ASSERT_TRUE(t.app.settings.FirstRun);

    ModalWindows modal;
    modal.on("FrmSetup", [](QWidget* setup) {
        EXPECT_TRUE(setup->findChild<QWidget*>("Label1")->isVisible());  // the welcome
        setup->findChild<QAbstractButton*>("ChkMisc_3")->click();         // start maximised
        setup->findChild<QAbstractButton*>("CmdOK")->click();
    });
    modal.on("FrmWebsite", [](QWidget* website) { website->findChild<QAbstractButton*>("CmdCancel")->click(); });
    modal.on("FrmTip", [](QWidget* tip) { tip->findChild<QPushButton*>("CmdClose")->click(); });

    QPointer<FrmMDI> window = new FrmMDI(t.app, ProgramCommands());
    windows.setMainWindow(window);
    window->MDIForm_Load();

    EXPECT_EQ(modal.shown, QStringList({"FrmCheck", "FrmSetup", "FrmWebsite"}));
    EXPECT_FALSE(t.app.settings.FirstRun);
    EXPECT_EQ(GetRegValue(RegistryRoot::LocalMachine, SettingsKey(), "MaximizeWindow"), "True");
    EXPECT_EQ(GetRegValue(RegistryRoot::LocalMachine, SettingsKey(), "Currency"), "(Dollars)United States");
    ASSERT_FALSE(window.isNull());
    EXPECT_TRUE(window->isMaximized());
    EXPECT_TRUE(t.messages.shown.isEmpty());
    delete window;
    ReleaseInstanceLock();
}

// Every window that the file, database, setup and help commands and their windows open is built
// and registered with the program's factory.
TEST(ProgramWindows, EveryWindowOfTheCoreAndTheDatabasesIsRegistered) {
    UiWindowFactory windows;
    RegisterProgramWindows(windows);
    const QStringList names = windows.names();
    for (const char* name : {"FrmCheck", "FrmTip", "FrmSetup", "FrmWebsite", "FrmAbout", "FrmProducts", "FrmLoad",
                             "FrmAddEntry", "FrmEditEntry", "FrmDate", "FrmShowUpdate", "FrmRebuild", "FrmPrintData",
                             "FrmDateSetup", "FrmNewData1", "FrmNewData2", "FrmNewData3", "FrmNewData4", "FrmNewData5",
                             "FrmEditData1", "FrmEditData2", "FrmEditData3"})
        EXPECT_TRUE(names.contains(QLatin1String(name))) << name;
}
