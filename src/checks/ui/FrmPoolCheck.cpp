/*
 * Runs a pool check from inside startCheck while the window stays open to clicks, keys and the
 * close box. Those handlers never end the loop themselves: they set flags, which stopAsked reads
 * when the loop calls it back. The chosen pool lives in app_.files.BetPoolFilePath, where empty
 * means none; FillPoolList empties it, choose sets it, and the commands that need a pool test it
 * first. Closing passes through done, which refuses while CheckRunning is set and otherwise
 * empties the pool unless the editor was asked for.
 */
#include "checks/ui/FrmPoolCheck.h"

#include "checks/check_engine.h"
#include "checks/pool_check.h"
#include "checks/ui/check_range_pane.h"
#include "core/chosen_file.h"
#include "core/file_services.h"
#include "core/status_bar.h"
#include "core/texts.h"
#include "core/ui/file_chooser.h"
#include "core/ui/link_button.h"
#include "core/ui/window_look.h"
#include "platform/message_boxes.h"
#include "platform/runtime_error.h"
#include "pools/bet_pool_file.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QTimer>

namespace {

constexpr auto kStartPicture = ":/pictures/check_start.svg";
constexpr auto kStopPicture = ":/pictures/wizard_cancel.svg";

// The order must follow the Command enum, since the buttons are addressed by those numbers; Start
// comes last, as number 4.
constexpr TicketsCheckWindow::PictureCommand kCommands[] = {
    {":/pictures/command_clear.svg", 1952, 21951},
    {":/pictures/setup_date.svg", 1953, 21952},
    {":/pictures/command_delete.svg", 771, 22001},
    {":/pictures/status_edit.svg", 770, 22002},
    {kStartPicture, 1954, 21955},
};

}  // namespace

FrmPoolCheck::FrmPoolCheck(AppState& app, QWidget* parent)
    : TicketsCheckWindow(app, parent, QStringLiteral("FrmPoolCheck"), 8565, 4545, 2001,
                         QStringLiteral(":/pictures/toolbar_pool.svg")) {
    TwipsLabel(this, QStringLiteral("LbSelect"), 4185, 360, 4065, 240, LabelLook{.text = LoadText(app_, 2006)});
    LstPool = new QListWidget(this);
    LstPool->setObjectName(QStringLiteral("LstPool"));
    LstPool->setAccessibleName(LoadText(app_, 2006));
    LstPool->setAccessibleDescription(LoadText(app_, 22003));
    LstPool->setCursor(Qt::PointingHandCursor);
    PlaceTwips(LstPool, 4185, 675, 4065, 1320);
    // Mouse events of a list arrive at its viewport, so the filter is installed there and
    // eventFilter compares with the viewport.
    LstPool->viewport()->installEventFilter(this);
    ChooseOnPress(LstPool, [this] { return filling_; }, [this](QListWidgetItem* item) { choose(item); });

    QLabel* poolCaption = TwipsLabel(this, QStringLiteral("LbPoolCaption"), 4185, 2025, 1600, 240,
                                     LabelLook{.text = LoadText(app_, 2008)});
    LbPool = TwipsLabel(this, QStringLiteral("LbPool"), 5800, 2025, 2300, 240,
                        LabelLook{.text = LoadText(app_, 2005), .alignment = Qt::AlignRight | Qt::AlignVCenter});
    LbPool->setAccessibleName(poolCaption->text());

    placeSequence(240, 1215, 2500, 4080);
    placeStatus(6765, 180, Qt::AlignRight | Qt::AlignVCenter);
    ButtonRowLayout row;
    row.left = 4425;
    row.top = 2565;
    row.pitch = 765;
    placeCommands(row, kCommands);

    TwipsLabel(this, QStringLiteral("LbNote"), 4185, 3480, 4065, 900,
               LabelLook{.text = LoadText(app_, 2009), .wordWrap = true});
    // The range pane's list takes the room of the scenario hint, which its description carries.
    range_->list()->setAccessibleDescription(LoadText(app_, 2010));

    setTabOrder(range_->list(), LstPool);
    setTabOrder(LstPool, commands_->button(Reset));
    // Links each button to the one before it, so the Tab key goes from Reset through to Start and
    // then to the draw sequence.
    for (int i = Reset + 1; i <= Start; ++i)
        setTabOrder(commands_->button(i - 1), commands_->button(i));
    setTabOrder(commands_->button(Start), LbSequence);

    range_->FillScenarioList();
    range_->setLastDraw();
    range_->ShowCheckRange();
    FillPoolList();
    events_.arm();
    captionSequence();
    CentreForm(this);
    // Runs once control is back in the event loop, after the constructor has ended. Bound to this
    // window, it is dropped if the window is destroyed first.
    QTimer::singleShot(0, this, [this] {
        SetDefaultPointer();
        LstPool->setFocus();
    });
}

