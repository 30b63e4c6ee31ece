#include "statistics/statistics_print.h"

#include "core/database_file.h"
#include "core/number_codes.h"
#include "core/print_frame.h"
#include "core/texts.h"
#include "platform/clock.h"
#include "platform/print_surface.h"

namespace {

constexpr int kLabelLeft = 720;
constexpr int kLabelRight = 6500;
// The value columns of reports 1 and 2; reports 3 to 6 put theirs 300 twips to the left.
constexpr int kValueLeft = 3300;
constexpr int kValueRight = 9080;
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

void PrintAt(PrintSurface& s, int x, const QString& text, bool bold = false, bool endLine = false) {
    s.setCurrentX(x);
    s.setFontBold(bold);
    s.printText(text, endLine);
    s.setFontBold(false);
}

void NewLine(PrintSurface& s) { s.printText(QString(), true); }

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
    PrintAt(s, valueLeft, app.lottery.LotteryName, true);
    PrintAt(s, kLabelRight, LoadText(app, 761));
    PrintAt(s, valueRight, TypeText(app), false, true);

    PrintAt(s, kLabelLeft, LoadText(app, 758));
    PrintAt(s, valueLeft, app.lottery.CountryName);
    PrintAt(s, kLabelRight, LoadText(app, 759));
    PrintAt(s, valueRight, app.lottery.StateName, false, true);

    DatabaseFile file(*app.services.fileSystem, app.lottery.DatabasePath);
    file.openRead();
    const QString first = FormatPackedDate(file.readRecord(app.range.RangeFirstRecord).DrawDate, app.settings.DatePattern);
    const QString last = FormatPackedDate(file.readRecord(app.range.RangeLastRecord).DrawDate, app.settings.DatePattern);
    file.close();
    PrintAt(s, kLabelLeft, LoadText(app, 3401));
    PrintAt(s, valueLeft, first);
    PrintAt(s, kLabelRight, LoadText(app, 3402));
    PrintAt(s, valueRight, last, false, true);

    PrintAt(s, kLabelLeft, LoadText(app, 762));
    PrintAt(s, valueLeft, QString::number(app.range.RangeLastRecord - app.range.RangeFirstRecord + 1));
    PrintAt(s, kLabelRight, LoadText(app, 2906));
    if (app.lottery.DrawsPerDay == 1) {
        s.setFontItalic(true);
        PrintAt(s, valueRight, LoadText(app, 1113), false, true);
        s.setFontItalic(false);
    } else {
        PrintAt(s, valueRight, SequenceText(app), false, true);
    }
}

// After the header lines: the rule, the title and the option line.
void PrintTitle(AppState& app, PrintSurface& s, int title, int option) {
    const int y = s.currentY() + 120;
    s.drawLine(kLabelLeft, y, s.pageWidth() - kLabelLeft, y, PageFrame::RuleColour);
    NewLine(s);
    NewLine(s);
    s.setFontSize(12);
    PrintAt(s, kLabelLeft, LoadText(app, title), true, true);
    s.setFontSize(10);
    if (option != 0)
        PrintAt(s, kLabelLeft, LoadText(app, option), false, true);
    NewLine(s);
    NewLine(s);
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

bool StatsReportBuilt(const StatsPrintRequest& request) { return request.report == 1; }

void PrintFrequencyHeader(AppState& app, PrintSurface& s, const StatsPrintRequest& request) {
    PrintSampleLines(app, s, kValueLeft, kValueRight);
    PrintAt(s, kLabelLeft, LoadText(app, 2115));
    PrintAt(s, kValueLeft, FormatPackedDate(DateCode(app.services.clock->today()), app.settings.DatePattern), true,
            true);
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

void PrintStatistics(AppState& app, PrintSurface& surface, const StatsPrintRequest& request) {
    PrintPageHeader(app, surface, false);
    if (request.report == 1) {
        PrintFrequencyHeader(app, surface, request);
        PrintFrequencyBody(app, surface, request);
    }
}
