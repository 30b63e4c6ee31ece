#pragma once

#include "checks/pool_analysis.h"
#include "core/app_state.h"

#include <QString>
#include <functional>

class PrintSurface;

// The printout of a checked bet pool's statistics, from the values the statistics window
// computed (`PoolStatistics`, after Compute data): an information block on the pool and the
// checked range, the skipped winning draws, the pool's points with its best month and year and
// the players who won most and least, then every active player ranked by points with his share
// of the pool's points. Only the players' list breaks pages; a new page repeats its column
// titles. Reads the current pool, the check results, the loaded lottery and the range; changes
// nothing.

// After each player printed (done of total); false stops the printout.
using PoolStatsPrintProgress = std::function<bool(qint64 done, qint64 total)>;

// The usual places of the texts; a column moves right past a longer text before it
// (core/print_columns).
namespace PoolStatsLayout {
constexpr int LabelLeft = 720;
constexpr int ValueLeft = 3220;
constexpr int LabelRight = 6500;
constexpr int ValueRight = 9000;
constexpr int NameX = 2000;
// The left edge of the share column, under its title.
constexpr int ShareColumnX = 6500;
}  // namespace PoolStatsLayout

// The information block (pool, lottery, administrator, creation date, players, sets, the range's
// first and last draw, its draws and winning draws, today) and the report's title. Reading the
// range's dates can fail with a RuntimeError.
void PrintPoolStatsHeader(AppState& app, PrintSurface& surface);
// The figures and the ranked list of the active players. False when the progress stopped it.
bool PrintPoolStatsBody(AppState& app, PrintSurface& surface, const PoolStatistics& statistics,
                        const PoolStatsPrintProgress& progress = {});

// One copy: the page frame, the header and the body. False when the progress stopped it.
bool PrintPoolStatistics(AppState& app, PrintSurface& surface, const PoolStatistics& statistics,
                         const PoolStatsPrintProgress& progress = {});
