// The drawing-analysis sample and the pick plan of the bet picks, driven offscreen on fixture
// lotteries, and the chain of "numbers from drawing analysis" that opens them.
#include "picks/ui/FrmBDisplay.h"
#include "picks/ui/FrmBSampling.h"

#include "core/command_context.h"
#include "core/command_registry.h"
#include "core/loaded_lottery.h"
#include "core/ui/link_button.h"
#include "core/ui/window_look.h"
#include "picks/pick_commands.h"
#include "picks/pick_windows.h"
#include "platform/message_boxes.h"
#include "statistics/ui/sample_pane.h"
#include "support/lottery_fixture.h"
#include "support/test_app.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

const QString kLottoBonus = QStringLiteral("2064901000000001");
const QString kLottoNoBonus = QStringLiteral("2064900000000001");
const QString kTwoDraws = QStringLiteral("2064901000000002");
const QString kPowerball = QStringLiteral("3056901012600001");
const QString kKeno = QStringLiteral("1208000000001101");  // 20 of 80, 1 to 10 numbers played
const QDate kDay(2026, 1, 1);

QList<FixtureDraw> LottoDraws(int count) {
    QList<FixtureDraw> draws;
    for (int i = 0; i < count; ++i)
        draws << FixtureDraw{kDay.addDays(i), {1 + i, 7 + i, 13 + i, 19 + i, 25 + i, 31 + i}, {43 + i % 6}};
    return draws;
}

QList<FixtureDraw> KenoDraws(int count) {
    QList<FixtureDraw> draws;
    for (int i = 0; i < count; ++i) {
        QList<int> numbers;
        for (int n = 1; n <= 20; ++n)
            numbers << (n + 3 * i - 1) % 80 + 1;
        draws << FixtureDraw{kDay.addDays(i), numbers};
    }
    return draws;
}

QList<FixtureDraw> PowerballDraws(int count) {
    QList<FixtureDraw> draws;
    for (int i = 0; i < count; ++i)
        draws << FixtureDraw{kDay.addDays(i), {10 + i, 20 + i, 30 + i, 40 + i, 50 + i}, {1 + i % 26}};
    return draws;
}

struct PickWindowTest : TestApp {
    PickWindowTest(const QString& parameters, const QList<FixtureDraw>& draws) {
        app.folders.ProgramFolder = path("Quarvelline/");
        QDir().mkpath(app.folders.ProgramFolder);
        QFile(app.folders.ProgramFolder + "Scenario.cs").open(QIODevice::WriteOnly);
        LoadLottery(app, LotteryFixture(parameters, QStringLiteral("1111111"), draws).write(path("Test.db")));
    }
};

// Clicks Stop from within the first progress report of Process, as a user's click comes in.
void StopAtFirstReport(FrmBSampling& window) {
    QMetaObject::invokeMethod(&window, [&window] { window.Img_Click(3); }, Qt::QueuedConnection);
}

bool Closed(const FrmBSampling& window) { return window.result() != 0 || !window.isVisible(); }

}  // namespace

// The options follow the lottery: bonus numbers offered (and taken) for a Lotto that has them,
// the Powerball always analysed, nothing to choose otherwise.
TEST(FrmBSampling, OptionsFollowTheLottery) {
    struct Case {
        QString parameters;
        QList<FixtureDraw> draws;
        int option;
        bool yesChecked, yesEnabled, noEnabled;
        QString label, display;
    };
    const Case cases[] = {
        {kLottoBonus, LottoDraws(10), 1, true, true, true, "Include bonus number(s)  :", ""},
        {kPowerball, PowerballDraws(10), 0, true, true, false, "Include Powerball number...",
         "The Powerball is analyzed separately and it is always included"},
        {kKeno, KenoDraws(10), 0, false, false, true, "Include bonus number(s)  :",
         "This feature does not apply for this lottery"},
        {kLottoNoBonus, LottoDraws(10), 0, false, false, true, "Include bonus number(s)  :",
         "This feature does not apply for this lottery"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.parameters.toStdString());
        PickWindowTest t(c.parameters, c.draws);
        FrmBSampling window(t.app);
        EXPECT_EQ(window.windowTitle(), "Select a date range of Lotto 6/49 for the drawing analysis");
        EXPECT_EQ(window.optionOrCount(), c.option);
        EXPECT_EQ(window.OpYes->isChecked(), c.yesChecked);
        EXPECT_EQ(window.OpYes->isEnabled(), c.yesEnabled);
        EXPECT_EQ(window.OpNo->isEnabled(), c.noEnabled);
        EXPECT_EQ(window.Label4->text(), c.label);
        EXPECT_EQ(window.LbDisplay->text(), c.display);
        EXPECT_EQ(window.drawOfDay(), 1);
        EXPECT_FALSE(window.pane()->LbSequence->isVisibleTo(&window));  // one draw a day
        EXPECT_TRUE(window.windowResult().DialogCancelled);
    }
    PickWindowTest t(kLottoBonus, LottoDraws(10));
    FrmBSampling window(t.app);
    window.OpNo->click();
    EXPECT_EQ(window.optionOrCount(), 0);
    window.OpYes->click();
    EXPECT_EQ(window.optionOrCount(), 1);
}

