/*
 * Exercises the wheel file functions against real files written into the folders of a test
 * application. Two plain tests pin the value parser and the name format. The others share a
 * fixture whose application state holds the current wheel path and the values of the last header
 * read, so a test makes a wheel current before it calls a function that takes no path. Wheel
 * contents are built in memory, written out, and compared byte for byte after an add, replace or
 * remove. Failures are checked both by error number and by what they leave untouched, in the
 * current values and on disk.
 */
#include "wheels/wheel_file.h"

#include "core/file_services.h"
#include "core/folders.h"
#include "core/safe_rewrite.h"
#include "platform/runtime_error.h"
#include "support/test_app.h"
#include "support/test_files.h"
#include "support/wheel_file_fixture.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Every file of a folder with its bytes.
QMap<QString, QByteArray> Snapshot(const QString& folder) {
    // Hidden files are listed too, so a leftover work file with a hidden name still shows up as a
    // difference. The map is keyed by name, so two snapshots compare equal whatever order the
    // folder was listed in. A folder without files, or one that does not exist, gives an empty
    // map.
    QMap<QString, QByteArray> files;
    const QDir dir(folder);
    for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden))
        files.insert(name, readBytes(dir.filePath(name)));
    return files;
}

// GoogleTest builds a new fixture for each test, so the current wheel and the recorded messages do
// not carry over from one test to the next.
struct WheelFileTest : ::testing::Test {
    WheelFileTest() {
        // The program folder is set first because MakeFolders gets its input from the application
        // object alone.
        t.app.folders.ProgramFolder = ProgramFolderLocation();
        MakeFolders(t.app);
    }
    // The name is appended with no separator, so WheelFolder has to end with one.
    QString wheelPath(const QString& name) const { return t.app.folders.WheelFolder + name; }
    // Makes the wheel current and reads its header.
    void choose(const QString& path) {
        // ReadWheelHeader takes no path and reads the file named here, so this assignment must
        // come first. If the read fails, the new path stays current while the error goes on to the
        // caller.
        t.app.files.WheelFilePath = path;
        ReadWheelHeader(t.app);
    }
    TestApp t;
};

}  // namespace

