#include "core/ui/FrmCheck.h"

#include "core/app_state.h"
#include "core/startup_check.h"
#include "core/texts.h"
#include "core/ui/text_fit.h"
#include "core/ui/window_look.h"
#include "core/window_names.h"
#include "platform/clock.h"
#include "platform/runtime_error.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QTimer>

FloodGauge::FloodGauge(QWidget* parent) : QWidget(parent) {}

void FloodGauge::drawProgressBar(int maximum, int value) {
    if (maximum <= 0 || value > maximum)
        return;
    maximum_ = maximum;
    value_ = qMax(0, value);
    update();
}

void FloodGauge::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), ColorFromBgr(LookColor::White));
    const int filled = int(qint64(width()) * value_ / maximum_);
    if (filled > 0)
        painter.fillRect(QRect(0, 0, filled, height()), ColorFromBgr(LookColor::DarkRed));
}

FrmCheck::FrmCheck(AppState& app, QWidget* mainWindow)
    : WaitWindow(mainWindow, QStringLiteral("FrmCheck"), 4050, 1290), app_(app), mainWindow_(mainWindow) {
    // A tool window over the main window.
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setModal(true);
    setWindowTitle(LoadText(app_, 551));
    // The window is disabled only so that the user cannot act on it: its texts read as enabled.
    QPalette look = palette();
    for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
        look.setColor(QPalette::Disabled, role, look.color(QPalette::Active, role));
    setPalette(look);

    for (int i = 0; i < 3; ++i) {
        checks_[i] = new QCheckBox(LoadText(app_, 552 + i), this);
        checks_[i]->setObjectName(QStringLiteral("Check_%1").arg(i + 1));
        PlaceTwips(checks_[i], 120, 60 + 240 * i, 3810, 240);
    }
    Label1 = new QLabel(LoadText(app_, 555), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    PlaceTwips(Label1, 120, 810, 1500, 210);

    LbDisplay = new QLabel(this);
    LbDisplay->setObjectName(QStringLiteral("LbDisplay"));
    LbDisplay->setTextFormat(Qt::PlainText);
    QPalette blue = LbDisplay->palette();
    blue.setColor(QPalette::WindowText, ColorFromBgr(LookColor::DarkBlue));  // every group: read as enabled
    LbDisplay->setPalette(blue);
    PlaceTwips(LbDisplay, 1140, 810, 2790, 210);
    LbDisplay->hide();

    FloodBar = new FloodGauge(this);
    FloodBar->setObjectName(QStringLiteral("FloodBar"));
    PlaceTwips(FloodBar, 120, 1065, 3795, 150);

    // The captions and the closing line take their whole text: where the font is wider than the
    // design size allows, the lines and the window grow by the difference.
    int line = TwipsToPixels(3810);
    for (QCheckBox* box : checks_)
        line = qMax(line, box->sizeHint().width());
    line = qMax(line, Label1->fontMetrics().horizontalAdvance(LoadText(app_, 10010)) + 2 * Label1->margin());
    for (QCheckBox* box : checks_)
        box->resize(line, box->height());
    // Label1 spans the line: LbDisplay covers its right part only while it is shown.
    Label1->resize(line, Label1->height());
    LbDisplay->raise();
    const int extra = line - TwipsToPixels(3810);

    Timer2 = new QTimer(this);
    Timer2->setObjectName(QStringLiteral("Timer2"));
    Timer2->setSingleShot(true);
    Timer2->setInterval(app_.services.clock->delay(350));
    connect(Timer2, &QTimer::timeout, this, &FrmCheck::timer2Timer);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setSingleShot(true);
    Timer1->setInterval(app_.services.clock->delay(500));
    connect(Timer1, &QTimer::timeout, this, &FrmCheck::timer1Timer);

    setFixedSize(TwipsToPixels(4050) + extra, TwipsToPixels(1290));

    FitWindowTexts(this);

    // The user cannot act on the window: it runs by itself.
    setEnabled(false);
    CentreForm(this);
}

QCheckBox* FrmCheck::Check(int index) const { return index >= 1 && index <= 3 ? checks_[index - 1] : nullptr; }

void FrmCheck::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (!started_) {
        started_ = true;
        Timer2->start();
    }
}

void FrmCheck::letEventsRun() {
    QCoreApplication::processEvents();
    sinceEvents_.restart();
}

void FrmCheck::drawProgressBar(int maximum, int value) {
    FloodBar->drawProgressBar(maximum, value);
    // A bar moved once per file lets events run on a time budget, not at every file.
    if (!sinceEvents_.isValid() || sinceEvents_.elapsed() >= 50)
        letEventsRun();
}

void FrmCheck::timer2Timer() {
    Timer2->stop();
    StartupCheckProgress progress;
    progress.drawBar = [this](int maximum, int value) { drawProgressBar(maximum, value); };
    progress.phaseDone = [this](int phase) {
        if (QCheckBox* box = Check(phase))
            box->setChecked(true);
        letEventsRun();
    };
    progress.nameVisible = [this](bool visible) { LbDisplay->setVisible(visible); };
    progress.nameChanged = [this](const QString& name) { LbDisplay->setText(name); };
    try {
        StartupCheck(app_, progress);
    } catch (const RuntimeError& error) {
        ShowErrorMessage(app_, 10025, error);
    }
    Label1->setText(LoadText(app_, 10010));
    Timer1->start();
}

void FrmCheck::timer1Timer() {
    Timer1->stop();
    const bool firstRun = app_.settings.FirstRun;
    // The next window takes this one's place on the screen.
    hide();
    if (firstRun) {
        OpenWindow(app_, Windows::FrmSetup);
        OpenWindow(app_, Windows::FrmWebsite);
    } else if (app_.settings.ShowTips) {
        SetDefaultPointer();
        letEventsRun();
        OpenWindow(app_, Windows::FrmTip);
    }
    finish();
    done(QDialog::Accepted);
    // The setting is read now, so a choice saved in the first-run preferences counts.
    if (app_.settings.MaximizeWindow && mainWindow_)
        mainWindow_->setWindowState((mainWindow_->windowState() & ~Qt::WindowMinimized) | Qt::WindowMaximized);
}
