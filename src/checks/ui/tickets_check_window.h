#pragma once

#include "checks/check_engine.h"
#include "core/app_state.h"
#include "core/chain_request.h"
#include "core/ui/event_guard.h"
#include "core/ui/fixed_window.h"

#include <QString>
#include <optional>
#include <span>

class CheckRangePane;
class LinkButton;
class PictureButtonRow;
class QLabel;
struct ButtonRowLayout;

// What the two tickets checks' windows (the one-time check and the bet pool check) share: the
// fixed window titled with its text and the loaded lottery's name, the guard of its handlers, the
// range pane at its top left, the draw-sequence line (shown only on a lottery it applies to; a
// click opens the setup window and captions it again), the percentage of the check, the row of
// picture commands whose last one is Start (Enter anywhere presses it), the window's title in the
// status box while the mouse is over the window itself, and the results window opened over a
// finished check. The results are erased when the window closes.
//
// A window places the shared controls from its constructor, in its own order, and arms the guard
// at the end of its load.
class TicketsCheckWindow : public FixedWindow {
    Q_OBJECT
public:
    // A command of the row: its picture and the numbers of its caption and hint.
    struct PictureCommand {
        const char* picture;
        int caption;
        int hint;
    };

    // A click on the picture command `index`.
    virtual void Img_Click(int index) = 0;
    // Whether a check is running (the draw sequence is not changed under it).
    virtual bool checkRunning() const { return false; }
    CheckRangePane* rangePane() const { return range_; }
    PictureButtonRow* commands() const { return commands_; }

public slots:
    void done(int result) override;

protected:
    TicketsCheckWindow(AppState& app, QWidget* parent, const QString& name, int widthTwips, int heightTwips,
                       int titleText, const QString& icon);

    // `LbCheck` at (captionLeft, top) and the draw sequence `LbSequence` at (linkLeft, top).
    void placeSequence(int captionLeft, int linkLeft, int linkWidth, int top);
    // `LbStatus`, "0%" at first.
    void placeStatus(int left, int top, Qt::Alignment alignment);
    // The row of commands, with the window's title as its hint.
    void placeCommands(const ButtonRowLayout& layout, std::span<const PictureCommand> commands);
    // The draw sequence's text as its caption.
    void captionSequence();
    // Shows the check's percentage in `LbStatus`.
    CheckProgressPump statusPump();
    // Opens the results window over the finished check: what it asks of the chain once closed.
    std::optional<ChainRequest> showResults();

    void mouseMoveEvent(QMouseEvent* event) override;

    AppState& app_;
    EventGuard events_;
    CheckRangePane* range_;
    QLabel* LbCheck = nullptr;
    LinkButton* LbSequence = nullptr;
    QLabel* LbStatus = nullptr;
    PictureButtonRow* commands_ = nullptr;

private:
    void LbSequence_Click();
    void pressStart();
};
