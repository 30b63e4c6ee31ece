// The new database's name and header, the list of a country's lotteries and the header rewrite.
#include "databases/new_database.h"

#include "core/database_file.h"
#include "core/folders.h"
#include "core/loaded_lottery.h"
#include "core/texts.h"
#include "platform/runtime_error.h"
#include "support/lottery_fixture.h"
#include "support/test_app.h"
#include "platform/file_system.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

// Tests create this as a local object instead of naming it in TEST_F, so one test can hold several
// and start again with an empty folder and no messages, as AFailedSaveLeavesNoFile does with t, u
// and v. ProgramFolder is set first, so that MakeFolders works from the test's own path.
struct NewDatabaseTest : TestApp {
    NewDatabaseTest() {
        app.folders.ProgramFolder = path("Quarvelline/");
        MakeFolders(app);
    }
    // The two parts are simply joined, so DatabaseFolder has to end with its separator.
    QString database(const QString& name) const { return app.folders.DatabaseFolder + name; }
    // Leaves a file of zero bytes, which is enough to take a name. WriteOnly also empties a file
    // that exists, so do not touch a name whose content still matters. The QFile destructor closes
    // it.
    void touch(const QString& name) const {
        QFile file(database(name));
        file.open(QIODevice::WriteOnly);
    }
    // Hidden entries and folders are listed too, so a work file left by a save shows up whatever
    // it is called. Sorting by name lets the result be compared with a fixed list.
    QStringList folderEntries() const {
        return QDir(app.folders.DatabaseFolder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
    }
};

// One record as the file holds it: 30 bytes of content filled up with blanks, then 4 more blanks,
// 34 in total. leftJustified does not cut longer content, so an expected text over 30 bytes gives
// a record of the wrong length and the size check notices it.
QByteArray Record(const QByteArray& content) { return content.leftJustified(30, ' ') + "    "; }

// A Lotto 6/49 of New York with one bonus ball that pays 3 to 6 and 5 with the bonus.
LotteryDraft NewYorkLotto() {
    LotteryDraft draft;
    draft.RegionPrefix = "Us";
    draft.StateCode = "ny";
    LotteryHeader& h = draft.header;
    h.CountryName = "United States";
    h.StateName = "New York";
    h.LotteryName = "Lotto";
    h.LotteryType = 2;
    h.BallsDrawn = 6;
    h.HighestNumber = 49;
    h.ExtraBallCount = 1;
    h.DrawsPerDay = 1;
    h.DrawDays = "0001001";
    // A position, counted from 0, stands for the numbers hit: the ones at 3, 4, 5 and 6 pay
    // without the bonus. In the extra flags the single 1 at position 5 pays five numbers with the
    // bonus.
    h.RegularPrizeFlags = "0001111000";
    h.ExtraPrizeFlags = "0000010000";
    return draft;
}

}  // namespace

