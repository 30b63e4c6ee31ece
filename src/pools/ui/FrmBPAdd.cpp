/*
 * Collects one new bet pool player in memory and writes him to the pool file in a single step. A
 * typed name unlocks the entry, a count label sets how many sets he will have, and each press of
 * Add packs one set into PendingSets and shows it in the list. When the entered count reaches the
 * wanted one, the same button turns into the finishing button, which appends the player, loads the
 * pool again and empties the window for the next one. Closing the window asks first while entered
 * sets are waiting.
 */
#include "pools/ui/FrmBPAdd.h"

#include "core/file_services.h"
#include "core/number_codes.h"
#include "core/safe_rewrite.h"
#include "core/status_bar.h"
#include "core/texts.h"
#include "core/ui/link_button.h"
#include "core/ui/text_fit.h"
#include "core/ui/window_look.h"
#include "core/window_names.h"
#include "platform/clock.h"
#include "platform/message_boxes.h"
#include "platform/runtime_error.h"
#include "pools/bet_pool_entry.h"
#include "pools/bet_pool_file.h"
#include "pools/pool_window_title.h"
#include "pools/ui/currency_link.h"
#include "pools/ui/set_entry_group.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QEvent>
#include <QFileInfo>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>

namespace {

struct CommandLook {
    int caption;
    int hint;
    const char* picture;
};
// The rows stand in the order of the Command values: kCommands[Add] is read by that index, and the
// buttons made from this table are addressed by the same numbers. A new command has to take the
// same place in both.
constexpr CommandLook kCommands[] = {
    {Txt(1952), Txt(21605), ":/pictures/command_undo.svg"},
    {Txt(1264), Txt(21603), ":/pictures/command_clear.svg"},
    {Txt(1266), Txt(21602), ":/pictures/toolbar_pick.svg"},
    {Txt(1267), Txt(21604), ":/pictures/command_add.svg"},
};
// The value goes through ColorFromBgr, so red is the lowest byte; read as RGB the same number
// would be blue.
constexpr quint32 kRed = 0x0000FF;  // &H0000FF
constexpr const char* kFinishPicture = ":/pictures/wizard_save.svg";
constexpr const char* kSetsHiddenPicture = ":/pictures/status_add.svg";
constexpr const char* kSetsShownPicture = ":/pictures/status_edit.svg";

}  // namespace

