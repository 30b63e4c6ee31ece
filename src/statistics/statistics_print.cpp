#include "statistics/statistics_print.h"

#include "core/database_file.h"
#include "core/number_codes.h"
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

int CentreIn(const PrintSurface& surface, int slotX, const QString& cell, const QString& text) {
    const int spare = surface.textWidth(cell) - surface.textWidth(text);
    // Int() of the half: rounded down, also below zero.
    const int half = spare >= 0 ? spare / 2 : -((-spare + 1) / 2);
    return slotX + half;
}

// A header value in its column, printed just after its label, or one blank past the label's end
// when a wide font makes the label reach the column.
void PrintValue(PrintSurface& s, int column, const QString& text, bool bold = false, bool endLine = false) {
    PrintAt(s, std::max(column, s.currentX() + s.textWidth(QStringLiteral(" "))), text, bold, endLine);
}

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

// The lines every report begins with: the lottery, its place, the sample's first and last draws,
// its size and the draw sequence.
void PrintSampleLines(AppState& app, PrintSurface& s, int valueLeft, int valueRight) {
    PrintAt(s, kLabelLeft, LoadText(app, 760));
    PrintValue(s, valueLeft, app.lottery.LotteryName, true);
    PrintAt(s, kLabelRight, LoadText(app, 761));
    PrintValue(s, valueRight, TypeText(app), false, true);

    PrintAt(s, kLabelLeft, LoadText(app, 758));
    PrintValue(s, valueLeft, app.lottery.CountryName);
    PrintAt(s, kLabelRight, LoadText(app, 759));
    PrintValue(s, valueRight, app.lottery.StateName, false, true);

    DatabaseFile file(*app.services.fileSystem, app.lottery.DatabasePath);
    file.openRead();
    const QString first = FormatPackedDate(file.readRecord(app.range.RangeFirstRecord).DrawDate, app.settings.DatePattern);
    const QString last = FormatPackedDate(file.readRecord(app.range.RangeLastRecord).DrawDate, app.settings.DatePattern);
    file.close();
    PrintAt(s, kLabelLeft, LoadText(app, 3401));
    PrintValue(s, valueLeft, first);
    PrintAt(s, kLabelRight, LoadText(app, 3402));
    PrintValue(s, valueRight, last, false, true);

    PrintAt(s, kLabelLeft, LoadText(app, 762));
    PrintValue(s, valueLeft, QString::number(app.range.RangeLastRecord - app.range.RangeFirstRecord + 1));
    PrintAt(s, kLabelRight, LoadText(app, 2906));
    if (app.lottery.DrawsPerDay == 1) {
        s.setFontItalic(true);
        PrintValue(s, valueRight, LoadText(app, 1113), false, true);
        s.setFontItalic(false);
    } else {
        PrintValue(s, valueRight, SequenceText(app), false, true);
    }
}

// The title in 12-point bold, the option line and the column heading (see PrintTitle).
void PrintTitleLines(AppState& app, PrintSurface& s, int title, int option, int heading) {
    s.setFontSize(12);
    PrintAt(s, kLabelLeft, LoadText(app, title), true, true);
    s.setFontSize(10);
    if (option != 0) {
        PrintAt(s, kLabelLeft, LoadText(app, option), false, true);
        NewLine(s);
    }
    NewLine(s);
    if (heading != 0) {
        PrintAt(s, kLabelLeft, LoadText(app, heading), false, true);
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
void PrintTodayLine(AppState& app, PrintSurface& s, int valueLeft) {
    PrintAt(s, kLabelLeft, LoadText(app, 2115));
    PrintValue(s, valueLeft, TodayText(app), true, true);
}

// The option line of report 1: the list's order, with or without the extra numbers.
int FrequencyOptionText(int optionOrCount, int sortOption) {
    const int base = sortOption == 1 ? 3407 : sortOption == 2 ? 3410 : 3404;
    return optionOrCount == 1 ? base + 1 : optionOrCount == 2 ? base + 2 : base;
}

}  // namespace

int CentreNumber3(const PrintSurface& surface, int slotX, const QString& text) {
    return CentreIn(surface, slotX, QStringLiteral("000"), text);
}

int CentreNumber4(const PrintSurface& surface, int slotX, const QString& text) {
    return CentreIn(surface, slotX, QStringLiteral("0000"), text);
}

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
    PrintSampleLines(app, s, kValueLeft, kValueRight);
    PrintTodayLine(app, s, kValueLeft);
    PrintTitle(app, s, 3403, FrequencyOptionText(app.chain.OptionOrCount, request.sortOption));
}

