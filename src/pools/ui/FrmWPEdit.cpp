/*
 * Runs the dialog that edits the wheel pool at app_.files.WheelPoolFilePath, showing the copy in
 * app_.pool, which must be loaded before the window is built. Choosing a row in the list fills the
 * entry boxes. Update, delete and activate-all each write through RewriteWithStandby, then go
 * through reread, which loads the pool again and puts the window back in its idle state.
 * SelectedPlayer links these steps: 0 while idle, otherwise the list row plus one, the number the
 * file functions receive. Changes the code itself makes to the boxes run under events_.quiet(), so
 * handlers that test events_.armed() ignore them.
 */
#include "pools/ui/FrmWPEdit.h"

#include "core/file_services.h"
#include "core/number_codes.h"
#include "core/safe_rewrite.h"
#include "core/safe_save.h"
#include "core/status_bar.h"
#include "core/texts.h"
#include "core/ui/link_button.h"
#include "core/ui/text_fit.h"
#include "core/ui/window_look.h"
#include "core/window_names.h"
#include "platform/clock.h"
#include "platform/file_system.h"
#include "platform/message_boxes.h"
#include "platform/runtime_error.h"
#include "pools/bet_pool_entry.h"
#include "pools/pool_window_title.h"
#include "pools/ui/currency_link.h"
#include "pools/ui/wheel_player_boxes.h"
#include "pools/wheel_player_entry.h"
#include "pools/wheel_pool_file.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QEvent>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

namespace {

constexpr int kTypedNameLength = 21;  // a longer stored name is still shown and kept whole

// Empty text counts as no digits, so the focus-out handler calls toInt only on at least one digit.
// The comparison is with '0' to '9' alone: "12" passes, while "-3", "1.5" and digits of other
// scripts do not.
bool allDigits(const QString& text) {
    if (text.isEmpty())
        return false;
    for (const QChar c : text)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    return true;
}

QLabel* countLabel(QWidget* parent, const char* name, int top, const QString& accessibleName) {
    auto* label = TwipsLabel(parent, QLatin1String(name), 6300, top, 1695, 225,
                             {.colour = LookColor::DarkBlue, .alignment = Qt::AlignRight | Qt::AlignVCenter});
    // The label's own text is a bare number, so the caption beside it is passed in as the name a
    // screen reader speaks.
    label->setAccessibleName(accessibleName);
    return label;
}

QPushButton* commandButton(QWidget* parent, const char* name, const QString& text, int left, int top, int width,
                           int height) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QLatin1String(name));
    button->setCursor(Qt::PointingHandCursor);
    // In a dialog an auto-default button takes Enter while it has the focus. With this off, Enter
    // on Delete or CmdAll does not press them; the constructor turns it on again for CmdUpdate
    // alone.
    button->setAutoDefault(false);
    PlaceTwips(button, left, top, width, height);
    return button;
}

}  // namespace

