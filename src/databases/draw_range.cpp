/*
 * Works out which draw records a check or an analysis covers, and keeps such ranges as named
 * scenarios in one text file per mode. A range comes either from an option and two chosen records
 * (ComputeDrawRange) or from a saved line fitted to the loaded database (ScenarioRange). List
 * items carry a line number and a name. ApplyScenario and DeleteScenario read the file afresh and
 * act only if that line still holds that name, since the file may have changed after it was
 * listed. Read and write errors end here as messages and plain return values.
 */
#include "databases/draw_range.h"

#include "core/app_state.h"
#include "core/database_file.h"
#include "core/file_services.h"
#include "core/formats/line_file.h"
#include "core/safe_rewrite.h"
#include "core/safe_save.h"
#include "core/texts.h"
#include "core/windows1252.h"
#include "platform/file_system.h"
#include "platform/message_boxes.h"
#include "platform/runtime_error.h"

#include <QFileInfo>

using ScenarioFormat::Kind;

QString DateSetupModeText(DateSetupMode mode) {
    return mode == DateSetupMode::Stats ? QStringLiteral("Stats") : QStringLiteral("No Stats");
}

Kind ScenarioKind(DateSetupMode mode) { return mode == DateSetupMode::Stats ? Kind::Stats : Kind::Checks; }

bool OptionAvailable(DateSetupMode mode, int option) {
    // The range test relies on the options being numbered without gaps, from AllDraws (1) to
    // LastDraws (6).
    if (option < ScenarioOption::AllDraws || option > ScenarioOption::LastDraws)
        return false;
    return mode == DateSetupMode::NoStats ||
           (option != ScenarioOption::OneDraw && option != ScenarioOption::LastDraw);
}

// LastDraws uses the start box too: its start record fixes how many draws are counted back from
// the end.
bool StartBoxUsed(int option) {
    return option == ScenarioOption::OneDraw || option == ScenarioOption::FromTo ||
           option == ScenarioOption::FromToLast || option == ScenarioOption::LastDraws;
}

bool StopBoxUsed(int option) { return option == ScenarioOption::FromTo; }

// The records are taken as given; neither their order nor their limits are tested here, and only
// an unknown option gives no range.
std::optional<RecordRange> ComputeDrawRange(int option, int startRecord, int stopRecord, int lastRecord) {
    switch (option) {
    case ScenarioOption::AllDraws: return RecordRange{FirstDrawRecord, lastRecord};
    case ScenarioOption::OneDraw: return RecordRange{startRecord, startRecord};
    case ScenarioOption::FromTo: return RecordRange{startRecord, stopRecord};
    case ScenarioOption::FromToLast:
    case ScenarioOption::LastDraws: return RecordRange{startRecord, lastRecord};
    case ScenarioOption::LastDraw: return RecordRange{lastRecord, lastRecord};
    default: return std::nullopt;
    }
}

RecordRange ScenarioRange(const ScenarioFormat::Line& line, int lastRecord) {
    switch (line.option) {
    // Both start at the stored first record, not at FirstDrawRecord, and stretch to the present
    // end of the database.
    case ScenarioOption::AllDraws:
    case ScenarioOption::FromToLast: return {line.first, lastRecord};
    case ScenarioOption::LastDraw: return {lastRecord, lastRecord};
    // Keeps the number of draws: a line saved as 91 to 100 gives 111 to 120 once the last record
    // is 120. On a much shorter database the first record can fall below 10 or even below zero,
    // which withinDatabase then refuses.
    case ScenarioOption::LastDraws: return {lastRecord - (line.last - line.first), lastRecord};
    // An unknown option also lands here and gives the stored records unchanged.
    default: return {line.first, line.last};
    }
}

QString ScenarioFilePath(const AppState& app, DateSetupMode mode) {
    return app.folders.ProgramFolder + ScenarioFormat::FileName(ScenarioKind(mode));
}

