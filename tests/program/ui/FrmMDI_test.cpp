#include "core/menu_tree.h"
#include "platform/runtime_error.h"
#include "core/settings.h"
#include "core/texts.h"
#include "program/ui/FrmMDI.h"
#include "program/ui/FrmPopUp.h"
#include "platform/registry_store.h"
#include "program/program_commands.h"
#include "platform/ui/tray_icon.h"
#include "support/lottery_fixture.h"
#include "support/test_app.h"
#include "support/ui/window_events.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// A main window on a fresh application state with scripted windows.
struct MainWindowTest : TestApp {
    MainWindowTest() {
        app.folders.ProgramFolder = path("Quarvelline/");
        window = std::make_unique<FrmMDI>(app, ProgramCommands());
    }
    ~MainWindowTest() { TrayIcon::overrideAvailability(std::nullopt); }

    template <typename T = QWidget>
    T* child(const QString& name) const {
        return window->findChild<T*>(name);
    }
    QAction* item(const QString& name) const { return window->findChild<QAction*>(name); }
    QString storedSetting(const QString& name) const {
        return GetRegValue(RegistryRoot::LocalMachine, SettingsKey(), name);
    }

    std::unique_ptr<FrmMDI> window;
};

// The caption of a menu item as the menus show it.
QString englishCaption(int text) { return StringTable::instance().text(text); }

}  // namespace

TEST(FrmMDI, EveryMenuItemHasItsNameAndCaptionInBothLanguages) {
    MainWindowTest t;
    t.window->MDIForm_Load();
    int count = 0;
    for (const MenuEntry& entry : MainMenuTree()) {
        QAction* action = t.item(entry.name);
        ASSERT_NE(action, nullptr) << entry.name;
        EXPECT_EQ(action->text(), englishCaption(entry.text)) << entry.name;
        ++count;
    }
    EXPECT_EQ(count, 70);
    // Each menu holds its items in the order of the tree.
    QHash<QString, QStringList> expected;
    for (const MenuEntry& entry : MainMenuTree())
        expected[entry.parent] << entry.name;
    for (auto it = expected.cbegin(); it != expected.cend(); ++it) {
        QStringList shown;
        const QList<QAction*> actions = it.key().isEmpty() ? t.window->menuBar()->actions()
                                                          : t.window->findChild<QMenu*>(it.key())->actions();
        for (QAction* action : actions)
            shown << action->objectName();
        EXPECT_EQ(shown, it.value()) << it.key().toStdString();
    }
    EXPECT_EQ(t.item("mnu0a")->text(), "&Load");
    EXPECT_EQ(t.item("mnu0a")->shortcut(), QKeySequence("Ctrl+L"));
    EXPECT_EQ(t.item("mnu3z")->text(), "&System ressources");
    EXPECT_TRUE(t.item("mnu2b1")->isChecked());
    EXPECT_FALSE(t.item("mnu2b2")->isChecked());
    EXPECT_EQ(t.storedSetting("Language"), "0");
    EXPECT_EQ(t.window->windowTitle(), "Quarvelline");
    EXPECT_EQ(t.child<QLabel>("Lb_4")->text(), "Statistics");

    EXPECT_EQ(t.window->display(), "No lottery database file loaded !");

    // The language command captions the menu bar, the toolbar, the pop-ups and the lottery box
    // again.
    t.item("mnu2b2")->trigger();
    EXPECT_EQ(t.window->display(), QString::fromUtf8("Aucune base de données de loterie chargée !"));
    EXPECT_EQ(t.app.settings.LanguageIndex, 1);
    EXPECT_EQ(t.storedSetting("Language"), "1");
    EXPECT_FALSE(t.item("mnu2b1")->isChecked());
    EXPECT_TRUE(t.item("mnu2b2")->isChecked());
    for (const MenuEntry& entry : MainMenuTree()) {
        EXPECT_EQ(t.item(entry.name)->text(), StringTable::instance().text(entry.text + 5000)) << entry.name;
        if (QAction* popUpItem = t.window->popUp()->action(entry.name)) {
            EXPECT_EQ(popUpItem->text(), StringTable::instance().text(entry.text + 5000)) << entry.name;
        }
    }
    EXPECT_EQ(t.item("mnu0")->text(), "&Fichier");
    EXPECT_EQ(t.child<QLabel>("Lb_0")->text(), QString::fromUtf8("Vérifier"));
    EXPECT_EQ(t.window->popUp()->action("mnu1a1")->text(), "&Billets uniques");

    t.item("mnu2b1")->trigger();
    EXPECT_EQ(t.storedSetting("Language"), "0");
    EXPECT_EQ(t.window->popUp()->action("mnu1a1")->text(), "One time &Tickets");
}

