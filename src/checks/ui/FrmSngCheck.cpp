/*
 * Lets the user type or draw up to five tickets and checks them once against the chosen range of
 * draws. OpBoard_Click sets TicketCount, and rows 1 to TicketCount are the live ones; the rest are
 * emptied and disabled. startCheck runs ValidateTicket on each live row, which fills PackedTickets
 * and PackedTicketPowerballs, hands both to RunTicketsCheck and shows the results if the check
 * finishes. The edit handlers do nothing until events_ is armed, which the constructor does only
 * after the rows are built.
 */
#include "checks/ui/FrmSngCheck.h"

#include "checks/check_engine.h"
#include "checks/check_windows.h"
#include "checks/ticket_entry.h"
#include "checks/ui/check_range_pane.h"
#include "core/help.h"
#include "core/texts.h"
#include "core/ui/link_button.h"
#include "core/ui/window_look.h"
#include "platform/random_source.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QTimer>

namespace {

constexpr int kRowTops[] = {0, 720, 1080, 1440, 1815, 2175};
constexpr int kFirstBoxLeft = 4320;
constexpr int kBoxPitch = 290;

// In the order of the indexes Help to Start, by which the constructor fetches the buttons and
// Img_Click tells them apart.
constexpr TicketsCheckWindow::PictureCommand kCommands[] = {
    {":/pictures/command_help.svg", 1614, 21601},
    {":/pictures/command_clear.svg", 1952, 21951},
    {":/pictures/setup_date.svg", 1953, 21952},
    {":/pictures/check_random.svg", 1266, 21954},
    {":/pictures/check_start.svg", 1954, 21955},
};

void SetBoxColour(QLineEdit* box, quint32 colour) {
    QPalette palette = box->palette();
    // All three groups are set, because the boxes of unused rows are disabled and would otherwise
    // keep the style's own disabled colour.
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        palette.setColor(group, QPalette::Base, ColorFromBgr(colour));
    box->setPalette(palette);
}

QLineEdit* MakeBox(QWidget* parent, const QString& name, int left, int top) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    box->setMaxLength(2);
    box->setAlignment(Qt::AlignCenter);
    PlaceTwips(box, left, top, 255, 240);
    return box;
}

}  // namespace

// played_ keeps the number of boxes in a row between 1 and 10 whatever is passed in. The rows have
// to be built before the tab order is chained through them.
FrmSngCheck::FrmSngCheck(AppState& app, const TicketNumbers& numbers, QWidget* parent)
    : TicketsCheckWindow(app, parent, QStringLiteral("FrmSngCheck"), 8325, 4200, 1951,
                         QStringLiteral(":/pictures/toolbar_check.svg")),
      NumbersToPlay(numbers.NumbersToPlay),
      played_(std::clamp(numbers.NumbersToPlay, 1, 10)),
      powerball_(app.lottery.LotteryType == 3) {
    connect(range_, &CheckRangePane::scenarioChosen, this, [this] { focusRowStart(1); });

    TwipsLabel(this, QStringLiteral("LbTickets"), 3960, 360, 4200, 240, LabelLook{.text = LoadText(app_, 1964)});
    placeSequence(3960, 4920, 3000, 2580);
    placeStatus(3960, 2880, Qt::AlignLeft | Qt::AlignVCenter);
    ButtonRowLayout row;
    row.left = 4200;
    row.top = 3240;
    row.pitch = 765;
    placeCommands(row, kCommands);

    BuildTicketRows();

    // The keyboard's order: the scenarios, then the tickets row by row, then the commands.
    QWidget* previous = range_->list();
    const auto chain = [&previous](QWidget* next) {
        setTabOrder(previous, next);
        previous = next;
    };
    for (int r = 1; r <= 5; ++r) {
        chain(OpBoard[r]);
        for (int j = 1; j <= played_; ++j)
            chain(N[r][j]);
        if (powerball_)
            chain(Pb[r]);
    }
    chain(LbSequence);
    for (int i = Help; i <= Start; ++i)
        chain(commands_->button(i));

    range_->FillScenarioList();
    range_->setLastDraw();
    range_->ShowCheckRange();
    captionSequence();
    events_.arm();
    CentreForm(this);
    QTimer::singleShot(0, this, [this] {
        SetDefaultPointer();
        focusRowStart(1);
    });
}

