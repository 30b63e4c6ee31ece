/*
 * Drives the window that puts a lottery database back into draw-date order after a draw was
 * written at its end. The fixture leaves the disk as the writer would, with a standby copy of the
 * state before the write, and each test hands that copy, or none, to the window. The resort starts
 * from the event loop and ends by closing the window, so the tests run it modally or process
 * events until it hides, then check the bytes, the messages and the reloaded header.
 */
#include "databases/ui/FrmRebuild.h"

#include "core/folders.h"
#include "core/loaded_lottery.h"
#include "core/number_codes.h"
#include "core/safe_rewrite.h"
#include "core/ui/ui_window_factory.h"
#include "databases/database_windows.h"
#include "databases/ui/database_window_registry.h"
#include "support/lottery_fixture.h"
#include "support/test_app.h"
#include "support/test_files.h"
#include "support/ui/window_events.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <cerrno>
#include <cmath>
#include <functional>
#include <memory>

namespace {

// The numbers lie 7 apart and wrap at 49, so the six never repeat, and the bonus, 3 past the
// first, misses them all. With first = 4 the draw is 5 12 19 26 33 40, bonus 8.
FixtureDraw lottoDraw(const QDate& date, int first) {
    QList<int> numbers;
    for (int i = 0; i < 6; ++i)
        numbers << 1 + (first + 7 * i) % 49;
    return FixtureDraw{date, numbers, {1 + (first + 3) % 49}};
}

const FixtureDraw kDraws[] = {lottoDraw(QDate(2003, 1, 4), 1), lottoDraw(QDate(2003, 1, 8), 2),
                              lottoDraw(QDate(2003, 1, 11), 3)};
const FixtureDraw kNewDraw = lottoDraw(QDate(2002, 12, 28), 4);  // dated before every stored draw

// The writer's side: a database of three draws, its standby copy made, then the new draw written
// at the end and the header read again.
class FrmRebuildTest : public ::testing::Test {
protected:
    // Order matters: MakeFolders runs before DatabaseFolder is used, and the standby copy is made
    // while the file still holds three draws. The header is reloaded after the fourth is written,
    // so memory and file agree when a test starts.
    FrmRebuildTest() {
        t.app.folders.ProgramFolder = ProgramFolderLocation();
        MakeFolders(t.app);
        path = t.app.folders.DatabaseFolder + "Cdon649a.db";
        LotteryFixture lottery;
        lottery.draws = {kDraws[0], kDraws[1], kDraws[2]};
        beforeWrite = lottery.bytes();
        writeBytes(path, beforeWrite);
        LoadLottery(t.app, path);
        standbyCopy = std::make_unique<StandbyCopy>(t.app, path);
        standbyCopy->make();
        lottery.draws << kNewDraw;
        writeBytes(path, lottery.bytes());
        ReloadLottery(t.app);
        lottery.draws = {kNewDraw, kDraws[0], kDraws[1], kDraws[2]};
        resorted = lottery.bytes();
    }

