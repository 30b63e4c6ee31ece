/*
 * Turns the draw records of a database file into text, for a list, for an export file and for a
 * printed report. The export and the report both cut records out of the file's bytes with recordAt
 * and pass them to drawTexts, so the two differ only in how they treat a second draw's extras and
 * in their layout. The date list goes through DrawReader instead and needs no file bytes. Draw
 * records start at FirstDrawRecord, and a draw's rank is its record number less 9. A damaged
 * record raises a RuntimeError that nothing here catches, so callers must handle it.
 */
#include "databases/draw_print.h"

#include "core/database_file.h"
#include "core/draw_reader.h"
#include "core/file_services.h"
#include "core/formatting.h"
#include "core/number_codes.h"
#include "core/print_columns.h"
#include "core/print_frame.h"
#include "core/texts.h"
#include "core/windows1252.h"
#include "platform/print_surface.h"
#include "platform/runtime_error.h"

#include <QFileInfo>

namespace {

// The draw lines use the first two positions again: the rank starts at kLabelX, and a second draw
// continues at kValueX.
constexpr int kLabelX = 720;
constexpr int kValueX = 2720;
constexpr int kSecondLabelX = 6500;
constexpr int kSecondValueX = 8500;

// A header text as it may be printed or written: every control character a blank.
QString plain(const QString& text) {
    QString result = text;
    // Replaced one for one, so the length stays the same and a line break inside a name cannot
    // split a head line of the export.
    for (QChar& c : result)
        if (c.category() == QChar::Other_Control || c.category() == QChar::Other_Format)
            c = QLatin1Char(' ');
    return result;
}

DatabaseRecord recordAt(const QByteArray& fileBytes, int record) {
    // Records are numbered from 1: record 10 starts at byte 9 * Length. The qsizetype cast keeps
    // the product from being computed in int. Past the end, mid() gives fewer bytes or none, so
    // callers compare the number with recordsIn first.
    return DatabaseRecord::fromBytes(
        fileBytes.mid(qsizetype(record - 1) * DatabaseRecord::Length, DatabaseRecord::Length));
}

// The division rounds down, so an incomplete record at the end of the file is not counted.
int recordsIn(const QByteArray& fileBytes) { return int(fileBytes.size() / DatabaseRecord::Length); }

// The numbers of a draw record after its date: Keno all of them; otherwise the first draw with
// its extras when it has some, and the second draw, when there is one. The export gives the second
// draw its extras whenever the first has some (its own may be none: "  ()"); the printout when it
// has some itself.
struct DrawTexts {
    QString first;
    QString second;  // empty when the record holds one draw
};

// Who gives the second draw its brackets: the export uses AsFirst, the printout OwnOnly.
enum class SecondExtras { AsFirst, OwnOnly };

DrawTexts drawTexts(const DatabaseRecord& record, int lotteryType, SecondExtras rule) {
    const DrawGroups groups = SplitDrawGroups(record.Content, lotteryType);
    DrawTexts texts;
    texts.first = FormatDrawNumbers(groups.Draw1Numbers);
    // Type 1 leaves before the extras and the second draw are looked at, so its text never has
    // brackets and second stays empty.
    if (lotteryType == 1)
        return texts;
    const bool extras = !groups.Draw1Extras.isEmpty();
    if (extras)
        texts.first += FormatDrawExtras(groups.Draw1Extras);
    if (!groups.Draw2Numbers.isEmpty()) {
        texts.second = FormatDrawNumbers(groups.Draw2Numbers);
        // Reads as (rule == AsFirst) ? extras : own extras. With extras on the first draw and none
        // on the second, AsFirst appends "  ()" and OwnOnly appends nothing.
        if (rule == SecondExtras::AsFirst ? extras : !groups.Draw2Extras.isEmpty())
            texts.second += FormatDrawExtras(groups.Draw2Extras);
    }
    return texts;
}

QString typeText(const AppState& app, int lotteryType) {
    switch (lotteryType) {
    case 1: return LoadText(app, 752);
    case 2: return LoadText(app, 753);
    default: return LoadText(app, 757);
    }
}

}  // namespace