void FrmPoolCheck::FillPoolList() {
    // The path goes first: once the list is rebuilt no line is chosen, and no command may still
    // find the old pool.
    app_.files.BetPoolFilePath.clear();
    // Stays set while the lines are cleared and added, so that changes of the current line can be
    // told from a choice by the user.
    filling_ = true;
    LstPool->clear();
    LbPool->setText(LoadText(app_, 2005));
    LstPool->setEnabled(false);
    ListFileNames(LstPool, FittingBetPoolFiles(app_, app_.folders.PoolFolder), 4);
    filling_ = false;
    LstPool->setEnabled(LstPool->count() > 0);
}

void FrmPoolCheck::chooseRow(int row) {
    // A row outside the list gives a null item and nothing happens. Making the current item
    // current again would signal no change, so in that case the pool is chosen directly.
    if (QListWidgetItem* item = LstPool->item(row)) {
        if (LstPool->currentItem() == item)
            choose(item);
        else
            LstPool->setCurrentItem(item);
    }
}

void FrmPoolCheck::choose(QListWidgetItem* item) {
    if (CheckRunning)
        return;  // the check matches the pool it started with
    const QString fileName = ListedFileName(item);
    const QString path = app_.folders.PoolFolder + fileName;
    ForgetWheelOrPool(app_);
    // LoadBetPool receives only app_, so the path must be in place before the read starts.
    app_.files.BetPoolFilePath = path;
    // A damaged pool (10008, 10173) goes into the Temp folder, as in the pool choosers.
    const ChosenFileRead read = ReadChosenFile(app_, path, {.recordLength = BetPoolRecord::Length}, [&] {
        const ReadingPointer reading(false);
        LoadBetPool(app_);
        // Drops the last four characters of the file name, so a name of ten characters shows its
        // first six. The label changes only after LoadBetPool has returned.
        LbPool->setText(CapitalizeFirst(fileName.left(fileName.size() - 4)));
    });
    // The file has left the pool folder, so the list is built again, which also empties the path
    // set above.
    if (read == ChosenFileRead::SetAside) {
        FillPoolList();
        SetDefaultPointer();
    }
}

void FrmPoolCheck::Img_Click(int index) {
    // During a check a click on any of the buttons counts as a request to stop. It is only noted
    // here; stopAsked puts the question.
    if (CheckRunning) {
        StopRequested = true;
        return;
    }
    switch (index) {
    case Reset:
        FillPoolList();
        range_->setLastDraw();
        {
            // The guard lasts to the end of the inner block. The range is therefore shown by the
            // explicit call after it.
            const auto quiet = events_.quiet();
            range_->clearChoice();
        }
        range_->ShowCheckRange();
        // No check is running here; the call serves to erase earlier results and to bring the
        // buttons and the percentage back to their starting state.
        AbortPoolCheck();
        LstPool->setFocus();
        return;
    case Setup:
        setupRange();
        return;
    case Delete:
        deletePool();
        return;
    case Edit:
        editPool();
        return;
    case Start:
        startCheck();
        return;
    default:
        return;
    }
}

void FrmPoolCheck::setupRange() {
    range_->SetupRange();
}

void FrmPoolCheck::deletePool() {
    if (app_.files.BetPoolFilePath.isEmpty()) {
        ShowMessage(app_, 10093, {.buttons = MsgBox::IconInformation});
        return;
    }
    // When the file was not recycled, the list and the chosen pool stay as they are.
    if (RecycleFile(app_, app_.files.BetPoolFilePath))
        FillPoolList();
}

void FrmPoolCheck::editPool() {
    if (app_.files.BetPoolFilePath.isEmpty()) {
        ShowMessage(app_, 10093, {.buttons = MsgBox::IconInformation});
        return;
    }
    // The pool stays current: the chain opens the member editor once this window has closed.
    ClearPoolOnUnload = false;
    request_ = ChainRequest::EditPool;
    SetHourglass();
    // accept ends in done, which reads ClearPoolOnUnload, so the flag and the request must both be
    // set before it.
    accept();
}

void FrmPoolCheck::showRunning(bool running, bool stoppable) {
    // The lists and the draw sequence stay shut for the whole check: the loop needs the pool,
    // the range and the sequence as they were when it started.
    LstPool->setEnabled(!running && LstPool->count() > 0);
    range_->list()->setEnabled(!running && range_->list()->count() > 0);
    LbSequence->setEnabled(!running);
    // A check that cannot be stopped leaves these buttons and the look of Start unchanged,
    // although Img_Click still takes a click as a stop request.
    for (int i = Reset; i <= Edit; ++i)
        commands_->setButtonEnabled(i, !(running && stoppable));
    commands_->setPicture(Start, QLatin1String(running && stoppable ? kStopPicture : kStartPicture));
    commands_->setCaption(Start, LoadText(app_, running && stoppable ? 1955 : 1954));
}

