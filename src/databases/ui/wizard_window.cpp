/*
 * Provides the frame and the step logic that the wizard's windows share. A press on Next, or a
 * click on its caption where that is enabled, ends in ImgNext_Click, which runs the derived
 * window's runStep for the current step and then advances unless the step was refused, the window
 * finished or the handler set the step itself. Derived windows register their panels first, then
 * show one at a time and widen them if needed. The finished flag decides whether the result counts
 * as answered or cancelled.
 */
#include "databases/ui/wizard_window.h"

#include "core/texts.h"
#include "core/ui/text_fit.h"
#include "core/ui/window_look.h"

#include <QEvent>
#include <QFrame>
#include <QIcon>
#include <QLabel>
#include <QMouseEvent>

namespace {

const QString kProgramPicture = QStringLiteral(":/pictures/quarvelline.svg");
const QString kNextPicture = QStringLiteral(":/pictures/wizard_next.svg");
const QString kCancelPicture = QStringLiteral(":/pictures/wizard_cancel.svg");

// Where the rules and the buttons stand, in twips.
constexpr int kHeadingTop = 120;
constexpr int kUpperRule = 375;
// With the panels ending at 435 + 2565 = 3000, the lower rule lies at 3075, the buttons at 3180
// and their captions at 3705.
constexpr int kLowerRule = WizardPanel::Top + WizardPanel::Height + 75;
constexpr int kButtonTop = kLowerRule + 105;
constexpr int kButtonSize = 480;
constexpr int kCaptionWidth = 1560;

QFrame* Rule(QWidget* parent, const QString& name, int top) {
    auto* rule = new QFrame(parent);
    rule->setObjectName(name);
    rule->setGeometry(TwipsRect(WizardPanel::Left, top, WizardPanel::Width, 15));
    // The line is nothing but the widget's own background in dark grey; without the automatic fill
    // this frame would show nothing.
    rule->setAutoFillBackground(true);
    QPalette palette = rule->palette();
    palette.setColor(QPalette::Window, ColorFromBgr(LookColor::DarkGrey));
    rule->setPalette(palette);
    return rule;
}

QLabel* Caption(QWidget* parent, const QString& name, int buttonLeft, bool clickable) {
    // Centres the wider caption under its button: (480 - 1560) / 2 puts it 540 twips left of the
    // button's edge.
    QLabel* label = TwipsLabel(parent, name, buttonLeft + (kButtonSize - kCaptionWidth) / 2,
                               kButtonTop + kButtonSize + 45, kCaptionWidth, 240,
                               {.alignment = Qt::AlignHCenter | Qt::AlignTop});
    if (clickable)
        label->setCursor(Qt::PointingHandCursor);
    return label;
}

}  // namespace

WizardWindow::WizardWindow(AppState& app, const LotteryDraft& draft, const QString& name, int widthTwips,
                           int heightTwips, bool captionsClick, QWidget* parent)
    : FixedWindow(parent, name, widthTwips, heightTwips),
      app_(app),
      draft_(draft),
      captionsClick_(captionsClick) {
    // Cancel, Escape or the end of the steps close it: it has no close box.
    setWindowFlag(Qt::WindowCloseButtonHint, false);
    setWindowIcon(QIcon(kProgramPicture));

    LbDisplay = new QLabel(this);
    LbDisplay->setObjectName(QStringLiteral("LbDisplay"));
    LbDisplay->setTextFormat(Qt::PlainText);
    PlaceTwips(LbDisplay, WizardPanel::Left, kHeadingTop, WizardPanel::Width, kUpperRule - kHeadingTop - 15);
    QFont bold = LbDisplay->font();
    bold.setBold(true);
    LbDisplay->setFont(bold);
    QPalette red = LbDisplay->palette();
    red.setColor(QPalette::WindowText, ColorFromBgr(LookColor::DarkRed));
    LbDisplay->setPalette(red);
    rules_[0] = Rule(this, QStringLiteral("Line1"), kUpperRule);
    rules_[1] = Rule(this, QStringLiteral("Line2"), kLowerRule);

    // The buttons are set in by 540 twips so that their captions, not the pictures, line up with
    // the panels: Cancel's caption starts at 450 and Next's ends at 6360.
    const int cancelLeft = WizardPanel::Left + (kCaptionWidth - kButtonSize) / 2;
    const int nextLeft = WizardPanel::Left + WizardPanel::Width - kButtonSize - (kCaptionWidth - kButtonSize) / 2;
    ImgCancel = new PictureButton(kCancelPicture, this);
    ImgCancel->setObjectName(QStringLiteral("ImgCancel"));
    PlaceTwips(ImgCancel, cancelLeft, kButtonTop, kButtonSize, kButtonSize);
    LbCancel = Caption(this, QStringLiteral("LbCancel"), cancelLeft, captionsClick);
    ImgNext = new PictureButton(kNextPicture, this);
    ImgNext->setObjectName(QStringLiteral("ImgNext"));
    PlaceTwips(ImgNext, nextLeft, kButtonTop, kButtonSize, kButtonSize);
    LbNext = Caption(this, QStringLiteral("LbNext"), nextLeft, captionsClick);
    LbCancel->setText(LoadText(app_, 868));
    ImgCancel->setText(LbCancel->text());
    setNextCaption(867);
    connect(ImgNext, &QAbstractButton::clicked, this, &WizardWindow::ImgNext_Click);
    connect(ImgCancel, &QAbstractButton::clicked, this, &WizardWindow::ImgCancel_Click);
    // Both captions are watched in every window; eventFilter checks captionsClick_ before it acts
    // on a click.
    LbNext->installEventFilter(this);
    LbCancel->installEventFilter(this);
}