QString DrawListItem(int record, const QString& dateText) {
    // Record 10 gives "0001  " and record 133 gives "0124  ". rightJustified pads but does not
    // cut, so a rank above 9999 keeps all its digits and the item grows wider.
    return QString::number(record - 9).rightJustified(4, QLatin1Char('0')) + QStringLiteral("  ") + dateText;
}

QStringList DrawDateTexts(AppState& app, const LotteryHeader& header, const QString& path, const QString& pattern,
                          const std::function<void()>& yield) {
    (void)app;
    QStringList dates;
    DrawReader reader(*app.services.fileSystem, header);
    reader.read(path, FirstDrawRecord, header.LastRecord, [&](const DecodedDraw* draws, int count, int) {
        // Draws with another drawIndex are passed over, so a record's second draw adds no second
        // date. An unreadable date still adds "?", which keeps the later dates at their places in
        // the list.
        for (int i = 0; i < count; ++i)
            if (draws[i].drawIndex == 0)
                dates << (draws[i].hasDate() ? FormatDate(draws[i].date(), pattern) : QStringLiteral("?"));
        if (yield)
            yield();
    });
    return dates;
}

QString FormatDrawNumbers(const PackedText& group) { return UnpackNumbers(group, QString()); }

QString FormatDrawExtras(const PackedText& group) {
    return QStringLiteral("  (") + UnpackNumbers(group, QString()) + QLatin1Char(')');
}

QString ExportFileName(const QString& databasePath) {
    // completeBaseName drops only the last suffix: "lotto.old.dat" becomes "Lotto.old.wri". A name
    // such as ".dat" has an empty base, so the whole file name is used instead.
    QString base = QFileInfo(databasePath).completeBaseName();
    if (base.isEmpty())
        base = QFileInfo(databasePath).fileName();
    return CapitalizeFirst(base) + QStringLiteral(".wri");
}

QByteArray DrawExportText(const LotteryHeader& header, const QByteArray& fileBytes, const QString& datePattern) {
    QString text;
    const auto line = [&text](const QString& content) { text += content + QStringLiteral("\r\n"); };
    line(QStringLiteral("Country/Pays : ") + plain(header.CountryName));
    line(QStringLiteral("States/États : ") + plain(header.StateName));
    line(QStringLiteral("Lottery/Loterie : ") + plain(header.LotteryName));
    line(QStringLiteral("Date format/Format de date : ") + plain(datePattern));
    // The fifth head line holds one blank and is not quite empty.
    line(QStringLiteral(" "));
    // The end comes from the bytes and not from header.LastRecord, so the loop cannot ask for a
    // record that fileBytes does not hold.
    const int last = recordsIn(fileBytes);
    for (int r = FirstDrawRecord; r <= last; ++r) {
        const DatabaseRecord record = recordAt(fileBytes, r);
        const DrawTexts texts = drawTexts(record, header.LotteryType, SecondExtras::AsFirst);
        // Two blanks follow the date and three part the draws, so a line reads date, "  ", first
        // draw, "   ", second draw.
        QString content = FormatPackedDate(record.DrawDate, datePattern) + QStringLiteral("  ") + texts.first;
        if (!texts.second.isEmpty())
            content += QStringLiteral("   ") + texts.second;
        line(content);
    }
    // Texts that come from the database fit Windows-1252; a pattern that does not shows "?".
    return ToWindows1252(text);
}

