/*
 * Runs a statistics window from one stored result. The constructor builds the controls, reads the
 * chart settings and arms the event guard; start() then lets a single-shot timer call Compute(),
 * which has the subclass read the sample, sets the scroll range, fills the list and ends in
 * DrawPage(). Scrolling goes straight to DrawPage(), and so does a chart setup that leaves the
 * extra-numbers option alone, while a changed option starts the timer again. Print takes its
 * labels and counts back from the texts of the list.
 */
#include "statistics/ui/row_stats_window.h"

#include "core/formatting.h"
#include "core/status_bar.h"
#include "core/texts.h"
#include "core/ui/text_fit.h"
#include "core/ui/window_look.h"
#include "platform/clock.h"
#include "platform/runtime_error.h"
#include "statistics/chart_setup.h"
#include "statistics/draw_rows.h"
#include "statistics/statistics_sample.h"
#include "statistics/statistics_windows.h"
#include "statistics/ui/bar_chart_painter.h"
#include "statistics/ui/cover_panel.h"

#include <QCoreApplication>
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>

namespace {

constexpr int kChartLeft = 1260;
constexpr int kChartTop = 360;
constexpr int kListLeft = 5400;
constexpr int kListWidth = 4080;

}  // namespace

void MakeRowChart(QWidget* window, int left, int top, BarChartView*& display, QScrollBar*& scroll) {
    display = new BarChartView(window);
    display->setObjectName(QStringLiteral("Display"));
    PlaceTwips(display, left, top, RowChart::Width, RowChart::Height);
    scroll = new QScrollBar(Qt::Vertical, window);
    scroll->setObjectName(QStringLiteral("VScroll1"));
    PlaceTwips(scroll, left + RowChart::Width + 15, top, 255, RowChart::Height);
    scroll->setMinimum(1);
    scroll->setPageStep(1);
}

