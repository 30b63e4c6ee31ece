// The bet pick files: saving a new file from a pick window, the editor's rewrite, the chooser's
// compatibility test, the sets loaded for the pick check and the editor's reading.
#include "picks/bet_pick_file.h"

#include "core/folders.h"
#include "core/number_codes.h"
#include "support/test_app.h"
#include "support/test_files.h"

#include <QDir>
#include <QMap>
#include <gtest/gtest.h>

namespace {

QMap<QString, QByteArray> Snapshot(const QString& folder) {
    QMap<QString, QByteArray> files;
    const QDir dir(folder);
    for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden))
        files.insert(name, readBytes(dir.filePath(name)));
    return files;
}

void SetLottery(LotteryHeader& lottery, int type, int balls, int highest, int pbLow = 0, int pbHigh = 0,
                int minPlay = 0, int maxPlay = 0) {
    lottery.LotteryType = type;
    lottery.BallsDrawn = balls;
    lottery.HighestNumber = highest;
    lottery.PowerballLowest = pbLow;
    lottery.PowerballHighest = pbHigh;
    lottery.MinPlay = minPlay;
    lottery.MaxPlay = maxPlay;
}

struct BetPickFileTest : ::testing::Test {
    BetPickFileTest() {
        t.app.folders.ProgramFolder = ProgramFolderLocation();
        MakeFolders(t.app);
    }
    QString pik(const QString& name) const { return t.app.folders.PickFolder + name; }
    TestApp t;
};

const QList<PickSet> TwoPowerballSets{{{3, 17, 22, 41, 58}, 9}, {{1, 2, 3, 4, 59}, 35}};
const QList<PickSet> ThreeLottoSets{{{1, 2, 3, 4, 5, 6}}, {{7, 15, 22, 30, 41, 49}}, {{1, 2, 3, 4, 5, 6}}};

QList<PickSet> KenoSets(int count) {
    QList<PickSet> sets;
    for (int i = 0; i < count; ++i)
        sets << PickSet{{1, 8, 16, 24, 32, 40, 48, 56, 64, 70 + i % 10}};
    return sets;
}

}  // namespace

