/*
 * Shows how often the numbers occur in the chosen sample, as a scrollable bar chart beside a list
 * that can be sorted in three ways. The constructor builds the controls and starts a single-shot
 * timer; when it fires, the sample is read into result_, and drawing, scrolling and sorting work
 * from that stored result. Scrolling redraws the chart alone, while a change of order also refills
 * the list and sends the scroll bar back to 1. The chart settings lead to a redraw or, if the
 * extra-numbers option differs, to a new reading. Cover panels stand in for the chart and the list
 * while these are prepared.
 */
#include "statistics/ui/FrmStats1.h"

#include "core/status_bar.h"
#include "core/texts.h"
#include "core/ui/text_fit.h"
#include "core/ui/window_look.h"
#include "platform/clock.h"
#include "platform/runtime_error.h"
#include "statistics/chart_setup.h"
#include "statistics/statistics_windows.h"
#include "statistics/ui/bar_chart_painter.h"
#include "statistics/ui/cover_panel.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTimer>

namespace {

// The chart's place in the window (twips).
constexpr int kChartLeft = 840;
constexpr int kChartTop = 240;

}  // namespace

FrmStats1::FrmStats1(AppState& app, QWidget* parent)
    : FixedWindow(parent, QStringLiteral("FrmStats1"), 9600, 4900), app_(app) {
    SetHourglass();
    setMouseTracking(true);
    setWindowIcon(QIcon(QStringLiteral(":/pictures/toolbar_statistics.svg")));
    CentreForm(this);

    Display = new BarChartView(this);
    Display->setObjectName(QStringLiteral("Display"));
    PlaceTwips(Display, kChartLeft, kChartTop, FrequencyChart::Width, FrequencyChart::Height);
    HScroll1 = new QScrollBar(Qt::Horizontal, this);
    HScroll1->setObjectName(QStringLiteral("HScroll1"));
    PlaceTwips(HScroll1, kChartLeft, kChartTop + FrequencyChart::Height + 30, FrequencyChart::Width, 255);
    HScroll1->setMinimum(1);
    HScroll1->setPageStep(1);
    // Setting the bar from code emits valueChanged too. The guard lets a move redraw only once it
    // is armed and outside a quiet scope.
    connect(HScroll1, &QScrollBar::valueChanged, this, [this] {
        if (events_.armed())
            DrawFrequencyChart(false);
    });

    // Tick marks left of the chart, Scale(0) at the bottom, and their labels.
    for (int i = 0; i <= 14; ++i) {
        // The marks climb in steps of 255 twips from 30 above the chart's lower edge, so mark 14
        // lies 3570 above mark 0. A label is 195 high and starts 90 above its mark, which puts the
        // middle of both at y + 7.5.
        const int y = kChartTop + FrequencyChart::Height - 30 - 255 * i;
        auto* tick = new QFrame(this);
        tick->setObjectName(QStringLiteral("Scale_%1").arg(i));
        tick->setFrameShape(QFrame::HLine);
        PlaceTwips(tick, kChartLeft - 120, y, 105, 15);
        QLabel* label = TwipsLabel(this, QStringLiteral("ScaleNum_%1").arg(i), 60, y - 90, kChartLeft - 200, 195,
                                   {.text = i == 0 ? QStringLiteral("0") : QStringLiteral("?"),
                                    .alignment = Qt::AlignRight | Qt::AlignVCenter});
        QFont small = label->font();
        small.setPointSizeF(6.75);
        label->setFont(small);
        ScaleNum << label;
    }

    LstNumbers = new QListWidget(this);
    LstNumbers->setObjectName(QStringLiteral("LstNumbers"));
    PlaceTwips(LstNumbers, 6300, 240, 3060, 2700);

    // The covers take the same rectangles as the chart and the list. The list's place is written
    // out again here, so moving LstNumbers means changing both.
    HideLst1 = MakeCoverPanel(this, "HideLst1", "Label1", {kChartLeft, kChartTop, FrequencyChart::Width, FrequencyChart::Height});
    HideLst2 = MakeCoverPanel(this, "HideLst2", "Label2", {6300, 240, 3060, 2700});

    OpNumbers = new QRadioButton(this);
    OpNumbers->setObjectName(QStringLiteral("OpNumbers"));
    PlaceTwips(OpNumbers, 6300, 3030, 3060, 255);
    OpRankAsc = new QRadioButton(this);
    OpRankAsc->setObjectName(QStringLiteral("OpRankAsc"));
    PlaceTwips(OpRankAsc, 6300, 3300, 3060, 255);
    OpRankDes = new QRadioButton(this);
    OpRankDes->setObjectName(QStringLiteral("OpRankDes"));
    PlaceTwips(OpRankDes, 6300, 3570, 3060, 255);
    auto* orders = new QButtonGroup(this);
    for (QRadioButton* option : {OpNumbers, OpRankAsc, OpRankDes}) {
        orders->addButton(option);
        option->setCursor(Qt::PointingHandCursor);
        // setChecked does not emit clicked, so choosing the default order below draws nothing
        // while there is no result yet.
        connect(option, &QRadioButton::clicked, this, [this] { DrawFrequencyChart(true); });
    }
    OpNumbers->setChecked(true);

    CmdSetup = new QPushButton(this);
    CmdSetup->setObjectName(QStringLiteral("CmdSetup"));
    PlaceTwips(CmdSetup, 6300, 4020, 1440, 375);
    CmdPrint = new QPushButton(this);
    CmdPrint->setObjectName(QStringLiteral("CmdPrint"));
    PlaceTwips(CmdPrint, 7920, 4020, 1440, 375);
    for (QPushButton* button : {CmdSetup, CmdPrint}) {
        button->setCursor(Qt::PointingHandCursor);
        button->setAutoDefault(false);
    }
    connect(CmdSetup, &QPushButton::clicked, this, &FrmStats1::CmdSetup_Click);
    connect(CmdPrint, &QPushButton::clicked, this, &FrmStats1::CmdPrint_Click);

    // Both end records belong to the sample, hence the + 1: records 51 to 100 make 50.
    const int records = app_.range.RangeLastRecord - app_.range.RangeFirstRecord + 1;
    setWindowTitle(LoadText(app_, 3251) + app_.lottery.LotteryName + QStringLiteral("  (") + QString::number(records) +
                   LoadText(app_, 3253));
    HideLst1->findChild<QLabel*>(QStringLiteral("Label1"))->setText(LoadText(app_, 3252));
    HideLst2->findChild<QLabel*>(QStringLiteral("Label2"))->setText(LoadText(app_, 3254));
    OpNumbers->setText(LoadText(app_, 3257));
    OpRankAsc->setText(LoadText(app_, 3258));
    OpRankDes->setText(LoadText(app_, 3259));
    CmdSetup->setText(LoadText(app_, 3256));
    CmdPrint->setText(LoadText(app_, 3255));
    Display->setAccessibleName(LoadText(app_, 30340));
    LstNumbers->setAccessibleName(windowTitle());
    HScroll1->setAccessibleName(LoadText(app_, 30340));

    readFrequencyChartSettings();
    extraOption_ = ExtraOptionInForce(app_.lottery);
    events_.arm();

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setSingleShot(true);
    // Without a clock service the delay is the plain 250 ms. CmdSetup_Click starts this same timer
    // when the sample has to be read again.
    Timer1->setInterval(app_.services.clock ? app_.services.clock->delay(250) : 250);
    connect(Timer1, &QTimer::timeout, this, [this] {
        CompileFrequencies();
        SetDefaultPointer();
    });
    Timer1->start();
}

