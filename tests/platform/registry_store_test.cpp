/*
 * Exercises the registry emulation through its free functions, which take a root, a key path and a
 * value name. The functions carry no store object, so each test first creates a TestApp, whose
 * registry file is then the current one. The tests cover how missing data reads, which names count
 * as equal, what a deletion takes with it, and when the file is touched. The last test follows a
 * value under the Run key on to a desktop autostart entry.
 */
#include "platform/autostart.h"
#include "platform/registry_store.h"
#include "support/config_home.h"
#include "support/test_app.h"

#include <QCoreApplication>
#include <QFile>
#include <QSettings>
#include <gtest/gtest.h>

namespace {
const QString kKey = QStringLiteral("Software\\Ostrafeld\\Quarvelline\\Version 3.x\\Settings");
const QString kRun = QStringLiteral("Software\\Microsoft\\Windows\\CurrentVersion\\Run");
}

TEST(RegistryStore, MissingValueOrKeyReadsNotCreatedAndStoredEmptyReadsEmpty) {
    TestApp t;
    EXPECT_EQ(GetRegValue(RegistryRoot::LocalMachine, kKey, "Currency"), "not created");
    CreateRegKey(RegistryRoot::LocalMachine, kKey);
    // The parent was not created by name: making a deep key makes the keys above it exist too.
    EXPECT_TRUE(RegKeyExists(RegistryRoot::LocalMachine, "Software\\Ostrafeld"));
    EXPECT_EQ(GetRegValue(RegistryRoot::LocalMachine, kKey, "Currency"), NotCreated());
    SetRegValue(RegistryRoot::LocalMachine, kKey, "Autoload", "");
    // A stored empty text must stay distinct from a missing value, which reads as the NotCreated()
    // text.
    EXPECT_EQ(GetRegValue(RegistryRoot::LocalMachine, kKey, "Autoload"), "");
}

TEST(RegistryStore, ValuesRoundTripWithAwkwardNamesAndStayApartByRootAndKey) {
    TestApp t;
    const QString awkward = QStringLiteral("a=b;c/d\\e [x] \"q\" é%20");
    SetRegValue(RegistryRoot::LocalMachine, kKey, "Odd/Name=1", awkward);
    SetRegValue(RegistryRoot::LocalMachine, kKey, "", "default value");
    SetRegValue(RegistryRoot::CurrentUser, kKey, "Odd/Name=1", "user");
    SetRegValue(RegistryRoot::LocalMachine, kKey + "\\Sub", "Odd/Name=1", "sub");
    EXPECT_EQ(GetRegValue(RegistryRoot::LocalMachine, kKey, "Odd/Name=1"), awkward);
    EXPECT_EQ(GetRegValue(RegistryRoot::LocalMachine, kKey, ""), "default value");
    EXPECT_EQ(GetRegValue(RegistryRoot::CurrentUser, kKey, "Odd/Name=1"), "user");
    EXPECT_EQ(GetRegValue(RegistryRoot::LocalMachine, kKey + "\\Sub", "Odd/Name=1"), "sub");
    // Names of keys and values are compared without regard to case, as the registry does.
    EXPECT_EQ(GetRegValue(RegistryRoot::LocalMachine, kKey.toUpper(), "odd/name=1"), awkward);
    // The unnamed value stored above is reached by the empty name; "@" is an ordinary name and
    // must not lead to it.
    EXPECT_EQ(GetRegValue(RegistryRoot::LocalMachine, kKey, "@"), NotCreated());

    // Values keep every character, whatever the INI file makes of it.
    for (const QString& value : {QStringLiteral("a, b,c"), QStringLiteral(" lead and trail "),
                                 QStringLiteral("@Variant(x)"), QStringLiteral("C:\\path\\x.db"),
                                 QStringLiteral("two\nlines"), QStringLiteral("\"quoted\""), QStringLiteral("0")}) {
        SetRegValue(RegistryRoot::LocalMachine, kKey, "V", value);
        EXPECT_EQ(GetRegValue(RegistryRoot::LocalMachine, kKey, "V"), value) << value.toStdString();
    }
}

