#pragma once

#include "core/app_state.h"
#include "core/ui/character_filter.h"
#include "core/ui/fixed_window.h"
#include "databases/new_database.h"

#include <QList>
#include <QString>

class PictureButton;
class QFrame;
class QLabel;

// What the windows of the new-database wizard and of the lottery-information editor share: a
// heading over a rule, panels in one place of which one shows at a time, a rule, Cancel at the
// left and Next at the right (picture buttons with their captions under them), the step counter
// and the answers handed on.
//
// Next runs the handler of the current step; a handler that refuses its input calls refuse()
// (after its message) and the step stays, otherwise the step advances. A window ends with
// finish() (the chain goes on with the answers) or with Cancel, Escape or a close (the chain
// stops, nothing written). The window never closes the one that opened it: the chain that opened
// it shows the next window once it has closed.
//
// Its windows are the wizard's FrmNewData1 to FrmNewData5 (the parameter windows FrmNewData2 to
// FrmNewData4 through ParameterWindow) and the editor's FrmEditData1 to FrmEditData3; each takes a
// LotteryDraft and gives back a WizardResult (databases/new_database.h). The rules of their boxes
// and grids are logic (databases/lottery_parameters); the last window paints LotterySummary with
// PrintLotteryInfo (databases/ui/lottery_summary_pane) and saves through SaveNewDatabase or
// RewriteDatabaseHeader.
class WizardWindow : public FixedWindow {
    Q_OBJECT
public:
    // The window's client area is widthTwips by heightTwips. With captionsClick, a click on the
    // caption under a button acts as the button (the new-database wizard); the editor's captions
    // are plain labels.
    WizardWindow(AppState& app, const LotteryDraft& draft, const QString& name, int widthTwips, int heightTwips,
                 bool captionsClick, QWidget* parent = nullptr);

    // The window's answer: DialogCancelled false only after finish().
    WizardResult windowResult() const { return {!finished_, draft_}; }
    const LotteryDraft& draft() const { return draft_; }
    // The current step (1 when the window opens).
    int step() const { return ScratchByte; }

    // The two commands, as their buttons run them.
    void ImgNext_Click();
    void ImgCancel_Click();

    PictureButton* ImgNext = nullptr;
    PictureButton* ImgCancel = nullptr;
    QLabel* LbNext = nullptr;
    QLabel* LbCancel = nullptr;
    QLabel* LbDisplay = nullptr;

protected:
    // The handler of a step of Next.
    virtual void runStep(int step) = 0;
    // A step refused its input: the step stays.
    void refuse() { stepRefused_ = true; }
    // The chain goes on with the answers.
    void finish();

    // A panel at the panels' place, hidden until shown.
    QWidget* addPanel(const QString& name);
    void addPanel(QWidget* panel);
    // Shows this panel and hides the others.
    void showPanel(QWidget* panel);
    void setHeading(int textNumber);
    void setNextCaption(int textNumber);
    void setNextPicture(const QString& picture);
    // Makes the panels, and the window with them, wider when their content needs more than the
    // design width (a long caption in the user's font); Next keeps to the right.
    void widenPanels(int neededPixels);

    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    AppState& app_;
    LotteryDraft draft_;
    int ScratchByte = 1;

private:
    QList<QWidget*> panels_;
    QFrame* rules_[2] = {};
    bool captionsClick_;
    bool stepRefused_ = false;
    bool finished_ = false;
};

// The geometry shared by the wizard's windows, in twips: panels at (450, 435), 5910 by 2565.
namespace WizardPanel {
constexpr int Left = 450;
constexpr int Top = 435;
constexpr int Width = 5910;
constexpr int Height = 2565;
}

// The filter of the wizard's text boxes: a character without a Windows-1252 byte (which no
// header record could hold) is taken out again as it is typed or pasted.
class Windows1252Validator : public CharacterFilter {
public:
    explicit Windows1252Validator(QObject* parent = nullptr);
};
