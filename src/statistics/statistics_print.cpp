#include "statistics/statistics_print.h"

#include "core/database_file.h"
#include "core/number_codes.h"
#include "core/print_columns.h"
#include "core/print_frame.h"
#include "core/texts.h"
#include "platform/clock.h"
#include "platform/print_surface.h"
#include "platform/runtime_error.h"
#include "statistics/number_size.h"
#include "statistics/odd_even.h"
#include "statistics/selection_frequency.h"
#include "statistics/skipping_habit.h"
#include "statistics/sums.h"

#include <algorithm>

namespace {

constexpr int kLabelLeft = 720;
constexpr int kLabelRight = 6500;
// The value columns of reports 1 and 2; reports 3 to 6 put theirs 300 twips to the left.
constexpr int kValueLeft = 3300;
constexpr int kValueRight = 9080;
constexpr int kShortValueLeft = 3000;
constexpr int kShortValueRight = 8780;
// The three columns of a columned body, and where the date and the centred count stand in them.
constexpr int kColumnX[] = {800, 4500, 8400};
constexpr int kDateOffset = 800;
constexpr int kSkipOffset = 2000;
// Where the count of a skip length is centred in its column.
constexpr int kSkipCountOffset = 800;
constexpr int kRowsPerColumn = 20;
constexpr int kColumns = 5;
constexpr int kFirstColumnX = 800;
constexpr int kColumnStep = 2000;
constexpr int kSlotOffset = 1100;

QString TypeText(const AppState& app) {
    switch (app.lottery.LotteryType) {
    case 1: return LoadText(app, 752);
    case 2: return LoadText(app, 753);
    case 3: return LoadText(app, 757);
    default: return QString();
    }
}

QString SequenceText(const AppState& app) {
    switch (app.settings.DrawSequence) {
    case 1: return LoadText(app, 2002);
    case 2: return LoadText(app, 2003);
    case 3: return LoadText(app, 2004);
    default: return QString();
    }
}

// The lines every report's header begins with: the lottery, its place, the sample's first and
// last draws, its size and the draw sequence, as label and value pairs.
QList<PrintLine> SampleLines(AppState& app) {
    DatabaseFile file(*app.services.fileSystem, app.lottery.DatabasePath);
    file.openRead();
    const QString first = FormatPackedDate(file.readRecord(app.range.RangeFirstRecord).DrawDate, app.settings.DatePattern);
    const QString last = FormatPackedDate(file.readRecord(app.range.RangeLastRecord).DrawDate, app.settings.DatePattern);
    file.close();
    PrintCell sequence = TextCell(3, SequenceText(app));
    if (app.lottery.DrawsPerDay == 1) {
        sequence.text = LoadText(app, 1113);
        sequence.italic = true;
    }
    return {
        {TextCell(0, LoadText(app, 760)), NameCell(1, app.lottery.LotteryName, true), TextCell(2, LoadText(app, 761)),
         TextCell(3, TypeText(app))},
        {TextCell(0, LoadText(app, 758)), NameCell(1, app.lottery.CountryName), TextCell(2, LoadText(app, 759)),
         NameCell(3, app.lottery.StateName)},
        {TextCell(0, LoadText(app, 3401)), TextCell(1, first), TextCell(2, LoadText(app, 3402)), TextCell(3, last)},
        {TextCell(0, LoadText(app, 762)),
         TextCell(1, QString::number(app.range.RangeLastRecord - app.range.RangeFirstRecord + 1)),
         TextCell(2, LoadText(app, 2906)), sequence},
    };
}

// The header block: its labels at 720 and 6500, its values in columns from valueLeft and
// valueRight, or further right after a longer label.
void PrintHeaderBlock(PrintSurface& s, int valueLeft, int valueRight, const QList<PrintLine>& lines) {
    PrintColumns({kLabelLeft, valueLeft, kLabelRight, valueRight}).printBlock(s, lines);
}

// The title in 12-point bold, the option line and the column heading (see PrintTitle).
void PrintTitleLines(AppState& app, PrintSurface& s, int title, int option, int heading) {
    s.setFontSize(12);
    PrintWrapped(s, kLabelLeft, LoadText(app, title), true);
    s.setFontSize(10);
    if (option != 0) {
        PrintWrapped(s, kLabelLeft, LoadText(app, option));
        NewLine(s);
    }
    NewLine(s);
    if (heading != 0) {
        PrintWrapped(s, kLabelLeft, LoadText(app, heading));
        NewLine(s);
    }
}

// After the header lines: the rule, the title, the option line (none for 0, else followed by an
// empty line), an empty line and the column heading (none for 0, else followed by an empty line).
void PrintTitle(AppState& app, PrintSurface& s, int title, int option, int heading = 0) {
    PrintRule(s, kLabelLeft, 120);
    NewLine(s);
    NewLine(s);
    PrintTitleLines(app, s, title, option, heading);
}

QString TodayText(const AppState& app) {
    return FormatPackedDate(DateCode(app.services.clock->today()), app.settings.DatePattern);
}

// The current date line of every report but report 3, which has it on the right.
PrintLine TodayLine(const AppState& app) {
    return {TextCell(0, LoadText(app, 2115)), TextCell(1, TodayText(app), true)};
}

// The option line of report 1: the list's order, with or without the extra numbers.
int FrequencyOptionText(int optionOrCount, int sortOption) {
    const int base = sortOption == 1 ? 3407 : sortOption == 2 ? 3410 : 3404;
    return optionOrCount == 1 ? base + 1 : optionOrCount == 2 ? base + 2 : base;
}

}  // namespace