FrmWPEdit::FrmWPEdit(AppState& app, QWidget* parent)
    : FixedWindow(parent, QStringLiteral("FrmWPEdit"), 8310, 4890),
      app_(app) {
    events_.arm();  // the handlers answer from the start
    // Without tracking, move events arrive only while a mouse button is held, and mouseMoveEvent
    // would not set the tip on a plain hover.
    setMouseTracking(true);
    setWindowTitle(PoolWindowTitle(app_, app_.files.WheelPoolFilePath));

    entry_ = new WheelPlayerBoxes(app_, this, kTypedNameLength);
    auto* nameLabel = WheelHeading(this, "Label3", LoadText(app_, 1652), 225, 90, 3600);
    PlaceTwips(entry_->PN, 270, 540, 3500, 285);
    entry_->PN->setAccessibleName(nameLabel->text());
    nameLabel->setBuddy(entry_->PN);

    auto* statusLabel = WheelHeading(this, "Label2", LoadText(app_, 2753), 225, 1035, 3600);
    OpAPlayer = new QRadioButton(LoadText(app_, 1615), this);
    OpAPlayer->setObjectName(QStringLiteral("OpAPlayer"));
    OpAPlayer->move(TwipsToPixels(270), TwipsToPixels(1485));
    OpDPlayer = new QRadioButton(LoadText(app_, 1616), this);
    OpDPlayer->setObjectName(QStringLiteral("OpDPlayer"));
    OpDPlayer->move(TwipsToPixels(1620), TwipsToPixels(1485));
    for (QRadioButton* option : {OpAPlayer, OpDPlayer}) {
        option->adjustSize();
        option->setAccessibleDescription(statusLabel->text());
        // The signal is clicked, not toggled: setChecked does not emit it, so filling in a
        // player's status in LstEdit_Click does not move the focus.
        connect(option, &QRadioButton::clicked, this, [this] {
            if (events_.armed())
                LstEdit->setFocus();
        });
    }
    CmdAll = commandButton(this, "CmdAll", LoadText(app_, 2757), 2745, 1440, 1200, 330);
    CmdAll->installEventFilter(this);
    connect(CmdAll, &QPushButton::clicked, this, &FrmWPEdit::CmdAll_Click);

    auto* wagerLabel = WheelHeading(this, "Label4", LoadText(app_, 2754), 225, 1890, 3600);
    PlaceTwips(entry_->PW, 270, 2385, 1100, 285);
    entry_->PW->setAccessibleName(wagerLabel->text());
    wagerLabel->setBuddy(entry_->PW);
    TwipsLabel(this, QStringLiteral("Label5"), 1485, 2430, 0, 0, {.text = LoadText(app_, 1611)});

    Label6 = new CurrencyLink(app_, this, "Label6", 270, 2700);
    Label6->setColour(LookColor::DarkBlue);

    auto* dateLabel = WheelHeading(this, "Label7", LoadText(app_, 2755), 225, 3060, 3600);
    auto* formatLabel = TwipsLabel(this, QStringLiteral("Label8"), 2070, 3645, 0, 0, {.text = LoadText(app_, 2756)});
    TxtYear = dateBox("TxtYear", 4, 270);
    TxtMonth = dateBox("TxtMonth", 2, 945);
    TxtDay = dateBox("TxtDay", 2, 1440);
    // dateBox makes each box 420 twips wide. The four-digit year is widened to 600 and so ends at
    // 870, short of the month box at 945.
    PlaceTwips(TxtYear, 270, 3510, 600, 285);
    for (QLineEdit* box : {TxtYear, TxtMonth, TxtDay}) {
        box->setAccessibleName(dateLabel->text());
        box->setAccessibleDescription(formatLabel->text());
    }

    entry_->ChkExist->move(TwipsToPixels(270), TwipsToPixels(4095));
    entry_->ChkFormat->move(TwipsToPixels(270), TwipsToPixels(4455));
    entry_->ChkExist->setChecked(false);
    entry_->ChkFormat->setChecked(true);
    for (QCheckBox* box : {entry_->ChkExist, entry_->ChkFormat})
        connect(box, &QCheckBox::clicked, this, [this] {
            if (events_.armed())
                LstEdit->setFocus();
        });

    auto* contentLabel = WheelHeading(this, "Label1", LoadText(app_, 1604), 4095, 135, 3900);
    LstEdit = new QListWidget(this);
    LstEdit->setObjectName(QStringLiteral("LstEdit"));
    LstEdit->setAccessibleName(contentLabel->text());
    LstEdit->setFont(QFont(QStringLiteral("Arial"), 8));
    LstEdit->setCursor(Qt::PointingHandCursor);
    PlaceTwips(LstEdit, 4140, 540, 3855, 2730);
    FitListToLines(LstEdit);
    // A mouse click on a new row reaches LstEdit_Click twice, here and through the selection
    // signal below; the second call fills in the same values. A click on the row already chosen
    // comes only this way, and puts the stored values back over anything typed.
    connect(LstEdit, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) { LstEdit_Click(LstEdit->row(item)); });
    // The arrow keys choose a player as a click does.
    connect(LstEdit, &QListWidget::itemSelectionChanged, this, [this] {
        // The signal also comes when the selection is emptied, and then there is no row to pass
        // on.
        const QList<QListWidgetItem*> chosen = LstEdit->selectedItems();
        if (!chosen.isEmpty())
            LstEdit_Click(LstEdit->row(chosen.first()));
    });

    auto* activeLabel = TwipsLabel(this, QStringLiteral("Label9"), 4140, 3375, 0, 0, {.text = LoadText(app_, 1556)});
    auto* inactiveLabel = TwipsLabel(this, QStringLiteral("Label11"), 4140, 3600, 0, 0, {.text = LoadText(app_, 1561)});
    auto* wagersLabel = TwipsLabel(this, QStringLiteral("Label10"), 4140, 3825, 0, 0, {.text = LoadText(app_, 2402)});
    LbTAPlayers = countLabel(this, "LbTAPlayers", 3375, activeLabel->text());
    LbTDPlayers = countLabel(this, "LbTDPlayers", 3600, inactiveLabel->text());
    LbTPart = countLabel(this, "LbTPart", 3825, wagersLabel->text());

    CmdDelete = commandButton(this, "CmdDelete", LoadText(app_, 2751), 4140, 4185, 1485, 495);
    connect(CmdDelete, &QPushButton::clicked, this, &FrmWPEdit::CmdDelete_Click);
    CmdUpdate = commandButton(this, "CmdUpdate", LoadText(app_, 2752), 5715, 4185, 2280, 495);
    CmdUpdate->setDefault(true);
    CmdUpdate->setAutoDefault(true);
    connect(CmdUpdate, &QPushButton::clicked, this, &FrmWPEdit::UpdateWheelPlayer);

    const QList<QWidget*> order = {LstEdit,   entry_->PN, OpAPlayer,        OpDPlayer,         CmdAll,
                                   entry_->PW, Label6,     TxtYear,          TxtMonth,          TxtDay,
                                   CmdUpdate,  CmdDelete,  entry_->ChkExist, entry_->ChkFormat};
    // Each call puts the second widget right after the first in the tab chain, so the pairs have
    // to be linked from front to back for the list above to become the tab order.
    for (qsizetype i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);

    CentreForm(this);
    // The reset touches the boxes, buttons, list and totals, so it has to follow their creation.
    ResetWheelEditWindow();
    LstEdit->setFocus();
    SetDefaultPointer();  // the command showed the hourglass
}

