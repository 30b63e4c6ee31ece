#include "core/print_columns.h"

#include "core/print_frame.h"
#include "platform/print_surface.h"

#include <algorithm>
#include <climits>
#include <utility>

namespace {

const QString kEllipsis = QStringLiteral("\u2026");
// A name is never cut shorter than this many characters (and the mark).
constexpr int kKeptCharacters = 3;

// Sets a type for a while and puts the surface's own back.
class TypeScope {
public:
    TypeScope(PrintSurface& surface, bool bold, bool italic, double size)
        : s_(surface), bold_(surface.fontBold()), italic_(surface.fontItalic()), size_(surface.fontSize()) {
        s_.setFontBold(bold);
        s_.setFontItalic(italic);
        if (size > 0)
            s_.setFontSize(size);
    }
    ~TypeScope() {
        s_.setFontBold(bold_);
        s_.setFontItalic(italic_);
        s_.setFontSize(size_);
    }
    TypeScope(const TypeScope&) = delete;
    TypeScope& operator=(const TypeScope&) = delete;

private:
    PrintSurface& s_;
    bool bold_;
    bool italic_;
    double size_;
};

// The room before a text: the page frame's gap in 10-point type, smaller in smaller type.
int GapBefore(double size) { return int(PageFrame::Gap * std::min(1.0, size / 10)); }

QString cutAt(const QString& text, int length) {
    QString kept = text.left(length);
    while (kept.endsWith(QLatin1Char(' ')))
        kept.chop(1);
    return kept + kEllipsis;
}

}  // namespace

int RightEdge(const PrintSurface& surface) { return surface.pageWidth() - PageFrame::LeftMargin; }

int MeasureText(PrintSurface& surface, const QString& text, bool bold, bool italic, double size) {
    const TypeScope type(surface, bold, italic, size);
    return surface.textWidth(text);
}

int MeasureCell(PrintSurface& surface, const PrintCell& cell) {
    return MeasureText(surface, cell.text, cell.bold, cell.italic, cell.size);
}

QString FitText(PrintSurface& surface, const QString& text, int width, bool bold, bool italic, double size) {
    const TypeScope type(surface, bold, italic, size);
    if (surface.textWidth(text) <= width)
        return text;
    // The longest beginning that fits with the mark.
    int low = 0;
    int high = int(text.size()) - 1;
    while (low < high) {
        const int middle = (low + high + 1) / 2;
        if (surface.textWidth(cutAt(text, middle)) <= width)
            low = middle;
        else
            high = middle - 1;
    }
    const QString cut = cutAt(text, low);
    return surface.textWidth(cut) <= width ? cut : QString();
}

void PrintWrapped(PrintSurface& surface, int x, const QString& text, bool bold) {
    surface.setFontBold(bold);
    const int room = RightEdge(surface) - x;
    QString rest = text;
    do {
        QString line;
        if (surface.textWidth(rest) <= room) {
            line = rest;
            rest.clear();
        } else {
            // The longest run of whole words that fits.
            int breakAt = -1;
            for (int space = int(rest.indexOf(QLatin1Char(' '), 1)); space > 0;
                 space = int(rest.indexOf(QLatin1Char(' '), space + 1))) {
                const QString candidate = rest.left(space).trimmed();
                if (!candidate.isEmpty() && surface.textWidth(candidate) <= room)
                    breakAt = space;
                else if (!candidate.isEmpty())
                    break;
            }
            if (breakAt < 0) {
                // One word wider than the line: cut.
                int end = int(rest.indexOf(QLatin1Char(' '), 1));
                if (end < 0)
                    end = int(rest.size());
                line = FitText(surface, rest.left(end), room, bold);
                rest = rest.mid(end);
            } else {
                line = rest.left(breakAt);
                rest = rest.mid(breakAt);
            }
            while (line.endsWith(QLatin1Char(' ')))
                line.chop(1);
            while (rest.startsWith(QLatin1Char(' ')))
                rest.remove(0, 1);
        }
        surface.setCurrentX(x);
        surface.printText(line, true);
    } while (!rest.isEmpty());
    surface.setFontBold(false);
}

PrintColumns::PrintColumns(QList<int> usual) : usual_(std::move(usual)) {
    slot_.resize(usual_.size());
    x_ = usual_;
    width_.fill(0, usual_.size());
    spill_.fill(0, usual_.size());
}