bool StatsReportBuilt(const StatsPrintRequest& request) {
    switch (request.report) {
    case 1: return true;
    case 2: return request.selection != nullptr;
    case 3: return request.skips != nullptr;
    case 4: return request.oddEven != nullptr;
    case 5: return request.sizes != nullptr;
    case 6: return request.sums != nullptr;
    default: return false;
    }
}

int ExtraOptionText(int optionOrCount) { return optionOrCount == 1 ? 3414 : optionOrCount == 2 ? 3415 : 0; }

void PrintFrequencyHeader(AppState& app, PrintSurface& s, const StatsPrintRequest& request) {
    PrintHeaderBlock(s, kValueLeft, kValueRight, SampleLines(app) << TodayLine(app));
    PrintTitle(app, s, 3403, FrequencyOptionText(request.extraOption, request.sortOption));
}

void PrintFrequencyBody(AppState& app, PrintSurface& s, const StatsPrintRequest& request) {
    // Five columns of 20 lines, each a label and its count centred in "0000" 1100 twips on,
    // printed a row at a time.
    QList<int> usual;
    for (int column = 0; column < kColumns; ++column)
        usual << kFirstColumnX + kColumnStep * column << kFirstColumnX + kColumnStep * column + kSlotOffset;
    PrintColumns columns(usual);
    for (int column = 0; column < kColumns; ++column)
        columns.setCentred(2 * column + 1, QStringLiteral("0000"));
    const int lines = std::min<int>(int(request.labels.size()), kRowsPerColumn * kColumns);
    QList<PrintLine> rows(kRowsPerColumn);
    for (int i = 1; i <= lines; ++i) {
        // The list holds one line a number: nothing beyond the highest number.
        if (i > kRowsPerColumn && i > app.lottery.HighestNumber)
            break;
        const int column = (i - 1) / kRowsPerColumn;
        const QString countText = request.counts.value(i - 1).trimmed();
        rows[(i - 1) % kRowsPerColumn] << TextCell(2 * column, request.labels[i - 1].left(10))
                                       << TextCell(2 * column + 1, QString::number(countText.right(4).toLongLong()));
    }
    columns.layout(s, rows);
    for (const PrintLine& row : std::as_const(rows))
        if (!row.isEmpty())
            columns.print(s, row);
}