// The event filter gives the box its digit check, its padding on leaving and Enter as a step to
// the next field. The maximum length also cuts pasted text, which keeps the number small enough
// for toInt.
QLineEdit* FrmWPEdit::dateBox(const char* name, int maxLength, int left) {
    auto* box = new QLineEdit(this);
    box->setObjectName(QLatin1String(name));
    box->setMaxLength(maxLength);
    PlaceTwips(box, left, 3510, 420, 285);
    box->installEventFilter(this);
    return box;
}

void FrmWPEdit::setOptionsEnabled(bool enabled) {
    OpAPlayer->setEnabled(enabled);
    OpDPlayer->setEnabled(enabled);
}

// Puts the window in its idle state: nobody chosen, entry boxes off, list and totals drawn from
// app_.pool. It does not load the pool itself, so after a write reread must load it first.
void FrmWPEdit::ResetWheelEditWindow() {
    const auto quiet = events_.quiet();
    entry_->PW->clear();
    SetBoxEnabled(entry_->PW, false);
    SetBoxEnabled(entry_->PN, false);  // before its text: leaving it formats a name
    // LstEdit_Click may have raised the limit for a long stored name; it returns to 21 here before
    // the next text is set.
    entry_->PN->setMaxLength(kTypedNameLength);
    entry_->PN->setText(LoadText(app_, 911));
    for (QLineEdit* box : {TxtYear, TxtMonth, TxtDay})
        SetBoxEnabled(box, false);
    setOptionsEnabled(false);
    // Qt does not let the checked button of an exclusive group be unchecked. Exclusivity is
    // therefore lifted while both are cleared; otherwise the last player's status would stay
    // marked with nobody chosen.
    OpAPlayer->setAutoExclusive(false);
    OpDPlayer->setAutoExclusive(false);
    OpAPlayer->setChecked(false);
    OpDPlayer->setChecked(false);
    OpAPlayer->setAutoExclusive(true);
    OpDPlayer->setAutoExclusive(true);

    // The creation date as the file holds it now.
    TxtYear->clear();
    TxtMonth->clear();
    TxtDay->clear();
    try {
        const QByteArray content = ReadWholeFile(*app_.services.fileSystem, app_.files.WheelPoolFilePath);
        // The date code is the four bytes at offsets 32 to 35. The boxes are filled only after the
        // read and the decoding have both succeeded, so an exception leaves all three empty, not a
        // part of a date.
        const QDate created = DecodeDateCode(content.mid(32, 4));
        TxtYear->setText(QString::number(created.year()));
        TxtMonth->setText(QString::number(created.month()));
        TxtDay->setText(QString::number(created.day()));
    } catch (const RuntimeError&) {
        // An unreadable header leaves the boxes empty: Update then asks for a date (10012).
    }

    LstEdit->clear();
    // WheelPlayerLine counts players from 1, list rows count from 0: row 0 shows player 1.
    // LstEdit_Click relies on this match, so the list must not be sorted or filtered.
    for (int i = 1; i <= app_.pool.PlayerNames.size(); ++i)
        LstEdit->addItem(WheelPlayerLine(app_.pool, i));
    LstEdit->setCurrentRow(-1);
    LstEdit->clearSelection();
    if (LstEdit->count() == 0)
        CmdAll->setEnabled(false);

    LbTAPlayers->setText(QString::number(app_.pool.ActivePlayerCount));
    LbTDPlayers->setText(QString::number(app_.pool.InactivePlayerCount));
    LbTPart->setText(WheelWagerTotalText(app_, app_.pool.ActiveWagerTotal));

    // With 0 here UpdateWheelPlayer and CmdDelete_Click return at once, even if they are called
    // other than by their disabled buttons.
    SelectedPlayer = 0;
    CmdUpdate->setEnabled(false);
    CmdDelete->setEnabled(false);
}

