/*
 * Puts the data files in order at start and then loads the automatic database. StartupCheck drives
 * the phases: sweeps bring stray files home, CheckFileIntegrity tests what now lies there,
 * CapitalizeDatabaseNames fixes the names, and AutoloadDatabase comes last because a rename can
 * change the path it reads. The phases share the folder paths and settings in AppState and pass
 * results on through the disk, not through return values. Listings are taken before files move, so
 * each loop looks at a file again before touching it.
 */
#include "core/startup_check.h"

#include "core/app_state.h"
#include "core/file_moves.h"
#include "core/file_services.h"
#include "core/formats/bet_pick_format.h"
#include "core/formats/bet_pool_format.h"
#include "core/formats/lottery_database_format.h"
#include "core/formats/wheel_pick_format.h"
#include "core/formats/win_file_format.h"
#include "core/loaded_lottery.h"
#include "core/safe_save.h"
#include "core/settings.h"
#include "core/status_bar.h"
#include "core/texts.h"
#include "platform/file_errors.h"
#include "platform/file_system.h"
#include "platform/message_boxes.h"
#include "platform/runtime_error.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QRegularExpression>

#include <exception>
#include <sys/stat.h>

namespace {

// ---- Listing folders ------------------------------------------------------------------------

QList<QRegularExpression> patternList(const QString& patterns) {
    // Wildcards become anchored expressions, so "*.db" takes "Lotto.DB" but not "lotto.db.bak",
    // while "*.gm*" takes an extension that merely begins with "gm". "*.bpl;*.wpl" gives two
    // expressions; spaces around a part are trimmed.
    QList<QRegularExpression> result;
    for (const QString& part : patterns.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        QRegularExpression re(QRegularExpression::wildcardToRegularExpression(part.trimmed()),
                              QRegularExpression::CaseInsensitiveOption);
        result << re;
    }
    return result;
}

// One match is enough; an empty pattern list matches nothing.
bool matchesAny(const QString& name, const QList<QRegularExpression>& patterns) {
    for (const auto& re : patterns)
        if (re.match(name).hasMatch())
            return true;
    return false;
}

// The regular files of a folder (hidden ones too) that match the patterns, in name order, taken
// once. An unset or missing folder lists nothing.
QFileInfoList listFiles(const QString& folder, const QString& patterns) {
    QFileInfoList result;
    if (folder.isEmpty())
        return result;
    const QDir dir(folder);
    if (!dir.exists())
        return result;
    const QList<QRegularExpression> res = patternList(patterns);
    const QFileInfoList entries =
        dir.entryInfoList(QDir::Files | QDir::Hidden | QDir::NoSymLinks | QDir::NoDotAndDotDot,
                          QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo& info : entries)
        if (IsPlainFile(info) && matchesAny(info.fileName(), res))
            result << info;
    return result;
}

// Canonical paths resolve links and "..", so two spellings of one folder compare equal. The
// canonical path of a missing folder is empty, and the emptiness test keeps two missing folders
// from counting as the same.
bool sameFolder(const QString& a, const QString& b) {
    const QString ca = QFileInfo(a).canonicalFilePath();
    const QString cb = QFileInfo(b).canonicalFilePath();
    return !ca.isEmpty() && ca == cb;
}

// Device and inode together identify a file whatever its spelling, so on a file system that
// ignores case "lotto.db" and "Lotto.db" turn out to be one file. lstat looks at a link itself,
// not at its target. A path that cannot be examined counts as different.
bool sameFile(const QString& a, const QString& b) {
    struct stat sa {}, sb {};
    if (::lstat(QFile::encodeName(a).constData(), &sa) != 0 || ::lstat(QFile::encodeName(b).constData(), &sb) != 0)
        return false;
    return sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

// Puts a misplaced file home in place of its namesake there. A namesake spelt with other capitals
// is another file (the old system could never hold both): it is kept in the Temp folder instead of
// being replaced, and the user is told where.
void replaceAtHome(AppState& app, const QFileInfo& file, const QString& homeFolder, const QFileInfo& namesake) {
    // The same spelling, capitals included, is the one case where the file at home is overwritten.
    if (namesake.fileName() == file.fileName()) {
        MoveOrReport(app, file, homeFolder, namesake.fileName(), true);
        return;
    }
    const QString folder = app.folders.TempFolder;
    // With "Lotto.db" at home and "lotto.db" arriving, "Lotto.db" goes to Temp under a free name.
    // FreeName is asked only when the Temp folder exists; otherwise the plain name is handed on
    // and MoveOrReport's answer decides.
    const QString kept = QFileInfo(folder).isDir() ? FreeName(folder, namesake.fileName()) : namesake.fileName();
    if (!MoveOrReport(app, namesake, folder, kept, false))
        return;  // the namesake stays home, the misplaced file where it was
    // The namesake has left by now, so nothing needs replacing. The message waits for both moves
    // to succeed, since it tells where the old file went.
    if (MoveOrReport(app, file, homeFolder, file.fileName(), false))
        ShowMessage(app, 30682,
                    {.inBar = CapitalizeFirst(file.fileName()), .after = kept, .buttons = MsgBox::IconInformation});
}

// ---- Size rules -----------------------------------------------------------------------------

struct DataKind {
    const char* pattern;
    // A pointer to a member, so the constant table can name a folder whose path is known only once
    // an AppState is at hand.
    QString Folders::*folder;
    SizeRule rule;
    // Whether the name given to the file in Temp gets its capital letter; the message shows the
    // capitalised name in either case.
    bool capitalizeAside;
};

// CheckFileIntegrity walks these rows in order and reports progress out of a fixed 5, so a row
// added here needs that number changed too.
const DataKind DataKinds[] = {
    {"*.db", &Folders::DatabaseFolder, LotteryDatabaseFormat::SizeTest, true},
    {"*.bpl", &Folders::PoolFolder, BetPoolFormat::SizeTest, false},
    {"*.win", &Folders::WinFolder, WinFileFormat::SizeTest, false},
    {"*.bpk", &Folders::PickFolder, BetPickFormat::SizeTest, false},
    {"*.wpk", &Folders::PickFolder, WheelPickFormat::SizeTest, false},
};

// The first bytes of a file, as many as the rule reads; empty when it cannot be read.
QByteArray headOf(FileSystem& files, const QString& path, qint64 length) {
    // A rule with headLength 0 judges by size alone, and the file is then not opened. The error
    // code is dropped: an unreadable file reaches the rule with an empty head and its real size.
    int error = 0;
    const std::unique_ptr<QFile> file = length > 0 ? files.open(path, QIODevice::ReadOnly, error) : nullptr;
    return file ? file->read(length) : QByteArray();
}

bool isSound(FileSystem& files, const DataKind& kind, const QFileInfo& file) {
    return kind.rule.isSound(file.size(), headOf(files, file.filePath(), kind.rule.headLength));
}

// Read-only is the one attribute a Linux file carries: the owner gets read and write access.
void clearAttributes(const QFileInfo& file) {
    // The owner's bits are added to those already set, so 0444 becomes 0644 and the rights of
    // group and others stay. A file that has both bits is not touched.
    const QFileDevice::Permissions wanted = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    const QFileDevice::Permissions current = QFile::permissions(file.filePath());
    if ((current & wanted) != wanted)
        QFile::setPermissions(file.filePath(), current | wanted);
}

// ---- The automatic database ------------------------------------------------------------------

// The on-disk path of the automatic database, or an empty text when AutoloadPath does not name a
// regular ".db" file of the Database folder.
QString resolveAutoload(const AppState& app) {
    const QString folder = app.folders.DatabaseFolder;
    const QFileInfo stored(app.settings.AutoloadPath);
    if (folder.isEmpty() || app.settings.AutoloadPath.isEmpty() || !stored.isAbsolute())
        return QString();
    // Both paths are cleaned before the comparison, so a doubled slash or a ".." does not make the
    // right folder look foreign.
    const QString storedFolder = QDir::cleanPath(stored.absolutePath());
    const QString databaseFolder = QDir::cleanPath(QDir(folder).absolutePath());
    if (storedFolder.compare(databaseFolder, Qt::CaseInsensitive) != 0)
        return QString();
    const QString name = stored.fileName();
    if (!name.endsWith(QLatin1String(".db"), Qt::CaseInsensitive))
        return QString();
    // The answer is built from the name found on disk: a stored "LOTTO.db" gives the path of
    // "Lotto.db" when that is the file there. Links and folders bearing the name are passed over.
    for (const QFileInfo& info : Namesakes(folder, name))
        if (IsPlainFile(info))
            return QDir(folder).filePath(info.fileName());
    return QString();
}

// Calling an empty std::function throws, so these overloads let every progress callback be left
// out.
void call(const std::function<void(int, int)>& f, int a, int b) { if (f) f(a, b); }
void call(const std::function<void(int)>& f, int a) { if (f) f(a); }
void call(const std::function<void(bool)>& f, bool a) { if (f) f(a); }
void call(const std::function<void(const QString&)>& f, const QString& a) { if (f) f(a); }

}  // namespace

void MoveMisplacedFiles(AppState& app, const QString& pattern, const QString& sourceFolder, const QString& homeFolder) {
    // Were both settings to name one folder, each file would meet itself as its own namesake and
    // be moved onto itself.
    if (sourceFolder.isEmpty() || homeFolder.isEmpty() || sameFolder(sourceFolder, homeFolder))
        return;
    for (const QFileInfo& listed : listFiles(sourceFolder, pattern)) {
        // Built anew from the path, because earlier moves and open message boxes leave time for
        // the listed details to go stale.
        const QFileInfo file(listed.filePath());
        if (!IsPlainFile(file))
            continue;
        const QFileInfoList home = Namesakes(homeFolder, file.fileName());
        if (home.isEmpty()) {
            MoveOrReport(app, file, homeFolder, file.fileName(), false);
            continue;
        }
        const QFileInfo& namesake = home.first();
        if (!IsPlainFile(namesake))
            continue;  // a link or a folder holds the name: the file stays where it is
        // Equal times count as not newer: home 10:00 against stray 10:00 replaces without asking,
        // home 10:01 asks first.
        if (namesake.lastModified() <= file.lastModified()) {
            replaceAtHome(app, file, homeFolder, namesake);
            continue;
        }
        const QString shownName = CapitalizeFirst(file.fileName());
        // The second button, No, is the default, so a hasty Enter keeps the newer file at home.
        // Any answer but Yes sets the stray file aside.
        const int answer = ShowMessage(app, 10007,
                                       {.inBar = shownName, .buttons = MsgBox::YesNo | MsgBox::IconQuestion | MsgBox::DefaultButton2});
        if (answer == MsgBox::YesPressed)
            replaceAtHome(app, file, homeFolder, namesake);
        else
            SetAsideInTemp(app, file, file.fileName(), shownName);
    }
}

void CheckFileIntegrity(AppState& app, const StartupCheckProgress& progress) {
    int done = 0;
    for (const DataKind& kind : DataKinds) {
        for (const QFileInfo& listed : listFiles(app.folders.*kind.folder, QLatin1String(kind.pattern))) {
            const QFileInfo file(listed.filePath());
            if (!IsPlainFile(file))
                continue;
            // Comes before the test, which may have to open the file: one without owner read
            // access would otherwise yield an empty head.
            clearAttributes(file);
            if (isSound(*app.services.fileSystem, kind, file))
                continue;
            const QString shownName = CapitalizeFirst(file.fileName());
            ShowMessage(app, 10008, {.inBar = shownName});
            SetAsideInTemp(app, file, kind.capitalizeAside ? shownName : file.fileName(), shownName);
        }
        // Counts kinds, not files, so the bar advances for an empty folder too.
        call(progress.drawBar, 5, ++done);
    }
}

void CapitalizeDatabaseNames(AppState& app, const StartupCheckProgress& progress) {
    const QString folder = app.folders.DatabaseFolder;
    const QFileInfoList files = listFiles(folder, QStringLiteral("*.db"));
    for (int i = 0; i < files.size(); ++i) {
        const QFileInfo file(files.at(i).filePath());
        const QString newName = CapitalizeFirst(file.fileName());
        // The index starts at 0, so three files draw 0, 1 and 2 of 3; StartupCheck fills the bar
        // at its end.
        call(progress.drawBar, int(files.size()), i);
        call(progress.nameChanged, newName);
        if (newName == file.fileName() || !IsPlainFile(file))
            continue;
        const QString oldPath = file.filePath();
        const QString newPath = QDir(folder).filePath(newName);
        const QFileInfo occupant(newPath);
        // exists() is false for a link whose target is gone, hence the separate link test.
        // sameFile lets a mere change of case through where the file system sees both names as one
        // file.
        if ((occupant.exists() || occupant.isSymLink()) && !sameFile(oldPath, newPath)) {
            // Another file has the name already: it keeps it, the one in hand goes to Temp.
            if (IsPlainFile(occupant)) {
                ShowMessage(app, 30200, {.inBar = newName});
                SetAsideInTemp(app, file, file.fileName(), file.fileName());
            }
            // When a link or a folder holds the new name, the database keeps its old name and no
            // message appears.
            continue;
        }
        // Never over another file: only a file system that ignores case sees the old name as the
        // new one, and then the rename only changes the case.
        FileSystem& files = *app.services.fileSystem;
        const int error = occupant.exists() ? files.replace(oldPath, newPath) : files.renameNew(oldPath, newPath);
        if (error != 0) {
            ShowMessage(app, 10025,
                        {.after = FileErrorOfErrno(error, newPath).braced() + QStringLiteral(" (") + newName + QLatin1Char(')'), .buttons = MsgBox::IconStop});
            continue;
        }
        // Reached only after a successful rename, so the setting and the loaded database are not
        // pointed at a name that does not exist.
        LotteryFileRenamed(app, oldPath, newPath);
    }
}

void AutoloadDatabase(AppState& app) {
    app.lottery.SavedExtraOption = 0;
    const QString path = resolveAutoload(app);
    if (path.isEmpty()) {
        ShowMessage(app, 10009);
        SetAutoloadDatabase(app, QString());
        UnloadLottery(app);
        return;
    }
    // The handlers just leave this flag false; the message and the moving aside then happen below,
    // outside any handler.
    bool loaded = false;
    try {
        LoadLottery(app, path);
        loaded = true;
    } catch (const RuntimeError&) {
    } catch (const std::exception&) {
    }
    if (loaded) {
        if (app.settings.AutoloadPath != path)
            SetAutoloadDatabase(app, path);  // the setting follows the name on disk
        return;
    }
    const QString shownName = CapitalizeFirst(QFileInfo(path).fileName());
    ShowMessage(app, 10058, {.inBar = shownName});
    // The file leaves the Database folder and the setting is emptied, so the next start does not
    // try the same file again.
    SetAsideInTemp(app, QFileInfo(path), shownName, shownName);
    SetAutoloadDatabase(app, QString());
    UnloadLottery(app);
}

void StartupCheck(AppState& app, const StartupCheckProgress& progress) {
    using F = QString Folders::*;
    struct Sweep {
        QStringList patterns;
        // Home and sources are pointers to members, turned into paths only at the call, so the
        // table below holds no path itself.
        F home;
        QList<F> sources;
    };
    const F program = &Folders::ProgramFolder, database = &Folders::DatabaseFolder, game = &Folders::GameFolder,
            pick = &Folders::PickFolder, pool = &Folders::PoolFolder, wheel = &Folders::WheelFolder,
            win = &Folders::WinFolder;
    // Each row lists the six folders other than its home. The pick row has two separate patterns
    // and so makes 12 calls, all "*.wpk" folders before the "*.bpk" ones; the pool row joins its
    // two in one text and makes 6. That gives 42 calls in all.
    const QList<Sweep> sweeps = {
        {{QStringLiteral("*.db")}, database, {program, game, pick, pool, wheel, win}},
        {{QStringLiteral("*.gm*")}, game, {program, database, wheel, pick, pool, win}},
        {{QStringLiteral("*.wpk"), QStringLiteral("*.bpk")}, pick, {program, database, game, pool, wheel, win}},
        {{QStringLiteral("*.bpl;*.wpl")}, pool, {program, database, game, pick, wheel, win}},
        {{QStringLiteral("*.wl*")}, wheel, {program, database, game, pick, pool, win}},
        {{QStringLiteral("*.win")}, win, {program, database, game, pick, pool, wheel}},
    };
    for (int k = 0; k < sweeps.size(); ++k) {
        call(progress.drawBar, int(sweeps.size()), k + 1);
        const Sweep& sweep = sweeps.at(k);
        for (const QString& pattern : sweep.patterns)
            for (const F source : sweep.sources)
                MoveMisplacedFiles(app, pattern, app.folders.*source, app.folders.*sweep.home);
    }
    call(progress.phaseDone, 1);

    // Must follow the sweeps: it looks only in home folders, so a stray file is tested only once
    // it has been brought there.
    CheckFileIntegrity(app, progress);
    call(progress.nameVisible, true);
    call(progress.phaseDone, 2);

    CapitalizeDatabaseNames(app, progress);
    call(progress.nameVisible, false);

    // A coarse test that AutoloadDatabase then refines: a path ending in "Lotto.db.old" passes
    // here, but is refused there and ends with message 10009 and an emptied setting.
    if (app.settings.AutoloadPath.contains(QLatin1String(".db")))
        AutoloadDatabase(app);
    else
        app.services.statusBar->setDisplay(LoadText(app, 507));

    call(progress.phaseDone, 3);
    call(progress.drawBar, 1, 1);
}
