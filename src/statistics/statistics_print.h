#pragma once

#include "core/app_state.h"
#include "statistics/statistics_windows.h"

#include <QList>
#include <QString>
#include <functional>

class PrintSurface;

// The printed reports of the statistics windows, from the data a window hands over in its
// StatsPrintRequest. Every report: the page frame, a header on the lottery and the sample, the
// report's title and option line, then its body. Report 1 is the frequency of single numbers:
// the window's list in five columns of 20 lines. Report 2 (a selection's matching draws) runs in
// three columns a page; reports 4 to 6 (odd and even, number size, sums) are short lists. Each
// report reads the result the window handed over, never the window's list texts. Report 3 (the
// skipping habit of one number) runs in three columns a page too.
// Reports 2 to 6 find that result in the request's selection, skips, oddEven, sizes or sums; a
// request without its result leaves Print disabled (StatsReportBuilt).

// After each body line (done of total); false stops the printout.
using StatsPrintProgress = std::function<bool(qint64 done, qint64 total)>;

// Whether the report of the request can be printed here.
bool StatsReportBuilt(const StatsPrintRequest& request);

// The report of single-number frequencies: its header (lines on the lottery and the sample, the
// current date, the title and the option line of the extra numbers and the list's order) and its
// body. The reports take the extra-numbers option of the analysis (1 counted, 2 not, 3 Keno) for
// their option line.
void PrintFrequencyHeader(AppState& app, PrintSurface& surface, const StatsPrintRequest& request);
void PrintFrequencyBody(AppState& app, PrintSurface& surface, const StatsPrintRequest& request);

// A body in three columns a page (x 800, 4500 and 8400, further apart when its lines are wider,
// fewer when three do not fit), every column of a page starting at ColumnTop. A continuation page
// repeats the report's title, option line and column heading.
struct ColumnPrint {
    int title = 0;       // text of the report's title
    int heading = 0;     // text of its column heading
    int optionText = 0;  // text of its option line (ExtraOptionText), 0 for none
    int ColumnX = 800;
    int ColumnTop = 0;
    QList<int> columnX = {800, 4500, 8400};  // the columns of a page, left to right
};
// Before each body line: the line stays in its column while the print position lies no lower
// than page height - 1440; otherwise it goes to the top of the next column, or after the third
// column to a new page. The print position is then at ColumnX.
void NextColumnLine(AppState& app, PrintSurface& surface, ColumnPrint& columns);

// The option line of reports 2 to 6 (extra numbers included or not); 0 for none.
int ExtraOptionText(int optionOrCount);

// The report of a selection's matches: the header (with the selection and the number of
// matches) and the body, one line per matching draw (" # draw", its date and its skip centred in
// "0000" 2000 twips on). False when the progress stopped it.
void PrintSelectionHeader(AppState& app, PrintSurface& surface, const SelectionResult& selection, int extraOption);
bool PrintSelectionBody(AppState& app, PrintSurface& surface, const SelectionResult& selection, int extraOption,
                        const StatsPrintProgress& progress = {});

// The report of one number's skipping habit: the header (with the number processed) and the body,
// one line per skip length from 0 to the longest skip ("{ s }" and its count centred in "000" 800
// twips on). False when the progress stopped it.
void PrintSkipHeader(AppState& app, PrintSurface& surface, const SkipResult& skips, int extraOption);
bool PrintSkipBody(AppState& app, PrintSurface& surface, const SkipResult& skips, int extraOption,
                   const StatsPrintProgress& progress = {});

// The report of odd and even splits: the header and one line per split, from 0 odd numbers to N.
void PrintOddEvenHeader(AppState& app, PrintSurface& surface, int extraOption);
void PrintOddEvenBody(AppState& app, PrintSurface& surface, const OddEvenResult& result);

// The reports of number size and of sums: the header, then the lines of the window's list.
void PrintSizeReport(AppState& app, PrintSurface& surface, const SizeResult& result, int extraOption);
void PrintSumReport(AppState& app, PrintSurface& surface, const SumResult& result, int extraOption);

// One copy: the page frame, then the report of the request. False when the progress stopped it.
bool PrintStatistics(AppState& app, PrintSurface& surface, const StatsPrintRequest& request,
                     const StatsPrintProgress& progress = {});
