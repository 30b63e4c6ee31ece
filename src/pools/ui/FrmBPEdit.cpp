/*
 * Edits the members already stored in a bet pool through two linked lists. Choosing a player fills
 * the second list with his sets, and choosing a set fills the entry boxes, all from the pool held
 * in app_.pool. Update and Delete act on SelectedPlayer and SelectedSet, which count from 1, with
 * 0 for nothing chosen. A write goes to the file and not to app_.pool; afterWrite then loads the
 * file again and rebuilds the lists, so the window shows what is stored. Two guards, events_ and
 * filling_, keep the signals raised by the code's own filling from passing for the user's choices.
 */
#include "pools/ui/FrmBPEdit.h"

#include "core/file_services.h"
#include "core/safe_rewrite.h"
#include "core/status_bar.h"
#include "core/texts.h"
#include "core/ui/link_button.h"
#include "core/ui/list_tab_stops.h"
#include "core/ui/text_fit.h"
#include "core/ui/window_look.h"
#include "core/window_names.h"
#include "platform/message_boxes.h"
#include "platform/runtime_error.h"
#include "pools/bet_pool_entry.h"
#include "pools/bet_pool_file.h"
#include "pools/bet_pool_members.h"
#include "pools/pool_window_title.h"
#include "pools/ui/currency_link.h"
#include "pools/ui/set_entry_group.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QTimer>

namespace {

// The texts and the picture of one command button. The captions and hints are text numbers, which
// the constructor turns into words with LoadText.
struct CommandLook {
    int caption;
    int hint;
    const char* picture;
};
// The order must match the Command enum: the row reports a click by the button's index, and
// Img_Click switches on it. Moving the Delete row to the front, for instance, would make that
// button run Reset.
constexpr CommandLook kCommands[] = {
    {Txt(1952), Txt(21605), ":/pictures/command_undo.svg"},
    {Txt(1266), Txt(21602), ":/pictures/toolbar_pick.svg"},
    {Txt(771), Txt(21701), ":/pictures/command_delete.svg"},
    {Txt(1459), Txt(21702), ":/pictures/status_update.svg"},
};


// Both status pairs carry the same two option texts, so the accessible name puts the heading
// before the text to tell the player's options from the set's. The positions come in twips.
// adjustSize gives the button the size its text needs.
QRadioButton* makeOption(QWidget* parent, const char* name, const QString& text, const QString& heading, int left,
                         int top) {
    auto* option = new QRadioButton(text, parent);
    option->setObjectName(QLatin1String(name));
    option->setAccessibleName(heading.trimmed() + QLatin1Char(' ') + text);
    option->move(TwipsToPixels(left), TwipsToPixels(top));
    option->adjustSize();
    return option;
}

}  // namespace

