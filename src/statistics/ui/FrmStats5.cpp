/*
 * Totals the drawn numbers by block of the number range and charts the counts of one block with
 * the dates beside the bars. The constructor only builds the window and starts a one-shot timer,
 * whose handler runs the first computation. A computation fills result_ and the list, then selects
 * the first line, and that selection's signal draws the chart. Changes made by code are kept quiet
 * through events_, apart from this first selection, which depends on its signal getting through.
 * chosen_ is the 1-based block on display, with 0 for none.
 */
#include "statistics/ui/FrmStats5.h"

#include "core/draw_reader.h"
#include "core/file_services.h"
#include "core/formatting.h"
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
#include "statistics/ui/row_stats_window.h"
#include "statistics/ui/sample_progress_pump.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTimer>
#include <vector>

namespace {

// The window's places (twips).
constexpr int kChartLeft = 1260;
constexpr int kChartTop = 360;
constexpr int kListLeft = 5400;
constexpr int kListWidth = 4080;
constexpr int kListHeight = 2400;

}  // namespace

FrmStats5::FrmStats5(AppState& app, QWidget* parent)
    : FixedWindow(parent, QStringLiteral("FrmStats5"), 9700, 4800), app_(app) {
    // Stays on after the constructor returns, until the computation started by Timer1 has ended.
    SetHourglass();
    setMouseTracking(true);
    setWindowIcon(QIcon(QStringLiteral(":/pictures/toolbar_statistics.svg")));
    CentreForm(this);

    MakeRowChart(this, kChartLeft, kChartTop, Display, VScroll1);
    connect(VScroll1, &QScrollBar::valueChanged, this, [this] {
        // While no block is chosen there is nothing to draw, so scrolling has no effect.
        if (events_.armed() && chosen_ != 0)
            DrawSizeChart();
    });
    for (int k = 1; k <= RowChart::LabelledRows; ++k) {
        ScDate << TwipsLabel(this, QStringLiteral("ScDate_%1").arg(k), 60, kChartTop + RowChartY(k - 1), 1080, 195,
                             {.alignment = Qt::AlignRight | Qt::AlignVCenter});
    }
    const QLabel* label1 =
        TwipsLabel(this, QStringLiteral("Label1"), kListLeft, 90, kListWidth, 255, {.text = LoadText(app_, 3606)});
    LstSummary = new QListWidget(this);
    LstSummary->setObjectName(QStringLiteral("LstSummary"));
    LstSummary->setCursor(Qt::PointingHandCursor);
    PlaceTwips(LstSummary, kListLeft, kChartTop, kListWidth, kListHeight);
    connect(LstSummary, &QListWidget::currentRowChanged, this, [this](int row) {
        // Clearing the list reports row -1, which is ignored. selectingFirst_ tells a selection
        // made by ComputeSizes from one made by the user.
        if (events_.armed() && row >= 0)
            LstSummary_Click(row, !selectingFirst_);
    });
    HideLst1 = MakeCoverPanel(this, "HideLst1", "Label4", {kChartLeft, kChartTop, RowChart::Width, RowChart::Height});
    HideLst2 = MakeCoverPanel(this, "HideLst2", "Label5", {kListLeft, kChartTop, kListWidth, kListHeight});
    HideLst1->findChild<QLabel*>(QStringLiteral("Label4"))->setText(LoadText(app_, 3453));
    HideLst2->findChild<QLabel*>(QStringLiteral("Label5"))->setText(LoadText(app_, 3453));
    TwipsLabel(this, QStringLiteral("Label2"), kListLeft, kChartTop + kListHeight + 60, kListWidth, 255,
               {.text = LoadText(app_, 3607)});
    auto* group = new QButtonGroup(this);
    static constexpr int kSectionTexts[] = {3609, 3610, 3611, 3612, 3613, 3614};
    for (int i = 1; i <= 6; ++i) {
        auto* option = new QRadioButton(LoadText(app_, kSectionTexts[i - 1]), this);
        option->setObjectName(QStringLiteral("OpSection_%1").arg(i));
        option->setCursor(Qt::PointingHandCursor);
        // Two columns of three: option 5 has 4 / 3 = 1 and 4 % 3 = 1, so it goes to 5400 + 2040 =
        // 7440 across and 3120 + 270 = 3390 down.
        PlaceTwips(option, kListLeft + ((i - 1) / 3) * 2040, 3120 + ((i - 1) % 3) * 270, 2040, 255);
        group->addButton(option);
        // clicked, unlike toggled, is not emitted by setChecked, so the preselection below starts
        // no computation.
        connect(option, &QRadioButton::clicked, this, [this] {
            ComputeSizes();
            LstSummary->setFocus();
        });
        OpSection << option;
    }
    // Index 1 is option 2, the same value section() falls back to.
    OpSection[1]->setChecked(true);
    const QLabel* label3 = TwipsLabel(this, QStringLiteral("Label3"), kChartLeft, kChartTop + RowChart::Height + 120, 1500,
                                      255, {.text = LoadText(app_, 2866)});
    LbStatus = TwipsLabel(this, QStringLiteral("LbStatus"), kChartLeft + 1560, kChartTop + RowChart::Height + 120, 1500,
                          255, {.text = QStringLiteral("0 %"), .colour = LookColor::DarkBlue});
    LbStatus->setAccessibleName(label3->text());
    CmdSetup = new QPushButton(LoadText(app_, 3256), this);
    CmdSetup->setObjectName(QStringLiteral("CmdSetup"));
    PlaceTwips(CmdSetup, kListLeft, 4050, 1900, 375);
    CmdPrint = new QPushButton(LoadText(app_, 3255), this);
    CmdPrint->setObjectName(QStringLiteral("CmdPrint"));
    PlaceTwips(CmdPrint, kListLeft + kListWidth - 1900, 4050, 1900, 375);
    for (QPushButton* button : {CmdSetup, CmdPrint}) {
        button->setCursor(Qt::PointingHandCursor);
        // Keeps Enter, pressed elsewhere in a dialog, from triggering one of these buttons.
        button->setAutoDefault(false);
    }
    connect(CmdSetup, &QPushButton::clicked, this, &FrmStats5::CmdSetup_Click);
    connect(CmdPrint, &QPushButton::clicked, this, &FrmStats5::CmdPrint_Click);

    const int records = app_.range.RangeLastRecord - app_.range.RangeFirstRecord + 1;
    setWindowTitle(LoadText(app_, 3601) + app_.lottery.LotteryName + QStringLiteral(" (") + QString::number(records) +
                   LoadText(app_, 3253));
    LstSummary->setAccessibleName(label1->text());
    Display->setAccessibleName(windowTitle());
    VScroll1->setAccessibleName(windowTitle());
    settings_ = ChartSettingsOf(app_, Setting::Stats4Setup);
    VScroll1->setValue(1);
    // A provisional range from the record count; choosing a block replaces it with one based on
    // the days in the result.
    VScroll1->setMaximum(std::max(1, records));
    extraOption_ = ExtraOptionInForce(app_.lottery);
    ShowFirstDates();
    events_.arm();

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setSingleShot(true);
    // Half a second unless the clock service gives another delay. The wait lets the window appear
    // before the reading blocks it.
    Timer1->setInterval(app_.services.clock ? app_.services.clock->delay(500) : 500);
    connect(Timer1, &QTimer::timeout, this, [this] {
        ComputeSizes();
        SetDefaultPointer();
    });
    Timer1->start();
}

