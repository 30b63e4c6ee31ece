// Every window the program's factory opens, in English and in French, over a lottery, pools and
// check results that hold the longest values their fields can: no text is cut, none overlaps
// another control or runs out of its container, and every label's text is heard. CTest runs this
// sweep twice, the second time at scale 2 (QT_SCALE_FACTOR=2).

#include "checks/check_engine.h"
#include "checks/pool_analysis.h"
#include "core/folders.h"
#include "core/loaded_lottery.h"
#include "core/number_codes.h"
#include "core/ui/ui_window_factory.h"
#include "databases/database_windows.h"
#include "pools/bet_pool_file.h"
#include "pools/wheel_pool_file.h"
#include "program/ui/program_windows.h"
#include "statistics/statistics_windows.h"
#include "support/bet_pool_fixture.h"
#include "support/lottery_fixture.h"
#include "support/test_app.h"
#include "support/wheel_pool_fixture.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionButton>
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
        app.chain.NumbersToPlay = app.pool.PoolNumbersPerPlay;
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
    const auto keno = [](LongestValues& t) { t.useKenoPool(); };
    for (const char* name : {"FrmBPAdd", "FrmBPNum", "FrmBPEdit", "FrmPrintPool", "FrmAdmin"})
        cases[name].prepare = keno;
    cases["FrmDate"].argument = [](LongestValues&) { return std::any(PickerMode::Add); };
    cases["FrmDateSetup"].argument = [](LongestValues&) { return std::any(DateSetupMode::NoStats); };
    cases["FrmPrintData"].argument = [](LongestValues& t) { return std::any(t.app.lottery.DatabasePath); };
    cases["FrmShowUpdate"].argument = [](LongestValues&) {
        return std::any(DrawPreview{{PackGroup({1, 2, 3, 4, 5, 6}), PackGroup({49}), {}, {}}, DateCode(QDate(2026, 9, 30))});
    };
    const auto draft = [](LongestValues& t) {
        LotteryDraft draft;
        draft.header = t.app.lottery;
        draft.RegionPrefix = QStringLiteral("Cd");
        draft.StateCode = QStringLiteral("on");
        return std::any(draft);
    };
    for (const char* name : {"FrmNewData2", "FrmNewData3", "FrmNewData4", "FrmNewData5", "FrmEditData2", "FrmEditData3"})
        cases[name].argument = draft;
    cases["FrmPoints"].argument = [](LongestValues& t) {
        return std::any(ComputePointsTable(t.app.lottery, t.app.chain.NumbersToPlay));
    };
    cases["FrmPrintPStats"].argument = [](LongestValues& t) {
        PoolStatistics statistics = OpenPoolStatistics(t.app);
        ComputePoolData(t.app, statistics, true);
        return std::any(statistics);
    };
    cases["FrmColor"].argument = [](LongestValues&) { return std::any(quint32(0x800000)); };
    cases["FrmPrintStats"].argument = [](LongestValues&) {
        StatsPrintRequest request;
        request.report = 1;
        return std::any(request);
    };
    return cases;
}

// ---- What the sweep checks -------------------------------------------------------------------

QString Shown(const QString& text) {
    QString shown;
    for (int i = 0; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('&') && i + 1 < text.size())
            ++i;
        shown += text[i];
    }
    return shown;
}

QString TextOf(const QWidget* w) {
    if (const auto* label = qobject_cast<const QLabel*>(w))
        return label->pixmap().isNull() ? Shown(label->text()) : QString();
    if (const auto* button = qobject_cast<const QAbstractButton*>(w))
        return Shown(button->text());
    return QString();
}

bool IsTextControl(const QWidget* w) {
    if (qobject_cast<const QLabel*>(w) || qobject_cast<const QCheckBox*>(w) || qobject_cast<const QRadioButton*>(w) ||
        qobject_cast<const QPushButton*>(w))
        return true;
    return w->inherits("LinkButton");
}

// The room the text of a control needs: its size hint, for a push button its text, the frame its
// style draws around it and the style's margin inside that frame, for a word-wrapped label the height of its text at its width.
QSize Needed(const QWidget* w) {
    if (const auto* label = qobject_cast<const QLabel*>(w)) {
        if (label->wordWrap())
            return QSize(0, label->heightForWidth(label->width()));
        return label->sizeHint();
    }
    if (const auto* button = qobject_cast<const QPushButton*>(w)) {
        QStyleOptionButton option;
        option.initFrom(button);
        option.rect = QRect(0, 0, 100, 100);
        if (button->autoDefault())
            option.features |= QStyleOptionButton::AutoDefaultButton;
        const QRect inside = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
        const QSize text = button->fontMetrics().size(Qt::TextShowMnemonic, button->text());
        const int margin = button->style()->pixelMetric(QStyle::PM_ButtonMargin, &option, button);
        return QSize(text.width() + 100 - inside.width() + margin, text.height() + 100 - inside.height());
    }
    if (qobject_cast<const QCheckBox*>(w) || qobject_cast<const QRadioButton*>(w))
        return QSize(w->sizeHint().width(), w->fontMetrics().height());
    return w->sizeHint();
}