// The 306 bytes of a new database of each type, with leftovers of another type reset as the last
// window resets them before it saves.
TEST(NewDatabase, WritesTheNineHeaderRecordsOfEachType) {
    LotteryDraft lotto = NewYorkLotto();
    lotto.header.MinPlay = 4;  // a leftover of a Keno answered before: reset
    lotto.header.KenoPrizeFlags = QString(56, '1');

    LotteryDraft keno;
    keno.RegionPrefix = "Cd";
    keno.StateCode = "qc";
    keno.header.CountryName = "Canada";
    keno.header.StateName = QString::fromUtf8("Québec");
    keno.header.LotteryName = "Banco";
    keno.header.LotteryType = 1;
    keno.header.BallsDrawn = 20;
    keno.header.HighestNumber = 70;
    keno.header.ExtraBallCount = 1;  // reset
    keno.header.PowerballHighest = 26;  // reset
    keno.header.MinPlay = 1;
    keno.header.MaxPlay = 10;
    keno.header.DrawsPerDay = 1;
    keno.header.DrawDays = "1111111";
    keno.header.RegularPrizeFlags = "1111111111";  // reset
    // The 56 flags are spread over three records of 20, 20 and 16. Zeros in the middle part and
    // ones around it make a swapped or shifted part visible.
    keno.header.KenoPrizeFlags = QString(20, '1') + QString(20, '0') + QString(16, '1');
    keno.header.LotteryComments = "Every day\r\nat 9";

    LotteryDraft powerball;
    powerball.RegionPrefix = "Us";
    powerball.StateCode = "ms";
    powerball.header.CountryName = "United States";
    powerball.header.StateName = "Multiple States";
    powerball.header.LotteryName = "Powerball";
    powerball.header.LotteryType = 3;
    powerball.header.BallsDrawn = 5;
    powerball.header.HighestNumber = 59;
    powerball.header.ExtraBallCount = 0;  // always one Powerball
    powerball.header.PowerballLowest = 1;
    powerball.header.PowerballHighest = 39;
    powerball.header.MinPlay = 3;  // reset
    powerball.header.DrawsPerDay = 2;
    powerball.header.DrawDays = "0001001";
    // Seven flags where the record has room for ten: the missing ones are zeros on the right, so
    // this is stored as 0000011000, ahead of the extra flags 1111110000.
    powerball.header.RegularPrizeFlags = "0000011";
    powerball.header.ExtraPrizeFlags = "1111110000";

    struct Case {
        LotteryDraft draft;
        const char* name;
        QList<QByteArray> records;
    };
    // The fourth record is one digit, seven pairs and one digit: 3055901013900002 is type 3, 05
    // balls, highest 59, 01 extra ball, Powerball 01 to 39, play 00 to 00 and 2 draws a day. The
    // file name joins region, state code, balls drawn and highest number, with k instead of the
    // balls for a Keno: Cd, qc, k, 70. The text of Québec is split after \xE9 because the b would
    // be read as one more hex digit.
    const Case cases[] = {
        {lotto, "Usny649a.db",
         {"United States", "New York", "Lotto", "2064901000000001", "0000100100011110000000010000",
          QByteArray(20, '0'), QByteArray(20, '0'), QByteArray(16, '0'), ""}},
        {keno, "Cdqck70a.db",
         {"Canada", "Qu\xE9" "bec", "Banco", "1207000000001101", "0111111100000000000000000000",
          QByteArray(20, '1'), QByteArray(20, '0'), QByteArray(16, '1'), "Every day\r\nat 9"}},
        {powerball, "Usms559a.db",
         {"United States", "Multiple States", "Powerball", "3055901013900002", "0000100100000110001111110000",
          QByteArray(20, '0'), QByteArray(20, '0'), QByteArray(16, '0'), ""}},
    };
    for (const Case& c : cases) {
        // A fresh folder for each case keeps the letter at a and lets folderEntries be compared
        // with one name.
        NewDatabaseTest t;
        // The cases are const and ResetUnusedValues changes the header in place, so it works on a
        // copy.
        LotteryDraft draft = c.draft;
        ResetUnusedValues(draft.header);
        const QString path = CreateDatabaseFile(t.fileSystem, t.app.folders.DatabaseFolder, draft);
        EXPECT_EQ(path, t.database(c.name));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << c.name;
        // In the fifth record a 0 comes first, then seven draw days, ten regular flags and ten
        // extra flags. For the Keno that is 0, 1111111 and twenty zeros, because its leftover
        // regular flags were reset.
        QByteArray expected;
        for (const QByteArray& record : c.records)
            expected += Record(record);
        // This checks the expectation itself: nine records of 34 bytes. A typing error in the
        // table is then not mistaken for an error of the writer.
        EXPECT_EQ(expected.size(), 306);
        EXPECT_EQ(file.readAll(), expected) << c.name;
        EXPECT_EQ(t.folderEntries(), QStringList({c.name})) << "no work file is left behind";
        // The program reads it back as it was meant.
        const LotteryHeader read = ReadDatabaseHeader(RealFileSystem(), path, QDate(2026, 12, 17));
        // Nine records are the header alone, so the new database holds no draw; a first draw would
        // become record 10.
        EXPECT_EQ(read.LastRecord, 9);
        EXPECT_EQ(read.LotteryName, draft.header.LotteryName);
    }
}