namespace {

// A folder of that name does not count as a file.
bool fileExists(const QString& path) { return QFileInfo(path).isFile(); }

QByteArray readScenarioFile(AppState& app, DateSetupMode mode) {
    return ReadWholeFile(*app.services.fileSystem, ScenarioFilePath(app, mode));
}

ScenarioEntry entryOf(const ScenarioFormat::Line& fields, int line) {
    return ScenarioEntry{FromWindows1252(fields.name), line, fields};
}

// One chain: 10 <= first <= last <= lastRecord. A scenario of 50 draws on a database ending at
// record 40 gives -9 to 40 and fails the first test.
bool withinDatabase(const RecordRange& range, int lastRecord) {
    return range.RangeFirstRecord >= FirstDrawRecord && range.RangeFirstRecord <= range.RangeLastRecord &&
           range.RangeLastRecord <= lastRecord;
}

}  // namespace

QList<ScenarioEntry> ListDialogScenarios(AppState& app, DateSetupMode mode) {
    QList<ScenarioEntry> entries;
    const Kind kind = ScenarioKind(mode);
    try {
        if (!fileExists(ScenarioFilePath(app, mode)))
            return entries;
        const QList<QByteArray> lines = SplitLines(readScenarioFile(app, mode));
        for (int i = 0; i < lines.size(); ++i) {
            const QByteArray& line = lines.at(i);
            // Looks at the raw first byte, the digit of the lottery type, before parsing, so a
            // damaged line is also filtered by type.
            if (kind == Kind::Checks && (line.isEmpty() || line.at(0) != char('0' + app.lottery.LotteryType)))
                continue;
            ScenarioFormat::Line fields;
            // A line that does not parse is still listed under whatever name can be found in it.
            // DeleteScenario finds names the same way, so the user can remove such a line, while
            // ApplyScenario refuses it.
            if (!ScenarioFormat::Parse(line, kind, fields))
                fields.name = ScenarioFormat::NameOf(line, kind);
            // i also counts the lines skipped above, so the number is the line's place in the file
            // and not in the list.
            entries << entryOf(fields, i + 1);
        }
    } catch (const RuntimeError& error) {
        ShowErrorMessage(app, 10025, error);
        // An error shows an empty list, not the entries gathered so far.
        entries.clear();
    }
    return entries;
}

QList<ScenarioEntry> ListCallerScenarios(AppState& app, DateSetupMode mode) {
    QList<ScenarioEntry> entries;
    const Kind kind = ScenarioKind(mode);
    const auto tampered = [&app] {
        ShowMessage(app, 10104, {.buttons = MsgBox::IconStop});
    };
    QList<QByteArray> lines;
    try {
        // A missing file is thrown as an error so that it takes the same path as a failed read.
        if (!fileExists(ScenarioFilePath(app, mode)))
            throw RuntimeError(RuntimeError::FileNotFound);
        lines = SplitLines(readScenarioFile(app, mode));
    } catch (const RuntimeError&) {
        tampered();
        return entries;
    }
    const int lastRecord = app.lottery.LastRecord;
    for (int i = 0; i < lines.size(); ++i) {
        ScenarioFormat::Line fields;
        // Soundness is tested before the two filters below, so a damaged line ends the reading
        // even if it belongs to another lottery type.
        if (!ScenarioFormat::Parse(lines.at(i), kind, fields) || fields.first < FirstDrawRecord ||
            fields.first > fields.last) {
            tampered();
            return entries;
        }
        // Compares the stored records, not the fitted range. A LastDraws line saved as 91 to 100
        // is left out on a database ending at record 60, though ScenarioRange would give 51 to 60.
        if (fields.first > lastRecord || fields.last > lastRecord)
            continue;
        if (kind == Kind::Checks && fields.lotteryType != app.lottery.LotteryType)
            continue;
        entries << entryOf(fields, i + 1);
    }
    return entries;
}

std::optional<RecordRange> ApplyScenario(AppState& app, DateSetupMode mode, int line, const QString& name) {
    const Kind kind = ScenarioKind(mode);
    const auto unreadable = [&app, &name]() -> std::optional<RecordRange> {
        ShowMessage(app, 10105, {.after = name});
        return std::nullopt;
    };
    QList<QByteArray> lines;
    try {
        lines = SplitLines(readScenarioFile(app, mode));
    } catch (const RuntimeError&) {
        return unreadable();
    }
    // Line numbers start at 1, and the file may have become shorter since it was listed.
    if (line < 1 || line > lines.size())
        return unreadable();
    ScenarioFormat::Line fields;
    // The name must match exactly, including its case. This catches a number that now points at
    // another line after a deletion.
    if (!ScenarioFormat::Parse(lines.at(line - 1), kind, fields) || FromWindows1252(fields.name) != name)
        return unreadable();
    if (kind == Kind::Checks && fields.lotteryType != app.lottery.LotteryType)
        return unreadable();
    const RecordRange range = ScenarioRange(fields, app.lottery.LastRecord);
    // Needed even for a line that parses, as the fitted range depends on the database loaded now.
    if (!withinDatabase(range, app.lottery.LastRecord))
        return unreadable();
    return range;
}

