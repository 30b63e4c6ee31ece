/*
 * Builds, paints and drives a grid of small three-state cells, laid out either as the Keno
 * triangle or as two rows. The window pushes states in through setKenoCells or setRowCells, a
 * click comes back from the cell to the grid's cellClicked, and the flag strings are read from the
 * cells' current states. Each cell starts out of bounds, so nothing can be toggled or focused
 * until states are set. Arrow keys and focus changes also go through the grid, which keeps at most
 * one cell reachable by Tab and picks a new one when that cell goes out of bounds.
 */
#include "databases/ui/prize_grid.h"

#include "core/texts.h"
#include "core/ui/window_look.h"

#include <QApplication>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>

namespace {

// A cell, in twips.
constexpr int kCellWidth = 240;
constexpr int kCellHeight = 210;
// The step is 15 twips less than the cell width, so neighbouring cells overlap and their borders
// fall on each other instead of doubling. The Keno rows do the same downwards, with a step of 195
// for a height of 210.
constexpr int kCellStep = 225;

struct CellLook {
    quint32 back;
    quint32 caption;
};

// Maps a state to its fill and caption colours, for the real cells and the legend samples alike.
// The return after the switch gives a value outside the enum the out-of-bounds look.
CellLook LookOf(PrizeCellState state) {
    switch (state) {
    case PrizeCellState::OutOfBounds: return {LookColor::Background, LookColor::DarkGrey};
    case PrizeCellState::NotSelected: return {LookColor::White, LookColor::Black};
    case PrizeCellState::Selected: return {LookColor::Black, LookColor::White};
    }
    return {LookColor::Background, LookColor::DarkGrey};
}

QFont CellFont(const QFont& base) {
    QFont font = base;
    font.setPointSizeF(6.75);
    return font;
}

// The fill has to come first, since it covers the whole area; border, caption and focus mark are
// then drawn over it.
void PaintCell(QPainter& painter, const QRect& area, PrizeCellState state, const QString& caption, bool focused) {
    const CellLook look = LookOf(state);
    painter.fillRect(area, ColorFromBgr(look.back));
    painter.setPen(ColorFromBgr(LookColor::Black));
    // A one-pixel outline drawn by drawRect reaches one pixel beyond the rectangle's width and
    // height. Without the -1 the right and bottom edges would be clipped away.
    painter.drawRect(area.adjusted(0, 0, -1, -1));
    painter.setPen(ColorFromBgr(look.caption));
    painter.drawText(area, Qt::AlignCenter, caption);
    if (focused) {
        QPen pen(ColorFromBgr(state == PrizeCellState::Selected ? LookColor::White : LookColor::Black), 1, Qt::DotLine);
        painter.setPen(pen);
        // Leaves two pixels free on every side: in an area 16 pixels wide the dotted outline runs
        // from pixel 2 to pixel 13, inside the solid border.
        painter.drawRect(area.adjusted(2, 2, -3, -3));
    }
}

// A sample cell of the legend: painted only.
class SampleCell : public QWidget {
public:
    SampleCell(PrizeCellState state, QString caption, QWidget* parent)
        : QWidget(parent), state_(state), caption_(std::move(caption)) {
        setFont(CellFont(font()));
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        PaintCell(painter, rect(), state_, caption_, false);
    }

private:
    PrizeCellState state_;
    QString caption_;
};

// Works on a copy because replace() changes the string in place. Every '|' is replaced, so "a | b"
// with 7 gives "a 7 b", and a text without '|' comes back unchanged.
QString WithArgument(const QString& text, int value) {
    QString result = text;
    return result.replace(QLatin1Char('|'), QString::number(value));
}

}  // namespace

PrizeStructureCell::PrizeStructureCell(PrizeStructureGrid* grid, int row, int column, QWidget* parent)
    : QAbstractButton(parent), grid_(grid), row_(row), column_(column) {
    setFont(CellFont(font()));
    // Applies the check, cursor and focus settings that belong to the initial state. It already
    // calls back into the grid for the description text, so the grid's app_ must be set before it
    // builds any cell.
    setState(PrizeCellState::OutOfBounds);
    connect(this, &QAbstractButton::clicked, this, [this] { grid_->cellClicked(this); });
}

