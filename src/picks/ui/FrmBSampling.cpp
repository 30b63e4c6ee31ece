/*
 * Lets the user set the sample and options of a bet analysis, runs it, and closes as accepted only
 * when it finished. The analysis runs inside process() on the window's own thread: its progress
 * hook updates the percentages and lets events run, so clicks, keys and close requests arrive
 * while process() is still on the call stack. Those handlers therefore only set StopRequested and
 * closeAfterStop_, and stopAsked puts the question at the next report. Processing tells the two
 * states apart, and PrepareDrawingAnalysis and ResetAnalysisWindow must stay each other's mirror
 * image.
 */
#include "picks/ui/FrmBSampling.h"

#include "core/help.h"
#include "core/status_bar.h"
#include "core/texts.h"
#include "core/ui/link_button.h"
#include "core/ui/text_fit.h"
#include "core/ui/window_look.h"
#include "picks/pick_analysis.h"
#include "platform/message_boxes.h"
#include "platform/runtime_error.h"
#include "statistics/ui/sample_pane.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QEvent>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>

namespace {

struct Command {
    int caption;
    int hint;
    const char* picture;
};
constexpr Command kCommands[] = {
    {Txt(1614), Txt(21601), ":/pictures/command_help.svg"},
    {Txt(1952), Txt(23201), ":/pictures/command_undo.svg"},
    {Txt(1953), Txt(21952), ":/pictures/setup_date.svg"},
    {Txt(3452), Txt(24101), ":/pictures/check_start.svg"},
};
// The values index kCommands and are also the button numbers Img_Click receives, so the table and
// this list must keep the same order. Process stays last: the loops from Help up to Process lock
// the other three buttons during a run.
enum { Help, Reset, Setup, Process };
constexpr auto kStopPicture = ":/pictures/wizard_cancel.svg";
constexpr int kPassCaptions[] = {Txt(4109), Txt(4110), Txt(4111)};

}  // namespace