void PrintFrequencyBody(AppState& app, PrintSurface& s, const StatsPrintRequest& request) {
    const int columnTop = s.currentY();
    const int lines = std::min<int>(int(request.labels.size()), kRowsPerColumn * kColumns);
    for (int i = 1; i <= lines; ++i) {
        // The list holds one line a number: nothing beyond the highest number.
        if (i > kRowsPerColumn && i > app.lottery.HighestNumber)
            break;
        const int column = (i - 1) / kRowsPerColumn;
        const int columnX = kFirstColumnX + kColumnStep * column;
        if ((i - 1) % kRowsPerColumn == 0)
            s.setCurrentY(columnTop);
        PrintAt(s, columnX, request.labels[i - 1].left(10));
        const QString countText = request.counts.value(i - 1).trimmed();
        const QString count = QString::number(countText.right(4).toLongLong());
        s.setCurrentX(CentreNumber4(s, columnX + kSlotOffset, count));
        s.printText(count, true);
    }
}

void NextColumnLine(AppState& app, PrintSurface& s, ColumnPrint& columns) {
    if (s.currentY() > s.pageHeight() - PageFrame::BottomMargin) {
        if (columns.ColumnX == kColumnX[0] || columns.ColumnX == kColumnX[1]) {
            columns.ColumnX = columns.ColumnX == kColumnX[0] ? kColumnX[1] : kColumnX[2];
            s.setCurrentY(columns.ColumnTop);
        } else {
            columns.ColumnX = kColumnX[0];
            PrintPageHeader(app, s, true);
            PrintTitleLines(app, s, columns.title, ExtraOptionText(app.chain.OptionOrCount), columns.heading);
            columns.ColumnTop = s.currentY();
        }
    }
    s.setFontSize(10);
    s.setCurrentX(columns.ColumnX);
}

void PrintSelectionHeader(AppState& app, PrintSurface& s, const SelectionResult& selection) {
    PrintSampleLines(app, s, kValueLeft, kValueRight);
    PrintAt(s, kLabelLeft, LoadText(app, 2103));
    PrintValue(s, kValueLeft, SelectionNumbersText(selection.selected), true);
    PrintAt(s, kLabelRight, LoadText(app, 3417));
    PrintValue(s, kValueRight, QString::number(selection.TotalCount()), true, true);
    PrintTodayLine(app, s, kValueLeft);
    PrintTitle(app, s, 3413, ExtraOptionText(app.chain.OptionOrCount), 3416);
}

bool PrintSelectionBody(AppState& app, PrintSurface& s, const SelectionResult& selection,
                        const StatsPrintProgress& progress) {
    ColumnPrint columns{3413, 3416, kColumnX[0], s.currentY()};
    const QList<SelectionLine> lines = SelectionLines(selection, app.settings.DatePattern);
    const qint64 total = lines.size();
    for (qint64 i = 0; i < total; ++i) {
        const SelectionLine& line = lines.at(i);
        NextColumnLine(app, s, columns);
        PrintAt(s, columns.ColumnX, QStringLiteral(" # ") + QString::number(line.drawNumber));
        PrintAt(s, columns.ColumnX + kDateOffset, line.date);
        const QString skip = QString::number(line.skip);
        s.setCurrentX(CentreNumber4(s, columns.ColumnX + kSkipOffset, skip));
        s.printText(skip, true);
        if (progress && !progress(i + 1, total))
            return false;
    }
    return true;
}