// The one place where a cell's state changes. Qt's checked flag only mirrors state_:
// nextCheckState() is empty, so a click does not flip it and the change comes through cellClicked.
void PrizeStructureCell::setState(PrizeCellState state) {
    state_ = state;
    const bool selectable = state != PrizeCellState::OutOfBounds;
    // Must precede setChecked, which Qt ignores on a button that is not checkable; a cell going
    // from out of bounds to selected would otherwise stay unchecked.
    setCheckable(selectable);
    setChecked(state == PrizeCellState::Selected);
    setCursor(selectable ? Qt::PointingHandCursor : Qt::ArrowCursor);
    // A screen reader tells a grey cell from one that is not chosen.
    setAccessibleDescription(selectable ? QString() : grid_->outOfBoundsText());
    // An out-of-bounds cell takes no focus at all. A cell that becomes selectable gets click focus
    // only, while one that already had a policy keeps it, so toggling the tab stop does not take
    // it out of the Tab order.
    if (!selectable)
        setFocusPolicy(Qt::NoFocus);
    else if (focusPolicy() == Qt::NoFocus)
        setFocusPolicy(Qt::ClickFocus);
    update();
}

QSize PrizeStructureCell::sizeHint() const { return {TwipsToPixels(kCellWidth), TwipsToPixels(kCellHeight)}; }

void PrizeStructureCell::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    PaintCell(painter, rect(), state_, text(), hasFocus());
}

void PrizeStructureCell::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
        // Arrow keys may arrive with the keypad modifier, so that is accepted too; with Shift,
        // Ctrl or Alt they go to the base class. The event is accepted even when no cell lies in
        // that direction, which keeps Qt's own arrow handling from moving the focus elsewhere.
        if (event->modifiers() == Qt::NoModifier || event->modifiers() == Qt::KeypadModifier) {
            grid_->moveFocus(this, event->key());
            event->accept();
            return;
        }
        break;
    default: break;
    }
    QAbstractButton::keyPressEvent(event);
}

void PrizeStructureCell::focusInEvent(QFocusEvent* event) {
    QAbstractButton::focusInEvent(event);
    // However the focus arrived, by click, arrow or Tab, this cell becomes the one Tab returns to.
    grid_->makeTabStop(this);
}

PrizeStructureGrid::PrizeStructureGrid(AppState& app, Kind kind, QWidget* parent) : QWidget(parent), app_(app), kind_(kind) {
    setObjectName(kind == Kind::Keno ? QStringLiteral("KenoGrid") : QStringLiteral("PrizeRows"));
    if (kind == Kind::Keno)
        buildKeno();
    else
        buildRows();
    // All cells are still out of bounds here, so no tab stop is found and tabStop_ stays null
    // until the first states are set.
    refreshTabStop();
}

// The cell is a child of the grid, which deletes it; the lists hold plain pointers. The object
// name joins array and index, as in "K_0".
PrizeStructureCell* PrizeStructureGrid::addCell(const QString& array, int index, int row, int column, int left, int top,
                              const QString& caption, const QString& accessibleName) {
    auto* cell = new PrizeStructureCell(this, row, column, this);
    cell->setObjectName(array + QLatin1Char('_') + QString::number(index));
    cell->setText(caption);
    cell->setAccessibleName(accessibleName);
    PlaceTwips(cell, left, top, kCellWidth, kCellHeight);
    return cell;
}

// Row n holds the cells 1 to n. The legend fits beside the short rows: row 6 ends at 2250 + 225 *
// 5 + 240 = 3615, left of the frame at 3750, and row 7, which reaches 3840, starts at 1485, below
// the frame's bottom at 1320.
void PrizeStructureGrid::buildKeno() {
    const QString played = LoadText(app_, Txt(30620));
    const QString matched = LoadText(app_, Txt(30621));
    const auto name = [&](int n, int k) {
        return WithArgument(played, n) + QStringLiteral(", ") + WithArgument(matched, k);
    };
    TwipsLabel(this, QStringLiteral("Label1"), 120, 60, 1800, 225, {.text = LoadText(app_, 913)});
    for (int n = 1; n <= 10; ++n)
        TwipsLabel(this, QStringLiteral("LbPlayed_%1").arg(n), n == 10 ? 1620 : 1665, 315 + 195 * (n - 1), 360,
                   kCellHeight, {.text = QString::number(n)});
    // Sized first because the cells are stored by index, not appended.
    keno_.resize(KenoCellCount);
    // The zero cell exists for ten numbers played only. It stands one step left of that row's cell
    // 1 (2250 - 225 = 2025) and on its line (315 + 195 * 9 = 2070).
    keno_[0] = addCell(QStringLiteral("K"), 0, 10, 0, 2025, 2070, QStringLiteral("0"), name(10, 0));
    for (int n = 1; n <= 10; ++n)
        for (int k = 1; k <= n; ++k) {
            // The index comes from KenoRowFirstCell, so that a position in keno_ means the same
            // cell here as in the state lists and flags.
            const int i = KenoRowFirstCell(n) + k - 1;
            keno_[i] = addCell(QStringLiteral("K"), i, n, k, 2250 + kCellStep * (k - 1), 315 + 195 * (n - 1),
                               QString::number(k), name(n, k));
        }
    // In the free corner at the right of the short rows.
    buildLegend(3750, 300, false);
}

