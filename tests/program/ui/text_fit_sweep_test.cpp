// Every window the program's factory opens, in English and in French, over a lottery, pools and
// check results that hold the longest values their fields can: no text is cut, none overlaps
// another control or runs out of its container, and every label's text is heard. CTest runs this
// sweep twice, the second time at scale 2 (QT_SCALE_FACTOR=2). The main window opens with room
// enough for each of them.

#include "core/pick_analysis.h"
#include "checks/check_engine.h"
#include "checks/check_windows.h"
#include "checks/pool_analysis.h"
#include "core/folders.h"
#include "core/loaded_lottery.h"
#include "core/number_codes.h"
#include "program/ui/FrmMDI.h"
#include "core/ui/ui_window_factory.h"
#include "databases/database_windows.h"
#include "pools/bet_pool_file.h"
#include "pools/wheel_pool_file.h"
#include "program/ui/program_windows.h"
#include "statistics/statistics_windows.h"
#include "support/bet_pool_fixture.h"
#include "support/lottery_fixture.h"
#include "support/test_app.h"
#include "support/ui/text_faults.h"
#include "support/wheel_file_fixture.h"
#include "support/wheel_pool_fixture.h"
#include "wheels/wheel_file.h"

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// A text of exactly `length` characters, of ordinary letters and a few wide ones.
QString Longest(int length, const QString& seed = QStringLiteral("Wilhelmina Montgomery-Beauregard ")) {
    QString text;
    while (text.size() < length)
        text += seed;
    return text.left(length).trimmed().leftJustified(length, QLatin1Char('W'));
}

// The program folder holding a loaded lottery with the longest names, draws on long dates, a bet
// pool and a wheel pool of players with the longest names, and a pool check over the draws.
struct LongestValues : TestApp {
    explicit LongestValues(int language) {
        app.settings.LanguageIndex = language;
        // The longest name of the shipped currency lists.
        app.settings.CurrencyName = QStringLiteral("(Couronnes)République tchèque");
        app.folders.ProgramFolder = path("Quarvelline/");
        MakeFolders(app);
        LotteryFixture lottery;
        lottery.country = Longest(30);
        lottery.state = Longest(30);
        lottery.name = Longest(30, QStringLiteral("Mega Millions Wednesday Draw "));
        lottery.comments = Longest(30, QStringLiteral("The Wednesday and Saturday draw "));
        lottery.drawDays = QStringLiteral("1111111");
        lottery.regularPrizeFlags = QStringLiteral("0001111111");
        lottery.extraPrizeFlags = QStringLiteral("0000011000");
        // Wednesday, September 30 is the longest date of the year in English, as the last days of
        // the longest months are in French.
        QDate date(2025, 9, 24);
        for (int i = 0; i < 60; ++i, date = date.addDays(i % 2 ? 3 : 4)) {
            const int s = i % 40;
            lottery.draw(date, {s + 1, s + 2, s + 3, s + 4, s + 5, s + 6}, {49});
        }
        lottery.draw(QDate(2026, 9, 30), {1, 2, 3, 4, 5, 6}, {7});
        LoadLottery(app, lottery.write(app.folders.DatabaseFolder + "Cdon649a.db"));

        BetPoolFixture pool;
        pool.administrator = Longest(21);
        pool.fee = "99.99";
        pool.player(Longest(21), {{{1, 2, 3, 4, 5, 6}}, {{7, 8, 9, 10, 11, 12}}});
        pool.player(Longest(21, QStringLiteral("Maximilienne Wolkowska ")), {{{1, 2, 3, 20, 21, 22}}}, 0);
        for (int i = 0; i < 8; ++i)
            pool.player(QStringLiteral("Player %1").arg(i), {{{i + 1, i + 2, i + 3, i + 4, i + 5, i + 6}}});
        betPoolPath = pool.write(app.folders.PoolFolder + Longest(50, QStringLiteral("Wednesday Club ")) + ".bpl");

        // A Keno pool: the longest sets a pool holds.
        BetPoolFixture keno = pool;
        keno.type = 1;
        keno.numbersPerSet = 10;
        keno.highestNumber = 80;
        for (FixturePlayer& player : keno.players)
            for (FixtureSet& set : player.sets)
                set.numbers = {71, 72, 73, 74, 75, 76, 77, 78, 79, 80};
        kenoPoolPath = keno.write(app.folders.PoolFolder + Longest(50, QStringLiteral("Keno Club ")) + ".bpl");

        WheelPoolFixture wheel;
        wheel.administrator = Longest(32);
        wheel.fee = "99.99";
        wheel.player(Longest(30), "9999999.99").player(Longest(30, QStringLiteral("Maximilienne ")), "1", '0');
        wheelPoolPath = wheel.write(app.folders.PoolFolder + Longest(50, QStringLiteral("Wednesday Wheel ")) + ".wpl");

        useBetPool();
        app.range.RangeFirstRecord = 10;
        app.range.RangeLastRecord = app.lottery.LastRecord;
        RunPoolCheck(app);
    }
    void useBetPool() {
        app.files.WheelPoolFilePath.clear();
        app.files.BetPoolFilePath = betPoolPath;
        LoadBetPool(app);
    }
    void useKenoPool() {
        app.files.WheelPoolFilePath.clear();
        app.files.BetPoolFilePath = kenoPoolPath;
        LoadBetPool(app);
    }
    void useWheelPool() {
        app.files.BetPoolFilePath.clear();
        app.files.WheelPoolFilePath = wheelPoolPath;
        LoadWheelPool(app);
    }
    QString betPoolPath, kenoPoolPath, wheelPoolPath;
};

