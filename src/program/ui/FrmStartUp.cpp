/*
 * Runs the start-up sequence, then shows a splash window for a fixed time before handing over to
 * the main window. StartProgram creates the splash on the heap, and Form_Load gives the sequence
 * two callbacks, one to fill the window and one to centre it. Only a Ready outcome gets the window
 * shown and its timer started. The timer's slot sets the flag that closeEvent checks, closes the
 * splash and calls the stored callback.
 */
#include "program/ui/FrmStartUp.h"

#include "core/app_state.h"
#include "core/texts.h"
#include "core/ui/text_fit.h"
#include "core/ui/window_look.h"
#include "platform/clock.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFrame>
#include <QLabel>
#include <QPalette>

namespace {
QFrame* rule(QWidget* parent, const QString& name, int y) {
    auto* line = new QFrame(parent);
    line->setObjectName(name);
    // The width is the distance between the two ends, 5175 - 1425 = 3750 twips; the height is one
    // pixel, not scaled from twips.
    line->setGeometry(TwipsToPixels(1425), TwipsToPixels(y), TwipsToPixels(5175 - 1425), 1);
    // A child widget does not paint its background by default, so without this the red Window
    // colour would not show.
    line->setAutoFillBackground(true);
    QPalette palette = line->palette();
    palette.setColor(QPalette::Window, ColorFromBgr(LookColor::DarkRed));
    line->setPalette(palette);
    return line;
}
}

FrmStartUp::FrmStartUp(AppState& app, QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint), app_(app) {
    setObjectName(QStringLiteral("FrmStartUp"));
    SetFixedTwipsSize(this, 5505, 3825);
    SetWindowColours(this);

    image1_ = new QLabel(this);
    image1_->setObjectName(QStringLiteral("Image1"));
    image1_->setGeometry(TwipsRect(150, 225, 1065, 3450));
    image2_ = new QLabel(this);
    image2_->setObjectName(QStringLiteral("Image2"));
    image2_->setGeometry(TwipsRect(1395, 270, 3900, 1395));
    rule(this, QStringLiteral("Line1"), 1725);
    rule(this, QStringLiteral("Line2"), 1800);

    label1_ = new QLabel(this);
    label1_->setObjectName(QStringLiteral("Label1"));
    label1_->setTextFormat(Qt::PlainText);
    QFont small(QStringLiteral("Times New Roman"));
    small.setPointSizeF(9.75);
    label1_->setFont(small);

    auto* shape1 = new QFrame(this);
    shape1->setObjectName(QStringLiteral("Shape1"));
    shape1->setGeometry(TwipsRect(1425, 2190, 3765, 840));
    shape1->setStyleSheet(QStringLiteral("QFrame#Shape1 { border: 1px solid black; background: transparent; }"));

    label2_ = new QLabel(this);
    label2_->setObjectName(QStringLiteral("Label2"));
    label2_->setTextFormat(Qt::PlainText);
    QFont owner(QStringLiteral("Times New Roman"));
    owner.setPointSizeF(11.25);
    label2_->setFont(owner);
    label2_->move(TwipsToPixels(1560), TwipsToPixels(2490));

    timer1_.setObjectName(QStringLiteral("Timer1"));
    timer1_.setSingleShot(true);
    connect(&timer1_, &QTimer::timeout, this, &FrmStartUp::Timer1_Timer);
}

StartupResult FrmStartUp::Form_Load() {
    return RunStartupSequence(app_, {[this] { ShowSplash(); }, [this] { CentreForm(this); }});
}

void FrmStartUp::ShowSplash() {
    image1_->setPixmap(LoadPicture(QStringLiteral(":/pictures/splash_side.svg"), image1_->size()));
    image2_->setPixmap(LoadPicture(QStringLiteral(":/pictures/splash_title.svg"), image2_->size()));
    label1_->setText(LoadText(app_, 10));
    // The label must be fitted to its text first, because the move below subtracts its width.
    label1_->adjustSize();
    // Right-aligned on x 5085: the label grows to the left.
    label1_->move(TwipsToPixels(5085) - label1_->width(), TwipsToPixels(3375));
    label2_->setText(LoadText(app_, 11) + app_.settings.WindowsOwner);
    label2_->adjustSize();
    // The text starts 1560 - 1425 = 135 twips inside the frame. Keeping the same margin on the
    // right leaves 3765 - 270 = 3495 twips, and a longer owner name is cut off there.
    label2_->setMaximumWidth(TwipsToPixels(3765 - 2 * (1560 - 1425)));
}

void FrmStartUp::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    SetHourglass();
}

void FrmStartUp::closeEvent(QCloseEvent* event) {
    if (timerDone_)
        QWidget::closeEvent(event);
    else
        event->ignore();
}

void FrmStartUp::Timer1_Timer() {
    // The window may be gone once events have run: nothing of it is used after close().
    const std::function<void()> finished = std::move(onFinished);
    // Must be set before close(), or closeEvent would ignore the request and the splash would
    // stay.
    timerDone_ = true;
    close();
    SetHourglass();
    QCoreApplication::processEvents();
    if (finished)
        finished();
}

bool StartProgram(AppState& app, std::function<void()> openMainWindow) {
    auto* splash = new FrmStartUp(app);
    // Closing the splash also frees it, so the success path below has no delete.
    splash->setAttribute(Qt::WA_DeleteOnClose);
    const StartupResult result = splash->Form_Load();
    if (result.outcome != StartupOutcome::Ready) {
        delete splash;
        return false;
    }
    splash->onFinished = std::move(openMainWindow);
    // Painted at once, before anything else runs, so that no empty frame shows first.
    splash->show();
    splash->repaint();
    QCoreApplication::processEvents();
    // Started after the repaint, so the wait does not include the start-up sequence. True is
    // returned while the splash is still up; openMainWindow runs later, from the event loop.
    splash->timer1()->start(app.services.clock->delay(2000));
    return true;
}