// A finished Process leaves its analysis in app.picks and closes the window done; the option
// chosen is the one analysed.
TEST(FrmBSampling, ProcessHandsTheAnalysisOn) {
    PickWindowTest t(kLottoBonus, LottoDraws(12));
    FrmBSampling window(t.app);
    window.OpNo->click();
    window.Img_Click(3);
    EXPECT_TRUE(Closed(window));
    EXPECT_FALSE(window.windowResult().DialogCancelled);
    const PickAnalysis& a = t.app.picks;
    EXPECT_EQ(a.SampleDrawCount, 12);
    EXPECT_EQ(a.NumbersToPlay, 6);
    EXPECT_EQ(a.HotCount + a.ColdCount + a.DueCount, 6);
    // Without the bonus numbers, 43 to 49 were never drawn: they lead the due list.
    EXPECT_EQ(a.DueNumbers.mid(0, 7), (QList<int>{43, 44, 45, 46, 47, 48, 49}));
    EXPECT_TRUE(t.messages.shown.isEmpty());
}

// Fewer than ten draws are refused; Stop answered No goes on, answered Yes brings the window back
// to idle with nothing handed on (Escape too); the close box while processing closes it on Yes.
TEST(FrmBSampling, TooSmallASampleAndStop) {
    PickWindowTest t(kLottoBonus, LottoDraws(12));
    FrmBSampling window(t.app);
    window.show();
    {
        PickWindowTest small(kLottoBonus, LottoDraws(9));
        FrmBSampling tooSmall(small.app);
        tooSmall.Img_Click(3);
        EXPECT_EQ(small.messages.numbers(), QList<int>{10038});
        EXPECT_FALSE(tooSmall.processing());
        EXPECT_TRUE(small.app.picks.isEmpty());
    }

    StopAtFirstReport(window);
    t.messages.answers << MsgBox::NoPressed;
    window.Img_Click(3);
    EXPECT_EQ(t.messages.numbers(), QList<int>{10094});
    EXPECT_FALSE(window.windowResult().DialogCancelled);  // went on to the end
    EXPECT_EQ(t.app.picks.SampleDrawCount, 12);

    PickWindowTest u(kLottoBonus, LottoDraws(12));
    FrmBSampling second(u.app);
    second.show();
    StopAtFirstReport(second);
    u.messages.answers << MsgBox::YesPressed;
    second.Img_Click(3);
    EXPECT_EQ(u.messages.numbers(), QList<int>{10094});
    EXPECT_TRUE(u.app.picks.isEmpty());
    EXPECT_TRUE(second.isVisible());
    EXPECT_FALSE(second.processing());
    EXPECT_TRUE(second.windowResult().DialogCancelled);
    EXPECT_EQ(second.commands()->caption(3)->text(), "Process");
    EXPECT_TRUE(second.commands()->button(1)->isEnabled());
    EXPECT_FALSE(second.LbStatus[0]->isVisibleTo(&second));

    // Escape while processing is a Stop: Yes leaves the window open and idle.
    QMetaObject::invokeMethod(&second, [&second] { QTest::keyClick(&second, Qt::Key_Escape); }, Qt::QueuedConnection);
    u.messages.answers << MsgBox::YesPressed;
    second.Img_Click(3);
    EXPECT_EQ(u.messages.numbers(), (QList<int>{10094, 10094}));
    EXPECT_TRUE(second.isVisible());
    EXPECT_FALSE(second.processing());

    // The close box while processing: a Stop, and Yes closes the window cancelled.
    QMetaObject::invokeMethod(&second, [&second] { second.close(); }, Qt::QueuedConnection);
    u.messages.answers << MsgBox::YesPressed;
    second.Img_Click(3);
    EXPECT_EQ(u.messages.numbers(), (QList<int>{10094, 10094, 10094}));
    EXPECT_FALSE(second.isVisible());
    EXPECT_TRUE(second.windowResult().DialogCancelled);
    EXPECT_TRUE(u.app.picks.isEmpty());
}

