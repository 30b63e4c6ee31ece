// The new bet pool wizard, driven offscreen in a temporary program folder.
#include "pools/ui/FrmBPNew.h"

#include "core/folders.h"
#include "core/number_codes.h"
#include "support/bet_pool_fixture.h"
#include "support/test_app.h"
#include "support/ui/text_faults.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Gives each test a program folder of its own and a fixed date. ProgramFolder is set before
// MakeFolders runs, and both come before a window is built, since the window looks for pools in
// PoolFolder as soon as it lists them.
struct NewPoolTest : TestApp {
    NewPoolTest() {
        app.folders.ProgramFolder = path("Quarvelline/");
        MakeFolders(app);
        // The wizard fills its date boxes from this clock, and the same date ends up in the file,
        // so the expected texts and bytes do not depend on the day the tests run.
        clock.todayValue = QDate(2003, 1, 9);
    }
    // A file that cannot be opened gives an empty array, so a pool that was not written fails the
    // byte comparison instead of stopping the run.
    QByteArray read(const QString& name) const {
        QFile file(app.folders.PoolFolder + name);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // Hidden files are listed too, so a leftover with a dotted name also fails the checks on the
    // folder.
    QStringList poolFiles() const { return QDir(app.folders.PoolFolder).entryList(QDir::Files | QDir::Hidden); }
};

// Builds the expected bytes of a pool without players: the nine characters given, a zero amount,
// the date code, four zeros and 22 blanks. The date goes through DateCode, so these tests check
// where the code stands and not how it is formed.
QByteArray Header(const char* numbers, const QDate& date) {
    return QByteArray(numbers) + "00.00" + DateCode(date) + "0000" + QByteArray(22, ' ');
}

}  // namespace

TEST(FrmBPNew, ThreePoolsByteForByte) {
    struct Case {
        int type;
        const char* name;
        const char* file;
        const char* numbers;
    };
    // The first digit of numbers repeats type. The names cover three spellings: an extension in
    // capitals is dropped and written back as .bpl, a lower case first letter is raised, and a
    // plain name is kept.
    const Case cases[] = {{2, "mypool.BPL", "Mypool.bpl", "206490000"},
                          {1, "keno club", "Keno club.bpl", "110700000"},
                          {3, "Power", "Power.bpl", "305450145"}};
    // Each case gets a new folder and window, because a finished wizard has closed and its pool
    // would show up in the next case's list. A failed ASSERT leaves the whole test, so later cases
    // are then not run.
    for (const Case& c : cases) {
        NewPoolTest t;
        FrmBPNew window(t.app);
        EXPECT_TRUE(window.OpLotto->isChecked());
        (c.type == 1 ? window.OpKeno : c.type == 3 ? window.OpPBall : window.OpLotto)->setChecked(true);
        window.ImgNext_Click();
        ASSERT_EQ(window.page(), 2);
        EXPECT_EQ(window.TxtName->text(), "My Bet Pool");
        EXPECT_EQ(window.TxtDay->text() + "/" + window.TxtMonth->text() + "/" + window.TxtYear->text(), "09/01/2003");
        // An empty Pool folder still gives one line in the list, a placeholder and not a pool.
        EXPECT_EQ(window.LstPool->item(0)->text(), "   ----------  none  ----------");
        window.TxtName->setText(c.name);
        window.ImgNext_Click();
        ASSERT_EQ(window.page(), 3);
        EXPECT_EQ(window.Label5->text(), "Create");
        // The third click, on page 3, is the one that writes the file. The first two only move
        // from page to page.
        window.ImgNext_Click();
        EXPECT_EQ(t.poolFiles(), QStringList({c.file}));
        EXPECT_EQ(t.read(c.file), Header(c.numbers, QDate(2003, 1, 9)));
        ASSERT_EQ(t.messages.numbers(), QList<int>({10063}));
        EXPECT_TRUE(t.messages.last().text.startsWith(QString(c.file) + " has been created successfully."));
        EXPECT_EQ(window.result(), QDialog::Accepted);
    }
}