TEST(NewDatabase, TakesTheFirstFreeLetterWithoutRegardToCase) {
    NewDatabaseTest t;
    const LotteryDraft draft = NewYorkLotto();
    // Both saves use the same draft. The second finds a taken and moves on to b instead of
    // replacing the first file. QFileInfo drops the folder from the returned path.
    EXPECT_EQ(QFileInfo(CreateDatabaseFile(t.fileSystem, t.app.folders.DatabaseFolder, draft)).fileName(), "Usny649a.db");
    EXPECT_EQ(QFileInfo(CreateDatabaseFile(t.fileSystem, t.app.folders.DatabaseFolder, draft)).fileName(), "Usny649b.db");
    // A letter in another case is taken; a deleted a is free again.
    t.touch("USNY649C.DB");
    QFile::remove(t.database("Usny649a.db"));
    // The search looks at the folder again and starts from a, so a gap is filled before any later
    // letter is tried.
    EXPECT_EQ(FreeDatabaseFileName(t.app.folders.DatabaseFolder, "Usny649"), "Usny649a.db");
    t.touch("usny649a.db");
    // Now a, b and c are taken under three different spellings and d is the first one left. On a
    // disk that minds case, an exact comparison would offer a here, and two files would differ by
    // case alone.
    EXPECT_EQ(FreeDatabaseFileName(t.app.folders.DatabaseFolder, "Usny649"), "Usny649d.db");
    // A folder of that name takes it too.
    QDir(t.app.folders.DatabaseFolder).mkdir("Usny649d.db");
    EXPECT_EQ(FreeDatabaseFileName(t.app.folders.DatabaseFolder, "Usny649"), "Usny649e.db");
}

// Mississippi and Multiple States share the code "ms", so their lotteries share one stem.
TEST(NewDatabase, MississippiAndMultipleStatesShareTheirStem) {
    NewDatabaseTest t;
    LotteryDraft draft = NewYorkLotto();
    // The region comes before the state: it sets the prefix and the country and chooses a state of
    // its own, which ChooseState then replaces.
    ChooseRegion(t.app, draft, LotteryRegion::UnitedStates);
    const QList<StateEntry> states = RegionStates(t.app, LotteryRegion::UnitedStates);
    // The -1 stays when the name is not found. The assertion below asks for more than 0, so it
    // also rules out entry 0, the one of several states, and it stops the test before the index is
    // used.
    int mississippi = -1;
    for (int i = 0; i < states.size(); ++i)
        if (states[i].name == "Mississippi")
            mississippi = i;
    ASSERT_GT(mississippi, 0);
    ChooseState(draft, StateItemText(states[mississippi]));
    EXPECT_EQ(QFileInfo(CreateDatabaseFile(t.fileSystem, t.app.folders.DatabaseFolder, draft)).fileName(), "Usms649a.db");
    ChooseState(draft, StateItemText(states[0]));
    EXPECT_EQ(draft.header.StateName, "Multiple States");
    // The state names differ, yet both drafts give Us, ms, 6 and 49. The letter alone keeps the
    // two files apart.
    EXPECT_EQ(QFileInfo(CreateDatabaseFile(t.fileSystem, t.app.folders.DatabaseFolder, draft)).fileName(), "Usms649b.db");
}

