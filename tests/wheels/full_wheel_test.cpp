/*
 * Checks the full wheels, which hold every combination of k positions out of n, from their counts
 * and sizes through the stepping and the preview to the written files. Expected values come from a
 * second, separate calculation: additions for the count, recursion for the games and a literal
 * header. The file tests share a fixture with its own application and Wheel folder, and compare
 * snapshots of that folder taken before and after a stopped, refused or failed write.
 */
#include "wheels/full_wheel.h"

#include "core/folders.h"
#include "core/formats/wheel_game_format.h"
#include "core/texts.h"
#include "platform/runtime_error.h"
#include "support/test_app.h"
#include "support/wheel_file_fixture.h"
#include "wheels/wheel_file.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <algorithm>
#include <array>
#include <cerrno>
#include <gtest/gtest.h>
#include <vector>

namespace {

// C(n, k) from Pascal's triangle, by additions only.
quint64 PascalCount(int n, int k) {
    // The zero fill matters: the last cell of a row adds the cell above it, which lies outside the
    // triangle and must read 0. Row 4 becomes 1 4 6 4 1, so 2 out of 4 gives 6.
    std::vector<std::vector<quint64>> row(size_t(n + 1), std::vector<quint64>(size_t(n + 1), 0));
    for (int i = 0; i <= n; ++i) {
        row[size_t(i)][0] = 1;
        for (int j = 1; j <= i; ++j)
            row[size_t(i)][size_t(j)] = row[size_t(i - 1)][size_t(j - 1)] + row[size_t(i - 1)][size_t(j)];
    }
    return k >= 0 && k <= n ? row[size_t(n)][size_t(k)] : 0;
}

// The header of a generated wheel, written out by hand.
QByteArray ReferenceHeader(int k, int n, quint64 games) {
    // The first arg() fills both places marked %1, as guarantee and match are equal in a full
    // wheel.
    return QStringLiteral("[Settings]\r\nGuarantee=%1\r\nMatch=%1\r\nNumbers=%2\r\nGames=%3\r\n"
                          "Key=0\r\n\r\n[Wheel]\r\n")
        .arg(k)
        .arg(n)
        .arg(games)
        .toLatin1();
}

// Every game of k positions out of n, by recursion, each line ended by CR LF.
void ReferenceGames(int k, int n, int from, QByteArray& prefix, QByteArray& out) {
    if (k == 0) {
        out += prefix + "\r\n";
        return;
    }
    // The upper bound leaves room for the k - 1 larger positions still to come: for 3 over 5 the
    // first position runs from 1 to 3.
    for (int p = from; p <= n - k + 1; ++p) {
        // One buffer serves the whole recursion, so the length is remembered and restored before
        // the next position is tried.
        const qsizetype keep = prefix.size();
        if (!prefix.isEmpty())
            prefix += ' ';
        prefix += QByteArray::number(p).rightJustified(2, '0');
        ReferenceGames(k - 1, n, p + 1, prefix, out);
        prefix.truncate(keep);
    }
}

QByteArray ReferenceWheel(int k, int n) {
    QByteArray games, prefix;
    ReferenceGames(k, n, 1, prefix, games);
    return ReferenceHeader(k, n, PascalCount(n, k)) + games;
}

// Comparing digests keeps a failure message to two lines of 64 hex digits instead of two whole
// wheels.
QByteArray Sha256(const QByteArray& bytes) {
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex();
}

class FullWheelFiles : public ::testing::Test {
protected:
    FullWheelFiles() {
        t.app.folders.ProgramFolder = ProgramFolderLocation();
        MakeFolders(t.app);
    }
    QString wheelFolder() const { return t.app.folders.WheelFolder; }
    // Folder and name are joined without adding a separator. A failed assertion here leaves this
    // helper but not the calling test, which goes on with the failure recorded.
    void put(const QString& name, const QByteArray& bytes = "kept\r\n") {
        QFile file(wheelFolder() + name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    TestApp t;
};

TEST(FullWheelCounts, EveryDesignAgainstPascalAndTheWrittenHeader) {
    for (int k = FullWheel::MinNumbersPerGame; k <= FullWheel::MaxNumbersPerGame; ++k) {
        for (int n = k; n <= FullWheel::MaxNumbersWheeled; ++n) {
            const FullWheelDesign design{k, n};
            const quint64 games = PascalCount(n, k);
            EXPECT_EQ(design.games(), games) << k << " over " << n;
            // A game line has k two-digit numbers, k - 1 spaces and CR LF, so 2k + (k - 1) + 2 =
            // 3k + 1 bytes, 19 for k = 6. The product is taken in 64 bits because the largest
            // designs exceed 32.
            EXPECT_EQ(design.fileSize(), ReferenceHeader(k, n, games).size() + qint64(games) * (3 * k + 1))
                << k << " over " << n;
            EXPECT_EQ(design.writable(), games <= 10000) << k << " over " << n;
        }
    }
    // The figures the window shows for its edge designs.
    EXPECT_EQ(Combinations(40, 9), 273438880u);
    // 273438880 games of 28 bytes plus a header of 81. The extra parentheses keep the macro from
    // splitting its arguments at the comma inside the braces.
    EXPECT_EQ((FullWheelDesign{9, 40}.fileSize()), Q_INT64_C(7656288721));
    EXPECT_EQ((FullWheelDesign{6, 10}.fileSize()), 4065);
    EXPECT_EQ((FullWheelDesign{3, 40}.fileSize()), 98876);
    EXPECT_EQ((FullWheelDesign{8, 15}.fileSize()), 160951);
    EXPECT_EQ(Combinations(24, 4), 10626u);
    // 10626 games lie just above the limit of 10000; 4 over 23, with 8855, is still below it.
    EXPECT_FALSE((FullWheelDesign{4, 24}.writable()));
    // Choosing more numbers than there are gives 0 rather than an error.
    EXPECT_EQ(Combinations(3, 4), 0u);
}

// The header a hand-written wheel starts with: 73 bytes over 10 numbers with no game yet.
TEST(FullWheelNames, HeaderOfAWheelWrittenByHand) {
    const QByteArray header = WheelGameFormat::WheelHeaderLines(WheelGameFormat::WheelStatus::Customized, 3, 3, 10, 0);
    EXPECT_EQ(header, QByteArray("[*Custom*]\r\nGuarantee=3\r\nMatch=3\r\nNumbers=10\r\nGames=0\r\n"
                                 "Key=0\r\n\r\n[Wheel]\r\n"));
    EXPECT_EQ(header.size(), 73);
}

TEST(FullWheelSteps, NextCombinationWalksEveryGameInOrder) {
    // The games of 3 over 5 in order, then the last one stays.
    std::array<int, 3> positions{1, 2, 3};
    QStringList lines{GameLineText(positions)};
    // The call changes the array in place and returns false at the last game, leaving the array
    // unchanged, which the final check relies on.
    while (NextCombination(positions, 5))
        lines << GameLineText(positions);
    EXPECT_EQ(lines, QStringList({"01 02 03", "01 02 04", "01 02 05", "01 03 04", "01 03 05", "01 04 05",
                                  "02 03 04", "02 03 05", "02 04 05", "03 04 05"}));
    EXPECT_EQ(positions, (std::array<int, 3>{3, 4, 5}));
}

TEST(FullWheelSteps, PreviewShowsTenGamesThenTheLastOne) {
    struct Case {
        int k, n;
        int firstCount;
        QString tenth;
        std::optional<PreviewGame> last;
    };
    // The cases sit around ten games: 8 over 9 has nine and shows no separate last game, while 9
    // over 10 has exactly ten and shows its tenth again as the last. An empty tenth means the
    // design has fewer than ten games.
    const Case cases[] = {
        {6, 10, 10, "01 02 03 04 07 08", PreviewGame{210, "05 06 07 08 09 10"}},
        {9, 10, 10, "02 03 04 05 06 07 08 09 10", PreviewGame{10, "02 03 04 05 06 07 08 09 10"}},
        {3, 3, 1, "", std::nullopt},
        {8, 9, 9, "", std::nullopt},
        {9, 40, 10, "01 02 03 04 05 06 07 08 18", PreviewGame{273438880, "32 33 34 35 36 37 38 39 40"}},
    };
    for (const Case& c : cases) {
        const FullWheelPreview preview = PreviewFullWheel({c.k, c.n});
        ASSERT_EQ(preview.first.size(), c.firstCount) << c.k << " over " << c.n;
        // In the first ten games of 9 over 40 only the last position moves, from 9 to 18. A
        // reference over 18 numbers therefore starts with the same games but has 48620 lines
        // instead of 273438880. Its header differs, but is not compared.
        const QByteArray all = ReferenceWheel(c.k, std::min(c.n, 18));  // the first ten games need no more
        const QList<QByteArray> lines = all.split('\n');
        for (int i = 0; i < preview.first.size(); ++i) {
            EXPECT_EQ(preview.first[i].number, i + 1);
            // Splitting at the line feed leaves the carriage return on each line, and the eight
            // header lines put the first game at index 8.
            EXPECT_EQ(preview.first[i].line.toLatin1() + '\r', lines[8 + i]) << c.k << " over " << c.n;
        }
        if (!c.tenth.isEmpty()) {
            EXPECT_EQ(preview.first.last().line, c.tenth);
        }
        EXPECT_EQ(preview.last, c.last) << c.k << " over " << c.n;
    }
}

// The generated files against the reference, by digest, for the smallest and the largest design
// of every pick size.
TEST_F(FullWheelFiles, GeneratedWheelsAreByteExact) {
    // The larger designs stay within 10000 games: 8 over 15 has 6435, where 8 over 16 would have
    // 12870.
    const std::pair<int, int> designs[] = {{3, 3},  {3, 40}, {4, 4},  {4, 23}, {5, 5},  {5, 18}, {6, 10},
                                           {6, 16}, {7, 7},  {7, 15}, {8, 15}, {9, 9},  {9, 15}};
    for (const auto& [k, n] : designs) {
        const QString path = NewFullWheelPath(t.app, {k, n});
        // The designs have different names and the folder starts without them, so each gets the
        // letter a.
        ASSERT_EQ(path, wheelFolder() + WheelFileName(k, k, n, k, 'a'));
        EXPECT_EQ(WriteFullWheel(*t.app.services.fileSystem, path, {k, n}), FullWheelOutcome::Written);
        const QByteArray written = FileBytes(path);
        EXPECT_EQ(Sha256(written), Sha256(ReferenceWheel(k, n))) << k << " over " << n;
        EXPECT_EQ(written.size(), (FullWheelDesign{k, n}.fileSize())) << k << " over " << n;
    }
    // The 94 bytes are the header of 75 and the first game line of 19, spelled out here so that
    // the layout is also checked against a literal.
    EXPECT_EQ(FileBytes(wheelFolder() + "06_06_10a.wl6").left(94),
              QByteArray("[Settings]\r\nGuarantee=6\r\nMatch=6\r\nNumbers=10\r\nGames=210\r\nKey=0\r\n\r\n[Wheel]\r\n"
                         "01 02 03 04 05 06\r\n"));
    EXPECT_TRUE(t.messages.shown.isEmpty());
}

// The progress comes at the first and the last game, rising; the stop is asked after every game,
// after the last game's progress too.
TEST_F(FullWheelFiles, ProgressReachesTheLastGameAndTheStopIsAskedAfterEach) {
    QList<qint64> seen;
    int asked = 0;
    qint64 progressBeforeLastQuestion = 0;
    FullWheelHooks hooks;
    hooks.progress = [&](qint64 written, qint64 games) {
        // 9 over 14 has 2002 games, and this total has to come with each progress call.
        EXPECT_EQ(games, 2002);
        seen << written;
    };
    hooks.stopRequested = [&] {
        // Records how far the progress had come when the last question was asked; 2002 shows that
        // the final progress precedes it.
        if (++asked == 2002)
            progressBeforeLastQuestion = seen.last();
        return false;  // a Stop answered No goes on
    };
    const QString path = wheelFolder() + "09_09_14a.wl9";
    EXPECT_EQ(WriteFullWheel(*t.app.services.fileSystem, path, {9, 14}, hooks), FullWheelOutcome::Written);
    // Fatal, because first() and last() below need a list that is not empty.
    ASSERT_GE(seen.size(), 2);
    EXPECT_EQ(seen.first(), 1);
    EXPECT_EQ(seen.last(), 2002);
    EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
    EXPECT_EQ(asked, 2002);
    EXPECT_EQ(progressBeforeLastQuestion, 2002);
    EXPECT_EQ(FileBytes(path), ReferenceWheel(9, 14));
}

// A Stop answered Yes, at the first game, in the middle or after the last game, leaves the Wheel
// folder as it was.
TEST_F(FullWheelFiles, StoppedWritingLeavesNoFile) {
    // A wheel of another design lies in the folder, so the snapshot also shows whether a stop
    // harms existing files.
    put("06_06_10a.wl6");
    const auto before = FolderBytes(wheelFolder());
    // 3 over 40 has 9880 games, so the last value stops after the final game has been written,
    // when the outcome must still be no file.
    for (const qint64 stopAt : {qint64(1), qint64(3000), qint64(9880)}) {
        const QString path = NewFullWheelPath(t.app, {3, 40});
        FullWheelHooks hooks;
        // The counter lives in the closure and starts at 0 for each round; the answer is true at
        // question number stopAt.
        hooks.stopRequested = [&, written = qint64(0)]() mutable { return ++written == stopAt; };
        EXPECT_EQ(WriteFullWheel(*t.app.services.fileSystem, path, {3, 40}, hooks), FullWheelOutcome::Stopped)
            << stopAt;
        EXPECT_EQ(FolderBytes(wheelFolder()), before) << stopAt;
    }
}

// With the 26 names taken (whatever their case), the path is refused with 30700 naming the
// design, and nothing is written.
TEST_F(FullWheelFiles, AllTwentySixNamesTakenRefuses) {
    for (char letter = 'a'; letter <= 'z'; ++letter) {
        const QString name = WheelFileName(6, 6, 10, 6, letter);
        // One name is put in upper case, so a search that regards case would find the letter c
        // free.
        put(letter == 'c' ? name.toUpper() : name);
    }
    EXPECT_EQ(FreeFullWheelName(wheelFolder(), {6, 10}), QString());
    // The letters are counted for each design separately: 6 over 11 still starts at a.
    EXPECT_EQ(FreeFullWheelName(wheelFolder(), {6, 11}), "06_06_11a.wl6");
    const auto before = FolderBytes(wheelFolder());
    EXPECT_EQ(NewFullWheelPath(t.app, {6, 10}), QString());
    ASSERT_EQ(t.messages.numbers(), QList<int>{30700});
    const QString text = t.messages.last().text;
    EXPECT_TRUE(text.contains("06_06_10a.wl6")) << text.toStdString();
    EXPECT_TRUE(text.endsWith("06_06_10z.wl6")) << text.toStdString();
    EXPECT_EQ(FolderBytes(wheelFolder()), before);
}

TEST_F(FullWheelFiles, FreeNameSkipsTakenLettersWithoutRegardToCase) {
    // The upper-case name must block the letter a, and the second file blocks b, which leaves c.
    put("06_06_10A.WL6");
    put("06_06_10b.wl6");
    EXPECT_EQ(FreeFullWheelName(wheelFolder(), {6, 10}), "06_06_10c.wl6");
    // Once a is free it is handed out again, although b is still taken: the search takes the first
    // gap, not the letter after the highest one.
    QFile::remove(wheelFolder() + "06_06_10A.WL6");
    EXPECT_EQ(FreeFullWheelName(wheelFolder(), {6, 10}), "06_06_10a.wl6");
}

// A write that fails part way, a rename that fails, and a file that takes the name while the
// wheel is written: an error, and the folder as it was (the other file's bytes untouched).
TEST_F(FullWheelFiles, FailedWritingLeavesTheFolderAsItWas) {
    put("05_05_18a.wl5", "older wheel\r\n");
    const auto before = FolderBytes(wheelFolder());
    const QString path = wheelFolder() + "05_05_18b.wl5";

    // The budget ends the write about halfway through the 137164 bytes, when part of the wheel has
    // already been written.
    t.fileSystem.writeBudget = 70000;  // the file is 8568 x 16 + 76 bytes
    EXPECT_THROW(WriteFullWheel(t.fileSystem, path, {5, 18}), RuntimeError);
    EXPECT_EQ(FolderBytes(wheelFolder()), before);
    // Each fault is cleared before the next is set, so that the following error has one cause. The
    // later cases need the whole wheel to be written before the rename is reached.
    t.fileSystem.writeBudget = -1;

    t.fileSystem.renameError = EIO;
    EXPECT_THROW(WriteFullWheel(t.fileSystem, path, {5, 18}), RuntimeError);
    EXPECT_EQ(FolderBytes(wheelFolder()), before);
    t.fileSystem.renameError = 0;

    // Puts another file under the target name just before the rename, too late for a check made at
    // the start to see it. The rename itself has to refuse, or these bytes would be lost.
    t.fileSystem.beforeRename = [&](const QString&, const QString& to) {
        QFile in(to);
        ASSERT_TRUE(in.open(QIODevice::WriteOnly));
        in.write("arrived meanwhile");
    };
    try {
        WriteFullWheel(t.fileSystem, path, {5, 18});
        ADD_FAILURE() << "a file in the way was replaced";
    } catch (const RuntimeError& error) {
        EXPECT_EQ(error.number, RuntimeError::FileAlreadyExists);
    }
    // Compared with the first snapshot, the folder may differ by the other file alone, with its
    // own content and no leftover of the wheel.
    auto expected = before;
    expected.insert("05_05_18b.wl5", "arrived meanwhile");
    EXPECT_EQ(FolderBytes(wheelFolder()), expected);
}

TEST_F(FullWheelFiles, DesignsThatMayNotBeWrittenAreRefusedBeforeAnyFile) {
    const auto before = FolderBytes(wheelFolder());
    // Each pair breaks a different rule: 10626 games are too many, 2 numbers a game too few, 41
    // numbers wheeled too many, and 5 numbers cannot fill a game of 6.
    for (const auto& [k, n] : {std::pair{4, 24}, std::pair{2, 10}, std::pair{6, 41}, std::pair{6, 5}}) {
        try {
            WriteFullWheel(t.fileSystem, wheelFolder() + "x.wl6", {k, n});
            // Reached only when nothing was thrown; without it a design that is wrongly accepted
            // would pass this part unnoticed.
            ADD_FAILURE() << k << " over " << n << " was written";
        } catch (const RuntimeError& error) {
            EXPECT_EQ(error.number, RuntimeError::InvalidCall);
        }
    }
    EXPECT_EQ(FolderBytes(wheelFolder()), before);
}

}  // namespace
