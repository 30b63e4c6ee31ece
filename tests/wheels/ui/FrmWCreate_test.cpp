// The full-wheel generator, driven offscreen on a Wheel folder in a temporary program folder.
#include "wheels/ui/FrmWCreate.h"

#include "core/folders.h"
#include "core/ui/window_look.h"
#include "platform/message_boxes.h"
#include "platform/ui/screen_units.h"
#include "support/test_app.h"
#include "support/wheel_file_fixture.h"
#include "support/ui/text_faults.h"
#include "wheels/full_wheel.h"
#include "wheels/wheel_file.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLabel>
#include <QMap>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// Each test fills the temporary folders, builds the window on the app, sets the pick and number
// lists and clicks Start or Stop, then compares labels, messages and folder contents. CreateTest
// supplies the starting state, Choose selects a design and reference() supplies the expected
// bytes. Start does its writing inside click() and returns when that has ended, so whatever must
// happen meanwhile, such as timers and queued message box answers, has to be set up before the
// click. Files that should influence the name shown have to exist before the window looks for a
// free one.
struct CreateTest : TestApp {
    CreateTest() {
        app.folders.ProgramFolder = path("Quarvelline/");
        // Comes after ProgramFolder is set and before WheelFolder is read on the next lines; keep
        // that order.
        MakeFolders(app);
        // A current wheel the generator must leave alone.
        app.files.WheelFilePath = app.folders.WheelFolder + "03_03_12a.wl4";
        // Four numbers per game, 12 wheeled and 15 games match no design that a test selects, so a
        // generator that stored its own design here would be noticed by
        // expectCurrentWheelUntouched.
        app.files.NumbersPerGame = 4;
        app.files.NumbersWheeled = 12;
        app.files.GameCount = 15;
    }
    QString wheel(const QString& name) const { return app.folders.WheelFolder + name; }
    // The default bytes are no wheel at all: what counts is that the name is taken and that the
    // content can be compared afterwards. A failed ASSERT_TRUE leaves only this helper, and the
    // calling test runs on.
    void put(const QString& name, const QByteArray& bytes = "kept\r\n") const {
        QFile file(wheel(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    // The bytes WriteFullWheel itself makes of the design, written outside the Wheel folder.
    QByteArray reference(int k, int n) {
        // The name depends on k alone, so two designs of the same pick share one file and each
        // call replaces the one before.
        const QString other = path(QStringLiteral("reference.wl%1").arg(k));
        // Removes what an earlier call left, so the bytes returned belong to this design.
        QFile::remove(other);
        EXPECT_EQ(WriteFullWheel(*app.services.fileSystem, other, {k, n}), FullWheelOutcome::Written);
        return FileBytes(other);
    }
    // Compares with the literals set in the constructor; change both together.
    void expectCurrentWheelUntouched() const {
        EXPECT_EQ(app.files.WheelFilePath, app.folders.WheelFolder + "03_03_12a.wl4");
        EXPECT_EQ(app.files.NumbersPerGame, 4);
        EXPECT_EQ(app.files.NumbersWheeled, 12);
        EXPECT_EQ(app.files.GameCount, 15);
    }
};

// The pick must be set before the number, because a new pick refills the number list and puts it
// back to 10. The pick list starts at 3 and the number list at k, so 9 over 40 means index 6 and
// then index 31.
void Choose(FrmWCreate& window, int k, int n) {
    window.CboPick->setCurrentIndex(k - 3);
    window.CboNumbers->setCurrentIndex(n - k);
}

QString Shown(const QComboBox* box) { return box->currentText(); }

}  // namespace

// Each design shows its games, size, name, colour and preview at once; the first one is the
// default design.
TEST(FrmWCreate, EveryChoiceRecomputesTheDesign) {
    struct Case {
        int k, n;
        QString games, size, name;
        // True above 10,000 games: 3 over 40 gives 9,880 and stays below, 4 over 24 gives 10,626
        // and goes over.
        bool tooMany;
        QStringList preview;  // first, tenth and last lines; the count of lines
        int lines;
    };
    // The size is games times (3k + 1) bytes, being k two-digit numbers, the blanks between them
    // and a line end, plus a header that grows with its digits. For 6 over 10 that is 210 * 19 =
    // 3,990 plus 75, or 4,065. The last case needs more than 32 bits for its size. With exactly
    // ten games the tenth line and the last line show the same game, so 9 over 10 still has 11
    // lines.
    const Case cases[] = {
        {6, 10, "210", "4,065 bytes", "06_06_10b.wl6", false,
         {"00001  01 02 03 04 05 06", "00010  01 02 03 04 07 08", "00210  05 06 07 08 09 10"}, 11},
        {9, 10, "10", "354 bytes", "09_09_10a.wl9", false,
         {"00001  01 02 03 04 05 06 07 08 09", "00010  02 03 04 05 06 07 08 09 10", "00010  02 03 04 05 06 07 08 09 10"},
         11},
        {3, 3, "1", "82 bytes", "03_03_03a.wl3", false, {"00001  01 02 03"}, 1},
        {3, 40, "9,880", "98,876 bytes", "03_03_40a.wl3", false, {}, 11},
        {4, 24, "10,626", "138,215 bytes", "04_04_24a.wl4", true, {}, 11},
        {9, 40, "273,438,880", "7,656,288,721 bytes", "09_09_40a.wl9", true,
         {"00001  01 02 03 04 05 06 07 08 09", "00010  01 02 03 04 05 06 07 08 18",
          "273438880  32 33 34 35 36 37 38 39 40"},
         11},
    };
    CreateTest t;
    // Takes letter a before the window is built, which is why the first case expects the name with
    // letter b.
    t.put("06_06_10a.wl6");
    FrmWCreate window(t.app);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        // The first case is read without touching the lists, so it tests what the constructor
        // shows. It has to stay first in the table, since later cases change the lists.
        if (c.k != 6 || c.n != 10)
            Choose(window, c.k, c.n);
        EXPECT_EQ(Shown(window.CboPick), QStringLiteral("Pick %1").arg(c.k));
        EXPECT_EQ(window.LbPick->text(), QStringLiteral("Pick %1").arg(c.k));
        EXPECT_EQ(window.LbType->text(), "Full");
        // A full wheel guarantees k matches when k numbers are drawn from it, so guarantee and
        // match both equal the pick.
        EXPECT_EQ(window.LbGuarantee->text(), QString::number(c.k));
        EXPECT_EQ(window.LbMatch->text(), QString::number(c.k));
        EXPECT_EQ(window.LbNumbers->text(), QString::number(c.n));
        EXPECT_EQ(window.LbGames->text(), c.games);
        EXPECT_EQ(window.LbSize->text(), c.size);
        EXPECT_EQ(window.LbName->text(), c.name);
        // In BGR order the low byte is red, so 0x0000FF is pure red.
        EXPECT_EQ(window.LbGames->palette().color(QPalette::Active, QPalette::WindowText),
                  ColorFromBgr(c.tooMany ? 0x0000FF : LookColor::DarkBlue));
        // The window is never shown here, so isVisible() would be false in every case; isVisibleTo
        // asks whether the picture would appear along with its window.
        EXPECT_EQ(window.Image1->isVisibleTo(&window), c.tooMany);
        const QStringList lines = window.Display->text().split('\n');
        EXPECT_EQ(lines.size(), c.lines);
        if (!c.preview.isEmpty()) {
            EXPECT_EQ(lines.first(), c.preview.first());
            EXPECT_EQ(lines.last(), c.preview.last());
            // The design 3 over 3 has a single game and so a single preview line; index 9, the
            // tenth game, exists only in the longer previews.
            if (c.preview.size() > 2) {
                EXPECT_EQ(lines.at(9), c.preview.at(1));
            }
        }
        EXPECT_EQ(window.Display->accessibleDescription(), window.Display->text());
    }
    t.expectCurrentWheelUntouched();
}

TEST(FrmWCreate, AnotherPickRefillsTheNumbersFromItsSizeAndChoosesTen) {
    CreateTest t;
    FrmWCreate window(t.app);
    // Moves the number away from 10 first, so that finding 10 again after the change of pick shows
    // a reset and not a value left alone.
    Choose(window, 6, 25);
    window.CboPick->setCurrentIndex(7 - 3);
    // Pick 7 offers 7 to 40, which makes 34 entries; 10 numbers taken 7 at a time give the 120
    // games checked below.
    EXPECT_EQ(window.CboNumbers->count(), 40 - 7 + 1);
    EXPECT_EQ(window.CboNumbers->itemText(0), "7");
    EXPECT_EQ(Shown(window.CboNumbers), "10");
    EXPECT_EQ(window.LbGames->text(), "120");
    EXPECT_EQ(window.LbName->text(), "07_07_10a.wl7");
}

// Start writes the design's wheel, byte for byte as WriteFullWheel makes it, under the free name
// shown; the finished wheel is announced and its name stays shown.
TEST(FrmWCreate, StartWritesTheWheelAndAnnouncesIt) {
    // Covers the default design and, with 9,880 games, one just under the limit of 10,000.
    for (const auto& [k, n] : {std::pair{6, 10}, std::pair{3, 40}}) {
        CreateTest t;
        // Made before Start and outside the Wheel folder, so the folder listing below can demand
        // exactly one file.
        const QByteArray expected = t.reference(k, n);
        FrmWCreate window(t.app);
        Choose(window, k, n);
        const QString name = WheelFileName(k, k, n, k, 'a');
        window.CmdStart->click();
        EXPECT_EQ(FileBytes(t.wheel(name)), expected) << k << " over " << n;
        EXPECT_EQ(QDir(t.app.folders.WheelFolder).entryList(QDir::Files), QStringList{name});
        ASSERT_EQ(t.messages.numbers(), QList<int>{10067});
        EXPECT_EQ(t.messages.last().text, name + " has been added to the Wheel folder successfully !");
        EXPECT_FALSE(t.messages.last().beep);
        EXPECT_EQ(window.LbStatus->text(), "100 %");
        // Letter a is now taken by the finished wheel, yet the label must keep that name and not
        // move on to letter b.
        EXPECT_EQ(window.LbName->text(), name);
        EXPECT_EQ(Shown(window.CboPick), QStringLiteral("Pick %1").arg(k));
        EXPECT_TRUE(window.CmdStart->isEnabled());
        EXPECT_FALSE(window.CmdStop->isEnabled());
        t.expectCurrentWheelUntouched();
    }
}

// Too many games (10122), too little space (10119) and every name taken (30700): one message and
// the Wheel folder as it was.
TEST(FrmWCreate, RefusalsWriteNothing) {
    struct Case {
        int k, n;
        // Disk space reported to the window. The value 4064 used below is one byte less than the
        // 4,065 that 6 over 10 needs.
        qint64 freeBytes;
        bool allTaken;
        int message;
        QString text;
    };
    // The cast to qint64 comes before the shift because shifting a 32-bit int by 40 is undefined.
    const Case cases[] = {
        {4, 24, qint64(1) << 40, false, 10122, "You can not create a full wheel with more than 10,000 games !"},
        {6, 10, 4064, false, 10119, "06_06_10a.wl6"},
        {6, 10, qint64(1) << 40, true, 30700, "06_06_10z.wl6"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        CreateTest t;
        t.disk.free = c.freeBytes;
        // Takes all 26 letters a to z, leaving no free name for 6 over 10.
        if (c.allTaken)
            for (char letter = 'a'; letter <= 'z'; ++letter)
                t.put(WheelFileName(6, 6, 10, 6, letter));
        // Taken after the folder is filled, so the comparison covers the names and bytes of those
        // files too.
        const auto before = FolderBytes(t.app.folders.WheelFolder);
        FrmWCreate window(t.app);
        Choose(window, c.k, c.n);
        window.CmdStart->click();
        ASSERT_EQ(t.messages.numbers(), QList<int>{c.message});
        EXPECT_TRUE(t.messages.last().text.contains(c.text)) << t.messages.last().text.toStdString();
        EXPECT_EQ(FolderBytes(t.app.folders.WheelFolder), before);
        EXPECT_TRUE(window.CmdStart->isEnabled());
        EXPECT_FALSE(window.CmdStop->isEnabled());
    }
    // The same lack of space with the design the window opens with; here the end of the message is
    // checked, which must give the size needed.
    CreateTest space;
    space.disk.free = 4064;
    FrmWCreate window(space.app);
    window.CmdStart->click();
    EXPECT_TRUE(space.messages.last().text.endsWith("4,065 bytes"));
}

// Stop, pressed while the first games are written or only once the last one is, is always asked:
// Yes leaves no file and the defaults, No finishes the wheel.
TEST(FrmWCreate, StopAsksAndYesLeavesNoFile) {
    struct Case {
        int k, n;
        int answer;
    };
    // 7 over 12 has 792 games, so after the first one the status still reads 0 %. 3 over 3 has one
    // game, so Stop arrives when the status is already 100 % and must be asked about all the same.
    const Case cases[] = {
        {7, 12, MsgBox::YesPressed}, {7, 12, MsgBox::NoPressed},  // Stop during the writing
        {3, 3, MsgBox::YesPressed},  {3, 3, MsgBox::NoPressed},   // Stop after the one and last game
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 over %2, answer %3").arg(c.k).arg(c.n).arg(c.answer).toStdString());
        CreateTest t;
        t.put("older.wl7");
        const QByteArray expected = t.reference(c.k, c.n);
        const auto before = FolderBytes(t.app.folders.WheelFolder);
        FrmWCreate window(t.app);
        Choose(window, c.k, c.n);
        // Each flag starts at the opposite of the value expected, so the test fails if the timer
        // never runs during the writing.
        bool startEnabled = true, stopEnabled = false, pickEnabled = true;
        QString statusAtStop;
        // Stop is pressed while the writing lets the events run after its first game.
        QTimer::singleShot(0, &window, [&] {
            startEnabled = window.CmdStart->isEnabled();
            stopEnabled = window.CmdStop->isEnabled();
            pickEnabled = window.CboPick->isEnabled();
            // Queued from within the first callback: the first records which controls are enabled,
            // this one reads the status and then presses Stop.
            QTimer::singleShot(0, &window, [&] {
                statusAtStop = window.LbStatus->text();
                window.CmdStop->click();
            });
        });
        // Queued before Start, because the question comes up inside the click below and nothing
        // here runs until that returns.
        t.messages.answers << c.answer;
        window.CmdStart->click();
        EXPECT_EQ(statusAtStop, c.n == c.k ? "100 %" : "0 %");
        EXPECT_FALSE(startEnabled);
        EXPECT_TRUE(stopEnabled);
        EXPECT_FALSE(pickEnabled);
        ASSERT_GE(t.messages.shown.size(), 1);
        EXPECT_EQ(t.messages.shown.first().number, 10094);
        // The second button, No, is the default, so a careless Enter keeps the wheel.
        EXPECT_EQ(t.messages.shown.first().buttons, MsgBox::YesNo | MsgBox::IconQuestion | MsgBox::DefaultButton2);
        const QString name = WheelFileName(c.k, c.k, c.n, c.k, 'a');
        if (c.answer == MsgBox::YesPressed) {
            EXPECT_EQ(t.messages.numbers(), QList<int>{10094});
            EXPECT_EQ(FolderBytes(t.app.folders.WheelFolder), before);
            // Neither design in the table is 6 over 10, so these values show that the lists were
            // really set back.
            EXPECT_EQ(Shown(window.CboPick), "Pick 6");
            EXPECT_EQ(Shown(window.CboNumbers), "10");
            EXPECT_EQ(window.LbGames->text(), "210");
            EXPECT_EQ(window.LbStatus->text(), "0 %");
        } else {
            // After No the wheel is completed and announced as if Stop had not been pressed, with
            // the same bytes as the reference.
            EXPECT_EQ(t.messages.numbers(), QList<int>({10094, 10067}));
            EXPECT_EQ(FileBytes(t.wheel(name)), expected);
            EXPECT_EQ(window.LbStatus->text(), "100 %");
        }
        EXPECT_TRUE(window.CmdStart->isEnabled());
        EXPECT_FALSE(window.CmdStop->isEnabled());
        EXPECT_TRUE(window.CboPick->isEnabled());
    }
}

// The close box while writing asks as Stop does; Yes closes the window once the writing has ended,
// leaving no file; No lets the wheel finish with the window open. Escape is a Stop.
TEST(FrmWCreate, TheCloseBoxAndEscapeWhileWritingAskAsStopDoes) {
    enum class Way { CloseBox, Escape };
    struct Case {
        Way way;
        int answer;
        // fileLeft also tells whether 10067 announces the wheel. The window ends up closed in one
        // case only, the close box answered with Yes.
        bool fileLeft, open;
    };
    const Case cases[] = {
        {Way::CloseBox, MsgBox::YesPressed, false, false},
        {Way::CloseBox, MsgBox::NoPressed, true, true},
        {Way::Escape, MsgBox::YesPressed, false, true},
        {Way::Escape, MsgBox::NoPressed, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1, answer %2").arg(int(c.way)).arg(c.answer).toStdString());
        CreateTest t;
        FrmWCreate window(t.app);
        // The window must be on screen here, since the test follows its visibility.
        window.show();
        Choose(window, 5, 14);
        bool visibleAfterClose = false;
        QTimer::singleShot(0, &window, [&] {
            if (c.way == Way::CloseBox)
                window.close();
            else
                QTest::keyClick(&window, Qt::Key_Escape);
            // Read as soon as close() or the key press returns, while the writing is still under
            // way further up the call stack: the window has to stay until that ends, even after
            // Yes.
            visibleAfterClose = window.isVisible();
        });
        t.messages.answers << c.answer;
        window.CmdStart->click();
        EXPECT_TRUE(visibleAfterClose);
        // value(0) gives a default entry when no message was shown, so a missing question fails
        // the check without reading past the list.
        EXPECT_EQ(t.messages.shown.value(0).number, 10094);
        EXPECT_EQ(QFile::exists(t.wheel("05_05_14a.wl5")), c.fileLeft);
        EXPECT_EQ(window.isVisible(), c.open);
        EXPECT_EQ(t.messages.numbers().contains(10067), c.fileLeft);
    }
}

// A write that fails part way: 10025 with the error, no file, the defaults back.
TEST(FrmWCreate, AFailedWriteReportsItAndLeavesTheFolderAsItWas) {
    CreateTest t;
    // Takes letter a, so the failing wheel is to be letter b, and the file already there must come
    // through unchanged.
    t.put("03_03_40a.wl3");
    const auto before = FolderBytes(t.app.folders.WheelFolder);
    FrmWCreate window(t.app);
    Choose(window, 3, 40);
    EXPECT_EQ(window.LbName->text(), "03_03_40b.wl3");
    // Set once the window is ready and just before Start, so the write breaks off about halfway,
    // with part of the file already written.
    t.fileSystem.writeBudget = 50000;  // of 98,876 bytes
    window.CmdStart->click();
    ASSERT_EQ(t.messages.numbers(), QList<int>{10025});
    EXPECT_TRUE(t.messages.last().text.contains("{61}")) << t.messages.last().text.toStdString();
    EXPECT_EQ(t.messages.last().buttons, MsgBox::IconStop);
    EXPECT_EQ(FolderBytes(t.app.folders.WheelFolder), before);
    EXPECT_EQ(Shown(window.CboPick), "Pick 6");
    EXPECT_EQ(window.LbStatus->text(), "0 %");
    EXPECT_TRUE(window.CmdStart->isEnabled());
    EXPECT_FALSE(window.CmdStop->isEnabled());
    t.expectCurrentWheelUntouched();
}
// The largest values (9 over 40: a nine-digit count, a ten-digit size) show whole and apart, in
// English and in French.
TEST(FrmWCreate, TheLargestDesignShowsItsValuesWhole) {
    for (const int language : {0, 1}) {
        CreateTest t;
        // Set before the window is built, so its texts are made in that language.
        t.app.settings.LanguageIndex = language;
        FrmWCreate window(t.app);
        window.show();
        Choose(window, 9, 40);
        // Showing the window and changing its labels may only post layout requests; they are
        // delivered now, for every receiver, so that TextFaults measures final positions.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        EXPECT_EQ(TextFaults(&window), QStringList()) << language;
    }
}
