#include "statistics/ui/FrmStats5.h"

#include "core/formatting.h"
#include "core/status_bar.h"
#include "core/texts.h"
#include "core/ui/window_look.h"
#include "platform/clock.h"
#include "platform/runtime_error.h"
#include "statistics/chart_setup.h"
#include "statistics/statistics_windows.h"
#include "statistics/ui/bar_chart_painter.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTimer>

FrmStats5::FrmStats5(AppState& app, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                          Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      app_(app) {
    SetHourglass();
    setObjectName(QStringLiteral("FrmStats5"));
    setFixedSize(TwipsToPixels(9700), TwipsToPixels(5400));
    SetWindowColours(this);
    setMouseTracking(true);
    setWindowIcon(QIcon(QStringLiteral(":/pictures/toolbar_statistics.svg")));
    CentreForm(this);

    Display = new BarChartView(this);
    Display->setObjectName(QStringLiteral("Display"));
    PlaceTwips(Display, 1260, 360, RowChart::Width, RowChart::Height);
    VScroll1 = new QScrollBar(Qt::Vertical, this);
    VScroll1->setObjectName(QStringLiteral("VScroll1"));
    PlaceTwips(VScroll1, 1260 + RowChart::Width + 15, 360, 255, RowChart::Height);
    VScroll1->setMinimum(1);
    VScroll1->setPageStep(1);
    connect(VScroll1, &QScrollBar::valueChanged, this, [this] {
        if (app_.chain.EventsArmed && chosen_ != 0)
            DrawSizeChart();
    });
    for (int k = 1; k <= RowChart::LabelledRows; ++k) {
        auto* date = new QLabel(this);
        date->setObjectName(QStringLiteral("ScDate_%1").arg(k));
        date->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        PlaceTwips(date, 60, 360 + RowChartY(k - 1), 1080, 195);
        ScDate << date;
    }
    LstSummary = new QListWidget(this);
    LstSummary->setObjectName(QStringLiteral("LstSummary"));
    LstSummary->setCursor(Qt::PointingHandCursor);
    PlaceTwips(LstSummary, 5400, 360, 4080, 2400);
    connect(LstSummary, &QListWidget::currentRowChanged, this, [this](int row) {
        if (!app_.chain.EventsArmed || row < 0)
            return;
        chosen_ = row + 1;
        const bool armed = app_.chain.EventsArmed;
        app_.chain.EventsArmed = false;
        VScroll1->setMaximum(RowChartScrollMaximum(int(result_.Days.size())));
        VScroll1->setValue(1);
        app_.chain.EventsArmed = armed;
        DrawSizeChart();
    });
    auto* group = new QButtonGroup(this);
    static constexpr int kSectionTexts[] = {3609, 3610, 3611, 3612, 3613, 3614};
    for (int i = 1; i <= 6; ++i) {
        auto* option = new QRadioButton(LoadText(app_, kSectionTexts[i - 1]), this);
        option->setObjectName(QStringLiteral("OpSection_%1").arg(i));
        option->setCursor(Qt::PointingHandCursor);
        PlaceTwips(option, 5400 + ((i - 1) / 3) * 2040, 2850 + ((i - 1) % 3) * 270, 2040, 255);
        group->addButton(option);
        connect(option, &QRadioButton::clicked, this, [this] { ComputeSizes(); });
        OpSection << option;
    }
    OpSection[1]->setChecked(true);
    LbStatus = new QLabel(QStringLiteral("0 %"), this);
    LbStatus->setObjectName(QStringLiteral("LbStatus"));
    PlaceTwips(LbStatus, 1260, 3150, 1500, 255);
    CmdSetup = new QPushButton(LoadText(app_, 3256), this);
    CmdSetup->setObjectName(QStringLiteral("CmdSetup"));
    PlaceTwips(CmdSetup, 5400, 3750, 1900, 375);
    CmdPrint = new QPushButton(LoadText(app_, 3255), this);
    CmdPrint->setObjectName(QStringLiteral("CmdPrint"));
    PlaceTwips(CmdPrint, 7580, 3750, 1900, 375);
    for (QPushButton* button : {CmdSetup, CmdPrint}) {
        button->setCursor(Qt::PointingHandCursor);
        button->setAutoDefault(false);
    }
    connect(CmdSetup, &QPushButton::clicked, this, &FrmStats5::CmdSetup_Click);
    connect(CmdPrint, &QPushButton::clicked, this, &FrmStats5::CmdPrint_Click);

    const int records = app_.range.RangeLastRecord - app_.range.RangeFirstRecord + 1;
    setWindowTitle(LoadText(app_, 3601) + app_.lottery.LotteryName + QStringLiteral(" (") + QString::number(records) +
                   LoadText(app_, 3253));
    LstSummary->setAccessibleName(windowTitle());
    Display->setAccessibleName(windowTitle());
    VScroll1->setAccessibleName(windowTitle());
    settings_ = ChartSettingsOf(app_, Setting::Stats4Setup);
    InitExtraOption(app_);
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

void FrmStats5::ComputeSizes() {
    SetHourglass();
    QCoreApplication::processEvents();
    ++computations_;
    const SizeBlocks blocks = MakeBlocks(app_.lottery.HighestNumber, section());
    try {
        result_ = ::ComputeSizes(SampleReadingOf(app_), {app_.range.RangeFirstRecord, app_.range.RangeLastRecord}, blocks);
    } catch (const RuntimeError& error) {
        result_ = SizeResult{};
        SetDefaultPointer();
        ShowErrorMessage(app_, 10096, error);
    }
    LbStatus->setText(QStringLiteral("100 %"));
    chosen_ = 0;
    const bool armed = app_.chain.EventsArmed;
    app_.chain.EventsArmed = false;
    LstSummary->clear();
    LstSummary->addItems(SizeListLines(app_, result_));
    app_.chain.EventsArmed = armed;
    Display->setDrawing(BarDrawing{settings_.background, {}, {}, {}});
    if (LstSummary->count() > 0)
        LstSummary->setCurrentRow(0);
    SetDefaultPointer();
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
    const int optionBefore = app_.chain.OptionOrCount;
    const std::optional<GraphSetupResult> setup = OpenWindow(app_, Windows::FrmGraphSetup);
    settings_ = ChartSettingsOf(app_, Setting::Stats4Setup);
    const int optionAtOpening = setup && setup->applied ? setup->optionAtOpening : optionBefore;
    if (optionAtOpening != app_.chain.OptionOrCount)
        ComputeSizes();
    else if (chosen_ != 0)
        DrawSizeChart();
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