// The part of a control its text and look take up, in the window's coordinates: a label's text
// where its alignment puts it, a check box's box and text from its left.
QRect UsedRect(const QWidget* w, const QWidget* window) {
    QRect used = w->rect();
    if (IsTextControl(w) && !qobject_cast<const QPushButton*>(w)) {
        const QSize need = Needed(w);
        const int width = std::min(used.width(), need.width());
        Qt::Alignment align = Qt::AlignLeft;
        if (const auto* label = qobject_cast<const QLabel*>(w))
            align = label->wordWrap() ? Qt::AlignLeft : label->alignment();
        const int x = align & Qt::AlignRight ? used.width() - width : align & Qt::AlignHCenter ? (used.width() - width) / 2 : 0;
        used = QRect(x, 0, qobject_cast<const QLabel*>(w) && static_cast<const QLabel*>(w)->wordWrap() ? used.width() : width,
                     used.height());
    }
    return used.translated(w->mapTo(window, QPoint(0, 0)));
}

// A widget that stands on its own on the window (a text box, a list, a button...), not a container
// of such widgets nor a part of one.
bool IsControl(const QWidget* w) {
    return IsTextControl(w) || qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QLineEdit*>(w) ||
           qobject_cast<const QAbstractScrollArea*>(w) || qobject_cast<const QComboBox*>(w) ||
           qobject_cast<const QAbstractSpinBox*>(w);
}

void Collect(QWidget* parent, QList<QWidget*>& controls) {
    for (QWidget* child : parent->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (child->isWindow() || !child->isVisible())
            continue;
        if (IsControl(child)) {
            if (!qobject_cast<QLabel*>(child) || !TextOf(child).isEmpty() || !static_cast<QLabel*>(child)->pixmap().isNull())
                controls << child;
        } else {
            Collect(child, controls);
        }
    }
}

QString Name(const QWidget* w) {
    return w->objectName().isEmpty() ? QStringLiteral("<%1 \"%2\">").arg(w->metaObject()->className(), TextOf(w))
                                     : w->objectName();
}

QString Where(const QRect& r) {
    return QStringLiteral("(%1,%2 %3x%4)").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

QStringList Faults(QWidget* window) {
    QStringList faults;
    QList<QWidget*> controls;
    Collect(window, controls);
    for (QWidget* w : controls) {
        const QString text = TextOf(w);
        if (!IsTextControl(w) || text.isEmpty())
            continue;
        const QSize need = Needed(w);
        if (need.width() > w->width())
            faults << QStringLiteral("%1 \"%2\" needs %3 px across, has %4").arg(Name(w), text).arg(need.width()).arg(w->width());
        if (need.height() > w->height())
            faults << QStringLiteral("%1 \"%2\" needs %3 px down, has %4").arg(Name(w), text).arg(need.height()).arg(w->height());
        const QRect used = UsedRect(w, w->parentWidget());
        if (!w->parentWidget()->rect().contains(used))
            faults << QStringLiteral("%1 \"%2\" runs out of its container %3").arg(Name(w), text, Name(w->parentWidget()));
        if (qobject_cast<QLabel*>(w)) {
            QAccessibleInterface* heard = QAccessible::queryAccessibleInterface(w);
            const QString said = heard ? heard->text(QAccessible::Name) + QLatin1Char('\n') + heard->text(QAccessible::Description)
                                       : QString();
            if (!said.contains(text.trimmed()))
                faults << QStringLiteral("%1 shows \"%2\" but is heard as \"%3\"").arg(Name(w), text, said);
        }
    }
    for (int i = 0; i < controls.size(); ++i) {
        for (int j = i + 1; j < controls.size(); ++j) {
            QWidget* a = controls[i];
            QWidget* b = controls[j];
            if (!IsTextControl(a) && !IsTextControl(b))
                continue;
            if ((IsTextControl(a) && TextOf(a).isEmpty() && !IsTextControl(b)) ||
                (IsTextControl(b) && TextOf(b).isEmpty() && !IsTextControl(a)))
                continue;
            const QRect common = UsedRect(a, window) & UsedRect(b, window);
            if (common.width() > 1 && common.height() > 1)
                faults << QStringLiteral("%1 \"%2\" overlaps %3 \"%4\" at %5").arg(Name(a), TextOf(a), Name(b), TextOf(b), Where(common));
        }
    }
    return faults;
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

QString Scale() {
    return QString::number(qApp->devicePixelRatio());
}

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
        factory.whenNextShown([&] {
            QPointer<QWidget> window = QApplication::activeModalWidget();
            // Checked once what the window does at once when shown has run.
            QTimer::singleShot(0, qApp, [&, window] {
                QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
                if (!window) {
                    faults << QStringLiteral("the window closed before it could be seen");
                    return;
                }
                checked = true;
                faults << Faults(window);
                if (auto* dialog = qobject_cast<QDialog*>(window.data()))
                    dialog->reject();
                else
                    window->close();
            });
        });
        factory.show(name, t.app, argument);
        const QString where = QStringLiteral("%1, language %2, scale %3").arg(name).arg(language).arg(Scale());
        EXPECT_TRUE(checked) << where.toStdString() << ": never shown";
        EXPECT_TRUE(faults.isEmpty()) << where.toStdString() << ":\n  " << faults.join("\n  ").toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(TextFit, EveryWindow, ::testing::ValuesIn(RegisteredWindows()),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });

}  // namespace