void FrmPoolCheck::startCheck() {
    if (app_.files.BetPoolFilePath.isEmpty()) {
        ShowMessage(app_, 10093, {.buttons = MsgBox::IconInformation});
        return;
    }
    // A pool without any active wager is refused before earlier results are touched.
    if (!(app_.pool.ActiveWagerTotal > 0)) {
        ShowMessage(app_, 10014);
        return;
    }
    ResetCheckResults(app_, app_.files.PlayerCount);
    StopRequested = false;
    stopConfirmed_ = false;
    CheckRunning = true;
    LbStatus->setText(QStringLiteral("0%"));
    // Both ends of the range count: records 120 to 121 make 2 and can be stopped, 120 to 120 makes
    // 1 and cannot.
    const bool stoppable = app_.range.RangeLastRecord - app_.range.RangeFirstRecord + 1 >= 2;
    showRunning(true, stoppable);
    SetHourglass();
    CheckProgressPump pump = statusPump();
    const CheckOutcome outcome = RunPoolCheck(app_, pump.hooks([this] { return stopAsked(); }));
    // Must be cleared before any call of done below, which would otherwise only note a stop and
    // leave the window open.
    CheckRunning = false;
    SetDefaultPointer();
    // Results of an unfinished check are erased, and only then is a close agreed to during the
    // loop carried out.
    if (outcome != CheckOutcome::Finished) {
        AbortPoolCheck();
        if (closeAfterCheck_)
            done(QDialog::Rejected);
        return;
    }
    showRunning(false, stoppable);
    LbStatus->setText(QStringLiteral("100%"));
    // The close box may have been answered Yes too late to stop the loop. The window then closes
    // without opening the results.
    if (closeAfterCheck_) {
        done(QDialog::Rejected);
        return;
    }
    const std::optional<ChainRequest> asked = showResults();
    // A money window above asked for the pool's editor: this window closes as any closing does
    // (the pool emptied; its path stays for the chain to read it again) and passes the request on.
    if (asked && *asked == ChainRequest::EditPool) {
        request_ = *asked;
        reject();
    }
}

// Before each record: a stop asked for is put to the user (10094, No the default).
bool FrmPoolCheck::stopAsked() {
    // The close box has already had its Yes, so the question is not put a second time.
    if (stopConfirmed_)
        return true;
    if (!StopRequested)
        return false;
    if (ShowMessage(app_, 10094,
                    {.buttons = MsgBox::YesNo | MsgBox::IconQuestion | MsgBox::DefaultButton2}) == MsgBox::YesPressed)
        return true;
    // A No withdraws the request; the check goes on until a stop is asked for again.
    StopRequested = false;
    return false;
}

void FrmPoolCheck::AbortPoolCheck() {
    CheckRunning = false;
    StopRequested = false;
    stopConfirmed_ = false;
    showRunning(false, true);
    // Includes Start, which showRunning leaves out when it enables the buttons.
    for (int i = Reset; i <= Start; ++i)
        commands_->setButtonEnabled(i, true);
    SetDefaultPointer();
    EraseCheckResults(app_);
    LbStatus->setText(QStringLiteral("0%"));
}

// The close box during a check asks to stop; on Yes the window closes once the loop has ended.
void FrmPoolCheck::closeEvent(QCloseEvent* event) {
    if (!CheckRunning) {
        TicketsCheckWindow::closeEvent(event);
        return;
    }
    event->ignore();
    // After a Yes, further clicks on the close box ask nothing while the loop runs out.
    if (closeAfterCheck_)
        return;
    if (ShowMessage(app_, 10094,
                    {.buttons = MsgBox::YesNo | MsgBox::IconQuestion | MsgBox::DefaultButton2}) == MsgBox::YesPressed) {
        // Makes stopAsked return true at its next call; closeAfterCheck_ then has startCheck close
        // the window.
        stopConfirmed_ = true;
        closeAfterCheck_ = true;
    }
}

// Escape during a check asks to stop, as Stop does; otherwise it closes the window.
void FrmPoolCheck::keyPressEvent(QKeyEvent* event) {
    if (CheckRunning && event->key() == Qt::Key_Escape) {
        StopRequested = true;
        event->accept();
        return;
    }
    TicketsCheckWindow::keyPressEvent(event);
}

void FrmPoolCheck::done(int result) {
    if (CheckRunning) {
        // Only the end of the loop closes the window (see closeEvent).
        StopRequested = true;
        return;
    }
    // Every closing empties the pool here, except the one made by editPool.
    if (ClearPoolOnUnload)
        ClearBetPool(app_);
    TicketsCheckWindow::done(result);
}

bool FrmPoolCheck::eventFilter(QObject* watched, QEvent* event) {
    // The status bar may be absent, so its pointer is tested before use. The event is passed on to
    // the base class in either case.
    if (watched == LstPool->viewport() && (event->type() == QEvent::MouseMove || event->type() == QEvent::Enter) &&
        app_.services.statusBar) {
        commands_->resetLook();
        app_.services.statusBar->setTips(LoadText(app_, 22003));
    }
    return TicketsCheckWindow::eventFilter(watched, event);
}
