/*
 * Adds players to a wheel pool, one name and wager at a time, beside a list of those already in
 * it. The text of the name box controls the rest: nameChanged turns the wager box and the Add
 * button on or off with each change. Add runs its checks, appends the player to the file under a
 * standby copy, reloads the pool and refills the list from app_.pool. The boxes are then emptied
 * for the next name, whether or not the write succeeded.
 */
#include "pools/ui/FrmWPAdd.h"

#include "core/file_services.h"
#include "core/safe_rewrite.h"
#include "core/status_bar.h"
#include "core/texts.h"
#include "core/ui/link_button.h"
#include "core/ui/text_fit.h"
#include "core/ui/window_look.h"
#include "core/window_names.h"
#include "platform/message_boxes.h"
#include "platform/runtime_error.h"
#include "pools/pool_window_title.h"
#include "pools/ui/currency_link.h"
#include "pools/ui/wheel_player_boxes.h"
#include "pools/wheel_player_entry.h"
#include "pools/wheel_pool_file.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QEvent>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

FrmWPAdd::FrmWPAdd(AppState& app, QWidget* parent)
    : FixedWindow(parent, QStringLiteral("FrmWPAdd"), 8310, 4170),
      app_(app) {
    events_.arm();  // the handlers answer from the start
    setMouseTracking(true);
    setWindowTitle(PoolWindowTitle(app_, app_.files.WheelPoolFilePath));

    entry_ = new WheelPlayerBoxes(app_, this, WheelPoolLayout::NameWidth);
    auto* nameLabel = WheelHeading(this, "Label3", LoadText(app_, 1608), 225, 90, 3600);
    PlaceTwips(entry_->PN, 270, 540, 3500, 285);
    entry_->PN->setAccessibleName(nameLabel->text());
    nameLabel->setBuddy(entry_->PN);
    TwipsLabel(this, QStringLiteral("Label5"), 270, 900, 0, 0, {.text = LoadText(app_, 2704)});

    auto* wagerLabel = WheelHeading(this, "Label4", LoadText(app_, 1609), 270, 1260, 3555);
    PlaceTwips(entry_->PW, 315, 1755, 1100, 285);
    entry_->PW->setAccessibleName(wagerLabel->text());
    wagerLabel->setBuddy(entry_->PW);
    TwipsLabel(this, QStringLiteral("Label6"), 1530, 1800, 0, 0, {.text = LoadText(app_, 1611)});

    // The currency: a clickable text that opens the preferences.
    Label7 = new CurrencyLink(app_, this, "Label7", 315, 2115);
    Label7->setColour(LookColor::DarkBlue);

    auto* note = new QLabel(LoadText(app_, 2705), this);
    note->setObjectName(QStringLiteral("Label2"));
    note->setTextFormat(Qt::PlainText);
    note->setWordWrap(true);
    PlaceTwips(note, 270, 2475, 3600, 800);

    entry_->ChkExist->move(TwipsToPixels(270), TwipsToPixels(3420));
    entry_->ChkFormat->move(TwipsToPixels(270), TwipsToPixels(3690));
    entry_->ChkExist->setChecked(true);
    entry_->ChkFormat->setChecked(true);
    // A click on either option hands the focus back to the name box, so typing can go on at once.
    for (QCheckBox* box : {entry_->ChkExist, entry_->ChkFormat})
        connect(box, &QCheckBox::clicked, this, [this] { entry_->PN->setFocus(); });

    auto* contentLabel = WheelHeading(this, "Label1", LoadText(app_, 1604), 4095, 90, 3900);
    LstPlayer = new QListWidget(this);
    LstPlayer->setObjectName(QStringLiteral("LstPlayer"));
    LstPlayer->setAccessibleName(contentLabel->text());
    LstPlayer->setFont(QFont(QStringLiteral("Arial"), 8));
    PlaceTwips(LstPlayer, 4140, 540, 3900, 2300);
    FitListToLines(LstPlayer);
    // In a Qt list the mouse events go to the viewport and not to the list widget itself, so both
    // the tracking and the filter have to be set there.
    LstPlayer->viewport()->setMouseTracking(true);
    LstPlayer->viewport()->installEventFilter(this);
    // The list is only for reading; a click on a line selects no player to work on and returns the
    // focus to the name.
    connect(LstPlayer, &QListWidget::itemClicked, this, [this] {
        if (events_.armed())
            entry_->PN->setFocus();
    });
    auto* totalLabel = TwipsLabel(this, QStringLiteral("Label8"), 4185, 2925, 0, 0, {.text = LoadText(app_, 1753)});
    LbTPlayers = new QLabel(this);
    LbTPlayers->setObjectName(QStringLiteral("LbTPlayers"));
    LbTPlayers->setTextFormat(Qt::PlainText);
    LbTPlayers->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    SetLabelColour(LbTPlayers, LookColor::DarkBlue);
    PlaceTwips(LbTPlayers, 5700, 2925, 2205, 240);
    LbTPlayers->setAccessibleName(totalLabel->text());

    CmdAdd = new QPushButton(LoadText(app_, 2703), this);
    CmdAdd->setObjectName(QStringLiteral("CmdAdd"));
    CmdAdd->setCursor(Qt::PointingHandCursor);
    // As the default button it answers Enter in the name and wager boxes; while nameChanged has it
    // disabled, Enter adds nothing.
    CmdAdd->setDefault(true);
    CmdAdd->setAutoDefault(true);
    PlaceTwips(CmdAdd, 4140, 3420, 3900, 495);
    connect(CmdAdd, &QPushButton::clicked, this, &FrmWPAdd::AddWheelPlayer);

    connect(entry_->PN, &QLineEdit::textChanged, this, &FrmWPAdd::nameChanged);

    const QList<QWidget*> order = {entry_->PN,       entry_->PW, Label7, entry_->ChkExist,
                                   entry_->ChkFormat, CmdAdd,     LstPlayer};
    // setTabOrder links two widgets at a time, so the seven are chained in pairs: name to wager,
    // wager to currency, and so on to the list.
    for (qsizetype i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);

    CentreForm(this);
    // The name box starts empty and has sent no change signal, so the state for an empty name is
    // set by hand: wager 1, with the wager box and Add off.
    nameChanged(QString());
    FillWheelPlayerList();
    entry_->PN->setFocus();
    SetDefaultPointer();  // the command showed the hourglass
}

