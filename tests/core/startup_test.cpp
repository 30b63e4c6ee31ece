/*
 * Runs the whole start-up sequence against a test application and checks its outcome, the step it
 * reached, the messages shown and what is left on disk and in the settings store. Most tests first
 * bring the program folder or the store into a given state, often through one good start, then
 * call RunStartupSequence and compare. The running-copy lock is shared by the whole process and
 * outlives a single start, so tests release it, keep it or hold it from a rival QLockFile as the
 * case needs. Expected messages are matched by number, and in places by text in the language set
 * in the store.
 */
#include "platform/runtime_error.h"
#include "core/settings.h"
#include "core/startup.h"
#include "platform/installation.h"
#include "platform/registry_store.h"
#include "platform/single_instance.h"
#include "support/config_home.h"
#include "support/test_app.h"

#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QLockFile>
#include <QSettings>
#include <QSysInfo>
#include <gtest/gtest.h>
#include <functional>

namespace {
// Each name is appended straight to home(), so the program folder path has to end in a slash.
const QStringList kFolders = {"Database", "Game", "Pik", "Pool", "Standby", "Temp", "Wheel", "Win", "Download"};

class Startup : public ::testing::Test {
protected:
    // The lock belongs to the process, not to the fixture, so without this a later test in the
    // same run would start with it already held.
    void TearDown() override { ReleaseInstanceLock(); }

    // Reads the store itself rather than t.app.settings, so a test sees what was really written. A
    // value that was never written compares equal to NotCreated().
    QString setting(const QString& name) { return GetRegValue(RegistryRoot::LocalMachine, SettingsKey(), name); }
    QString home() { return InstalledProgramFolder(); }

    // Members are built in order of declaration and destroyed in reverse, so config is in place
    // before the application is built and outlasts it.
    PrivateConfigHome config;
    TestApp t;
};
}

TEST_F(Startup, FirstRunMakesFoldersAndScenarioFiles) {
    const StartupResult result = RunStartupSequence(t.app);
    EXPECT_EQ(result.outcome, StartupOutcome::Ready);
    // A start that completes reports step 6, the same number as a failure in the window callbacks,
    // so the outcome has to be checked as well.
    EXPECT_EQ(result.step, 6);
    EXPECT_TRUE(t.messages.shown.isEmpty());
    EXPECT_TRUE(t.app.settings.FirstRun);
    EXPECT_EQ(t.app.folders.ProgramFolder, home());
    for (const QString& folder : kFolders)
        EXPECT_TRUE(QDir(home() + folder).exists()) << folder.toStdString();
    EXPECT_TRUE(QFile::exists(home() + "Scenario.cd"));
    EXPECT_TRUE(QFile::exists(home() + "Scenario.cs"));
    EXPECT_EQ(t.app.folders.DatabaseFolder, home() + "Database/");
}

TEST_F(Startup, LaterRunLeavesFoldersAndScenarioFilesUntouched) {
    ASSERT_EQ(RunStartupSequence(t.app).outcome, StartupOutcome::Ready);
    {
        // The inner scope closes both files, so their bytes are on disk before the second start.
        // The database gets 34 * 9 = 306 spaces, and a start that made it anew would show up as
        // another size.
        QFile scenario(home() + "Scenario.cd");
        ASSERT_TRUE(scenario.open(QIODevice::WriteOnly));
        scenario.write("1,10,20\r\n");
        QFile database(home() + "Database/Usny649a.db");
        ASSERT_TRUE(database.open(QIODevice::WriteOnly));
        database.write(QByteArray(34 * 9, ' '));
    }
    // Lets the second start take the lock afresh, as a new process would.
    ReleaseInstanceLock();
    const StartupResult second = RunStartupSequence(t.app);
    EXPECT_EQ(second.outcome, StartupOutcome::Ready);
    EXPECT_FALSE(t.app.settings.FirstRun);
    QFile scenario(home() + "Scenario.cd");
    ASSERT_TRUE(scenario.open(QIODevice::ReadOnly));
    EXPECT_EQ(scenario.readAll(), QByteArray("1,10,20\r\n"));
    EXPECT_EQ(QFileInfo(home() + "Database/Usny649a.db").size(), 34 * 9);
}