    TestApp t;
    QString path;
    std::unique_ptr<StandbyCopy> standbyCopy;
    QByteArray beforeWrite;
    QByteArray resorted;
};

TEST_F(FrmRebuildTest, ResortsTheLoadedDatabaseByItselfAndClosesThroughItsKey) {
    UiWindowFactory factory;
    RegisterDatabaseWindows(factory);
    t.app.services.windows = &factory;

    // What the window shows while it works.
    QString caption, label1, label2, description;
    // If the look never happens, closeable and picture keep their failing values and the caption
    // stays empty; named starts true because it is and-ed over the controls.
    bool closeable = true, picture = false, named = true;
    QObject lookedAt;  // the look ends with the test, whether the window came or not
    // Queued before OpenWindow, which returns once the window has closed; the timer fires inside
    // its modal loop.
    QTimer::singleShot(0, &lookedAt, [&] {
        auto* window = qobject_cast<FrmRebuild*>(QApplication::activeModalWidget());
        if (!window)
            return;
        caption = window->windowTitle();
        label1 = window->Label1->text();
        label2 = window->Label2->text();
        description = window->accessibleDescription();
        picture = !window->Image1->pixmap().isNull();
        closeable = window->windowFlags().testFlag(Qt::WindowCloseButtonHint);
        for (QWidget* control : window->findChildren<QWidget*>())
            named = named && !control->accessibleName().isEmpty();
    });

    const std::optional<ResortResult> result = OpenWindow(t.app, Windows::FrmRebuild, ResortArgument{standbyCopy.get()});

    ASSERT_TRUE(result.has_value());
    EXPECT_TRUE(result->resorted);
    EXPECT_EQ(readBytes(path), resorted);
    // The first date is now that of the draw written last, so the header must have been read again
    // after the sort.
    EXPECT_EQ(t.app.lottery.FirstDrawDate, DateCode(QDate(2002, 12, 28)));
    EXPECT_EQ(t.app.lottery.LastDrawDate, DateCode(QDate(2003, 1, 11)));
    EXPECT_TRUE(t.messages.shown.isEmpty());
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    // The standby copy is its writer's to remove; no work file stays.
    EXPECT_EQ(QDir(t.app.folders.StandbyFolder).entryList(QDir::Files | QDir::Hidden), QStringList{"Cdon649a.db"});

    EXPECT_EQ(caption, "Quarvelline");
    EXPECT_EQ(label1, "Resorting database file");
    EXPECT_EQ(label2, "Please wait !");
    EXPECT_TRUE(description.contains(label1) && description.contains(label2));
    EXPECT_TRUE(picture);
    EXPECT_FALSE(closeable);
    EXPECT_TRUE(named);
}

TEST_F(FrmRebuildTest, RefusesTheUsersCloseUntilItHasDone) {
    const QByteArray written = readBytes(path);
    FrmRebuild window(t.app, ResortArgument{standbyCopy.get()});
    window.show();  // the work starts with the next round of events

    // Three ways to dismiss a dialog: close(), reject() and Escape, which QDialog turns into
    // reject(). None may hide the window, and the file must still hold the writer's bytes because
    // the resort has not run yet.
    EXPECT_FALSE(window.close());
    window.reject();
    QTest::keyClick(&window, Qt::Key_Escape);
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(readBytes(path), written);

    ProcessEventsUntil([&] { return !window.isVisible(); });
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(window.result(), QDialog::Accepted);
    EXPECT_TRUE(window.windowResult().resorted);
    EXPECT_EQ(readBytes(path), resorted);
}

struct FaultCase {
    const char* title;
    std::function<void(FaultyFileSystem&, const QString& path, qint64 size)> fault;
    int error;
};

TEST_F(FrmRebuildTest, AFailedStepShowsTheErrorAndPutsBackTheWritersCopy) {
    // The budget is shared by successive writes. For a database of 1000 bytes, 500 runs out
    // halfway through the work file, while 1500 lets the whole work file through and stops the
    // copy over the database after 500.
    const FaultCase cases[] = {
        {"the work file's write cut short", [](FaultyFileSystem& f, const QString&, qint64 size) { f.writeBudget = size / 2; },
         RuntimeError::DiskFull},
        {"the copy over the database cut short",
         [](FaultyFileSystem& f, const QString&, qint64 size) { f.writeBudget = size + size / 2; }, RuntimeError::DiskFull},
        {"the copy over the database refused",
         [](FaultyFileSystem& f, const QString& path, qint64) {
             // The path is captured by value because the hook runs after fault() has returned. The
             // error is set back to 0 for other targets, so only a rename onto the database is
             // refused.
             f.beforeRename = [&f, path](const QString&, const QString& to) { f.renameError = to == path ? EACCES : 0; };
         },
         RuntimeError::PermissionDenied},
    };
    const QByteArray written = readBytes(path);
    for (const FaultCase& c : cases) {
        SCOPED_TRACE(c.title);
        // The case before ended with three draws put back, so the four-draw file and its header
        // are set up afresh.
        writeBytes(path, written);
        ReloadLottery(t.app);
        t.messages.shown.clear();
        // The resort writes through the failing file system; the writer's copy was made before.
        FaultyFileSystem faulty;
        c.fault(faulty, path, written.size());
        // Swapped back before the checks, because faulty dies at the end of each round and the
        // ASSERT below can leave the test early.
        t.app.services.fileSystem = &faulty;
        FrmRebuild window(t.app, ResortArgument{standbyCopy.get()});

        EXPECT_EQ(window.exec(), QDialog::Accepted);  // closed by itself

        t.app.services.fileSystem = &t.fileSystem;
        EXPECT_FALSE(window.windowResult().resorted);
        ASSERT_EQ(t.messages.numbers(), QList<int>{10049});  // the writer's copy was put back
        // The path in the message depends on the step that failed: one inside the standby folder,
        // or the database itself.
        EXPECT_TRUE(t.messages.last().text.contains(RuntimeError(c.error).braced() + " (" + t.app.folders.StandbyFolder) ||
                    t.messages.last().text.endsWith(RuntimeError(c.error).braced() + " (" + path + ")"))
            << t.messages.last().text.toStdString();
        // Back as it was before the writer's change, the header read again.
        EXPECT_EQ(readBytes(path), beforeWrite);
        EXPECT_EQ(t.app.lottery.LastRecord, 12);
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
        EXPECT_FALSE(QFileInfo::exists(t.app.folders.StandbyFolder + "Rebuilddatabase"));
    }
}

TEST_F(FrmRebuildTest, WithoutTheWritersCopyALeftoverIsNeverPutBack) {
    // A copy of that name left by an earlier run, not made by this writer.
    writeBytes(t.app.folders.StandbyFolder + "Cdon649a.db", LotteryFixture().bytes());
    const QByteArray written = readBytes(path);
    FaultyFileSystem faulty;
    faulty.writeBudget = 0;
    t.app.services.fileSystem = &faulty;
    // With no copy in the argument, the window must not take the file of the same name in the
    // standby folder for the writer's.
    FrmRebuild window(t.app, ResortArgument{});

    EXPECT_EQ(window.exec(), QDialog::Accepted);

    t.app.services.fileSystem = &t.fileSystem;
    EXPECT_EQ(t.messages.numbers(), QList<int>{10025});  // nothing put back
    EXPECT_EQ(readBytes(path), written);  // whole as the writer left it
    EXPECT_EQ(t.app.lottery.LastRecord, 13);
}

// Relative luminance as WCAG defines it: each sRGB channel is made linear, then weighted. The
// weights add up to 1, so a grey gives its channel value: about 0.021 for 40 and 0.79 for 230.
double luminance(const QColor& colour) {
    const auto channel = [](double c) { return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF()) + 0.0722 * channel(colour.blueF());
}

TEST_F(FrmRebuildTest, ItsTextsReadWholeOnADarkThemeInBothLanguages) {
    // The palette belongs to the whole application, so it is kept here and set back at the end for
    // later tests.
    const QPalette original = QApplication::palette();
    QPalette dark;
    for (const QPalette::ColorRole role : {QPalette::Window, QPalette::Base, QPalette::Button})
        dark.setColor(role, QColor(40, 40, 40));
    for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        dark.setColor(role, QColor(230, 230, 230));
    QApplication::setPalette(dark);
    for (const int language : {0, 1}) {
        SCOPED_TRACE(language);
        // The window is never shown here, so its texts and label sizes come from construction and
        // the language must be set first.
        t.app.settings.LanguageIndex = language;
        FrmRebuild window(t.app, ResortArgument{standbyCopy.get()});
        const QColor back = window.palette().color(QPalette::Window);
        for (QLabel* label : {window.Label1, window.Label2}) {
            const double a = luminance(label->palette().color(QPalette::WindowText)), b = luminance(back);
            // Contrast ratio, lighter over darker, against the WCAG minimum of 4.5 for normal
            // text. The theme's own pair gives about 0.84 / 0.071 = 11.8; black text on this
            // background would give about 1.4 and fail.
            EXPECT_GE((std::max(a, b) + 0.05) / (std::min(a, b) + 0.05), 4.5) << label->objectName().toStdString();
            EXPECT_LE(label->sizeHint().width(), label->width()) << label->objectName().toStdString();
            EXPECT_LE(label->geometry().right(), window.width());
        }
    }
    QApplication::setPalette(original);
}

}  // namespace