int FrmStats5::section() const {
    for (int i = 0; i < OpSection.size(); ++i)
        if (OpSection.at(i)->isChecked())
            return i + 1;
    return 2;
}

// Fills the date labels before any computation has run, and keeps the dates so that ComputeSizes
// can show them again without reading.
void FrmStats5::ShowFirstDates() {
    chosen_ = 0;
    // Ten records read once; a read error is told by the computation that follows.
    firstDates_.clear();
    const int first = app_.range.RangeFirstRecord;
    std::vector<DecodedDraw> draws;
    try {
        DrawReader reader(*app_.services.fileSystem, app_.lottery);
        // Both ends are included: from record 101 it reads up to 110, or up to 105 if the sample
        // ends there.
        reader.read(app_.lottery.DatabasePath, first, std::min(app_.range.RangeLastRecord, first + 9), draws);
    } catch (const RuntimeError&) {
        // Drops draws decoded before the error, so a partial page of dates is not shown.
        draws.clear();
    }
    for (const DecodedDraw& draw : draws)
        if (draw.drawIndex == 0)
            firstDates_ << draw.day;
    showDates(firstDates_);
}

void FrmStats5::showPanels(bool shown) {
    HideLst1->setVisible(shown);
    HideLst2->setVisible(shown);
    Display->setVisible(!shown);
    LstSummary->setVisible(!shown);
}

