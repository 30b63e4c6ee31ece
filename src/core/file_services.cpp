#include "core/file_services.h"

#include "core/app_state.h"
#include "core/formats/bet_pool_format.h"
#include "core/formats/lottery_database_format.h"
#include "core/formats/scenario_format.h"
#include "core/formats/wheel_game_format.h"
#include "core/formats/wheel_pool_format.h"
#include "core/formats/win_file_format.h"
#include "core/formatting.h"
#include "core/safe_save.h"
#include "core/texts.h"
#include "core/windows1252.h"
#include "platform/clock.h"
#include "platform/disk_space.h"
#include "platform/file_system.h"
#include "platform/message_boxes.h"
#include "platform/runtime_error.h"
#include "platform/shell.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QLocale>
#include <QUrl>
#include <cmath>

namespace {

// The size that ends the free-space message: "1,234,567 bytes" (the unit in the current language).
QString neededBytesText(const AppState& app, qint64 bytes) {
    return FormatNumber(double(bytes), QStringLiteral("###,###,###")) + LoadText(app, 30052);
}

// ---- DeleteFileEntry ----

using EntryRemoval = QByteArray (*)(const QByteArray& content, int entry);

QString scriptSuffixes() {
    return QStringLiteral(
        "|sh|bash|zsh|ksh|csh|tcsh|fish|command|desktop|bat|cmd|com|exe|msi|scr|pif|lnk|url|vbs|vbe|js|jse|wsf|"
        "wsh|ps1|py|pyw|pl|rb|php|jar|appimage|run|bin|elf|so|deb|rpm|apk|reg|hta|cpl|inf|");
}

bool isInside(const QString& canonicalPath, const QString& folder) {
    if (folder.isEmpty())
        return false;
    QString root = QFileInfo(folder).canonicalFilePath();
    if (root.isEmpty())
        return false;
    if (!root.endsWith(QLatin1Char('/')))
        root += QLatin1Char('/');
    return canonicalPath.startsWith(root);
}

// A regular, non-executable, non-script file inside the program folder (which holds the data
// folders and the help) may be handed to the desktop.
bool isSafeDocument(const AppState& app, const QString& path) {
    const QFileInfo info(path);
    if (!info.exists() || !info.isFile())
        return false;
    const QString canonical = info.canonicalFilePath();
    if (canonical.isEmpty() || !isInside(canonical, app.folders.ProgramFolder))
        return false;
    const QFileInfo target(canonical);
    if (target.isExecutable())
        return false;
    const QString suffix = target.suffix().toLower();
    if (!suffix.isEmpty() && scriptSuffixes().contains(QLatin1Char('|') + suffix + QLatin1Char('|')))
        return false;
    return true;
}

void showNotFound(AppState& app, int mode, int messageNumber, const QString& argument) {
    if (mode == 0)
        ShowMessage(app, messageNumber, {.inBar = argument, .buttons = MsgBox::IconInformation});
    else if (mode == 1)
        ShowMessage(app, messageNumber,
                    {.inBar = argument, .after = app.folders.ProgramFolder, .buttons = MsgBox::IconInformation});
}

double secondsSinceMidnight(const QDateTime& moment) { return moment.time().msecsSinceStartOfDay() / 1000.0; }

}  // namespace

bool CheckDiskSpace(AppState& app, qint64 bytesNeeded, const QString& fileName, int messageNumber) {
    const qint64 free = app.services.disk->freeBytes(app.folders.ProgramFolder);
    // Free space that cannot be read (a folder on a network mount, say) does not stop the work:
    // every rewrite goes through the safe-rewrite services, so a write that then fails for want
    // of space leaves the file whole and is reported as an error.
    if (free < 0 || free >= bytesNeeded)
        return true;
    ShowMessage(app, messageNumber,
                {.inBar = fileName, .after = neededBytesText(app, bytesNeeded), .buttons = MsgBox::IconStop});
    return false;
}