FrmBPAdd::FrmBPAdd(AppState& app, QWidget* parent)
    : FixedWindow(parent, QStringLiteral("FrmBPAdd"), 8040, 5760),
      app_(app) {
    setMouseTracking(true);
    setWindowTitle(PoolWindowTitle(app_, app_.files.BetPoolFilePath));
    // The list holds MaxSets records from the start, blank ones being filled with spaces, so
    // AddBetPlayer can assign by index without growing it.
    for (int i = 0; i < CurrentPool::MaxSets; ++i)
        PendingSets << QByteArray(BetPoolRecord::Length, ' ');

    entry_ = new SetEntryGroup(app_, this);
    auto* nameLabel = TwipsLabel(this, QStringLiteral("Label6"), 120, 120, 0, 0, {.text = LoadText(app_, 1608)});
    PlaceTwips(entry_->PN, 120, 360, 3000, 285);
    entry_->PN->setAccessibleName(nameLabel->text());
    nameLabel->setBuddy(entry_->PN);
    TwipsLabel(this, QStringLiteral("Label8"), 3240, 400, 0, 0, {.text = LoadText(app_, 1610)});

    auto* countLabel = TwipsLabel(this, QStringLiteral("Label5"), 120, 720, 0, 0, {.text = LoadText(app_, 1607)});
    for (int i = 1; i <= CurrentPool::MaxSets; ++i) {
        auto* label = new QPushButton(QString::number(i), this);
        label->setObjectName(QStringLiteral("Cb_%1").arg(i));
        label->setFlat(true);
        label->setAutoFillBackground(true);
        label->setAccessibleName(countLabel->text() + QLatin1Char(' ') + QString::number(i));
        // Label i starts 225 twips after the one before: label 1 at 120, label 4 at 795. With a
        // width of 210 this leaves a gap of 15.
        PlaceTwips(label, 120 + 225 * (i - 1), 960, 210, 255);
        label->setCursor(Qt::PointingHandCursor);
        connect(label, &QPushButton::clicked, this, [this, i] { Cb_Click(i); });
        Cb << label;
    }

    entry_->placeNumbers(QStringLiteral("Label4"), LoadText(app_, 1606), 1380);
    entry_->placePowerball(QStringLiteral("Label10"), LoadText(app_, 757), 3400, 1660, 4100, true);
    entry_->placeWager(QStringLiteral("Label7"), LoadText(app_, 1609), 2040, QStringLiteral("Label9"));
    TwipsLabel(this, QStringLiteral("Label3"), 120, 2640, 4300, 480, {.text = LoadText(app_, 1605), .wordWrap = true});
    entry_->ChkExist->move(TwipsToPixels(120), TwipsToPixels(3180));
    entry_->ChkFormat->move(TwipsToPixels(120), TwipsToPixels(3480));
    entry_->ChkExist->setChecked(true);
    entry_->ChkFormat->setChecked(true);
    // The currency: a clickable text that opens the preferences.
    Label11 = new CurrencyLink(app_, this, "Label11", 120, 3840);

    ButtonRowLayout row;
    row.left = 600;
    row.top = 4440;
    row.pitch = 945;
    row.captionWidth = 900;
    // This gives -210: a caption of 900 centred on a width of 480 starts 210 to the left of it.
    row.captionLeft = (480 - 900) / 2;
    commands_ = new PictureButtonRow(app_, this, row);
    for (const CommandLook& command : kCommands)
        commands_->addButton(QLatin1String(command.picture), LoadText(app_, command.caption),
                             LoadText(app_, command.hint));
    commands_->setDefaultHint(windowTitle());
    connect(commands_, &PictureButtonRow::clicked, this, &FrmBPAdd::Img_Click);

    auto* contentLabel = TwipsLabel(this, QStringLiteral("Label2"), 4560, 120, 0, 0, {.text = LoadText(app_, 1604)});
    LstEdit = new QListWidget(this);
    LstEdit->setObjectName(QStringLiteral("LstEdit"));
    LstEdit->setAccessibleName(contentLabel->text());
    PlaceTwips(LstEdit, 4560, 360, 3360, 3600);
    FitListToLines(LstEdit);
    HideLst = new QFrame(this);
    HideLst->setObjectName(QStringLiteral("HideLst"));
    HideLst->setFrameShape(QFrame::Box);
    HideLst->setAutoFillBackground(true);
    // The frame has the exact place of LstEdit, so it can stand in for the list while that is
    // being filled.
    PlaceTwips(HideLst, 4560, 360, 3360, 3600);
    LbStby = new QLabel(LoadText(app_, 1452), HideLst);
    LbStby->setObjectName(QStringLiteral("LbStby"));
    LbStby->setAlignment(Qt::AlignCenter);
    LbStby->setGeometry(HideLst->rect());
    HideLst->hide();
    ImgStatus = new PictureButton(QLatin1String(kSetsHiddenPicture), this);
    ImgStatus->setObjectName(QStringLiteral("ImgStatus"));
    ImgStatus->setText(LoadText(app_, 1603));
    PlaceTwips(ImgStatus, 4560, 4020, 360, 360);
    connect(ImgStatus, &QAbstractButton::clicked, this, &FrmBPAdd::ImgStatus_Click);

    LbTP = TwipsLabel(this, QStringLiteral("LbTP"), 4560, 4500, 600, 240, {.text = QString(), .wordWrap = true});
    Label12 = TwipsLabel(this, QStringLiteral("Label12"), 5220, 4500, 2700, 240, {.text = LoadText(app_, 1613) + QFileInfo(app_.files.BetPoolFilePath).completeBaseName(), .wordWrap = true});
    LbTC = TwipsLabel(this, QStringLiteral("LbTC"), 4560, 4800, 600, 240, {.text = QString(), .wordWrap = true});
    TwipsLabel(this, QStringLiteral("Label1"), 5220, 4800, 2700, 240, {.text = LoadText(app_, 1603), .wordWrap = true});
    LbTP->setAccessibleName(Label12->text());

    entry_->setAfterNumbers(entry_->PW);
    connect(entry_, &SetEntryGroup::nameChanged, this, &FrmBPAdd::nameChanged);

    // The keyboard's order.
    QList<QWidget*> order = {entry_->PN};
    for (QPushButton* label : std::as_const(Cb))
        order << label;
    for (QLineEdit* box : std::as_const(entry_->N))
        order << box;
    order << entry_->Pb << entry_->PW << entry_->ChkExist << entry_->ChkFormat << Label11;
    for (int i = 0; i < commands_->count(); ++i)
        order << commands_->button(i);
    order << LstEdit << ImgStatus;
    // Qt sets the tab order in pairs, so the chain is built from the first widget to the last,
    // each pair starting where the previous one ended.
    for (int i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);

    CentreForm(this);
    WantedSetCount = 1;
    EnteredSetCount = 0;
    for (int i = 1; i <= CurrentPool::MaxSets; ++i)
        colourCount(i, LookColor::Background, LookColor::Black);
    colourCount(1, LookColor::Black, LookColor::White);
    entry_->PW->setText(QStringLiteral("1"));
    entry_->setEntryEnabled(false);
    countLock_ = true;
    playerLinePending_ = true;
    setsShown_ = false;
    ReadyToFinish = false;
    showCounts();
    entry_->PN->setFocus();

    SetHourglass();
    // The first fill waits so that the window can be shown before it. With this as the context
    // object, Qt drops the call if the window is destroyed earlier.
    QTimer::singleShot(app_.services.clock->delay(750), this, [this] {
        FillPoolContentList(false);
        SetDefaultPointer();
    });
}

