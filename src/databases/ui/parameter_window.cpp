/*
 * Runs a wizard window with two panels: number boxes with their questions and hints, then a prize
 * structure grid. Step 1 passes the texts of the boxes to checkParameters and either shows the
 * refusal or opens the grid; step 2 lets collectFlags read the grid and finishes unless it returns
 * a message. boxes and boxLayouts_ run in the same order, and defaults, checks and refusals all
 * find a box by its position. The event filter on the boxes handles their keys and focus.
 */
#include "databases/ui/parameter_window.h"

#include "core/texts.h"
#include "core/ui/window_look.h"
#include "platform/message_boxes.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>

NumberKey ClassifyNumberKey(const QKeyEvent* event) {
    // Named keys are sorted out before the text is looked at, because Backspace, Tab and Escape
    // carry control characters as text and would fail the digit test.
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return NumberKey::MoveOn;
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Escape: return NumberKey::Pass;
    default: break;
    }
    if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return NumberKey::Pass;  // shortcuts: select all, copy, paste (a paste is checked at Next)
    const QString text = event->text();
    if (text.isEmpty())
        return NumberKey::Pass;  // moves and other keys without a character
    // Compared by character range, so only 0 to 9 pass; a sign, a decimal point or a digit of
    // another script is refused.
    for (const QChar c : text)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return NumberKey::Refused;
    return NumberKey::Pass;
}

QLineEdit* MakeNumberBox(QWidget* parent, const QString& name, int left, int top, int characters, bool rightAligned) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    PlaceTwips(box, left, top, 405, 330);
    // The limit holds for pasted text too, which Qt cuts to this length.
    box->setMaxLength(characters);
    QFont font(QStringLiteral("Times New Roman"));
    font.setPointSizeF(9.75);
    box->setFont(font);
    if (rightAligned)
        box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return box;
}

QLabel* MakeQuestion(QWidget* parent, const QString& name, const QString& text, QLineEdit* box) {
    // Up to two lines over the box, within the panel and clear of the next column.
    const int left = PixelsToTwips(box->x()), top = PixelsToTwips(box->y());
    // The label starts 480 twips above the box and is 465 high, which leaves a gap of 15. Bottom
    // alignment keeps a one-line question next to its box.
    QLabel* label = TwipsLabel(parent, name, left, top - 480, qMin(2650, WizardPanel::Width - left - 60), 465,
                               {.text = text, .alignment = Qt::AlignLeft | Qt::AlignBottom, .wordWrap = true});
    // With the box as buddy, an access key in the question moves the focus to the box.
    label->setBuddy(box);
    box->setAccessibleName(text.trimmed());
    return label;
}

QLabel* MakeHint(QWidget* parent, const QString& name, const QString& text, QLineEdit* box) {
    const int left = PixelsToTwips(box->x()), top = PixelsToTwips(box->y());
    // 450 is the box's width of 405 plus a gap of 45.
    QLabel* label = TwipsLabel(parent, name, left + 450, top + 60, 1300, 240, {.text = text});
    box->setAccessibleDescription(text.trimmed());
    return label;
}

void ShowParameterRefusal(AppState& app, const ParameterRefusal& refusal, QLineEdit* box) {
    // Message 10029 takes one inserted value and 10023 takes two; the others are shown as they
    // stand.
    switch (refusal.message) {
    case 10029:
        ShowMessage(app, 10029, {.inBar = refusal.first});
        break;
    case 10023:
        ShowMessage(app, 10023, {.inBar = refusal.first, .after = refusal.second});
        break;
    default: ShowMessage(app, refusal.message); break;
    }
    // A refusal may concern no single box; then the message is all there is.
    if (!box)
        return;
    // The new text goes in before the selection, since setText clears any selection.
    if (refusal.refill)
        box->setText(*refusal.refill);
    box->setFocus(Qt::OtherFocusReason);
    if (refusal.select)
        box->selectAll();
}