FrmBPEdit::FrmBPEdit(AppState& app, QWidget* parent)
    : FixedWindow(parent, QStringLiteral("FrmBPEdit"), 8160, 6000),
      app_(app) {
    // Without tracking, mouseMoveEvent would run only while a mouse button is held, and the hints
    // would not go back to the title when the pointer leaves a command.
    setMouseTracking(true);
    setWindowTitle(PoolWindowTitle(app_, app_.files.BetPoolFilePath));

    entry_ = new SetEntryGroup(app_, this);

    // The player.
    auto* nameLabel = TwipsLabel(this, QStringLiteral("Label4"), 120, 120, 0, 0, {.text = LoadText(app_, 1652)});
    PlaceTwips(entry_->PN, 120, 360, 3000, 285);
    entry_->PN->setAccessibleName(nameLabel->text());
    nameLabel->setBuddy(entry_->PN);
    auto* playerStatusLabel = TwipsLabel(this, QStringLiteral("Label9"), 120, 760, 0, 0, {.text = LoadText(app_, 1704)});
    OpAPlayer = makeOption(this, "OpAPlayer", LoadText(app_, 1615), playerStatusLabel->text(), 1800, 740);
    OpDPlayer = makeOption(this, "OpDPlayer", LoadText(app_, 1616), playerStatusLabel->text(), 2900, 740);
    // Radio buttons with the same parent exclude each other by default, so the four options of
    // this window would act as one choice. The two groups make them two independent pairs.
    playerStatus_ = new QButtonGroup(this);
    playerStatus_->addButton(OpAPlayer);
    playerStatus_->addButton(OpDPlayer);
    entry_->ChkFormat->move(TwipsToPixels(120), TwipsToPixels(1060));
    entry_->ChkFormat->adjustSize();
    entry_->ChkFormat->setChecked(true);

    // The chosen set.
    entry_->placeNumbers(QStringLiteral("Label3"), LoadText(app_, 1702), 1440);
    entry_->placePowerball(QStringLiteral("Label7"), LoadText(app_, 4059), 120, 2080, 2760, false);
    auto* setStatusLabel = TwipsLabel(this, QStringLiteral("Label2"), 120, 2460, 0, 0, {.text = LoadText(app_, 1701)});
    OpAComb = makeOption(this, "OpAComb", LoadText(app_, 1615), setStatusLabel->text(), 1800, 2440);
    OpDComb = makeOption(this, "OpDComb", LoadText(app_, 1616), setStatusLabel->text(), 2900, 2440);
    setStatus_ = new QButtonGroup(this);
    setStatus_->addButton(OpAComb);
    setStatus_->addButton(OpDComb);
    entry_->ChkExist->move(TwipsToPixels(120), TwipsToPixels(2760));
    entry_->ChkExist->adjustSize();
    entry_->ChkExist->setChecked(false);
    entry_->placeWager(QStringLiteral("Label5"), LoadText(app_, 1703), 3120, QStringLiteral("Label6"));

    Label8 = new CurrencyLink(app_, this, "Label8", 120, 3780);
    TwipsLabel(this, QStringLiteral("Label11"), 120, 4140, 0, 0, {.text = LoadText(app_, 1705)});

    ButtonRowLayout row;
    row.left = 600;
    row.top = 4680;
    row.pitch = 945;
    row.captionWidth = 900;
    // Centres a caption 900 wide on a button 480 wide: (480 - 900) / 2 = -210, so it starts 210
    // twips left of the button. With a pitch of 945, neighbouring captions stay 45 apart.
    row.captionLeft = (480 - 900) / 2;
    commands_ = new PictureButtonRow(app_, this, row);
    for (const CommandLook& command : kCommands)
        commands_->addButton(QLatin1String(command.picture), LoadText(app_, command.caption),
                             LoadText(app_, command.hint));
    // Takes the title as it stands, so the window title must be set before this line.
    commands_->setDefaultHint(windowTitle());
    connect(commands_, &PictureButtonRow::clicked, this, &FrmBPEdit::Img_Click);

    // The lists: the players, and the chosen player's sets.
    auto* playersLabel = TwipsLabel(this, QStringLiteral("Label1"), 4680, 120, 0, 0, {.text = LoadText(app_, 1651)});
    LstEdit = new QListWidget(this);
    LstEdit->setObjectName(QStringLiteral("LstEdit"));
    LstEdit->setAccessibleName(playersLabel->text());
    LstEdit->setCursor(Qt::PointingHandCursor);
    PlaceTwips(LstEdit, 4680, 360, 3360, 2400);
    auto* setsLabel = TwipsLabel(this, QStringLiteral("Label10"), 4680, 2880, 0, 0, {.text = LoadText(app_, 1706)});
    LstNumbers = new QListWidget(this);
    LstNumbers->setObjectName(QStringLiteral("LstNumbers"));
    LstNumbers->setAccessibleName(setsLabel->text());
    PlaceTwips(LstNumbers, 4680, 3120, 3360, 2640);
    // The event filter is what lets Enter choose a line in either list.
    for (QListWidget* list : {LstEdit, LstNumbers}) {
        SetListTabStops(list, {13, 25, 40});
        FitListToLines(list);
        list->installEventFilter(this);
    }
    // A click, or the arrow keys moving the selection, chooses the line. The current line that a
    // list takes by itself when it gets the focus is not selected, and chooses nothing.
    connect(LstEdit, &QListWidget::itemPressed, this, [this](QListWidgetItem* item) { LstEdit_Click(LstEdit->row(item)); });
    // Setting the current line from code raises this signal too. filling_ stops those cases, and
    // playerLine_ stops a second run for the player who is already chosen.
    connect(LstEdit, &QListWidget::currentRowChanged, this, [this](int row) {
        if (!filling_ && row >= 0 && row != playerLine_ && LstEdit->item(row)->isSelected())
            LstEdit_Click(row);
    });
    connect(LstNumbers, &QListWidget::itemPressed, this,
            [this](QListWidgetItem* item) { LstNumbers_Click(LstNumbers->row(item)); });
    // SelectedSet counts from 1 and rows from 0, hence the minus one. Passing false leaves the
    // focus in the list, so the arrow keys can go on to the next set instead of landing in the
    // number boxes.
    connect(LstNumbers, &QListWidget::currentRowChanged, this, [this](int row) {
        if (!filling_ && row >= 0 && row != SelectedSet - 1 && LstNumbers->item(row)->isSelected())
            LstNumbers_Click(row, false);
    });

    // A status option clicked sends the focus back to the players.
    for (QRadioButton* option : {OpAPlayer, OpDPlayer})
        connect(option, &QAbstractButton::clicked, this, [this] {
            if (events_.armed())
                LstEdit->setFocus();
        });
    connect(OpDComb, &QAbstractButton::clicked, this, [this] { LstEdit->setFocus(); });

    entry_->setAfterNumbers(entry_->PW);
    // The tab order follows the work: player, his details, his sets, the boxes of the set, then
    // the commands. Each neighbouring pair is linked below, so a new control needs only its place
    // in this list.
    QList<QWidget*> order = {LstEdit, entry_->PN, OpAPlayer, OpDPlayer, entry_->ChkFormat, LstNumbers};
    for (QLineEdit* box : std::as_const(entry_->N))
        order << box;
    order << entry_->Pb << entry_->PW << OpAComb << OpDComb << entry_->ChkExist << Label8;
    for (int i = 0; i < commands_->count(); ++i)
        order << commands_->button(i);
    for (int i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);

    // The window is filled before events_ is armed, because both list handlers return at once
    // while it is not.
    ResetPoolEditor();
    events_.arm();
    CentreForm(this);
    // Runs once the event loop is back in control, after the constructor and whatever its caller
    // does straight away. The window is the context object, so the call is dropped if the window
    // is destroyed first.
    QTimer::singleShot(0, this, [this] {
        SetDefaultPointer();
        LstEdit->setFocus();
    });
}