TEST(FrmBPNew, NamePageRefusals) {
    NewPoolTest t;
    // The pool has to be on disk before the window is built for the name page to list it and
    // refuse its name.
    BetPoolFixture().write(t.app.folders.PoolFolder + "club.bpl");
    FrmBPNew window(t.app);
    window.ImgNext_Click();
    EXPECT_EQ(window.LstPool->item(0)->text(), "club");
    // Names are compared without regard to case or extension, so CLUB and Club.bpl both collide
    // with club.bpl. Blanks alone and a bare .BPL leave no name at all, while a path or a leading
    // dot is refused as a bad name. The dates fail on a day that does not exist, a year of three
    // digits and an empty box.
    const struct {
        const char* name;
        const char* year;
        const char* month;
        const char* day;
        int message;
    } cases[] = {
        {"CLUB", "2003", "01", "09", 10061},     {"Club.bpl", "2003", "01", "09", 10061},
        {"   ", "2003", "01", "09", 10060},      {".BPL", "2003", "01", "09", 10060},
        {"../elsewhere", "2003", "01", "09", 10059}, {".hidden", "2003", "01", "09", 10059},
        {"Fine", "2003", "02", "31", 10012},     {"Fine", "999", "01", "09", 10012},
        {"Fine", "", "01", "09", 10012},
    };
    for (const auto& c : cases) {
        // One window serves all the cases, so the messages of the case before must go for the list
        // to hold just this one.
        t.messages.shown.clear();
        window.TxtName->setText(c.name);
        window.TxtYear->setText(c.year);
        window.TxtMonth->setText(c.month);
        window.TxtDay->setText(c.day);
        window.ImgNext_Click();
        EXPECT_EQ(window.page(), 2) << c.name;
        EXPECT_EQ(t.messages.numbers(), QList<int>({c.message})) << c.name << " " << c.year;
        // A name that comes out empty is replaced by the default one.
        if (c.message == 10060) {
            EXPECT_EQ(window.TxtName->text(), "My Bet Pool");
        }
    }
    // A blank box puts today back; an impossible date keeps what was typed.
    EXPECT_EQ(window.TxtYear->text(), "2003");
    window.TxtYear->setText("2003");
    window.TxtMonth->setText("02");
    window.TxtDay->setText("31");
    window.ImgNext_Click();
    EXPECT_EQ(window.TxtDay->text(), "31");
    // None of the refusals has written anything: the pool made at the start is still alone.
    EXPECT_EQ(t.poolFiles(), QStringList({"club.bpl"}));

    // Two-digit years.
    window.TxtName->setText("Fine");
    // A year of two digits is taken as 20xx, so 50 becomes 2050, and the box shows the full year
    // afterwards.
    window.TxtYear->setText("50");
    window.TxtMonth->setText("01");
    window.TxtDay->setText("09");
    window.ImgNext_Click();
    EXPECT_EQ(window.page(), 3);
    EXPECT_EQ(window.TxtYear->text(), "2050");
}

TEST(FrmBPNew, SetupPageRangesAndEmptyFields) {
    // The limits depend on the type of pool: TxtNum takes 2 to 10 for type 1 but 3 to 9 for type
    // 2, so a 10 is refused only in the second.
    const struct {
        int type;
        const char* box;
        const char* value;
        int message;
        const char* text;
    } cases[] = {
        {1, "TxtNum", "1", 10023, "This field should have a value ranging from 2 to 10 !"},
        {1, "TxtMax", "19", 10023, "This field should have a value ranging from 20 to 99 !"},
        {2, "TxtNum", "10", 10023, "This field should have a value ranging from 3 to 9 !"},
        {2, "TxtNum", "", 10029, "The field {How many numbers in each play ?} can not be left empty !"},
        {3, "TxtNum1", "3", 10023, "This field should have a value ranging from 4 to 9 !"},
        {3, "TxtMinP", "0", 10023, "This field should have a value ranging from 1 to 99 !"},
        {3, "TxtMaxP", "5", 10023, "This field should have a value ranging from 10 to 99 !"},
    };
    for (const auto& c : cases) {
        NewPoolTest t;
        FrmBPNew window(t.app);
        (c.type == 1 ? window.OpKeno : c.type == 3 ? window.OpPBall : window.OpLotto)->setChecked(true);
        window.ImgNext_Click();
        window.ImgNext_Click();
        // The expected range for TxtMaxP begins at 10, the value put into TxtMinP here, so 5 falls
        // below it.
        if (c.type == 3 && QLatin1String(c.box) == QLatin1String("TxtMaxP"))
            window.TxtMinP->setText("10");
        // The box is found by its object name, which must match the name in the table, as
        // findChild gives null otherwise.
        window.findChild<QLineEdit*>(c.box)->setText(c.value);
        window.ImgNext_Click();
        EXPECT_EQ(window.page(), 3) << c.box;
        ASSERT_EQ(t.messages.numbers(), QList<int>({c.message})) << c.box;
        EXPECT_EQ(t.messages.last().text, c.text);
        EXPECT_TRUE(t.poolFiles().isEmpty());
        // An emptied field gets its default back, which is 6 for this type.
        if (c.message == 10029) {
            EXPECT_EQ(window.TxtNum->text(), "6");
        }
    }
}

