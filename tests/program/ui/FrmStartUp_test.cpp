/*
 * Runs StartProgram with a callback in place of the main window and checks the splash around that
 * hand-over. A successful start returns with the callback still pending, so the tests pump events
 * until it has run. The splash is not returned, so it is looked up among the application's
 * top-level widgets. The fixture gives every test its own configuration home and application
 * state, and drops the instance lock afterwards.
 */
#include "core/settings.h"
#include "program/ui/FrmStartUp.h"
#include "core/ui/window_look.h"
#include "platform/registry_store.h"
#include "platform/installation.h"
#include "platform/single_instance.h"
#include "support/config_home.h"
#include "support/test_app.h"
#include "support/ui/window_events.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLockFile>
#include <QTest>
#include <gtest/gtest.h>

namespace {
class FrmStartUpTest : public ::testing::Test {
protected:
    // Runs even when an ASSERT ends the test body early, so a lock taken by one start is not
    // carried into the next test.
    void TearDown() override { ReleaseInstanceLock(); }

    bool splashOnScreen() const {
        // The list also holds hidden windows, hence the visibility check.
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (qobject_cast<FrmStartUp*>(widget) && widget->isVisible())
                return true;
        return false;
    }

    // Declared before the application state, so it is built first and destroyed last.
    PrivateConfigHome config;
    TestApp t;
};
}

TEST_F(FrmStartUpTest, SplashShowsOwnerThenHandsOverToTheMainWindow) {
    SetRegValue(RegistryRoot::LocalMachine, "Software\\Microsoft\\Windows NT\\CurrentVersion", "RegisteredOwner",
                "Ada Lovelace");
    bool mainWindowOpened = false;
    FrmStartUp* splash = nullptr;
    // The callback runs later, from the event loop, and writes to this local by reference.
    ASSERT_TRUE(StartProgram(t.app, [&] { mainWindowOpened = true; }));
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* found = qobject_cast<FrmStartUp*>(widget))
            splash = found;
    ASSERT_TRUE(splash);
    EXPECT_TRUE(splash->isVisible());
    EXPECT_EQ(splash->findChild<QLabel*>("Label2")->text(), "Registered to  :  Ada Lovelace");
    EXPECT_FALSE(splash->findChild<QLabel*>("Label1")->text().isEmpty());
    EXPECT_FALSE(splash->findChild<QLabel*>("Image1")->pixmap().isNull());
    EXPECT_FALSE(splash->findChild<QLabel*>("Image2")->pixmap().isNull());
    EXPECT_EQ(splash->size(), QSize(367, 255));
    // A real splash window: no title bar, no window buttons.
    EXPECT_TRUE(splash->windowFlags().testFlag(Qt::SplashScreen));
    EXPECT_TRUE(splash->windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_FALSE(mainWindowOpened);

    // The fake clock makes the 2000 ms wait 0.
    ProcessEventsUntil([&] { return mainWindowOpened; });
    // Objects given to deleteLater can outlive processEvents when no event loop is running, so
    // their deletion is forced before looking for the splash.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(splashOnScreen());
    SetDefaultPointer();
}

TEST_F(FrmStartUpTest, RefusedStartLeavesNoWindowAndOpensNothing) {
    // QLockFile does not create missing folders.
    QDir().mkpath(InstalledProgramFolder());
    // Held until the test body ends, so it is still locked when StartProgram tries.
    QLockFile otherCopy(InstanceLockPath(InstalledProgramFolder()));
    ASSERT_TRUE(otherCopy.tryLock(0));
    bool mainWindowOpened = false;
    EXPECT_FALSE(StartProgram(t.app, [&] { mainWindowOpened = true; }));
    // Compares the whole list, so a second message fails too.
    EXPECT_EQ(t.messages.numbers(), QList<int>{10001});
    // Gives a wrongly queued callback the chance to run before the checks.
    QCoreApplication::processEvents();
    EXPECT_FALSE(splashOnScreen());
    EXPECT_FALSE(mainWindowOpened);
}

// The settings reset closes the main window and starts again in the same process.
TEST_F(FrmStartUpTest, RestartInTheSameProcessIsNotRefused) {
    // A count, not a flag, tells the second hand-over (2) from the first (1).
    int mainWindows = 0;
    ASSERT_TRUE(StartProgram(t.app, [&] { ++mainWindows; }));
    ProcessEventsUntil([&] { return mainWindows == 1; });
    ResetSettings(t.app);
    ASSERT_TRUE(StartProgram(t.app, [&] { ++mainWindows; }));
    ProcessEventsUntil([&] { return mainWindows == 2; });
    EXPECT_TRUE(t.messages.shown.isEmpty());
    SetDefaultPointer();
}

// A splash closed before its time (a window manager's close key) would leave the program with
// no window at all: it stays until its timer hands over to the main window.
TEST_F(FrmStartUpTest, SplashClosedEarlyStillHandsOver) {
    bool mainWindowOpened = false;
    ASSERT_TRUE(StartProgram(t.app, [&] { mainWindowOpened = true; }));
    FrmStartUp* splash = nullptr;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* found = qobject_cast<FrmStartUp*>(widget))
            splash = found;
    ASSERT_TRUE(splash);
    // Before any event has run, so before the timer.
    EXPECT_FALSE(splash->close());
    // Had the refused close scheduled a deletion, it would happen here and the next check would
    // fail.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(splashOnScreen());
    ProcessEventsUntil([&] { return mainWindowOpened; });
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(splashOnScreen());
    SetDefaultPointer();
}
