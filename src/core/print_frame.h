#pragma once

class PrintSurface;
class QString;
struct AppState;

// The page frame of every printed report: the product name in 18-point "Times New Roman" above
// a dark red rule at y 1300, the body in 10-point type from (720, 1440), and a page break when
// the print position lies below one inch above the bottom of the page.
namespace PageFrame {
constexpr int LeftMargin = 720;
constexpr int RuleY = 1300;
constexpr int BodyTop = 1440;
constexpr int BottomMargin = 1440;
constexpr unsigned RuleColour = 0x80;  // dark red
// The least room between two texts of a line (core/print_columns places texts by measure).
constexpr int Gap = 100;
}

// Starts the frame of a page; with `newPage` the current page is ended first. The first page of
// each copy of a report passes false.
void PrintPageHeader(AppState& app, PrintSurface& surface, bool newPage);

// Called before each body line: when the print position lies below page height - 1440, starts a
// new page with its frame (x is then 720) and returns true (the page broke); otherwise moves to x
// and returns false.
bool NextPrintLine(AppState& app, PrintSurface& surface, int x);

// The lines of a report: `text` at x, in bold when asked (the type is regular again afterwards);
// with `endLine` the print position moves to the start of the next line.
void PrintAt(PrintSurface& surface, int x, const QString& text, bool bold = false, bool endLine = false);
// An empty line, or the end of the line printed so far.
void NewLine(PrintSurface& surface);
// The dark red rule of a report across the page, from `left` to as far from the right edge,
// `offset` twips below the print position.
void PrintRule(PrintSurface& surface, int left, int offset);