// The second draw of a two-draw lottery with no second draw recorded gives 10143 and the window
// stays; the first draw then processes. The choice is the window's own, never the setting.
TEST(FrmBSampling, SecondDrawWithoutDataThenFirstDraw) {
    PickWindowTest t(kTwoDraws, LottoDraws(10));
    t.app.settings.DrawSequence = 3;
    FrmBSampling window(t.app);
    window.show();
    ASSERT_TRUE(window.pane()->LbSequence->isVisibleTo(&window));
    EXPECT_EQ(window.pane()->LbSequence->text(), "1st draw of the day");
    window.pane()->LbSequence->click();
    EXPECT_EQ(window.drawOfDay(), 2);
    EXPECT_EQ(window.pane()->LbSequence->text(), "2nd draw of the day");
    window.Img_Click(3);
    EXPECT_EQ(t.messages.numbers(), QList<int>{10143});
    EXPECT_TRUE(window.isVisible());
    EXPECT_TRUE(window.windowResult().DialogCancelled);
    EXPECT_TRUE(t.app.picks.isEmpty());

    window.pane()->LbSequence->click();
    EXPECT_EQ(window.drawOfDay(), 1);
    window.Img_Click(3);
    EXPECT_FALSE(window.windowResult().DialogCancelled);
    EXPECT_EQ(t.app.picks.DrawOfDay, 1);
    EXPECT_EQ(t.app.settings.DrawSequence, 3);
}

// The Keno question: an answer sets the numbers of one set; Cancel or an empty answer brings
// Process back to idle, cancelled, the last analysis kept.
TEST(FrmBSampling, KenoQuestion) {
    struct Case {
        QStringList answers;
        int n;  // 0: cancelled
    };
    const Case cases[] = {{{"7.5"}, 8}, {{"abc", "4"}, 4}, {{}, 0}, {{""}, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answers.join('|').toStdString());
        PickWindowTest t(kKeno, KenoDraws(10));
        FrmBSampling window(t.app);
        window.show();
        t.messages.inputAnswers.append(c.answers);
        window.Img_Click(3);
        EXPECT_EQ(t.messages.shown.value(0).number, 10142);
        if (c.n) {
            EXPECT_FALSE(window.windowResult().DialogCancelled);
            EXPECT_EQ(t.app.picks.NumbersToPlay, c.n);
            EXPECT_EQ(t.app.picks.HotCount + t.app.picks.ColdCount + t.app.picks.DueCount, c.n);
        } else {
            EXPECT_TRUE(window.windowResult().DialogCancelled);
            EXPECT_TRUE(window.isVisible());
            EXPECT_FALSE(window.processing());
            EXPECT_TRUE(t.app.picks.isEmpty());
        }
    }
}

// A database that cannot be read: 10025, the window closes cancelled, app.picks as it was.
TEST(FrmBSampling, AFailedReadClosesCancelled) {
    PickWindowTest t(kLottoBonus, LottoDraws(12));
    t.app.picks.SampleDrawCount = 99;  // a former analysis
    FrmBSampling window(t.app);
    window.show();
    t.fileSystem.readBudget = 34 * 5;  // a few draws of the twelve
    window.Img_Click(3);
    EXPECT_EQ(t.messages.numbers(), QList<int>{10025});
    EXPECT_FALSE(window.isVisible());
    EXPECT_TRUE(window.windowResult().DialogCancelled);
    EXPECT_EQ(t.app.picks.SampleDrawCount, 99);
}