// What a window needs besides the common state: its argument and changes to the state.
struct WindowCase {
    std::function<std::any(LongestValues&)> argument = [](LongestValues&) { return std::any(NoArgument()); };
    std::function<void(LongestValues&)> prepare = [](LongestValues&) {};
};

QHash<QString, WindowCase> Cases() {
    QHash<QString, WindowCase> cases;
    const auto wheel = [](LongestValues& t) { t.useWheelPool(); };
    cases["FrmWPAdd"].prepare = wheel;
    cases["FrmWPEdit"].prepare = wheel;
    // A wheel of nine numbers per game over 99, with the widest values its pane shows.
    const auto wheelFile = [](LongestValues& t) {
        WheelFileFixture fixture;
        fixture.guarantee = fixture.match = "9";
        fixture.numbers = "99";
        for (int i = 0; i < 40; ++i)
            fixture.game({91 - i, 92 - i, 93 - i, 94 - i, 95 - i, 96 - i, 97 - i, 98 - i, 99 - i});
        t.app.files.WheelFilePath = fixture.write(t.app.folders.WheelFolder + "09_09_99z.wl9");
        ReadWheelHeader(t.app);
    };
    cases["FrmWAdd"].prepare = wheelFile;
    cases["FrmWEdit"].prepare = wheelFile;
    const auto keno = [](LongestValues& t) { t.useKenoPool(); };
    for (const char* name : {"FrmBPAdd", "FrmBPNum", "FrmBPEdit", "FrmPrintPool", "FrmAdmin"})
        cases[name].prepare = keno;
    cases["FrmDate"].argument = [](LongestValues&) { return std::any(PickerMode::Add); };
    cases["FrmDateSetup"].argument = [](LongestValues&) { return std::any(DateSetupMode::NoStats); };
    cases["FrmPrintData"].argument = [](LongestValues& t) { return std::any(t.app.lottery.DatabasePath); };
    cases["FrmShowUpdate"].argument = [](LongestValues&) {
        return std::any(
            DrawPreview{{PackGroup({1, 2, 3, 4, 5, 6}), PackGroup({49}), {}, {}}, DateCode(QDate(2026, 9, 30))});
    };
    const auto draft = [](LongestValues& t) {
        LotteryDraft draft;
        draft.header = t.app.lottery;
        draft.RegionPrefix = QStringLiteral("Cd");
        draft.StateCode = QStringLiteral("on");
        return std::any(draft);
    };
    for (const char* name :
         {"FrmNewData2", "FrmNewData3", "FrmNewData4", "FrmNewData5", "FrmEditData2", "FrmEditData3"})
        cases[name].argument = draft;
    cases["FrmSngCheck"].argument = [](LongestValues& t) {
        return std::any(TicketNumbers{t.app.pool.PoolNumbersPerPlay});
    };
    cases["FrmPoints"].argument = [](LongestValues& t) {
        return std::any(ComputePointsTable(t.app.lottery, t.app.checks.NumbersToPlay));
    };
    cases["FrmPrintPStats"].argument = [](LongestValues& t) {
        PoolStatistics statistics = OpenPoolStatistics(t.app);
        ComputePoolData(t.app, statistics, true);
        return std::any(statistics);
    };
    // The widest plan: a Powerball lottery, every count of two digits, the longest sample.
    cases["FrmBDisplay"].prepare = [](LongestValues& t) {
        t.app.lottery.LotteryType = 3;
        t.app.lottery.PowerballHighest = 49;
        PickAnalysis& a = t.app.picks;
        a.SampleDrawCount = 32767;
        a.OddTargets = a.EvenTargets = 10;
        a.SumRangeLow = 8888;
        a.SumRangeHigh = 8888;
        a.HotCount = a.ColdCount = a.DueCount = 10;
        a.BestPowerballSection = 20;
        a.SectionPlan = {{8, 88, 88}, {8, 98, 99}};
    };
    cases["FrmColor"].argument = [](LongestValues&) { return std::any(quint32(0x800000)); };
    cases["FrmPrintStats"].argument = [](LongestValues&) {
        StatsPrintRequest request;
        request.report = 1;
        return std::any(request);
    };
    return cases;
}