QString CleanScenarioName(const QString& typed) {
    QString name;
    name.reserve(typed.size());
    for (const QChar c : typed) {
        // These characters are dropped, not replaced by a blank: two words parted only by a line
        // break are joined.
        switch (c.category()) {
        case QChar::Other_Control:
        case QChar::Other_Format:
        case QChar::Separator_Line:
        case QChar::Separator_Paragraph: break;
        default: name += c;
        }
    }
    // Trimmed twice: cutting to the maximum length can leave a blank at the new end.
    return name.trimmed().left(ScenarioFormat::MaxNameLength).trimmed();
}

AddOutcome AddScenario(AppState& app, DateSetupMode mode, int option, const RecordRange& range,
                       const QString& typedName) {
    const QString name = CleanScenarioName(typedName);
    // No message is shown here for an empty name; the caller learns of it from the outcome alone.
    if (name.isEmpty())
        return AddOutcome::EmptyName;
    bool fits = true;
    const QByteArray nameBytes = ToWindows1252(name, &fits);
    if (!fits) {
        ShowMessage(app, 30563);
        return AddOutcome::BadCharacters;
    }
    const Kind kind = ScenarioKind(mode);
    const QString path = ScenarioFilePath(app, mode);
    try {
        FileSystem& files = *app.services.fileSystem;
        // A missing file counts as empty and is created by the write below. A file that exists but
        // cannot be read throws instead, so it is not overwritten.
        QByteArray content = fileExists(path) ? ReadWholeFile(files, path) : QByteArray();
        const QString lowered = name.toLower();
        for (const QByteArray& line : SplitLines(content)) {
            // NameOf needs no sound line, so the name on a damaged line is also taken. Both sides
            // are decoded and put in lower case: "Summer" and "SUMMER" are the same name.
            if (FromWindows1252(ScenarioFormat::NameOf(line, kind)).toLower() == lowered) {
                ShowMessage(app, 10081, {.beep = false});
                return AddOutcome::AlreadySaved;
            }
        }
        ScenarioFormat::Line fields;
        fields.lotteryType = app.lottery.LotteryType;
        fields.option = option;
        fields.first = range.RangeFirstRecord;
        fields.last = range.RangeLastRecord;
        fields.name = nameBytes;
        // A last line left without its end gets one, so the new line stands on its own.
        if (!content.isEmpty() && !content.endsWith('\n') && !content.endsWith('\r'))
            content += "\r\n";
        content += ScenarioFormat::Format(fields, kind) + "\r\n";
        // The complete new content is written, old lines included, not just the added one.
        WriteFileSafely(files, path, content);
    } catch (const RuntimeError& error) {
        ShowErrorMessage(app, 10096, error);
        return AddOutcome::Failed;
    }
    return AddOutcome::Added;
}

bool DeleteScenario(AppState& app, DateSetupMode mode, int line, const QString& name) {
    const Kind kind = ScenarioKind(mode);
    const QString path = ScenarioFilePath(app, mode);
    try {
        const QList<QByteArray> lines = SplitLines(readScenarioFile(app, mode));
        // Checked before any standby copy is made, so a stale list item leaves the file untouched.
        // Unlike in AddScenario, case counts here.
        if (line < 1 || line > lines.size() || FromWindows1252(ScenarioFormat::NameOf(lines.at(line - 1), kind)) != name) {
            ShowMessage(app, 30564);
            return false;
        }
    } catch (const RuntimeError& error) {
        ShowErrorMessage(app, 10096, error);
        return false;
    }
    const int entryKind = kind == Kind::Stats ? EntryKind::StatScenarios : EntryKind::CheckScenarios;
    return RewriteWithStandby(app, path, [&] { DeleteFileEntry(app, line, entryKind); }, 10096);
}
