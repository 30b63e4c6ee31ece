/*
 * Runs the chain of steps behind each menu item: guards first, then one or more modal windows
 * opened by name. The run method finds the handler by item name, and nearly every window goes
 * through open, whose result tells the handler whether to go on. Windows and handlers share no
 * arguments; they pass choices through app_.chain, app_.files and app_.lottery, so those fields
 * are read only after the window that precedes them has closed. The order of the guards matters,
 * since later ones look at the database or file settled by earlier steps.
 */
#include "core/menu_commands.h"

#include "core/app_state.h"
#include "core/file_services.h"
#include "core/loaded_lottery.h"
#include "platform/runtime_error.h"
#include "core/settings.h"
#include "core/texts.h"
#include "core/window_factory.h"
#include "platform/message_boxes.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <cmath>
#include <optional>

namespace {
// A draw database holds nine header records; LastRecord 9 means no draw, below 19 fewer than ten.
constexpr int kNoDrawRecord = 9;
// Nine headers and ten draws make 19; a LastRecord of 18 is nine draws and still too few.
constexpr int kTenDrawsRecord = 19;
// Wheel picks from an analysis cover at most this many numbers.
constexpr int kMostNumbersAnalysed = 30;
// The games check shows its short window up to this many games.
constexpr int kShortGamesCheck = 100;

// A typed number, read as a real number with "." or the system's mark; nullopt when it is none.
std::optional<double> typedNumber(const AppState& app, const QString& answer) {
    QString text = answer.trimmed();
    if (text.isEmpty())
        return std::nullopt;
    bool ok = false;
    double value = text.toDouble(&ok);
    // The first attempt accepts only "." as the mark, whatever the system uses. With "," as the
    // separator, "7,5" fails there, becomes "7.5" and is read on the second attempt, while a typed
    // "7.5" never gets this far.
    if (!ok && !app.settings.DecimalSeparator.isEmpty()) {
        text.replace(app.settings.DecimalSeparator, QStringLiteral("."));
        value = text.toDouble(&ok);
    }
    // The conversion accepts words such as "inf" and "nan", so a successful parse alone does not
    // prove a usable number.
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

// Rounds to a whole number, a half going to the even neighbour.
int roundHalfEven(double value) { return static_cast<int>(std::nearbyint(value)); }

QString fileNameOf(const QString& path) { return QFileInfo(path).fileName(); }
}

// The state is held by reference and must outlive this object; the hooks are owned here.
MenuCommands::MenuCommands(AppState& app, MenuHooks hooks) : app_(app), hooks_(std::move(hooks)) {}

void MenuCommands::resetToolbarLook() {
    // Hooks are optional, and calling an empty std::function would throw, so each one is tested
    // before use.
    if (hooks_.resetToolbarLook)
        hooks_.resetToolbarLook();
}

void MenuCommands::beep() {
    if (hooks_.beep)
        hooks_.beep();
}

bool MenuCommands::run(const QString& itemName) {
    using Handler = void (MenuCommands::*)();
    // Built once, on the first call, and shared by all instances: the entries are member pointers,
    // tied to an object only when invoked below.
    static const QHash<QString, Handler> handlers = {
        {"mnu0a", &MenuCommands::mnu0a},     {"mnu0b", &MenuCommands::mnu0b},
        {"mnu1a1", &MenuCommands::mnu1a1},   {"mnu1a2", &MenuCommands::mnu1a2},
        {"mnu1a3", &MenuCommands::mnu1a3},   {"mnu1a4", &MenuCommands::mnu1a4},
        {"mnu1b1a", &MenuCommands::mnu1b1a}, {"mnu1b1b", &MenuCommands::mnu1b1b},
        {"mnu1b1c", &MenuCommands::mnu1b1c}, {"mnu1b2", &MenuCommands::mnu1b2},
        {"mnu1b3", &MenuCommands::mnu1b3},   {"mnu1b4", &MenuCommands::mnu1b4},
        {"mnu1c1a", &MenuCommands::mnu1c1a}, {"mnu1c1b", &MenuCommands::mnu1c1b},
        {"mnu1c2a", &MenuCommands::mnu1c2a}, {"mnu1c2b", &MenuCommands::mnu1c2b},
        {"mnu1c2c", &MenuCommands::mnu1c2c}, {"mnu1c3", &MenuCommands::mnu1c3},
        {"mnu1d1a", &MenuCommands::mnu1d1a}, {"mnu1d1b", &MenuCommands::mnu1d1b},
        {"mnu1d1c", &MenuCommands::mnu1d1c}, {"mnu1d1d", &MenuCommands::mnu1d1d},
        {"mnu1d1e", &MenuCommands::mnu1d1e}, {"mnu1d1f", &MenuCommands::mnu1d1f},
        {"mnu1d2a", &MenuCommands::mnu1d2a}, {"mnu1d2b", &MenuCommands::mnu1d2b},
        {"mnu1d2c", &MenuCommands::mnu1d2c}, {"mnu1d3", &MenuCommands::mnu1d3},
        {"mnu1e1a", &MenuCommands::mnu1e1a}, {"mnu1e1b", &MenuCommands::mnu1e1b},
        {"mnu1e2a", &MenuCommands::mnu1e2a}, {"mnu1e2b", &MenuCommands::mnu1e2b},
        {"mnu1e2c", &MenuCommands::mnu1e2c}, {"mnu1e3", &MenuCommands::mnu1e3},
        {"mnu1f1a", &MenuCommands::mnu1f1a}, {"mnu1f1b", &MenuCommands::mnu1f1b},
        {"mnu1f1c", &MenuCommands::mnu1f1c}, {"mnu1f1d", &MenuCommands::mnu1f1d},
        {"mnu1f2a", &MenuCommands::mnu1f2a}, {"mnu1f2b", &MenuCommands::mnu1f2b},
        {"mnu2a", &MenuCommands::mnu2a},     {"mnu3a", &MenuCommands::mnu3a},
        {"mnu3b", &MenuCommands::mnu3b},     {"mnu3c", &MenuCommands::mnu3c},
    };
    const auto it = handlers.constFind(itemName);
    if (it == handlers.constEnd())
        return false;
    try {
        (this->*it.value())();
    } catch (const RuntimeError& error) {
        // A command never leaves the main window in a broken state: an unexpected error is shown
        // and the command ends.
        resetToolbarLook();
        // The toolbar is reset before the message so that it is not left in its raised or pressed
        // look while the box waits.
        ShowErrorMessage(app_, 10025, error);
    }
    // True means that the name was known, not that the command succeeded: a cancelled or failed
    // command also ends here.
    return true;
}

// ---- Guards -------------------------------------------------------------------------------

bool MenuCommands::open(const QString& window) {
    // The hook runs before each window of a chain, not just the first.
    if (hooks_.beforeWindow)
        hooks_.beforeWindow();
    // A window that does not exist yet opens nothing: the chain stops as if it had been
    // closed without a choice.
    if (!app_.services.windows->showWindow(window, app_))
        app_.chain.DialogCancelled = true;
    // The flag in the shared chain state is the verdict. This method only ever sets it, so a false
    // result means either that showWindow returned false or that the flag was set when it came
    // back.
    return !app_.chain.DialogCancelled;
}

// AlreadyLoaded and LoadedNow are kept apart because callers with further database checks apply
// them only to a database that was there beforehand. One loaded through this guard goes straight
// on to the command's windows.
MenuCommands::DatabaseGuard MenuCommands::guardDatabase(int messageNumber) {
    if (!app_.lottery.DatabasePath.isEmpty())
        return DatabaseGuard::AlreadyLoaded;
    // Only 10150 selects the other message; any other number falls back to 10018.
    if (messageNumber == 10150)
        ShowMessage(app_, 10150);
    else
        ShowMessage(app_, 10018);
    resetToolbarLook();
    open(QStringLiteral("FrmLoad"));
    // The path decides, not the result of open: what counts is whether a database is loaded once
    // the window has closed.
    return app_.lottery.DatabasePath.isEmpty() ? DatabaseGuard::Stop : DatabaseGuard::LoadedNow;
}

bool MenuCommands::guardDraws(int messageNumber) {
    if (app_.lottery.LastRecord != kNoDrawRecord)
        return true;
    if (messageNumber == 10080)
        ShowMessage(app_, 10080);
    else
        ShowMessage(app_, 10038);
    resetToolbarLook();
    open(QStringLiteral("FrmAddEntry"));
    // False even when a draw was just entered in that window: the current command ends and has to
    // be chosen again.
    return false;
}

// The caller decides what follows a refusal: the pick commands pass false and stop at the message,
// while mnu1e3 passes true and goes on to the entry window. The result is false in both cases.
bool MenuCommands::guardTenDraws(bool openAddEntry) {
    if (app_.lottery.LastRecord >= kTenDrawsRecord)
        return true;
    ShowMessage(app_, 10038);
    resetToolbarLook();
    if (openAddEntry)
        open(QStringLiteral("FrmAddEntry"));
    return false;
}

bool MenuCommands::guardSpace(int times, const QString& path) {
    // The length is 64 bits wide, so multiplying it does not overflow for large files. A
    // 3,000-byte file with times 2 asks for 6,000 bytes; a file that does not exist has size 0 and
    // asks for none.
    const qint64 length = QFileInfo(path).size();
    return CheckDiskSpace(app_, length * times, fileNameOf(path), 10039);
}

bool MenuCommands::chooseWheel() {
    // SelectionMode serves both as a mode for the choosers and as the buffer for typed answers, so
    // a leftover "Check" or number must be cleared before this window opens.
    app_.chain.SelectionMode.clear();
    return open(QStringLiteral("FrmWSelect"));
}

// ---- File menu ----------------------------------------------------------------------------

void MenuCommands::mnu0a() {
    // Caught here because run would otherwise add message 10025 on top of what the window has
    // already shown.
    try {
        open(QStringLiteral("FrmLoad"));
    } catch (const RuntimeError&) {
        // The selection window reports its own errors; nothing more is said here.
    }
}

void MenuCommands::mnu0b() {
    ShowMessage(app_, 10079, 2, app_.folders.ProgramFolder, 0, QString(), false, MsgBox::IconInformation);
}

// ---- Check menu ---------------------------------------------------------------------------

bool MenuCommands::askKenoNumbers() {
    const LoadedLottery& lottery = app_.lottery;
    // Only lottery type 1 lets the player choose how many numbers to play; for the others the
    // count is fixed by the balls drawn.
    if (lottery.LotteryType != 1) {
        app_.chain.NumbersToPlay = lottery.BallsDrawn;
        return true;
    }
    // A range of a single value leaves nothing to ask.
    if (lottery.MinPlay == lottery.MaxPlay) {
        app_.chain.NumbersToPlay = lottery.MaxPlay;
        return true;
    }
    const QString defaultAnswer = QStringLiteral("10");
    // A blank answer is the only way out without a number. Anything unreadable or out of range
    // beeps and brings the question back.
    for (;;) {
        app_.chain.SelectionMode = AskText(app_, 10134, 3, QString::number(lottery.MinPlay), 2,
                                           QString::number(lottery.MaxPlay), false, 51, defaultAnswer);
        if (app_.chain.SelectionMode.trimmed().isEmpty())
            return false;
        const std::optional<double> value = typedNumber(app_, app_.chain.SelectionMode);
        // The range is tested before rounding. With limits 2 and 10, 10.4 is refused although it
        // would round to 10, while 9.5 is accepted and becomes 10. As both limits are whole
        // numbers, rounding cannot carry an accepted value outside them.
        if (value && *value >= lottery.MinPlay && *value <= lottery.MaxPlay) {
            app_.chain.NumbersToPlay = roundHalfEven(*value);
            return true;
        }
        beep();
    }
}

void MenuCommands::mnu1a1() {
    const DatabaseGuard database = guardDatabase(10018);
    if (database == DatabaseGuard::Stop)
        return;
    if (database == DatabaseGuard::AlreadyLoaded && !guardDraws(10080))
        return;
    const bool asked = askKenoNumbers();
    // Placed before the test so that the toolbar is reset whether the question was answered or
    // cancelled.
    resetToolbarLook();
    if (!asked)
        return;
    open(QStringLiteral("FrmSngCheck"));
}

void MenuCommands::mnu1a2() {
    const DatabaseGuard database = guardDatabase(10018);
    if (database == DatabaseGuard::Stop)
        return;
    // The draw check is skipped for a database loaded a moment ago by the guard above; the other
    // check commands follow the same pattern.
    if (database == DatabaseGuard::AlreadyLoaded && !guardDraws(10080))
        return;
    resetToolbarLook();
    // The second window works on what the first one chose, so a cancelled choice ends the command.
    if (open(QStringLiteral("FrmSelPik")))
        open(QStringLiteral("FrmChkPik"));
}

void MenuCommands::mnu1a3() {
    const DatabaseGuard database = guardDatabase(10018);
    if (database == DatabaseGuard::Stop)
        return;
    if (database == DatabaseGuard::AlreadyLoaded && !guardDraws(10080))
        return;
    resetToolbarLook();
    open(QStringLiteral("FrmPoolCheck"));
}

void MenuCommands::mnu1a4() {
    const DatabaseGuard database = guardDatabase(10018);
    if (database == DatabaseGuard::Stop)
        return;
    if (database == DatabaseGuard::AlreadyLoaded && !guardDraws(10080))
        return;
    resetToolbarLook();
    // Must be set before the chooser opens; mnu1f2b opens the same window with an empty mode.
    app_.chain.SelectionMode = QStringLiteral("Check");
    if (!open(QStringLiteral("FrmGSelect")))
        return;
    // The count is read after the chooser has closed, so it belongs to the file just picked: 100
    // games still get the short window, 101 the long one.
    open(app_.files.GameCount <= kShortGamesCheck ? QStringLiteral("FrmGChkShort") : QStringLiteral("FrmGChkLong"));
}

// ---- Database menu ------------------------------------------------------------------------

void MenuCommands::reloadHeader() {
    // Called after windows that may have changed the database file, so that the header fields in
    // memory match it again. With no database loaded there is nothing to read.
    if (!app_.lottery.DatabasePath.isEmpty())
        LoadDatabaseHeader(app_, app_.lottery.DatabasePath);
}

void MenuCommands::mnu1b1a() {
    const DatabaseGuard database = guardDatabase(10018);
    if (database == DatabaseGuard::Stop)
        return;
    // No draw check here, unlike the edit command: an empty database is valid for FrmAddEntry, the
    // very window guardDraws sends the user to.
    if (database == DatabaseGuard::AlreadyLoaded && !guardSpace(2, app_.lottery.DatabasePath)) {
        resetToolbarLook();
        return;
    }
    resetToolbarLook();
    open(QStringLiteral("FrmAddEntry"));
    // The result of open is ignored on purpose of order: the header is read again even after a
    // cancelled window.
    reloadHeader();
}

void MenuCommands::mnu1b1b() {
    const DatabaseGuard database = guardDatabase(10018);
    if (database == DatabaseGuard::Stop)
        return;
    if (database == DatabaseGuard::AlreadyLoaded) {
        // Handled here and not by guardDraws, which would go on to the entry window; this command
        // shows its own message and stops.
        if (app_.lottery.LastRecord == kNoDrawRecord) {
            ShowMessage(app_, 10050);
            resetToolbarLook();
            return;
        }
        if (!guardSpace(2, app_.lottery.DatabasePath)) {
            resetToolbarLook();
            return;
        }
    }
    resetToolbarLook();
    open(QStringLiteral("FrmEditEntry"));
    reloadHeader();
}

void MenuCommands::mnu1b1c() {
    // The hidden command of the download folder's batch file. A script is never run by this
    // program, so the command does nothing.
}

void MenuCommands::mnu1b2() {
    // Stays empty unless this run makes a copy, which makes it the marker for the removal further
    // down.
    QString standbyCopy;
    if (!app_.lottery.DatabasePath.isEmpty()) {
        // The window opened later may change DatabasePath, so the path of the copied file is kept
        // on its own.
        const QString path = app_.lottery.DatabasePath;
        // Without a standby copy the window is not opened at all.
        if (!CopyToStandby(app_, app_.folders.DatabaseFolder, app_.lottery.DatabaseFileSize, path,
                           app_.folders.StandbyFolder)) {
            resetToolbarLook();
            return;
        }
        // CopyToStandby does not hand back the name it used, so this path has to be built by the
        // same rule or the removal will not find the copy. The folder text must end with a
        // separator, as the name is appended directly.
        standbyCopy = app_.folders.StandbyFolder + CapitalizeFirst(fileNameOf(path));
    } else if (guardDatabase(10018) == DatabaseGuard::Stop) {
        return;
    }
    resetToolbarLook();
    open(QStringLiteral("FrmEditData1"));
    // Only the copy made here is removed; a copy left by an earlier run is never touched.
    if (!standbyCopy.isEmpty() && QFile::exists(standbyCopy))
        QFile::remove(standbyCopy);
    // The window can leave no database loaded, and then there is no header to read or to show.
    if (app_.lottery.DatabasePath.isEmpty())
        return;
    LoadDatabaseHeader(app_, app_.lottery.DatabasePath);
    ShowDatabaseInStatusBar(app_);
}

void MenuCommands::mnu1b3() {
    resetToolbarLook();
    // The wizard must start from empty fields, so a database loaded until now is dropped even if
    // the user cancels at once.
    ClearDatabase(app_);
    open(QStringLiteral("FrmNewData1"));
    // The wizard works in the loaded-lottery fields but loads nothing: whether it saved or was
    // cancelled, none of its answers stays behind as a loaded lottery.
    ClearDatabase(app_);
}

QString MenuCommands::databasesUpdateAddress() const { return LoadText(app_, 30150); }

void MenuCommands::mnu1b4() {
    const QString address = databasesUpdateAddress();
    // Opening a document bypasses open, so the hook that open would call has to be called here.
    if (hooks_.beforeWindow)
        hooks_.beforeWindow();
    Pause(app_, 0.5);
    OpenDocument(app_, 0, address, QString(), 10002, address);
}

// ---- Pick menu ----------------------------------------------------------------------------

void MenuCommands::mnu1c1a() {
    const DatabaseGuard database = guardDatabase(10018);
    if (database == DatabaseGuard::Stop)
        return;
    // A refusal ends the command with the message alone; no entry window follows.
    if (database == DatabaseGuard::AlreadyLoaded && !guardTenDraws(false))
        return;
    resetToolbarLook();
    // A wheel with too many numbers brings the chooser back: 30 passes, 31 shows the message and
    // asks again. Cancelling the chooser is the way out.
    for (;;) {
        if (!chooseWheel())
            return;
        app_.chain.NumbersToPlay = app_.files.NumbersWheeled;
        if (app_.chain.NumbersToPlay <= kMostNumbersAnalysed)
            break;
        ShowMessage(app_, 10152, 1, fileNameOf(app_.files.WheelFilePath));
    }
    // Here the highest number comes from the loaded lottery; the random pick in mnu1c1b asks the
    // user for it.
    app_.chain.PickHighestNumber = app_.lottery.HighestNumber;
    // Each of the three windows opens only if the one before it was not cancelled.
    if (!open(QStringLiteral("FrmWSampling")))
        return;
    if (!open(QStringLiteral("FrmWDisplay")))
        return;
    open(QStringLiteral("FrmWDPick"));
}

bool MenuCommands::askHighestNumber() {
    for (;;) {
        // Without a database the suggestion is 49; with one it is that lottery's own highest
        // number.
        const QString defaultAnswer = app_.lottery.DatabasePath.isEmpty()
                                          ? QStringLiteral("49")
                                          : QString::number(app_.lottery.HighestNumber);
        app_.chain.SelectionMode = AskText(app_, 10128, 0, QString(), 0, QString(), false, 51, defaultAnswer);
        if (app_.chain.SelectionMode.trimmed().isEmpty())
            return false;
        const std::optional<double> value = typedNumber(app_, app_.chain.SelectionMode);
        // NumbersToPlay must be set before this method is called, since it is the lower limit. For
        // a wheel of 12 numbers, 11.6 is refused before rounding, 12.5 becomes 12, and 99 is the
        // last value accepted.
        if (value && *value >= app_.chain.NumbersToPlay && *value <= 99) {
            app_.chain.PickHighestNumber = roundHalfEven(*value);
            return true;
        }
        // The message quotes NumbersWheeled, which equals the limit tested above because mnu1c1b
        // copies it into NumbersToPlay first.
        ShowMessage(app_, 10129, 3, QString::number(app_.files.NumbersWheeled));
    }
}

void MenuCommands::mnu1c1b() {
    // This pick needs no loaded database, so no guard precedes the chooser.
    resetToolbarLook();
    if (!chooseWheel())
        return;
    app_.chain.NumbersToPlay = app_.files.NumbersWheeled;
    if (askHighestNumber())
        open(QStringLiteral("FrmWRPick"));
}

void MenuCommands::mnu1c2a() {
    const DatabaseGuard database = guardDatabase(10018);
    if (database == DatabaseGuard::Stop)
        return;
    if (database == DatabaseGuard::AlreadyLoaded && !guardTenDraws(false))
        return;
    resetToolbarLook();
    if (!open(QStringLiteral("FrmBSampling")))
        return;
    if (!open(QStringLiteral("FrmBDisplay")))
        return;
    open(QStringLiteral("FrmBDPick"));
}

void MenuCommands::mnu1c2b() {
    // Only a loaded database is required, with no minimum of draws, so both outcomes other than
    // Stop go on.
    if (guardDatabase(10150) == DatabaseGuard::Stop)
        return;
    resetToolbarLook();
    open(QStringLiteral("FrmBRPick"));
}

void MenuCommands::mnu1c2c() {
    if (guardDatabase(10150) == DatabaseGuard::Stop)
        return;
    resetToolbarLook();
    open(QStringLiteral("FrmBFPick"));
}

void MenuCommands::mnu1c3() { open(QStringLiteral("FrmShowPik")); }

// ---- Pool menu ----------------------------------------------------------------------------

bool MenuCommands::poolPlayers() {
    // Only meaningful after FrmBPSelect has closed, as it judges the pool chosen there. An empty
    // pool ends the command, whereas wheelPoolPlayers offers another choice.
    if (app_.files.PlayerCount != 0)
        return true;
    ShowMessage(app_, 10013, 1, fileNameOf(app_.files.BetPoolFilePath));
    return false;
}

bool MenuCommands::wheelPoolPlayers() {
    // Repeats until a pool with players is chosen or the window is cancelled.
    for (;;) {
        if (!open(QStringLiteral("FrmWPSelect")))
            return false;
        if (app_.files.PlayerCount != 0)
            return true;
        ShowMessage(app_, 10165);
    }
}

void MenuCommands::mnu1d1a() {
    resetToolbarLook();
    // The && order is essential: the path used for the space check is the one the chooser has just
    // settled. Players are not required, since this is the command that opens the adding window.
    if (open(QStringLiteral("FrmBPSelect")) && guardSpace(2, app_.files.BetPoolFilePath))
        open(QStringLiteral("FrmBPAdd"));
}

void MenuCommands::mnu1d1b() {
    resetToolbarLook();
    // Evaluated left to right, so a cancelled choice shows no player message and an empty pool is
    // never checked for space.
    if (open(QStringLiteral("FrmBPSelect")) && poolPlayers() && guardSpace(2, app_.files.BetPoolFilePath))
        open(QStringLiteral("FrmBPNum"));
}

void MenuCommands::mnu1d1c() {
    resetToolbarLook();
    if (open(QStringLiteral("FrmBPSelect")) && poolPlayers() && guardSpace(2, app_.files.BetPoolFilePath))
        open(QStringLiteral("FrmBPEdit"));
}

void MenuCommands::mnu1d1d() {
    resetToolbarLook();
    // The same window also serves wheel pools, in mnu1d2c.
    if (open(QStringLiteral("FrmBPSelect")) && poolPlayers() && guardSpace(2, app_.files.BetPoolFilePath))
        open(QStringLiteral("FrmAdmin"));
}

void MenuCommands::mnu1d1e() {
    resetToolbarLook();
    open(QStringLiteral("FrmBPNew"));
}

void MenuCommands::mnu1d1f() {
    resetToolbarLook();
    open(QStringLiteral("FrmBPConvert"));
}

void MenuCommands::mnu1d2a() {
    resetToolbarLook();
    // Opens the chooser directly and not through wheelPoolPlayers, so a pool without players is
    // accepted here.
    if (open(QStringLiteral("FrmWPSelect")) && guardSpace(2, app_.files.WheelPoolFilePath))
        open(QStringLiteral("FrmWPAdd"));
}

void MenuCommands::mnu1d2b() {
    resetToolbarLook();
    if (wheelPoolPlayers() && guardSpace(2, app_.files.WheelPoolFilePath))
        open(QStringLiteral("FrmWPEdit"));
}

void MenuCommands::mnu1d2c() {
    resetToolbarLook();
    if (wheelPoolPlayers() && guardSpace(2, app_.files.WheelPoolFilePath))
        open(QStringLiteral("FrmAdmin"));
}

void MenuCommands::mnu1d3() {
    resetToolbarLook();
    if (open(QStringLiteral("FrmSelWin")) && guardSpace(2, app_.files.WinFilePath))
        open(QStringLiteral("FrmWin"));
}

// ---- Statistics menu ----------------------------------------------------------------------

void MenuCommands::statistics(const QString& window) {
    // Common chain of five statistics commands, which differ only in the final window. The period
    // or other choice made in FrmSelStats must not be cancelled for that window to open.
    const DatabaseGuard database = guardDatabase(10018);
    if (database == DatabaseGuard::Stop)
        return;
    if (database == DatabaseGuard::AlreadyLoaded && !guardDraws(10038))
        return;
    resetToolbarLook();
    if (open(QStringLiteral("FrmSelStats")))
        open(window);
}

void MenuCommands::mnu1e1a() { statistics(QStringLiteral("FrmStats1")); }
void MenuCommands::mnu1e1b() { statistics(QStringLiteral("FrmStats2")); }
void MenuCommands::mnu1e2a() { statistics(QStringLiteral("FrmStats4")); }
void MenuCommands::mnu1e2b() { statistics(QStringLiteral("FrmStats5")); }
void MenuCommands::mnu1e2c() { statistics(QStringLiteral("FrmStats6")); }

void MenuCommands::mnu1e3() {
    const DatabaseGuard database = guardDatabase(10018);
    if (database == DatabaseGuard::Stop)
        return;
    // Needs ten draws where the other statistics need one, which is why this command does not use
    // the shared chain.
    if (database == DatabaseGuard::AlreadyLoaded && !guardTenDraws(true))
        return;
    resetToolbarLook();
    if (open(QStringLiteral("FrmSelStats")))
        open(QStringLiteral("FrmStats3"));
}

// ---- Wheel menu ---------------------------------------------------------------------------

void MenuCommands::mnu1f1a() {
    resetToolbarLook();
    if (chooseWheel() && guardSpace(2, app_.files.WheelFilePath))
        open(QStringLiteral("FrmWAdd"));
}

void MenuCommands::mnu1f1b() {
    resetToolbarLook();
    if (chooseWheel() && guardSpace(2, app_.files.WheelFilePath))
        open(QStringLiteral("FrmWEdit"));
}

void MenuCommands::mnu1f1c() {
    resetToolbarLook();
    open(QStringLiteral("FrmWWrite"));
}

void MenuCommands::mnu1f1d() {
    resetToolbarLook();
    open(QStringLiteral("FrmWCreate"));
}

void MenuCommands::mnu1f2a() {
    resetToolbarLook();
    // Asks for one file length of free space, not two as the editing commands do.
    if (chooseWheel() && guardSpace(1, app_.files.WheelFilePath))
        open(QStringLiteral("FrmWGames"));
}

void MenuCommands::mnu1f2b() {
    resetToolbarLook();
    // Removes a "Check" left by mnu1a4, which would otherwise reach the same chooser window.
    app_.chain.SelectionMode.clear();
    if (open(QStringLiteral("FrmGSelect")) && guardSpace(2, app_.files.GameFilePath))
        open(QStringLiteral("FrmGAdd"));
}

// ---- Setup and Help menus -----------------------------------------------------------------

void MenuCommands::mnu2a() { open(QStringLiteral("FrmSetup")); }

// Returns a result and so does not fit the handler type of run; it is called directly, and run
// answers false for its name.
bool MenuCommands::mnu2w() {
    const int answer = ShowMessage(app_, 10175, 0, QString(), 0, QString(), true,
                                   MsgBox::YesNo | MsgBox::IconQuestion | MsgBox::DefaultButton2);
    if (answer != MsgBox::YesPressed)
        return false;
    ResetSettings(app_);
    return true;
}

void MenuCommands::mnu3a() {
    // The file name is itself a program text, so it can differ with the language. It is joined to
    // ProgramFolder without a separator, which the folder text must therefore already contain.
    const QString helpFile = LoadText(app_, 67);
    if (hooks_.beforeWindow)
        hooks_.beforeWindow();
    Pause(app_, 0.5);
    OpenDocument(app_, 1, app_.folders.ProgramFolder + helpFile, app_.folders.ProgramFolder, 10004, helpFile);
    Pause(app_, 0.5);
}

void MenuCommands::mnu3b() { open(QStringLiteral("FrmAbout")); }
void MenuCommands::mnu3c() { open(QStringLiteral("FrmProducts")); }

// ---- The forget command of the status bar -------------------------------------------------

void MenuCommands::forgetDatabase() {
    // The path is held in three places: the loaded lottery, the settings in memory and the stored
    // setting. Clearing only the first two would leave the old path in the store.
    app_.lottery.DatabasePath.clear();
    app_.settings.AutoloadPath.clear();
    WriteSetting(QStringLiteral("Autoload"), QString());
    // Nothing of the forgotten lottery stays on screen or in memory.
    ClearDatabase(app_);
}
