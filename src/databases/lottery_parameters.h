#pragma once

#include "core/app_state.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

// The numbers and limits of a lottery as the parameter pages of the new-database wizard and the
// lottery-information editor take them, and its prize structure as the grids show it.

// ---- Parameter checks ----------------------------------------------------------------------------

// Why a check refused the boxes: the message (10021 text that is not a number, 10023 out of range,
// 10029 empty), its arguments (the label's caption for 10029, the bounds for 10023), the box
// concerned (its index in the boxes handed in), the text to put back into it (none: it stays as
// typed) and whether its text is selected.
struct ParameterRefusal {
    int message = 0;
    QString first;   // 10029: the caption; 10023: the lower bound
    QString second;  // 10023: the upper bound followed by " !"
    int box = 0;
    std::optional<QString> refill;
    bool select = false;
};

// Whether the text is one or more of the digits 0 to 9 and nothing else.
bool IsAllDigits(const QString& text);

// Step 1 of the wizard's Keno page; boxes TxtNum, TxtMax, TxtPMin, TxtPMax. The header takes
// BallsDrawn, HighestNumber, MinPlay and MaxPlay as each test passes.
std::optional<ParameterRefusal> CheckKenoParameters(const AppState& app, const QStringList& boxes, LotteryHeader& header);
// Step 1 of the wizard's Lotto page; boxes TxtNum, TxtMax, TxtBonus. A failing box gets its default.
std::optional<ParameterRefusal> CheckLottoParameters(const AppState& app, const QStringList& boxes, LotteryHeader& header);
// Step 1 of the wizard's Powerball page; boxes TxtNum, TxtMax, TxtPMin, TxtPMax.
std::optional<ParameterRefusal> CheckPowerballParameters(const AppState& app, const QStringList& boxes,
                                                         LotteryHeader& header);

// The boxes of the editor's second step.
namespace EditedBox {
enum : int { Highest = 0, Bonus = 1, PbHighest = 2, PMin = 3, PMax = 4, Count = 5 };
}
// Step 2 of the lottery-information editor: the highest number and the limits of the lottery's own
// type; a failing box mostly gets the lottery's stored value back.
std::optional<ParameterRefusal> CheckEditedParameters(const AppState& app, const QStringList& boxes, LotteryHeader& header);

// ---- Prize structure -----------------------------------------------------------------------------

// A cell of a prize grid: out of bounds (grey, a click only beeps), not selected (white) or
// selected (black).
enum class PrizeCellState { OutOfBounds, NotSelected, Selected };

constexpr int KenoCellCount = 56;
constexpr int RowCellCount = 10;

// The first and last Keno cell of the row of n numbers played (1 to 10).
constexpr int KenoRowFirstCell(int played) { return played * (played - 1) / 2 + 1; }
constexpr int KenoRowLastCell(int played) { return played * (played + 1) / 2; }

// The Keno cells made selectable at the end of the wizard's step 1: the rows minPlay to maxPlay,
// and the cell of 10 played and none matched whatever maxPlay is.
QList<PrizeCellState> KenoWizardCells(int minPlay, int maxPlay);
// The Keno cells of the editor from the lottery's flags: the rows minPlay to maxPlay, and the cell
// of 10 played and none matched only when maxPlay is 10.
QList<PrizeCellState> KenoEditorCells(const QString& flags, int minPlay, int maxPlay);
// A row of ten cells: 0 to ballsDrawn selectable when the row is open, from the flags when given.
QList<PrizeCellState> PrizeRowCells(bool open, int ballsDrawn, const QString& flags = QString());

// The flags of a grid: "1" for every selected cell, "0" for the others.
QString FlagsOfCells(const QList<PrizeCellState>& cells);

// The message that refuses the prize structure, if any: 10024 for a Keno lottery without any
// winning level; for Lotto (10033, 10034) and Powerball (10035, 10036) no regular level, then no
// level with the extra ball while the lottery has one.
std::optional<int> KenoPrizeRefusal(const QString& kenoFlags);
std::optional<int> RowPrizeRefusal(int lotteryType, const QString& regularFlags, const QString& extraFlags,
                                   bool extraRequired);
