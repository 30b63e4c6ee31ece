#pragma once

#include "core/app_state.h"
#include "databases/lottery_parameters.h"

#include <QAbstractButton>
#include <QList>
#include <QWidget>

class QLabel;
class PrizeStructureGrid;

// One cell of a prize grid: a small button whose colours show its state. A click (or Space when
// it has the focus) on a selectable cell toggles it; on an out-of-bounds cell it only beeps. The
// arrow keys move the focus to the next selectable cell of the grid in their direction.
class PrizeStructureCell : public QAbstractButton {
    Q_OBJECT
public:
    PrizeStructureCell(PrizeStructureGrid* grid, int row, int column, QWidget* parent);

    PrizeCellState state() const { return state_; }
    void setState(PrizeCellState state);
    int row() const { return row_; }
    int column() const { return column_; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void nextCheckState() override {}

private:
    PrizeStructureGrid* grid_;
    int row_;
    int column_;
    PrizeCellState state_ = PrizeCellState::OutOfBounds;
};

// The prize-structure grid of a lottery: the Keno triangle `K_0` to `K_55`, or the rows `N_0` to
// `N_9` (regular numbers matched without the extra ball) and `B_0` to `B_9` (with it); with the
// legend of the three states. The grid keeps the state of every cell; the window reads the flags.
class PrizeStructureGrid : public QWidget {
    Q_OBJECT
public:
    enum class Kind { Keno, Rows };
    PrizeStructureGrid(AppState& app, Kind kind, QWidget* parent);

    Kind kind() const { return kind_; }
    // K(i), N(k), B(k).
    PrizeStructureCell* K(int i) const { return keno_.value(i); }
    PrizeStructureCell* N(int k) const { return regular_.value(k); }
    PrizeStructureCell* B(int k) const { return extra_.value(k); }

    void setKenoCells(const QList<PrizeCellState>& states);
    void setRowCells(const QList<PrizeCellState>& regular, const QList<PrizeCellState>& extra);
    // The titles over the two rows and the end of the regular row ("on 6").
    void setRowTexts(const QString& regularTitle, const QString& extraTitle, const QString& regularEnd);

    QString kenoFlags() const;
    // The legend's text of a grey cell, its description for a screen reader.
    QString outOfBoundsText() const;
    QString regularFlags() const;
    QString extraFlags() const;

    // The toggle of a click; a beep on an out-of-bounds cell.
    void cellClicked(PrizeStructureCell* cell);
    // The arrow keys of a cell: the focus goes to the nearest selectable cell in that direction.
    void moveFocus(PrizeStructureCell* from, int key);
    // The cell that Tab enters the grid by: the one last focused, or the first selectable one.
    void makeTabStop(PrizeStructureCell* cell);

    QLabel* LbRegularTitle = nullptr;
    QLabel* LbExtraTitle = nullptr;
    QLabel* LbRegularEnd = nullptr;

private:
    void buildKeno();
    void buildRows();
    void buildLegend(int left, int top, bool across);
    PrizeStructureCell* addCell(const QString& array, int index, int row, int column, int left, int top,
                       const QString& caption, const QString& accessibleName);
    QList<PrizeStructureCell*> cells() const;
    void refreshTabStop();

    AppState& app_;
    Kind kind_;
    QList<PrizeStructureCell*> keno_;
    QList<PrizeStructureCell*> regular_;
    QList<PrizeStructureCell*> extra_;
    PrizeStructureCell* tabStop_ = nullptr;
};
