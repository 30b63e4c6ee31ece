/*
 * Checks currency lists from single lines of text up to the files on disk. The first tests call
 * plain functions that cut a key out of a line, use such keys to find the current line for a name,
 * and build and sort entries. The later ones write lists into a temporary program folder and
 * compare raw bytes, which pins the code page and the line ends too. The last test starts the
 * program twice, because the first run alone installs the lists.
 */
#include "core/currency_list.h"
#include "core/startup.h"
#include "core/windows1252.h"
#include "platform/single_instance.h"
#include "support/test_app.h"
#include "support/test_files.h"

#include <QDir>
#include <gtest/gtest.h>

namespace {
// The folder name ends in a slash because the tests append file names to it directly, and the
// folder has to exist before a list can be written there.
struct CurrencyListTest : ::testing::Test {
    TestApp t;
    void SetUp() override {
        t.app.folders.ProgramFolder = t.path("Quarvelline/");
        QDir().mkpath(t.app.folders.ProgramFolder);
    }
};
}  // namespace

TEST(CurrencyList, KeyOfALine) {
    struct Case {
        const char* line;
        const char* key;  // nullptr: no key
    };
    // The key starts after the first bracket, or at the start of a line without one, and loses its
    // last character whatever that is. So "Euros" gives "Euro", and "(Dollars)United States" loses
    // its final s. "Pesos()" leaves an empty key, while "Pesos(" has nothing after the bracket to
    // cut and gives no key.
    const Case cases[] = {
        {"Dollars(Canada)", "Canada"},
        {"(Dollars)United States", "Dollars)United State"},
        {"Euros", "Euro"},
        {"Pesos()", ""},
        {"", nullptr},
        {"Pesos(", nullptr},
        {"A(B(C)", "B(C"},
    };
    for (const Case& c : cases) {
        const std::optional<QString> key = CurrencyKey(QString::fromUtf8(c.line));
        if (c.key)
            EXPECT_EQ(key.value_or("<none>"), QString::fromUtf8(c.key)) << c.line;
        else
            EXPECT_FALSE(key.has_value()) << c.line;
    }
}