namespace {

// The left edges of a columned body's columns, each `width` wide: three a page at their usual
// places, or further apart when the lines are wider, moved left so that the last ends at the right
// edge; two, or one, when three do not fit.
QList<int> BodyColumns(const PrintSurface& s, int width) {
    const int right = RightEdge(s);
    for (int count = 3; count > 1; --count) {
        QList<int> x = {kColumnX[0]};
        for (int c = 1; c < count; ++c)
            x << std::max(kColumnX[c], x.last() + width + PageFrame::Gap);
        if (x.last() + width > right) {
            x.last() = right - width;
            for (int c = count - 2; c >= 1; --c)
                x[c] = std::min(x[c], x[c + 1] - width - PageFrame::Gap);
        }
        bool apart = true;
        for (int c = 1; c < count; ++c)
            apart = apart && x[c] >= x[c - 1] + width + PageFrame::Gap;
        if (apart)
            return x;
    }
    return {kColumnX[0]};
}

// The lines of a columned body laid out in its first column, then its columns placed.
PrintColumns ColumnLayout(PrintSurface& s, QList<int> offsets, const QString& slot, const QList<PrintLine>& lines,
                          ColumnPrint& columns) {
    for (int& offset : offsets)
        offset += kColumnX[0];
    PrintColumns layout(offsets);
    layout.setCentred(int(offsets.size()) - 1, slot);
    layout.layout(s, lines);
    columns.columnX = BodyColumns(s, layout.end(int(offsets.size()) - 1) - kColumnX[0]);
    return layout;
}

}  // namespace

void NextColumnLine(AppState& app, PrintSurface& s, ColumnPrint& columns) {
    if (s.currentY() > s.pageHeight() - PageFrame::BottomMargin) {
        const qsizetype column = columns.columnX.indexOf(columns.ColumnX);
        if (column >= 0 && column + 1 < columns.columnX.size()) {
            columns.ColumnX = columns.columnX[column + 1];
            s.setCurrentY(columns.ColumnTop);
        } else {
            columns.ColumnX = columns.columnX.value(0, kColumnX[0]);
            PrintPageHeader(app, s, true);
            PrintTitleLines(app, s, columns.title, columns.optionText, columns.heading);
            columns.ColumnTop = s.currentY();
        }
    }
    s.setFontSize(10);
    s.setCurrentX(columns.ColumnX);
}

void PrintSelectionHeader(AppState& app, PrintSurface& s, const SelectionResult& selection, int extraOption) {
    PrintHeaderBlock(s, kValueLeft, kValueRight,
                     SampleLines(app) << PrintLine{TextCell(0, LoadText(app, 2103)),
                                                   TextCell(1, SelectionNumbersText(selection.selected), true),
                                                   TextCell(2, LoadText(app, 3417)),
                                                   TextCell(3, QString::number(selection.TotalCount()), true)}
                                      << TodayLine(app));
    PrintTitle(app, s, 3413, ExtraOptionText(extraOption), 3416);
}

bool PrintSelectionBody(AppState& app, PrintSurface& s, const SelectionResult& selection, int extraOption,
                        const StatsPrintProgress& progress) {
    ColumnPrint columns{3413, 3416, ExtraOptionText(extraOption), kColumnX[0], s.currentY()};
    QList<PrintLine> lines;
    for (const SelectionLine& line : SelectionLines(selection, app.settings.DatePattern))
        lines.append({TextCell(0, QStringLiteral(" # ") + QString::number(line.drawNumber)), TextCell(1, line.date),
                      TextCell(2, QString::number(line.skip))});
    // The draw, its date 800 twips on and its skip centred in "0000" 2000 twips on, or further
    // after wider texts.
    const PrintColumns layout = ColumnLayout(s, {0, kDateOffset, kSkipOffset}, QStringLiteral("0000"), lines, columns);
    const qint64 total = lines.size();
    for (qint64 i = 0; i < total; ++i) {
        NextColumnLine(app, s, columns);
        layout.print(s, lines.at(i), true, columns.ColumnX - kColumnX[0]);
        if (progress && !progress(i + 1, total))
            return false;
    }
    return true;
}

void PrintSkipHeader(AppState& app, PrintSurface& s, const SkipResult& skips, int extraOption) {
    PrintHeaderBlock(s, kShortValueLeft, kShortValueRight,
                     SampleLines(app) << PrintLine{TextCell(0, LoadText(app, 2103)),
                                                   TextCell(1, QString::number(skips.ChosenNumber), true),
                                                   TextCell(2, LoadText(app, 2115)), TextCell(3, TodayText(app), true)});
    PrintTitle(app, s, 3418, ExtraOptionText(extraOption), 3419);
}