ParameterWindow::ParameterWindow(AppState& app, const LotteryDraft& draft, const QString& name, PrizeStructureGrid::Kind grid,
                                 const QList<NumberBoxLayout>& boxLayouts, QWidget* parent)
    : WizardWindow(app, draft, name, 6825, 4035, true, parent), boxLayouts_(boxLayouts) {
    setWindowTitle(LoadText(app_, 851) + QStringLiteral(" - { ") + draft_.header.LotteryName + QStringLiteral(" }"));
    Back1 = addPanel(QStringLiteral("Back1"));
    for (const NumberBoxLayout& layout : boxLayouts_) {
        QLineEdit* b = MakeNumberBox(Back1, QLatin1String(layout.name), layout.left, layout.top, layout.characters,
                                     layout.rightAligned);
        // Drops the first three characters of the box's name: a box called Txt2 would get
        // LbQuestion2 and LbHint2.
        const QString suffix = QLatin1String(layout.name).mid(3);
        MakeQuestion(Back1, QStringLiteral("LbQuestion") + suffix, LoadText(app_, layout.question), b);
        MakeHint(Back1, QStringLiteral("LbHint") + suffix, LoadText(app_, layout.hint), b);
        b->installEventFilter(this);
        boxes << b;
    }
    auto* nb = new QLabel(LoadText(app_, 873), Back1);
    nb->setObjectName(QStringLiteral("Label10"));
    PlaceTwips(nb, 225, 1860, 600, 240);
    auto* note = new QLabel(LoadText(app_, 901), Back1);
    note->setObjectName(QStringLiteral("Label11"));
    note->setTextFormat(Qt::PlainText);
    note->setWordWrap(true);
    PlaceTwips(note, 855, 1860, 4950, 690);
    note->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    Back2 = new PrizeStructureGrid(app_, grid, this);
    Back2->setObjectName(QStringLiteral("Back2"));
    addPanel(Back2);
    CentreForm(this);
    SetParameterDefaults();
    setHeading(863);
    showPanel(Back1);
    // Needs at least one box layout; first() on an empty list is not allowed.
    boxes.first()->setFocus();
}

QLineEdit* ParameterWindow::box(const QString& name) const {
    for (QLineEdit* b : boxes)
        if (b->objectName() == name)
            return b;
    // Null when no box has exactly this name, so the caller must check or be sure of the name.
    return nullptr;
}

void ParameterWindow::setBoxOrder(const QList<QLineEdit*>& order) {
    for (int i = 1; i < order.size(); ++i)
        setTabOrder(order.at(i - 1), order.at(i));
    // order must hold at least one box, as last() needs one. The keyboard reaches Cancel before
    // Next.
    setTabOrder(order.last(), ImgCancel);
    setTabOrder(ImgCancel, ImgNext);
}

void ParameterWindow::SetParameterDefaults() {
    ScratchByte = 1;
    for (int i = 0; i < boxes.size(); ++i)
        boxes[i]->setText(QLatin1String(boxLayouts_.at(i).defaultText));
}

void ParameterWindow::runStep(int step) {
    if (step == 1)
        acceptParameters();
    else if (step == 2)
        collect();
}

void ParameterWindow::acceptParameters() {
    QStringList texts;
    for (const QLineEdit* b : std::as_const(boxes))
        texts << b->text();
    if (const std::optional<ParameterRefusal> refusal = checkParameters(texts)) {
        // value() gives null for a position outside the list, which ShowParameterRefusal takes as
        // a refusal without a box. Returning here leaves the first panel showing.
        ShowParameterRefusal(app_, *refusal, boxes.value(refusal->box));
        refuse();
        return;
    }
    enableCells();
    setHeading(864);
    showPanel(Back2);
    // The keyboard goes on in the grid.
    for (QWidget* cell : Back2->findChildren<PrizeStructureCell*>())
        if (cell->focusPolicy() == Qt::StrongFocus) {
            // Only the first cell found with strong focus gets the keyboard; cells with another
            // focus policy are passed over.
            cell->setFocus(Qt::TabFocusReason);
            break;
        }
}

void ParameterWindow::collect() {
    // An empty optional means the grid was accepted; a number is the message to show, and the
    // window stays open.
    if (const std::optional<int> message = collectFlags()) {
        ShowMessage(app_, *message);
        refuse();
        return;
    }
    finish();
}

bool ParameterWindow::eventFilter(QObject* watched, QEvent* event) {
    auto* b = qobject_cast<QLineEdit*>(watched);
    if (b && boxes.contains(b)) {
        if (event->type() == QEvent::FocusIn) {
            // After the click that gave the focus, which would place the cursor.
            QTimer::singleShot(0, b, [b] { b->selectAll(); });
        } else if (event->type() == QEvent::KeyPress) {
            // Returning true swallows the key: Enter only moves to the next box, and a refused
            // character never reaches the text. The focus is set again after the message, which
            // had taken it.
            switch (ClassifyNumberKey(static_cast<QKeyEvent*>(event))) {
            case NumberKey::MoveOn: focusNextChild(); return true;
            case NumberKey::Refused:
                ShowMessage(app_, 10021);
                b->setFocus(Qt::OtherFocusReason);
                return true;
            case NumberKey::Pass: break;
            }
        }
    }
    return WizardWindow::eventFilter(watched, event);
}
