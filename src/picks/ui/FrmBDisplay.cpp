/*
 * Shows the plan held in app.picks as a column of captions and lets the user go on or cancel. The
 * constructor builds the labels empty, and SetPlanCaptions then fills them from the analysis and
 * the loaded lottery, so the labels must all exist before it runs. The answer lives in
 * DialogCancelled, which starts as cancelled and is cleared by CmdClose_Click alone; windowResult
 * hands it to the caller. The section list is there to be read: choosing a row moves the focus and
 * stores nothing.
 */
#include "picks/ui/FrmBDisplay.h"

#include "core/pick_analysis.h"
#include "core/status_bar.h"
#include "core/texts.h"
#include "core/ui/text_fit.h"
#include "core/ui/window_look.h"

#include <QComboBox>
#include <QEvent>
#include <QIcon>
#include <QLabel>
#include <QPushButton>

namespace {

constexpr int kRowTop = 1080;
constexpr int kRowStep = 330;
constexpr int kNumberLeft = 360;
constexpr int kValueLeft = 840;
constexpr int kValueWidth = 6600;

// Rows count from 1: row 1 stands at 1080 and row 8 at 1080 + 7 x 330 = 3390, which puts the
// buttons, 480 lower, at 3870.
int RowTop(int row) { return kRowTop + (row - 1) * kRowStep; }

}  // namespace

FrmBDisplay::FrmBDisplay(AppState& app, QWidget* parent)
    : FixedWindow(parent, QStringLiteral("FrmBDisplay"), 7800, 4560), app_(app) {
    // With tracking on, move events arrive without a pressed button, which mouseMoveEvent needs to
    // keep the status bar text current.
    setMouseTracking(true);
    setWindowIcon(QIcon(QStringLiteral(":/pictures/toolbar_pick.svg")));

    auto* image = new QLabel(this);
    image->setObjectName(QStringLiteral("Image1"));
    PlaceTwips(image, 240, 240, 480, 480);
    image->setPixmap(LoadPicture(QStringLiteral(":/pictures/toolbar_pick.svg"), image->size()));
    Label5 = TwipsLabel(this, QStringLiteral("Label5"), 960, 150, 6600, 780,
                        {.text = LoadText(app_, 4165), .wordWrap = true});

    // The rows "1." to "7."; the Powerball's parity and section stand under row 7.
    for (int row = 1; row <= 7; ++row)
        TwipsLabel(this, QStringLiteral("LbRow%1").arg(row), kNumberLeft, RowTop(row), 420, 255,
                   {.text = QString::number(row) + QLatin1Char('.')});
    const auto value = [this](const char* name, int row) {
        return TwipsLabel(this, QLatin1String(name), kValueLeft, RowTop(row), kValueWidth, 255,
                          {.colour = LookColor::DarkBlue});
    };
    LbOdd = value("LbOdd", 1);
    LbSum = value("LbSum", 2);
    Label6 = TwipsLabel(this, QStringLiteral("Label6"), kValueLeft, RowTop(3), 2400, 255,
                        {.text = LoadText(app_, 4166)});
    CboSection = new QComboBox(this);
    CboSection->setObjectName(QStringLiteral("CboSection"));
    // The list has no caption of its own, so assistive tools are given the text of Label6 beside
    // it.
    CboSection->setAccessibleName(ShownCaption(Label6->text()));
    PlaceTwips(CboSection, 3360, RowTop(3) - 30, 4080, 315);
    LbHot = value("LbHot", 4);
    LbDue = value("LbDue", 5);
    LbCold = value("LbCold", 6);
    LbPbOdd = value("LbPbOdd", 7);
    LbPbSection = value("LbPbSection", 8);

    CmdClose = new QPushButton(LoadText(app_, 30733), this);
    CmdClose->setObjectName(QStringLiteral("CmdClose"));
    PlaceTwips(CmdClose, 3840, RowTop(8) + 480, 1680, 420);
    CmdCancel = new QPushButton(LoadText(app_, 868), this);
    CmdCancel->setObjectName(QStringLiteral("CmdCancel"));
    PlaceTwips(CmdCancel, 5760, RowTop(8) + 480, 1680, 420);
    for (QPushButton* button : {CmdClose, CmdCancel})
        button->setCursor(Qt::PointingHandCursor);
    CmdClose->setDefault(true);
    connect(CmdClose, &QPushButton::clicked, this, &FrmBDisplay::CmdClose_Click);
    connect(CmdCancel, &QPushButton::clicked, this, &FrmBDisplay::CmdCancel_Click);
    // The activated signal comes from a choice by the user, not from setCurrentIndex, so filling
    // the list does not move the focus. After a choice the focus goes to OK, ready for Enter.
    connect(CboSection, &QComboBox::activated, this, [this] {
        if (events_.armed())
            CmdClose->setFocus();
    });
    setTabOrder(CboSection, CmdClose);
    setTabOrder(CmdClose, CmdCancel);

    SetPlanCaptions();
    CentreForm(this);
    CmdClose->setFocus();
}

