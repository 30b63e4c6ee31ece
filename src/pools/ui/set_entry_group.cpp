/*
 * Runs the boxes in which one set of numbers, its wager and its player's name are entered. Typing
 * in a number box goes through numberEdited, which keeps digits and moves the focus on, while
 * eventFilter handles focus changes and the wager's keys. Before an entry is written, checkEntry
 * reads the wager, has validateSet sort and pack the numbers, and asks about a duplicate.
 * validateSet leaves its result in PackedSet and PackedPowerball, which findDuplicateSet reads, so
 * that order must stay. The number of boxes in use is taken from the current pool at each call.
 */
#include "pools/ui/set_entry_group.h"

#include "core/texts.h"
#include "core/ui/window_look.h"
#include "platform/message_boxes.h"
#include "platform/random_source.h"
#include "pools/bet_pool_entry.h"
#include "pools/number_boxes.h"
#include "pools/ui/storable_name_filter.h"

#include <QCheckBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>

SetEntryGroup::SetEntryGroup(AppState& app, QWidget* window) : QObject(window), app_(app), window_(window) {
    for (int i = 1; i <= CurrentPool::MaxSets; ++i)
        N << makeBox(window, QStringLiteral("N_%1").arg(i), 2);
    Pb = makeBox(window, QStringLiteral("Pb"), 2);
    PW = makeBox(window, QStringLiteral("PW"), 10);
    PN = makeBox(window, QStringLiteral("PN"), 21);
    PN->setValidator(new StorableNameFilter(PN));
    connect(PN, &QLineEdit::textChanged, this, &SetEntryGroup::nameChanged);
    // textEdited comes only from the user's changes, so setText and clear elsewhere in the class
    // bring neither message nor focus jump.
    for (QLineEdit* box : std::as_const(N))
        connect(box, &QLineEdit::textEdited, this, [this, box] { numberEdited(box); });
    connect(Pb, &QLineEdit::textEdited, this, [this] { numberEdited(Pb); });

    ChkExist = new QCheckBox(LoadText(app_, 1601), window);
    ChkExist->setObjectName(QStringLiteral("ChkExist"));
    ChkFormat = new QCheckBox(LoadText(app_, 1602), window);
    ChkFormat->setObjectName(QStringLiteral("ChkFormat"));
    afterPowerball_ = PW;
}

QLineEdit* SetEntryGroup::makeBox(QWidget* window, const QString& name, int maxLength) {
    auto* box = new QLineEdit(window);
    box->setObjectName(name);
    box->setMaxLength(maxLength);
    box->installEventFilter(this);
    return box;
}

QLabel* SetEntryGroup::placeNumbers(const QString& labelName, const QString& heading, int headingTop) {
    QLabel* label = TwipsLabel(window_, labelName, 120, headingTop, 0, 0, {.text = heading});
    // N(1) stands at 120 and N(3) at 120 + 315 * 2 = 750; each is 300 wide, which leaves 15
    // between them. Boxes beyond the pool's n are placed too.
    for (int i = 0; i < N.size(); ++i) {
        PlaceTwips(N[i], 120 + 315 * i, headingTop + 240, 300, 285);
        N[i]->setAccessibleName(label->text() + QLatin1Char(' ') + QString::number(i + 1));
    }
    return label;
}

QLabel* SetEntryGroup::placePowerball(const QString& labelName, const QString& caption, int left, int top, int boxLeft,
                                      bool onlyForPowerball) {
    QLabel* label = TwipsLabel(window_, labelName, left, top, 0, 0, {.text = caption});
    PlaceTwips(Pb, boxLeft, top - 40, 300, 285);
    Pb->setAccessibleName(label->text().trimmed());
    // Decided once, from the pool current at this call; a later change of pool does not show or
    // hide them.
    if (onlyForPowerball) {
        label->setVisible(powerballPool());
        Pb->setVisible(powerballPool());
    }
    return label;
}

