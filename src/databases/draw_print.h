#pragma once

#include "core/app_state.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>

class PrintSurface;

// The printing and the text export of a database's draws.

// The list item of a draw: its rank (record - 9) as "0000  " and its date text.
QString DrawListItem(int record, const QString& dateText);

// The date texts of the draw records 10 to the file's last, in the pattern (a date code that
// cannot be read shows "?"). Read in one block; yield() runs after each block of records.
QStringList DrawDateTexts(AppState& app, const LotteryHeader& header, const QString& path, const QString& pattern,
                          const std::function<void()>& yield = {});

// A group of packed numbers as two-digit numbers separated by one blank ("07 15 22"); RuntimeError 13
// on a character outside the number alphabet.
QString FormatDrawNumbers(const PackedText& group);
// The extras of a draw as "  (" numbers ")"; "  ()" when it has none.
QString FormatDrawExtras(const PackedText& group);

// The name of the export file of a database: its base name, first letter in capital, and ".wri".
QString ExportFileName(const QString& databasePath);

// The draws of a database as the export file holds them: the five head lines, then one line per
// draw record of fileBytes (the whole database file), Windows-1252 with CR LF. Control characters
// of the header become blanks. RuntimeError 13 on a damaged draw record.
QByteArray DrawExportText(const LotteryHeader& header, const QByteArray& fileBytes, const QString& datePattern);

// What a printed draw report shows.
struct DrawReport {
    LotteryHeader header;
    QByteArray fileBytes;     // the whole database file
    int PrintFirstRecord = 0;
    int PrintLastRecord = 0;
    QString fromDate;         // the dates of the two ends as the lists show them
    QString toDate;
};

// Prints one copy of the report on the surface: the page frame, the report header, then one line
// per record (the second draw of a day on a line of its own at x 2720). keepGoing(done, total)
// runs after each record; when it returns false the printing stops and the function returns false
// (the caller then drops the document). RuntimeError 13 on a damaged draw record.
bool PrintDrawReport(AppState& app, PrintSurface& surface, const DrawReport& report,
                     const std::function<bool(int done, int total)>& keepGoing = {});
