/*
 * Turns picked sets into the lines of a pick file and back. The first line is the setup and the
 * set lines follow it. Both writers build the complete content in memory before they write, and
 * the readers run the first line through SetupOf, so a bad setup throws before a set line is used.
 * LoadPickFileSets cuts its numbers from fixed columns, so it depends on the layout SetLine
 * writes.
 */
#include "picks/bet_pick_file.h"

#include "core/file_names.h"
#include "core/file_services.h"
#include "core/formats/line_file.h"
#include "core/number_codes.h"
#include "core/safe_rewrite.h"
#include "core/safe_save.h"
#include "core/texts.h"
#include "core/windows1252.h"
#include "platform/message_boxes.h"
#include "platform/runtime_error.h"

namespace {

constexpr auto Extension = ".bpk";

BetPickFormat::Setup SetupOf(const QByteArray& content) {
    const std::optional<BetPickFormat::Setup> setup = BetPickFormat::ReadSetupLine(content);
    if (!setup)
        throw RuntimeError(RuntimeError::TypeMismatch);
    return *setup;
}

}  // namespace

QByteArray BetPickFileBytes(const LotteryHeader& lottery, const BetPickSave& save) {
    // The third field becomes the file's numbers per set, by which LoadPickFileSets later cuts the
    // lines, so it must equal the length of the Numbers list in the save's sets.
    const BetPickFormat::Setup setup{lottery.LotteryType,   int(save.Sets.size()),     save.NumbersToPlay,
                                     lottery.HighestNumber, lottery.PowerballLowest, lottery.PowerballHighest};
    QList<QByteArray> lines{BetPickFormat::SetupLine(setup)};
    for (const PickSet& set : save.Sets)
        lines << BetPickFormat::SetLine(set.Numbers, set.Powerball, lottery.LotteryType == 3);
    return JoinLines(lines);
}

PickSaveResult SaveBetPickFile(AppState& app, const BetPickSave& save) {
    if (save.Sets.isEmpty()) {
        ShowMessage(app, 10148, {.buttons = MsgBox::IconInformation});
        return {PickSaveOutcome::NothingSelected, {}};
    }
    const QString folder = app.folders.PickFolder;
    QString path;
    for (;;) {
        const QString answer = AskText(app, 10127, {.after = QStringLiteral(" .bpk"), .answer = LoadText(app, 3902)});
        if (answer.trimmed().isEmpty())
            return {PickSaveOutcome::Cancelled, {}};
        // The whole answer, pasted text included: nothing that reaches another folder or hides.
        if (!IsAcceptablePoolName(answer)) {
            ShowMessage(app, 10059);
            continue;
        }
        // The name is capitalized before the namesake check, so the check sees the same name that
        // is then written.
        const QString fileName = CapitalizeFirst(answer.trimmed()) + QLatin1String(Extension);
        if (!ExistingNamesake(folder, fileName).isEmpty()) {
            ShowMessage(app, 10061);
            continue;
        }
        path = folder + fileName;
        break;
    }
    try {
        // The namesake check and this write are separate steps; NoReplace still protects a file
        // that takes the name in between.
        SaveFile(*app.services.fileSystem, path, BetPickFileBytes(app.lottery, save), SafeSave::NoReplace);
    } catch (const RuntimeError& error) {
        ShowFileErrorMessage(app, 10025, error, path);
        return {PickSaveOutcome::Failed, {}};
    }
    return {PickSaveOutcome::Saved, path};
}

bool RewriteBetPickFile(AppState& app, const QString& path, const QStringList& setLines) {
    return RewriteWithStandby(app, path, [&] {
        FileSystem& files = *app.services.fileSystem;
        const QByteArray content = ReadWholeFile(files, path);
        SetupOf(content);  // a first line that cannot be read is not written again
        QList<QByteArray> lines{BetPickFormat::WithSetCount(FirstLine(content), int(setLines.size()))};
        for (const QString& line : setLines) {
            bool ok = true;
            // A character without a place in Windows-1252 clears ok, and the throw comes before
            // WriteFileSafely, so the file is not written in part.
            lines << ToWindows1252(line, &ok);
            if (!ok)
                throw RuntimeError(RuntimeError::TypeMismatch);
        }
        WriteFileSafely(files, path, JoinLines(lines));
    });
}

BetPickFormat::Setup ReadBetPickSetup(FileSystem& files, const QString& path) {
    return SetupOf(ReadWholeFile(files, path));
}

bool BetPickFileFits(const BetPickFormat::Setup& setup, const LotteryHeader& lottery) {
    if (setup.LotteryType != lottery.LotteryType || setup.HighestNumber != lottery.HighestNumber)
        return false;
    // The two types are equal from here on, so the switch on the file's type also stands for the
    // lottery's.
    switch (setup.LotteryType) {
    case 1: return setup.NumbersPerSet >= lottery.MinPlay && setup.NumbersPerSet <= lottery.MaxPlay;
    case 3:
        return setup.NumbersPerSet == lottery.BallsDrawn && setup.PowerballLowest == lottery.PowerballLowest &&
               setup.PowerballHighest == lottery.PowerballHighest;
    default: return setup.NumbersPerSet == lottery.BallsDrawn;
    }
}

PickFileSets LoadPickFileSets(AppState& app, const QString& path) {
    const QByteArray content = ReadWholeFile(*app.services.fileSystem, path);
    const BetPickFormat::Setup setup = SetupOf(content);
    const QList<QByteArray> lines = SplitLines(content);
    // The setup line is not a set, hence the minus 1; lines beyond the declared count are ignored.
    if (lines.size() - 1 < setup.SetCount)
        throw RuntimeError(RuntimeError::InputPastEnd);
    PickFileSets sets{setup.SetCount, setup.NumbersPerSet, {}, false};
    const bool withPowerball = app.lottery.LotteryType == 3;
    for (int i = 1; i <= setup.SetCount; ++i) {
        const QByteArray& line = lines.at(i);
        // Number j stands at column 3 * j with two characters, so five numbers start at 0, 3, 6, 9
        // and 12; the Powerball is found from the line's end instead.
        QByteArray digits;
        for (int j = 0; j < setup.NumbersPerSet; ++j)
            digits += line.mid(3 * j, 2);
        if (withPowerball)
            digits += line.mid(line.size() - 3, 2);
        sets.SetNumbers << PackNumbers(QString::fromLatin1(digits));
        bool ok = false;
        // Numbers ascend within a set, so the last one alone tells whether the set goes beyond the
        // highest.
        const int largest = line.mid(3 * (setup.NumbersPerSet - 1), 2).trimmed().toInt(&ok);
        if (ok && largest > app.lottery.HighestNumber)
            sets.BeyondHighest = true;
    }
    if (sets.BeyondHighest)
        ShowMessage(app, 10159);
    return sets;
}

BetPickFileContent ReadBetPickFile(FileSystem& files, const QString& path) {
    const QByteArray content = ReadWholeFile(files, path);
    BetPickFileContent file{SetupOf(content), {}};
    const QList<QByteArray> lines = SplitLines(content);
    // Takes the lines as they come, without comparing them with the setup's count as
    // LoadPickFileSets does.
    for (qsizetype i = 1; i < lines.size(); ++i)
        file.SetLines << FromWindows1252(lines.at(i));
    return file;
}
