/*
 * Carries the frame that the tickets check windows build on: the constructor makes the range pane
 * and the Enter shortcuts, and the derived window adds the rest through the place methods. Those
 * must come before the methods that use their controls: placeSequence before captionSequence,
 * placeStatus before the pump of statusPump runs, placeCommands before a key press or mouse move
 * reaches the window. Start then leads through Img_Click to the derived window, which can report
 * progress with statusPump and end with showResults.
 */
#include "checks/ui/tickets_check_window.h"

#include "checks/check_windows.h"
#include "checks/draw_sequence.h"
#include "checks/results_view.h"
#include "checks/ui/check_range_pane.h"
#include "core/status_bar.h"
#include "core/texts.h"
#include "core/ui/link_button.h"
#include "core/ui/window_look.h"
#include "core/window_names.h"

#include <QCoreApplication>
#include <QIcon>
#include <QLabel>
#include <QShortcut>

TicketsCheckWindow::TicketsCheckWindow(AppState& app, QWidget* parent, const QString& name, int widthTwips,
                                       int heightTwips, int titleText, const QString& icon)
    : FixedWindow(parent, name, widthTwips, heightTwips), app_(app) {
    // Without tracking, move events arrive only while a mouse button is held, and mouseMoveEvent
    // could not reset the hints.
    setMouseTracking(true);
    setWindowTitle(LoadText(app_, titleText) + QStringLiteral("  { ") + app_.lottery.LotteryName +
                   QStringLiteral(" }"));
    setWindowIcon(QIcon(icon));

    range_ = new CheckRangePane(app_, events_, this);
    range_->move(TwipsToPixels(120), TwipsToPixels(120));

    // Enter anywhere presses Start.
    for (const int key : {int(Qt::Key_Return), int(Qt::Key_Enter)}) {
        // Return is the main key and Enter the one on the keypad; Qt treats them as two keys, so
        // each needs a shortcut.
        auto* shortcut = new QShortcut(QKeySequence(key), this);
        shortcut->setContext(Qt::WindowShortcut);
        connect(shortcut, &QShortcut::activated, this, &TicketsCheckWindow::pressStart);
    }
}

void TicketsCheckWindow::placeSequence(int captionLeft, int linkLeft, int linkWidth, int top) {
    LbCheck = TwipsLabel(this, QStringLiteral("LbCheck"), captionLeft, top, 960, 240,
                         LabelLook{.text = LoadText(app_, 2007)});
    LbSequence = new LinkButton(this);
    LbSequence->setObjectName(QStringLiteral("LbSequence"));
    PlaceTwips(LbSequence, linkLeft, top, linkWidth, 240);
    LbSequence->setToolTip(LoadText(app_, 21957));
    LbSequence->setAccessibleDescription(LbCheck->text());
    connect(LbSequence, &LinkButton::clicked, this, &TicketsCheckWindow::LbSequence_Click);
    connect(LbSequence, &LinkButton::hovered, this, [this] {
        if (app_.services.statusBar)
            app_.services.statusBar->setTips(LoadText(app_, 21957));
    });
    // The draw sequence shows only on a lottery it applies to; elsewhere every draw is checked.
    const bool twoDraws = DrawSequenceApplies(app_.lottery);
    LbCheck->setVisible(twoDraws);
    LbSequence->setVisible(twoDraws);
}

void TicketsCheckWindow::placeStatus(int left, int top, Qt::Alignment alignment) {
    LbStatus = TwipsLabel(this, QStringLiteral("LbStatus"), left, top, 1200, 240,
                          LabelLook{.text = QStringLiteral("0%"), .alignment = alignment});
}

// The buttons take the order of `commands`, and pressStart relies on Start being the last of them.
void TicketsCheckWindow::placeCommands(const ButtonRowLayout& layout, std::span<const PictureCommand> commands) {
    commands_ = new PictureButtonRow(app_, this, layout);
    for (const PictureCommand& command : commands)
        commands_->addButton(QLatin1String(command.picture), LoadText(app_, command.caption),
                             LoadText(app_, command.hint));
    commands_->setDefaultHint(windowTitle());
    connect(commands_, &PictureButtonRow::clicked, this, &TicketsCheckWindow::Img_Click);
}

void TicketsCheckWindow::captionSequence() {
    const QString text = DrawSequenceText(app_);
    // An empty text leaves the caption as it was.
    if (!text.isEmpty()) {
        LbSequence->setText(text);
        LbSequence->setAccessibleName(text);
    }
}

// The setup window may change the draw sequence, so the caption is read again once it has closed.
// During a check the click is ignored.
void TicketsCheckWindow::LbSequence_Click() {
    if (checkRunning())
        return;
    SetHourglass();
    OpenWindow(app_, Windows::FrmSetup);
    SetDefaultPointer();
    captionSequence();
}

void TicketsCheckWindow::pressStart() {
    if (!isEnabled())
        return;
    // With five commands this is 4, which is FrmSngCheck::Start.
    const int start = commands_->count() - 1;
    commands_->markChosen(start);
    Img_Click(start);
    // Img_Click returns only when its work is over, so the button stays marked until then.
    commands_->markChosen(-1);
}

// The pump holds this window's pointer and must not be used after the window is gone.
CheckProgressPump TicketsCheckWindow::statusPump() {
    return CheckProgressPump([this](const QString& text) { LbStatus->setText(text); });
}

std::optional<ChainRequest> TicketsCheckWindow::showResults() {
    SetHourglass();
    // Lets waiting events, such as the repaint of the last percentage, be handled before the
    // results window takes over.
    QCoreApplication::processEvents();
    const std::optional<ChainRequest> asked = OpenWindow(app_, Windows::FrmResults);
    SetDefaultPointer();
    return asked;
}

void TicketsCheckWindow::done(int result) {
    // Erased before the base ends the window, so the results are gone by the time the opener
    // regains control.
    EraseCheckResults(app_);
    FixedWindow::done(result);
}

// Over the window itself: no button looks hovered, and the status box shows the window's title.
void TicketsCheckWindow::mouseMoveEvent(QMouseEvent* event) {
    commands_->resetLook();
    if (app_.services.statusBar)
        app_.services.statusBar->setTips(windowTitle());
    FixedWindow::mouseMoveEvent(event);
}