bool PrintSkipBody(AppState& app, PrintSurface& s, const SkipResult& skips, int extraOption,
                   const StatsPrintProgress& progress) {
    ColumnPrint columns{3418, 3419, ExtraOptionText(extraOption), kColumnX[0], s.currentY()};
    // One line per skip length 0..LongestSkip, as the window lists them; none while no skip was
    // counted. The count is centred in "000" 800 twips on, or further after a wider skip.
    QList<PrintLine> lines;
    for (qsizetype skip = 0; skip < skips.CountTable.size(); ++skip)
        lines.append({TextCell(0, QStringLiteral("{ %1 }").arg(skip)),
                      TextCell(1, QString::number(skips.CountTable.at(skip)))});
    const PrintColumns layout = ColumnLayout(s, {0, kSkipCountOffset}, QStringLiteral("000"), lines, columns);
    const qint64 total = lines.size();
    for (qint64 skip = 0; skip < total; ++skip) {
        NextColumnLine(app, s, columns);
        layout.print(s, lines.at(skip), true, columns.ColumnX - kColumnX[0]);
        if (progress && !progress(skip + 1, total))
            return false;
    }
    return true;
}

void PrintOddEvenHeader(AppState& app, PrintSurface& s, int extraOption) {
    PrintHeaderBlock(s, kShortValueLeft, kShortValueRight, SampleLines(app) << TodayLine(app));
    PrintTitle(app, s, 3420, ExtraOptionText(extraOption), 3421);
}

void PrintOddEvenBody(AppState&, PrintSurface& s, const OddEvenResult& result) {
    // The split at 1000, "Total" at 4000 and the count centred in "000" 200 twips after it.
    const QString total = QStringLiteral("Total  :  ");
    PrintColumns columns({1000, 4000, 4000 + s.textWidth(total) + 200});
    columns.setCentred(2, QStringLiteral("000"));
    const int n = std::clamp(result.NumbersPerDraw, 0, int(result.CountTable.size()) - 1);
    QList<PrintLine> lines;
    for (int odd = 0; odd <= n; ++odd)
        lines.append({TextCell(0, QStringLiteral("{  %1  /  %2  }").arg(odd).arg(n - odd)), TextCell(1, total),
                      TextCell(2, QString::number(result.CountTable[std::size_t(n - odd)][std::size_t(odd)]))});
    columns.printBlock(s, lines);
}

namespace {

// The header of reports 5 and 6, then their list lines at x 720.
void PrintListReport(AppState& app, PrintSurface& s, int title, int extraOption, const QStringList& lines,
                     const QString& tail) {
    PrintHeaderBlock(s, kShortValueLeft, kShortValueRight, SampleLines(app) << TodayLine(app));
    PrintTitle(app, s, title, ExtraOptionText(extraOption));
    for (const QString& line : lines)
        PrintWrapped(s, kLabelLeft, line + tail);
}

}  // namespace

void PrintSizeReport(AppState& app, PrintSurface& s, const SizeResult& result, int extraOption) {
    PrintListReport(app, s, 3422, extraOption, SizeListLines(app, result), QString());
}

void PrintSumReport(AppState& app, PrintSurface& s, const SumResult& result, int extraOption) {
    PrintListReport(app, s, 3423, extraOption, SumListLines(app, result), LoadText(app, 3424));
}

bool PrintStatistics(AppState& app, PrintSurface& surface, const StatsPrintRequest& request,
                     const StatsPrintProgress& progress) {
    PrintPageHeader(app, surface, false);
    switch (request.report) {
    case 1:
        PrintFrequencyHeader(app, surface, request);
        PrintFrequencyBody(app, surface, request);
        return true;
    case 2:
        if (!request.selection)
            break;
        PrintSelectionHeader(app, surface, *request.selection, request.extraOption);
        return PrintSelectionBody(app, surface, *request.selection, request.extraOption, progress);
    case 3:
        if (!request.skips)
            break;
        PrintSkipHeader(app, surface, *request.skips, request.extraOption);
        return PrintSkipBody(app, surface, *request.skips, request.extraOption, progress);
    case 4:
        if (!request.oddEven)
            break;
        PrintOddEvenHeader(app, surface, request.extraOption);
        PrintOddEvenBody(app, surface, *request.oddEven);
        return true;
    case 5:
        if (!request.sizes)
            break;
        PrintSizeReport(app, surface, *request.sizes, request.extraOption);
        return true;
    case 6:
        if (!request.sums)
            break;
        PrintSumReport(app, surface, *request.sums, request.extraOption);
        return true;
    default:
        break;
    }
    // The dialog offers Print only for a report it can print (StatsReportBuilt).
    throw RuntimeError(RuntimeError::InvalidCall);
}
