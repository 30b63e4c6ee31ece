/*
 * Lets the user pick or type an administrator and a fee, and saves both to the current pool's
 * file. The list only fills the boxes; what is stored comes from the boxes, which CmdAdmin_Click
 * checks, settles and writes before it loads the pool again into app_.pool.
 * FillAdministratorWindow shows app_.pool at the start and after a write or reload that failed.
 * The event filter handles the fee's keys, the tips and the keyMove_ flag, which lets the arrow
 * keys in the list change the name box without moving the focus.
 */
#include "pools/ui/FrmAdmin.h"

#include "core/file_services.h"
#include "core/safe_rewrite.h"
#include "core/status_bar.h"
#include "core/texts.h"
#include "core/ui/text_fit.h"
#include "core/ui/window_look.h"
#include "platform/message_boxes.h"
#include "platform/runtime_error.h"
#include "pools/bet_pool_entry.h"
#include "pools/bet_pool_file.h"
#include "pools/ui/storable_name_filter.h"
#include "pools/wheel_pool_file.h"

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

QFont arial() {
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(8.25);
    return font;
}

}  // namespace

// The kind and path are taken from app.files here and used later for the title, the name's length
// and the save, so the pool must be current before the window is built.
FrmAdmin::FrmAdmin(AppState& app, QWidget* parent)
    : FixedWindow(parent, QStringLiteral("FrmAdmin"), 7050, 2925),
      app_(app), kind_(AdministeredPoolOf(app.files)), path_(AdministeredPoolPath(app.files)) {
    // Mouse moves must arrive without a pressed button for the status bar tips to follow the
    // mouse.
    setMouseTracking(true);
    setWindowIcon(QIcon(QStringLiteral(":/pictures/toolbar_pool.svg")));
    if (kind_ != AdministeredPool::None)
        setWindowTitle(windowHint());

    auto* label2 = TwipsLabel(this, QStringLiteral("Label2"), 225, 90, 0, 0, {.text = LoadText(app_, 1752), .colour = LookColor::DarkRed});
    QFont heading(QStringLiteral("Times New Roman"));
    heading.setPointSizeF(9.75);
    label2->setFont(heading);
    label2->adjustSize();
    LstPlayers = new QListWidget(this);
    LstPlayers->setObjectName(QStringLiteral("LstPlayers"));
    PlaceTwips(LstPlayers, 180, 360, 2760, 1500);
    FitListToLines(LstPlayers);
    LstPlayers->setFont(arial());
    LstPlayers->setCursor(Qt::PointingHandCursor);
    LstPlayers->setAccessibleName(label2->text());
    LstPlayers->setMouseTracking(true);
    LstPlayers->viewport()->setMouseTracking(true);
    label2->setBuddy(LstPlayers);
    // A click (or Enter) chooses and goes on to the fee; the arrow keys only put the name in the box.
    connect(LstPlayers, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { LstPlayers_Click(LstPlayers->row(item)); });
    connect(LstPlayers, &QListWidget::itemActivated, this,
            [this](QListWidgetItem* item) { LstPlayers_Click(LstPlayers->row(item)); });
    // The row can also change by mouse or when the list is filled, so the name is put in only
    // while keyMove_ marks a key press in the list.
    connect(LstPlayers, &QListWidget::currentRowChanged, this, [this](int row) {
        if (keyMove_)
            putChoice(row);
    });
    // Keys go to the list itself but mouse moves to its viewport, so both need the filter; the
    // viewport gets it further down, with the two boxes.
    LstPlayers->installEventFilter(this);

    TwipsLabel(this, QStringLiteral("Label3"), 180, 1935, 0, 0, {.text = LoadText(app_, 1753)});
    LbTotal = TwipsLabel(this, QStringLiteral("LbTotal"), 2745, 1935, 0, 0, {.text = QString(), .colour = LookColor::DarkRed});
    LbTotal->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    LbTotal->resize(TwipsToPixels(195), LbTotal->sizeHint().height());

    PAdminName = new QLineEdit(this);
    PAdminName->setObjectName(QStringLiteral("PAdminName"));
    PlaceTwips(PAdminName, 180, 2385, 2760, 315);
    PAdminName->setFont(arial());
    // A bet pool keeps 21 characters and a wheel pool 32; the longer limit also holds when there
    // is no pool.
    PAdminName->setMaxLength(kind_ == AdministeredPool::Bet ? BetPoolAdministratorLength : WheelPoolAdministratorLength);
    PAdminName->setValidator(new StorableNameFilter(PAdminName));
    auto* label7 = TwipsLabel(this, QStringLiteral("Label7"), 2970, 2520, 0, 0, {.text = LoadText(app_, 1755)});

    auto* label1 = TwipsLabel(this, QStringLiteral("Label1"), 3105, 90, 0, 0, {.text = LoadText(app_, 1108)});
    label1->hide();
    auto* rule = new QFrame(this);
    rule->setObjectName(QStringLiteral("Line1"));
    rule->setFrameShape(QFrame::HLine);
    rule->setStyleSheet(QStringLiteral("color: black; background: black;"));
    rule->setGeometry(TwipsToPixels(3105), TwipsToPixels(360), TwipsToPixels(6840 - 3105), 1);

    auto* label5 = TwipsLabel(this, QStringLiteral("Label5"), 3150, 540, 0, 0, {.text = LoadText(app_, 1756)});
    LbAdmin = TwipsLabel(this, QStringLiteral("LbAdmin"), 3780, 945, 0, 0, {.text = QString(), .colour = LookColor::DarkRed});
    LbAdmin->setMinimumWidth(TwipsToPixels(2400));
    LbAdmin->setAccessibleName(label5->text());
    // The name box has no label of its own: it is named as the administrator it sets.
    PAdminName->setAccessibleName(label5->text());
    PAdminName->setAccessibleDescription(label7->text().trimmed());
    label5->setBuddy(PAdminName);
    auto* label4 = TwipsLabel(this, QStringLiteral("Label4"), 3150, 1350, 0, 0, {.text = LoadText(app_, 1754)});
    Fee = new QLineEdit(this);
    Fee->setObjectName(QStringLiteral("Fee"));
    PlaceTwips(Fee, 3780, 1755, 1095, 315);
    Fee->setFont(arial());
    // Room for the highest fee, "99.99".
    Fee->setMaxLength(5);
    Fee->setAccessibleName(label4->text());
    label4->setBuddy(Fee);
    TwipsLabel(this, QStringLiteral("Label6"), 4950, 1800, 0, 0, {.text = LoadText(app_, 1757)});

    auto* image1 = new QLabel(this);
    image1->setObjectName(QStringLiteral("Image1"));
    PlaceTwips(image1, 6300, 585, 480, 480);
    image1->setPixmap(LoadPicture(QStringLiteral(":/pictures/product_pool.svg"), image1->size()));

    CmdAdmin = new QPushButton(LoadText(app_, 1751), this);
    CmdAdmin->setObjectName(QStringLiteral("CmdAdmin"));
    PlaceTwips(CmdAdmin, 5625, 2385, 1215, 375);
    CmdAdmin->setDefault(true);
    CmdAdmin->setAutoDefault(true);
    CmdAdmin->setCursor(Qt::PointingHandCursor);
    connect(CmdAdmin, &QPushButton::clicked, this, &FrmAdmin::CmdAdmin_Click);

    for (QWidget* control : {static_cast<QWidget*>(LstPlayers->viewport()), static_cast<QWidget*>(PAdminName),
                             static_cast<QWidget*>(Fee)}) {
        control->setMouseTracking(true);
        control->installEventFilter(this);
    }
    setTabOrder(LstPlayers, PAdminName);
    setTabOrder(PAdminName, Fee);
    setTabOrder(Fee, CmdAdmin);

    CentreForm(this);
    // Comes last, as it fills the list, boxes and labels created above.
    FillAdministratorWindow();
}