FrmBSampling::FrmBSampling(AppState& app, QWidget* parent)
    : FixedWindow(parent, QStringLiteral("FrmBSampling"), 9480, 4620), app_(app) {
    setMouseTracking(true);
    setWindowIcon(QIcon(QStringLiteral(":/pictures/toolbar_pick.svg")));
    setWindowTitle(LoadText(app_, 4101) + app_.lottery.LotteryName + LoadText(app_, 4102));

    pane_ = new SamplePane(app_, events_, 1963, this);
    PlaceTwips(pane_, 240, 150, SamplePane::WidthTwips, SamplePane::HeightTwips);
    connect(pane_->LbSequence, &LinkButton::clicked, this, &FrmBSampling::LbSequence_Click);

    // The features: the bonus numbers' option and the progress of the passes.
    TwipsLabel(this, QStringLiteral("Label5"), 4800, 150, 4400, 255, {.text = LoadText(app_, 4106)});
    Label4 = TwipsLabel(this, QStringLiteral("Label4"), 4800, 480, 4400, 255, {});
    OpYes = new QRadioButton(LoadText(app_, 4207), this);
    OpYes->setObjectName(QStringLiteral("OpYes"));
    PlaceTwips(OpYes, 4920, 780, 1200, 285);
    OpNo = new QRadioButton(LoadText(app_, 4208), this);
    OpNo->setObjectName(QStringLiteral("OpNo"));
    PlaceTwips(OpNo, 6240, 780, 1200, 285);
    auto* options = new QButtonGroup(this);
    options->addButton(OpYes);
    options->addButton(OpNo);
    LbDisplay = TwipsLabel(this, QStringLiteral("LbDisplay"), 4800, 1110, 4400, 480, {.wordWrap = true});
    // The option is stored as a number because the request takes it in that form. The focus then
    // returns to the sample list, unless that is disabled and could not take it.
    connect(OpYes, &QRadioButton::clicked, this, [this] {
        if (!events_.armed())
            return;
        OptionOrCount = 1;
        if (pane_->LstSetup->isEnabled())
            pane_->LstSetup->setFocus();
    });
    connect(OpNo, &QRadioButton::clicked, this, [this] {
        if (!events_.armed())
            return;
        OptionOrCount = 0;
        if (pane_->LstSetup->isEnabled())
            pane_->LstSetup->setFocus();
    });
    for (int i = 0; i < 3; ++i) {
        const int top = 1680 + i * 300;
        LbStatusCaption[i] = TwipsLabel(this, QStringLiteral("LbStatusCaption%1").arg(i + 1), 4800, top, 3200, 255,
                                        {.text = LoadText(app_, kPassCaptions[i])});
        LbStatus[i] = TwipsLabel(this, QStringLiteral("LbStatus%1").arg(i + 1), 8040, top, 1200, 255,
                                 {.colour = LookColor::DarkBlue});
        LbStatus[i]->setAccessibleName(ShownCaption(LbStatusCaption[i]->text()));
        LbStatusCaption[i]->hide();
        LbStatus[i]->hide();
    }

    ButtonRowLayout row;
    row.left = 5340;
    row.top = 2760;
    row.pitch = 1000;
    row.captionWidth = 960;
    // Centres the caption on a width of 480: (480 - 960) / 2 = -240, so it starts 240 to the left
    // of its button.
    row.captionLeft = (480 - 960) / 2;
    commands_ = new PictureButtonRow(app_, this, row);
    for (const Command& command : kCommands)
        commands_->addButton(QLatin1String(command.picture), LoadText(app_, command.caption),
                             LoadText(app_, command.hint));
    commands_->setDefaultHint(windowTitle());
    connect(commands_, &PictureButtonRow::clicked, this, &FrmBSampling::Img_Click);
    // The pane reports the pointer over itself, so a highlighted button loses its look there just
    // as it does over the bare window.
    connect(pane_, &SamplePane::hovered, this, [this] { commands_->resetLook(); });

    // The tab order is built pair by pair: the sample list, the sequence link, the two options,
    // then the commands from left to right.
    QWidget* previous = pane_->LstSetup;
    for (QWidget* next : {static_cast<QWidget*>(pane_->LbSequence), static_cast<QWidget*>(OpYes),
                          static_cast<QWidget*>(OpNo)}) {
        setTabOrder(previous, next);
        previous = next;
    }
    for (int i = 0; i < commands_->count(); ++i) {
        setTabOrder(previous, commands_->button(i));
        previous = commands_->button(i);
    }

    CentreForm(this);
    // Filling and resetting the pane must not count as user input. SetAnalysisOptions arms the
    // events again once the options are set too.
    events_.disarm();
    pane_->FillScenarioList();
    pane_->reset();
    SetAnalysisOptions();
    if (pane_->LstSetup->isEnabled())
        pane_->LstSetup->setFocus();
    else
        commands_->button(Process)->setFocus();
}

// Puts the run's state and the bonus options back to their starting values for the loaded lottery.
// The choice is open only for type 2 with extra balls; in the other cases one answer is checked
// and the opposite one disabled.
void FrmBSampling::SetAnalysisOptions() {
    DrawOfDay = 1;
    Processing = false;
    StopRequested = false;
    DialogCancelled = true;
    events_.disarm();
    const LoadedLottery& l = app_.lottery;
    OpYes->setEnabled(true);
    OpNo->setEnabled(true);
    // Type 2 with an ExtraBallCount of 0 does not enter here: it falls to the last branch, where
    // No is fixed and OptionOrCount is 0.
    if (l.LotteryType == 2 && l.ExtraBallCount > 0) {
        OptionOrCount = 1;
        OpYes->setChecked(true);
        Label4->setText(LoadText(app_, 4205));
        LbDisplay->clear();
    } else if (l.LotteryType == 3) {
        OptionOrCount = 0;  // the Powerball is always analysed on its own
        OpYes->setChecked(true);
        OpNo->setEnabled(false);
        Label4->setText(LoadText(app_, 4206));
        LbDisplay->setText(LoadText(app_, 4204));
    } else {
        OptionOrCount = 0;
        OpNo->setChecked(true);
        OpYes->setEnabled(false);
        Label4->setText(LoadText(app_, 4205));
        LbDisplay->setText(LoadText(app_, 4203));
    }
    for (QRadioButton* option : {OpYes, OpNo})
        option->setAccessibleDescription(ShownCaption(Label4->text()));
    events_.arm();
    showSequence();
}