// The plan by content: LbDue shows the COLD count and LbCold the DUE count.
TEST(FrmBDisplay, ShowsThePlanOfTheLastAnalysis) {
    PickWindowTest t(kPowerball, PowerballDraws(10));
    PickAnalysis& a = t.app.picks;
    a.SampleDrawCount = 40;
    a.OddTargets = 2;
    a.EvenTargets = 3;
    a.SumRangeLow = 90;
    a.SumRangeHigh = 150;
    a.HotCount = 3;
    a.ColdCount = 2;
    a.DueCount = 0;
    a.PowerballOdd = true;
    a.BestPowerballSection = 6;  // 26 to 30, cut at the highest Powerball 26
    a.SectionPlan = {{1, 11, 15}, {2, 31, 35}, {2, 66, 69}};
    FrmBDisplay window(t.app);
    EXPECT_EQ(window.windowTitle(), "Drawing analysis - Lotto 6/49 - (40 draws)");
    EXPECT_EQ(window.LbOdd->text(), "2 odd number(s) and 3 even number(s)");
    EXPECT_EQ(window.LbSum->text(), "Sum of numbers between 90 and 150");
    ASSERT_EQ(window.CboSection->count(), 3);
    EXPECT_EQ(window.CboSection->currentText(), "1 number between 11 and 15");
    EXPECT_EQ(window.CboSection->itemText(2), "2 numbers between 66 and 69");
    EXPECT_EQ(window.LbHot->text(), "3 HOT number(s)");
    EXPECT_EQ(window.LbDue->text(), "2 COLD number(s)");
    EXPECT_EQ(window.LbCold->text(), "0 DUE number(s)");
    EXPECT_EQ(window.LbPbOdd->text(), "The Powerball should be an...  ");
    EXPECT_EQ(window.LbPbSection->text(), "Odd number between 26 and 26");
    EXPECT_TRUE(window.windowResult().DialogCancelled);
    window.CmdClose->click();
    EXPECT_FALSE(window.windowResult().DialogCancelled);

    // Keno: no sum range, no Powerball; Cancel ends the chain.
    PickWindowTest k(kKeno, KenoDraws(10));
    k.app.picks = a;
    k.app.picks.HotCount = 5;
    k.app.picks.ColdCount = 1;
    k.app.picks.DueCount = 4;
    FrmBDisplay keno(k.app);
    EXPECT_EQ(keno.LbSum->text(), "Sum of all numbers (not applicable)");
    EXPECT_EQ(keno.LbPbOdd->text(), "{Powerball} not applicable");
    EXPECT_EQ(keno.LbPbSection->text(), "");
    EXPECT_EQ(keno.LbDue->text(), "1 COLD number(s)");
    EXPECT_EQ(keno.LbCold->text(), "4 DUE number(s)");
    keno.CmdCancel->click();
    EXPECT_TRUE(keno.windowResult().DialogCancelled);
}

// mnu1c2a opens the plan only after a finished sample, and the pick board only after OK.
TEST(BetPickFromAnalysis, EachWindowOnlyAfterTheLastOneWentOn) {
    struct Case {
        bool samplingDone, displayDone;
        QStringList opened;
    };
    const Case cases[] = {
        {false, false, {"FrmBSampling"}},
        {true, false, {"FrmBSampling", "FrmBDisplay"}},
        {true, true, {"FrmBSampling", "FrmBDisplay", "FrmBDPick"}},
    };
    for (const Case& c : cases) {
        PickWindowTest t(kLottoBonus, LottoDraws(10));
        t.windows.answer(Windows::FrmBSampling, [&](AppState&, NoArgument) { return WindowChoice{!c.samplingDone}; });
        t.windows.answer(Windows::FrmBDisplay, [&](AppState&, NoArgument) { return WindowChoice{!c.displayDone}; });
        CommandRegistry registry;
        RegisterPickCommands(registry);
        CommandContext context(t.app, CommandHooks{});
        ASSERT_TRUE(registry.run("mnu1c2a", context));
        EXPECT_EQ(t.windows.opened, c.opened);
    }
}