// Makes the player on this row the one to edit and shows the values held in app_.pool. Calls made
// while events are quiet, such as those the reset sets off, and rows outside the name list change
// nothing.
void FrmWPEdit::LstEdit_Click(int row) {
    if (!events_.armed() || app_.files.PlayerCount == 0 || row < 0 || row >= app_.pool.PlayerNames.size())
        return;
    SelectedPlayer = row + 1;
    const QString name = app_.pool.PlayerNames.at(row);
    // setText cuts to the maximum length, so the limit must be raised first. A stored name of 30
    // characters raises it to 30; one of 10 leaves it at 21.
    entry_->PN->setMaxLength(qMax(kTypedNameLength, int(name.size())));
    const auto quiet = events_.quiet();
    entry_->PN->setText(name);
    // value() gives a default wager if the wager list is shorter than the name list, where at()
    // would be out of range; the row was checked against the names only.
    entry_->PW->setText(WheelWagerBoxText(app_, app_.pool.WheelPlayerWagers.value(row)));
    SetBoxEnabled(entry_->PN, true);
    SetBoxEnabled(entry_->PW, true);
    setOptionsEnabled(true);
    CmdUpdate->setEnabled(true);
    CmdDelete->setEnabled(true);
    // The creation date belongs to the whole pool, but it is written together with a player by
    // UpdateWheelPlayer, so its boxes open only once a player is chosen.
    for (QLineEdit* box : {TxtYear, TxtMonth, TxtDay})
        SetBoxEnabled(box, true);
    // Status 1 is active and any other value counts as inactive. The buttons are exclusive, so
    // checking one clears the other.
    if (app_.pool.PlayerStatus.value(row) == 1)
        OpAPlayer->setChecked(true);
    else
        OpDPlayer->setChecked(true);
}