void FrmBSampling::showSequence() {
    pane_->setSequence(LoadText(app_, DrawOfDay == 2 ? 4108 : 4107), LoadText(app_, 24105));
}

void FrmBSampling::LbSequence_Click() {
    // A run has already taken its DrawOfDay into the request, so a change now would make the
    // caption disagree with the analysis in progress.
    if (Processing)
        return;
    DrawOfDay = DrawOfDay == 1 ? 2 : 1;
    showSequence();
}

void FrmBSampling::Img_Click(int command) {
    // During a run the Process button is the Stop button, so a click must not reach the switch,
    // where it would start a second run inside the first.
    if (Processing) {
        StopRequested = true;  // asked at the next report of the pass
        return;
    }
    switch (command) {
    case Help:
        SetHourglass();
        QCoreApplication::processEvents();
        ShowHelp(app_);
        SetDefaultPointer();
        break;
    case Reset: pane_->reset(); break;
    case Setup: pane_->setupSample(); break;
    case Process: process(); break;
    default: break;
    }
}

// Puts the window into its running state. Processing is set before any events can run, so a click
// or close request that follows is already taken as a stop.
void FrmBSampling::PrepareDrawingAnalysis() {
    DialogCancelled = true;
    StopRequested = false;
    // A close request left over from an earlier run would otherwise shut the window at the end of
    // this one.
    closeAfterStop_ = false;
    Processing = true;
    for (int i = 0; i < 3; ++i) {
        LbStatus[i]->setText(QStringLiteral("0 %"));
        LbStatus[i]->show();
        LbStatusCaption[i]->show();
    }
    commands_->setPicture(Process, QLatin1String(kStopPicture));
    commands_->setCaption(Process, LoadText(app_, 1955));
    // The loop ends before Process, which must stay enabled because it now carries the Stop
    // picture and caption.
    for (int i = Help; i < Process; ++i)
        commands_->setButtonEnabled(i, false);
    OpYes->setEnabled(false);
    OpNo->setEnabled(false);
    pane_->setBusy(true);
    commands_->button(Process)->setFocus();
    SetHourglass();
}

// Returns the window to its idle state after every outcome. It also marks the dialog as cancelled,
// so a finished run has to clear DialogCancelled after this call, not before it.
void FrmBSampling::ResetAnalysisWindow() {
    Processing = false;
    StopRequested = false;
    DialogCancelled = true;
    for (int i = 0; i < 3; ++i) {
        LbStatus[i]->hide();
        LbStatusCaption[i]->hide();
    }
    commands_->setPicture(Process, QLatin1String(kCommands[Process].picture));
    commands_->setCaption(Process, LoadText(app_, kCommands[Process].caption));
    for (int i = Help; i < Process; ++i)
        commands_->setButtonEnabled(i, true);
    const LoadedLottery& l = app_.lottery;
    // Restores the same choices SetAnalysisOptions made: type 3 leaves only Yes enabled, type 2
    // with extra balls both, and the rest only No.
    OpYes->setEnabled(l.LotteryType == 3 || (l.LotteryType == 2 && l.ExtraBallCount > 0));
    OpNo->setEnabled(l.LotteryType != 3);
    pane_->setBusy(false);
    SetDefaultPointer();
}

void FrmBSampling::showProgress(int pass, int percent) {
    // Passes count from 1 and the labels from 0, so pass 3 writes LbStatus[2]; a pass outside 1 to
    // 3 changes no label.
    if (pass >= 1 && pass <= 3)
        LbStatus[pass - 1]->setText(QString::number(percent) + QStringLiteral(" %"));
    QCoreApplication::processEvents();  // where Stop, Escape and the close box arrive
}

// Puts the stop question when one is pending and returns true only on Yes, which ends the
// analysis. No is the default button, so a stray Enter lets the run go on.
bool FrmBSampling::stopAsked() {
    if (!StopRequested)
        return false;
    SetDefaultPointer();
    const bool yes = ShowMessage(app_, 10094,
                                 {.buttons = MsgBox::YesNo | MsgBox::IconQuestion | MsgBox::DefaultButton2}) ==
                     MsgBox::YesPressed;
    // No withdraws the whole request, including a wish to close the window; if StopRequested
    // stayed set, the question would return at the next report.
    if (!yes) {
        StopRequested = false;
        closeAfterStop_ = false;
        SetHourglass();
    }
    return yes;
}