TEST(CurrencyList, CurrentEntry) {
    const QStringList french = {"Couronnes(Danemark)", "Dollars(Australie)", "Dollars(Canada)", "Euros(France)"};
    struct Case {
        QStringList lines;
        const char* name;
        int index;
    };
    // An equal line is taken first. Failing that, the last line whose key occurs in the name wins:
    // "Canad" and "Canada" both occur in "Dollars(Canada)", so index 1 is current. With no match
    // it is the first line, and an empty list gives -1.
    const Case cases[] = {
        {french, "Dollars(Canada)", 2},
        // The key "Canada" is contained in a misspelt name.
        {french, "Dollards(Canada)", 2},
        {french, "Yens(Japon)", 0},
        // An equal line wins over a later line whose key is contained.
        {{"Dollars(Canada)", "Xyz(Canad)"}, "Dollars(Canada)", 0},
        {{"Xyz(Canad)", "Zed(Canada)"}, "Dollars(Canada)", 1},
        // An empty key never makes a line current.
        {{"Euros(France)", "Pesos()"}, "Dollars(Canada)", 0},
        {{"", "Pesos(", "Euros(France)"}, "Euros(France) ", 2},
        {{}, "Euros(France)", -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CurrentCurrencyIndex(c.lines, QString::fromUtf8(c.name)), c.index) << c.name;

    // A list of any length.
    QStringList many;
    for (int i = 0; i < 600; ++i)
        many << QStringLiteral("Coin%1(Land%1)").arg(i, 3, 10, QLatin1Char('0'));
    EXPECT_EQ(CurrentCurrencyIndex(many, "Coin450(Land450)"), 450);
    EXPECT_EQ(CurrentCurrencyIndex(many, "Other(Land599)"), 599);
}

TEST(CurrencyList, NewEntryAndOrder) {
    EXPECT_EQ(NewCurrencyEntry("dinars of the north", "freedonia"), "Dinars of the north(Freedonia)");
    EXPECT_EQ(SortCurrencyEntries({"euros(France)", "Dollars(Canada)", "(Dollars)United States", "Euros(Belgique)"}),
              QStringList({"(Dollars)United States", "Dollars(Canada)", "Euros(Belgique)", "euros(France)"}));
}

// Capitalising keeps a new entry in the list's code page: a letter whose capital Windows-1252
// cannot hold stays as typed, and the entry is written.
TEST_F(CurrencyListTest, NewEntriesStayInTheListsCodePage) {
    const QString path = t.app.folders.ProgramFolder + "Currency.txt";
    const QString entry = NewCurrencyEntry(QString::fromUtf8("µ-ducats"), QString::fromUtf8("ÿland"));
    // The capital of µ is a Greek letter outside Windows-1252, so µ stays and is written as byte
    // B5. The capital of ÿ has a place there, byte 9F, and is used.
    EXPECT_EQ(entry, QString::fromUtf8("µ-ducats(Ÿland)"));
    WriteCurrencyList(t.fileSystem, path, {entry});
    EXPECT_EQ(readBytes(path), QByteArray("\xB5-ducats(\x9Fland)\r\n"));
}

TEST_F(CurrencyListTest, WritesAndReadsBackWindows1252Lines) {
    const QString path = t.app.folders.ProgramFolder + "Monnaie.txt";
    // A missing file gives no value, which a caller can tell from the empty list that an empty
    // file gives.
    EXPECT_FALSE(ReadCurrencyList(t.fileSystem, path).has_value());
    WriteCurrencyList(t.fileSystem, path, {"Dollars(Canada)", QString::fromUtf8("Réaux(Brésil)")});
    // The literal is split after E9 because the letter a that follows would be read as another hex
    // digit.
    EXPECT_EQ(readBytes(path), QByteArray("Dollars(Canada)\r\nR\xE9" "aux(Br\xE9sil)\r\n"));
    EXPECT_EQ(ReadCurrencyList(t.fileSystem, path).value(),
              QStringList({"Dollars(Canada)", QString::fromUtf8("Réaux(Brésil)")}));
    // An empty file is a list without lines.
    writeBytes(path, "");
    EXPECT_EQ(ReadCurrencyList(t.fileSystem, path).value(), QStringList());
}

TEST_F(CurrencyListTest, AFailedWriteLeavesTheListWhole) {
    const QString path = t.app.folders.ProgramFolder + "Currency.txt";
    writeBytes(path, "Euros(France)\r\n");
    // Three bytes are fewer than the first line needs, so the write stops part-way.
    t.fileSystem.writeBudget = 3;
    EXPECT_EQ(ErrorNumber([&] { WriteCurrencyList(t.fileSystem, path, {"Euros(France)", "Yen(Japan)"}); }), 61);
    EXPECT_EQ(readBytes(path), QByteArray("Euros(France)\r\n"));
    t.fileSystem.writeBudget = -1;
    // A text that Windows-1252 cannot hold never reaches the file.
    EXPECT_NE(ErrorNumber([&] { WriteCurrencyList(t.fileSystem, path, {QString::fromUtf8("Рубли(Россия)")}); }), 0);
    EXPECT_EQ(readBytes(path), QByteArray("Euros(France)\r\n"));
    // The listing would show a work file left behind by either failed write.
    EXPECT_EQ(QDir(t.app.folders.ProgramFolder).entryList(QDir::Files), QStringList({"Currency.txt"}));
}

TEST_F(CurrencyListTest, ShippedListsAreSortedAndHoldTheDefaults) {
    for (const int language : {0, 1}) {
        const QByteArray bytes = ShippedCurrencyList(language);
        ASSERT_TRUE(bytes.endsWith("\r\n"));
        QStringList lines = FromWindows1252(bytes).split("\r\n");
        // The last line end leaves an empty string after the split. It is no entry and would fail
        // the order and key checks.
        lines.removeLast();
        EXPECT_EQ(SortCurrencyEntries(lines), lines) << language;
        EXPECT_TRUE(lines.contains(DefaultCurrencyEntry(language))) << language;
        for (const QString& line : lines)
            EXPECT_FALSE(CurrencyKey(line).value_or("").isEmpty()) << line.toStdString();
    }
}

TEST_F(CurrencyListTest, FirstRunInstallsTheListsAndKeepsAnExtendedOne) {
    writeBytes(t.app.folders.ProgramFolder + "Monnaie.txt", "Mine(Ici)\r\n");
    InstallCurrencyLists(t.app);
    EXPECT_EQ(readBytes(t.app.folders.ProgramFolder + "Currency.txt"), ShippedCurrencyList(0));
    EXPECT_EQ(readBytes(t.app.folders.ProgramFolder + "Monnaie.txt"), QByteArray("Mine(Ici)\r\n"));
}

TEST(CurrencyListStartup, OnlyTheFirstRunPutsTheListsInPlace) {
    TestApp t;
    ASSERT_EQ(RunStartupSequence(t.app).outcome, StartupOutcome::Ready);
    ASSERT_TRUE(t.app.settings.FirstRun);
    const QString english = t.app.folders.ProgramFolder + "Currency.txt";
    EXPECT_EQ(readBytes(english), ShippedCurrencyList(0));
    EXPECT_EQ(readBytes(t.app.folders.ProgramFolder + "Monnaie.txt"), ShippedCurrencyList(1));
    // A later start leaves a list the user removed alone.
    QFile::remove(english);
    // The lock taken by the first start is released before the same process starts a second time.
    ReleaseInstanceLock();
    ASSERT_EQ(RunStartupSequence(t.app).outcome, StartupOutcome::Ready);
    EXPECT_FALSE(t.app.settings.FirstRun);
    EXPECT_FALSE(QFile::exists(english));
    ReleaseInstanceLock();
}
