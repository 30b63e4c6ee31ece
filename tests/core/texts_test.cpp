/*
 * Checks that texts are found by number in the current language, that arguments are merged into
 * them, and that message and input boxes pass the result on. Each test that needs an app builds
 * its own TestApp, whose messages object records what was shown and hands out queued answers. The
 * parser and composer are tested directly, without an app. The last test scans the program's
 * sources and looks up the numbers it finds in the loaded table.
 */
#include "platform/runtime_error.h"
#include "core/texts.h"
#include "support/test_app.h"

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>

TEST(Texts, ProductNameAndNoDatabaseInBothLanguages) {
    TestApp t;
    EXPECT_EQ(LoadText(t.app, 51), "Quarvelline");
    EXPECT_EQ(LoadText(t.app, 507), "No lottery database file loaded !");
    // The language is read at each lookup, so the same app gives the French text as soon as the
    // index changes.
    t.app.settings.LanguageIndex = 1;
    EXPECT_EQ(LoadText(t.app, 51), "Quarvelline");
    EXPECT_EQ(LoadText(t.app, 507), QString::fromUtf8("Aucune base de données de loterie chargée !"));
}

TEST(Texts, MissingNumberRaisesResourceError) {
    TestApp t;
    // Caught by hand because the error number matters, not just that something is thrown.
    try {
        LoadText(t.app, 4999);
        FAIL() << "no error raised";
    } catch (const RuntimeError& e) {
        EXPECT_EQ(e.number, 326);
    }
}

TEST(Texts, LineBreaksAreUnescaped) {
    TestApp t;
    EXPECT_TRUE(LoadText(t.app, 10025).contains("\n\nError found  :  "));
}

TEST(Texts, ParseRefusesMalformedRowsAndDuplicates) {
    QHash<int, QString> table;
    EXPECT_THROW(StringTable::parse("12\tonly English\n", "x.tsv", table), RuntimeError);
    EXPECT_THROW(StringTable::parse("abc\tA\tB\n", "x.tsv", table), RuntimeError);
    EXPECT_THROW(StringTable::parse("7\tA\tB\n7\tC\tD\n", "x.tsv", table), RuntimeError);
    // A row whose French slot is another row's number, in either order.
    for (const char* rows : {"5051\tA\tB\n51\tC\tD\n", "51\tC\tD\n5051\tA\tB\n"}) {
        // A new table for each order, so the second run cannot fail merely on rows left by the
        // first. French texts sit 5000 above the English ones, so row 5051 clashes with the French
        // slot of row 51.
        QHash<int, QString> fresh;
        EXPECT_THROW(StringTable::parse(rows, "x.tsv", fresh), RuntimeError) << rows;
    }
}

// Modes for each argument: 0 leaves it out, 1 puts it before the text, 2 after it, and 3 in place
// of the bar.
struct CompositionCase {
    int first, second;
    const char* expected;  // nullptr: nothing shown
};

TEST(Texts, ComposeMessageTable) {
    const QString text = "head|tail";
    // In {3, 2}, A replaces the bar to give "headAtail", then B is appended to give "headAtailB".
    // Order counts: {1, 2} is a known pair, while {0, 1} gives no result.
    const CompositionCase cases[] = {
        {0, 0, "head|tail"},     {1, 0, "Ahead|tail"},  {2, 0, "head|tailA"}, {3, 0, "headAtail"},
        {1, 2, "Ahead|tailB"},   {1, 3, "AheadBtail"},  {3, 2, "headAtailB"}, {2, 2, nullptr},
        {0, 1, nullptr},         {4, 0, nullptr},       {0, 10, nullptr},     {0, 12, nullptr},
        {-1, 10, nullptr},
    };
    for (const auto& c : cases) {
        const auto result = ComposeMessage(text, c.first, "A", c.second, "B");
        if (c.expected)
            EXPECT_EQ(result.value_or("<none>"), c.expected) << c.first << "," << c.second;
        else
            EXPECT_FALSE(result.has_value()) << c.first << "," << c.second;
    }
    // Mode 3 on a text without "|" keeps only the argument.
    EXPECT_EQ(ComposeMessage("no bar", 3, "A", 0, "").value(), "A");
}