void FrmSngCheck::BuildTicketRows() {
    // FrmResults takes a path here as the sign of a pool check, so it must be empty for a check of
    // single tickets.
    app_.files.BetPoolFilePath.clear();
    for (int r = 1; r <= 5; ++r) {
        const int top = kRowTops[r];
        OpBoard[r] = new QRadioButton(this);
        OpBoard[r]->setObjectName(QStringLiteral("OpBoard_%1").arg(r));
        PlaceTwips(OpBoard[r], 3960, top, 300, 240);
        OpBoard[r]->setAccessibleName(LoadText(app_, 30324) + QString::number(r));
        connect(OpBoard[r], &QRadioButton::clicked, this, [this, r] { OpBoard_Click(r); });
        for (int j = 1; j <= played_; ++j) {
            QLineEdit* number = MakeBox(this, QStringLiteral("N%1_%2").arg(r).arg(j), kFirstBoxLeft + (j - 1) * kBoxPitch, top);
            number->setAccessibleName(LoadText(app_, 30322) + QString::number(r) + LoadText(app_, 30323) +
                                      QString::number(j));
            number->installEventFilter(this);
            connect(number, &QLineEdit::textEdited, this, [this, r, j] { numberEdited(r, j); });
            N[r][j] = number;
        }
        // The Powerball box starts 500 twips after the left edge of the last number: with five
        // numbers, 4320 + 4 * 290 + 500 = 5980. It is made for every lottery and only hidden where
        // not needed, because ResetTickets and ValidateTicket use Pb without testing powerball_.
        const int pbLeft = kFirstBoxLeft + (played_ - 1) * kBoxPitch + 500;
        Pb[r] = MakeBox(this, QStringLiteral("Pb%1").arg(r), pbLeft, top);
        Pb[r]->installEventFilter(this);
        connect(Pb[r], &QLineEdit::textEdited, this, [this, r] { powerballEdited(r); });
        PbL[r] = TwipsLabel(this, QStringLiteral("PbL%1").arg(r), pbLeft + 300, top, 1000, 240,
                            LabelLook{.text = LoadText(app_, 757)});
        Pb[r]->setAccessibleName(LoadText(app_, 30322) + QString::number(r) + QStringLiteral(", ") + PbL[r]->text());
        Pb[r]->setVisible(powerball_);
        PbL[r]->setVisible(powerball_);
    }
    OpBoard[1]->setChecked(true);
    OpBoard_Click(1);
}

// With i = 3, rows 1 to 3 become white and open, and rows 4 and 5 lose their text and turn grey.
// setChecked doesn't emit clicked, so a call from code doesn't run this twice.
void FrmSngCheck::OpBoard_Click(int i) {
    TicketCount = i;
    OpBoard[i]->setChecked(true);
    for (int r = 1; r <= 5; ++r) {
        const bool used = r <= i;
        QList<QLineEdit*> boxes;
        for (int j = 1; j <= played_; ++j)
            boxes << N[r][j];
        if (powerball_)
            boxes << Pb[r];
        for (QLineEdit* b : boxes) {
            b->setEnabled(used);
            SetBoxColour(b, used ? LookColor::White : LookColor::DarkGrey);
            if (!used)
                b->clear();
        }
    }
    if (events_.armed())
        focusRowStart(i);
}

// The selection is needed as well as the focus: a box holds two characters at most, so a full one
// takes a new digit only if it replaces selected text.
void FrmSngCheck::focusRowStart(int row) {
    if (QLineEdit* first = N[row][1]) {
        first->setFocus();
        first->selectAll();
    }
}

// Moves on when the second digit is in. From the last number of row 2 of 3 the focus goes to that
// row's Powerball, or without one to row 3; from row 3 it returns to row 1. A single digit leaves
// the focus where it is.
void FrmSngCheck::numberEdited(int row, int j) {
    if (!events_.armed())
        return;
    QLineEdit* b = N[row][j];
    if (!DigitsOnly(b->text())) {
        ShowMessage(app_, 10021);
        QString digits;
        // isDigit also accepts digits of other scripts, and the code limit keeps only 0 to 9: 4x
        // becomes 4. setText doesn't emit textEdited, so this handler isn't entered again.
        for (const QChar c : b->text())
            if (c.isDigit() && c.unicode() < 128)
                digits += c;
        b->setText(digits);
        return;
    }
    if (b->text().size() != 2)
        return;
    if (j < played_)
        N[row][j + 1]->setFocus();
    else if (powerball_)
        Pb[row]->setFocus();
    else
        focusRowStart(row < TicketCount ? row + 1 : 1);
}

void FrmSngCheck::powerballEdited(int row) {
    if (!events_.armed())
        return;
    QLineEdit* b = Pb[row];
    if (!DigitsOnly(b->text())) {
        ShowMessage(app_, 10021);
        QString digits;
        for (const QChar c : b->text())
            if (c.isDigit() && c.unicode() < 128)
                digits += c;
        b->setText(digits);
        return;
    }
    if (b->text().size() == 2)
        focusRowStart(row < TicketCount ? row + 1 : 1);
}

bool FrmSngCheck::eventFilter(QObject* watched, QEvent* event) {
    if (auto* b = qobject_cast<QLineEdit*>(watched)) {
        // The selection waits for the event loop, since the mouse press that brought the focus
        // would place the cursor and undo it.
        if (event->type() == QEvent::FocusIn)
            QTimer::singleShot(0, b, &QLineEdit::selectAll);
        else if (event->type() == QEvent::FocusOut)
            b->setText(TwoDigitText(b->text()));
    }
    return TicketsCheckWindow::eventFilter(watched, event);
}