QWidget* WizardWindow::addPanel(const QString& name) {
    auto* panel = new QWidget(this);
    panel->setObjectName(name);
    addPanel(panel);
    return panel;
}

// Only places, hides and lists the panel. It sets no parent, so the caller must pass a child of
// this window.
void WizardWindow::addPanel(QWidget* panel) {
    PlaceTwips(panel, WizardPanel::Left, WizardPanel::Top, WizardPanel::Width, WizardPanel::Height);
    panel->hide();
    panels_ << panel;
}

void WizardWindow::showPanel(QWidget* panel) {
    for (QWidget* other : std::as_const(panels_))
        if (other != panel)
            other->hide();
    panel->show();
}

// Call it once, after all panels are added: the extra is measured from the design width, not the
// current one, so a second call would widen again, and later panels would miss it. Where the
// design width comes to 394 pixels, a need of 420 adds 26 to everything that spans the window, and
// Next moves right by as much.
void WizardWindow::widenPanels(int neededPixels) {
    const int extra = neededPixels - TwipsToPixels(WizardPanel::Width);
    if (extra <= 0)
        return;
    const auto widen = [extra](QWidget* widget) { widget->resize(widget->width() + extra, widget->height()); };
    for (QWidget* panel : std::as_const(panels_))
        widen(panel);
    widen(rules_[0]);
    widen(rules_[1]);
    widen(LbDisplay);
    ImgNext->move(ImgNext->x() + extra, ImgNext->y());
    LbNext->move(LbNext->x() + extra, LbNext->y());
    setFixedSize(width() + extra, height());
}

void WizardWindow::setHeading(int textNumber) { LbDisplay->setText(LoadText(app_, textNumber)); }

// The button carries the same text as its caption, so both are changed together here.
void WizardWindow::setNextCaption(int textNumber) {
    LbNext->setText(LoadText(app_, textNumber));
    ImgNext->setText(LbNext->text());
}

void WizardWindow::setNextPicture(const QString& picture) { ImgNext->setPicture(picture); }

void WizardWindow::ImgNext_Click() {
    if (finished_)
        return;
    // Cleared before each run, or one refusal would hold the step for good.
    stepRefused_ = false;
    const int current = ScratchByte;
    runStep(current);
    // The step advances only if the handler left it alone. An accepted step 1 becomes 2, a refused
    // one stays 1, and a handler that sets 3 itself keeps 3.
    if (!stepRefused_ && !finished_ && ScratchByte == current)
        ++ScratchByte;
}

// finished_ stays false on this path, so windowResult() reports a cancelled window.
void WizardWindow::ImgCancel_Click() { reject(); }

void WizardWindow::finish() {
    // Set before accept(), whose signals may lead a receiver to read windowResult() at once.
    finished_ = true;
    accept();
}

void WizardWindow::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    SetDefaultPointer();
}

void WizardWindow::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    // The event comes both when the window gains and when it loses activation; only the gain
    // counts here.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        SetDefaultPointer();
}

// Goes through click(), so a caption takes the same path as its button and does nothing while that
// button is disabled. A derived filter has to pass the captions' events on to this one.
bool WizardWindow::eventFilter(QObject* watched, QEvent* event) {
    if (captionsClick_ && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        if (watched == LbNext) {
            ImgNext->click();
            return true;
        }
        if (watched == LbCancel) {
            ImgCancel->click();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

// The test sees one UTF-16 unit at a time. The euro sign passes, having a byte in Windows-1252,
// while a Greek alpha is taken out.
Windows1252Validator::Windows1252Validator(QObject* parent)
    : CharacterFilter([](QChar c) { return FitsWindows1252(QString(c)); }, parent) {}