RowStatsWindow::RowStatsWindow(AppState& app, const char* name, Setting chart, int captionText, QWidget* parent)
    : FixedWindow(parent, QLatin1String(name), 9700, 3900), app_(app), chart_(chart) {
    SetHourglass();
    setMouseTracking(true);
    setWindowIcon(QIcon(QStringLiteral(":/pictures/toolbar_statistics.svg")));
    CentreForm(this);

    MakeRowChart(this, kChartLeft, kChartTop, Display, VScroll1);
    connect(VScroll1, &QScrollBar::valueChanged, this, [this] {
        // Code that sets the range or the value triggers this signal too; the guard keeps those
        // changes from drawing a page too early.
        if (events_.armed())
            DrawPage();
    });
    for (int k = 1; k <= RowChart::LabelledRows; ++k) {
        const int y = kChartTop + RowChartY(k - 1);
        QLabel* date = TwipsLabel(this, QStringLiteral("ScDate_%1").arg(k), 60, y, kChartLeft - 180, 195,
                                  {.alignment = Qt::AlignRight | Qt::AlignVCenter});
        QFont small = date->font();
        small.setPointSizeF(6.75);
        date->setFont(small);
        ScDate << date;
        auto* tick = new QFrame(this);
        tick->setObjectName(QStringLiteral("Scale_%1").arg(k));
        tick->setFrameShape(QFrame::HLine);
        // The tick sits near the middle of the 195 high label and ends just short of the chart:
        // 1260 - 105 + 90 = 1245.
        PlaceTwips(tick, kChartLeft - 105, y + 90, 90, 15);
    }

    LstSummary = new QListWidget(this);
    LstSummary->setObjectName(QStringLiteral("LstSummary"));
    PlaceTwips(LstSummary, kListLeft, kChartTop, kListWidth, RowChart::Height);

    // Made after the chart and the list, so that the covers lie above them in the stacking order.
    HideLst1 = MakeCoverPanel(this, "HideLst1", "Label2", {kChartLeft, kChartTop, RowChart::Width, RowChart::Height});
    HideLst2 = MakeCoverPanel(this, "HideLst2", "Label1", {kListLeft, kChartTop, kListWidth, RowChart::Height});

    CmdSetup = new QPushButton(this);
    CmdSetup->setObjectName(QStringLiteral("CmdSetup"));
    PlaceTwips(CmdSetup, kListLeft, 3180, 1900, 375);
    CmdPrint = new QPushButton(this);
    CmdPrint->setObjectName(QStringLiteral("CmdPrint"));
    // Lines up the right edges of button and list: 5400 + 4080 - 1900 = 7580, and 7580 + 1900 =
    // 9480.
    PlaceTwips(CmdPrint, kListLeft + kListWidth - 1900, 3180, 1900, 375);
    for (QPushButton* button : {CmdSetup, CmdPrint}) {
        button->setCursor(Qt::PointingHandCursor);
        button->setAutoDefault(false);
    }
    connect(CmdSetup, &QPushButton::clicked, this, &RowStatsWindow::CmdSetup_Click);
    connect(CmdPrint, &QPushButton::clicked, this, &RowStatsWindow::CmdPrint_Click);

    // Both ends belong to the sample: records 51 to 100 are 100 - 51 + 1 = 50 draws.
    const int sampleRecords = app_.range.RangeLastRecord - app_.range.RangeFirstRecord + 1;
    setWindowTitle(LoadText(app_, captionText) + app_.lottery.LotteryName + QStringLiteral(" (") +
                   QString::number(sampleRecords) + LoadText(app_, 3253));
    HideLst1->findChild<QLabel*>(QStringLiteral("Label2"))->setText(LoadText(app_, 3453));
    HideLst2->findChild<QLabel*>(QStringLiteral("Label1"))->setText(LoadText(app_, 3254));
    CmdSetup->setText(LoadText(app_, 3256));
    CmdPrint->setText(LoadText(app_, 3255));
    // The title serves as a default name; a subclass can replace it once its own headings exist,
    // as FrmStats6 does for the chart and the list.
    LstSummary->setAccessibleName(windowTitle());
    Display->setAccessibleName(windowTitle());
    VScroll1->setAccessibleName(windowTitle());

    readChartSettings();
    extraOption_ = ExtraOptionInForce(app_.lottery);
    events_.arm();

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setSingleShot(true);
    // The clock service, where there is one, decides the real delay from these 250 ms.
    Timer1->setInterval(app_.services.clock ? app_.services.clock->delay(250) : 250);
    connect(Timer1, &QTimer::timeout, this, [this] {
        Compute();
        SetDefaultPointer();
    });
}

void RowStatsWindow::start() { Timer1->start(); }

// Also puts the chart back on its first page, so that a closed setup dialog, even a cancelled one,
// leaves the view at row 1. The guard is quiet meanwhile, because the callers draw the page
// themselves when they are ready.
void RowStatsWindow::readChartSettings() {
    const auto quiet = events_.quiet();
    settings_ = ChartSettingsOf(app_, chart_);
    VScroll1->setMinimum(1);
    VScroll1->setValue(1);
}

void RowStatsWindow::Compute() {
    SetHourglass();
    HideLst1->show();
    HideLst2->show();
    Display->hide();
    LstSummary->hide();
    // Lets the covers appear before the read, which blocks the event loop.
    QCoreApplication::processEvents();
    ++computations_;
    bool failed = false;
    try {
        computeResult();
    } catch (const RuntimeError& error) {
        // Without this, a failed second read would leave the earlier sample's result in place, and
        // DrawPage() below would draw it.
        clearResult();
        failed = true;
        SetDefaultPointer();
        ShowErrorMessage(app_, 10096, error);
    }
    {
        // The scroll range depends on the new record count. Setting it quietly means the page is
        // drawn once, at the end, and not for each change here.
        const auto quiet = events_.quiet();
        VScroll1->setMinimum(1);
        VScroll1->setMaximum(RowChartScrollMaximum(records()));
        VScroll1->setValue(1);
    }
    LstSummary->clear();
    // After a failed read the list stays empty: there is nothing to show or print.
    if (!failed)
        LstSummary->addItems(listLines());
    DrawPage();
}