// Lists the players in file order, so row r is player r + 1; the click handlers rely on that. No
// line stays current or selected, and playerLine_ goes to -1 so that choosing the first row counts
// as a change.
void FrmBPEdit::FillPlayerList() {
    filling_ = true;
    LstEdit->clear();
    for (int p = 1; p <= app_.files.PlayerCount; ++p)
        LstEdit->addItem(PlayerListLine(app_.pool, p));
    LstEdit->setCurrentRow(-1);
    LstEdit->clearSelection();
    playerLine_ = -1;
    filling_ = false;
}

// Leaves exactly the button `on` checked, or none when it is null. An exclusive group refuses to
// uncheck its checked button, so exclusivity is lifted for the loop and put back afterwards.
void FrmBPEdit::setOptions(QButtonGroup* group, bool enabled, QRadioButton* on) {
    group->setExclusive(false);
    for (QAbstractButton* option : group->buttons()) {
        option->setEnabled(enabled);
        option->setChecked(option == on);
    }
    group->setExclusive(true);
}

// Disabling also empties the boxes and unchecks both set options, so nothing of the last set stays
// visible. Enabling fills in nothing: LstNumbers_Click does not use this method and loads the
// values itself.
void FrmBPEdit::setSetBoxesEnabled(bool enabled) {
    entry_->setEntryEnabled(enabled);
    if (!enabled) {
        entry_->clearNumbers(true);
        entry_->PW->clear();
        setOptions(setStatus_, false, nullptr);
    }
    entry_->ChkExist->setEnabled(enabled);
}

