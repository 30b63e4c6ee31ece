/*
 * Takes up to nine two-digit numbers typed, pasted or dropped by the user and turns them into one
 * checked game line. The event filter stops a bad key or key paste before the box sees it; other
 * changes arrive through textEdited, where edited() puts back the text that textChanged last kept.
 * Programmatic setText calls emit textChanged but not textEdited, so filling or padding a box
 * neither raises a refusal nor moves the focus. N and kept_ run in parallel from index 0, while
 * box numbers in the rule functions start at 1.
 */
#include "wheels/ui/game_entry.h"

#include "core/texts.h"
#include "core/ui/window_look.h"
#include "platform/ui/screen_units.h"

#include <QClipboard>
#include <QEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>
#include <algorithm>

namespace {

constexpr int BoxStep = 360;  // twips from one box to the next
constexpr int BoxWidth = 345;  // two digits whole, inside the frame and the margins
constexpr int BoxHeight = 285;

// Whether a key would type a character into a text box: a printable text with no shortcut key
// held. Moves, Backspace, Tab, Enter and Escape type none.
bool TypesCharacter(const QKeyEvent* key) {
    // Key combinations pass the filter here; if one does insert text, edited() still checks it.
    if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    const QString text = key->text();
    // Backspace and Enter carry control characters as their text, so testing for empty text would
    // not be enough.
    return std::any_of(text.cbegin(), text.cend(), [](QChar c) { return c.isPrint(); });
}

}  // namespace

GameEntry::GameEntry(AppState& app, const QString& heading, QWidget* parent) : QWidget(parent), app_(app) {
    setObjectName(QStringLiteral("GameEntry"));
    setAccessibleName(heading);
    for (int i = 0; i < MaxBoxes; ++i) {
        auto* box = new QLineEdit(this);
        box->setObjectName(QStringLiteral("N_%1").arg(i + 1));
        box->setMaxLength(2);
        box->setAccessibleName(heading + QLatin1Char(' ') + QString::number(i + 1));
        PlaceTwips(box, BoxStep * i, 0, BoxWidth, BoxHeight);
        box->installEventFilter(this);
        // A text that is not all digits leaves kept_ alone, which is what lets edited() restore
        // the earlier one.
        connect(box, &QLineEdit::textChanged, this, [this, i](const QString& text) {
            if (IsDigitsText(text))
                kept_[i] = text;
        });
        connect(box, &QLineEdit::textEdited, this, [this, i](const QString& text) { edited(i, text); });
        N << box;
        kept_ << QString();
    }
    PlaceTwips(this, 0, 0, BoxStep * (MaxBoxes - 1) + BoxWidth, BoxHeight);
    // setGame walks all nine boxes, so it must follow the loop that fills N.
    setGame(0, NumberBoxRule());
}

void GameEntry::setGame(int numbersPerGame, const NumberBoxRule& rule) {
    // A count of 12 becomes 9 and a negative one 0, which leaves the whole row disabled.
    count_ = qBound(0, numbersPerGame, int(MaxBoxes));
    rule_ = rule;
    for (int i = 0; i < MaxBoxes; ++i) {
        N[i]->clear();
        SetBoxEnabled(N[i], i < count_);
    }
}

void GameEntry::clear() {
    for (int i = 0; i < count_; ++i) {
        N[i]->clear();
        SetBoxEnabled(N[i], true);
    }
}

void GameEntry::showNumbers(const QStringList& numbers) {
    // A list shorter than k gives empty strings for the missing places, so those boxes are
    // emptied.
    for (int i = 0; i < count_; ++i)
        N[i]->setText(numbers.value(i));
}

void GameEntry::focusFirstBox() { focusBox(1); }

void GameEntry::focusBox(int box) {
    // A box number outside 1..9 yields null here and the focus stays where it is.
    QLineEdit* target = N.value(box - 1);
    if (!target)
        return;
    target->setFocus();
    target->selectAll();
}

std::optional<QString> GameEntry::validateGame() {
    QStringList texts;
    for (int i = 0; i < count_; ++i)
        texts << N[i]->text();
    const NumberBoxCheck check = CheckNumberBoxes(texts, rule_);
    if (!check.ok) {
        // This message alone takes the two bounds of the allowed range.
        if (check.message == 10023)
            ShowMessage(app_, 10023, {.inBar = check.low, .after = check.high});
        else
            ShowMessage(app_, check.message);
        focusBox(check.focusBox);
        return std::nullopt;
    }
    showNumbers(check.sortedNumbers);
    return check.sortedNumbers.join(QLatin1Char(' '));
}

void GameEntry::refuse(QLineEdit* box) {
    ShowMessage(app_, 10062);
    box->setFocus();
}

// A change the user made: one that is not all digits (a paste by the mouse, a drop, an input
// method) is taken back; two digits move the focus on.
void GameEntry::edited(int index, const QString& text) {
    QLineEdit* box = N[index];
    if (!IsDigitsText(text)) {
        // Restored before the message: should the message take the focus, FocusOut would otherwise
        // run TwoDigits over the refused text.
        box->setText(kept_[index]);
        refuse(box);
        return;
    }
    if (text.size() == 2)
        moveOn(index);
}

void GameEntry::moveOn(int index) {
    // NextNumberBox counts from 1: index 2 is asked about as box 3, and an answer of 4 means N[3].
    const int next = NextNumberBox(index + 1, count_);
    if (next > 0) {
        N[next - 1]->setFocus(Qt::TabFocusReason);
        return;
    }
    // The QPointer turns null if that control is destroyed, and the search below takes over.
    if (afterLast_) {
        afterLast_->setFocus(Qt::TabFocusReason);
        return;
    }
    // The window's next control that takes the focus.
    for (QWidget* w = N[index]->nextInFocusChain(); w && w != N[index]; w = w->nextInFocusChain()) {
        // Disabled boxes after box k are skipped too. The focus chain is a ring, so coming back to
        // the starting box ends the search with the focus unmoved.
        if (w->isEnabled() && w->isVisible() && (w->focusPolicy() & Qt::TabFocus)) {
            w->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}

bool GameEntry::eventFilter(QObject* watched, QEvent* event) {
    auto* box = qobject_cast<QLineEdit*>(watched);
    if (!box || !N.contains(box))
        return QWidget::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::FocusIn:
        // Put off to the next turn of the event loop, because the mouse press that brought the
        // focus would place the cursor and drop a selection made now.
        QTimer::singleShot(0, box, [box] { box->selectAll(); });
        break;
    case QEvent::FocusOut:
        box->setText(TwoDigits(box->text()));
        break;
    case QEvent::KeyPress: {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->matches(QKeySequence::Paste)) {
            const QClipboard* clipboard = QGuiApplication::clipboard();
            if (clipboard && !IsDigitsText(clipboard->text())) {
                refuse(box);
                // Returning true ends the event here, so the box never inserts the text.
                return true;
            }
            // An all-digit paste goes on to the box, where the maximum length of 2 cuts it.
            break;
        }
        if (TypesCharacter(key) && !IsDigitsText(key->text())) {
            refuse(box);
            return true;
        }
        break;
    }
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}