void FrmBSampling::process() {
    if (!pane_->sampleAccepted()) {
        ShowMessage(app_, 10038);
        return;
    }
    PrepareDrawingAnalysis();
    // Lets the zero percentages and the Stop button be painted before the reading starts.
    QCoreApplication::processEvents();

    PickAnalysisHooks hooks;
    hooks.progress = [this](int pass, int percent) { showProgress(pass, percent); };
    hooks.stopRequested = [this] { return stopAsked(); };
    // This hook may open a question, so the ordinary pointer replaces the hourglass first.
    hooks.numbersToPlay = [this] {
        SetDefaultPointer();
        return AskNumbersPerSet(app_);
    };
    PickAnalysisOutcome outcome = PickAnalysisOutcome::Stopped;
    try {
        outcome = RunPickAnalysis(app_, PickAnalysisRequestOf(app_, pane_->sample(), DrawOfDay, OptionOrCount), hooks);
    } catch (const RuntimeError& error) {
        // The reset comes before the message so that Processing is false while the message is
        // open; the window then closes as rejected.
        ResetAnalysisWindow();
        ShowErrorMessage(app_, 10025, error);
        FixedWindow::done(QDialog::Rejected);
        return;
    }
    switch (outcome) {
    case PickAnalysisOutcome::Done:
        for (QLabel* status : LbStatus)
            status->setText(QStringLiteral("100 %"));
        ResetAnalysisWindow();
        // Cleared only after ResetAnalysisWindow, which has just set it to true.
        DialogCancelled = false;
        FixedWindow::done(QDialog::Accepted);
        return;
    // The window stays open after this message, so another sample can be tried.
    case PickAnalysisOutcome::NoData:
        ResetAnalysisWindow();
        ShowMessage(app_, 10143, {.buttons = MsgBox::IconStop});
        break;
    case PickAnalysisOutcome::Stopped:
    case PickAnalysisOutcome::Cancelled:
        ResetAnalysisWindow();
        break;
    }
    // Reached by the outcomes that did not finish. The window closes here if the stop came from a
    // close request, now that the analysis has left the call stack; a stop by button or Escape
    // leaves it open.
    if (closeAfterStop_) {
        closeAfterStop_ = false;
        FixedWindow::done(QDialog::Rejected);
    }
}

// Only notes the request: the analysis is still running further down the call stack and uses this
// window through its hooks, so the window cannot close yet.
void FrmBSampling::stop() {
    StopRequested = true;
    closeAfterStop_ = true;
}

// Closing while Process runs is a Stop: asked at the next report, and the window closes on Yes.
void FrmBSampling::done(int result) {
    // QDialog's accept and reject both end in done, so this test also holds back a close that does
    // not come through closeEvent.
    if (Processing) {
        stop();
        return;
    }
    FixedWindow::done(result);
}

void FrmBSampling::closeEvent(QCloseEvent* event) {
    if (Processing) {
        // Ignoring the event keeps the window on screen until the question has been answered.
        event->ignore();
        stop();
        return;
    }
    FixedWindow::closeEvent(event);
}

// Escape while Process runs is a Stop; otherwise it closes the window.
void FrmBSampling::keyPressEvent(QKeyEvent* event) {
    // Handled here because QDialog would turn Escape into reject, and done would then note a close
    // as well. This way a Yes stops the run and the window stays open.
    if (Processing && event->key() == Qt::Key_Escape) {
        StopRequested = true;
        event->accept();
        return;
    }
    FixedWindow::keyPressEvent(event);
}

void FrmBSampling::mouseMoveEvent(QMouseEvent* event) {
    commands_->resetLook();
    if (app_.services.statusBar)
        app_.services.statusBar->setTips(windowTitle());
    FixedWindow::mouseMoveEvent(event);
}

void FrmBSampling::changeEvent(QEvent* event) {
    // The stop question gives activation back to this window when it closes. Without the test on
    // Processing, that would replace the hourglass and move the focus away from the Stop button in
    // the middle of a run.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && !Processing) {
        SetDefaultPointer();
        if (pane_->LstSetup->isEnabled())
            pane_->LstSetup->setFocus();
    }
    FixedWindow::changeEvent(event);
}