// Takes i counted from 1, as on the labels; value() gives a null pointer for a number outside the
// list, and the call then does nothing.
void FrmBPAdd::colourCount(int i, quint32 back, quint32 text) {
    QPushButton* label = Cb.value(i - 1);
    if (!label)
        return;
    label->setStyleSheet(QStringLiteral("QPushButton { background-color: %1; color: %2; border: none; }")
                             .arg(ColorFromBgr(back).name(), ColorFromBgr(text).name()));
    // The background is also kept as a property, because Cb_Click has to ask for it later and the
    // style sheet holds it only as text.
    label->setProperty("countColour", QVariant::fromValue(back));
}

// Pads with zeros to a fixed width: 7 players read 007 and 42 sets read 0042. A longer number is
// shown whole. Both values come from app_, so call this after the pool has been loaded.
void FrmBPAdd::showCounts() {
    LbTP->setText(QStringLiteral("%1").arg(app_.files.PlayerCount, 3, 10, QLatin1Char('0')));
    LbTC->setText(QStringLiteral("%1").arg(app_.pool.ActiveSetCount + app_.pool.InactiveSetCount, 4, 10, QLatin1Char('0')));
}

void FrmBPAdd::nameChanged(const QString& text) {
    if (!text.isEmpty()) {
        entry_->setEntryEnabled(true);
        // The count opens only while no set is stored. Changing the name after the first set must
        // not let the wanted count move.
        if (EnteredSetCount == 0)
            countLock_ = false;
        // Switching the set display refills the list from the loaded pool, which would drop the
        // lines of the pending sets.
        ImgStatus->setEnabled(false);
    } else {
        entry_->setEntryEnabled(false);
        entry_->PW->setText(QStringLiteral("1"));
        countLock_ = true;
        ImgStatus->setEnabled(true);
    }
}

void FrmBPAdd::Cb_Click(int i) {
    if (countLock_ || i < 1 || i > CurrentPool::MaxSets)
        return;
    // Only a label still marked black is put back. Going from 1 to 4, label 1 returns to the plain
    // background before label 4 turns black.
    if (WantedSetCount != i && Cb[WantedSetCount - 1]->property("countColour").toUInt() == LookColor::Black)
        colourCount(WantedSetCount, LookColor::Background, LookColor::Black);
    WantedSetCount = i;
    colourCount(i, LookColor::Black, LookColor::White);
}