// Derives the order from the buttons each time, so there is no second copy to keep in step. Number
// order is the fallback when neither rank button is checked.
FrequencyOrder FrmStats1::order() const {
    if (OpRankAsc->isChecked())
        return FrequencyOrder::RankAscending;
    if (OpRankDes->isChecked())
        return FrequencyOrder::RankDescending;
    return FrequencyOrder::Numbers;
}

void FrmStats1::readFrequencyChartSettings() {
    // The scroll bar goes back to its first position without a redraw; the caller decides whether
    // to draw or to compile with the new settings.
    const auto quiet = events_.quiet();
    settings_ = ChartSettingsOf(app_, Setting::Stats1Setup);
    HScroll1->setMinimum(1);
    HScroll1->setValue(1);
}

void FrmStats1::CompileFrequencies() {
    SetHourglass();
    HideLst1->show();
    HideLst2->show();
    Display->hide();
    LstNumbers->hide();
    // Lets the covers paint before the reading blocks the window.
    QCoreApplication::processEvents();
    ++compilations_;
    readFailed_ = false;
    try {
        result_ = ::CompileFrequencies(SampleReadingOf(app_, extraOption_), {app_.range.RangeFirstRecord, app_.range.RangeLastRecord});
    } catch (const RuntimeError& error) {
        // Ranking no counts over the full number range replaces the earlier result, so the drawing
        // below cannot show figures from a previous reading. The flag makes CmdPrint_Click refuse
        // to print, and the next compilation clears it.
        readFailed_ = true;
        result_ = RankFrequencies({}, app_.lottery.HighestNumber);
        SetDefaultPointer();
        ShowErrorMessage(app_, 10025, error);
    }
    // value(i) gives an empty string past the end, so a list shorter than the 15 marks leaves the
    // upper labels blank.
    const QStringList labels = DistinctAxisLabels(result_.ScaleLabels);
    for (int i = 0; i < ScaleNum.size(); ++i)
        ScaleNum[i]->setText(labels.value(i));
    DrawFrequencyChart(true);
}