// ---- The sweep -------------------------------------------------------------------------------

std::vector<std::string> RegisteredWindows() {
    UiWindowFactory factory;
    RegisterProgramWindows(factory);
    std::vector<std::string> names;
    for (const QString& name : factory.names())
        names.push_back(name.toStdString());
    return names;
}

QString Scale() { return QString::number(qApp->devicePixelRatio()); }

class EveryWindow : public ::testing::TestWithParam<std::string> {};

TEST_P(EveryWindow, ShowsEveryTextWholeApartAndHeard) {
    const QString name = QString::fromStdString(GetParam());
    const WindowCase plan = Cases().value(name);
    for (const int language : {0, 1}) {
        LongestValues t(language);
        plan.prepare(t);
        const std::any argument = plan.argument(t);
        UiWindowFactory factory;
        RegisterProgramWindows(factory);
        QStringList faults;
        bool checked = false;
        const auto check = [&](QWidget* window) {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
            checked = true;
            faults << TextFaults(window);
            // The main window opens with a work area that holds it in a desktop's frame.
            const QSize framed = window->frameGeometry().size().grownBy(QMargins(4, 30, 4, 4));
            const QSize room = FrmMDI::WindowRoom();
            if (framed.width() > room.width() || framed.height() > room.height())
                faults << QStringLiteral("in its frame, %1x%2 is more than the main window's room for windows (%3x%4)")
                              .arg(framed.width())
                              .arg(framed.height())
                              .arg(room.width())
                              .arg(room.height());
        };
        factory.whenNextShown([&] {
            QPointer<QWidget> window = QApplication::activeModalWidget();
            if (!window)
                return;
            // Checked once what the window does at once when shown has run (never, when the window
            // is gone by then).
            QTimer::singleShot(0, window, [&, window] {
                check(window);
                if (auto* dialog = qobject_cast<QDialog*>(window.data()))
                    dialog->reject();
                else
                    window->close();
            });
        });
        if (!factory.show(name, t.app, argument)) {
            // A window shown without waiting (a wait box): checked on the screen, then closed by
            // the handle its opener keeps.
            const std::unique_ptr<ModelessWindow> handle = factory.showModeless(name, t.app, argument);
            for (QWidget* window : QApplication::topLevelWidgets())
                if (window->objectName() == name && window->isVisible())
                    check(window);
        }
        const QString where = QStringLiteral("%1, language %2, scale %3").arg(name).arg(language).arg(Scale());
        EXPECT_TRUE(checked) << where.toStdString() << ": never shown";
        EXPECT_TRUE(faults.isEmpty()) << where.toStdString() << ":\n  " << faults.join("\n  ").toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(TextFit, EveryWindow, ::testing::ValuesIn(RegisteredWindows()),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });

}  // namespace