// Europe and World take the code of the country's first two letters; a code that cannot stand in
// a file name stops the save with error 52 and no file.
TEST(NewDatabase, CountryCodesOfEuropeAndWorld) {
    struct Case {
        int region;
        const char* typed;
        const char* country;
        const char* code;
        const char* name;  // nullptr: error 52
    };
    // The typed text loses its outer blanks and gets a capital first letter. The code is its first
    // two characters in lower case, filled up with blanks: X gives "x " and so Wdx 549a.db. A
    // slash in the code would make Wd/e549a.db, which names a file in a folder Wd. The Spanish
    // name is split after \xB1 because the a would be read as a hex digit.
    const Case cases[] = {
        {LotteryRegion::Europe, "france", "France", "fr", "Eufr549a.db"},
        {LotteryRegion::Europe, "  espa\xC3\xB1" "a ", "Espa\xC3\xB1" "a", "es", "Eues549a.db"},
        {LotteryRegion::World, "X", "X", "x ", "Wdx 549a.db"},
        {LotteryRegion::World, "   ", "", "  ", "Wd  549a.db"},
        {LotteryRegion::World, "/etc", "/etc", "/e", nullptr},
        {LotteryRegion::Europe, "a:b", "A:b", "a:", nullptr},
        {LotteryRegion::World, "*star", "*star", "*s", nullptr},
        {LotteryRegion::World, "\"q", "\"q", "\"q", nullptr},
        {LotteryRegion::World, "x\x01", "X\x01", "x\x01", nullptr},
        {LotteryRegion::Europe, "\\\\net", "\\\\net", "\\\\", nullptr},
    };
    for (const Case& c : cases) {
        NewDatabaseTest t;
        LotteryDraft draft = NewYorkLotto();
        // Five balls with a highest number of 49 make the 549 in the expected names.
        draft.header.BallsDrawn = 5;
        // The region has to be set first: under Eu and Wd AcceptCountry takes the code from the
        // country, while under Us it leaves the code of the state alone.
        ChooseRegion(t.app, draft, c.region);
        EXPECT_EQ(draft.header.StateName, "n/a");
        AcceptCountry(t.app, draft, QString::fromUtf8(c.typed));
        EXPECT_EQ(draft.header.CountryName, QString::fromUtf8(c.country)) << c.typed;
        EXPECT_EQ(draft.StateCode, QString::fromUtf8(c.code)) << c.typed;
        if (c.name) {
            EXPECT_EQ(QFileInfo(CreateDatabaseFile(t.fileSystem, t.app.folders.DatabaseFolder, draft)).fileName(),
                      QString::fromUtf8(c.name));
            continue;
        }
        // The lottery of a new TestApp could be empty anyway, so a name is put in first to show
        // that the failed save cleared it.
        t.app.lottery.LotteryName = "Loaded";
        EXPECT_EQ(SaveNewDatabase(t.app, draft), SaveOutcome::Failed) << c.typed;
        EXPECT_EQ(t.messages.numbers(), QList<int>({10025})) << c.typed;
        // Message 10025 is the general one; the number in braces is the error that stopped the
        // save.
        EXPECT_TRUE(t.messages.last().text.endsWith("{52} Bad file name or number")) << c.typed;
        EXPECT_TRUE(t.app.lottery.LotteryName.isEmpty()) << "the lottery is cleared";
        EXPECT_TRUE(t.folderEntries().isEmpty()) << c.typed;
        EXPECT_FALSE(QFile::exists(t.path("etc549a.db")));
    }
}

