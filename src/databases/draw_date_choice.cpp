/*
 * Decides whether a date picked for a draw may be taken. Both Accept functions code the date,
 * search the file for a draw already on it and store the accepted code in EntryDrawDate, their
 * return value asking for a resort. The path for a new draw may then go on to AddDrawDay, which
 * rewrites record 5 on disk before it updates DrawDays in memory.
 */
#include "databases/draw_date_choice.h"

#include "core/draw_reader.h"
#include "core/loaded_lottery.h"
#include "core/number_codes.h"
#include "core/safe_rewrite.h"
#include "core/safe_save.h"
#include "core/texts.h"
#include "core/windows1252.h"
#include "platform/message_boxes.h"
#include "platform/runtime_error.h"

namespace {

constexpr int kDrawDaysRecord = 5;
// The second button, No, is the default, so pressing Enter without reading changes nothing.
constexpr int kQuestion = MsgBox::YesNo | MsgBox::IconQuestion | MsgBox::DefaultButton2;

bool Asked(AppState& app, int textNumber, MessageArgs args = {}) {
    args.buttons = kQuestion;
    return ShowMessage(app, textNumber, args) == MsgBox::YesPressed;
}

void Warn(AppState& app, int textNumber) {
    ShowMessage(app, textNumber);
}

}  // namespace

// Qt counts Monday as 1 and Sunday as 7: Sunday gives 7 % 7 + 1 = 1, Saturday 6 + 1 = 7.
int DrawDayNumber(const QDate& date) { return date.dayOfWeek() % 7 + 1; }

bool IsDrawDay(const QString& drawDays, int weekday) {
    return weekday >= 1 && weekday <= drawDays.size() && drawDays.at(weekday - 1) == QLatin1Char('1');
}

bool DatabaseHasDrawOn(FileSystem& files, const LotteryHeader& header, const QString& path, const QDate& date) {
    const qint64 day = date.toJulianDay();
    bool found = false;
    // The upper bound is the most records a database may have, not the header's LastRecord, so the
    // search doesn't depend on a remembered count. A hit only ends the comparing; the callback
    // can't stop the reading.
    DrawReader reader(files, header);
    reader.read(path, FirstDrawRecord, MaxDatabaseRecords, [&](const DecodedDraw* draws, int count, int) {
        for (int i = 0; i < count && !found; ++i)
            found = draws[i].day == day;
    });
    return found;
}

DatabaseRecord DrawDaysRecord(const DatabaseRecord& fromFile, int weekday) {
    // The 27 flags follow the leading "0", so weekday 3 is flags[2]. A weekday above 7 would
    // overwrite a prize flag; AddDrawDay checks the range first.
    QByteArray flags = fromFile.Content.mid(1, 27);
    flags[weekday - 1] = '1';
    DatabaseRecord record;
    record.Content = "0" + flags + "  ";
    return record;
}

void AddDrawDay(AppState& app, int weekday) {
    if (weekday < 1 || weekday > 7)
        throw RuntimeError(RuntimeError::SubscriptOutOfRange);
    FileSystem& files = *app.services.fileSystem;
    const QString path = app.lottery.DatabasePath;
    QByteArray bytes = ReadWholeFile(files, path);
    if (bytes.size() < HeaderRecordCount * DatabaseRecord::Length)
        throw RuntimeError(RuntimeError::TypeMismatch);
    const qint64 start = qint64(kDrawDaysRecord - 1) * DatabaseRecord::Length;
    const DatabaseRecord record =
        DrawDaysRecord(DatabaseRecord::fromBytes(bytes.mid(start, DatabaseRecord::Length)), weekday);
    bytes.replace(start, DatabaseRecord::Length, record.toBytes());
    WriteFileSafely(files, path, bytes);
    // Reached only once the write has succeeded, so a throw above leaves DrawDays matching the
    // file.
    app.lottery.DrawDays = FromWindows1252(record.Content.mid(1, 7));
}

bool AcceptNewDrawDate(AppState& app, const QDate& chosen) {
    const int weekday = DrawDayNumber(chosen);
    bool resort = false;
    try {
        const PackedText code = DateCode(chosen);
        const QDate lastDraw = DecodeDateCode(app.lottery.LastDrawDate);
        // A database without draws has no last draw for a date to precede.
        const bool draws = app.lottery.LastRecord >= FirstDrawRecord;
        // Draws stand in ascending order, so a date after the last one can't be recorded yet and
        // needs no search.
        if (draws && chosen <= lastDraw) {
            if (DatabaseHasDrawOn(*app.services.fileSystem, app.lottery, app.lottery.DatabasePath, chosen)) {
                Warn(app, 10046);
                return false;
            }
            if (!Asked(app, 10047))
                return false;
            resort = true;
        }
        app.lottery.EntryDrawDate = code;
    } catch (const RuntimeError& error) {
        ShowErrorMessage(app, 10025, error);
        return false;
    }
    // The date is already stored here: answering No, or a failed write below, doesn't take it
    // back.
    if (IsDrawDay(app.lottery.DrawDays, weekday) || !Asked(app, 10048, {.inBar = DescribeDrawDays(app, app.lottery.DrawDays)}))
        return resort;
    try {
        AddDrawDay(app, weekday);
    } catch (const RuntimeError& error) {
        ShowErrorMessage(app, 10096, error);
    }
    return resort;
}

bool AcceptEditedDrawDate(AppState& app, const QDate& chosen) {
    try {
        const PackedText code = DateCode(chosen);
        // The search includes the record being edited, so choosing its present date again is
        // refused too.
        if (DatabaseHasDrawOn(*app.services.fileSystem, app.lottery, app.lottery.DatabasePath, chosen)) {
            Warn(app, 10055);
            return false;
        }
        app.lottery.EntryDrawDate = code;
        return true;
    } catch (const RuntimeError& error) {
        ShowErrorMessage(app, 10025, error);
        return false;
    }
}
