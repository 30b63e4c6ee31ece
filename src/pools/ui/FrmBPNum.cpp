/*
 * Runs a window whose one list has two states, told apart by SelectedPlayer. At 0 the list shows
 * the pool's players and the entry boxes are off; choosing a line stores that player's number,
 * turns the boxes on and refills the list with the player and the sets already held. Add checks
 * the entry, writes one record to the pool file, reloads the pool into app_.pool and then takes
 * the new line and the counts from there. ClearPlayerChoice leads back to the first state and also
 * serves as the way out when a write or reload fails. Two flags, filling_ and events_, keep
 * code-made list changes from counting as choices.
 */
#include "pools/ui/FrmBPNum.h"

#include "core/file_services.h"
#include "core/help.h"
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

#include <QCheckBox>
#include <QCoreApplication>
#include <QEvent>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTimer>

namespace {

// What one command button needs: the numbers of its caption and hint texts, and its picture.
struct CommandLook {
    int caption;
    int hint;
    const char* picture;
};
// The order must match the Command enum: the row reports the position of the button clicked, and
// Img_Click reads it as a Command. The third entry, for example, has position 2 and so runs
// Random.
constexpr CommandLook kCommands[] = {
    {Txt(1614), Txt(21601), ":/pictures/command_help.svg"},
    {Txt(1264), Txt(21603), ":/pictures/command_clear.svg"},
    {Txt(1266), Txt(21602), ":/pictures/toolbar_pick.svg"},
    {Txt(1267), Txt(21604), ":/pictures/command_add.svg"},
};
// The status button's picture shows the state of the list: this one while players are listed, the
// next one while a player is chosen.
constexpr const char* kPlayersPicture = ":/pictures/status_add.svg";
constexpr const char* kBackPicture = ":/pictures/command_undo.svg";

}  // namespace

FrmBPNum::FrmBPNum(AppState& app, QWidget* parent)
    : FixedWindow(parent, QStringLiteral("FrmBPNum"), 8040, 5520),
      app_(app) {
    // Without tracking, Qt sends move events only while a mouse button is held, and mouseMoveEvent
    // could not reset the tips on a plain hover.
    setMouseTracking(true);
    setWindowTitle(PoolWindowTitle(app_, app_.files.BetPoolFilePath));

    entry_ = new SetEntryGroup(app_, this);
    // This window makes its own label named PN further down, so the group's PN gives up its object
    // name and is hidden; otherwise a search by name could find the wrong one.
    entry_->PN->setObjectName(QString());
    entry_->PN->hide();
    entry_->ChkFormat->hide();

    auto* listLabel = TwipsLabel(this, QStringLiteral("Label2"), 4560, 120, 0, 0, {.text = LoadText(app_, 1651)});
    LstEdit = new QListWidget(this);
    LstEdit->setObjectName(QStringLiteral("LstEdit"));
    LstEdit->setAccessibleName(listLabel->text());
    LstEdit->setCursor(Qt::PointingHandCursor);
    SetListTabStops(LstEdit, {13, 25, 40});
    PlaceTwips(LstEdit, 4560, 360, 3300, 3480);
    FitListToLines(LstEdit);
    LstEdit->installEventFilter(this);
    // A press on the line that is already current changes no row, so the press needs its own
    // connection besides the one for row changes. Whichever signal comes first sets
    // SelectedPlayer, and the other is then turned away.
    connect(LstEdit, &QListWidget::itemPressed, this, [this](QListWidgetItem* item) { LstEdit_Click(LstEdit->row(item)); });
    connect(LstEdit, &QListWidget::currentRowChanged, this, [this](int row) {
        // Refilling the list moves the current row too; filling_ keeps that from choosing a
        // player. Once a player is chosen the lines are his sets, which are only for reading.
        if (!filling_ && row >= 0 && SelectedPlayer == 0)
            LstEdit_Click(row);
    });

    auto* nameLabel = TwipsLabel(this, QStringLiteral("Label4"), 120, 120, 0, 0, {.text = LoadText(app_, 1652)});
    PN = TwipsLabel(this, QStringLiteral("PN"), 120, 360, 4200, 285, {.text = LoadText(app_, 911)});
    PN->setAccessibleName(nameLabel->text());

    entry_->placeNumbers(QStringLiteral("Label3"), LoadText(app_, 1606), 780);
    entry_->placePowerball(QStringLiteral("Label7"), LoadText(app_, 757), 3400, 1420, 4100, true);
    entry_->placeWager(QStringLiteral("Label5"), LoadText(app_, 1653), 1740, QStringLiteral("Label6"));
    entry_->PW->setText(QStringLiteral("1"));
    entry_->ChkExist->move(TwipsToPixels(120), TwipsToPixels(2400));
    entry_->ChkExist->setChecked(true);

    Label8 = new CurrencyLink(app_, this, "Label8", 120, 2760);

    ButtonRowLayout row;
    row.left = 600;
    row.top = 3840;
    row.pitch = 945;
    row.captionWidth = 900;
    // (480 - 900) / 2 = -210: a caption 900 wide is centred on a width of 480 and reaches 210 past
    // it on either side. With a pitch of 945, neighbouring captions keep 45 between them.
    row.captionLeft = (480 - 900) / 2;
    commands_ = new PictureButtonRow(app_, this, row);
    for (const CommandLook& command : kCommands)
        commands_->addButton(QLatin1String(command.picture), LoadText(app_, command.caption),
                             LoadText(app_, command.hint));
    commands_->setDefaultHint(windowTitle());
    connect(commands_, &PictureButtonRow::clicked, this, &FrmBPNum::Img_Click);

    ImgStatus = new PictureButton(QLatin1String(kPlayersPicture), this);
    ImgStatus->setObjectName(QStringLiteral("ImgStatus"));
    ImgStatus->setText(LoadText(app_, 1651));
    PlaceTwips(ImgStatus, 4560, 3960, 360, 360);
    // The button has the same effect in both states; with no player chosen it just resets the
    // boxes and lists the players again.
    connect(ImgStatus, &QAbstractButton::clicked, this, &FrmBPNum::ClearPlayerChoice);
    LbTP = TwipsLabel(this, QStringLiteral("LbTP"), 5040, 3960, 600, 240, {.text = QString()});
    auto* playersLabel = TwipsLabel(this, QStringLiteral("Label9"), 5700, 3960, 2300, 240, {.text = LoadText(app_, 1613) + QFileInfo(app_.files.BetPoolFilePath).completeBaseName()});
    LbTC = TwipsLabel(this, QStringLiteral("LbTC"), 5040, 4260, 600, 240, {.text = QString()});
    auto* setsLabel = TwipsLabel(this, QStringLiteral("Label1"), 5700, 4260, 2300, 240, {.text = LoadText(app_, 1603)});
    LbTP->setAccessibleName(playersLabel->text());
    LbTC->setAccessibleName(setsLabel->text());

    entry_->setAfterNumbers(entry_->PW);
    // No set can be typed before a player is chosen; LstEdit_Click turns the boxes on.
    entry_->setEntryEnabled(false);
    showCounts();
    FillPlayerList();
    // Armed only after the first fill, because LstEdit_Click ignores everything until then.
    events_.arm();
    CentreForm(this);
    // Runs once the event loop is reached, when the constructor has finished, so the focus is set
    // after the window's own set-up.
    QTimer::singleShot(0, this, [this] {
        SetDefaultPointer();
        LstEdit->setFocus();
    });
}