TEST(FrmMDI, HiddenItems) {
    MainWindowTest t;
    t.window->MDIForm_Load();
    EXPECT_FALSE(t.item("mnu1b1c")->isVisible());
    EXPECT_FALSE(t.window->popUp()->action("mnu1b1c")->isVisible());
    EXPECT_FALSE(t.item("mnu3z")->isVisible());  // the NT family, as on every Linux desktop
    t.app.settings.WindowsNTFamily = false;
    t.window->MeLangue();
    EXPECT_TRUE(t.item("mnu3z")->isVisible());
}

TEST(FrmMDI, ShortcutsReachVisibleItemsOnly) {
    MainWindowTest t;
    t.window->MDIForm_Load();
    t.window->activateWindow();
    QSignalSpy hidden(t.item("mnu1b1c"), &QAction::triggered);
    QTest::keyClick(t.window.get(), Qt::Key_D, Qt::ControlModifier);
    EXPECT_EQ(hidden.count(), 0);
    // Ctrl+A is add draws: without a database its guard asks for one.
    QTest::keyClick(t.window.get(), Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(t.messages.numbers(), QList<int>({10018}));
    EXPECT_EQ(t.windows.opened.mid(1), QStringList({"FrmLoad"}));
}

TEST(FrmMDI, LoadRunsTheStartUpCheckAndIsTheStatusBar) {
    MainWindowTest t;
    t.window.reset();
    t.statusBar.setDisplay("before");
    // The lead's window factory hands FrmCheck the main window; here the check writes the box.
    t.windows.scripts.insert("FrmCheck", [](AppState& app) { app.services.statusBar->setDisplay("checked"); });
    auto window = std::make_unique<FrmMDI>(t.app, ProgramCommands());
    EXPECT_EQ(t.app.services.statusBar, window.get());
    EXPECT_EQ(window->display(), "before");
    window->MDIForm_Load();
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(t.windows.opened, QStringList({"FrmCheck"}));
    EXPECT_EQ(window->findChild<QLineEdit*>("Display")->text(), "checked");
    EXPECT_EQ(window->HoverButtonIndex, -1);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    // Closed, it hands the status texts back to the status bar it replaced.
    window.reset();
    EXPECT_EQ(t.app.services.statusBar, &t.statusBar);
    EXPECT_EQ(t.statusBar.display(), "checked");
}

TEST(FrmMDI, ErrorInALoadStepIsShownAndTheNextStepRuns) {
    MainWindowTest t;
    t.windows.scripts.insert("FrmCheck", [](AppState&) { throw RuntimeError(RuntimeError::FileNotFound); });
    t.window->HoverButtonIndex = 3;
    t.window->MDIForm_Load();
    ASSERT_EQ(t.messages.numbers(), QList<int>({10025}));
    EXPECT_TRUE(t.messages.last().text.endsWith("{53} File not found"));
    EXPECT_EQ(t.window->HoverButtonIndex, -1);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST(FrmMDI, ToolbarButtonsOpenTheirPopUpMenusWhoseItemsRunTheSameCommands) {
    MainWindowTest t;
    t.window->MDIForm_Load();
    const char* menus[] = {"mnu1a", "mnu1b", "mnu1c", "mnu1d", "mnu1e", "mnu1f"};
    for (int i = 0; i < 6; ++i) {
        // A click on the picture or the caption reaches the button under them, as the mouse does.
        for (const QString part : {"Img_%1", "Pic_%1", "Lb_%1"}) {
            QWidget* control = t.child(part.arg(i));
            ASSERT_NE(control, nullptr);
            const QPoint inWindow = control->mapTo(t.window.get(), QPoint(3, 3));
            QTest::mouseClick(t.window->windowHandle(), Qt::LeftButton, {}, inWindow);
            QMenu* menu = t.window->popUp()->menu(menus[i]);
            EXPECT_TRUE(menu->isVisible()) << part.arg(i).toStdString();
            menu->hide();
        }
        // The keyboard's user reaches the same button with Tab and opens the menu with Space.
        auto* button = t.child<QAbstractButton>(QStringLiteral("Img_%1").arg(i));
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->text(), t.child<QLabel>(QStringLiteral("Lb_%1").arg(i))->text());
        EXPECT_EQ(button->focusPolicy(), Qt::TabFocus);
        button->setFocus(Qt::TabFocusReason);
        QTest::keyClick(button, Qt::Key_Space);
        EXPECT_TRUE(t.window->popUp()->menu(menus[i])->isVisible());
        t.window->popUp()->menu(menus[i])->hide();
    }
    // The Wheel menu hangs from the right edge of its button.
    QWidget* wheel = t.child("Img_5");
    QTest::mouseClick(wheel, Qt::LeftButton, {}, QPoint(3, 3));
    QMenu* wheelMenu = t.window->popUp()->menu("mnu1f");
    EXPECT_EQ(wheelMenu->geometry().right() + 1, wheel->mapToGlobal(QPoint(wheel->width(), 0)).x());
    wheelMenu->hide();

    // An item of a pop-up runs the guard of the menu bar's item: message and selection window.
    t.window->popUp()->action("mnu1e2b")->trigger();
    t.item("mnu1e2b")->trigger();
    EXPECT_EQ(t.messages.numbers(), QList<int>({10018, 10018}));
    EXPECT_EQ(t.windows.opened.mid(1), QStringList({"FrmLoad", "FrmLoad"}));
    // The pop-up items stand in the same order and nesting as the module menus.
    EXPECT_EQ(t.window->popUp()->menu("mnu1d1")->actions().size(), 6);
    EXPECT_EQ(t.window->popUp()->menu("mnu1b")->actions().first()->objectName(), "mnu1b1");
}

TEST(FrmMDI, HoverLookOfTheToolbar) {
    MainWindowTest t;
    t.window->MDIForm_Load();
    QTest::mouseMove(t.child("Img_5"), QPoint(5, 5));
    EXPECT_EQ(t.window->HoverButtonIndex, 5);
    EXPECT_EQ(t.window->drawnBorderIndex(), 5);
    // From a button's image to its own caption nothing changes; to another button it moves.
    QTest::mouseMove(t.child("Lb_5"), QPoint(2, 2));
    EXPECT_EQ(t.window->drawnBorderIndex(), 5);
    QTest::mouseMove(t.child("Pic_2"), QPoint(2, 2));
    EXPECT_EQ(t.window->HoverButtonIndex, 2);
    EXPECT_EQ(t.window->drawnBorderIndex(), 2);
    EXPECT_FALSE(t.window->timer1()->isActive());

    // Into the work area: the hint is the product name and the look resets a moment later.
    t.window->timer1()->setInterval(1);
    QTest::mouseMove(t.window->workArea()->viewport(), QPoint(50, 50));
    EXPECT_EQ(t.window->tips(), "Quarvelline");
    EXPECT_TRUE(t.window->timer1()->isActive());
    ProcessEventsUntil([&] { return t.window->HoverButtonIndex == -1; });
    EXPECT_EQ(t.window->drawnBorderIndex(), -1);

    // After a reset the first hover over the same button raises it again.
    QTest::mouseMove(t.child("Img_2"), QPoint(5, 5));
    EXPECT_EQ(t.window->drawnBorderIndex(), 2);
    // Opening a top-level menu erases the border but keeps the hovered button.
    t.window->findChild<QMenu*>("mnu0")->popup(QPoint(0, 0));
    EXPECT_EQ(t.window->drawnBorderIndex(), -1);
    EXPECT_EQ(t.window->HoverButtonIndex, 2);
    t.window->findChild<QMenu*>("mnu0")->hide();

    // The loaded lottery's comment is the hint; a comment without a loaded lottery is not.
    t.app.lottery.LotteryComments = "Draws on Wednesday";
    QTest::mouseMove(t.window->workArea()->viewport(), QPoint(60, 60));
    EXPECT_EQ(t.window->tips(), "Quarvelline");
    t.app.lottery.DatabasePath = "/data/Cdon649a.db";
    QTest::mouseMove(t.window->workArea()->viewport(), QPoint(70, 70));
    EXPECT_EQ(t.window->tips(), "Draws on Wednesday");
}

TEST(FrmMDI, LayoutKeepsItsProportionsAtAnyWidth) {
    MainWindowTest t;
    t.window->MDIForm_Load();
    for (int width : {621, 1000, 1500}) {
        t.window->resize(width, 400);
        const double icons[] = {0.86, 0.89, 0.92, 0.95};
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(t.child(QString("SAction_%1").arg(i + 1))->x(), int(width * icons[i])) << width;
        EXPECT_EQ(t.child("Tips")->width(), int(width * 0.5));
        EXPECT_EQ(t.child("Display")->x(), int(width * 0.505));
        EXPECT_EQ(t.child("Display")->width(), int(width * 0.34));
        EXPECT_EQ(t.child("Img_3")->x(), int(width * 0.496));
        EXPECT_EQ(t.child("Img_3")->width(), int(width * 0.159));
        EXPECT_EQ(t.child("Pic_5")->x(), int(width * 0.8378));
        EXPECT_EQ(t.child("Lb_1")->x(), int(width * 0.2305));
    }
}

TEST(FrmMDI, StatusIconHintsAndActions) {
    MainWindowTest t;
    t.window->MDIForm_Load();
    struct Case {
        int icon;
        const char* none;
        const char* loaded;
    };
    const Case cases[] = {
        {1, "Access databases update website of Quarvelline", "Access databases update website of Quarvelline"},
        {2, "Edit draws of a lottery database file", "Edit draws of  Lotto 6/49"},
        {3, "Add new draws to a lottery database file", "Add new draws to  Lotto 6/49"},
        {4, "Load a lottery database file", "Load a lottery database file"},
    };
    for (const Case& c : cases) {
        QWidget* icon = t.child(QString("SAction_%1").arg(c.icon));
        t.app.lottery.DatabasePath.clear();
        QTest::mouseMove(icon, QPoint(2, 2));
        EXPECT_EQ(t.window->tips(), c.none);
        t.app.lottery.DatabasePath = "/data/Cdon649a.db";
        t.app.lottery.LotteryName = "Lotto 6/49";
        QTest::mouseMove(t.window->workArea()->viewport(), QPoint(40, 40));
        QTest::mouseMove(icon, QPoint(3, 3));
        EXPECT_EQ(t.window->tips(), c.loaded);
    }
    // The bar's free part, between the lottery box and the first icon.
    QWidget* bar = t.child("Picture2");
    QTest::mouseMove(bar, QPoint(int(bar->width() * 0.852), 5));
    EXPECT_EQ(t.window->tips(), "Quarvelline");

    // A press on the fourth icon without Shift opens the selection window.
    t.windows.opened.clear();
    QTest::mousePress(t.child("SAction_4"), Qt::LeftButton, Qt::ControlModifier | Qt::ShiftModifier, QPoint(2, 2));
    QTest::mousePress(t.child("SAction_4"), Qt::RightButton, {}, QPoint(2, 2));
    EXPECT_EQ(t.windows.opened, QStringList({"FrmLoad", "FrmLoad"}));
    // The first icon opens the web page of database updates.
    QTest::mousePress(t.child("SAction_1"), Qt::LeftButton, {}, QPoint(2, 2));
    EXPECT_EQ(t.shell.openedUrls, QStringList({LoadText(t.app, 30150)}));
}

TEST(FrmMDI, ShiftClickOnTheLoadIconForgetsTheDatabase) {
    MainWindowTest t;
    LotteryFixture fixture;
    fixture.draw(QDate(2026, 12, 12), {1, 2, 3, 4, 5, 6}, {7});
    const QString file = fixture.write(t.path("Cdon649a.db"));
    t.app.lottery.DatabasePath = file;
    t.app.lottery.LotteryName = "Lotto 6/49";
    t.app.settings.AutoloadPath = file;
    WriteSetting(Setting::Autoload, file);
    t.window->MDIForm_Load();
    t.window->setDisplay("{Canada} Lotto 6/49");
    t.windows.opened.clear();

    QTest::mousePress(t.child("SAction_4"), Qt::LeftButton, Qt::ShiftModifier, QPoint(2, 2));
    EXPECT_TRUE(t.app.lottery.DatabasePath.isEmpty());
    EXPECT_TRUE(t.app.settings.AutoloadPath.isEmpty());
    const QString stored = t.storedSetting("Autoload");
    EXPECT_TRUE(stored.isEmpty() || stored == NotCreated());
    EXPECT_EQ(t.window->display(), "No lottery database file loaded !");
    // The load runs again, start-up check included.
    EXPECT_EQ(t.windows.opened, QStringList({"FrmCheck"}));
    EXPECT_TRUE(QFile::exists(file));
}

TEST(FrmMDI, WithoutATrayTheWindowOnlyMinimises) {
    TrayIcon::overrideAvailability(false);
    MainWindowTest t;
    t.app.settings.SystemTray = true;
    t.window->MDIForm_Load();
    EXPECT_FALSE(t.item("mnu2y")->isEnabled());
    EXPECT_TRUE(t.item("mnu2y")->isChecked());
    t.window->showMinimized();
    QApplication::processEvents();
    EXPECT_TRUE(t.window->isMinimized());
    EXPECT_TRUE(t.window->isVisible());
    EXPECT_FALSE(t.window->tray()->isPresent());
}

TEST(FrmMDI, TrayOptionHidesTheMinimisedWindowUntilTheIconIsDoubleClicked) {
    TrayIcon::overrideAvailability(true);
    MainWindowTest t;
    t.window->MDIForm_Load();
    ASSERT_TRUE(t.item("mnu2y")->isEnabled());
    EXPECT_FALSE(t.item("mnu2y")->isChecked());

    // Off: minimising keeps the window on the task bar.
    t.window->showMinimized();
    QApplication::processEvents();
    EXPECT_TRUE(t.window->isVisible());
    EXPECT_FALSE(t.window->tray()->isPresent());
    t.window->showNormal();

    t.item("mnu2y")->trigger();
    EXPECT_TRUE(t.item("mnu2y")->isChecked());
    EXPECT_TRUE(t.app.settings.SystemTray);
    EXPECT_EQ(t.storedSetting("SystemTray"), "True");

    t.window->showMinimized();
    ProcessEventsUntil([&] { return !t.window->isVisible(); });
    EXPECT_TRUE(t.window->tray()->isPresent());
    EXPECT_EQ(t.window->tray()->tip(), "Quarvelline");

    emit t.window->tray()->doubleClicked();
    EXPECT_TRUE(t.window->isVisible());
    EXPECT_FALSE(t.window->isMinimized());
    EXPECT_TRUE(t.window->tray()->isPresent());

    t.item("mnu2y")->trigger();
    EXPECT_FALSE(t.app.settings.SystemTray);
    EXPECT_EQ(t.storedSetting("SystemTray"), "False");
    EXPECT_FALSE(t.window->tray()->isPresent());
}

TEST(FrmMDI, ResetClosesTheWindowAndRestartsOnlyWhenConfirmed) {
    MainWindowTest t;
    t.window->MDIForm_Load();
    int restarts = 0;
    t.window->onRestart = [&restarts] { ++restarts; };
    t.item("mnu2w")->trigger();  // answered No
    EXPECT_EQ(t.messages.numbers(), QList<int>({10175}));
    EXPECT_TRUE(t.window->isVisible());
    EXPECT_EQ(restarts, 0);

    t.messages.answers.enqueue(MsgBox::YesPressed);
    t.item("mnu2w")->trigger();
    EXPECT_FALSE(t.window->isVisible());
    EXPECT_EQ(restarts, 1);
    EXPECT_EQ(t.window->popUp(), nullptr);
}

TEST(FrmMDI, HelpFileMissingNamesTheFileOfTheLanguageAndTheProgramFolder) {
    MainWindowTest t;
    QDir().mkpath(t.app.folders.ProgramFolder);
    t.window->MDIForm_Load();
    t.item("mnu3a")->trigger();
    ASSERT_EQ(t.messages.numbers(), QList<int>({10004}));
    EXPECT_TRUE(t.messages.last().text.startsWith("Unable to access Help/en/index.html"));
    EXPECT_TRUE(t.messages.last().text.endsWith(t.app.folders.ProgramFolder));
    t.item("mnu2b2")->trigger();
    t.item("mnu3a")->trigger();
    EXPECT_TRUE(t.messages.last().text.contains("Help/fr/index.html"));
}

// Every item of the pop-up menus does what the menu bar's item of the same name does.
TEST(FrmMDI, EveryPopUpItemRunsTheMenuBarCommand) {
    int compared = 0;
    for (const MenuEntry& entry : MainMenuTree()) {
        if (!IsModuleMenuItem(entry.name) || IsSubmenu(entry.name))
            continue;
        auto outcome = [&entry](bool fromPopUp) {
            MainWindowTest t;
            QAction* action = fromPopUp ? t.window->popUp()->action(entry.name) : t.item(entry.name);
            EXPECT_NE(action, nullptr) << entry.name;
            if (action)
                action->trigger();
            return std::tuple(t.messages.numbers(), t.windows.opened, t.shell.openedUrls);
        };
        EXPECT_EQ(outcome(true), outcome(false)) << entry.name;
        ++compared;
    }
    EXPECT_EQ(compared, 38);  // every command item of the six module menus
}

// Below its least size no toolbar caption runs into the next one and the four status icons stand
// apart, in either language; the status boxes are whole inside their bar.
TEST(FrmMDI, LeastSizeKeepsCaptionsApartAndStatusBoxesWhole) {
    for (const int language : {0, 1}) {
        MainWindowTest t;
        t.app.settings.LanguageIndex = language;
        t.window->MDIForm_Load();
        const QSize least = t.window->minimumSize();
        EXPECT_GE(least.width(), 300) << language;
        t.window->resize(least);
        ASSERT_EQ(t.window->width(), least.width());
        for (int i = 0; i < 6; ++i) {
            const QRect caption = t.child<QLabel>(QStringLiteral("Lb_%1").arg(i))->geometry();
            const int next = i < 5 ? t.child<QLabel>(QStringLiteral("Lb_%1").arg(i + 1))->x() : t.window->width();
            EXPECT_LE(caption.right(), next) << "caption " << i << " language " << language;
            EXPECT_GE(caption.width(),
                      caption.width() > 0 ? t.child<QLabel>(QStringLiteral("Lb_%1").arg(i))->sizeHint().width() - 4 : 0);
        }
        for (int i = 1; i < 4; ++i)
            EXPECT_GT(t.child<QLabel>(QStringLiteral("SAction_%1").arg(i + 1))->x(),
                      t.child<QLabel>(QStringLiteral("SAction_%1").arg(i))->geometry().right())
                << i;
        auto* bar = t.child<QWidget>("Picture2");
        for (const char* name : {"Tips", "Display"}) {
            auto* box = t.child<QLineEdit>(name);
            EXPECT_GE(box->height(), box->sizeHint().height()) << name;
            EXPECT_LE(box->geometry().bottom(), bar->height() - 1) << name;
        }
        EXPECT_EQ(bar->geometry().bottom(), t.window->centralWidget()->height() - 1);
    }
}

// A long hint shows its start in the hint box, and the whole of it as the box's tooltip; the
// lottery box alike.
TEST(FrmMDI, StatusBoxesShowTheStartOfALongText) {
    MainWindowTest t;
    t.window->MDIForm_Load();
    const QString text = QStringLiteral("Start of the hint ") + QString(200, QLatin1Char('x')) + QStringLiteral(" end");
    for (const char* name : {"Tips", "Display"}) {
        auto* box = t.child<QLineEdit>(name);
        if (QLatin1String(name) == QLatin1String("Tips"))
            t.window->setTips(text);
        else
            t.window->setDisplay(text);
        EXPECT_LE(box->inputMethodQuery(Qt::ImCursorRectangle).toRect().left(), 4) << name;
        EXPECT_EQ(box->toolTip(), text) << name;
        EXPECT_EQ(box->text(), text) << name;
    }
}

// The first time, the work area holds the largest of the program's windows (as far as the screen
// allows); closed, the window keeps its size for the next opening, never larger than the screen.
TEST(FrmMDI, OpensLargeEnoughForItsWindowsAndRemembersItsSize) {
    const QSize screen = QGuiApplication::primaryScreen()->availableGeometry().size();
    {
        MainWindowTest t;
        t.window->MDIForm_Load();
        const QSize area = t.window->workArea()->size();
        EXPECT_GE(area.width(), std::min(FrmMDI::WindowRoom().width(), screen.width() - 40));
        EXPECT_GE(area.height(), std::min(FrmMDI::WindowRoom().height(), screen.height() - 200));
        EXPECT_LE(t.window->width(), screen.width());
        EXPECT_LE(t.window->height(), screen.height());
        t.window->resize(700, 500);
        t.window->close();
        EXPECT_EQ(t.storedSetting("WindowSize"), "700,500");
    }
    for (const auto& [stored, expected] :
         {std::pair{QSize(700, 500), QSize(700, 500)}, std::pair{QSize(9000, 7000), screen}}) {
        MainWindowTest t;
        t.app.settings.MainWindowSize = stored;
        t.window->MDIForm_Load();
        EXPECT_EQ(t.window->size(), expected);
    }
}
