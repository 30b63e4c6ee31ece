// The game entry of the wheel and game editors, driven by keys in a small host window offscreen.
#include "wheels/ui/game_entry.h"

#include "support/test_app.h"
#include "support/ui/window_events.h"

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QStyle>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {

// A window with the entry and a button after it, as the adder has its Add button.
struct Host {
    explicit Host(AppState& app, int numbersPerGame = 6, NumberBoxRule rule = {.highest = 10}) {
        entry = new GameEntry(app, QStringLiteral("Enter numbers to add"), &window);
        after = new QPushButton(QStringLiteral("Add"), &window);
        after->move(0, 40);
        entry->setGame(numbersPerGame, rule);
        entry->setAfterLastBox(after);
        window.resize(400, 100);
        window.show();
        window.activateWindow();
        WaitUntilActive(&window);
    }
    QStringList texts() const {
        QStringList result;
        for (int i = 0; i < entry->numbersPerGame(); ++i)
            result << entry->N[i]->text();
        return result;
    }
    void fill(const QStringList& numbers) {
        for (int i = 0; i < numbers.size(); ++i)
            entry->N[i]->setText(numbers[i]);
    }
    QWidget window;
    GameEntry* entry = nullptr;
    QPushButton* after = nullptr;
};

}  // namespace

TEST(GameEntry, TypedGameMovesOnAndIsWrittenAscending) {
    TestApp t;
    Host host(t.app);
    for (int i = 0; i < GameEntry::MaxBoxes; ++i) {
        EXPECT_EQ(host.entry->N[i]->isEnabled(), i < 6) << i;
        EXPECT_EQ(host.entry->N[i]->accessibleName(), QStringLiteral("Enter numbers to add %1").arg(i + 1));
    }
    host.entry->focusFirstBox();
    QTest::keyClicks(host.entry->N[0], "05");
    EXPECT_TRUE(host.entry->N[1]->hasFocus());
    for (const char* pair : {"03", "10", "01", "07", "02"})  // typed wherever the focus went
        QTest::keyClicks(QApplication::focusWidget(), pair);
    EXPECT_TRUE(host.after->hasFocus());  // from the last box to the window's next control
    EXPECT_EQ(host.texts(), QStringList({"05", "03", "10", "01", "07", "02"}));
    EXPECT_EQ(host.entry->validateGame(), std::optional<QString>("01 02 03 05 07 10"));
    EXPECT_EQ(host.texts(), QStringList({"01", "02", "03", "05", "07", "10"}));
    EXPECT_TRUE(t.messages.shown.isEmpty());
    host.entry->clear();
    EXPECT_EQ(host.texts(), QStringList(6, QString()));
}

// Two digits show whole in a box: its width less the frame and the line edit's own margins.
TEST(GameEntry, TwoDigitsFitABox) {
    TestApp t;
    Host host(t.app);
    QLineEdit* box = host.entry->N[0];
    const int frame = box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, box);
    const QMargins margins = box->textMargins();
    const int room = box->contentsRect().width() - 2 * frame - 2 * 2 - margins.left() - margins.right();
    EXPECT_LE(box->fontMetrics().horizontalAdvance(QStringLiteral("00")), room);
    EXPECT_LE(host.entry->N.last()->geometry().right(), host.entry->width());
}