TEST(Texts, ShowMessageRecordsNumberTitleAndButtons) {
    TestApp t;
    t.messages.answers.enqueue(MsgBox::YesPressed);
    EXPECT_EQ(ShowMessage(t.app, 10025,
                          {.after = "{53} File not found", .buttons = 292, .beep = false}), MsgBox::YesPressed);
    ASSERT_EQ(t.messages.shown.size(), 1);
    EXPECT_EQ(t.messages.last().number, 10025);
    EXPECT_EQ(t.messages.last().title, "Quarvelline");
    EXPECT_TRUE(t.messages.last().text.endsWith("Error found  :  {53} File not found"));
    EXPECT_EQ(t.messages.last().buttons, 292);
    EXPECT_FALSE(t.messages.last().beep);
}

// Three arguments make no pair of the table: nothing is shown.
TEST(Texts, UnknownModePairShowsNothing) {
    TestApp t;
    // With no box shown there is no button to report, so the result is 0.
    EXPECT_EQ(ShowMessage(t.app, 51, {.before = "a", .inBar = "b", .after = "c"}), 0);
    EXPECT_TRUE(AskText(t.app, 51, {.before = "a", .inBar = "b", .after = "c", .answer = "x"}).isEmpty());
    EXPECT_TRUE(t.messages.shown.isEmpty());
}

// Each named place gives the composition of its mode in the table.
TEST(Texts, NamedArgumentsTakeTheirPlaces) {
    TestApp t;
    ShowMessage(t.app, 10025, {.before = "A", .after = "B"});
    ShowMessage(t.app, 10061, {.inBar = "A"});
    const QString text10025 = LoadText(t.app, 10025), text10061 = LoadText(t.app, 10061);
    ASSERT_EQ(t.messages.shown.size(), 2);
    EXPECT_EQ(t.messages.shown[0].text, "A" + text10025 + "B");
    EXPECT_EQ(t.messages.shown[1].text, ComposeMessage(text10061, 3, "A", 0, QString()).value());
}

TEST(Texts, AskTextCancelledGivesEmptyText) {
    TestApp t;
    // No answer is queued here, which counts as cancelling. The box is still recorded, with its
    // default answer, but that default is not returned.
    EXPECT_TRUE(AskText(t.app, 51, {.answer = "10"}).isEmpty());
    ASSERT_EQ(t.messages.shown.size(), 1);
    EXPECT_EQ(t.messages.last().defaultAnswer, "10");
    t.messages.inputAnswers.enqueue("5");
    EXPECT_EQ(AskText(t.app, 51, {.answer = "10"}), "5");
}

// Every text number written in the code exists in English and in French.
TEST(Texts, EveryNumberUsedByTheCodeExistsInBothLanguages) {
    const StringTable& table = StringTable::instance();
    // Matches calls whose first argument is a plain name or member path and whose second is a
    // literal number, as 51 in LoadText(t.app, 51). A number that is not written there is found
    // only through the Txt marker.
    const QRegularExpression call(
        R"((?:LoadText|ShowMessage|AskText|ShowErrorMessage)\(\s*[\w.\->]+\s*,\s*(\d+))");
    const QRegularExpression marker(R"(\bTxt\(\s*(\d+)\s*\))");
    int found = 0;
    QDirIterator it(QStringLiteral(QV_SOURCE_DIR "/src"), {"*.cpp", "*.h"}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QString source = QString::fromUtf8(f.readAll());
        for (const auto* re : {&call, &marker}) {
            auto matches = re->globalMatch(source);
            while (matches.hasNext()) {
                const int number = matches.next().captured(1).toInt();
                ++found;
                // Expectations that do not stop the test, so one run lists each missing number
                // with its file.
                EXPECT_TRUE(table.contains(number)) << "text " << number << " missing, used in " << file.toStdString();
                EXPECT_TRUE(table.contains(number + 5000))
                    << "French text " << number + 5000 << " missing, used in " << file.toStdString();
            }
        }
    }
    // Without this, a wrong source folder or a broken pattern would find nothing and the test
    // would pass.
    EXPECT_GT(found, 0);
}