TEST_F(Startup, SecondCopyIsRefusedInTheLanguageOfTheSettings) {
    // Written to the store before any start, so the French text below shows that the language is
    // read even when the start is refused.
    WriteSetting(Setting::Language, "1");
    QDir().mkpath(home());
    // A second QLockFile on the same path conflicts even within one process, so this object can
    // play the other copy. It holds the lock until the test ends.
    QLockFile otherCopy(InstanceLockPath(home()));
    ASSERT_TRUE(otherCopy.tryLock(0));

    const StartupResult result = RunStartupSequence(t.app);
    EXPECT_EQ(result.outcome, StartupOutcome::AlreadyRunning);
    ASSERT_EQ(t.messages.numbers(), QList<int>{10001});
    EXPECT_EQ(t.messages.last().buttons, 48);
    EXPECT_TRUE(t.messages.last().text.startsWith(QString::fromUtf8("Une copie de Quarvelline")));
    // Nothing read or made past the refusal.
    EXPECT_EQ(setting("ProgramDirectory"), NotCreated());
    EXPECT_FALSE(QDir(home() + "Database").exists());
}

TEST_F(Startup, LockLeftByAnEndedCopyDoesNotRefuseTheStart) {
    QDir().mkpath(home());
    // QLockFile keeps the process number, application name and host name on separate lines. It
    // checks whether the process is alive only if the host is this machine, hence the real host
    // name here.
    QFile stale(InstanceLockPath(home()));
    ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
    // A process number no running process has (above the kernel's largest).
    stale.write("4194305\nquarvelline\n" + QSysInfo::machineHostName().toUtf8() + "\n");
    stale.close();

    EXPECT_EQ(RunStartupSequence(t.app).outcome, StartupOutcome::Ready);
    EXPECT_TRUE(t.messages.shown.isEmpty());
    EXPECT_TRUE(HoldsInstanceLock(home()));
}

// The settings reset runs the start-up again in the same process: its own lock must not
// refuse it, while another process is still kept out.
TEST_F(Startup, RestartInTheSameProcessKeepsItsOwnLock) {
    ASSERT_EQ(RunStartupSequence(t.app).outcome, StartupOutcome::Ready);
    EXPECT_TRUE(HoldsInstanceLock(home()));
    ResetSettings(t.app);
    const StartupResult again = RunStartupSequence(t.app);
    EXPECT_EQ(again.outcome, StartupOutcome::Ready);
    EXPECT_TRUE(t.messages.shown.isEmpty());

    QLockFile otherCopy(InstanceLockPath(home()));
    EXPECT_FALSE(otherCopy.tryLock(0));
}

// One row of the failure table: spoil damages a working installation, and step and error are what
// the next start must report.
struct FailingStep {
    const char* name;
    std::function<void(const QString& home)> spoil;
    int step;
    int error;
    const char* named = "";  // the file or folder the message names, in the program folder
};