// Every path of the Save command: the bytes written for each lottery type, and the names refused,
// cancelled or taken. The boxes shown are listed in order, input boxes (10127) included.
TEST_F(BetPickFileTest, SaveWritesTheFileOrRefusesTheName) {
    writeBytes(pik("Taken.bpk"), "Setup=2000649000000\r\n");
    const struct {
        const char* what;
        int type, balls, highest, pbLow, pbHigh;
        QList<PickSet> sets;
        int numbersToPlay;
        QStringList answers;
        QList<int> boxes;
        PickSaveOutcome outcome;
        QString fileName;
        QByteArray bytes;  // the whole file; only its length and line 1 when it starts with "#"
    } cases[] = {
        {"Powerball, name trimmed and raised", 3, 5, 59, 1, 35, TwoPowerballSets, 5, {"  my picks "},
         {10127}, PickSaveOutcome::Saved, "My picks.bpk",
         "Setup=30205590135\r\n03 17 22 41 58 (09)\r\n01 02 03 04 59 (35)\r\n"},
        {"Lotto, Powerball columns 00", 2, 6, 49, 0, 0, ThreeLottoSets, 6, {"Club"}, {10127},
         PickSaveOutcome::Saved, "Club.bpk",
         "Setup=20306490000\r\n01 02 03 04 05 06\r\n07 15 22 30 41 49\r\n01 02 03 04 05 06\r\n"},
        {"Keno, 50 sets of 10", 1, 20, 80, 0, 0, KenoSets(50), 10, {"Keno"}, {10127}, PickSaveOutcome::Saved,
         "Keno.bpk", "#1569 Setup=15010800000"},
        {"question mark refused, asked again", 2, 6, 49, 0, 0, ThreeLottoSets, 6, {"Why?", "Why not"},
         {10127, 10059, 10127}, PickSaveOutcome::Saved, "Why not.bpk", "#76 Setup=20306490000"},
        {"name taken without regard to case", 2, 6, 49, 0, 0, ThreeLottoSets, 6, {"tAKEN"},
         {10127, 10061, 10127}, PickSaveOutcome::Cancelled, "", ""},
        {"dot names and a name past 250 bytes", 2, 6, 49, 0, 0, ThreeLottoSets, 6,
         {"..", ".", QString(251, 'x'), "a/b", "   "}, {10127, 10059, 10127, 10059, 10127, 10059, 10127, 10059, 10127},
         PickSaveOutcome::Cancelled, "", ""},
        {"no set selected", 2, 6, 49, 0, 0, {}, 6, {"Club"}, {10148}, PickSaveOutcome::NothingSelected, "", ""},
    };
    QList<RecordedMessage> asked;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        t.messages.shown.clear();
        t.messages.inputAnswers.clear();
        for (const QString& answer : c.answers)
            t.messages.inputAnswers.enqueue(answer);
        SetLottery(t.app.lottery, c.type, c.balls, c.highest, c.pbLow, c.pbHigh);
        const QMap<QString, QByteArray> before = Snapshot(t.app.folders.PickFolder);

        const PickSaveResult result = SaveBetPickFile(t.app, {c.sets, c.numbersToPlay});

        EXPECT_EQ(t.messages.numbers(), c.boxes);
        EXPECT_EQ(result.Outcome, c.outcome);
        for (const RecordedMessage& m : t.messages.shown)
            if (m.input)
                asked << m;
        QMap<QString, QByteArray> after = Snapshot(t.app.folders.PickFolder);
        if (c.fileName.isEmpty()) {
            EXPECT_EQ(after, before);
            continue;
        }
        EXPECT_EQ(result.Path, pik(c.fileName));
        ASSERT_TRUE(after.contains(c.fileName));
        const QByteArray written = after.take(c.fileName);
        EXPECT_EQ(after, before);  // nothing else touched
        if (c.bytes.startsWith('#')) {
            const QList<QByteArray> parts = c.bytes.mid(1).split(' ');
            EXPECT_EQ(written.size(), parts.at(0).toInt());
            EXPECT_EQ(written.left(17), parts.at(1));
        } else {
            EXPECT_EQ(written, c.bytes);
        }
        EXPECT_TRUE(BetPickFormat::IsSoundLength(written.size(), written));
        QFile::remove(pik(c.fileName));
    }
    // The default name is offered at every asking, a refused answer not kept.
    ASSERT_FALSE(asked.isEmpty());
    for (const RecordedMessage& m : asked) {
        EXPECT_EQ(m.defaultAnswer, "My winning set of numbers");
        EXPECT_TRUE(m.text.endsWith("extension .bpk")) << m.text.toStdString();
    }
}

