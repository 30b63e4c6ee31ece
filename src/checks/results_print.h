#pragma once

#include "core/app_state.h"

#include <QList>
#include <QString>
#include <functional>

class PrintSurface;

// The printout of the last tickets check (app.checks): the one-time tickets report (one line per
// winning draw) and the two forms of the bet pool report, Summary (one line per active player)
// and Detailed (for each winning draw, the players who won on it). Each is the page frame, an
// information block, the results headings (title, note, the heads of the prize-level columns and
// the totals of the range), then the lines; a new page repeats the headings, totals included.
// Reads the check results, the current pool, the loaded lottery and the draw range; changes
// nothing.

// After each line printed (done of total); false stops the printout.
using ResultsPrintProgress = std::function<bool(qint64 done, qint64 total)>;

enum class PoolReportForm { Summary, Detailed };

// One prize-level column of the results lines: the regular numbers matched, whether it is the
// level with the extra ball, and its head ("3/6", "5/6+", "10/10").
struct ResultColumn {
    int matched = 0;
    bool extra = false;
    QString head;
};

// The columns of the loaded lottery's prize levels in print order. Keno (n = numbersToPlay): a
// 0-match column only when n is 10 and the first Keno flag wins, then each k of 1 to n whose flag
// wins. Lotto and Powerball: for j = 0 to 9 the regular level j, then the extra level j, each when
// its flag wins.
QList<ResultColumn> ResultColumns(const LotteryHeader& lottery, int numbersToPlay);

// The usual left edge of the first prize-level column and the usual distance between two; the
// columns move right past wider texts, and their type shrinks when they do not fit beside the
// dates and labels (core/print_columns).
namespace ResultsLayout {
constexpr int FirstColumnX = 4300;
constexpr int ColumnPitch = 500;
}

// The one-time tickets report, from the information block on (the page frame is printed).
bool PrintTicketResults(AppState& app, PrintSurface& surface, const ResultsPrintProgress& progress = {});
// The bet pool report in the chosen form, from the information block on.
bool PrintPoolResults(AppState& app, PrintSurface& surface, PoolReportForm form,
                      const ResultsPrintProgress& progress = {});

// One copy: the page frame, then the pool report when BetPoolFilePath is set, else the one-time
// report. False when the progress stopped it.
bool PrintCheckResults(AppState& app, PrintSurface& surface, PoolReportForm form,
                       const ResultsPrintProgress& progress = {});