TEST(NewDatabase, SaveNamesTheNewFileOrTheFullStem) {
    NewDatabaseTest t;
    const LotteryDraft draft = NewYorkLotto();
    QString saved;
    EXPECT_EQ(SaveNewDatabase(t.app, draft, &saved), SaveOutcome::Saved);
    // The caller gets the full path, while the message shows the bare file name and the folder
    // apart.
    EXPECT_EQ(saved, t.database("Usny649a.db"));
    ASSERT_EQ(t.messages.numbers(), QList<int>({10032}));
    EXPECT_EQ(t.messages.last().text,
              "This new lottery file ( Usny649a.db ) will be saved in the folder...   " + t.app.folders.DatabaseFolder);
    EXPECT_EQ(t.messages.last().buttons, 64);
    EXPECT_FALSE(t.messages.last().beep);

    // All eleven letters taken: message 30600 names the stem and nothing is written.
    for (char letter = 'b'; letter <= 'k'; ++letter)
        t.touch(QString("Usny649%1.db").arg(letter));
    const QStringList before = t.folderEntries();
    t.messages.shown.clear();
    EXPECT_EQ(SaveNewDatabase(t.app, draft), SaveOutcome::NoFreeName);
    ASSERT_EQ(t.messages.numbers(), QList<int>({30600}));
    EXPECT_TRUE(t.messages.last().text.contains("Usny649"));
    EXPECT_EQ(t.folderEntries(), before);
    // The file of the last letter still has zero bytes: a full stem does not end in writing over
    // it.
    EXPECT_EQ(QFileInfo(t.database("Usny649k.db")).size(), 0);
}

TEST(NewDatabase, AFailedSaveLeavesNoFile) {
    NewDatabaseTest t;
    // Two records end at byte 68 and the third at 102, so the budget runs out 2 bytes before the
    // end of the third. Part of the work file exists by then, and the empty folder below shows
    // that it is removed.
    t.fileSystem.writeBudget = 100;  // the disk fills up within the third record
    EXPECT_EQ(SaveNewDatabase(t.app, NewYorkLotto()), SaveOutcome::Failed);
    EXPECT_EQ(t.messages.numbers(), QList<int>({10025}));
    EXPECT_TRUE(t.messages.last().text.contains("{61}"));
    EXPECT_TRUE(t.folderEntries().isEmpty());

    // A text that no record can hold stops the save before any file is made.
    NewDatabaseTest u;
    LotteryDraft draft = NewYorkLotto();
    // The Greek letter is not in Windows-1252, the code page in which the records store their
    // text.
    draft.header.LotteryName = QString::fromUtf8("Lotto \u03A9");
    EXPECT_EQ(SaveNewDatabase(u.app, draft), SaveOutcome::Failed);
    EXPECT_TRUE(u.messages.last().text.contains("{13}"));
    EXPECT_TRUE(u.folderEntries().isEmpty());

    // A file that appears under the chosen name just before it is put in place is never replaced.
    NewDatabaseTest v;
    // The hook runs after the free name was chosen and before the rename, so the search cannot see
    // this file and the rename itself has to refuse. The local QFile closes at the end of the
    // lambda, with its bytes written before the rename goes on.
    v.fileSystem.beforeRename = [](const QString&, const QString& to) {
        QFile other(to);
        other.open(QIODevice::WriteOnly);
        other.write("someone else's");
    };
    EXPECT_EQ(SaveNewDatabase(v.app, NewYorkLotto()), SaveOutcome::Failed);
    QFile other(v.database("Usny649a.db"));
    ASSERT_TRUE(other.open(QIODevice::ReadOnly));
    EXPECT_EQ(other.readAll(), "someone else's");
    EXPECT_EQ(v.folderEntries(), QStringList({"Usny649a.db"}));
}