bool CopyToStandby(AppState& app, const QString& driveFolder, qint64 bytesNeeded, const QString& sourcePath,
                   const QString& targetFolder) {
    const QString fileName = QFileInfo(sourcePath).fileName();
    const qint64 free = app.services.disk->freeBytes(driveFolder);
    if (free >= 0 && free < bytesNeeded) {
        ShowMessage(app, 10039,
                    {.inBar = fileName, .after = neededBytesText(app, bytesNeeded), .buttons = MsgBox::IconStop});
        return false;
    }
    QString folder = targetFolder;
    if (!folder.isEmpty() && !folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    SaveCopy(*app.services.fileSystem, sourcePath, folder + CapitalizeFirst(fileName));
    return true;
}

void DeleteFileEntry(AppState& app, int entry, int kind) {
    // The file of the kind, and its format's removal of one entry.
    QString path;
    EntryRemoval withoutEntry = nullptr;
    switch (kind) {
    case EntryKind::Database:
        path = app.lottery.DatabasePath;
        withoutEntry = LotteryDatabaseFormat::WithoutEntry;
        break;
    case EntryKind::BetPool:
        path = app.files.BetPoolFilePath;
        withoutEntry = BetPoolFormat::WithoutEntry;
        break;
    case EntryKind::CheckScenarios:
        path = app.folders.ProgramFolder + QStringLiteral("Scenario.cd");
        withoutEntry = ScenarioFormat::WithoutEntry;
        break;
    case EntryKind::WinFile:
        path = app.files.WinFilePath;
        withoutEntry = WinFileFormat::WithoutEntry;
        break;
    case EntryKind::WheelPool:
        path = app.files.WheelPoolFilePath;
        withoutEntry = WheelPoolFormat::WithoutEntry;
        break;
    case EntryKind::WheelFile:
        path = app.files.WheelFilePath;
        withoutEntry = WheelGameFormat::WithoutEntry;
        break;
    case EntryKind::StatScenarios:
        path = app.folders.ProgramFolder + QStringLiteral("Scenario.cs");
        withoutEntry = ScenarioFormat::WithoutEntry;
        break;
    case EntryKind::GameFile:
        path = app.files.GameFilePath;
        withoutEntry = WheelGameFormat::WithoutEntry;
        break;
    default: return;
    }
    if (path.isEmpty())
        throw RuntimeError(RuntimeError::BadFileName);
    QCoreApplication::processEvents();

    // The bounds are the file's own, read now: never a count remembered earlier.
    FileSystem& files = *app.services.fileSystem;
    const QByteArray content = ReadWholeFile(files, path);
    const QByteArray result = withoutEntry(content, entry);
    if (result == content)
        return;  // no such entry: the file stays as it is

    // The work file (an older one of that name replaced), then put in place of the file: each
    // step a safe save, so a failure at any point leaves the file whole. The work file goes
    // whether the copy over the file went through or not.
    const QString workPath = app.folders.StandbyFolder + QStringLiteral("StbyFile");
    SaveFile(files, workPath, result);
    try {
        SaveCopy(files, workPath, path);
    } catch (const RuntimeError&) {
        files.remove(workPath);
        throw;
    }
    files.remove(workPath);
}

bool RecycleFile(AppState& app, const QString& path) {
    const QString name = QFileInfo(path).fileName();
    // The desktop's trash asks nothing, so we ask as the old shell did.
    if (ShowMessage(app, 30050, {.inBar = name, .buttons = MsgBox::YesNo | MsgBox::IconQuestion}) !=
        MsgBox::YesPressed)
        return false;
    if (app.services.shell->moveToTrash(path))
        return true;
    ShowMessage(app, 30051, {.inBar = name, .buttons = MsgBox::IconStop});
    return false;
}

void OpenDocument(AppState& app, int mode, const QString& fileOrAddress, const QString& workingFolder,
                  int messageNumber, const QString& argument) {
    const QUrl url(fileOrAddress, QUrl::StrictMode);
    const QString scheme = url.isValid() ? url.scheme().toLower() : QString();
    if (scheme.size() > 1) {
        // Only web pages and mail addresses; any other kind of address opens nothing.
        const bool allowed = scheme == QLatin1String("http") || scheme == QLatin1String("https") ||
                             scheme == QLatin1String("mailto");
        if (!allowed || !app.services.shell->openUrl(url))
            showNotFound(app, mode, messageNumber, argument);
        return;
    }
    QString path = fileOrAddress;
    if (QDir::isRelativePath(path))
        path = QDir(workingFolder.isEmpty() ? app.folders.ProgramFolder : workingFolder).filePath(path);
    // A missing file, one outside the program's folders, or a program or script (never run: it
    // may have been downloaded) reads as not found.
    if (!isSafeDocument(app, path)) {
        showNotFound(app, mode, messageNumber, argument);
        return;
    }
    const QFileInfo document(QFileInfo(path).canonicalFilePath());
    // No program of the desktop opens it: the message says which file it is and where, so that
    // the user can open it another way.
    if (!app.services.shell->openFile(document.filePath()) && (mode == 0 || mode == 1))
        ShowMessage(app, Txt(30687),
                    {.inBar = document.fileName(), .after = QDir::toNativeSeparators(document.absolutePath()), .buttons = MsgBox::IconInformation});
}

void Pause(AppState& app, double seconds) {
    // The clock decides how long a wait really lasts (tests make every wait 0).
    const double wait = app.services.clock->delay(int(std::lround(seconds * 1000))) / 1000.0;
    QCoreApplication::processEvents();
    if (wait <= 0)
        return;
    const double start = secondsSinceMidnight(app.services.clock->now());
    for (;;) {
        double elapsed = secondsSinceMidnight(app.services.clock->now()) - start;
        if (elapsed < 0)
            elapsed += 24 * 60 * 60;  // the wait crossed midnight
        if (elapsed >= wait)
            return;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
}

QString CapitalizeFirst(const QString& text) {
    if (text.isEmpty())
        return text;
    // The simple one-letter mapping: a letter whose capital is longer ("ß") stays as it is, so
    // a name only ever changes the case of its first letter; so does one whose capital the data
    // files' code page cannot hold ("µ").
    QString result = text;
    result[0] = Windows1252Capital(text.at(0));
    return result;
}

QString FormatDecimal(const AppState& app, double value, const QString& pattern) {
    (void)app;
    // Data files always hold ".", whatever the system's mark; a system whose thousands mark is
    // "." groups with "," here, so that the decimal mark stays the only ".".
    const QChar group = SystemGroupMark() == QLatin1Char('.') ? QLatin1Char(',') : SystemGroupMark();
    return FormatNumber(value, pattern, QLatin1Char('.'), group);
}

double ParseDecimal(const AppState& app, const QString& text) {
    (void)app;
    // "12.5" (data files) and "12,5" (typed on a system with ",") are both 12.5. With both marks
    // present the last one is the decimal mark and the other groups thousands ("1,234.5",
    // "1.234,5"); one mark written several times groups thousands ("1,234,567").
    QString normalized = text.trimmed();
    const int commas = normalized.count(QLatin1Char(','));
    const int points = normalized.count(QLatin1Char('.'));
    QChar decimal;
    QChar grouping;
    if (commas > 0 && points > 0) {
        decimal = normalized.lastIndexOf(QLatin1Char(',')) > normalized.lastIndexOf(QLatin1Char('.')) ? QLatin1Char(',')
                                                                                                  : QLatin1Char('.');
        grouping = decimal == QLatin1Char(',') ? QLatin1Char('.') : QLatin1Char(',');
        if (normalized.count(decimal) > 1)
            throw RuntimeError(RuntimeError::TypeMismatch);
    } else if (commas == 1 || points == 1) {
        decimal = commas == 1 ? QLatin1Char(',') : QLatin1Char('.');
    } else if (commas > 1 || points > 1) {
        grouping = commas > 1 ? QLatin1Char(',') : QLatin1Char('.');
    }
    if (!grouping.isNull()) {
        // Thousands groups: the integer part's groups after the first hold three digits each.
        const QString integerPart = decimal.isNull() ? normalized : normalized.left(normalized.indexOf(decimal));
        const QStringList groups = integerPart.split(grouping);
        for (qsizetype i = 1; i < groups.size(); ++i)
            if (groups.at(i).size() != 3)
                throw RuntimeError(RuntimeError::TypeMismatch);
        if (normalized.lastIndexOf(grouping) > (decimal.isNull() ? normalized.size() : normalized.indexOf(decimal)))
            throw RuntimeError(RuntimeError::TypeMismatch);
        normalized.remove(grouping);
    }
    if (!decimal.isNull())
        normalized.replace(decimal, QLatin1Char('.'));
    const std::optional<double> value = ParseNumber(normalized);
    if (!value)
        throw RuntimeError(RuntimeError::TypeMismatch);
    return *value;
}
