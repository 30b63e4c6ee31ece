#pragma once

#include "core/app_state.h"
#include "statistics/statistics_windows.h"

#include <QString>

class PrintSurface;

// The printed reports of the statistics windows, from the data a window hands over in its
// StatsPrintRequest. Every report: the page frame, a header on the lottery and the sample, the
// report's title and option line, then its body. Report 1 is the frequency of single numbers:
// the window's list in five columns of 20 lines.

// The x of a text centred in a slot as wide as "000" (CentreNumber3) or "0000" (CentreNumber4)
// starting at slotX, widths measured in the surface's current font.
int CentreNumber3(const PrintSurface& surface, int slotX, const QString& text);
int CentreNumber4(const PrintSurface& surface, int slotX, const QString& text);

// Whether the report of the request can be printed here.
bool StatsReportBuilt(const StatsPrintRequest& request);

// The report of single-number frequencies: its header (lines on the lottery and the sample, the
// current date, the title and the option line of the extra numbers and the list's order) and its
// body.
void PrintFrequencyHeader(AppState& app, PrintSurface& surface, const StatsPrintRequest& request);
void PrintFrequencyBody(AppState& app, PrintSurface& surface, const StatsPrintRequest& request);

// One copy: the page frame, then the report of the request.
void PrintStatistics(AppState& app, PrintSurface& surface, const StatsPrintRequest& request);