// A failed write says 10025 and leaves no file of its own; a file another made under the name
// meanwhile is never replaced.
TEST_F(BetPickFileTest, FailedSaveLeavesNoFileAndNeverAnothers) {
    SetLottery(t.app.lottery, 2, 6, 49);
    const struct {
        const char* what;
        std::function<void()> fault;
        QMap<QString, QByteArray> left;
    } cases[] = {
        {"disk full", [&] { t.fileSystem.writeBudget = 20; }, {}},
        {"a file made under the name meanwhile",
         [&] { t.fileSystem.beforeRename = [&](const QString&, const QString& to) { writeBytes(to, "theirs"); }; },
         {{"Club.bpk", "theirs"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QDir(t.app.folders.PickFolder).removeRecursively();
        QDir().mkpath(t.app.folders.PickFolder);
        t.fileSystem.writeBudget = -1;
        t.fileSystem.beforeRename = nullptr;
        c.fault();
        t.messages.shown.clear();
        t.messages.inputAnswers.enqueue("Club");

        EXPECT_EQ(SaveBetPickFile(t.app, {ThreeLottoSets, 6}).Outcome, PickSaveOutcome::Failed);

        EXPECT_EQ(t.messages.numbers(), QList<int>({10127, 10025}));
        EXPECT_EQ(Snapshot(t.app.folders.PickFolder), c.left);
    }
}

// The rewrite keeps the file's own setup line and writes the count of the lines it writes, so
// the file always passes the start-up size test, even when its count was wrong before.
TEST_F(BetPickFileTest, RewriteWritesTheCountOfItsLines) {
    const QByteArray three = "Setup=20306490000\r\n01 02 03 04 05 06\r\n07 15 22 30 41 49\r\n11 12 13 14 15 16\r\n";
    const struct {
        const char* what;
        QByteArray before;
        QStringList lines;
        QByteArray after;
    } cases[] = {
        {"new order", three, {"11 12 13 14 15 16", "01 02 03 04 05 06", "07 15 22 30 41 49"},
         "Setup=20306490000\r\n11 12 13 14 15 16\r\n01 02 03 04 05 06\r\n07 15 22 30 41 49\r\n"},
        {"deletion", three, {"01 02 03 04 05 06", "11 12 13 14 15 16"},
         "Setup=20206490000\r\n01 02 03 04 05 06\r\n11 12 13 14 15 16\r\n"},
        {"update", three, {"01 02 03 04 05 06", "02 04 06 08 10 12", "11 12 13 14 15 16"},
         "Setup=20306490000\r\n01 02 03 04 05 06\r\n02 04 06 08 10 12\r\n11 12 13 14 15 16\r\n"},
        {"the only set deleted", "Setup=30105590135\r\n03 17 22 41 58 (09)\r\n", {}, "Setup=30005590135\r\n"},
        {"a count that was wrong", "Setup=20506490000\r\n01 02 03 04 05 06\r\n07 15 22 30 41 49\r\n",
         {"07 15 22 30 41 49"}, "Setup=20106490000\r\n07 15 22 30 41 49\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        writeBytes(pik("Mine.bpk"), c.before);
        EXPECT_TRUE(RewriteBetPickFile(t.app, pik("Mine.bpk"), c.lines));
        EXPECT_EQ(readBytes(pik("Mine.bpk")), c.after);
        EXPECT_TRUE(BetPickFormat::IsSoundLength(c.after.size(), c.after));
    }
    EXPECT_TRUE(t.messages.shown.isEmpty());
    EXPECT_TRUE(Snapshot(t.app.folders.StandbyFolder).isEmpty());
}

// A rewrite that fails leaves the file as it was: a write that fails, and a first line that cannot
// be read.
TEST_F(BetPickFileTest, FailedRewriteLeavesTheFileAsItWas) {
    const QByteArray sound = "Setup=20206490000\r\n01 02 03 04 05 06\r\n07 15 22 30 41 49\r\n";
    const QByteArray unreadable = "Setup=2x206490000\r\n01 02 03 04 05 06\r\n07 15 22 30 41 49\r\n";
    for (const QByteArray& before : {sound, unreadable}) {
        writeBytes(pik("Mine.bpk"), before);
        t.messages.shown.clear();
        bool armed = before == sound;
        t.fileSystem.beforeOpen = [&](const QString& path, QIODevice::OpenMode mode) {
            if (armed && path.startsWith(t.app.folders.PickFolder) && (mode & QIODevice::WriteOnly)) {
                armed = false;
                t.fileSystem.writeBudget = 10;
            } else {
                t.fileSystem.writeBudget = -1;
            }
        };
        EXPECT_FALSE(RewriteBetPickFile(t.app, pik("Mine.bpk"), {"01 02 03 04 05 06"}));
        EXPECT_EQ(readBytes(pik("Mine.bpk")), before);
        // The file never changed, so nothing was put back: the general message.
        EXPECT_EQ(t.messages.numbers(), QList<int>({10025}));
        EXPECT_EQ(Snapshot(t.app.folders.PickFolder).keys(), QStringList({"Mine.bpk"}));
    }
}

// The chooser lists a file only when its setup line fits the loaded lottery.
TEST(BetPickFile, CompatibilityWithTheLoadedLottery) {
    LotteryHeader keno, lotto, powerball;
    SetLottery(keno, 1, 20, 80, 0, 0, 2, 10);
    SetLottery(lotto, 2, 6, 49);
    SetLottery(powerball, 3, 5, 59, 1, 35);
    const struct {
        const char* line;
        const LotteryHeader& lottery;
        bool fits;
    } cases[] = {
        {"Setup=10510800000", keno, true},   // within MinPlay..MaxPlay, whatever BallsDrawn
        {"Setup=10502800000", keno, true},
        {"Setup=10511800000", keno, false},  // above MaxPlay
        {"Setup=10501800000", keno, false},
        {"Setup=10510700000", keno, false},  // another highest number
        {"Setup=20306490000", lotto, true},
        {"Setup=20306490135", lotto, true},  // Powerball columns not read for Lotto
        {"Setup=20305490000", lotto, false},
        {"Setup=30306490000", lotto, false},  // another type
        {"Setup=30205590135", powerball, true},
        {"Setup=30205590235", powerball, false},
        {"Setup=30205590136", powerball, false},
        {"Setup=30206590135", powerball, false},
    };
    for (const auto& c : cases) {
        const auto setup = BetPickFormat::ReadSetupLine(c.line);
        ASSERT_TRUE(setup) << c.line;
        EXPECT_EQ(BetPickFileFits(*setup, c.lottery), c.fits) << c.line;
    }
}

// A first line that cannot be read is damage (13): an empty file, a field that is no number, a
// line cut short.
TEST_F(BetPickFileTest, UnreadableSetupLineIsError13) {
    for (const QByteArray& bytes : {QByteArray(), QByteArray("Setup=2a306490000\r\n"), QByteArray("Setup=2030649\r\n")}) {
        writeBytes(pik("Bad.bpk"), bytes);
        EXPECT_EQ(ErrorNumber([&] { ReadBetPickSetup(t.fileSystem, pik("Bad.bpk")); }), 13) << bytes.constData();
        EXPECT_EQ(ErrorNumber([&] { ReadBetPickFile(t.fileSystem, pik("Bad.bpk")); }), 13) << bytes.constData();
    }
    writeBytes(pik("Good.bpk"), "Setup=30205590135\r\n");
    EXPECT_EQ(ReadBetPickSetup(t.fileSystem, pik("Good.bpk")), (BetPickFormat::Setup{3, 2, 5, 59, 1, 35}));
}

// The sets for the pick check: packed numbers, the Powerball after them for a Powerball lottery,
// and 10159 after loading when a number is beyond the highest (the sets kept).
TEST_F(BetPickFileTest, SetsLoadedForThePickCheck) {
    writeBytes(pik("Pb.bpk"), "Setup=30205590135\r\n03 17 22 41 58 (09)\r\n01 02 03 04 59 (35)\r\n");
    SetLottery(t.app.lottery, 3, 5, 59, 1, 35);
    PickFileSets sets = LoadPickFileSets(t.app, pik("Pb.bpk"));
    EXPECT_EQ(sets.OptionOrCount, 2);
    EXPECT_EQ(sets.NumbersToPlay, 5);
    EXPECT_EQ(sets.SetNumbers, QList<PackedText>({PackNumbers("031722415809"), PackNumbers("010203045935")}));
    EXPECT_FALSE(sets.BeyondHighest);
    EXPECT_TRUE(t.messages.shown.isEmpty());

    t.app.lottery.HighestNumber = 58;
    sets = LoadPickFileSets(t.app, pik("Pb.bpk"));
    EXPECT_TRUE(sets.BeyondHighest);
    EXPECT_EQ(sets.SetNumbers.size(), 2);
    EXPECT_EQ(t.messages.numbers(), QList<int>({10159}));

    // A Lotto lottery takes the numbers alone; a file with fewer set lines than it says is 62.
    writeBytes(pik("Lotto.bpk"), "Setup=20206490000\r\n01 02 03 04 05 06\r\n07 15 22 30 41 49\r\n");
    SetLottery(t.app.lottery, 2, 6, 49);
    EXPECT_EQ(LoadPickFileSets(t.app, pik("Lotto.bpk")).SetNumbers,
              QList<PackedText>({PackNumbers("010203040506"), PackNumbers("071522304149")}));
    writeBytes(pik("Short.bpk"), "Setup=20306490000\r\n01 02 03 04 05 06\r\n");
    EXPECT_EQ(ErrorNumber([&] { LoadPickFileSets(t.app, pik("Short.bpk")); }), 62);
}

// The editor reads the setup line as its own value and every set line as it stands; the loaded
// lottery stays as it was.
TEST_F(BetPickFileTest, EditorReadsTheFileApartFromTheLoadedLottery) {
    writeBytes(pik("Pb.bpk"), "Setup=30205590135\r\n03 17 22 41 58 (09)\r\n01 02 03 04 59 (35)\r\n");
    SetLottery(t.app.lottery, 2, 6, 49);
    const BetPickFileContent file = ReadBetPickFile(t.fileSystem, pik("Pb.bpk"));
    EXPECT_EQ(file.Setup, (BetPickFormat::Setup{3, 2, 5, 59, 1, 35}));
    EXPECT_EQ(file.SetLines, QStringList({"03 17 22 41 58 (09)", "01 02 03 04 59 (35)"}));
    EXPECT_EQ(t.app.lottery.LotteryType, 2);
    EXPECT_EQ(t.app.lottery.HighestNumber, 49);
}