// Rebuilds the list from app_.pool alone; sets that are still pending are not in it. A player with
// status 1 gets (+), one with another status (-). With listSets, the lines of his sets follow his
// name.
void FrmBPAdd::FillPoolContentList(bool listSets) {
    setEnabled(false);
    HideLst->show();
    HideLst->raise();
    LstEdit->hide();
    // Lets the standby frame be painted before the fill blocks the event loop. The window is
    // disabled first, so clicks handled here cannot start another command on it.
    QCoreApplication::processEvents();
    LstEdit->clear();
    const CurrentPool& pool = app_.pool;
    for (int p = 0; p < pool.PlayerNames.size(); ++p) {
        LstEdit->addItem((pool.PlayerStatus.value(p) == 1 ? QStringLiteral("(+) ") : QStringLiteral("(-) ")) +
                         pool.PlayerNames[p]);
        if (listSets) {
            // The count is capped at MaxSets, so a larger number in the pool data does not lead
            // past the set arrays.
            for (int s = 0; s < pool.PlayerSetCount.value(p) && s < CurrentPool::MaxSets; ++s)
                LstEdit->addItem(SetListLine(pool, s + 1, pool.SetStatus[p][s], pool.SetNumbers[p][s]));
        }
    }
    if (LstEdit->count() > 0)
        LstEdit->setCurrentRow(LstEdit->count() - 1);
    LstEdit->show();
    HideLst->hide();
    setEnabled(true);
    SetDefaultPointer();
}

void FrmBPAdd::ImgStatus_Click() {
    setsShown_ = !setsShown_;
    FillPoolContentList(setsShown_);
    ImgStatus->setPicture(QLatin1String(setsShown_ ? kSetsShownPicture : kSetsHiddenPicture));
}

// Expects EnteredSetCount to be raised already, since it shows the record at EnteredSetCount - 1.
// The player's own line is written once, ahead of his first set.
void FrmBPAdd::ListPendingSet() {
    if (playerLinePending_) {
        LstEdit->addItem(QStringLiteral("(+) ") + entry_->PN->text());
        playerLinePending_ = false;
    }
    // Joins the first 1 + PoolNumbersPerPlay bytes with the byte at offset 11, leaving out the
    // positions between. With 5 numbers per play that is bytes 0 to 5 and then byte 11, 7 bytes in
    // all, so a pending set can go through the same SetListLine as a stored one.
    QByteArray stored = PendingSets[EnteredSetCount - 1].mid(0, 1 + app_.pool.PoolNumbersPerPlay) +
                        PendingSets[EnteredSetCount - 1].mid(11, 1);
    LstEdit->addItem(SetListLine(app_.pool, EnteredSetCount, 1, stored));
    LstEdit->setCurrentRow(LstEdit->count() - 1);
}

void FrmBPAdd::Img_Click(int command) {
    switch (command) {
    case Reset:
        // The question comes only when sets would be lost, and its default button is No, so a
        // hasty Enter keeps them.
        if (EnteredSetCount != 0 &&
            ShowMessage(app_, 10170,
                        {.buttons = MsgBox::YesNo | MsgBox::IconQuestion | MsgBox::DefaultButton2}) != MsgBox::YesPressed)
            return;
        ResetNewPlayer();
        break;
    case Clear:
        entry_->clearNumbers(false);
        break;
    case Random:
        if (!entry_->hasName())
            return;
        entry_->pickRandomSet();
        break;
    case Add:
        AddBetPlayer();
        break;
    default:
        break;
    }
}

// One press stores one set or, once all are there, writes the player. With 3 sets wanted, presses
// 1 to 3 fill records 0 to 2 and press 4 calls finish(). A full pool, a missing name or a refused
// entry returns before anything is changed.
void FrmBPAdd::AddBetPlayer() {
    if (ReadyToFinish) {
        finish();
        return;
    }
    if (app_.files.PlayerCount >= BetPoolLayout::MaxPlayers) {
        ShowMessage(app_, 10066);
        return;
    }
    if (!entry_->hasName())
        return;
    const std::optional<double> wager = entry_->checkEntry();
    if (!wager)
        return;
    entry_->applyNameRule();
    // Locked before the counter moves: if the wanted count could still drop below EnteredSetCount,
    // the equality test below would be missed and the button would not turn into the finishing
    // one.
    countLock_ = true;
    ++EnteredSetCount;
    PendingSets[EnteredSetCount - 1] = NewSetRecord(app_, entry_->PackedSet, entry_->PackedPowerball, *wager);
    ListPendingSet();
    if (EnteredSetCount == WantedSetCount) {
        ReadyToFinish = true;
        commands_->setCaption(Add, LoadText(app_, 1110));
        commands_->setPicture(Add, QLatin1String(kFinishPicture));
    } else {
        entry_->clearNumbers(true);
        for (QPushButton* label : std::as_const(Cb))
            label->setCursor(Qt::ArrowCursor);  // the count is fixed now
        // Marks the label of the set just stored. With 3 wanted, labels 1 and 2 turn red in turn,
        // while label 3 stays black because the last set takes the other branch.
        colourCount(EnteredSetCount, kRed, LookColor::White);
        entry_->N.first()->setFocus();
    }
}