void FrmBPNum::FillPlayerList() {
    filling_ = true;
    LstEdit->clear();
    for (int p = 1; p <= app_.files.PlayerCount; ++p)
        LstEdit->addItem(PlayerListLine(app_.pool, p));
    // No line may stay current, so that picking any player, the first included, counts as a change
    // of row.
    LstEdit->setCurrentRow(-1);
    filling_ = false;
}

void FrmBPNum::showCounts() {
    // Padded with zeros to three digits: 7 players show as 007. The sets below get four, so 12
    // active and 3 inactive sets show as 0015.
    LbTP->setText(QStringLiteral("%1").arg(app_.files.PlayerCount, 3, 10, QLatin1Char('0')));
    LbTC->setText(QStringLiteral("%1").arg(app_.pool.ActiveSetCount + app_.pool.InactiveSetCount, 4, 10, QLatin1Char('0')));
}

// Ignored while a player is chosen: Clear or the status picture comes first.
void FrmBPNum::LstEdit_Click(int row) {
    if (!events_.armed() || SelectedPlayer != 0 || filling_ || row < 0 || row >= app_.files.PlayerCount)
        return;
    // Rows count from 0 and players from 1, while the pool's lists are indexed by p - 1: row 2 is
    // player 3, whose name is at index 2.
    const int p = row + 1;
    SelectedPlayer = p;
    PN->setText(app_.pool.PlayerNames.value(p - 1));
    // Kept for AddPlayerSet, which writes this status into every set added while the player stays
    // chosen.
    playerStatus_ = app_.pool.PlayerStatus.value(p - 1);
    entry_->setEntryEnabled(true);
    entry_->PW->setText(QStringLiteral("1"));
    filling_ = true;
    LstEdit->clear();
    LstEdit->addItem(ChosenPlayerLine(app_.pool, p));
    for (int s = 1; s <= app_.pool.PlayerSetCount.value(p - 1); ++s)
        LstEdit->addItem(SetListLine(app_.pool, s, app_.pool.SetStatus[p - 1][std::size_t(s - 1)],
                                     app_.pool.SetNumbers[p - 1][std::size_t(s - 1)]));
    filling_ = false;
    ImgStatus->setPicture(QLatin1String(kBackPicture));
    entry_->N.first()->setFocus();
}