// A missing part and an impossible date both stop the update, but differ in what they leave
// behind: a missing part replaces all three boxes with today's date, an impossible date stays as
// typed for correction.
int FrmWPEdit::CheckCreationDate() {
    if (TxtYear->text().trimmed().isEmpty() || TxtMonth->text().trimmed().isEmpty() ||
        TxtDay->text().trimmed().isEmpty()) {
        ShowMessage(app_, 10012);
        const QDate today = app_.services.clock->today();
        // Day and month are padded to two digits, as the focus-out handler does: day 7 shows as
        // "07".
        TxtDay->setText(QStringLiteral("%1").arg(today.day(), 2, 10, QLatin1Char('0')));
        TxtMonth->setText(QStringLiteral("%1").arg(today.month(), 2, 10, QLatin1Char('0')));
        TxtYear->setText(QStringLiteral("%1").arg(today.year(), 4, 10, QLatin1Char('0')));
        // Today's date is only offered. The update stops here, and the user has to press Update
        // again to accept it.
        return -1;
    }
    // A three-digit year is refused too: a date code cannot keep it.
    const std::optional<QDate> date = CreationDate(TxtYear->text(), TxtMonth->text(), TxtDay->text());
    if (!date) {
        ShowMessage(app_, 10012);
        return -1;
    }
    // Shows the year as CreationDate read it, and UpdateWheelPlayer then parses the boxes again
    // from this text.
    TxtYear->setText(QString::number(date->year()));
    return 0;
}

// Checks name, wager, player and date in turn and writes only when all have passed. A refused
// name, wager or date leaves the player chosen and the boxes open for correction.
void FrmWPEdit::UpdateWheelPlayer() {
    if (SelectedPlayer < 1 || !entry_->checkName())
        return;
    // Must come before the name is read from the box below, so that the text written is the one
    // this rule leaves.
    entry_->applyNameRule();
    const std::optional<QString> wager = entry_->readWager();
    if (!wager)
        return;
    // Here -1 ends the edit: the window goes idle with nothing written, and the player has to be
    // chosen again.
    if (entry_->playerExists() == -1) {
        ResetWheelEditWindow();
        return;
    }
    if (CheckCreationDate() == -1)
        return;
    const std::optional<QDate> date = CreationDate(TxtYear->text(), TxtMonth->text(), TxtDay->text());
    const QString path = app_.files.WheelPoolFilePath;
    const int player = SelectedPlayer;
    const int status = OpAPlayer->isChecked() ? 1 : 0;
    const QString name = entry_->PN->text();
    SetHourglass();
    // The leading :: reaches the free function that writes the file; without it the name would
    // mean this member function.
    const bool written = RewriteWithStandby(app_, path, [&] {
        ::UpdateWheelPlayer(app_, path, player, status, name, *wager, DateCode(*date));
    });
    reread(written);
    LstEdit->setFocus();
}

// Asks before deleting. DefaultButton2 puts the default on No, so a stray Enter keeps the player.
void FrmWPEdit::CmdDelete_Click() {
    if (SelectedPlayer < 1)
        return;
    const QString name = app_.pool.PlayerNames.value(SelectedPlayer - 1);
    if (ShowMessage(app_, 10109,
                    {.inBar = name, .buttons = MsgBox::YesNo | MsgBox::IconQuestion | MsgBox::DefaultButton2}) == MsgBox::NoPressed)
        return;
    DeleteWheelPlayer();
}