TEST(NewDatabase, RewritesTheHeaderAndKeepsEveryDraw) {
    NewDatabaseTest t;
    LotteryFixture fixture;
    // The first number runs from 1 to 40 and starts again, below the fixed 42 to 46, so each draw
    // has six different numbers in rising order. The changing number would betray a shifted or
    // exchanged record.
    for (int i = 0; i < 500; ++i)
        fixture.draw(QDate(2010, 1, 2).addDays(7 * i), {1 + i % 40, 42, 43, 44, 45, 46}, {7});
    const QString path = fixture.write(t.database("Cdon649a.db"));
    const QByteArray before = fixture.bytes();

    // The header is read first and three fields are changed, so the other values go back as they
    // were.
    LotteryHeader header = ReadDatabaseHeader(RealFileSystem(), path, QDate(2026, 12, 17));
    header.LotteryName = "Lotto Ontario";
    header.DrawDays = "0100100";
    header.LotteryComments = "Two\r\nlines";
    EXPECT_TRUE(RewriteDatabaseHeader(t.app, path, header));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray after = file.readAll();
    ASSERT_EQ(after.size(), before.size());
    // The header takes 306 bytes however long its texts are, so the draws start at the same place
    // and have to match byte for byte.
    EXPECT_EQ(after.mid(306), before.mid(306));
    EXPECT_EQ(after.mid(2 * 34, 34), Record("Lotto Ontario"));
    // The fifth record starts at byte 136: a 0, the new days 0100100, then the regular flags
    // 0000001111 and the extra flags 0000001000, which were not changed.
    EXPECT_EQ(after.mid(4 * 34, 34), Record("0010010000000011110000001000"));
    EXPECT_EQ(after.mid(8 * 34, 34), Record("Two\r\nlines"));
    EXPECT_TRUE(t.messages.shown.isEmpty());
}

TEST(NewDatabase, AFailedHeaderRewriteLeavesTheDatabaseAsItWas) {
    NewDatabaseTest t;
    LotteryFixture fixture;
    fixture.draw(QDate(2026, 12, 12), {1, 2, 3, 4, 5, 6}, {7});
    const QString path = fixture.write(t.database("Cdon649a.db"));
    LotteryHeader header = ReadDatabaseHeader(RealFileSystem(), path, QDate(2026, 12, 17));
    header.LotteryName = "Changed";

    // The budget ends inside the sixth record, bytes 170 to 203, when part of the new content has
    // already been written.
    t.fileSystem.writeBudget = 200;
    EXPECT_FALSE(RewriteDatabaseHeader(t.app, path, header));
    // A whole-file save: the file never changed, so no copy is said to be restored.
    EXPECT_EQ(t.messages.numbers(), QList<int>({10025}));
    EXPECT_TRUE(t.messages.last().text.endsWith("{61} Disk full (" + path + ")")) << t.messages.last().text.toStdString();
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), fixture.bytes());
    EXPECT_EQ(t.folderEntries(), QStringList({"Cdon649a.db"}));

    // A database that is gone is an error, never a new file.
    NewDatabaseTest u;
    // The header comes from a good file, so the missing database is the one reason for this
    // failure.
    EXPECT_FALSE(RewriteDatabaseHeader(u.app, u.database("Cdon649a.db"), header));
    EXPECT_TRUE(u.messages.last().text.contains("{53}"));
    EXPECT_TRUE(u.folderEntries().isEmpty());
    // Nor is a file shorter than its header ever grown into one.
    u.touch("Cdon649a.db");
    // The file exists here with zero bytes, so a check for existence alone would let it through.
    EXPECT_FALSE(RewriteDatabaseHeader(u.app, u.database("Cdon649a.db"), header));
    EXPECT_EQ(QFileInfo(u.database("Cdon649a.db")).size(), 0);
}