// Rebuilds the window from app_.pool without reading the file, so a caller that has changed the
// file must load the pool first, as afterWrite does. Anything typed but not yet updated is lost.
void FrmBPEdit::ResetPoolEditor() {
    const auto quiet = events_.quiet();
    setSetBoxesEnabled(false);
    SetBoxEnabled(entry_->PN, false);
    entry_->PN->setText(LoadText(app_, 911));
    setOptions(playerStatus_, false, nullptr);
    entry_->ChkFormat->setEnabled(false);
    filling_ = true;
    LstNumbers->clear();
    filling_ = false;
    LstNumbers->setCursor(Qt::ArrowCursor);
    FillPlayerList();
    SelectedPlayer = 0;
    SelectedSet = 0;
}

// Choosing the same line again is allowed: it reloads the stored values over unsaved changes. The
// row is checked against PlayerCount because the line number is used directly as the player
// number.
void FrmBPEdit::LstEdit_Click(int row) {
    if (!events_.armed() || filling_ || app_.files.PlayerCount == 0 || row < 0 || row >= app_.files.PlayerCount)
        return;
    const int p = row + 1;
    SelectedPlayer = p;
    playerLine_ = row;
    // No set is chosen yet, so an Update from here writes the player's record alone, and Delete
    // asks about the whole player.
    SelectedSet = 0;
    filling_ = true;
    LstEdit->setCurrentRow(row, QItemSelectionModel::ClearAndSelect);
    filling_ = false;
    SetBoxEnabled(entry_->PN, true);
    entry_->PN->setText(app_.pool.PlayerNames.value(p - 1));
    // Only status 1 counts as active; any other value is shown as inactive.
    const bool active = app_.pool.PlayerStatus.value(p - 1) == 1;
    setOptions(playerStatus_, true, active ? OpAPlayer : OpDPlayer);
    entry_->ChkFormat->setEnabled(true);

    const auto quiet = events_.quiet();
    filling_ = true;
    LstNumbers->clear();
    LstNumbers->setCursor(Qt::PointingHandCursor);
    setSetBoxesEnabled(false);
    for (int s = 1; s <= app_.pool.PlayerSetCount.value(p - 1); ++s)
        LstNumbers->addItem(MemberSetLine(app_.pool, p, s));
    LstNumbers->setCurrentRow(-1);
    LstNumbers->clearSelection();
    filling_ = false;
}

// The row is checked against the player's set count because the lists below are indexed without a
// range check of their own. The pool data count from 0, so set 1 of player 1 is read at [0][0].
void FrmBPEdit::LstNumbers_Click(int row, bool focusNumbers) {
    const int p = SelectedPlayer;
    if (!events_.armed() || filling_ || app_.files.PlayerCount == 0 || p == 0 || row < 0 ||
        row >= app_.pool.PlayerSetCount.value(p - 1))
        return;
    const int s = row + 1;
    SelectedSet = s;
    filling_ = true;
    LstNumbers->setCurrentRow(row, QItemSelectionModel::ClearAndSelect);
    filling_ = false;
    const auto quiet = events_.quiet();
    const QByteArray& set = app_.pool.SetNumbers[p - 1][std::size_t(s - 1)];
    const int n = entry_->numbersPerSet();
    entry_->setEntryEnabled(true);
    for (int i = 0; i < n; ++i)
        entry_->N[i]->setText(PackedNumberBox(set, i + 1));
    entry_->PW->setText(WagerBoxText(app_, app_.pool.PlayerWagers[p - 1][std::size_t(s - 1)]));
    // The Powerball follows the set's ordinary numbers: with five numbers per set, boxes 1 to 5
    // take positions 1 to 5 and Pb takes position 6. In other pools the box is emptied.
    entry_->Pb->setText(entry_->powerballPool() ? PackedNumberBox(set, n + 1) : QString());
    const bool active = app_.pool.SetStatus[p - 1][std::size_t(s - 1)] == 1;
    setOptions(setStatus_, true, active ? OpAComb : OpDComb);
    entry_->ChkExist->setEnabled(true);
    if (focusNumbers)
        entry_->N.first()->setFocus();
}