// Events are disarmed while the captions and the list are filled and armed again at the end, so
// handlers that ask the guard ignore these changes.
void FrmBDisplay::SetPlanCaptions() {
    events_.disarm();
    const PickAnalysis& a = app_.picks;
    const LoadedLottery& l = app_.lottery;
    setWindowTitle(LoadText(app_, 4151) + l.LotteryName + QStringLiteral(" - (") +
                   QString::number(a.SampleDrawCount) + LoadText(app_, 3253));

    LbOdd->setText(QString::number(a.OddTargets) + LoadText(app_, 4152) + QString::number(a.EvenTargets) +
                   LoadText(app_, 4153));
    // Type 1 has no sum range to show, so a fixed text takes the place of the two limits.
    LbSum->setText(l.LotteryType == 1 ? LoadText(app_, 4168)
                                      : LoadText(app_, 4154) + QString::number(a.SumRangeLow) + LoadText(app_, 4155) +
                                            QString::number(a.SumRangeHigh));

    CboSection->clear();
    // Each plan row becomes one entry: its count, then its first and last number. Counts of 0 and
    // 1 take text 4159, counts from 2 up take 4160.
    for (const SectionPlanRow& row : a.SectionPlan)
        CboSection->addItem(QString::number(row.count) + LoadText(app_, row.count < 2 ? 4159 : 4160) +
                            QString::number(row.first) + LoadText(app_, 4155) + QString::number(row.last));
    if (CboSection->count() > 0)
        CboSection->setCurrentIndex(0);

    if (l.LotteryType == 3) {
        // Section s covers the five numbers 5s - 4 to 5s, cut at the highest Powerball. With s = 6
        // and a highest of 26 the caption reads 26 to 26, not 26 to 30.
        const int s = a.BestPowerballSection;
        LbPbOdd->setText(LoadText(app_, 4161));
        SetLabelColour(LbPbOdd, LookColor::DarkBlue);
        LbPbSection->setText(LoadText(app_, a.PowerballOdd ? 4164 : 4163) + LoadText(app_, 4162) +
                             QString::number(5 * s - 4) + LoadText(app_, 4155) +
                             QString::number(qMin(5 * s, l.PowerballHighest)));
    } else {
        LbPbOdd->setText(LoadText(app_, 4167));
        SetLabelColour(LbPbOdd, LookColor::DarkGrey);
        LbPbSection->clear();
    }

    LbHot->setText(QString::number(a.HotCount) + LoadText(app_, 4156));
    LbDue->setText(QString::number(a.ColdCount) + LoadText(app_, 4158));
    LbCold->setText(QString::number(a.DueCount) + LoadText(app_, 4157));
    events_.arm();
    // Until OK is pressed the window counts as cancelled, so any other way of closing it ends the
    // chain.
    DialogCancelled = true;
}

void FrmBDisplay::CmdClose_Click() {
    DialogCancelled = false;
    accept();
}

void FrmBDisplay::CmdCancel_Click() {
    DialogCancelled = true;
    reject();
}

void FrmBDisplay::mouseMoveEvent(QMouseEvent* event) {
    if (app_.services.statusBar)
        app_.services.statusBar->setTips(windowTitle());
    FixedWindow::mouseMoveEvent(event);
}

void FrmBDisplay::changeEvent(QEvent* event) {
    // The event comes both when the window gains and when it loses activation; only the gain
    // restores the pointer and puts the focus on OK.
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
        SetDefaultPointer();
        CmdClose->setFocus();
    }
    FixedWindow::changeEvent(event);
}
