#pragma once

#include "core/app_state.h"

#include <QString>
#include <functional>

class PrintSurface;

// The printout of the current pool (a bet pool when only BetPoolFilePath is set, a wheel pool
// when only WheelPoolFilePath is): a block of facts about the pool, then its content, one player
// after the other (for a bet pool with each of his sets). A page break repeats the page frame and,
// between two sets of one player, his line; nothing else.

// After each player printed (done of total); false stops the printout.
using PoolPrintProgress = std::function<bool(qint64 done, qint64 total)>;

// The text of the pool's lottery type: "Keno ", "Lotto " or "Powerball " (texts 752, 753, 757),
// empty for any other type.
QString GetStyle(const AppState& app, int poolLotteryType);

// A money amount in the pattern of the DecimalPlaces setting: 0 "###,###,###", 1 "###,###,##0.0",
// 2 "###,###,##0.00", 3 "###,###,##0.000".
QString PoolMoneyText(const AppState& app, double amount);

// The parts of the printout, from the current print position.
void PrintBetPoolHeader(AppState& app, PrintSurface& surface);
bool PrintBetPoolContent(AppState& app, PrintSurface& surface, const PoolPrintProgress& progress = {});
void PrintWheelPoolHeader(AppState& app, PrintSurface& surface);
bool PrintWheelPoolContent(AppState& app, PrintSurface& surface, const PoolPrintProgress& progress = {});

// One copy: the page frame, then the header and content of the pool's kind (only the frame when
// neither or both paths are set). False when the progress stopped it. The last change of the
// file is read from the disk; a failure throws RuntimeError.
bool PrintCurrentPool(AppState& app, PrintSurface& surface, const PoolPrintProgress& progress = {});