TEST_F(Startup, RunTimeErrorShowsStepResetsSettingsAndNextStartSucceeds) {
    const FailingStep cases[] = {
        {"draw sequence not a number", [](const QString&) { WriteSetting(Setting::DrawSequence, "x"); }, 3, 13},
        {"flag not a flag", [](const QString&) { WriteSetting(Setting::ShowTips, "maybe"); }, 3, 13},
        {"a file where a folder goes",
         [](const QString& home) {
             // The good start before this has made Pool as a folder, which must go before a file
             // can take its name.
             QDir(home + "Pool").removeRecursively();
             QFile blocker(home + "Pool");
             ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
         },
         4, 75, "Pool/"},
    };
    for (const FailingStep& c : cases) {
        SCOPED_TRACE(c.name);
        t.messages.shown.clear();
        ASSERT_EQ(RunStartupSequence(t.app).outcome, StartupOutcome::Ready);
        // Currency is moved off its default so that the reset can be seen, and language 1 shows
        // that the reset spares it.
        WriteSetting(Setting::Currency, "(Euro)France");
        WriteSetting(Setting::Language, "1");
        c.spoil(home());

        const StartupResult failed = RunStartupSequence(t.app);
        EXPECT_EQ(failed.outcome, StartupOutcome::Failed);
        EXPECT_EQ(failed.step, c.step);
        EXPECT_EQ(failed.errorNumber, c.error);
        // A store that did not convert is kept beside itself first, and the copy is named.
        const bool storeKept = c.step == 3;
        ASSERT_EQ(t.messages.numbers(), storeKept ? QList<int>({10180, 30681}) : QList<int>{10180});
        EXPECT_EQ(t.messages.shown.first().buttons, 16);
        const QString text = t.messages.shown.first().text;
        EXPECT_TRUE(text.contains(QStringLiteral("niveau %1 s'est").arg(c.step))) << text.toStdString();
        // For the Pool row the text must end in the error followed by the full path of Pool/ in
        // brackets; the other rows end at the error itself.
        const QString named = *c.named ? " (" + home() + c.named + ")" : QString();
        EXPECT_TRUE(text.endsWith(RuntimeError(c.error).braced() + named)) << text.toStdString();

        // Every setting but the language and the program folder is back to its default.
        EXPECT_EQ(setting("Currency"), "(Dollars)United States");
        EXPECT_EQ(setting("DrawSequence"), "3");
        EXPECT_EQ(setting("ShowTips"), "True");
        EXPECT_EQ(setting("Language"), "1");
        EXPECT_EQ(setting("ProgramDirectory"), home());

        // Clears the blocking file, or the next start would fail at step 4 again. In the other
        // rows Pool is a folder, which this call leaves alone.
        QFile::remove(home() + "Pool");
        t.messages.shown.clear();
        EXPECT_EQ(RunStartupSequence(t.app).outcome, StartupOutcome::Ready);
        EXPECT_TRUE(t.messages.shown.isEmpty());
        // Put back in the store and in the loaded settings alike, so that no row inherits the
        // language of the one before.
        WriteSetting(Setting::Language, "0");
        t.app.settings.LanguageIndex = 0;
    }
}

TEST_F(Startup, SettingThatDoesNotConvertNamesTheStepAndTheErrorInTheMessage) {
    ASSERT_EQ(RunStartupSequence(t.app).outcome, StartupOutcome::Ready);
    WriteSetting(Setting::DrawSequence, "x");
    RunStartupSequence(t.app);
    ASSERT_EQ(t.messages.shown.size(), 2);
    EXPECT_EQ(t.messages.shown.first().text,
              "An unexpected level 3 error occured while loading Quarvelline v3.0.x, please re-start the program "
              "again.\n\nError found  :  {13} Type mismatch");
    EXPECT_EQ(t.messages.shown.first().title, "Quarvelline");
}

