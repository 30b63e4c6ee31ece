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
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                          Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      app_(app) {
    SetHourglass();
    setObjectName(QStringLiteral("FrmStats5"));
    SetFixedTwipsSize(this, 9700, 4800);
    SetWindowColours(this);
    setMouseTracking(true);
    setWindowIcon(QIcon(QStringLiteral(":/pictures/toolbar_statistics.svg")));
    CentreForm(this);

    MakeRowChart(this, kChartLeft, kChartTop, Display, VScroll1);
    connect(VScroll1, &QScrollBar::valueChanged, this, [this] {
        if (app_.chain.EventsArmed && chosen_ != 0)
            DrawSizeChart();
    });
    for (int k = 1; k <= RowChart::LabelledRows; ++k) {
        auto* date = new QLabel(this);
        date->setObjectName(QStringLiteral("ScDate_%1").arg(k));
        date->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        PlaceTwips(date, 60, kChartTop + RowChartY(k - 1), 1080, 195);
        ScDate << date;
    }
    auto* label1 = TwipsLabel(this, "Label1", kListLeft, 90, kListWidth, 255);
    label1->setText(LoadText(app_, 3606));
    LstSummary = new QListWidget(this);
    LstSummary->setObjectName(QStringLiteral("LstSummary"));
    LstSummary->setCursor(Qt::PointingHandCursor);
    PlaceTwips(LstSummary, kListLeft, kChartTop, kListWidth, kListHeight);
    connect(LstSummary, &QListWidget::currentRowChanged, this, [this](int row) {
        if (app_.chain.EventsArmed && row >= 0)
            LstSummary_Click(row, !selectingFirst_);
    });
    HideLst1 = MakeCoverPanel(this, "HideLst1", "Label4", {kChartLeft, kChartTop, RowChart::Width, RowChart::Height});
    HideLst2 = MakeCoverPanel(this, "HideLst2", "Label5", {kListLeft, kChartTop, kListWidth, kListHeight});
    HideLst1->findChild<QLabel*>(QStringLiteral("Label4"))->setText(LoadText(app_, 3453));
    HideLst2->findChild<QLabel*>(QStringLiteral("Label5"))->setText(LoadText(app_, 3453));
    auto* label2 = TwipsLabel(this, "Label2", kListLeft, kChartTop + kListHeight + 60, kListWidth, 255);
    label2->setText(LoadText(app_, 3607));
    auto* group = new QButtonGroup(this);
    static constexpr int kSectionTexts[] = {3609, 3610, 3611, 3612, 3613, 3614};
    for (int i = 1; i <= 6; ++i) {
        auto* option = new QRadioButton(LoadText(app_, kSectionTexts[i - 1]), this);
        option->setObjectName(QStringLiteral("OpSection_%1").arg(i));
        option->setCursor(Qt::PointingHandCursor);
        PlaceTwips(option, kListLeft + ((i - 1) / 3) * 2040, 3120 + ((i - 1) % 3) * 270, 2040, 255);
        group->addButton(option);
        connect(option, &QRadioButton::clicked, this, [this] {
            ComputeSizes();
            LstSummary->setFocus();
        });
        OpSection << option;
    }
    OpSection[1]->setChecked(true);
    auto* label3 = TwipsLabel(this, "Label3", kChartLeft, kChartTop + RowChart::Height + 120, 1500, 255);
    label3->setText(LoadText(app_, 2866));
    LbStatus = TwipsLabel(this, "LbStatus", kChartLeft + 1560, kChartTop + RowChart::Height + 120, 1500, 255,
                          LookColor::DarkBlue);
    LbStatus->setText(QStringLiteral("0 %"));
    LbStatus->setAccessibleName(label3->text());
    CmdSetup = new QPushButton(LoadText(app_, 3256), this);
    CmdSetup->setObjectName(QStringLiteral("CmdSetup"));
    PlaceTwips(CmdSetup, kListLeft, 4050, 1900, 375);
    CmdPrint = new QPushButton(LoadText(app_, 3255), this);
    CmdPrint->setObjectName(QStringLiteral("CmdPrint"));
    PlaceTwips(CmdPrint, kListLeft + kListWidth - 1900, 4050, 1900, 375);
    for (QPushButton* button : {CmdSetup, CmdPrint}) {
        button->setCursor(Qt::PointingHandCursor);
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
    app_.chain.EventsArmed = false;
    settings_ = ChartSettingsOf(app_, Setting::Stats4Setup);
    VScroll1->setValue(1);
    VScroll1->setMaximum(std::max(1, records));
    ShowFirstDates();
    app_.chain.EventsArmed = true;

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setSingleShot(true);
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

void FrmStats5::ShowFirstDates() {
    InitExtraOption(app_);
    chosen_ = 0;
    // Ten records read once; a read error is told by the computation that follows.
    firstDates_.clear();
    const int first = app_.range.RangeFirstRecord;
    std::vector<DecodedDraw> draws;
    try {
        DrawReader reader(*app_.services.fileSystem, app_.lottery);
        reader.read(app_.lottery.DatabasePath, first, std::min(app_.range.RangeLastRecord, first + 9), draws);
    } catch (const RuntimeError&) {
        draws.clear();
    }
    for (const DecodedDraw& draw : draws)
        if (draw.drawIndex == 0)
            firstDates_ << draw.day;
    showDates(firstDates_);
    app_.chain.EventsArmed = true;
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
    chosen_ = 0;
    showDates(firstDates_);
    Display->setDrawing(BarDrawing{settings_.background, {}, {}, {}});
    const bool armed = app_.chain.EventsArmed;
    app_.chain.EventsArmed = false;
    VScroll1->setValue(1);
    app_.chain.EventsArmed = armed;
    try {
        SampleProgressPump pump(LbStatus, app_.range.RangeLastRecord);
        result_ = ::ComputeSizes(SampleReadingOf(app_), {app_.range.RangeFirstRecord, app_.range.RangeLastRecord}, blocks,
                                 pump.progress());
    } catch (const RuntimeError& error) {
        result_ = SizeResult{};
        LbStatus->setText(QStringLiteral("0 %"));
        SetDefaultPointer();
        ShowErrorMessage(app_, 10096, error);
    }
    app_.chain.EventsArmed = false;
    LstSummary->clear();
    LstSummary->addItems(SizeListLines(app_, result_));
    app_.chain.EventsArmed = armed;
    Display->show();
    LstSummary->show();
    if (LstSummary->count() > 0) {
        selectingFirst_ = true;
        LstSummary->setCurrentRow(0);
        selectingFirst_ = false;
    }
    SetDefaultPointer();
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
    const bool armed = app_.chain.EventsArmed;
    app_.chain.EventsArmed = false;
    VScroll1->setMinimum(1);
    VScroll1->setMaximum(RowChartScrollMaximum(int(result_.Days.size())));
    VScroll1->setValue(1);
    app_.chain.EventsArmed = armed;
    DrawSizeChart();
    SetDefaultPointer();
    Display->show();
    HideLst1->hide();
}

void FrmStats5::DrawSizeChart() {
    QList<qint32> days;
    Display->setDrawing(SizeChartDrawing(app_, result_, chosen_, VScroll1->value(), settings_, &days));
    showDates(days);
    LstSummary->setFocus();
}

void FrmStats5::showDates(const QList<qint32>& days) {
    for (int k = 0; k < ScDate.size(); ++k) {
        const qint32 day = days.value(k, NoDrawDay);
        ScDate[k]->setText(day == NoDrawDay ? QString() : FormatDate(QDate::fromJulianDay(day), app_.settings.DatePattern));
    }
}

void FrmStats5::CmdSetup_Click() {
    SetHourglass();
    QCoreApplication::processEvents();
    const int optionBefore = app_.chain.OptionOrCount;
    const std::optional<GraphSetupResult> setup = OpenWindow(app_, Windows::FrmGraphSetup);
    settings_ = ChartSettingsOf(app_, Setting::Stats4Setup);
    Pause(app_, 0.3);
    const int optionAtOpening = setup && setup->applied ? setup->optionAtOpening : optionBefore;
    if (optionAtOpening != app_.chain.OptionOrCount)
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
    for (int i = 0; i < LstSummary->count(); ++i) {
        const QString line = LstSummary->item(i)->text();
        request.labels << line.section(QLatin1Char('='), 0, 0).trimmed();
        request.counts << line.section(QLatin1Char('='), 1).trimmed();
    }
    request.sizes = std::make_shared<const SizeResult>(result_);
    OpenWindow(app_, Windows::FrmPrintStats, request);
}

void FrmStats5::mouseMoveEvent(QMouseEvent* event) {
    if (app_.services.statusBar)
        app_.services.statusBar->setTips(windowTitle());
    QDialog::mouseMoveEvent(event);
}