void PrintColumns::setCentred(int column, const QString& slot) {
    if (column >= 0 && column < slot_.size())
        slot_[column] = slot;
}

void PrintColumns::layout(PrintSurface& surface, const QList<PrintLine>& lines, int right) {
    const int columns = int(usual_.size());
    right_ = right > 0 ? right : RightEdge(surface);
    fits_ = true;

    // Every text measured once: its whole width and the least it may be cut to.
    struct Measured {
        int column;
        int whole;
        int least;
        int gap;  // before the text: PageFrame::Gap in 10-point type, in proportion to the text's type
    };
    QList<QList<Measured>> measured;
    // A centred column: its slot, and its widest text, which reaches as far past each side of
    // the slot as it is wider.
    QList<int> slotWidth(columns, 0);
    QList<int> widest(columns, 0);
    QList<bool> starts(columns, false);    // the first text of some line
    QList<bool> follows(columns, false);   // after another text on some line
    for (const PrintLine& line : lines) {
        QList<Measured> row;
        for (const PrintCell& cell : line) {
            if (cell.column < 0 || cell.column >= columns)
                continue;
            const int whole = MeasureCell(surface, cell);
            int least = whole;
            if (cell.mayCut && slot_[cell.column].isEmpty() && cell.text.size() > kKeptCharacters)
                least = std::min(whole, MeasureText(surface, cutAt(cell.text, kKeptCharacters), cell.bold,
                                                    cell.italic, cell.size));
            const double size = cell.size > 0 ? cell.size : surface.fontSize();
            row.append({cell.column, whole, least, GapBefore(size)});
            if (!slot_[cell.column].isEmpty()) {
                slotWidth[cell.column] =
                    std::max(slotWidth[cell.column],
                             MeasureText(surface, slot_[cell.column], cell.bold, cell.italic, cell.size));
                widest[cell.column] = std::max(widest[cell.column], whole);
            }
        }
        std::sort(row.begin(), row.end(), [](const Measured& a, const Measured& b) { return a.column < b.column; });
        for (int i = 0; i < row.size(); ++i)
            (i == 0 ? starts : follows)[row[i].column] = true;
        measured.append(row);
    }

    QList<int> spill(columns, 0);
    QList<int> usualLeft = usual_;
    for (int j = 0; j < columns; ++j) {
        spill[j] = std::max(0, widest[j] - slotWidth[j] + 1) / 2;
        usualLeft[j] -= spill[j];
    }

    QList<int> cap(columns, INT_MAX);
    const auto widthOf = [&](const Measured& m) {
        if (!slot_[m.column].isEmpty())
            return slotWidth[m.column] + 2 * spill[m.column];
        return std::max(m.least, std::min(m.whole, cap[m.column]));
    };

    // A text is cut at most once a round; every round cuts one text or ends.
    const int rounds = 2 * int(lines.size()) * columns + 8;
    for (int round = 0; round < rounds; ++round) {
        // The least place of each column (right after the texts before it), with the text that
        // sets it; then its place: the usual one, or further right.
        QList<int> least(columns, 0);
        QList<std::pair<int, int>> setBy(columns, {-1, -1});  // line, text
        for (int j = 0; j < columns; ++j)
            least[j] = follows[j] ? 0 : usualLeft[j];
        // Columns in order: a column's place depends only on the columns before it.
        QList<int> place = usualLeft;
        for (int j = 0; j < columns; ++j) {
            for (int r = 0; r < measured.size(); ++r) {
                const QList<Measured>& row = measured[r];
                for (int i = 1; i < row.size(); ++i) {
                    if (row[i].column != j || row[i - 1].column == j)
                        continue;
                    const int before = row[i - 1].column;
                    const int reach = least[before] + widthOf(row[i - 1]) + row[i].gap;
                    if (reach > least[j]) {
                        least[j] = reach;
                        setBy[j] = {r, i - 1};
                    }
                    place[j] = std::max(place[j], place[before] + widthOf(row[i - 1]) + row[i].gap);
                }
            }
            place[j] = std::max(place[j], least[j]);
        }
        // Back from the right edge: a column moves left as far as the texts after it need.
        for (int j = columns - 1; j >= 0; --j) {
            int upper = INT_MAX;
            for (const QList<Measured>& row : measured)
                for (int i = 0; i < row.size(); ++i) {
                    if (row[i].column != j)
                        continue;
                    if (i + 1 == row.size())
                        upper = std::min(upper, right_ - widthOf(row[i]));
                    else if (row[i + 1].column != j)
                        upper = std::min(upper, place[row[i + 1].column] - row[i + 1].gap - widthOf(row[i]));
                }
            if (upper != INT_MAX)
                place[j] = std::max(least[j], std::min(place[j], upper));
        }
        for (int j = 0; j < columns; ++j)
            x_[j] = place[j] + spill[j];

        // The line whose last text passes the edge most, if any.
        int over = 0;
        std::pair<int, int> last{-1, -1};
        for (int r = 0; r < measured.size(); ++r)
            if (!measured[r].isEmpty()) {
                const Measured& m = measured[r].last();
                const int pass = least[m.column] + widthOf(m) - right_;
                if (pass > over) {
                    over = pass;
                    last = {r, int(measured[r].size()) - 1};
                }
            }
        if (over <= 0)
            break;
        // Along the texts that push that one out, the widest that may still be cut gives way.
        std::pair<int, int> widest{-1, -1};
        int widestWidth = 0;
        for (std::pair<int, int> at = last; at.first >= 0;) {
            const Measured& m = measured[at.first][at.second];
            if (slot_[m.column].isEmpty() && m.least < widthOf(m) && widthOf(m) > widestWidth) {
                widestWidth = widthOf(m);
                widest = at;
            }
            at = setBy[m.column];
        }
        if (widest.first < 0) {
            fits_ = false;
            break;
        }
        const int column = measured[widest.first][widest.second].column;
        cap[column] = std::max(0, widestWidth - over);
    }

    width_.fill(0, columns);
    spill_ = spill;
    for (const QList<Measured>& row : measured)
        for (const Measured& m : row)
            width_[m.column] = std::max(width_[m.column], widthOf(m));
}