QString FrmAdmin::windowHint() const {
    return LoadText(app_, 1759) + CapitalizeFirst(QFileInfo(path_).fileName());
}

void FrmAdmin::FillAdministratorWindow() {
    const CurrentPool& pool = app_.pool;
    LstPlayers->clear();
    // Row 0 is the choice of no administrator, so player p, counted from 0, stands in row p + 1,
    // and the total shown is the row count less 1.
    LstPlayers->addItem(LoadText(app_, 1758));
    // Both lists are read with at(), which needs a valid index, so the shorter one sets the bound.
    const int players = std::min<int>(pool.PlayerNames.size(), pool.PlayerStatus.size());
    for (int p = 0; p < players; ++p)
        LstPlayers->addItem((pool.PlayerStatus.at(p) == 0 ? QStringLiteral("(-)  ") : QStringLiteral("(+)  ")) +
                            pool.PlayerNames.at(p));
    LbAdmin->setText(pool.PoolAdministrator);
    PAdminName->setText(pool.PoolAdministrator);
    Fee->setText(FeeBoxText(app_, pool.AdministratorFee));
    LbTotal->setText(QString::number(LstPlayers->count() - 1));
}

void FrmAdmin::LstPlayers_Click(int row) {
    if (putChoice(row))
        Fee->setFocus();
}