void FrmBPEdit::Img_Click(int index) {
    switch (index) {
    case Reset:
        ResetPoolEditor();
        LstEdit->setFocus();
        return;
    case Random:
        RandomCommand();
        return;
    case Delete:
        DeleteCommand();
        return;
    case Update:
        UpdateBetPlayer();
        return;
    default:
        return;
    }
}

// Needs a chosen set as well as a player, because the picked numbers replace those in the boxes.
// The file is untouched until Update.
void FrmBPEdit::RandomCommand() {
    if (SelectedPlayer == 0) {
        ShowMessage(app_, 10040);
        return;
    }
    if (SelectedSet == 0) {
        ShowMessage(app_, 10085);
        return;
    }
    const auto quiet = events_.quiet();
    entry_->pickRandomSet();
}

// Writes the player and, when one is chosen, the set in a single rewrite of the file, so that one
// cannot be stored without the other. With no set chosen, the set boxes are not checked at all.
void FrmBPEdit::UpdateBetPlayer() {
    const int p = SelectedPlayer;
    if (p == 0) {
        ShowMessage(app_, 10040);
        return;
    }
    if (!entry_->hasName())
        return;
    // WritePlayerRecord takes the name from the box later on, so the rule has to be applied before
    // that.
    entry_->applyNameRule();
    const int s = SelectedSet;
    // Everything the user may still refuse is settled before the file is touched: the wager, the
    // set check, the duplicate question and the question on the sets' statuses.
    QByteArray setRecord;
    if (s != 0) {
        const std::optional<double> wager = entry_->checkEntry();
        if (!wager)
            return;
        // A set is stored as active only if its player is active too. With the set marked active
        // and the player inactive, the record gets status 0.
        const bool active = OpAComb->isChecked() && OpAPlayer->isChecked();
        try {
            setRecord =
                PlayerSetRecord(NewSetRecord(app_, entry_->PackedSet, entry_->PackedPowerball, *wager), active ? 1 : 0);
        } catch (const RuntimeError& error) {
            ShowErrorMessage(app_, 10025, error);  // nothing written yet
            return;
        }
    }
    // The question on the sets comes up only when the status really changes. From 1 to 0,
    // statusToSets is true without asking; from 0 to 1 it follows the answer; unchanged, it stays
    // false.
    const int status = OpAPlayer->isChecked() ? 1 : 0;
    bool statusToSets = false;
    if (status != app_.pool.PlayerStatus.value(p - 1)) {
        // A player made inactive takes all his sets with him; made active, he gives his status to
        // his sets only when the user agrees.
        statusToSets = status == 0 ||
                       ShowMessage(app_, 10107,
                                   {.inBar = entry_->PN->text(), .buttons = MsgBox::YesNo | MsgBox::IconQuestion}) == MsgBox::YesPressed;
    }
    SetHourglass();
    const QString path = app_.files.BetPoolFilePath;
    const bool written = RewriteWithStandby(app_, path, [&] {
        RewriteBetPool(app_, path, [&](QByteArray& content) {
            // The player goes first and the set second, so the chosen set keeps the status from
            // its own record even when the player's status is passed on to his sets.
            WritePlayerRecord(content, status, statusToSets);
            if (s != 0)
                WriteSetRecord(content, setRecord);
        });
    });
    afterWrite(written, p);
}

void FrmBPEdit::WritePlayerRecord(QByteArray& content, int status, bool statusToSets) const {
    PutPlayerRecord(content, SelectedPlayer, status, entry_->PN->text(), statusToSets);
}

void FrmBPEdit::WriteSetRecord(QByteArray& content, const QByteArray& record) const {
    PutSetRecord(content, SelectedPlayer, SelectedSet, record);
}

