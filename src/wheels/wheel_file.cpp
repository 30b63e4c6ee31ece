/*
 * Names, creates, lists, reads and changes wheel files, and keeps the current wheel's values in
 * app.files. NewWheelPath picks an unused name and CreateWrittenWheel writes a wheel without games
 * there. ReadWheelHeader turns the file at WheelFilePath into the values that IsFullWheel,
 * IsOriginalWheel, ExpectedWheelSize and CheckWheelSize judge, so it must run before them, and
 * again after that file changes. Adding or replacing a game reads the whole file, lets
 * WheelGameFormat build the new content and writes that back, while removal goes through
 * DeleteFileEntry.
 */
#include "wheels/wheel_file.h"

#include "core/app_state.h"
#include "core/file_moves.h"
#include "core/file_names.h"
#include "core/file_services.h"
#include "core/formatting.h"
#include "core/safe_rewrite.h"
#include "core/safe_save.h"
#include "core/texts.h"
#include "core/windows1252.h"
#include "platform/runtime_error.h"

#include <QFileInfo>

namespace {

constexpr int LowestPerGame = 3;
constexpr int HighestPerGame = 9;

// Pads to two digits but does not cut: 7 gives "07", 100 gives "100".
QString TwoDigits(int value) { return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0')); }

// Takes k from the last character of the file name, so "03_03_40a.wl3" gives 3. digitValue returns
// -1 for a character that is no digit, and an empty name gets -1 here, so both fail the same range
// test as the digits 0 to 2.
int PerGameOfName(const QString& path) {
    const QString name = QFileInfo(path).fileName();
    const int k = name.isEmpty() ? -1 : name.back().digitValue();
    if (k < LowestPerGame || k > HighestPerGame)
        throw RuntimeError(RuntimeError::TypeMismatch);
    return k;
}

}  // namespace

QString WheelFileName(int guarantee, int match, int numbers, int perGame, char letter) {
    return TwoDigits(guarantee) + QLatin1Char('_') + TwoDigits(match) + QLatin1Char('_') + TwoDigits(numbers) +
           QLatin1Char(letter) + QStringLiteral(".wl") + QString::number(perGame);
}

QString FindFreeWheelName(const QString& wheelFolder, int guarantee, int match, int numbers, int perGame) {
    for (int i = 0; i < WheelLetterCount; ++i) {
        const QString name = WheelFileName(guarantee, match, numbers, perGame, char('a' + i));
        if (Namesakes(wheelFolder, name).isEmpty())
            return name;
    }
    return QString();
}

QString NewWheelPath(AppState& app, int guarantee, int match, int numbers, int perGame) {
    const QString name = FindFreeWheelName(app.folders.WheelFolder, guarantee, match, numbers, perGame);
    if (!name.isEmpty())
        return app.folders.WheelFolder + name;
    ShowMessage(app, 30700,
                {.inBar = WheelFileName(guarantee, match, numbers, perGame, 'a'),
                 .after = WheelFileName(guarantee, match, numbers, perGame, 'z'),
                 .buttons = 16});
    return QString();
}

void CreateWrittenWheel(FileSystem& files, const QString& path, int guarantee, int match, int numbers) {
    SaveFile(files, path,
             WheelGameFormat::WheelHeaderLines(WheelGameFormat::WheelStatus::Customized, guarantee, match, numbers, 0),
             SafeSave::NoReplace);
}

QStringList WheelFileNames(const QString& wheelFolder, int perGame) {
    // A perGame outside 3 to 9, the default 0 included, is no error: it widens the pattern to all
    // seven endings.
    const bool one = perGame >= LowestPerGame && perGame <= HighestPerGame;
    return PoolFileNames(wheelFolder, one ? QStringLiteral("*.wl") + QString::number(perGame)
                                          : QStringLiteral("*.wl[3-9]"));
}

void ReadWheelHeader(AppState& app) {
    const QString path = app.files.WheelFilePath;
    // The name is judged before the file is opened, so a wrong ending throws without a read.
    const int perGame = PerGameOfName(path);
    const QByteArray content = ReadWholeFile(*app.services.fileSystem, path);
    const WheelGameFormat::Header header = WheelGameFormat::ReadHeader(content);
    // Every value is read before any is kept: a failed read leaves the last wheel's values.
    CurrentFiles& files = app.files;
    // This is the raw byte count. CheckWheelSize demands that it equals the expected length
    // exactly, so one byte more or less fails there.
    files.SelectedFileSize = content.size();
    files.NumbersPerGame = perGame;
    files.HeaderStatusLine = FromWindows1252(header.statusLine);
    files.GuaranteeLevel = header.guarantee;
    files.MatchRequirement = header.match;
    files.NumbersWheeled = header.numbers;
    files.GameCount = header.games;
}

bool IsFullWheel(const AppState& app) {
    const CurrentFiles& f = app.files;
    return f.GuaranteeLevel == f.NumbersPerGame && f.MatchRequirement == f.NumbersPerGame;
}

bool IsOriginalWheel(const AppState& app) { return app.files.HeaderStatusLine == QLatin1String("[Settings]"); }

qint64 ExpectedWheelSize(const AppState& app) {
    const CurrentFiles& f = app.files;
    return WheelGameFormat::ExpectedSize(f.GuaranteeLevel, f.MatchRequirement, f.NumbersWheeled, f.GameCount,
                                         f.NumbersPerGame);
}

bool CheckWheelSize(AppState& app) {
    const qint64 expected = ExpectedWheelSize(app);
    if (app.files.SelectedFileSize == expected)
        return true;
    const QString pattern = QStringLiteral("###,###,###");
    ShowMessage(app, 10112,
                {.inBar = FormatNumber(double(app.files.SelectedFileSize), pattern),
                 .after = FormatNumber(double(expected), pattern) + LoadText(app, 30052)});
    return false;
}

QByteArray WheelGameLine(const QList<int>& positions) {
    QByteArray line;
    for (const int p : positions) {
        // The blank goes before each position but the first: {3, 17} gives "03 17" with none at
        // the end, and an empty list gives an empty line.
        if (!line.isEmpty())
            line += ' ';
        line += TwoDigits(p).toLatin1();
    }
    return line;
}

void AddWheelGame(AppState& app, const QString& path, const QList<int>& positions) {
    FileSystem& files = *app.services.fileSystem;
    // The new content is complete before WriteFileSafely is called, so a throw while reading or
    // building it leaves the file untouched.
    WriteFileSafely(files, path, WheelGameFormat::WithEntryAdded(ReadWholeFile(files, path), WheelGameLine(positions)));
}

// Games count from 1 and FirstGameLine is the line of game 1, so game 1 gives FirstGameLine itself
// and game 3 the line two below it. RemoveWheelGame uses the same shift, and the two must stay in
// step.
void ReplaceWheelGame(AppState& app, const QString& path, int game, const QList<int>& positions) {
    FileSystem& files = *app.services.fileSystem;
    WriteFileSafely(files, path,
                    WheelGameFormat::WithEntryReplaced(ReadWholeFile(files, path),
                                                       game + WheelGameFormat::FirstGameLine - 1,
                                                       WheelGameLine(positions)));
}

void RemoveWheelGame(AppState& app, int game) {
    DeleteFileEntry(app, game + WheelGameFormat::FirstGameLine - 1, EntryKind::WheelFile);
}
