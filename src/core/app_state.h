#pragma once

#include "core/check_result.h"
#include "core/current_pool.h"
#include "core/pick_analysis.h"

#include <QByteArray>
#include <QSize>
#include <QString>
#include <memory>

class MessageBoxLayer;
class StatusBar;
class WindowFactory;
class Clock;
class Shell;
class DiskSpace;
class PrinterQuery;
class FileSystem;
class RandomSource;
class SettingsStore;

// A `DateCode` or a group of packed numbers: Windows-1252 bytes of the number alphabet.
using PackedText = QByteArray;

// The header of a lottery database as read from its records 1 to 9 and its length.
struct LotteryHeader {
    QString CountryName;
    QString StateName;
    QString LotteryName;
    int LotteryType = 0;        // 1 Keno, 2 Lotto, 3 Powerball
    int BallsDrawn = 0;
    int HighestNumber = 0;
    int ExtraBallCount = 0;
    int PowerballLowest = 0;
    int PowerballHighest = 0;
    int MinPlay = 0;
    int MaxPlay = 0;
    int DrawsPerDay = 0;
    QString DrawDays = QStringLiteral("0000000");            // Sunday first
    QString RegularPrizeFlags = QString(10, QLatin1Char('0'));
    QString ExtraPrizeFlags = QString(10, QLatin1Char('0'));
    QString KenoPrizeFlags = QString(56, QLatin1Char('0'));
    QString LotteryComments;
    qint64 DatabaseFileSize = 0;
    int LastRecord = 0;         // records in the file; 9 = no draw
    PackedText FirstDrawDate = PackedText(4, ' ');
    PackedText LastDrawDate = PackedText(4, ' ');
    PackedText NextDrawDate = PackedText(4, ' ');
    PackedText EntryDrawDate = PackedText(4, ' ');
};

// The loaded lottery: always describes the file at `DatabasePath` (empty when none is loaded).
struct LoadedLottery : LotteryHeader {
    QString DatabasePath;
    QString SelectedDatabasePath;   // highlighted in the selection window, not loaded
    // The extra-numbers option the analyses of this lottery were set to count with (chart setup),
    // 0 while none was chosen; a load from the selection window or at start forgets it.
    int SavedExtraOption = 0;
};

// Settings in memory (their stored names and defaults: core/settings).
struct Settings {
    int LanguageIndex = 0;          // 0 English, 1 French
    QString DatePattern = QStringLiteral("mm/dd/yyyy");
    int DrawSequence = 3;
    QString CurrencyName = QStringLiteral("(Dollars)United States");
    int DecimalPlaces = 2;
    QString DecimalSeparator = QStringLiteral(".");
    bool UpdateWarning = true;
    QString AutoloadPath;
    QString PrinterName;
    QString FrequencyChartSettings;
    QString SkipChartSettings;
    QString OddEvenChartSettings;
    QString SizeChartSettings;
    QString SumChartSettings;
    bool ShowTips = true;
    bool SystemTray = false;
    bool MaximizeWindow = false;
    bool RunAtStartup = false;
    int TipOrder = 0;
    QSize MainWindowSize;           // as the main window was last closed; none stored: invalid
    bool FirstRun = false;
    bool WindowsNTFamily = true;
    QString WindowsOwner;
    QString WindowsOrganization;
};

// The program folder and its data folders, each with a trailing "/".
struct Folders {
    QString ProgramFolder;
    QString DatabaseFolder;
    QString GameFolder;
    QString PickFolder;
    QString PoolFolder;
    QString StandbyFolder;
    QString TempFolder;
    QString WheelFolder;
    QString WinFolder;
    QString DownloadFolder;
};

// The current pool, wheel, game and win files. A wheel file and a wheel pool are kept apart
// so that one can never be rewritten in the other's format.
struct CurrentFiles {
    QString BetPoolFilePath;
    QString WheelPoolFilePath;
    QString WheelFilePath;
    QString GameFilePath;
    QString WinFilePath;
    QString PickFilePath;  // the bet pick file chosen in the editor or the chooser (picks/bet_pick_file)
    qint64 PoolFileSize = 0;
    int PlayerCount = 0;
    // The current wheel's (or game file's) header, as its last read left it (wheels/wheel_file).
    int GameCount = 0;
    int NumbersWheeled = 0;
    int NumbersPerGame = 0;
    int GuaranteeLevel = 0;
    int MatchRequirement = 0;
    QString HeaderStatusLine;
    qint64 SelectedFileSize = 0;
};

// The draw range last returned by the draw-range dialog.
struct DrawRange {
    int RangeFirstRecord = 0;
    int RangeLastRecord = 0;
    QString DateSetupMode;
};

// The side effects behind small seams. Each points at a working default; the program and the
// tests install their own.
//
// Tests install the fakes of tests/support: TestApp gives each test a fresh state with every fake
// and a private home, registry, configuration and runtime folder; ScriptedWindows records the
// windows asked for and scripts their answers; FaultyFileSystem fails a read or a write after N
// bytes and refuses an open, a folder or a rename, so the fault tests run the same as root; the
// random source is seeded with a fixed seed. Window tests wait by events, never by time
// (tests/support/ui/window_events: ModalWindows, ProcessEventsUntil, WaitUntilActive).
struct Services {
    MessageBoxLayer* messages = nullptr;
    StatusBar* statusBar = nullptr;
    WindowFactory* windows = nullptr;
    Clock* clock = nullptr;
    Shell* shell = nullptr;
    DiskSpace* disk = nullptr;
    PrinterQuery* printers = nullptr;
    FileSystem* fileSystem = nullptr;  // every save of a file goes through it
    RandomSource* random = nullptr;    // every random pick draws from it
    SettingsStore* settingsStore = nullptr;  // every read and write of a setting goes through it
};

// The one application-state object: everything several windows share.
struct AppState {
    AppState();
    ~AppState();
    AppState(const AppState&) = delete;
    AppState& operator=(const AppState&) = delete;

    LoadedLottery lottery;
    Settings settings;
    Folders folders;
    CurrentFiles files;
    DrawRange range;
    Services services;
    CurrentPool pool;      // the current bet pool (pools/bet_pool_file)
    CheckResult checks;    // the last tickets check (checks/check_engine)
    PickAnalysis picks;    // the last finished drawing analysis (picks/pick_analysis)

private:
    struct Defaults;
    std::unique_ptr<Defaults> defaults_;
};