// The chosen set decides what is deleted: with one, the question is about that set, without one
// about the player. The second button is the default, so a hasty Enter does not confirm.
void FrmBPEdit::DeleteCommand() {
    const int p = SelectedPlayer;
    if (p == 0) {
        ShowMessage(app_, 10040);
        return;
    }
    const int buttons = MsgBox::YesNo | MsgBox::IconQuestion | MsgBox::DefaultButton2;
    if (SelectedSet != 0) {
        if (ShowMessage(app_, 10087, {.buttons = buttons}) != MsgBox::YesPressed)
            return;
        // A player's only set goes with the player.
        if (LstNumbers->count() > 1)
            DeletePlayerSet();
        else
            DeleteBetPlayer();
        return;
    }
    if (ShowMessage(app_, 10073, {.inBar = app_.pool.PlayerNames.value(p - 1), .buttons = buttons}) ==
        MsgBox::YesPressed)
        DeleteBetPlayer();
}

// The player and set numbers are copied before processEvents, since events handled there could
// change the selection. The removal then works on what the user confirmed.
void FrmBPEdit::DeletePlayerSet() {
    const int p = SelectedPlayer;
    const int s = SelectedSet;
    SetHourglass();
    QCoreApplication::processEvents();
    const QString path = app_.files.BetPoolFilePath;
    const bool written = RewriteWithStandby(
        app_, path, [&] { RewriteBetPool(app_, path, [&](QByteArray& content) { RemovePlayerSet(content, p, s); }); });
    afterWrite(written, p);
}

// Both steps run inside one RewriteWithStandby, so a failure in the second also undoes the first.
void FrmBPEdit::DeleteBetPlayer() {
    const int p = SelectedPlayer;
    SetHourglass();
    const QString path = app_.files.BetPoolFilePath;
    const bool lastPlayer = app_.files.PlayerCount == 1;
    const bool written = RewriteWithStandby(app_, path, [&] {
        // The last player takes the fee and the administrator with him.
        if (lastPlayer)
            RewriteBetPool(app_, path, [](QByteArray& content) {
                // The count is taken from the file's own content, not just from the loaded pool.
                // This step must come before the player's entry is deleted, while he is still
                // counted.
                if (BetPoolPlayerCount(content) == 1)
                    RemoveFeeAndAdministrator(content);
            });
        DeleteFileEntry(app_, BetPoolLayout::PlayerRecord(p), EntryKind::BetPool);
    });
    afterWrite(written, 0);
}

// Runs after failed writes too, so the window goes back to the stored state in either case. The
// order matters: load, reset, then choose the player, because the reset clears the selection.
void FrmBPEdit::afterWrite(bool written, int p) {
    try {
        LoadBetPool(app_);
    } catch (const RuntimeError& error) {
        if (written)  // written whole: no copy was put back
            ShowFileErrorMessage(app_, 10025, error, app_.files.BetPoolFilePath);
    }
    ResetPoolEditor();
    // Checked against the count just loaded, since the file may now hold fewer players. A p of 0
    // leaves nobody chosen.
    if (p >= 1 && p <= app_.files.PlayerCount)
        LstEdit_Click(p - 1);
    // Ends the hourglass that each caller sets before writing.
    SetDefaultPointer();
}

// Reached when the pointer is over the bare window, so no command is under it and both the buttons
// and the hint go back to rest. The status bar may be absent.
void FrmBPEdit::mouseMoveEvent(QMouseEvent* event) {
    commands_->resetLook();
    if (app_.services.statusBar)
        app_.services.statusBar->setTips(windowTitle());
    QDialog::mouseMoveEvent(event);
}

// The current line is enough here, even if it is not selected, as when a list has just received
// the focus. Returning true keeps Enter from reaching the dialog, where it could press a default
// button.
bool FrmBPEdit::eventFilter(QObject* watched, QEvent* event) {
    // Enter on a line chooses it as a click does (on a set, the focus then goes to its numbers).
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            if (watched == LstEdit && LstEdit->currentRow() >= 0) {
                LstEdit_Click(LstEdit->currentRow());
                return true;
            }
            if (watched == LstNumbers && LstNumbers->currentRow() >= 0) {
                LstNumbers_Click(LstNumbers->currentRow());
                return true;
            }
        }
    }
    return QDialog::eventFilter(watched, event);
}