int PrintColumns::cellX(PrintSurface& surface, const PrintCell& cell) const {
    const int column = x(cell.column);
    if (cell.column < 0 || cell.column >= slot_.size() || slot_[cell.column].isEmpty())
        return column;
    // Centred on the slot measured in the text's own type; a wider text reaches past both sides.
    const int spare = MeasureText(surface, slot_[cell.column], cell.bold, cell.italic, cell.size) -
                      MeasureCell(surface, cell);
    // Int() of the half: rounded down, also below zero.
    return column + (spare >= 0 ? spare / 2 : -((-spare + 1) / 2));
}

void PrintColumns::print(PrintSurface& surface, const PrintLine& line, bool endLine, int shift) const {
    PrintLine cells = line;
    std::stable_sort(cells.begin(), cells.end(),
                     [](const PrintCell& a, const PrintCell& b) { return a.column < b.column; });
    const int right = (right_ > 0 ? right_ : RightEdge(surface)) + shift;
    const int top = surface.currentY();
    int tallest = 0;
    for (int i = 0; i < cells.size(); ++i) {
        const PrintCell& cell = cells[i];
        const int left = cellX(surface, cell) + shift;
        // Up to the next text of the line, or the edge: whatever the layout cut, a text takes the
        // room its own line leaves it.
        const int end = i + 1 < cells.size()
                            ? cellX(surface, cells[i + 1]) + shift -
                                  GapBefore(cells[i + 1].size > 0 ? cells[i + 1].size : surface.fontSize())
                            : right;
        const QString text = FitText(surface, cell.text, std::max(0, end - left), cell.bold, cell.italic, cell.size);
        const TypeScope type(surface, cell.bold, cell.italic, cell.size);
        tallest = std::max(tallest, surface.textHeight(text));
        surface.setCurrentX(left);
        surface.printText(text, false);
    }
    if (endLine) {
        NewLine(surface);
        // The next line starts below the tallest type of this one (bold may stand taller).
        if (surface.currentY() < top + tallest)
            surface.setCurrentY(top + tallest);
    }
}

void PrintColumns::printBlock(PrintSurface& surface, const QList<PrintLine>& lines) {
    layout(surface, lines);
    for (const PrintLine& line : lines)
        print(surface, line);
}