// Puts a list row in the boxes without moving the focus; false for a row outside the list, such as
// -1 when no row is current. Row 0 also sets the fee to 0, while a player's row leaves the fee as
// it is: row 3 puts in PlayerNames[2].
bool FrmAdmin::putChoice(int row) {
    if (row < 0 || row >= LstPlayers->count())
        return false;
    if (row == 0) {
        PAdminName->setText(LoadText(app_, 1758));
        Fee->setText(FeeBoxText(app_, 0));
    } else {
        PAdminName->setText(app_.pool.PlayerNames.value(row - 1));
    }
    return true;
}

// The checks come before the write, and each that fails returns with the window open and the focus
// on the box concerned. After them the window closes only when there is no pool, or when the file
// was both written and loaded again.
void FrmAdmin::CmdAdmin_Click() {
    if (Fee->text().trimmed().isEmpty())
        Fee->setText(FeeBoxText(app_, 0));
    const std::optional<double> fee = ReadAdministratorFee(app_, Fee->text());
    if (!fee) {
        // A fee that is no number (a lone decimal mark, pasted text): nothing is copied or written.
        ShowErrorMessage(app_, 10025, RuntimeError(RuntimeError::TypeMismatch));
        Fee->setFocus();
        return;
    }
    // A fee of 100 ends here: the box goes back to the loaded pool's fee, not to the highest one
    // allowed.
    if (*fee > HighestAdministratorFee) {
        ShowMessage(app_, 10088);
        Fee->setText(FeeBoxText(app_, app_.pool.AdministratorFee));
        Fee->setFocus();
        return;
    }
    // Pasted or put-in text passes no key filter: the whole name is checked before anything is copied.
    if (!IsStorableName(PAdminName->text().trimmed())) {
        ShowMessage(app_, 30563);
        PAdminName->setFocus();
        return;
    }
    // Without a pool there is no file to write, and the window closes as it does after a save.
    if (kind_ == AdministeredPool::None) {
        accept();
        return;
    }
    const AdministratorChoice choice = SettleAdministrator(app_, kind_, PAdminName->text(), *fee);
    // The boxes show what will be stored: the text for no administrator becomes an empty name. For
    // a bet pool whose name was left empty, choice.fee is still the typed fee.
    if (choice.name.isEmpty()) {
        PAdminName->clear();
        Fee->setText(FeeBoxText(app_, choice.fee));
    }
    SetHourglass();
    const bool written = RewriteWithStandby(app_, path_, [&] {
        if (kind_ == AdministeredPool::Bet)
            SetBetPoolAdministrator(app_, path_, choice.name, choice.fee);
        else
            SetWheelPoolAdministrator(app_, path_, choice.name, choice.fee);
    });
    // The pool is loaded again whether or not the write succeeded, so that app_.pool agrees with
    // the file as it now stands. A load that fails is reported here only after a successful write.
    bool reread = true;
    try {
        if (kind_ == AdministeredPool::Bet)
            LoadBetPool(app_);
        else
            LoadWheelPool(app_);
    } catch (const RuntimeError& error) {
        reread = false;
        if (written)  // written whole: no copy was put back
            ShowFileErrorMessage(app_, 10025, error, path_);
    }
    SetDefaultPointer();
    if (written && reread) {
        accept();
        return;
    }
    // The pool is as it was: the window shows it again and stays open.
    FillAdministratorWindow();
    PAdminName->setFocus();
}