TEST(NewDatabase, RegionsAndTheirStatesInBothLanguages) {
    struct Case {
        int region;
        int language;
        int items;
        const char* country;
        const char* firstItem;  // the entry of several states or provinces
        const char* state;      // item 1, chosen with the region
        const char* code;
    };
    const Case cases[] = {
        {LotteryRegion::Australia, 0, 6, "Australia", "Multiple Provinces", "Queensland", "ql"},
        {LotteryRegion::Canada, 0, 13, "Canada", "Multiple Provinces", "Alberta", "ab"},
        {LotteryRegion::UnitedStates, 0, 52, "United States", "Multiple States", "Alabama", "al"},
        {LotteryRegion::Australia, 1, 6, "Australie", "Provinces communes", "Queensland", "ql"},
        {LotteryRegion::UnitedStates, 1, 52, "\xC3\x89tats-Unis", "\xC3\x89tats communs", "Alabama", "al"},
    };
    for (const Case& c : cases) {
        TestApp t;
        // The language is set before the first call because RegionStates and ChooseRegion take
        // their names from it: 0 is English and 1 is French.
        t.app.settings.LanguageIndex = c.language;
        const QList<StateEntry> states = RegionStates(t.app, c.region);
        ASSERT_EQ(states.size(), c.items);
        EXPECT_EQ(states[0].name, QString::fromUtf8(c.firstItem));
        LotteryDraft draft;
        ChooseRegion(t.app, draft, c.region);
        EXPECT_EQ(draft.RegionPrefix, RegionPrefixOf(c.region));
        EXPECT_EQ(draft.header.CountryName, QString::fromUtf8(c.country));
        EXPECT_EQ(draft.header.StateName, c.state);
        EXPECT_EQ(draft.StateCode, c.code);
    }
    // The names of each language, in one order with the same codes.
    TestApp t;
    const QList<StateEntry> english = RegionStates(t.app, LotteryRegion::UnitedStates);
    t.app.settings.LanguageIndex = 1;
    const QList<StateEntry> french = RegionStates(t.app, LotteryRegion::UnitedStates);
    // The comparison below adds 0 or 1 for each entry. The codes have to agree index by index,
    // since file names are built from them and must not change with the language.
    int differ = 0;
    for (int i = 0; i < english.size(); ++i) {
        EXPECT_EQ(english[i].code, french[i].code);
        differ += english[i].name != french[i].name;
    }
    EXPECT_EQ(differ, 12);  // eleven states and the entry of several
    EXPECT_EQ(english[48].name, "Washington DC");
    EXPECT_EQ(english[38].name, "Pennsylvia");
    EXPECT_EQ(french[34].name, "Dakota du Nord");
    EXPECT_TRUE(RegionStates(t.app, LotteryRegion::Europe).isEmpty());
    // The language is still French here, hence the French name.
    const QList<StateEntry> canada = RegionStates(t.app, LotteryRegion::Canada);
    EXPECT_EQ(canada[6].name, QString::fromUtf8("Nouvelle \u00C9cosse"));
    EXPECT_EQ(canada[6].code, "ns");
}

TEST(NewDatabase, StateChoiceAndTheCountryOfEitherLanguage) {
    TestApp t;
    t.app.settings.LanguageIndex = 1;
    LotteryDraft draft;
    ChooseRegion(t.app, draft, LotteryRegion::UnitedStates);
    const StateEntry carolina = RegionStates(t.app, LotteryRegion::UnitedStates)[34 - 1];
    ASSERT_EQ(carolina.name, "Caroline du Nord");
    const QString item = StateItemText(carolina);
    // The code travels at the end of the item behind 50 blanks, so ChooseState gets both name and
    // code from the text and needs neither the app nor the language.
    EXPECT_EQ(item, "Caroline du Nord" + QString(50, ' ') + "nc");
    ChooseState(draft, item);
    EXPECT_EQ(draft.header.StateName, "Caroline du Nord");
    EXPECT_EQ(draft.StateCode, "nc");
    // The French region names of the United States and Australia are stored in English, whatever
    // the region; other texts are taken as typed.
    AcceptCountry(t.app, draft, QString::fromUtf8("États-Unis"));
    EXPECT_EQ(draft.header.CountryName, "United States");
    EXPECT_EQ(draft.StateCode, "nc");
    // With this prefix the code follows the country, so nc gives way to au below.
    draft.RegionPrefix = "Wd";
    AcceptCountry(t.app, draft, QString::fromUtf8("Australie"));
    EXPECT_EQ(draft.header.CountryName, "Australia");
    EXPECT_EQ(draft.StateCode, "au");
    AcceptCountry(t.app, draft, "United States");
    EXPECT_EQ(draft.header.CountryName, "United States");
    AcceptCountry(t.app, draft, QString::fromUtf8("états-Unis"));  // capitalised, then matched
    EXPECT_EQ(draft.header.CountryName, "United States");
}

