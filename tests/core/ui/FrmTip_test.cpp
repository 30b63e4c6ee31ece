/*
 * Drives the tip dialog through its real controls, found by object name, and checks what it shows
 * and what it leaves in both the registry and app.settings. The tests that care about the turn or
 * the language set it in the settings first, then build the dialog, then click or close it.
 * Further tests check that the opener survives, that the string table holds both languages' texts,
 * and that the dialog lands centred on its parent.
 */
#include "core/settings.h"
#include "core/texts.h"
#include "core/ui/FrmTip.h"
#include "platform/registry_store.h"
#include "support/test_app.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {
// Reads the registry, not app.settings, so a check through it proves the value was really written.
// A value that was never written compares equal to NotCreated().
QString stored(const QString& name) {
    return GetRegValue(RegistryRoot::LocalMachine, SettingsKey(), name);
}

template <typename T>
T* control(QWidget* window, const char* name) {
    // Gives null when no child has both this type and exactly this object name.
    return window->findChild<T*>(QString::fromLatin1(name));
}
}

TEST(FrmTip, ShowsTheTipInTurnAndStoresTheNextOne) {
    struct Case {
        // From order 5 the dialog opens on 24405 and leaves 6; with one Next click it shows 24407
        // and leaves 7. From 48, the last tip, the turn wraps and leaves 0.
        int order, nextClicks, shown, storedOrder;
    };
    const Case cases[] = {
        {5, 0, 24405, 6}, {5, 1, 24407, 7}, {0, 0, 24400, 1},
        {48, 0, 24448, 0}, {48, 1, 24401, 1}, {75, 0, 24400, 1},  // a stored order outside the tips starts again
    };
    for (const Case& c : cases) {
        TestApp t;
        t.app.settings.TipOrder = c.order;
        FrmTip tip(t.app);
        for (int i = 0; i < c.nextClicks; ++i)
            QTest::mouseClick(control<QPushButton>(&tip, "CmdNext"), Qt::LeftButton);
        EXPECT_EQ(tip.shownTip(), c.shown) << c.order;
        EXPECT_EQ(control<QLabel>(&tip, "LbTips")->text(), LoadText(t.app, c.shown));
        QTest::mouseClick(control<QPushButton>(&tip, "CmdClose"), Qt::LeftButton);
        EXPECT_EQ(stored("DisplayTipsOrder"), QString::number(c.storedOrder)) << c.order;
        EXPECT_EQ(t.app.settings.TipOrder, c.storedOrder);
        EXPECT_EQ(stored("ShowTips"), NotCreated()) << "a checked box writes nothing";
        EXPECT_EQ(tip.result(), QDialog::Accepted);
    }
}

TEST(FrmTip, UncheckedCloseSwitchesTipsOff) {
    TestApp t;
    FrmTip tip(t.app);
    auto* check = control<QCheckBox>(&tip, "Check1");
    // Without a box that starts checked, the next step would change nothing and the test would
    // prove nothing.
    ASSERT_TRUE(check->isChecked());
    check->setChecked(false);
    QTest::mouseClick(control<QPushButton>(&tip, "CmdClose"), Qt::LeftButton);
    EXPECT_EQ(stored("ShowTips"), "False");
    EXPECT_FALSE(t.app.settings.ShowTips);
    // This test sets no TipOrder, so the 1 relies on TestApp starting the turn at its first tip.
    EXPECT_EQ(stored("DisplayTipsOrder"), "1");
}

// Closing the window is not the same as CmdClose: the unchecked box is ignored, yet the turn still
// moves from 10 to 11.
TEST(FrmTip, CloseBoxLeavesTipsOnButStoresTheTurn) {
    TestApp t;
    t.app.settings.TipOrder = 10;
    FrmTip tip(t.app);
    // QDialog's own close handling calls reject() only while the dialog is visible.
    tip.show();
    control<QCheckBox>(&tip, "Check1")->setChecked(false);
    tip.close();
    EXPECT_EQ(stored("ShowTips"), NotCreated());
    EXPECT_TRUE(t.app.settings.ShowTips);
    EXPECT_EQ(stored("DisplayTipsOrder"), "11");
}

