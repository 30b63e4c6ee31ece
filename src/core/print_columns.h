#pragma once

#include <QList>
#include <QString>

class PrintSurface;

// The texts of a printed line placed by measure, so that none runs into another or past the
// right edge of the body (the page's printable width less the left margin).
//
// PrintColumns lays out a block of lines (an information block, a list) in columns. A column
// stands at its usual place, or after the widest text that comes before it on a line (that text's
// right end and PageFrame::Gap, less before a text in smaller type than 10 points) when that
// reaches further. When the last text of a line would pass
// the right edge, the columns move left (never onto the text before them), and when that is not
// enough the texts that may be cut (names) are cut at their end with "…", the widest first.
// Printing a line cuts any text that would still reach the next text of its line or the edge,
// and the next line starts below the tallest text of the line.
// Widths are measured by the surface in its current type (bold, italic and size as each text
// asks), so a layout holds for the surface it was made on.

// One text of a line.
struct PrintCell {
    int column = 0;
    QString text;
    bool bold = false;
    bool italic = false;
    bool mayCut = false;  // a name: cut at its end when the line has no room for it whole
    double size = 0;      // points; 0: the surface's current size
};
using PrintLine = QList<PrintCell>;

// A text of a column, and a name of a column (cut when the line has no room for it whole).
inline PrintCell TextCell(int column, const QString& text, bool bold = false) { return {column, text, bold}; }
inline PrintCell NameCell(int column, const QString& text, bool bold = false) {
    return {column, text, bold, false, true};
}

// The right edge of the body.
int RightEdge(const PrintSurface& surface);

// The width of a text in the surface's current type, in bold, italic and size as asked; the type
// is left as it was.
int MeasureText(PrintSurface& surface, const QString& text, bool bold = false, bool italic = false,
                double size = 0);
int MeasureCell(PrintSurface& surface, const PrintCell& cell);

// The text no wider than `width` in that type: whole when it fits, else cut at its end with "…"
// (empty when not even that fits).
QString FitText(PrintSurface& surface, const QString& text, int width, bool bold = false, bool italic = false,
                double size = 0);

// Prints a text from x and ends the line. A text that would pass the right edge goes on over the
// lines it needs, each from x, broken between words (a word longer than a line is cut).
void PrintWrapped(PrintSurface& surface, int x, const QString& text, bool bold = false);

class PrintColumns {
public:
    // The usual left edge of each column.
    explicit PrintColumns(QList<int> usual);

    // A column whose texts are centred on a slot as wide as `slot` (measured in the type of each
    // text) that stands at the column's place; a text wider than the slot reaches as far past
    // both its sides, and the columns around make room for it.
    void setCentred(int column, const QString& slot);

    // Measures the lines and places the columns (see the file comment); `right` is the edge no
    // text passes, the body's right edge when it is 0.
    void layout(PrintSurface& surface, const QList<PrintLine>& lines, int right = 0);

    // The column's place (a centred column's slot).
    int x(int column) const { return x_.value(column); }
    // The widest text of the column after any cut (for a centred column: from the left end of its
    // widest text to the right end).
    int width(int column) const { return width_.value(column); }
    // Where the column's widest text ends.
    int end(int column) const { return x(column) - spill_.value(column) + width(column); }
    // False when the texts could not all be placed whole or cut by the rules above (printing
    // then cuts what would overlap).
    bool fits() const { return fits_; }

    // Prints the cells of one line at their columns (moved `shift` twips right, with the edge),
    // then ends the line when asked. The print position's y is kept; the surface's type is the
    // same afterwards.
    void print(PrintSurface& surface, const PrintLine& line, bool endLine = true, int shift = 0) const;
    // Lays out the lines and prints each of them.
    void printBlock(PrintSurface& surface, const QList<PrintLine>& lines);
    // The left edge of a cell's text as print() places it.
    int cellX(PrintSurface& surface, const PrintCell& cell) const;

private:
    QList<int> usual_;
    QList<QString> slot_;
    QList<int> x_;
    QList<int> width_;
    QList<int> spill_;
    int right_ = 0;
    bool fits_ = true;
};