void FrmStats1::DrawFrequencyChart(bool rebuildList) {
    const int h = result_.HighestNumber;
    if (rebuildList) {
        SetHourglass();
        HideLst1->show();
        HideLst2->show();
        Display->hide();
        LstNumbers->hide();
        {
            // Without the quiet scope, moving the bar back would call this method again from
            // inside itself, with the list already cleared.
            const auto quiet = events_.quiet();
            LstNumbers->clear();
            HScroll1->setValue(1);
            const int maximum = FrequencyScrollMaximum(h);
            // A maximum of 0 or less leaves nothing to scroll: the bar then keeps position 1 as
            // its only value and is disabled.
            HScroll1->setMaximum(std::max(1, maximum));
            HScroll1->setEnabled(maximum > 0);
        }
        QCoreApplication::processEvents();
        LstNumbers->addItems(FrequencyListLines(result_, order()));
    }
    // The chart and the list both take order(), which keeps the bars in the same sequence as the
    // lines.
    Display->setDrawing(FrequencyChartDrawing(result_, order(), HScroll1->value(), settings_, Display->textMeasure()));
    describeChart();
    SetDefaultPointer();
    Display->show();
    LstNumbers->show();
    HideLst1->hide();
    HideLst2->hide();
}

void FrmStats1::describeChart() {
    // The chart's numbers and counts from the scroll position, for a screen reader.
    QStringList shown;
    const int span = FrequencyChartSpan(result_.HighestNumber);
    // p is a place in the current order, not a number; FrequencyNumberAt turns it into the number
    // whose count is looked up. The last place is included, so a span of 30 from position 5
    // describes places 5 to 35, unless HighestNumber ends the run sooner.
    for (int p = HScroll1->value(); p <= HScroll1->value() + span && p <= result_.HighestNumber; ++p) {
        const int n = FrequencyNumberAt(result_, order(), p);
        shown << QStringLiteral("%1: %2").arg(n).arg(result_.CountTable[std::size_t(n)]);
    }
    Display->setAccessibleDescription(shown.join(QStringLiteral(", ")));
}

void FrmStats1::CmdSetup_Click() {
    SetHourglass();
    QCoreApplication::processEvents();
    const int optionBefore = extraOption_;
    const std::optional<GraphSetupResult> setup = OpenWindow(app_, Windows::FrmGraphSetup, extraOption_);
    const bool applied = setup && !setup->DialogCancelled;
    if (applied)
        extraOption_ = setup->option;
    readFrequencyChartSettings();
    // A changed option alters which balls count, so the sample must be read again; otherwise a
    // redraw is enough. Opening with 1 and returning 2 starts the timer, while 2 and 2 redraws.
    // After a cancel the option is compared with itself, which leads to a redraw.
    const int optionAtOpening = applied ? setup->optionAtOpening : optionBefore;
    if (optionAtOpening == extraOption_) {
        DrawFrequencyChart(true);
    } else {
        Timer1->start();
    }
    SetDefaultPointer();
}

void FrmStats1::CmdPrint_Click() {
    if (readFailed_) {
        ShowMessage(app_, 10106);
        return;
    }
    SetHourglass();
    QCoreApplication::processEvents();
    StatsPrintRequest request;
    request.report = 1;
    request.extraOption = extraOption_;
    // The order travels as the enum's integer value, so renumbering FrequencyOrder would change
    // what the print window receives.
    request.sortOption = int(order());
    for (QRadioButton* option : {OpNumbers, OpRankAsc, OpRankDes})
        if (option->isChecked())
            request.orderText = option->text();
    // The report is taken from the list as shown and so keeps its order. Each line is split at its
    // first tab: " 7<tab>12" gives the label "7" and the count "12".
    for (int i = 0; i < LstNumbers->count(); ++i) {
        const QString line = LstNumbers->item(i)->text();
        request.labels << line.section(QLatin1Char('\t'), 0, 0).trimmed();
        request.counts << line.section(QLatin1Char('\t'), 1);
    }
    SetDefaultPointer();
    OpenWindow(app_, Windows::FrmPrintStats, request);
}

// Mouse tracking is switched on in the constructor, so this also runs while no button is pressed.
void FrmStats1::mouseMoveEvent(QMouseEvent* event) {
    if (app_.services.statusBar)
        app_.services.statusBar->setTips(windowTitle());
    FixedWindow::mouseMoveEvent(event);
}