TEST(FrmTip, LeavesTheWindowThatOpenedItAlone) {
    TestApp t;
    auto* opener = new QDialog;
    opener->show();
    QPointer<QDialog> watch(opener);
    bool closedByScript = false;
    // exec() blocks, so the click is queued beforehand and runs inside its event loop. Without it
    // exec() would not return.
    QTimer::singleShot(0, [&] {
        if (auto* tip = qobject_cast<FrmTip*>(QApplication::activeModalWidget())) {
            QTest::mouseClick(tip->findChild<QPushButton*>("CmdClose"), Qt::LeftButton);
            closedByScript = true;
        }
    });
    {
        // The inner scope destroys the tip before its parent. A parent deletes its children, which
        // must not happen to an object on the stack.
        FrmTip tip(t.app, opener);
        tip.exec();
    }
    EXPECT_TRUE(closedByScript);
    // A deleteLater() on the opener would take effect only when its event is handled, so it is
    // forced here, before the pointer is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_TRUE(watch);
    EXPECT_TRUE(opener->isVisible());
    delete opener;
}

TEST(FrmTip, ControlsAndTextsInBothLanguages) {
    TestApp t;
    for (int language : {0, 1}) {
        t.app.settings.LanguageIndex = language;
        t.app.settings.TipOrder = 0;
        FrmTip tip(t.app);
        for (const char* name : {"Check1", "CmdNext", "CmdClose", "LbTips", "Label1", "Image1", "Picture1",
                                 "Picture2", "Line1"})
            EXPECT_TRUE(tip.findChild<QWidget*>(name)) << name;
        EXPECT_EQ(tip.windowTitle(), language ? "Astuce du jour" : "Tip of the Day");
        EXPECT_EQ(control<QPushButton>(&tip, "CmdClose")->text(), language ? "&Fermer" : "&Close");
        EXPECT_TRUE(control<QPushButton>(&tip, "CmdClose")->isDefault());
        EXPECT_EQ(tip.size(), QSize(420, 252));
    }
    // Every tip of the turn exists in English and in French.
    const StringTable& table = StringTable::instance();
    for (int n = 24400; n <= 24448; ++n) {
        EXPECT_TRUE(table.contains(n) && !table.text(n).isEmpty()) << n;
        // The French text stands 5000 above the English one: 24448 pairs with 29448.
        EXPECT_TRUE(table.contains(n + 5000) && !table.text(n + 5000).isEmpty()) << n + 5000;
    }
    EXPECT_TRUE(table.text(24416).contains("\"active\" or \"inactive\""));
}

// A French tip that points at a menu names it as the French menu reads.
TEST(FrmTip, FrenchTipsNameTheMenusAsTheyRead) {
    const StringTable& table = StringTable::instance();
    // The ampersand marks a menu's shortcut letter and does not occur in a tip's wording, so it is
    // removed before comparing.
    const auto caption = [&](int number) { return table.text(number + 5000).remove(QLatin1Char('&')); };
    const struct {
        int tip;
        int menuItems[2];
    } cases[] = {{24424, {10531, 10532}}, {24434, {10545, 10557}}, {24444, {10561, 10561}}};
    for (const auto& c : cases)
        for (int item : c.menuItems)
            EXPECT_TRUE(table.text(c.tip + 5000).contains(caption(item), Qt::CaseInsensitive))
                << c.tip << " " << caption(item).toStdString();
}

// The tip opens in the middle of the main window, wherever that stands on the screen.
TEST(FrmTip, OpensCentredOnTheMainWindow) {
    TestApp t;
    QWidget mainWindow;
    mainWindow.setGeometry(40, 60, 900, 600);
    mainWindow.show();
    FrmTip tip(t.app, &mainWindow);
    const QPoint centre = mainWindow.frameGeometry().center();
    const QRect placed(tip.pos(), tip.size());
    // Centres are whole pixels, so rounding may put them slightly apart.
    EXPECT_LE(std::abs(placed.center().x() - centre.x()), 2);
    EXPECT_LE(std::abs(placed.center().y() - centre.y()), 2);
}