void PrizeStructureGrid::buildRows() {
    LbRegularTitle = TwipsLabel(this, "LbRegularTitle", 225, 495, 5610, 225);
    LbExtraTitle = TwipsLabel(this, "LbExtraTitle", 225, 1350, 5610, 225);
    // Both lists grow together and in column order, so index k is the cell for k matches in either
    // row. The accessible names stay empty until setRowTexts supplies the titles.
    for (int k = 0; k < RowCellCount; ++k) {
        regular_ << addCell(QStringLiteral("N"), k, 0, k, 225 + kCellStep * k, 765, QString::number(k), QString());
        extra_ << addCell(QStringLiteral("B"), k, 1, k, 225 + kCellStep * k, 1710, QString::number(k), QString());
    }
    LbRegularEnd = TwipsLabel(this, "LbRegularEnd", 2565, 765, 900, 225);
    TwipsLabel(this, QStringLiteral("LbPlus"), 2565, 1710, 300, 225, {.text = QStringLiteral("+")});
    TwipsLabel(this, QStringLiteral("LbNote"), 225, 2205, 5600, 225, {.text = LoadText(app_, 1005)});
    buildLegend(225, 0, true);
}

void PrizeStructureGrid::buildLegend(int left, int top, bool across) {
    auto* frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("FrLegend"));
    frame->setFrameShape(QFrame::Box);
    // Down beside the Keno triangle, or across the top of the rows.
    PlaceTwips(frame, left, top, across ? 5610 : 2100, across ? 360 : 1020);
    const struct {
        PrizeCellState state;
        const char* caption;
        int text;
    } samples[3] = {{PrizeCellState::OutOfBounds, "", Txt(910)},
                    {PrizeCellState::NotSelected, "X", Txt(911)},
                    {PrizeCellState::Selected, "X", Txt(912)}};
    for (int i = 0; i < 3; ++i) {
        // Across, the samples start at 90, 1950 and 3810, and the last text ends at 3810 + 300 +
        // 1500 = 5610, exactly the frame's width. Down, they stand at 120, 420 and 720.
        const int x = across ? 90 + 1860 * i : 90;
        const int y = across ? 75 : 120 + 300 * i;
        auto* cell = new SampleCell(samples[i].state, QLatin1String(samples[i].caption), frame);
        PlaceTwips(cell, x, y, kCellWidth, kCellHeight);
        // The label is 15 twips taller than the cell, so raising it by 8 centres it on the sample.
        TwipsLabel(frame, QStringLiteral("LbLegend_%1").arg(i), x + 300, y - 8, 1500, 225,
                   {.text = LoadText(app_, samples[i].text)});
    }
}

// For a grid of kind Rows only: the labels and cells it uses are created in buildRows.
void PrizeStructureGrid::setRowTexts(const QString& regularTitle, const QString& extraTitle, const QString& regularEnd) {
    LbRegularTitle->setText(regularTitle);
    LbExtraTitle->setText(extraTitle);
    LbRegularEnd->setText(regularEnd);
    const QString matched = LoadText(app_, Txt(30621));
    for (int k = 0; k < RowCellCount; ++k) {
        regular_[k]->setAccessibleName(regularTitle + QStringLiteral(", ") + WithArgument(matched, k));
        extra_[k]->setAccessibleName(extraTitle + QStringLiteral(", ") + WithArgument(matched, k));
    }
}

// Only the lists of the grid's own kind are filled. The order is not reading order: K_0 comes
// first although it stands in row 10, so callers compare rows and columns.
QList<PrizeStructureCell*> PrizeStructureGrid::cells() const { return keno_ + regular_ + extra_; }

void PrizeStructureGrid::setKenoCells(const QList<PrizeCellState>& states) {
    // Stops at the shorter list; cells without an entry keep their state, unlike in setRowCells.
    for (int i = 0; i < keno_.size() && i < states.size(); ++i)
        keno_[i]->setState(states.at(i));
    refreshTabStop();
}