void FrmSngCheck::Img_Click(int index) {
    switch (index) {
    case Help:
        SetHourglass();
        ShowHelp(app_);
        SetDefaultPointer();
        return;
    case Reset:
        ResetTickets();
        return;
    case Setup:
        setupRange();
        return;
    case Random:
        FillRandomTickets();
        return;
    case Start:
        startCheck();
        return;
    default:
        return;
    }
}

void FrmSngCheck::ResetTickets() {
    {
        // Held for this block only: OpBoard_Click then leaves the focus alone, and the call at the
        // end places it once.
        const auto quiet = events_.quiet();
        for (int r = 1; r <= 5; ++r) {
            for (int j = 1; j <= played_; ++j)
                N[r][j]->clear();
            Pb[r]->clear();
        }
        OpBoard_Click(1);
        range_->clearChoice();
        range_->setLastDraw();
        range_->ShowCheckRange();
    }
    LbStatus->setText(QStringLiteral("0%"));
    focusRowStart(1);
}

void FrmSngCheck::setupRange() {
    range_->SetupRange();
    focusRowStart(1);
}

void FrmSngCheck::FillRandomTickets() {
    SetHourglass();
    const auto quiet = events_.quiet();
    RandomSource& random = *app_.services.random;
    // Only live rows are filled. Numbers are padded to two digits, 7 to 07; value gives 0 for a
    // missing entry instead of reading past the list.
    for (int r = 1; r <= TicketCount; ++r) {
        const QList<int> numbers = RandomTicket(random, app_.lottery.HighestNumber, played_);
        for (int j = 1; j <= played_; ++j)
            N[r][j]->setText(QStringLiteral("%1").arg(numbers.value(j - 1), 2, 10, QLatin1Char('0')));
        if (powerball_)
            Pb[r]->setText(QStringLiteral("%1").arg(
                RandomPowerball(random, app_.lottery.PowerballLowest, app_.lottery.PowerballHighest), 2, 10,
                QLatin1Char('0')));
    }
    SetDefaultPointer();
}

// Needs PackedTickets and PackedTicketPowerballs already sized by startCheck. Numbers that come
// back are written to the boxes and packed even if the ticket isn't ok; startCheck stops at such a
// row, so a half-filled entry doesn't reach the check.
bool FrmSngCheck::ValidateTicket(int row) {
    QStringList boxes;
    for (int j = 1; j <= played_; ++j)
        boxes << N[row][j]->text();
    const ValidatedTicket ticket = ::ValidateTicket(app_.lottery, boxes, Pb[row]->text());
    if (!ticket.numbers.isEmpty()) {
        // The numbers written back in ascending order, as they are checked.
        const auto quiet = events_.quiet();
        for (int j = 1; j <= played_; ++j)
            N[row][j]->setText(QStringLiteral("%1").arg(ticket.numbers.value(j - 1), 2, 10, QLatin1Char('0')));
        PackedTickets[row - 1] = ticket.packed;
    }
    if (ticket.ok()) {
        PackedTicketPowerballs[row - 1] = ticket.powerball;
        return true;
    }
    const TicketProblem& problem = ticket.problem;
    if (problem.message == 10023)
        ShowMessage(app_, 10023, {.inBar = problem.low, .after = problem.high});
    else
        ShowMessage(app_, problem.message);
    // problem.box counts from 0 and the boxes from 1, so 2 means N[row][3]; a negative value means
    // the Powerball box.
    QLineEdit* focus = problem.box < 0 ? Pb[row] : N[row][problem.box + 1];
    focus->setFocus();
    focus->selectAll();
    return false;
}

void FrmSngCheck::startCheck() {
    // New lists each time, so nothing stays of an earlier check with more tickets. The first bad
    // row ends the start before the window is disabled, with the focus on the box to correct.
    PackedTickets = QList<QByteArray>(TicketCount);
    PackedTicketPowerballs = QList<QByteArray>(TicketCount);
    for (int p = 1; p <= TicketCount; ++p)
        if (!ValidateTicket(p))
            return;
    // Keeps the tickets from being edited while the check runs. The window is enabled again before
    // the outcome is looked at, so a check that didn't finish also leaves it usable.
    setEnabled(false);
    SetHourglass();
    LbStatus->setText(QStringLiteral("0%"));
    CheckProgressPump pump = statusPump();
    const CheckOutcome outcome =
        RunTicketsCheck(app_, NumbersToPlay, PackedTickets, PackedTicketPowerballs, pump.hooks());
    setEnabled(true);
    SetDefaultPointer();
    if (outcome != CheckOutcome::Finished) {
        LbStatus->setText(QStringLiteral("0%"));
        return;
    }
    LbStatus->setText(QStringLiteral("100%"));
    showResults();
    focusRowStart(1);
}