TEST(RegistryStore, DeletingValuesAndKeys) {
    TestApp t;
    SetRegValue(RegistryRoot::LocalMachine, kKey, "A", "1");
    DeleteRegValue(RegistryRoot::LocalMachine, kKey, "A");
    DeleteRegValue(RegistryRoot::LocalMachine, kKey, "A");  // a missing value is no error
    EXPECT_EQ(GetRegValue(RegistryRoot::LocalMachine, kKey, "A"), NotCreated());
    // Removing its last value leaves the key itself in place.
    EXPECT_TRUE(RegKeyExists(RegistryRoot::LocalMachine, kKey));

    SetRegValue(RegistryRoot::LocalMachine, kKey, "B", "2");
    SetRegValue(RegistryRoot::LocalMachine, "Software\\Other", "C", "3");
    // Deleting a key takes its whole subtree, here kKey several levels down, but not the neighbour
    // under Software.
    DeleteRegKey(RegistryRoot::LocalMachine, "Software\\Ostrafeld");
    EXPECT_FALSE(RegKeyExists(RegistryRoot::LocalMachine, kKey));
    EXPECT_EQ(GetRegValue(RegistryRoot::LocalMachine, kKey, "B"), NotCreated());
    EXPECT_EQ(GetRegValue(RegistryRoot::LocalMachine, "Software\\Other", "C"), "3");
}

TEST(RegistryStore, FollowsTheRegistryFileOfTheMoment) {
    TestApp first;
    SetRegValue(RegistryRoot::LocalMachine, kKey, "A", "first");
    {
        // While the second app lives its own empty registry is the current one; when it goes, the
        // first app's value can be read again.
        TestApp second;
        EXPECT_EQ(GetRegValue(RegistryRoot::LocalMachine, kKey, "A"), NotCreated());
    }
    EXPECT_EQ(GetRegValue(RegistryRoot::LocalMachine, kKey, "A"), "first");
}

// Every change reaches the file at once; a read answers from the copy in memory and opens no file.
TEST(RegistryStore, ChangesAreWrittenThroughAndReadsComeFromMemory) {
    TestApp t;
    SetRegValue(RegistryRoot::LocalMachine, kKey, "Currency", "(Euro)France");
    {
        // A separate QSettings object reads the file itself, bypassing the copy in memory. It
        // finds the name in lower case although it was stored as "Currency".
        QSettings onDisk(RegistryFilePath(), QSettings::IniFormat);
        EXPECT_TRUE(onDisk.allKeys().join(' ').contains("currency")) << onDisk.allKeys().join(' ').toStdString();
    }
    ASSERT_TRUE(QFile::remove(RegistryFilePath()));
    EXPECT_EQ(GetRegValue(RegistryRoot::LocalMachine, kKey, "Currency"), "(Euro)France");
    EXPECT_FALSE(QFile::exists(RegistryFilePath()));
}

TEST(RegistryStore, RunValueWritesAndRemovesTheAutostartEntryOfTheRunningProgram) {
    TestApp t;
    // This must stand before the Run value is set, because the autostart entry is written below
    // this private folder.
    PrivateConfigHome config;
    EXPECT_EQ(AutostartEntryPath(), config.path() + "/autostart/quarvelline.desktop");
    // The stored text is not what gets started: Exec names the running program, so none of this
    // shell text may reach the entry.
    SetRegValue(RegistryRoot::LocalMachine, kRun, "Quarvelline", "/somewhere/else $(rm -rf ~)");
    ASSERT_TRUE(AutostartEntryExists());
    QFile file(AutostartEntryPath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString entry = QString::fromUtf8(file.readAll());
    EXPECT_TRUE(entry.contains("Exec=\"" + QCoreApplication::applicationFilePath() + "\"")) << entry.toStdString();
    EXPECT_FALSE(entry.contains("rm -rf"));
    file.close();

    // The lower-case name must find the value and also remove the autostart entry.
    DeleteRegValue(RegistryRoot::LocalMachine, kRun, "quarvelline");
    EXPECT_FALSE(AutostartEntryExists());
    EXPECT_EQ(GetRegValue(RegistryRoot::LocalMachine, kRun, "Quarvelline"), NotCreated());
}