void PrizeStructureGrid::setRowCells(const QList<PrizeCellState>& regular, const QList<PrizeCellState>& extra) {
    for (int k = 0; k < regular_.size(); ++k) {
        // A missing entry means out of bounds: with seven states given, cells 7 to 9 turn grey.
        regular_[k]->setState(regular.value(k, PrizeCellState::OutOfBounds));
        extra_[k]->setState(extra.value(k, PrizeCellState::OutOfBounds));
    }
    refreshTabStop();
}

namespace {
// Keeps the list order, so entry i of the result belongs to cell i.
QList<PrizeCellState> StatesOf(const QList<PrizeStructureCell*>& cells) {
    QList<PrizeCellState> states;
    for (const PrizeStructureCell* cell : cells)
        states << cell->state();
    return states;
}
}  // namespace

QString PrizeStructureGrid::outOfBoundsText() const { return LoadText(app_, 910); }

QString PrizeStructureGrid::kenoFlags() const { return FlagsOfCells(StatesOf(keno_)); }
QString PrizeStructureGrid::regularFlags() const { return FlagsOfCells(StatesOf(regular_)); }
QString PrizeStructureGrid::extraFlags() const { return FlagsOfCells(StatesOf(extra_)); }

void PrizeStructureGrid::cellClicked(PrizeStructureCell* cell) {
    switch (cell->state()) {
    case PrizeCellState::OutOfBounds: QApplication::beep(); return;
    case PrizeCellState::Selected: cell->setState(PrizeCellState::NotSelected); return;
    case PrizeCellState::NotSelected: cell->setState(PrizeCellState::Selected); return;
    }
}

// Scans all cells, so the list order does not matter. Left and Right stay in the row; Up and Down
// take the nearest row with a selectable cell, then the nearest column there, the lower one on a
// tie. From column 5, with 4 and 6 selectable in that row, the focus goes to 4. With no candidate
// it stays where it is.
void PrizeStructureGrid::moveFocus(PrizeStructureCell* from, int key) {
    PrizeStructureCell* best = nullptr;
    const auto better = [&](PrizeStructureCell* candidate) {
        if (!best)
            return true;
        const int rowGap = qAbs(candidate->row() - from->row()), bestRowGap = qAbs(best->row() - from->row());
        if (rowGap != bestRowGap)
            return rowGap < bestRowGap;
        const int gap = qAbs(candidate->column() - from->column()), bestGap = qAbs(best->column() - from->column());
        if (gap != bestGap)
            return gap < bestGap;
        return candidate->column() < best->column();
    };
    for (PrizeStructureCell* cell : cells()) {
        if (cell == from || cell->state() == PrizeCellState::OutOfBounds)
            continue;
        bool inDirection = false;
        switch (key) {
        case Qt::Key_Left: inDirection = cell->row() == from->row() && cell->column() < from->column(); break;
        case Qt::Key_Right: inDirection = cell->row() == from->row() && cell->column() > from->column(); break;
        case Qt::Key_Up: inDirection = cell->row() < from->row(); break;
        case Qt::Key_Down: inDirection = cell->row() > from->row(); break;
        default: break;
        }
        if (inDirection && better(cell))
            best = cell;
    }
    if (best)
        best->setFocus(Qt::OtherFocusReason);
}

void PrizeStructureGrid::makeTabStop(PrizeStructureCell* cell) {
    if (cell->state() == PrizeCellState::OutOfBounds)
        return;
    // The former stop drops to click focus, so Tab finds one cell only. A former stop now out of
    // bounds is left alone, because click focus would let it take the focus again.
    if (tabStop_ && tabStop_ != cell && tabStop_->state() != PrizeCellState::OutOfBounds)
        tabStop_->setFocusPolicy(Qt::ClickFocus);
    tabStop_ = cell;
    cell->setFocusPolicy(Qt::StrongFocus);
}

void PrizeStructureGrid::refreshTabStop() {
    if (tabStop_ && tabStop_->state() != PrizeCellState::OutOfBounds) {
        // setState gives only click focus to a cell that returns from out of bounds, so the stop's
        // full policy is set again.
        tabStop_->setFocusPolicy(Qt::StrongFocus);
        return;
    }
    tabStop_ = nullptr;
    // The first selectable cell in reading order: top row first, then left to right.
    PrizeStructureCell* first = nullptr;
    for (PrizeStructureCell* cell : cells()) {
        if (cell->state() == PrizeCellState::OutOfBounds)
            continue;
        // In a Keno grid this lets row 1 win over K_0, which is met first but lies in row 10.
        if (!first || cell->row() < first->row() || (cell->row() == first->row() && cell->column() < first->column()))
            first = cell;
    }
    if (first)
        makeTabStop(first);
}