void RowStatsWindow::DrawPage() {
    QList<qint32> days;
    const BarDrawing drawing = page(VScroll1->value(), settings_, days);
    Display->setDrawing(drawing);
    for (int k = 0; k < ScDate.size(); ++k) {
        // Past the end of days, value() gives NoDrawDay, which empties the label: with 3 days on
        // the page, labels 4 to 10 become blank.
        const qint32 day = days.value(k, NoDrawDay);
        ScDate[k]->setText(day == NoDrawDay ? QString() : FormatDate(QDate::fromJulianDay(day), app_.settings.DatePattern));
    }
    QStringList shown;
    // Pairs label k with date k, so page() has to put the rows' value labels first in the drawing
    // and in row order. Labels beyond the ten dates are left out of the description.
    for (int k = 0; k < drawing.labels.size() && k < ScDate.size(); ++k)
        shown << ScDate[k]->text() + QStringLiteral(": ") + drawing.labels.at(k).text.trimmed();
    Display->setAccessibleDescription(shown.join(QStringLiteral(", ")));
    SetDefaultPointer();
    // Reached after a failed read as well, so the covers come off then too.
    Display->show();
    LstSummary->show();
    HideLst1->hide();
    HideLst2->hide();
    LstSummary->setFocus();
}

void RowStatsWindow::CmdSetup_Click() {
    SetHourglass();
    QCoreApplication::processEvents();
    const int optionBefore = extraOption_;
    const std::optional<GraphSetupResult> setup = OpenWindow(app_, Windows::FrmGraphSetup, extraOption_);
    const bool applied = setup && !setup->DialogCancelled;
    if (applied)
        extraOption_ = setup->option;
    readChartSettings();
    // After a cancel both sides are the option from before the dialog, so the page is only
    // redrawn. After an applied setup the option at the dialog's opening counts: 1 changed to 2
    // reads the sample again, 1 kept as 1 does not.
    const int optionAtOpening = applied ? setup->optionAtOpening : optionBefore;
    if (optionAtOpening == extraOption_) {
        DrawPage();
        SetDefaultPointer();
        return;
    }
    // A new extra-numbers option: the sample is read again once the window has painted its "?"
    // dates; the hourglass stays until then.
    for (QLabel* date : ScDate)
        date->setText(QStringLiteral("?"));
    Timer1->start();
    QCoreApplication::processEvents();
}

void RowStatsWindow::CmdPrint_Click() {
    if (LstSummary->count() == 0) {
        ShowMessage(app_, 10106);
        return;
    }
    SetHourglass();
    QCoreApplication::processEvents();
    StatsPrintRequest request;
    request.report = reportNumber();
    request.extraOption = extraOption_;
    request.orderText = reportValue();
    addResult(request);
    for (int i = 0; i < LstSummary->count(); ++i) {
        const QString line = LstSummary->item(i)->text();
        // The last colon or equals sign divides the line, so earlier ones stay in the label: "a: b
        // = 7" gives "a: b" and "7". With neither sign split is -1, and both left(-1) and mid(0)
        // return the whole line.
        const qsizetype split = std::max(line.lastIndexOf(QLatin1Char(':')), line.lastIndexOf(QLatin1Char('=')));
        request.labels << line.left(split).trimmed();
        request.counts << line.mid(split + 1).trimmed();
    }
    SetDefaultPointer();
    OpenWindow(app_, Windows::FrmPrintStats, request);
}

void RowStatsWindow::mouseMoveEvent(QMouseEvent* event) {
    // The mouse tracking set in the constructor brings moves here without a pressed button.
    if (app_.services.statusBar)
        app_.services.statusBar->setTips(windowTitle());
    FixedWindow::mouseMoveEvent(event);
}