// True means the key is swallowed and does not reach the box.
bool FrmAdmin::feeKey(QKeyEvent* key) {
    const QString text = key->text();
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)
        return false;  // the default button saves
    if (text.isEmpty() || (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
        return false;  // moves, shortcuts (pasted text is read at Save)
    // Any verdict but Accept swallows the key, while only Refuse also brings a message and, if the
    // box is empty, puts the loaded pool's fee back in it.
    const WagerKeyVerdict verdict = FilterWagerKey(app_.settings.DecimalSeparator, text.at(0));
    if (verdict.action == WagerKeyVerdict::Accept)
        return false;
    if (verdict.action == WagerKeyVerdict::Refuse) {
        ShowMessage(app_, verdict.message);
        if (Fee->text().isEmpty())
            Fee->setText(FeeBoxText(app_, app_.pool.AdministratorFee));
        Fee->setFocus();
    }
    return true;
}

// Returns true only for a fee key that feeKey swallows; other events go on to the dialog's own
// filter after the work done here.
bool FrmAdmin::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::KeyPress:
        if (watched == Fee && feeKey(static_cast<QKeyEvent*>(event)))
            return true;
        if (watched == LstPlayers) {
            // The line the key moves to is put in the boxes (the key is handled after this).
            keyMove_ = true;
            // The zero timer fires once the event loop runs again, after the list has handled this
            // key, so the flag is still set when the key changes the row.
            QTimer::singleShot(0, this, [this] { keyMove_ = false; });
        }
        break;
    case QEvent::FocusIn:
        // A selection made at once could be undone by the mouse press that gave the focus, so it
        // waits for the event loop. With the box as context, the call is dropped if the box is
        // gone by then.
        if (auto* box = qobject_cast<QLineEdit*>(watched))
            QTimer::singleShot(0, box, [box] { box->selectAll(); });
        break;
    case QEvent::FocusOut:
        if (watched == Fee) {
            // Text that reads as a fee is put in the standard form: "2.5" becomes "02.50" when the
            // mark is a point, and an empty box "00.00". Other text stays as typed for Save to
            // refuse.
            if (const std::optional<double> fee = ReadAdministratorFee(app_, Fee->text()))
                Fee->setText(FeeBoxText(app_, *fee));
        }
        break;
    case QEvent::MouseMove:
    case QEvent::Enter:
        if (watched == LstPlayers->viewport())
            setTips(LoadText(app_, 21751));
        else if (watched == PAdminName)
            setTips(LoadText(app_, 21752));
        else if (watched == Fee)
            setTips(LoadText(app_, 21753));
        break;
    default:
        break;
    }
    return QDialog::eventFilter(watched, event);
}

void FrmAdmin::setTips(const QString& text) {
    // The status bar may be absent, and the tip is then dropped.
    if (app_.services.statusBar)
        app_.services.statusBar->setTips(text);
}

void FrmAdmin::mouseMoveEvent(QMouseEvent* event) {
    // Over the window itself the pool's file name replaces the tip of the control just left;
    // without a pool that tip stays.
    if (kind_ != AdministeredPool::None)
        setTips(windowHint());
    QDialog::mouseMoveEvent(event);
}

void FrmAdmin::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    SetDefaultPointer();
    // Typing starts in the name box each time the window is shown, although the list comes first
    // in the tab order.
    PAdminName->setFocus();
}