QLabel* SetEntryGroup::placeWager(const QString& labelName, const QString& heading, int headingTop,
                                  const QString& noteName) {
    QLabel* label = TwipsLabel(window_, labelName, 120, headingTop, 0, 0, {.text = heading});
    PlaceTwips(PW, 120, headingTop + 240, 1500, 285);
    PW->setAccessibleName(label->text());
    TwipsLabel(window_, noteName, 1740, headingTop + 280, 0, 0, {.text = LoadText(app_, 1611)});
    return label;
}

bool SetEntryGroup::hasName() {
    if (!PN->text().trimmed().isEmpty())
        return true;
    ShowMessage(app_, 10083);
    PN->setFocus();
    return false;
}

// Stops at the first step that fails. The wager and the sorted numbers may already be written back
// to their boxes by then.
std::optional<double> SetEntryGroup::checkEntry() {
    const std::optional<double> wager = applyWagerDefault();
    if (!wager || !validateSet() || findDuplicateSet() == -1)
        return std::nullopt;
    return wager;
}

// The loops index N up to this value, so it is held to the boxes there are: with MaxSets at 10, a
// pool value of 12 gives 10 and a negative one 0.
int SetEntryGroup::numbersPerSet() const {
    return qBound(0, app_.pool.PoolNumbersPerPlay, int(CurrentPool::MaxSets));
}

bool SetEntryGroup::powerballPool() const { return app_.pool.PoolLotteryType == 3; }

void SetEntryGroup::setEntryEnabled(bool enabled) {
    const int n = numbersPerSet();
    // In a pool of 6 numbers N(7) to N(10) stay disabled even when the entry is enabled.
    for (int i = 0; i < N.size(); ++i)
        SetBoxEnabled(N[i], enabled && i < n);
    SetBoxEnabled(Pb, enabled && powerballPool());
    SetBoxEnabled(PW, enabled);
}

void SetEntryGroup::clearNumbers(bool withPowerball) {
    for (int i = 0; i < numbersPerSet(); ++i)
        N[i]->clear();
    if (withPowerball)
        Pb->clear();
}

// A change typed or pasted: digits only (10021, the box goes back to its digits), and on to the
// next box once two digits stand in it.
void SetEntryGroup::numberEdited(QLineEdit* box) {
    const QString text = box->text();
    if (!IsDigitsText(text)) {
        ShowMessage(app_, 10021);
        QString digits;
        for (const QChar c : text)
            if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
                digits += c;
        // setText raises no textEdited, so this does not call the method again: 1a gives the
        // message and leaves 1.
        box->setText(digits);
        box->setFocus();
        return;
    }
    if (text.size() != 2)
        return;
    const int n = numbersPerSet();
    // With n = 6, N(3) has index 2 and passes the focus to N(4); N(6) has index 5 and passes it to
    // Pb or to the window's next control. Pb is not in N and has its own target.
    const int index = int(N.indexOf(box));
    QWidget* next = nullptr;
    if (box == Pb)
        next = afterPowerball_;
    else if (index >= 0 && index + 1 < n)
        next = N[index + 1];
    else if (index + 1 == n)
        next = powerballPool() ? Pb : afterNumbers_;
    // No target was set, or the box lies beyond n: the tab order decides.
    if (!next)
        next = box->nextInFocusChain();
    if (next)
        next->setFocus(Qt::TabFocusReason);
}

void SetEntryGroup::focusBox(int box) {
    // value gives null outside the list, so a number without a box moves nothing.
    QLineEdit* target = box == 0 ? Pb : N.value(box - 1);
    if (target) {
        target->setFocus();
        target->selectAll();
    }
}