void FrmBPNum::ClearPlayerChoice() {
    const auto quiet = events_.quiet();
    entry_->clearNumbers(true);
    entry_->setEntryEnabled(false);
    entry_->PW->setText(QStringLiteral("1"));
    PN->setText(LoadText(app_, 911));
    // The list is refilled while SelectedPlayer still holds the old number; filling_ blocks the
    // row signals meanwhile, and only the reset to 0 at the end lets the list choose again.
    FillPlayerList();
    ImgStatus->setPicture(QLatin1String(kPlayersPicture));
    SelectedPlayer = 0;
}

void FrmBPNum::Img_Click(int index) {
    switch (index) {
    case Help:
        SetHourglass();
        ShowHelp(app_);
        SetDefaultPointer();
        return;
    case Clear:
        ClearPlayerChoice();
        LstEdit->setFocus();
        return;
    case Random:
        if (SelectedPlayer == 0) {
            ShowMessage(app_, 10040);
            return;
        }
        entry_->pickRandomSet();
        return;
    case Add:
        AddPlayerSet();
        return;
    default:
        return;
    }
}

void FrmBPNum::AddPlayerSet() {
    if (SelectedPlayer == 0) {
        ShowMessage(app_, 10040);
        return;
    }
    const int p = SelectedPlayer;
    // The sets fill the slots without gaps, so the first free one follows the count: a player with
    // 3 sets gets slot 4. With 10 sets s becomes 11, which is over the limit, and the choice is
    // dropped.
    const int s = app_.pool.PlayerSetCount.value(p - 1) + 1;
    if (s > CurrentPool::MaxSets) {
        ShowMessage(app_, 10084, {.before = PN->text()});
        ClearPlayerChoice();
        return;
    }
    // The wager is checked before anything is copied or written.
    const std::optional<double> wager = entry_->checkEntry();
    // Nothing has been written yet, and the player stays chosen so that the entry can be
    // corrected.
    if (!wager)
        return;
    SetHourglass();
    // Handles the waiting events, such as repaints, before the file work holds up the window.
    QCoreApplication::processEvents();
    const QString path = app_.files.BetPoolFilePath;
    bool written = false;
    try {
        // The record is built before the standby rewrite begins, so an error raised here leaves
        // the file untouched and written false.
        const QByteArray record =
            PlayerSetRecord(NewSetRecord(app_, entry_->PackedSet, entry_->PackedPowerball, *wager), playerStatus_);
        written = RewriteWithStandby(app_, path, [&] {
            WriteBetPoolRecord(app_, path, BetPoolLayout::SetSlotRecord(p, s), record);
        });
    } catch (const RuntimeError& error) {
        ShowErrorMessage(app_, 10025, error);  // nothing written yet
    }
    try {
        // The pool is read again even after a failed write, so that app_.pool matches what the
        // file now holds.
        LoadBetPool(app_);
    } catch (const RuntimeError& error) {
        if (written)  // written whole: no copy was put back
            ShowFileErrorMessage(app_, 10025, error, path);
        // A pool that could not be read must not be used for the new line below, so this case
        // joins the failure path although the record is in the file.
        written = false;
    }
    if (!written) {
        ClearPlayerChoice();
    } else {
        // Only the new line is added, with its numbers taken from the reloaded pool. The player
        // stays chosen, so several sets can be entered in a row.
        LstEdit->addItem(SetListLine(app_.pool, s, playerStatus_, app_.pool.SetNumbers[p - 1][std::size_t(s - 1)]));
        {
            const auto quiet = events_.quiet();
            entry_->clearNumbers(true);
            entry_->PW->setText(QStringLiteral("1"));
        }
        entry_->N.first()->setFocus();
    }
    showCounts();
    SetDefaultPointer();
}

void FrmBPNum::mouseMoveEvent(QMouseEvent* event) {
    commands_->resetLook();
    if (app_.services.statusBar)
        app_.services.statusBar->setTips(windowTitle());
    QDialog::mouseMoveEvent(event);
}

bool FrmBPNum::eventFilter(QObject* watched, QEvent* event) {
    // Enter on a player chooses him, as a click does.
    if (watched == LstEdit && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && SelectedPlayer == 0 && LstEdit->currentRow() >= 0) {
            LstEdit_Click(LstEdit->currentRow());
            // Returning true ends the key here; passed on, Enter could also press a default button
            // of the dialog.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}