void FrmBPAdd::finish() {
    // No nameless player reaches the file: the name is checked again as it stands now.
    if (!entry_->hasName())
        return;
    entry_->applyNameRule();
    const QString path = app_.files.BetPoolFilePath;
    const QString name = entry_->PN->text();
    // The whole list goes to AppendBetPlayer, blank records included; with 3 sets entered, records
    // 3 and up are still spaces.
    const QList<QByteArray> sets = PendingSets;
    SetHourglass();
    const bool written = RewriteWithStandby(app_, path, [&] { AppendBetPlayer(app_, path, name, sets); });
    // ReadyToFinish is still set at this point, so a press accepted during the pause would append
    // the same player again.
    setEnabled(false);
    Pause(app_, 0.3);
    setEnabled(true);
    try {
        LoadBetPool(app_);
    } catch (const RuntimeError& error) {
        if (written)  // written whole: no copy was put back
            ShowFileErrorMessage(app_, 10025, error, path);
    }
    // Has to follow LoadBetPool, because both the list and the counts are taken from the loaded
    // pool. It runs after a failed write as well, so the entered sets are dropped then too.
    ResetNewPlayer();
    showCounts();
    SetDefaultPointer();
}

// Puts back every part of the entry state together: boxes, records, labels, list, counters and the
// Add button. ReadyToFinish and the button's look must change together, or the button would show
// one action and do the other.
void FrmBPAdd::ResetNewPlayer() {
    entry_->PW->setText(QStringLiteral("1"));
    entry_->PN->clear();
    entry_->Pb->clear();
    entry_->clearNumbers(true);
    entry_->setEntryEnabled(false);
    for (QByteArray& set : PendingSets)
        set = QByteArray(BetPoolRecord::Length, ' ');
    for (int i = 1; i <= CurrentPool::MaxSets; ++i) {
        colourCount(i, LookColor::Background, LookColor::Black);
        Cb[i - 1]->setCursor(Qt::PointingHandCursor);
    }
    // The refill also removes the lines that ListPendingSet added for the player given up or just
    // written.
    FillPoolContentList(false);
    ImgStatus->setPicture(QLatin1String(kSetsHiddenPicture));
    setsShown_ = false;
    // Must stay after the name box is cleared, since an empty name reported to nameChanged sets
    // the lock again.
    countLock_ = false;
    WantedSetCount = 1;
    colourCount(1, LookColor::Black, LookColor::White);
    EnteredSetCount = 0;
    playerLinePending_ = true;
    ReadyToFinish = false;
    commands_->setCaption(Add, LoadText(app_, 1267));
    commands_->setPicture(Add, QLatin1String(kCommands[Add].picture));
    entry_->PN->setFocus();
}

// True when nothing is pending or the user agrees to lose the entered sets. Both ways out,
// closeEvent and reject, ask through here.
bool FrmBPAdd::mayClose() {
    if (EnteredSetCount == 0)
        return true;
    return ShowMessage(app_, 10171,
                       {.buttons = MsgBox::YesNo | MsgBox::IconQuestion | MsgBox::DefaultButton2}) == MsgBox::YesPressed;
}

void FrmBPAdd::closeEvent(QCloseEvent* event) {
    if (!closing_ && !mayClose()) {
        event->ignore();
        return;
    }
    // Set before the base call, because QDialog::closeEvent calls reject() on a visible dialog and
    // the user would otherwise be asked twice.
    closing_ = true;
    QDialog::closeEvent(event);
}

// Escape arrives here without a close event, so the question is needed in this place as well.
void FrmBPAdd::reject() {
    if (!closing_ && !mayClose())
        return;
    closing_ = true;
    QDialog::reject();
}