TEST(FrmBPNew, KeyFiltersRefuseWhatIsTyped) {
    NewPoolTest t;
    FrmBPNew window(t.app);
    window.show();
    window.ImgNext_Click();
    window.TxtName->clear();
    window.TxtName->setFocus();
    // The keys go through the box one by one, unlike setText: a and b arrive, the question mark is
    // dropped with a message.
    QTest::keyClicks(window.TxtName, "a?b");
    EXPECT_EQ(window.TxtName->text(), "ab");
    EXPECT_EQ(t.messages.numbers(), QList<int>({10059}));
    window.TxtDay->clear();
    window.TxtDay->setFocus();
    // The refused letter leaves the box empty, and an empty day box is filled with today's day.
    QTest::keyClicks(window.TxtDay, "x");
    EXPECT_EQ(t.messages.numbers(), QList<int>({10059, 10062}));
    EXPECT_EQ(window.TxtDay->text(), "09");  // today's day back
    window.TxtDay->setText("7");
    // Sending the event straight to the box avoids depending on how focus moves in an offscreen
    // window.
    QFocusEvent leave(QEvent::FocusOut);
    QCoreApplication::sendEvent(window.TxtDay, &leave);  // the day leaves: two digits
    EXPECT_EQ(window.TxtDay->text(), "07");
}

// A full disk, or a Pool folder made read-only: no file is left, and the message names the pool
// that could not be written.
TEST(FrmBPNew, AFailedWriteLeavesNoFileAndClosesTheWindow) {
    // The two passes differ only in how the write fails. A budget of 10 runs out inside the
    // header, which is longer than 40 characters, so the file has been started when the error
    // comes.
    for (const bool readOnly : {false, true}) {
        NewPoolTest t;
        if (readOnly)
            t.fileSystem.refuseWritesIn(t.app.folders.PoolFolder);
        else
            t.fileSystem.writeBudget = 10;
        FrmBPNew window(t.app);
        window.ImgNext_Click();
        window.ImgNext_Click();
        window.ImgNext_Click();
        EXPECT_EQ(t.messages.numbers(), QList<int>({10025}));
        EXPECT_TRUE(t.messages.last().text.endsWith((readOnly ? "{70} Permission denied (" : "{61} Disk full (") +
                                                    window.poolPath() + ")"))
            << t.messages.last().text.toStdString();
        EXPECT_TRUE(window.poolPath().startsWith(t.app.folders.PoolFolder));
        EXPECT_TRUE(t.poolFiles().isEmpty());
        // The dialog ends as accepted even though the pool was not written, so its result alone
        // does not tell a caller that a pool exists.
        EXPECT_EQ(window.result(), QDialog::Accepted);
    }
}

// Every page of the wizard shows its texts whole and apart, in both languages, with the longest
// pool folder's path in its note.
TEST(FrmBPNew, EveryPageShowsItsTextsWhole) {
    for (const int language : {0, 1}) {
        for (const bool powerball : {false, true}) {
            NewPoolTest t;
            t.app.settings.LanguageIndex = language;
            t.app.folders.ProgramFolder = t.path("Quarvelline data of the Wednesday and Saturday lottery club/");
            MakeFolders(t.app);
            FrmBPNew window(t.app);
            (powerball ? window.OpPBall : window.OpLotto)->setChecked(true);
            window.show();
            for (int page = 1; page <= 3; ++page) {
                ASSERT_EQ(window.page(), page);
                // Layout requests are handled at once, so the texts are measured at their final
                // sizes and not at those of the page before.
                QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
                const QStringList faults = TextFaults(&window);
                EXPECT_TRUE(faults.isEmpty()) << "language " << language << ", page " << page << ":\n  "
                                              << faults.join("\n  ").toStdString();
                // On page 3 this click creates the pool, which does no harm because the next pass
                // starts with a new folder.
                window.ImgNext_Click();
            }
        }
    }
}
