// The draw preview window.
#include "databases/ui/FrmShowUpdate.h"

#include "core/number_codes.h"
#include "core/settings.h"
#include "core/ui/ui_window_factory.h"
#include "databases/ui/database_window_registry.h"
#include "platform/registry_store.h"
#include "support/lottery_fixture.h"
#include "support/test_app.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// These lookups return null when no child has that type and name, so the names passed in must
// match the window's object names exactly.
QLabel* Label(QWidget* window, const QString& name) { return window->findChild<QLabel*>(name); }
QPushButton* Button(QWidget* window, const char* name) { return window->findChild<QPushButton*>(name); }
QCheckBox* Check1(QWidget* window) { return window->findChild<QCheckBox*>("Check1"); }

QList<int> Range(int from, int to) {
    QList<int> numbers;
    for (int n = from; n <= to; ++n)
        numbers << n;
    return numbers;
}

// The groups go in as the first draw's numbers and extras, then the second draw's. A list left out
// is packed as an empty group; with the second pair empty, a Lotto or Powerball window greys its
// second draw.
DrawPreview Preview(const QList<int>& numbers, const QList<int>& extras = {}, const QList<int>& numbers2 = {},
                    const QList<int>& extras2 = {}) {
    return {{PackGroup(numbers), PackGroup(extras), PackGroup(numbers2), PackGroup(extras2)},
            DateCode(QDate(2003, 1, 9))};
}

// Reads the stored value itself rather than app.settings, so a test can tell a saved change from
// one made in memory only.
QString StoredWarning() { return GetRegValue(RegistryRoot::LocalMachine, SettingsKey(), "UpdateWarning"); }

}  // namespace

TEST(FrmShowUpdate, ShowsTheDrawAsItsLotteryTypeReadsIt) {
    struct Case {
        const char* what;
        int type, extraBalls;
        DrawPreview preview;
        const char* titles[2];
        // Caption and numbers of LbReg1, LbExtra1, LbReg2, LbExtra2; "-" before a caption: greyed.
        const char* lines[4][2];
    };
    // Keno (type 1) splits its twenty numbers over the first two lines, ten each, and leaves the
    // other two blank. Lotto (2) and Powerball (3) give two lines to each draw and grey a line
    // that has no numbers, such as the bonus line when ExtraBallCount is 0.
    const Case cases[] = {
        {"Keno, twenty numbers", 1, 0, Preview(Range(1, 20)), {"Drawn numbers", ""},
         {{"Numbers  :", "01 02 03 04 05 06 07 08 09 10"}, {"", "11 12 13 14 15 16 17 18 19 20"}, {"", ""}, {"", ""}}},
        {"Lotto without bonus, one draw", 2, 0, Preview({3, 9, 17, 28, 41, 49}), {"First draw numbers",
         "Second draw numbers"},
         {{"Regular numbers  :", "03 09 17 28 41 49"}, {"-Bonus number(s)  :", "n/a"}, {"-Regular numbers  :", "n/a"},
          {"-Bonus number(s)  :", "n/a"}}},
        {"Lotto with a bonus, two draws", 2, 1, Preview({1, 2, 3, 4, 5, 6}, {7}, {11, 12, 13, 14, 15, 16}, {6}),
         {"First draw numbers", "Second draw numbers"},
         {{"Regular numbers  :", "01 02 03 04 05 06"}, {"Bonus number(s)  :", "07"},
          {"Regular numbers  :", "11 12 13 14 15 16"}, {"Bonus number(s)  :", "06"}}},
        {"Powerball, one draw", 3, 1, Preview({5, 12, 23, 34, 45}, {12}), {"First draw numbers", "Second draw numbers"},
         {{"Regular numbers  :", "05 12 23 34 45"}, {"Powerball  :", "12"}, {"-Regular numbers  :", "n/a"},
          {"-Powerball  :", "n/a"}}},
    };
    const char* names[4] = {"LbReg1", "LbExtra1", "LbReg2", "LbExtra2"};
    for (const Case& c : cases) {
        TestApp t;
        // The labels are read without showing the window, so the header fields must be set before
        // its constructor runs.
        t.app.lottery.LotteryType = c.type;
        t.app.lottery.ExtraBallCount = c.extraBalls;
        FrmShowUpdate window(t.app, c.preview);
        EXPECT_EQ(window.findChild<QGroupBox*>("Frame1")->title(), c.titles[0]) << c.what;
        EXPECT_EQ(window.findChild<QGroupBox*>("Frame2")->title(), c.titles[1]) << c.what;
        for (int line = 0; line < 4; ++line) {
            QString caption = QString::fromUtf8(c.lines[line][0]);
            const bool grey = caption.startsWith('-');
            if (grey)
                caption.remove(0, 1);
            QLabel* captionLabel = Label(&window, names[line]);
            // A value label has its caption's name with "a" added, as in LbReg1 and LbReg1a.
            QLabel* valueLabel = Label(&window, QString(names[line]) + "a");
            EXPECT_EQ(captionLabel->text(), caption) << c.what << " " << names[line];
            EXPECT_EQ(valueLabel->text(), c.lines[line][1]) << c.what << " " << names[line];
            EXPECT_EQ(captionLabel->isEnabled(), !grey) << c.what << " " << names[line];
            EXPECT_EQ(valueLabel->isEnabled(), !grey) << c.what << " " << names[line];
        }
        // The expected text comes from the same formatter, so this checks which date and language
        // form the window uses, not the wording.
        EXPECT_EQ(Label(&window, "LbDate")->text(), FormatPackedDate(c.preview.EntryDrawDate, "0")) << c.what;
    }
}