void FrmWPAdd::nameChanged(const QString& text) {
    // Only emptiness counts here: a single space already turns the boxes on. Whether the name will
    // do is left to checkName when Add is pressed.
    const bool named = !text.isEmpty();
    if (!named)
        entry_->PW->setText(QStringLiteral("1"));
    SetBoxEnabled(entry_->PW, named);
    CmdAdd->setEnabled(named);
}

void FrmWPAdd::FillWheelPlayerList() {
    const auto quiet = events_.quiet();
    LstPlayer->clear();
    // Players count from 1 here and rows from 0, so player i stands on row i - 1.
    for (int i = 1; i <= app_.pool.PlayerNames.size(); ++i)
        LstPlayer->addItem(WheelPlayerLine(app_.pool, i));
    entry_->PW->setText(QStringLiteral("1"));
    // New players are appended, so the last line is the newest; making it current also scrolls it
    // into view. An empty pool has no line to select.
    if (LstPlayer->count() > 0)
        LstPlayer->setCurrentRow(LstPlayer->count() - 1);
    LbTPlayers->setText(QString::number(app_.files.PlayerCount) + LoadText(app_, 2701));
}

void FrmWPAdd::ResetWheelPlayerEntry() {
    {
        const auto quiet = events_.quiet();
        // Emptying a filled box still reaches nameChanged, which does not ask events_, and that
        // call is what turns Add off again.
        entry_->PN->clear();
        entry_->PW->setText(QStringLiteral("1"));
        SetBoxEnabled(entry_->PW, false);
    }
    // Outside the block, so the guard has already ended when the focus moves.
    entry_->PN->setFocus();
}

// Each check that fails returns before the file is touched and before the boxes are reset, so the
// entry can be corrected and Add pressed again.
void FrmWPAdd::AddWheelPlayer() {
    if (!entry_->checkName())
        return;
    const std::optional<QString> wager = entry_->readWager();
    if (!wager)
        return;
    // Only -1 stops the adding; any other result lets the player through.
    if (entry_->playerExists() == -1)
        return;
    // Must come before the name is read from the box below, so that the name written is the one
    // the rule leaves there.
    entry_->applyNameRule();
    // The last place can still be filled: at MaxPlayers - 1 the player is added, at MaxPlayers the
    // message appears.
    if (app_.files.PlayerCount >= WheelPoolLayout::MaxPlayers) {
        ShowMessage(app_, 10108);
        return;
    }
    SetHourglass();
    QCoreApplication::processEvents();
    const QString path = app_.files.WheelPoolFilePath;
    const QString name = entry_->PN->text();
    // False means that the write did not go through whole.
    const bool written = RewriteWithStandby(app_, path, [&] { AppendWheelPlayer(app_, path, name, *wager); });
    try {
        // Done after a failed write too, so that the list shows what the file really holds. A read
        // error is reported here only if the write had succeeded.
        LoadWheelPool(app_);
    } catch (const RuntimeError& error) {
        if (written)  // written whole: no copy was put back
            ShowFileErrorMessage(app_, 10025, error, path);
    }
    // The boxes are emptied first and the list is filled from the reloaded pool afterwards; both
    // steps also run after an error.
    ResetWheelPlayerEntry();
    FillWheelPlayerList();
    SetDefaultPointer();
}

void FrmWPAdd::mouseMoveEvent(QMouseEvent* event) {
    if (app_.services.statusBar)
        app_.services.statusBar->setTips(windowTitle());
    QDialog::mouseMoveEvent(event);
}

bool FrmWPAdd::eventFilter(QObject* watched, QEvent* event) {
    // Entering counts as well as moving, so the tip appears even if the pointer stops at the edge.
    // The event is then passed on, and the list still gets it.
    if (watched == LstPlayer->viewport() && (event->type() == QEvent::MouseMove || event->type() == QEvent::Enter) &&
        app_.services.statusBar)
        app_.services.statusBar->setTips(LoadText(app_, 22701));
    return QDialog::eventFilter(watched, event);
}
