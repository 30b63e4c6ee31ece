/*
 * Runs the name box, the wager box and the two check boxes of a wheel player. The window calls
 * checkName, readWager and playerExists, which show their own messages and tell it whether to go
 * on. Name checks use the stored form, which applyNameRule puts into the box. Meanwhile
 * eventFilter selects a box's text on entry, formats the name on leaving and filters the wager's
 * keys.
 */
#include "pools/ui/wheel_player_boxes.h"

#include "core/texts.h"
#include "core/ui/window_look.h"
#include "platform/message_boxes.h"
#include "pools/bet_pool_entry.h"
#include "pools/ui/storable_name_filter.h"
#include "pools/wheel_player_entry.h"

#include <QCheckBox>
#include <QEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>

WheelPlayerBoxes::WheelPlayerBoxes(AppState& app, QWidget* window, int nameLength) : QObject(window), app_(app) {
    PN = new QLineEdit(window);
    PN->setObjectName(QStringLiteral("PN"));
    PN->setMaxLength(nameLength);
    PN->setFont(QFont(QStringLiteral("Arial"), 8));
    PN->setValidator(new StorableNameFilter(PN));
    PN->installEventFilter(this);
    PW = new QLineEdit(window);
    PW->setObjectName(QStringLiteral("PW"));
    PW->setMaxLength(10);
    PW->installEventFilter(this);
    ChkExist = new QCheckBox(LoadText(app_, 2702), window);
    ChkExist->setObjectName(QStringLiteral("ChkExist"));
    ChkFormat = new QCheckBox(LoadText(app_, 1602), window);
    ChkFormat->setObjectName(QStringLiteral("ChkFormat"));
    ChkFormat->setChecked(true);
    for (QCheckBox* box : {ChkExist, ChkFormat})
        box->adjustSize();
}

// Tests the name both as typed and as stored: Windows-1252 holds ƒ, for example, but not its
// capital. The box stays unchanged here.
bool WheelPlayerBoxes::checkName() {
    // The name as it will be stored must fit the file too (a capital may fall outside it).
    const QString name = PN->text();
    if (!name.trimmed().isEmpty() && IsStorableName(name) &&
        IsStorableName(StoredWheelPlayerName(name, ChkFormat->isChecked())))
        return true;
    ShowMessage(app_, 10083);
    PN->setFocus();
    return false;
}

void WheelPlayerBoxes::applyNameRule() { PN->setText(StoredWheelPlayerName(PN->text(), ChkFormat->isChecked())); }

// Returns the wager as the text to store and shows that text in the box. After a failure the entry
// stays selected, so typing replaces it.
std::optional<QString> WheelPlayerBoxes::readWager() {
    const WheelWagerReading reading = ReadWheelWager(app_, PW->text());
    if (!reading.stored) {
        ShowMessage(app_, reading.message);
        PW->setFocus();
        PW->selectAll();
        return std::nullopt;
    }
    PW->setText(*reading.stored);
    return reading.stored;
}

// 0 means go on, -1 that the user did not answer Yes. The search uses the stored form of the name,
// so it does not depend on applyNameRule having run.
int WheelPlayerBoxes::playerExists() {
    if (!ChkExist->isChecked())
        return 0;
    if (FindWheelPlayer(app_.pool, StoredWheelPlayerName(PN->text(), ChkFormat->isChecked())) == 0)
        return 0;
    const int answer = ShowMessage(app_, 10086,
                                   {.buttons = MsgBox::YesNo | MsgBox::IconQuestion | MsgBox::DefaultButton2});
    return answer == MsgBox::YesPressed ? 0 : -1;
}

bool WheelPlayerBoxes::eventFilter(QObject* watched, QEvent* event) {
    auto* box = qobject_cast<QLineEdit*>(watched);
    if (!box)
        return QObject::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::FocusIn:
        // Waits until the event is done, as the mouse press that gives the focus would undo the
        // selection.
        QTimer::singleShot(0, box, [box] { box->selectAll(); });
        break;
    case QEvent::FocusOut:
        // Disabling a box that has the focus takes the focus away as well; the name then stays as
        // it is.
        if (box == PN && PN->isEnabled() && ChkFormat->isChecked() && !PN->text().isEmpty())
            PN->setText(FormatPlayerName(PN->text()));
        break;
    case QEvent::KeyPress:
        if (box == PW) {
            auto* key = static_cast<QKeyEvent*>(event);
            const QString text = key->text();
            // Enter is never typed into the box; it goes on to the window's default button.
            if (text.isEmpty() || key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter ||
                (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
                break;  // moves, shortcuts (a paste is read when the wager is written)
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

// width is for the line under the heading, not for the label. With top at 120 the line stands at
// 375. The line belongs to parent and is not returned; its object name is the heading's name
// followed by Line.
QLabel* WheelHeading(QWidget* parent, const char* name, const QString& text, int left, int top, int width) {
    auto* label = TwipsLabel(parent, QLatin1String(name), left, top, 0, 0, {.text = text, .colour = LookColor::DarkRed});
    QFont font(QStringLiteral("Times New Roman"));
    font.setPointSizeF(9.75);
    label->setFont(font);
    // Measured after the font is set, so the label fits its text in that font.
    label->adjustSize();
    auto* line = new QFrame(parent);
    line->setObjectName(QLatin1String(name) + QStringLiteral("Line"));
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    PlaceTwips(line, left, top + 255, width, 30);
    return label;
}