void PrintSkipHeader(AppState& app, PrintSurface& s, const SkipResult& skips) {
    PrintSampleLines(app, s, kShortValueLeft, kShortValueRight);
    PrintAt(s, kLabelLeft, LoadText(app, 2103));
    PrintValue(s, kShortValueLeft, QString::number(skips.ChosenNumber), true);
    PrintAt(s, kLabelRight, LoadText(app, 2115));
    PrintValue(s, kShortValueRight, TodayText(app), true, true);
    PrintTitle(app, s, 3418, ExtraOptionText(app.chain.OptionOrCount), 3419);
}

bool PrintSkipBody(AppState& app, PrintSurface& s, const SkipResult& skips, const StatsPrintProgress& progress) {
    ColumnPrint columns{3418, 3419, kColumnX[0], s.currentY()};
    // One line per skip length 0..LongestSkip, as the window lists them; none while no skip was
    // counted.
    const qint64 total = skips.CountTable.size();
    for (qint64 skip = 0; skip < total; ++skip) {
        NextColumnLine(app, s, columns);
        PrintAt(s, columns.ColumnX, QStringLiteral("{ %1 }").arg(skip));
        const QString count = QString::number(skips.CountTable.at(skip));
        s.setCurrentX(CentreNumber3(s, columns.ColumnX + kSkipCountOffset, count));
        s.printText(count, true);
        if (progress && !progress(skip + 1, total))
            return false;
    }
    return true;
}

void PrintOddEvenHeader(AppState& app, PrintSurface& s) {
    PrintSampleLines(app, s, kShortValueLeft, kShortValueRight);
    PrintTodayLine(app, s, kShortValueLeft);
    PrintTitle(app, s, 3420, ExtraOptionText(app.chain.OptionOrCount), 3421);
}

void PrintOddEvenBody(AppState&, PrintSurface& s, const OddEvenResult& result) {
    const int n = std::clamp(result.NumbersPerDraw, 0, int(result.CountTable.size()) - 1);
    for (int odd = 0; odd <= n; ++odd) {
        PrintAt(s, 1000, QStringLiteral("{  %1  /  %2  }").arg(odd).arg(n - odd));
        PrintAt(s, 4000, QStringLiteral("Total  :  "));
        const QString count = QString::number(result.CountTable[std::size_t(n - odd)][std::size_t(odd)]);
        s.setCurrentX(CentreNumber3(s, s.currentX() + 200, count));
        s.printText(count, true);
    }
}

namespace {

// The header of reports 5 and 6, then their list lines at x 720.
void PrintListReport(AppState& app, PrintSurface& s, int title, const QStringList& lines, const QString& tail) {
    PrintSampleLines(app, s, kShortValueLeft, kShortValueRight);
    PrintTodayLine(app, s, kShortValueLeft);
    PrintTitle(app, s, title, ExtraOptionText(app.chain.OptionOrCount));
    for (const QString& line : lines)
        PrintAt(s, kLabelLeft, line + tail, false, true);
}

}  // namespace

void PrintSizeReport(AppState& app, PrintSurface& s, const SizeResult& result) {
    PrintListReport(app, s, 3422, SizeListLines(app, result), QString());
}

void PrintSumReport(AppState& app, PrintSurface& s, const SumResult& result) {
    PrintListReport(app, s, 3423, SumListLines(app, result), LoadText(app, 3424));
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
        PrintSelectionHeader(app, surface, *request.selection);
        return PrintSelectionBody(app, surface, *request.selection, progress);
    case 3:
        if (!request.skips)
            break;
        PrintSkipHeader(app, surface, *request.skips);
        return PrintSkipBody(app, surface, *request.skips, progress);
    case 4:
        if (!request.oddEven)
            break;
        PrintOddEvenHeader(app, surface);
        PrintOddEvenBody(app, surface, *request.oddEven);
        return true;
    case 5:
        if (!request.sizes)
            break;
        PrintSizeReport(app, surface, *request.sizes);
        return true;
    case 6:
        if (!request.sums)
            break;
        PrintSumReport(app, surface, *request.sums);
        return true;
    default:
        break;
    }
    // The dialog offers Print only for a report it can print (StatsReportBuilt).
    throw RuntimeError(RuntimeError::InvalidCall);
}