TEST(GameEntry, OnlyDigitsGoIn) {
    TestApp t;
    Host host(t.app);
    QLineEdit* box = host.entry->N[0];
    host.entry->focusFirstBox();
    QTest::keyClicks(box, "7");
    const QSignalSpy changes(box, &QLineEdit::textChanged);
    QTest::keyClicks(box, "a");
    EXPECT_EQ(box->text(), "7");
    EXPECT_EQ(changes.count(), 0);  // refused before anything went in, not typed and taken back
    EXPECT_EQ(t.messages.numbers(), QList<int>({10062}));
    EXPECT_TRUE(t.messages.last().beep);
    QTest::keyClick(box, Qt::Key_Space);
    EXPECT_EQ(box->text(), "7");
    // Keys that type no character pass without a word.
    for (const Qt::Key key : {Qt::Key_Left, Qt::Key_Right, Qt::Key_Home, Qt::Key_Escape, Qt::Key_Return})
        QTest::keyClick(box, key);
    QTest::keyClick(box, Qt::Key_End);
    QTest::keyClick(box, Qt::Key_Backspace);
    EXPECT_EQ(box->text(), "");
    EXPECT_EQ(t.messages.numbers(), QList<int>({10062, 10062}));

    // A paste: all digits go in, anything else is refused whole.
    QGuiApplication::clipboard()->setText(QStringLiteral("4x"));
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(box->text(), "");
    EXPECT_EQ(t.messages.numbers().size(), 3);
    QGuiApplication::clipboard()->setText(QStringLiteral("4"));
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(box->text(), "4");
    EXPECT_EQ(t.messages.numbers().size(), 3);

    // A change that passes no key (a paste by the mouse, a drop) is taken back.
    box->insert(QStringLiteral("b"));  // as the context menu's paste does
    EXPECT_EQ(box->text(), "4");
    EXPECT_EQ(t.messages.numbers(), QList<int>({10062, 10062, 10062, 10062}));
}

TEST(GameEntry, LeavingABoxWritesTwoDigits) {
    TestApp t;
    Host host(t.app);
    host.entry->focusFirstBox();
    QTest::keyClicks(host.entry->N[0], "7");
    QTest::keyClick(host.entry->N[0], Qt::Key_Tab);
    EXPECT_TRUE(host.entry->N[1]->hasFocus());
    EXPECT_EQ(host.entry->N[0]->text(), "07");
    EXPECT_EQ(host.entry->N[1]->text(), "");  // an empty box stays empty
    QTest::keyClick(host.entry->N[1], Qt::Key_Tab);
    EXPECT_EQ(host.entry->N[1]->text(), "");
    // Coming back into a box selects its text, so the next digits replace it.
    QTest::keyClick(host.entry->N[2], Qt::Key_Backtab);
    QTest::keyClick(host.entry->N[1], Qt::Key_Backtab);
    ASSERT_TRUE(host.entry->N[0]->hasFocus());
    ProcessEventsUntil([&] { return host.entry->N[0]->selectedText() == "07"; });
    QTest::keyClicks(host.entry->N[0], "09");
    EXPECT_EQ(host.entry->N[0]->text(), "09");
}

TEST(GameEntry, RefusalsGiveTheirMessageAndTheFocus) {
    struct Case {
        QStringList numbers;
        NumberBoxRule rule;
        int message;
        int focusBox;
        QString text;  // the message's whole text, where it matters
    };
    const NumberBoxRule wheel{.highest = 10};
    const QList<Case> cases = {
        {{"01", "02", "11", "04", "05", "06"}, wheel, 10023, 3, "This field should have a value ranging from 1 to 10"},
        {{"00", "02", "03", "04", "05", "06"}, wheel, 10023, 1, "This field should have a value ranging from 1 to 10"},
        {{"01", "07", "03", "04", "07", "06"}, wheel, 10057, 5, {}},
        {{"01", "02", "", "04", "", "99"}, wheel, 10056, 3, {}},
    };
    for (const Case& c : cases) {
        TestApp t;
        Host host(t.app, 6, c.rule);
        host.fill(c.numbers);
        host.after->setFocus();
        EXPECT_FALSE(host.entry->validateGame().has_value());
        ASSERT_EQ(t.messages.numbers(), QList<int>({c.message})) << c.numbers.join(',').toStdString();
        EXPECT_TRUE(t.messages.last().beep);
        if (!c.text.isEmpty()) {
            EXPECT_EQ(t.messages.last().text, c.text);
        }
        EXPECT_TRUE(host.entry->N[c.focusBox - 1]->hasFocus()) << c.numbers.join(',').toStdString();
        EXPECT_EQ(host.texts(), c.numbers);  // a refused game is not reordered
    }
}