TEST(FrmShowUpdate, TheDateReadsInTheLongFormOfTheLanguage) {
    TestApp t;
    // Set before the window is built; index 1 gives the French texts, and the expected date asks
    // the formatter for the matching form "1".
    t.app.settings.LanguageIndex = 1;
    t.app.lottery.LotteryType = 2;
    FrmShowUpdate window(t.app, Preview({1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(Label(&window, "LbDate")->text(), FormatPackedDate(DateCode(QDate(2003, 1, 9)), "1"));
    EXPECT_EQ(window.windowTitle(), QString::fromUtf8("Gestion des bases de données - Aperçu de la mise à jour"));
    EXPECT_EQ(Label(&window, "Label1")->text(), "Si les informations ci-dessous sont exactes, cliquez sur OK");
}

// OK confirms and, with the box ticked, switches the preview off for good; Cancel and Escape
// answer no and change no setting, whatever the box says.
TEST(FrmShowUpdate, AnswersAndTheSettingByButtonAndKey) {
    enum Action { ClickOk, EnterKey, ClickCancel, EscapeKey };
    struct Case {
        bool tick;
        Action action;
        bool confirmed;
    };
    // All eight pairs of box and action. The setting may change in just two of them: ticked and
    // confirmed, by click or by key.
    const Case cases[] = {
        {false, ClickOk, true},     {true, ClickOk, true},     {false, EnterKey, true},  {true, EnterKey, true},
        {false, ClickCancel, false}, {true, ClickCancel, false}, {false, EscapeKey, false}, {true, EscapeKey, false},
    };
    for (const Case& c : cases) {
        // Each case needs its own TestApp: the second stores "False" and the third expects nothing
        // stored, so a shared one would carry the change over.
        TestApp t;
        t.app.lottery.LotteryType = 2;
        FrmShowUpdate window(t.app, Preview({1, 2, 3, 4, 5, 6}));
        window.show();
        // Both branches leave the focus on OK, so the Enter and Escape cases send their key to the
        // same control whether the box is ticked or not.
        if (c.tick)
            QTest::keyClick(Check1(&window), Qt::Key_Space);  // ticks and sends the focus to OK
        else
            Button(&window, "CmdUpdate")->setFocus();
        switch (c.action) {
        case ClickOk: QTest::mouseClick(Button(&window, "CmdUpdate"), Qt::LeftButton); break;
        case EnterKey: QTest::keyClick(window.focusWidget(), Qt::Key_Return); break;
        case ClickCancel: QTest::mouseClick(Button(&window, "CmdCancel"), Qt::LeftButton); break;
        case EscapeKey: QTest::keyClick(window.focusWidget(), Qt::Key_Escape); break;
        }
        const bool switchedOff = c.tick && c.confirmed;
        EXPECT_FALSE(window.isVisible()) << c.tick << c.action;
        EXPECT_EQ(window.windowResult().PreviewConfirmed, c.confirmed) << c.tick << c.action;
        EXPECT_EQ(t.app.settings.UpdateWarning, !switchedOff) << c.tick << c.action;
        // The stored value must agree with the setting in memory. An unchanged setting is not
        // written at all, so it reads back as NotCreated() and not as "True".
        EXPECT_EQ(StoredWarning(), switchedOff ? "False" : NotCreated()) << c.tick << c.action;
    }
}

TEST(FrmShowUpdate, TickingTheBoxSendsTheFocusToOk) {
    TestApp t;
    t.app.lottery.LotteryType = 2;
    FrmShowUpdate window(t.app, Preview({1, 2, 3, 4, 5, 6}));
    window.show();
    QTest::mouseClick(Check1(&window), Qt::LeftButton);
    EXPECT_TRUE(Check1(&window)->isChecked());
    // focusWidget() asks the window which child has its focus, so the check does not depend on the
    // window being active on the desktop.
    EXPECT_EQ(window.focusWidget(), Button(&window, "CmdUpdate"));
}

TEST(FrmShowUpdate, HintsOverTheWindowAndTheBox) {
    TestApp t;
    t.app.lottery.LotteryType = 2;
    FrmShowUpdate window(t.app, Preview({1, 2, 3, 4, 5, 6}));
    window.show();
    // A point this near the corner lies on the window itself and not on a child, so it brings up
    // the window's hint. The move onto the box must then replace it.
    QTest::mouseMove(&window, QPoint(2, 2));
    EXPECT_EQ(t.statusBar.tips(), "Database management - Update preview");
    QTest::mouseMove(Check1(&window));
    EXPECT_EQ(t.statusBar.tips(), "Select this option if you do not want to preview the update");
}

TEST(FrmShowUpdate, HasNoCloseBoxAndNamesItsControls) {
    TestApp t;
    t.app.lottery.LotteryType = 2;
    FrmShowUpdate window(t.app, Preview({1, 2, 3, 4, 5, 6}));
    EXPECT_FALSE(window.windowFlags() & Qt::WindowCloseButtonHint);
    // As the default button, OK answers Return even when the focus is on a control that does not
    // use that key.
    EXPECT_TRUE(Button(&window, "CmdUpdate")->isDefault());
    // Goes through the accessibility interface, so the test sees the name a screen reader would
    // get.
    const auto name = [](QWidget* w) { return QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name); };
    EXPECT_EQ(name(Button(&window, "CmdUpdate")), "OK");
    EXPECT_EQ(name(Button(&window, "CmdCancel")), "Cancel");
    EXPECT_EQ(name(Check1(&window)), "Do not display this window again");
}

// Opened through its key, the preview takes the draw and answers whether to write it.
TEST(FrmShowUpdate, OpensThroughItsKeyAndEnterConfirms) {
    TestApp t;
    UiWindowFactory factory;
    // The factory must know the window before OpenWindow asks for it by key.
    RegisterDatabaseWindows(factory);
    t.app.services.windows = &factory;
    t.app.lottery.LotteryType = 2;
    t.app.lottery.ExtraBallCount = 1;
    QString shown;
    // Queued first, because OpenWindow returns once the window has closed, and the Return sent
    // here is what closes it. The labels are read before the key while the window is still open,
    // and the cast skips both steps if another kind of window, or none, is modal.
    QTimer::singleShot(0, [&] {
        if (auto* window = qobject_cast<FrmShowUpdate*>(QApplication::activeModalWidget())) {
            shown = Label(window, "LbReg1a")->text() + " / " + Label(window, "LbExtra1a")->text();
            QTest::keyClick(window, Qt::Key_Return);
        }
    });
    const std::optional<PreviewAnswer> answer =
        OpenWindow(t.app, Windows::FrmShowUpdate, Preview({8, 15, 16, 23, 42, 49}, {4}));
    ASSERT_TRUE(answer.has_value());
    EXPECT_EQ(shown, "08 15 16 23 42 49 / 04");
    EXPECT_TRUE(answer->PreviewConfirmed);
}