bool SetEntryGroup::validateSet() {
    // A failed check must not leave the packed set of an earlier one behind.
    PackedSet.clear();
    PackedPowerball.clear();
    const int n = numbersPerSet();
    QStringList numbers;
    for (int i = 0; i < n; ++i)
        numbers << N[i]->text();
    const SetCheck check = ValidateSet(app_.pool, numbers, Pb->text());
    // Written back before the result is looked at, so after a failure too the boxes show the
    // sorted order when the focus moves.
    if (!check.sortedNumbers.isEmpty()) {
        for (int i = 0; i < n; ++i)
            N[i]->setText(check.sortedNumbers.value(i));
    }
    if (!check.ok) {
        if (check.message == 10023)
            ShowMessage(app_, 10023, {.inBar = check.low, .after = check.high});
        else
            ShowMessage(app_, check.message);
        focusBox(check.focusBox);
        return false;
    }
    if (powerballPool())
        Pb->setText(check.powerball);
    PackedSet = check.PackedSet;
    PackedPowerball = check.PackedPowerball;
    return true;
}

// Needs the packed set of a validateSet that succeeded. No is the default button, and anything but
// Yes gives -1; 0 covers an unticked box, a new set and a Yes.
int SetEntryGroup::findDuplicateSet() {
    if (!ChkExist->isChecked() || !SetExistsInPool(app_.pool, PackedSet, PackedPowerball))
        return 0;
    const int answer = ShowMessage(app_, 10069,
                                   {.buttons = MsgBox::YesNo | MsgBox::IconQuestion | MsgBox::DefaultButton2});
    return answer == MsgBox::YesPressed ? 0 : -1;
}

void SetEntryGroup::pickRandomSet() {
    SetHourglass();
    const RandomSet set = PickRandomSet(app_.pool, *app_.services.random);
    // Pads to two digits, so 7 becomes 07. The two limits keep the loop inside both the set and
    // the boxes.
    for (int i = 0; i < set.numbers.size() && i < N.size(); ++i)
        N[i]->setText(QStringLiteral("%1").arg(set.numbers[i], 2, 10, QLatin1Char('0')));
    if (powerballPool())
        Pb->setText(QStringLiteral("%1").arg(set.powerball, 2, 10, QLatin1Char('0')));
    SetDefaultPointer();
}

std::optional<double> SetEntryGroup::applyWagerDefault() {
    const WagerReading reading = ReadWager(app_, PW->text());
    if (!reading.value) {
        ShowMessage(app_, reading.message);
        PW->setFocus();
        PW->selectAll();
        return std::nullopt;
    }
    PW->setText(reading.boxText);
    return reading.value;
}

void SetEntryGroup::applyNameRule() {
    PN->setText(ChkFormat->isChecked() ? FormatPlayerName(PN->text()) : PN->text().trimmed());
}

bool SetEntryGroup::eventFilter(QObject* watched, QEvent* event) {
    auto* box = qobject_cast<QLineEdit*>(watched);
    if (!box)
        return QObject::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::FocusIn:
        // Selecting waits until the event is done, since the mouse press that brings the focus
        // would place the cursor and drop the selection. The timer's call is dropped if the box is
        // gone by then.
        QTimer::singleShot(0, box, [box] { box->selectAll(); });
        break;
    case QEvent::FocusOut:
        if (box == Pb || N.contains(box))
            box->setText(TwoDigits(box->text()));
        else if (box == PN && ChkFormat->isChecked() && !PN->text().isEmpty())
            PN->setText(FormatPlayerName(PN->text()));
        break;
    case QEvent::KeyPress:
        if (box == PW) {
            auto* key = static_cast<QKeyEvent*>(event);
            const QString text = key->text();
            // Enter ends here, so from the wager box it does not press the window's default
            // button.
            if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)
                return true;
            if (text.isEmpty() || (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
                break;  // moves, shortcuts (the paste is checked when the wager is read)
            // Swallow drops the key in silence and Refuse drops it with a message; otherwise the
            // box gets it as usual.
            const WagerKeyVerdict verdict = FilterWagerKey(app_.settings.DecimalSeparator, text.at(0));
            if (verdict.action == WagerKeyVerdict::Swallow)
                return true;
            if (verdict.action == WagerKeyVerdict::Refuse) {
                ShowMessage(app_, verdict.message);
                PW->setFocus();
                return true;
            }
        }
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}