// The store that could not be read is kept as it was, under a free name, before the reset.
TEST_F(Startup, DamagedStoreIsKeptBesideItselfUnderAFreeNameBeforeTheReset) {
    ASSERT_EQ(RunStartupSequence(t.app).outcome, StartupOutcome::Ready);
    // The copy from the first pass is left in place, so the second pass finds that name taken and
    // must use " (2)".
    for (const QString& copyName : {RegistryFilePath() + ".damaged", RegistryFilePath() + ".damaged (2)"}) {
        t.messages.shown.clear();
        // Serves as a marker: it must turn up in the kept copy and be gone from the store.
        WriteSetting(Setting::Currency, "(Euro)France");
        WriteSetting(Setting::DrawSequence, "x");
        EXPECT_EQ(RunStartupSequence(t.app).outcome, StartupOutcome::Failed);
        ASSERT_EQ(t.messages.numbers(), QList<int>({10180, 30681}));
        EXPECT_TRUE(t.messages.last().text.contains(copyName)) << t.messages.last().text.toStdString();
        QSettings kept(copyName, QSettings::IniFormat);
        const QString all = kept.allKeys().join(' ');
        bool foundCurrency = false;
        // Keys carry their group in front and are matched in lower case, so the search goes by the
        // ending.
        for (const QString& key : kept.allKeys())
            if (key.endsWith("/currency"))
                foundCurrency = kept.value(key).toString() == "(Euro)France";
        EXPECT_TRUE(foundCurrency) << all.toStdString();
        EXPECT_EQ(setting("Currency"), "(Dollars)United States");  // the store itself is reset
    }
}

// The running-copy lock never lies in the data folder: one that takes no file still keeps a
// second copy out, and is itself named at start.
TEST_F(Startup, SecondCopyIsRefusedWhateverTheDataFolderAllows) {
    QDir().mkpath(home());
    EXPECT_FALSE(InstanceLockPath(home()).startsWith(home()));
    QLockFile otherCopy(InstanceLockPath(home()));
    ASSERT_TRUE(otherCopy.tryLock(0));
    // Both obstacles are present at once. Only 10001 is expected, so the lock must be tested
    // before the folder is tried for writing.
    t.fileSystem.refuseWritesIn(home());
    EXPECT_EQ(RunStartupSequence(t.app).outcome, StartupOutcome::AlreadyRunning);
    EXPECT_EQ(t.messages.numbers(), QList<int>{10001});
}

TEST_F(Startup, DataFolderThatTakesNoFileIsNamedAndEndsTheStart) {
    t.fileSystem.refuseWritesIn(home());
    const StartupResult result = RunStartupSequence(t.app);
    EXPECT_EQ(result.outcome, StartupOutcome::FolderNotWritable);
    ASSERT_EQ(t.messages.numbers(), QList<int>{30680});
    EXPECT_TRUE(t.messages.last().text.contains(home())) << t.messages.last().text.toStdString();
    EXPECT_EQ(t.messages.last().buttons, 16);
    // The start ends before it records the program folder in the store.
    EXPECT_EQ(setting("ProgramDirectory"), NotCreated());
}

TEST_F(Startup, ProgramFolderThatCannotBeMadeIsReportedAsNotInstalled) {
    // A plain file stands where a parent folder is needed, so no folder can be made beneath it.
    QFile blocker(t.path("blocker"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    qputenv("QUARVELLINE_HOME", t.path("blocker/Quarvelline").toUtf8());

    const StartupResult result = RunStartupSequence(t.app);
    EXPECT_EQ(result.outcome, StartupOutcome::NotInstalled);
    ASSERT_EQ(t.messages.numbers(), QList<int>{10068});
    EXPECT_EQ(t.messages.last().buttons, 16);
    EXPECT_EQ(setting("ProgramDirectory"), NotCreated());
}

TEST_F(Startup, SplashStepsRunInOrderAndTheirErrorsCountAsSteps) {
    ASSERT_EQ(RunStartupSequence(t.app).outcome, StartupOutcome::Ready);
    QStringList calls;
    // Each callback notes its name before anything else, so the one that throws is still recorded.
    StartupWindow window{[&] { calls << "splash"; }, [&] {
                             calls << "centre";
                             throw RuntimeError(RuntimeError::ResourceNotFound);
                         }};
    const StartupResult result = RunStartupSequence(t.app, window);
    EXPECT_EQ(calls, QStringList({"splash", "centre"}));
    EXPECT_EQ(result.outcome, StartupOutcome::Failed);
    EXPECT_EQ(result.step, 6);
    // The store converted without trouble, so no kept copy is announced.
    ASSERT_EQ(t.messages.numbers(), QList<int>{10180});
}