void FrmStats5::ComputeSizes() {
    SetHourglass();
    showPanels(true);
    QCoreApplication::processEvents();
    ++computations_;
    const SizeBlocks blocks = MakeBlocks(app_.lottery.HighestNumber, section());
    // With no block chosen, scrolling draws nothing until the first line is selected below.
    chosen_ = 0;
    showDates(firstDates_);
    Display->setDrawing(BarDrawing{settings_.background, {}, {}, {}});
    {
        const auto quiet = events_.quiet();
        VScroll1->setValue(1);
    }
    try {
        SampleProgressPump pump(LbStatus, app_.range.RangeLastRecord);
        // The leading :: calls the free function, not this method of the same name.
        result_ = ::ComputeSizes(SampleReadingOf(app_, extraOption_), {app_.range.RangeFirstRecord, app_.range.RangeLastRecord}, blocks,
                                 pump.progress());
    } catch (const RuntimeError& error) {
        // After a failure the method goes on with an empty result, so the list and chart do not
        // keep the figures of the previous block size.
        result_ = SizeResult{};
        LbStatus->setText(QStringLiteral("0 %"));
        SetDefaultPointer();
        ShowErrorMessage(app_, 10096, error);
    }
    {
        // Clearing and refilling can change the current row, and the handler must not draw from a
        // half-filled list.
        const auto quiet = events_.quiet();
        LstSummary->clear();
        LstSummary->addItems(SizeListLines(app_, result_));
    }
    Display->show();
    LstSummary->show();
    if (LstSummary->count() > 0) {
        // Selecting row 0 runs LstSummary_Click at once, before setCurrentRow returns. The flag
        // makes it skip the pause meant for user clicks, and the quiet guard has to be released by
        // now or no chart would be drawn.
        selectingFirst_ = true;
        LstSummary->setCurrentRow(0);
        selectingFirst_ = false;
    }
    SetDefaultPointer();
    // LstSummary_Click has already uncovered the chart; this also removes the panel over the list.
    showPanels(false);
}

void FrmStats5::LstSummary_Click(int row, bool byUser) {
    chosen_ = row + 1;
    SetHourglass();
    HideLst1->show();
    Display->hide();
    QCoreApplication::processEvents();
    if (byUser)
        Pause(app_, 0.5);
    {
        const auto quiet = events_.quiet();
        // The range and position are set quietly, so the chart is drawn once, by the call below,
        // and starts at the first page.
        VScroll1->setMinimum(1);
        VScroll1->setMaximum(RowChartScrollMaximum(int(result_.Days.size())));
        VScroll1->setValue(1);
    }
    DrawSizeChart();
    SetDefaultPointer();
    Display->show();
    HideLst1->hide();
}

void FrmStats5::DrawSizeChart() {
    QList<qint32> days;
    // The drawing also fills days with the dates of the rows on this page, so bars and date labels
    // come from the same scroll position.
    Display->setDrawing(SizeChartDrawing(app_, result_, chosen_, VScroll1->value(), settings_, &days));
    showDates(days);
    // Gives the focus back to the list after scrolling, so the arrow keys go on choosing blocks.
    LstSummary->setFocus();
}

void FrmStats5::showDates(const QList<qint32>& days) {
    for (int k = 0; k < ScDate.size(); ++k) {
        // Rows past the end of the page get NoDrawDay and become blank: with four days, the fifth
        // label onwards is emptied, removing dates of the page before.
        const qint32 day = days.value(k, NoDrawDay);
        ScDate[k]->setText(day == NoDrawDay ? QString() : FormatDate(QDate::fromJulianDay(day), app_.settings.DatePattern));
    }
}

void FrmStats5::CmdSetup_Click() {
    SetHourglass();
    QCoreApplication::processEvents();
    const int optionBefore = extraOption_;
    const std::optional<GraphSetupResult> setup = OpenWindow(app_, Windows::FrmGraphSetup, extraOption_);
    const bool applied = setup && !setup->DialogCancelled;
    if (applied)
        extraOption_ = setup->option;
    settings_ = ChartSettingsOf(app_, Setting::Stats4Setup);
    Pause(app_, 0.3);
    // An applied setup is compared with the option it reports for its opening. Otherwise the
    // option has not changed here, and the comparison finds no difference.
    const int optionAtOpening = applied ? setup->optionAtOpening : optionBefore;
    // Another option changes the counts and needs a new reading. Chart settings alone need a
    // redraw of the chosen block, without the user's pause and back at the first page.
    if (optionAtOpening != extraOption_)
        ComputeSizes();
    else if (LstSummary->count() > 0 && chosen_ != 0)
        LstSummary_Click(chosen_ - 1, false);
    SetDefaultPointer();
}

void FrmStats5::CmdPrint_Click() {
    if (LstSummary->count() == 0) {
        ShowMessage(app_, 10106);
        return;
    }
    StatsPrintRequest request;
    request.report = 5;
    request.extraOption = extraOption_;
    for (int i = 0; i < LstSummary->count(); ++i) {
        const QString line = LstSummary->item(i)->text();
        // Splits at the first equals sign and trims both sides: "x = 12" gives label "x" and count
        // "12".
        request.labels << line.section(QLatin1Char('='), 0, 0).trimmed();
        request.counts << line.section(QLatin1Char('='), 1).trimmed();
    }
    // A copy of the result, so a new computation here leaves the request unchanged.
    request.sizes = std::make_shared<const SizeResult>(result_);
    OpenWindow(app_, Windows::FrmPrintStats, request);
}

void FrmStats5::mouseMoveEvent(QMouseEvent* event) {
    // The status bar service may be absent, so it is tested before use.
    if (app_.services.statusBar)
        app_.services.statusBar->setTips(windowTitle());
    FixedWindow::mouseMoveEvent(event);
}