// Deletes without asking and without checking SelectedPlayer; a caller other than CmdDelete_Click
// must make sure a player is chosen.
void FrmWPEdit::DeleteWheelPlayer() {
    const QString path = app_.files.WheelPoolFilePath;
    const int player = SelectedPlayer;
    SetHourglass();
    const bool written = RewriteWithStandby(app_, path, [&] { RemoveWheelPlayer(app_, path, player); });
    reread(written);
}

// Acts on the whole pool, so no player need be chosen. After Yes, reread resets the window and an
// edit not yet written is dropped; after No, it stays in the boxes.
void FrmWPEdit::CmdAll_Click() {
    if (ShowMessage(app_, 10166,
                    {.buttons = MsgBox::YesNo | MsgBox::IconQuestion | MsgBox::DefaultButton2}) != MsgBox::NoPressed) {
        const QString path = app_.files.WheelPoolFilePath;
        SetHourglass();
        const bool written = RewriteWithStandby(app_, path, [&] { SetAllWheelPlayersActive(app_, path); });
        reread(written);
    }
    LstEdit->setFocus();
}

// Loads the pool even when the write failed, so that app_.pool follows what the file now holds.
// The reset comes in either case: a player number kept across a deletion could point to someone
// else.
void FrmWPEdit::reread(bool written) {
    try {
        LoadWheelPool(app_);
    } catch (const RuntimeError& error) {
        if (written)  // written whole: no copy was put back
            ShowFileErrorMessage(app_, 10025, error, app_.files.WheelPoolFilePath);
    }
    ResetWheelEditWindow();
    SetDefaultPointer();
}

void FrmWPEdit::mouseMoveEvent(QMouseEvent* event) {
    if (app_.services.statusBar)
        app_.services.statusBar->setTips(windowTitle());
    QDialog::mouseMoveEvent(event);
}

// For CmdAll the filter only sets a tip and lets the event go on. For the date boxes it can also
// swallow a key: returning true keeps it from the box and from the dialog.
bool FrmWPEdit::eventFilter(QObject* watched, QEvent* event) {
    if (watched == CmdAll) {
        if ((event->type() == QEvent::Enter || event->type() == QEvent::FocusIn) && app_.services.statusBar)
            app_.services.statusBar->setTips(LoadText(app_, 22751));
        return QDialog::eventFilter(watched, event);
    }
    auto* box = qobject_cast<QLineEdit*>(watched);
    if (box != TxtYear && box != TxtMonth && box != TxtDay)
        return QDialog::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::FocusIn:
        // Selecting is put off until the current event is done, since the mouse press that gave
        // the focus would otherwise set the cursor and drop the selection. With box as context,
        // the call is cancelled if the box is destroyed first.
        QTimer::singleShot(0, box, [box] { box->selectAll(); });
        break;
    case QEvent::FocusOut: {
        const QString text = box->text().trimmed();
        if (!allDigits(text))
            break;  // empty, or pasted text that Update refuses
        // The year goes through ExpandTwoDigitYear; month and day are padded, so "3" becomes "03".
        if (box == TxtYear)
            box->setText(QString::number(ExpandTwoDigitYear(text.toInt())));
        else
            box->setText(QStringLiteral("%1").arg(text.toInt(), 2, 10, QLatin1Char('0')));
        break;
    }
    case QEvent::KeyPress: {
        auto* key = static_cast<QKeyEvent*>(event);
        // Enter moves to the next field and stops here; passed on, it would press the default
        // button, Update.
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            focusNextChild();
            return true;
        }
        const QString text = key->text();
        // Keys without text, Backspace and Ctrl or Alt combinations go to the box, so pasting
        // works. Pasted text is thus not checked here but in CheckCreationDate.
        if (text.isEmpty() || key->key() == Qt::Key_Backspace ||
            (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
            break;
        if (text.at(0) < QLatin1Char('0') || text.at(0) > QLatin1Char('9')) {
            ShowMessage(app_, 10062);
            box->setFocus();
            return true;
        }
        break;
    }
    default:
        break;
    }
    return QDialog::eventFilter(watched, event);
}