// The value is what follows the first "=", without the blanks around it, so "Key=a=b" gives "a=b".
// A line with no "=" comes back whole and trimmed, which is how the status line "[Settings]" can
// go through the same function.
TEST(WheelFile, GetKeyValue) {
    const struct {
        QByteArray line, value;
    } cases[] = {
        {"Games=  210 ", "210"},
        {"[Wheel]", "[Wheel]"},
        {"  [Settings] ", "[Settings]"},
        {"Key=a=b", "a=b"},
        {"Games=", ""},
        {"=5", "5"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GetKeyValue(c.line), c.value) << c.line.constData();
}

// The first three numbers are padded to two digits, the letter follows them directly, and the
// fourth argument becomes the digit of the extension: 3, 3, 40, 3 and 'z' give "03_03_40z.wl3".
TEST(WheelFile, NamesOfTheValues) {
    EXPECT_EQ(WheelFileName(6, 6, 10, 6, 'a'), "06_06_10a.wl6");
    EXPECT_EQ(WheelFileName(3, 3, 10, 6, 'b'), "03_03_10b.wl6");
    EXPECT_EQ(WheelFileName(3, 3, 40, 3, 'z'), "03_03_40z.wl3");
}

// The header read and the size rule over sound and damaged wheels: what each read leaves in the
// current values, the length the values call for, or the error that fails the read.
TEST_F(WheelFileTest, HeaderReadAndSizeRule) {
    WheelFileFixture withSpaces = WheelFileFixture::Full(3, 5);
    withSpaces.games = "  10 ";  // read, but the file is longer than its values call for
    WheelFileFixture lowerStatus = WheelFileFixture::Full(4, 6);
    lowerStatus.status = "[settings]";
    WheelFileFixture twoDigitLevels;  // g and m above 9 take a byte more each
    twoDigitLevels.guarantee = "10";
    twoDigitLevels.match = "11";
    twoDigitLevels.numbers = "99";
    twoDigitLevels.game({1, 2, 3, 4, 5, 6, 7, 8, 9});
    WheelFileFixture lfOnly = WheelFileFixture::Full(3, 4);
    lfOnly.lineEnd = "\n";
    WheelFileFixture bigCount;  // the largest count reads, and nothing is sized by it
    bigCount.games = "2147483647";
    WheelFileFixture longerByOne = WheelFileFixture::Full(6, 10);
    longerByOne.gameLines[5] += ' ';

    // The expected length is 70 bytes, plus the digits of n and of the count, plus the game lines,
    // plus one byte each for a two-digit g or m. A game of k numbers takes 3k - 1 characters and
    // CR LF, so 6 over 10 gives 70 + 2 + 3 + 210 * 19 = 4065. The status does not change the sum,
    // since "[Settings]" and "[*Custom*]" both have ten characters. An expected length of 0 means
    // that the length itself is not compared.
    const struct {
        const char* what;
        WheelFileFixture wheel;
        const char* name;
        QByteArray status;
        int g, m, n, games, k;
        qint64 expected;  // the size rule's length
        bool sound;
        bool full = true, original = false;
    } cases[] = {
        {"full 6 over 10", WheelFileFixture::Full(6, 10), "06_06_10a.wl6", "[Settings]", 6, 6, 10, 210, 6, 4065, true, true, true},
        {"full 3 over 40", WheelFileFixture::Full(3, 40), "03_03_40a.wl3", "[Settings]", 3, 3, 40, 9880, 3, 98876, true, true, true},
        {"full 8 over 15", WheelFileFixture::Full(8, 15), "08_08_15a.wl8", "[Settings]", 8, 8, 15, 6435, 8, 160951, true, true, true},
        {"written, no game", WheelFileFixture(), "03_03_10a.wl6", "[*Custom*]", 3, 3, 10, 0, 6, 73, true, false},
        {"g and m above 9", twoDigitLevels, "10_11_99a.wl9", "[*Custom*]", 10, 11, 99, 1, 9, 70 + 2 + 1 + 28 + 2, true, false},
        {"blanks around a value", withSpaces, "03_03_05a.wl3", "[Settings]", 3, 3, 5, 10, 3, 70 + 1 + 2 + 100, false, true, true},
        {"status in lower case", lowerStatus, "04_04_06a.wl4", "[settings]", 4, 4, 6, 15, 4, 70 + 1 + 2 + 15 * 13, true},
        {"one byte longer", longerByOne, "06_06_10b.wl6", "[Settings]", 6, 6, 10, 210, 6, 4065, false, true, true},
        {"LF line ends", lfOnly, "03_03_04a.wl3", "[Settings]", 3, 3, 4, 4, 3, 70 + 1 + 1 + 40, false, true, true},
        {"upper-case extension", WheelFileFixture(), "ANY.WL5", "[*Custom*]", 3, 3, 10, 0, 5, 73, true, false},
        {"largest count", bigCount, "03_03_10c.wl6", "[*Custom*]", 3, 3, 10, 2147483647, 6, 0, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QString path = c.wheel.write(wheelPath(c.name));
        // A failed read would leave the previous wheel's values in place, so the test stops here
        // instead of comparing those.
        ASSERT_EQ(ErrorNumber([&] { choose(path); }), 0);
        const CurrentFiles& f = t.app.files;
        EXPECT_EQ(f.HeaderStatusLine, QString::fromLatin1(c.status));
        EXPECT_EQ(f.GuaranteeLevel, c.g);
        EXPECT_EQ(f.MatchRequirement, c.m);
        EXPECT_EQ(f.NumbersWheeled, c.n);
        EXPECT_EQ(f.GameCount, c.games);
        EXPECT_EQ(f.NumbersPerGame, c.k);
        EXPECT_EQ(f.SelectedFileSize, QFileInfo(path).size());
        if (c.expected) {
            EXPECT_EQ(ExpectedWheelSize(t.app), c.expected);
        }
        // A wheel is sound when its length on disk equals the length its header values call for; a
        // file that is too long and one that is too short with LF line ends both fail this.
        EXPECT_EQ(f.SelectedFileSize == ExpectedWheelSize(t.app), c.sound);
        EXPECT_EQ(IsFullWheel(t.app), c.full);
        // The status is compared with regard to case: "[settings]" is read without error, yet such
        // a wheel does not count as original.
        EXPECT_EQ(IsOriginalWheel(t.app), c.original);
    }
}

// A header value that is no whole number in its range, a header cut short, a name without k or a
// file that cannot be read fails the read; the last wheel's values stay.
TEST_F(WheelFileTest, FailedHeaderReadsChangeNothing) {
    // Takes a pointer to the member to damage, so each table row differs from a good 3 over 5
    // wheel in one header value.
    const auto with = [](QByteArray WheelFileFixture::*field, const QByteArray& value) {
        WheelFileFixture wheel = WheelFileFixture::Full(3, 5);
        wheel.*field = value;
        return wheel;
    };
    WheelFileFixture noCount = WheelFileFixture::Full(3, 5);
    noCount.games = "";
    WheelFileFixture countTooBig = WheelFileFixture::Full(3, 5);
    // One more than the largest signed 32-bit value, which the test above reads without error.
    countTooBig.games = "2147483648";
    WheelFileFixture negativeCount = WheelFileFixture::Full(3, 5);
    negativeCount.games = "-1";
    WheelFileFixture cutShort = WheelFileFixture::Full(3, 5);
    cutShort.headerLines = 4;
    const struct {
        const char* what;
        WheelFileFixture wheel;
        const char* name;
        int error;
    } cases[] = {
        {"g 256", with(&WheelFileFixture::guarantee, "256"), "a.wl3", RuntimeError::TypeMismatch},
        {"m negative", with(&WheelFileFixture::match, "-3"), "a.wl3", RuntimeError::TypeMismatch},
        {"n a fraction", with(&WheelFileFixture::numbers, "5.5"), "a.wl3", RuntimeError::TypeMismatch},
        {"n with a sign", with(&WheelFileFixture::numbers, "+5"), "a.wl3", RuntimeError::TypeMismatch},
        {"n an exponent", with(&WheelFileFixture::numbers, "1e1"), "a.wl3", RuntimeError::TypeMismatch},
        {"g a word", with(&WheelFileFixture::guarantee, "three"), "a.wl3", RuntimeError::TypeMismatch},
        {"no count", noCount, "a.wl3", RuntimeError::TypeMismatch},
        {"count past 32 bits", countTooBig, "a.wl3", RuntimeError::TypeMismatch},
        {"negative count", negativeCount, "a.wl3", RuntimeError::TypeMismatch},
        {"four lines", cutShort, "a.wl3", RuntimeError::InputPastEnd},
        {"k of 2", WheelFileFixture::Full(3, 5), "a.wl2", RuntimeError::TypeMismatch},
        {"no k", WheelFileFixture::Full(3, 5), "a.wlx", RuntimeError::TypeMismatch},
    };
    const QString sound = WheelFileFixture::Full(6, 10).write(wheelPath("06_06_10a.wl6"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Reading the 6 over 10 wheel again before each case gives known values that differ from
        // those of the damaged 3 over 5 wheels, so a partly applied read would show.
        choose(sound);
        const CurrentFiles before = t.app.files;
        const QString path = c.wheel.write(wheelPath(c.name));
        t.app.files.WheelFilePath = path;
        EXPECT_EQ(ErrorNumber([&] { ReadWheelHeader(t.app); }), c.error);
        const CurrentFiles& f = t.app.files;
        EXPECT_EQ(f.HeaderStatusLine, before.HeaderStatusLine);
        EXPECT_EQ(f.GuaranteeLevel, before.GuaranteeLevel);
        EXPECT_EQ(f.MatchRequirement, before.MatchRequirement);
        EXPECT_EQ(f.NumbersWheeled, before.NumbersWheeled);
        EXPECT_EQ(f.GameCount, before.GameCount);
        EXPECT_EQ(f.NumbersPerGame, before.NumbersPerGame);
        EXPECT_EQ(f.SelectedFileSize, before.SelectedFileSize);
        QFile::remove(path);
    }
    t.app.files.WheelFilePath = wheelPath("gone.wl6");
    EXPECT_EQ(ErrorNumber([&] { ReadWheelHeader(t.app); }), RuntimeError::FileNotFound);
}

TEST_F(WheelFileTest, SizeWarningNamesBothLengths) {
    WheelFileFixture wheel = WheelFileFixture::Full(6, 10);
    // One blank more makes the file 4,066 bytes, while the header values still call for 4,065.
    wheel.gameLines[0] += ' ';
    choose(wheel.write(wheelPath("06_06_10a.wl6")));
    EXPECT_FALSE(CheckWheelSize(t.app));
    ASSERT_EQ(t.messages.numbers(), QList<int>{10112});
    EXPECT_TRUE(t.messages.last().text.contains("4,066  bytes")) << qPrintable(t.messages.last().text);
    EXPECT_TRUE(t.messages.last().text.endsWith("4,065 bytes")) << qPrintable(t.messages.last().text);
    EXPECT_EQ(t.app.files.WheelFilePath, wheelPath("06_06_10a.wl6"));  // it stays current

    choose(WheelFileFixture::Full(6, 10).write(wheelPath("06_06_10b.wl6")));
    EXPECT_TRUE(CheckWheelSize(t.app));
    // The count is still 1 because the sound wheel added no message to the one from the first
    // check.
    EXPECT_EQ(t.messages.shown.size(), 1);
}

// Letters are taken in turn, a namesake of another case takes its letter, a freed letter is taken
// again, and with all 26 taken there is no name.
TEST_F(WheelFileTest, FindFreeWheelName) {
    const QString folder = t.app.folders.WheelFolder;
    EXPECT_EQ(FindFreeWheelName(folder, 6, 6, 10, 6), "06_06_10a.wl6");
    writeBytes(folder + "06_06_10a.wl6", "");
    EXPECT_EQ(FindFreeWheelName(folder, 6, 6, 10, 6), "06_06_10b.wl6");
    // On a file system that tells case apart this is a different file from "06_06_10b.wl6", so the
    // search has to compare names without regard to case to skip the letter.
    writeBytes(folder + "06_06_10B.WL6", "");
    EXPECT_EQ(FindFreeWheelName(folder, 6, 6, 10, 6), "06_06_10c.wl6");
    QFile::remove(folder + "06_06_10a.wl6");
    EXPECT_EQ(FindFreeWheelName(folder, 6, 6, 10, 6), "06_06_10a.wl6");
    EXPECT_EQ(FindFreeWheelName(folder, 6, 6, 10, 5), "06_06_10a.wl5");  // k tells wheels apart too
    for (char letter = 'a'; letter <= 'z'; ++letter)
        writeBytes(folder + WheelFileName(3, 3, 40, 3, letter), "");
    // QString() compares equal to any empty string, so a null and an empty result both pass.
    EXPECT_EQ(FindFreeWheelName(folder, 3, 3, 40, 3), QString());
}

TEST_F(WheelFileTest, ListsWheelsOfEveryPickSizeWithoutRegardToCase) {
    const QString folder = t.app.folders.WheelFolder;
    for (const char* name : {"b.wl3", "A.WL9", "c.Wl6", "d.wl2", "e.wl10", "f.wl", "g.wpl", "h.wl6.bak", "i.wl7"})
        writeBytes(folder + name, "");
    // Extensions from wl3 to wl9 would count, in either case; wl2, wl10 and a longer ending such
    // as ".wl6.bak" do not. The names come back spelled as they are on disk.
    EXPECT_EQ(WheelFileNames(folder), (QStringList{"A.WL9", "b.wl3", "c.Wl6", "i.wl7"}));
    EXPECT_EQ(WheelFileNames(folder, 6), QStringList{"c.Wl6"});
    EXPECT_EQ(WheelFileNames(folder, 4), QStringList());
}

// Add, replace and remove each rewrite the file whole, mark it "[*Custom*]" and count the games
// from the file's own line 5, whatever the last header read said.
TEST_F(WheelFileTest, RewritesGiveTheseBytes) {
    const QString path = wheelPath("03_03_05a.wl3");
    const WheelFileFixture full = WheelFileFixture::Full(3, 5);  // 10 games
    // Builds the whole file a rewrite should leave: the header of the full wheel with the custom
    // status, the given count and the given game lines.
    const auto expected = [&](const QByteArray& games, const QList<QByteArray>& lines) {
        WheelFileFixture wheel = full;
        wheel.status = "[*Custom*]";
        wheel.games = games;
        wheel.gameLines = lines;
        return wheel.bytes();
    };

    full.write(path);
    choose(path);
    // The file itself says 10, so the new count must be 11; a writer that trusted this value would
    // write 51.
    t.app.files.GameCount = 50;  // stale
    AddWheelGame(t.app, path, {1, 3, 5});
    EXPECT_EQ(readBytes(path), expected("11", full.gameLines + QList<QByteArray>{"01 03 05"}));
    ReadWheelHeader(t.app);
    EXPECT_EQ(t.app.files.GameCount, 11);
    EXPECT_EQ(t.app.files.HeaderStatusLine, "[*Custom*]");
    EXPECT_FALSE(IsOriginalWheel(t.app));  // customized, and still a full wheel
    // The file now holds 11 games where 3 over 5 has 10, so being full does not depend on the
    // count matching.
    EXPECT_TRUE(IsFullWheel(t.app));
    EXPECT_EQ(ExpectedWheelSize(t.app), QFileInfo(path).size());

    // The full wheel is written again before each writer, so every expected result starts from the
    // same 10 games.
    full.write(path);
    QList<QByteArray> replaced = full.gameLines;
    replaced[1] = "02 04 05";
    // Games are numbered from 1, so game 2 is gameLines[1]. With 10 games, 0 and 11 both lie
    // outside the range and must leave the bytes alone.
    ReplaceWheelGame(t.app, path, 2, {2, 4, 5});
    EXPECT_EQ(readBytes(path), expected("10", replaced));
    EXPECT_EQ(ErrorNumber([&] { ReplaceWheelGame(t.app, path, 11, {1, 2, 3}); }), RuntimeError::SubscriptOutOfRange);
    EXPECT_EQ(ErrorNumber([&] { ReplaceWheelGame(t.app, path, 0, {1, 2, 3}); }), RuntimeError::SubscriptOutOfRange);
    EXPECT_EQ(readBytes(path), expected("10", replaced));

    full.write(path);
    QList<QByteArray> removed = full.gameLines;
    removed.removeAt(2);
    t.app.files.GameCount = 1;  // stale
    // Takes no path and works on the current wheel, which choose set above. Game 3 is the line at
    // index 2.
    RemoveWheelGame(t.app, 3);
    EXPECT_EQ(readBytes(path), expected("9", removed));

    // A file with other line ends comes back with CR LF on every line.
    WheelFileFixture lf = full;
    lf.lineEnd = "\n";
    lf.write(path);
    AddWheelGame(t.app, path, {1, 2, 3});
    EXPECT_EQ(readBytes(path), expected("11", full.gameLines + QList<QByteArray>{"01 02 03"}));
}

// A count that is no whole number stops every writer before anything is written.
TEST_F(WheelFileTest, RewritesRefuseACountThatIsNoWholeNumber) {
    const QString path = wheelPath("03_03_05a.wl3");
    for (const QByteArray& count : {QByteArray("+10"), QByteArray("9.5"), QByteArray("x"), QByteArray("2147483647")}) {
        SCOPED_TRACE(count.constData());
        WheelFileFixture wheel = WheelFileFixture::Full(3, 5);
        wheel.games = count;
        const QByteArray bytes = wheel.bytes();
        wheel.write(path);
        // Set directly instead of through choose, because a header read would fail on the
        // malformed counts. RemoveWheelGame needs the path to be current.
        t.app.files.WheelFilePath = path;
        EXPECT_NE(ErrorNumber([&] { AddWheelGame(t.app, path, {1, 2, 3}); }), 0);
        // The largest 32-bit count is a valid number that cannot grow by one, so it stops an add.
        // A removal counts down and has no such limit, so it is left out here.
        if (count != "2147483647") {
            EXPECT_NE(ErrorNumber([&] { RemoveWheelGame(t.app, 1); }), 0);
        }
        EXPECT_EQ(readBytes(path), bytes);
    }
}

// A write that fails in any writer, inside the standby rewrite, leaves the Wheel folder byte for
// byte as it was and no work file or standby copy behind.
TEST_F(WheelFileTest, FailedRewritesLeaveTheWheelWhole) {
    const QString path = wheelPath("03_03_05a.wl3");
    const struct {
        const char* what;
        std::function<void()> change;
    } writers[] = {
        {"add", [&] { AddWheelGame(t.app, path, {1, 2, 4}); }},
        {"replace", [&] { ReplaceWheelGame(t.app, path, 4, {1, 2, 4}); }},
        {"remove", [&] { RemoveWheelGame(t.app, 4); }},
    };
    WheelFileFixture::Full(3, 5).write(path);
    choose(path);
    const QMap<QString, QByteArray> wheels = Snapshot(t.app.folders.WheelFolder);
    for (const auto& w : writers) {
        SCOPED_TRACE(w.what);
        // The standby copy goes through; the rewrite of the wheel itself fails.
        t.fileSystem.beforeOpen = [&](const QString& opened, QIODevice::OpenMode mode) {
            if (mode & QIODevice::WriteOnly)
                t.fileSystem.writeBudget = opened.startsWith(t.app.folders.StandbyFolder) ? -1 : 0;
        };
        t.messages.shown.clear();
        EXPECT_FALSE(RewriteWithStandby(t.app, path, w.change));
        // Hook and budget are both reset, so the next writer starts without the limit left by this
        // one.
        t.fileSystem.beforeOpen = nullptr;
        t.fileSystem.writeBudget = -1;
        EXPECT_EQ(t.messages.shown.size(), 1);
        // The same snapshot serves all three writers, since each must leave the folder exactly as
        // it found it. An extra file would make the maps differ just as changed bytes would.
        EXPECT_EQ(Snapshot(t.app.folders.WheelFolder), wheels);
        EXPECT_TRUE(Snapshot(t.app.folders.StandbyFolder).isEmpty());
    }
}