TEST(NewDatabase, ListsTheLotteriesOfACountry) {
    NewDatabaseTest t;
    // The fixture writes a complete database. The header supplies the texts that are matched and
    // shown, and the file name decides the region and the place in the list.
    const auto write = [&t](const QString& name, const QString& country, const QString& state, const QString& lottery) {
        LotteryFixture fixture;
        fixture.country = country;
        fixture.state = state;
        fixture.name = lottery;
        fixture.write(t.database(name));
    };
    write("Cdon649a.db", "Canada", "Ontario", "Lotto 6/49");
    write("cdqc649a.db", "Canada", QString::fromUtf8("Québec"), "Lotto Max");
    write("Wdin649a.db", "India", "n/a", "Lotto India");
    write("Wdid649a.db", "Indonesia", "n/a", "Toto");
    write("Eufr549a.db", "France", "n/a", "Loto");
    write("Xxca649a.db", "Canada", "Ontario", "Other region");
    write("Cdon649b.DB", "Canada", "Ontario", "Upper-case extension");
    // The underscore is there because short is a keyword. The six bytes do name the right country,
    // so it is the unreadable header that leaves the file out. It is closed before the listing so
    // that the bytes are on the disk.
    QFile short_(t.database("Cdab649a.db"));
    short_.open(QIODevice::WriteOnly);
    short_.write("Canada");  // cannot be read: left out
    short_.close();

    const QString gap = "     ";
    // The order is that of the file names without regard to case: Cdon649a.db, Cdon649b.DB,
    // cdqc649a.db. Xx is the prefix of no region, so that lottery is missing although its country
    // matches.
    EXPECT_EQ(ListCountryLotteries(t.app, "Canada"),
              QStringList({"{Ontario}" + gap + "Lotto 6/49", "{Ontario}" + gap + "Upper-case extension",
                           QString::fromUtf8("{Québec}") + gap + "Lotto Max"}));
    // A part of the name in any case is enough. Where the state is n/a, the country stands in the
    // braces, and Wdid649a.db before Wdin649a.db puts Indonesia first.
    EXPECT_EQ(ListCountryLotteries(t.app, "ind"),
              QStringList({"{Indonesia}" + gap + "Toto", "{India}" + gap + "Lotto India"}));
    EXPECT_EQ(ListCountryLotteries(t.app, "Germany"), QStringList({LoadText(t.app, 861)}));
    // An empty country is in every record 1: every database of a region.
    EXPECT_EQ(ListCountryLotteries(t.app, "").size(), 6);

    t.app.settings.LanguageIndex = 1;
    NewDatabaseTest empty;
    empty.app.settings.LanguageIndex = 1;
    EXPECT_EQ(ListCountryLotteries(empty.app, "Canada"), QStringList({" ------------------  aucune  ------------------"}));
}

TEST(NewDatabase, CommentsKeepTheirLineBreaksAsCrLf) {
    EXPECT_EQ(CommentText(" Two\nlines "), "Two\r\nlines");
    // A pair that is already there stays one break, and a lone CR becomes a pair.
    EXPECT_EQ(CommentText("a\r\nb\rc"), "a\r\nb\r\nc");
    EXPECT_EQ(CommentText(" "), "");
    // The length is that of the converted text: 3 letters, 2 for the break and 5 letters, although
    // 9 characters were given.
    EXPECT_EQ(CommentLength("Two\nlines"), 10);
    EXPECT_EQ(CommentLength("Two\r\nlines"), 10);
    // The euro sign and œ are in Windows-1252 but not in Latin-1, so a test against Latin-1 would
    // wrongly refuse them.
    EXPECT_TRUE(FitsWindows1252(QString::fromUtf8("Québec € œ")));
    EXPECT_FALSE(FitsWindows1252(QString::fromUtf8("Ω")));
}