bool PrintDrawReport(AppState& app, PrintSurface& surface, const DrawReport& report,
                     const std::function<bool(int, int)>& keepGoing) {
    const LotteryHeader& h = report.header;
    PrintPageHeader(app, surface, false);

    // Both ends count: records 10 to 19 make 10 draws. The same total serves the facts block and
    // the progress calls.
    const int total = report.PrintLastRecord - report.PrintFirstRecord + 1;
    const auto row = [&](int label1, const PrintCell& value1, int label2, const QString& value2) {
        // The cell is copied so that its column can be set to 1 whatever the caller gave it.
        PrintCell first = value1;
        first.column = 1;
        return PrintLine{TextCell(0, LoadText(app, label1)), first, TextCell(2, LoadText(app, label2)),
                         TextCell(3, value2)};
    };
    PrintColumns facts({kLabelX, kValueX, kSecondLabelX, kSecondValueX});
    facts.printBlock(
        surface,
        {row(760, NameCell(1, plain(h.LotteryName), true), 761, typeText(app, h.LotteryType)),
         row(758, NameCell(1, plain(h.CountryName)), 804, report.fromDate),
         row(759, NameCell(1, plain(h.StateName)), 805, report.toDate),
         row(766, TextCell(1, FormatNumber(double(h.DatabaseFileSize), QStringLiteral("###,###,###")) +
                                  QStringLiteral(" bytes")),
             762, FormatNumber(double(total), QStringLiteral("###,###")))});
    // The rule sits below the facts block, so the block must be printed before currentY is read.
    // It leaves kLabelX free at both page edges.
    const int ruleY = surface.currentY() + 120;
    surface.drawLine(kLabelX, ruleY, surface.pageWidth() - kLabelX, ruleY, PageFrame::RuleColour);
    surface.setCurrentX(0);
    surface.printText(QString());
    surface.printText(QString());

    // Each record's line: its rank and date, then its first draw; its second draw on a line of its
    // own under the first. The draws start after the widest rank and date.
    const int fileLast = recordsIn(report.fileBytes);
    QList<PrintLine> lines;
    // A record gives at most two lines, so this reserve is enough for the whole report.
    lines.reserve(2 * total);
    for (int r = report.PrintFirstRecord; r <= report.PrintLastRecord; ++r) {
        // The whole range is checked and formatted before the first draw line is printed. A bad
        // record near the end therefore stops the report with the page header and facts printed,
        // but no draws.
        if (r < FirstDrawRecord || r > fileLast)
            throw RuntimeError(RuntimeError::InputPastEnd);
        const DatabaseRecord record = recordAt(report.fileBytes, r);
        const DrawTexts texts = drawTexts(record, h.LotteryType, SecondExtras::OwnOnly);
        const QString date = FormatPackedDate(record.DrawDate, app.settings.DatePattern);
        // A first draw's line has two cells and a second draw's line one. The print loop below
        // tells them apart by that size, so a change to the cell count must be made in both
        // places.
        lines.append({TextCell(0, QLatin1Char('(') + QString::number(r - 9).rightJustified(4, QLatin1Char('0')) +
                                      QStringLiteral(")    ") + date),
                      TextCell(1, texts.first)});
        if (!texts.second.isEmpty())
            lines.append({TextCell(1, texts.second)});
    }
    PrintColumns draws({kLabelX, kValueX});
    // The layout needs all the lines at once, as the widest one decides where the draws start.
    draws.layout(surface, lines);
    // i walks the lines and r the records. A pass takes one or two lines, so r moves on once per
    // record even when i moves twice.
    for (int i = 0, r = report.PrintFirstRecord; i < lines.size(); ++r) {
        NextPrintLine(app, surface, kLabelX);
        draws.print(surface, lines[i++]);
        if (i < lines.size() && lines[i].size() == 1) {
            NextPrintLine(app, surface, kValueX);
            draws.print(surface, lines[i++]);
        }
        // Asked once a record is complete, with done running from 1 to total. An empty keepGoing
        // lets the report run to its end.
        if (keepGoing && !keepGoing(r - report.PrintFirstRecord + 1, total))
            return false;
    }
    return true;
}
