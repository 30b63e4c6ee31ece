/*
 * Checks how settings travel between the registry store and the fields in memory. Most tests plant
 * texts in the store, load them, and compare both sides, because a load also writes defaults back
 * over missing or out-of-range values. The later tests go the other way, from a window's change to
 * memory and store, including texts that are refused and a store that cannot be written. Around
 * these stand tests of the reset, the owner and printer names, the decimal separator, the
 * program's folders and the installation entries.
 */
#include "core/folders.h"
#include "platform/runtime_error.h"
#include "core/settings.h"
#include "core/startup.h"
#include "platform/autostart.h"
#include "platform/installation.h"
#include "platform/printer_query.h"
#include "platform/registry_store.h"
#include "platform/single_instance.h"
#include "support/config_home.h"
#include "support/test_app.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Gives the text as it lies in the store, before any reading as a number or flag. A name that was
// never stored gives NotCreated().
QString stored(const QString& name) { return GetRegValue(RegistryRoot::LocalMachine, SettingsKey(), name); }
// Stores a value under a setting's name, as an earlier run (or a hand) left it.
void storeRaw(const QString& name, const QString& value) {
    // Goes to the registry by name, so a test can plant a text that StoreSetting would refuse.
    SetRegValue(RegistryRoot::LocalMachine, SettingsKey(), name, value);
}

// A settings test: private home, registry and autostart folder.
struct SettingsTest : ::testing::Test {
    TestApp t;
    PrivateConfigHome config;
};

}  // namespace

TEST_F(SettingsTest, FirstRunStoresTheProgramFolderWritesEveryDefaultAndRemovesTheRunValue) {
    // The Run value brings the autostart entry with it, as the next line confirms. Both are made
    // first, so that their absence after the load proves a removal.
    SetRegValue(RegistryRoot::LocalMachine, RunKeyPath(), RunValueName(), "x");
    ASSERT_TRUE(AutostartEntryExists());
    LoadSettings(t.app);

    EXPECT_TRUE(t.app.settings.FirstRun);
    // The folder ends in a slash because subfolder and file names are appended to it directly.
    const QString home = QDir(t.home.path()).absolutePath() + "/Quarvelline/";
    EXPECT_EQ(t.app.folders.ProgramFolder, home);
    EXPECT_EQ(stored("ProgramDirectory"), home);
    EXPECT_EQ(GetRegValue(RegistryRoot::LocalMachine, RunKeyPath(), RunValueName()), NotCreated());
    EXPECT_FALSE(AutostartEntryExists());
    // Only the table's entries marked as loaded are compared; for these a first load must leave
    // the default text in the store.
    for (const SettingDefinition& setting : SettingsTable())
        if (setting.loaded) {
            EXPECT_EQ(stored(setting.name), setting.defaultValue) << setting.name;
        }

    EXPECT_EQ(t.app.settings.CurrencyName, "(Dollars)United States");
    EXPECT_EQ(t.app.settings.DatePattern, "mm/dd/yyyy");
    EXPECT_EQ(t.app.settings.DrawSequence, 3);
    EXPECT_EQ(t.app.settings.DecimalPlaces, 2);
    EXPECT_TRUE(t.app.settings.ShowTips);
    EXPECT_FALSE(t.app.settings.RunAtStartup);
    EXPECT_EQ(t.app.settings.FrequencyChartSettings, "116777215000000640003276808421376");
    EXPECT_EQ(t.app.settings.SumChartSettings, "11677721508421376");

    // The next start is no first run and keeps the stored folder as it is written.
    SetRegValue(RegistryRoot::LocalMachine, SettingsKey(), "ProgramDirectory", "/Data/MixedCase/");
    // A fresh state holds nothing from the first load, so what it shows afterwards was read from
    // the store. The mixed case must survive unchanged.
    AppState again;
    LoadSettings(again);
    EXPECT_FALSE(again.settings.FirstRun);
    EXPECT_EQ(again.folders.ProgramFolder, "/Data/MixedCase/");
}

TEST_F(SettingsTest, StoredValuesAreReadAndAnEmptyOneCountsAsMissing) {
    WriteSetting(Setting::ProgramDirectory, "/p/");
    // The default of this setting is empty too, so an empty text and a missing one end alike. The
    // currency at the end of the test shows the difference: its empty text is replaced by the
    // default.
    WriteSetting(Setting::Autoload, "");
    WriteSetting(Setting::Currency, "(Euro)France");
    // Only the first ten characters count: "dd/mm/yyyyXYZ" is read as "dd/mm/yyyy".
    WriteSetting(Setting::DateSetup, "dd/mm/yyyyXYZ");
    WriteSetting(Setting::DrawSequence, "2");
    WriteSetting(Setting::ShowTips, "false");
    WriteSetting(Setting::SystemTray, "TRUE");
    WriteSetting(Setting::UpdateWarning, "0");
    // Flags may be stored as numbers as well as words: 0 is false and another number, such as -1,
    // is true.
    WriteSetting(Setting::MaximizeWindow, "-1");
    // The highest tip number accepted; 49 already counts as out of range.
    WriteSetting(Setting::DisplayTipsOrder, "48");
    WriteSetting(Setting::Stats2Setup, "20000025500000128");
    LoadSettings(t.app);
    EXPECT_EQ(t.app.settings.AutoloadPath, "");
    EXPECT_EQ(stored("Autoload"), "");
    EXPECT_EQ(t.app.settings.CurrencyName, "(Euro)France");
    EXPECT_EQ(t.app.settings.DatePattern, "dd/mm/yyyy");
    EXPECT_EQ(t.app.settings.DrawSequence, 2);
    EXPECT_FALSE(t.app.settings.ShowTips);
    EXPECT_TRUE(t.app.settings.SystemTray);
    EXPECT_FALSE(t.app.settings.UpdateWarning);
    EXPECT_TRUE(t.app.settings.MaximizeWindow);
    EXPECT_EQ(t.app.settings.TipOrder, 48);
    EXPECT_EQ(t.app.settings.SkipChartSettings, "20000025500000128");

    // The second load has to replace the value in memory as well as in the store, since the first
    // one left the French currency there.
    WriteSetting(Setting::Currency, "");
    LoadSettings(t.app);
    EXPECT_EQ(t.app.settings.CurrencyName, "(Dollars)United States");
    EXPECT_EQ(stored("Currency"), "(Dollars)United States");
}

TEST_F(SettingsTest, ShortDatePatternIsPaddedToItsTenCharacters) {
    // Five characters, so five blanks are added. Code that takes the pattern apart by position can
    // then rely on ten characters being there.
    WriteSetting(Setting::DateSetup, "dd/mm");
    LoadSettings(t.app);
    EXPECT_EQ(t.app.settings.DatePattern, "dd/mm     ");
}

// A number out of its range counts as missing: the default is written back and used.
TEST_F(SettingsTest, NumberOutOfRangeFallsBackToItsDefault) {
    struct Case {
        const char* name;
        const char* value;
        // A pointer to the member lets each row name the field it fills, so one loop can check
        // settings of different names.
        int Settings::*field;
        int expected;
    };
    // The rows stand around the limits: 1 to 3 for the draw sequence, 0 to 3 for the decimal
    // places, 0 to 48 for the tip order. A fraction is no error here: "2.5" is read as 2.
    const Case cases[] = {
        {"DrawSequence", "0", &Settings::DrawSequence, 3},      {"DrawSequence", "4", &Settings::DrawSequence, 3},
        {"DrawSequence", "300", &Settings::DrawSequence, 3},    {"DecimalPlaces", "4", &Settings::DecimalPlaces, 2},
        {"DecimalPlaces", "-1", &Settings::DecimalPlaces, 2},   {"DecimalPlaces", "0", &Settings::DecimalPlaces, 0},
        {"DisplayTipsOrder", "49", &Settings::TipOrder, 0},     {"DisplayTipsOrder", "2.5", &Settings::TipOrder, 2},
    };
    for (const Case& c : cases) {
        storeRaw(c.name, c.value);
        // 99 is outside all three ranges, so a load that left the field untouched could not pass
        // for one that set it.
        t.app.settings.*c.field = 99;
        LoadSettings(t.app);
        EXPECT_EQ(t.app.settings.*c.field, c.expected) << c.name << "=" << c.value;
        // A value that was accepted keeps its stored text, even "2.5", which is not rewritten as
        // "2". For a refused one the expected number differs from the text, and the default must
        // have taken its place in the store.
        const bool inRange = QString::number(c.expected) == QLatin1String(c.value) || QLatin1String(c.value) == "2.5";
        EXPECT_EQ(stored(c.name), inRange ? QString(c.value) : SettingDefault(c.name)) << c.name << "=" << c.value;
    }

    // The language is loaded by its own call. Memory starts at 1 so that the fall back to 0 can be
    // seen; 7 names no language.
    WriteSetting(Setting::Language, "7");
    t.app.settings.LanguageIndex = 1;
    LoadLanguage(t.app);
    EXPECT_EQ(t.app.settings.LanguageIndex, 0);
    EXPECT_EQ(stored("Language"), "0");
    WriteSetting(Setting::Language, "1");
    LoadLanguage(t.app);
    EXPECT_EQ(t.app.settings.LanguageIndex, 1);
}

// The main window's size: two whole numbers; anything else counts as missing (no size stored).
TEST_F(SettingsTest, TheMainWindowSizeIsReadOrCountsAsMissing) {
    // Blanks around a number are allowed and stay in the stored text. One number, three numbers, a
    // negative one or words make the whole value count as missing, so no half of a size is ever
    // used.
    const std::pair<const char*, QSize> cases[] = {
        {"900,540", QSize(900, 540)}, {" 1024 , 700 ", QSize(1024, 700)}, {"900", QSize()},
        {"900,-5", QSize()},          {"wide,tall", QSize()},             {"1,2,3", QSize()},
    };
    for (const auto& [value, size] : cases) {
        storeRaw("WindowSize", value);
        // A valid size to start from: an invalid one afterwards must come from the load. QSize()
        // is invalid, which is also how the stored text expected below is chosen.
        t.app.settings.MainWindowSize = QSize(1, 1);
        LoadSettings(t.app);
        EXPECT_EQ(t.app.settings.MainWindowSize, size) << value;
        EXPECT_EQ(stored("WindowSize"), size.isValid() ? QString(value) : QString()) << value;
    }
    EXPECT_EQ(WindowSizeText(QSize(920, 560)), "920,560");
}

TEST_F(SettingsTest, ValueThatIsNoNumberOrFlagRaisesTypeMismatch) {
    // Unlike a number out of range, a text that is no number at all stops the load with error 13.
    // "2a" must not be read as 2, and "nan" needs a refusal of its own because Qt's conversion to
    // double accepts it.
    const std::pair<const char*, const char*> cases[] = {
        {"DrawSequence", "x"}, {"DecimalPlaces", "2a"}, {"DisplayTipsOrder", "nan"}, {"ShowTips", "yes"},
        {"RunQuarvelline", "Truth"},
    };
    for (const auto& [name, value] : cases) {
        TestApp fresh;
        storeRaw(name, value);
        try {
            LoadSettings(fresh.app);
            // Without this line a load that raised nothing would pass unnoticed, since the check
            // of the error number stands in the handler.
            ADD_FAILURE() << name << "=" << value << " raised nothing";
        } catch (const RuntimeError& e) {
            EXPECT_EQ(e.number, 13) << name;
        }
    }
}

// The reset keeps the language, so a language that is no number must not stop every start:
// it counts as missing.
TEST_F(SettingsTest, LanguageThatIsNoNumberCountsAsMissing) {
    WriteSetting(Setting::Language, "French");
    t.app.settings.LanguageIndex = 1;
    LoadLanguage(t.app);
    EXPECT_EQ(t.app.settings.LanguageIndex, 0);
    EXPECT_EQ(stored("Language"), "0");
}

TEST(Settings, TextToFlagTable) {
    // Words are taken in either case and with blanks around them. Other texts are read as numbers,
    // which is why "0.0" is false although it is not the text "0".
    const std::pair<const char*, bool> cases[] = {
        {"True", true}, {"true", true}, {"FALSE", false}, {"false", false}, {"0", false},
        {"-1", true},   {"2", true},    {" True ", true}, {"0.0", false},
    };
    for (const auto& [text, flag] : cases)
        EXPECT_EQ(TextToFlag(text), flag) << text;
    // An empty text is an error here; a load does not get that far with one, as it counts an empty
    // value as missing first. "T" and "1x" show that neither a shortened word nor a number with a
    // tail is taken.
    for (const char* bad : {"", "yes", "T", "1x"})
        EXPECT_THROW(TextToFlag(bad), RuntimeError) << bad;
    EXPECT_EQ(FlagText(true), "True");
    EXPECT_EQ(FlagText(false), "False");
}

TEST_F(SettingsTest, ResetKeepsLanguageAndFolderRestoresTheRestAndUnloadsTheDatabase) {
    WriteSetting(Setting::Language, "1");
    WriteSetting(Setting::ProgramDirectory, "/kept/");
    WriteSetting(Setting::Currency, "(Euro)France");
    WriteSetting(Setting::Autoload, "/kept/Database/Usny649a.db");
    WriteSetting(Setting::RunQuarvelline, "True");
    // Planted to show that the reset takes away the Run value and the autostart entry as well, and
    // does not merely store "False" for the setting.
    SetRegValue(RegistryRoot::LocalMachine, RunKeyPath(), RunValueName(), "x");
    t.app.lottery.DatabasePath = "/kept/Database/Usny649a.db";
    t.app.settings.CurrencyName = "(Euro)France";

    ResetSettings(t.app);

    EXPECT_EQ(stored("Language"), "1");
    EXPECT_EQ(stored("ProgramDirectory"), "/kept/");
    EXPECT_EQ(stored("Currency"), "(Dollars)United States");
    EXPECT_EQ(stored("Autoload"), "");
    EXPECT_EQ(stored("RunQuarvelline"), "False");
    EXPECT_EQ(GetRegValue(RegistryRoot::LocalMachine, RunKeyPath(), RunValueName()), NotCreated());
    EXPECT_FALSE(AutostartEntryExists());
    // The database is the exception in memory: its path is cleared at once, while the other fields
    // keep their values.
    EXPECT_TRUE(t.app.lottery.DatabasePath.isEmpty());
    EXPECT_EQ(t.app.settings.CurrencyName, "(Euro)France");  // memory waits for the next start
}

namespace {
// Answers with a fixed name, so the test does not depend on the printers of the machine it runs
// on.
class NamedPrinter : public PrinterQuery {
public:
    QString defaultPrinterName() const override { return "Office Laser"; }
};
}

TEST_F(SettingsTest, PrepareRegistryMakesTheKeysAndReadsOwnerOrganizationAndPrinter) {
    SetRegValue(RegistryRoot::LocalMachine, "Software\\Microsoft\\Windows NT\\CurrentVersion", "RegisteredOwner", "Ann");
    t.app.settings.WindowsNTFamily = true;
    PrepareRegistry(t.app);
    EXPECT_TRUE(RegKeyExists(RegistryRoot::LocalMachine, SettingsKey()));
    EXPECT_EQ(t.app.settings.WindowsOwner, "Ann");
    EXPECT_EQ(t.app.settings.WindowsOrganization, "");  // the system records an empty one
    EXPECT_EQ(t.app.settings.PrinterName, "no printer installed");

    // The text for a missing printer is chosen when the printer is read, so a change of language
    // shows only after another read.
    t.app.settings.LanguageIndex = 1;
    ReadDefaultPrinter(t.app);
    EXPECT_EQ(t.app.settings.PrinterName, QString::fromUtf8("aucune imprimante installée"));
    NamedPrinter printer;
    // With a printer present its own name is used, whatever the language: the index is still 1
    // here.
    t.app.services.printers = &printer;
    ReadDefaultPrinter(t.app);
    EXPECT_EQ(t.app.settings.PrinterName, "Office Laser");
}

// Like a system install, the store gets the login's name as the owner when it has none yet.
TEST_F(SettingsTest, PrepareRegistryGivesAMissingOwnerTheSystemsName) {
    PrepareRegistry(t.app);
    // Guards the comparisons below, which an empty name on both sides would satisfy.
    EXPECT_FALSE(SystemOwnerName().isEmpty());
    EXPECT_EQ(t.app.settings.WindowsOwner, SystemOwnerName());
    EXPECT_EQ(GetRegValue(RegistryRoot::LocalMachine, "Software\\Microsoft\\Windows NT\\CurrentVersion",
                          "RegisteredOwner"),
              SystemOwnerName());
}

TEST(Settings, DecimalSeparatorFollowsTheLocale) {
    TestApp t;
    // A QLocale made without arguments copies the current default. That default belongs to the
    // whole process, so it is put back at the end to keep later tests independent of this one.
    const QLocale saved;
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    DetectDecimalSeparator(t.app);
    EXPECT_EQ(t.app.settings.DecimalSeparator, ",");
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    // The separator is kept in the settings and does not follow the locale by itself; each change
    // needs another call.
    DetectDecimalSeparator(t.app);
    EXPECT_EQ(t.app.settings.DecimalSeparator, ".");
    QLocale::setDefault(saved);
}

TEST(Folders, MakeFoldersCreatesTheMissingOnesAndLeavesExistingFilesAlone) {
    TestApp t;
    t.app.folders.ProgramFolder = ProgramFolderLocation();
    EXPECT_EQ(t.app.folders.ProgramFolder, QDir(t.home.path()).absolutePath() + "/Quarvelline/");
    // One of the folders exists beforehand, to show that MakeFolders accepts it. This also makes
    // the program folder, without which the file below could not be opened.
    QDir().mkpath(t.app.folders.ProgramFolder + "Pool");
    {
        // The block closes the file and so writes it out before MakeFolders meets it.
        QFile existing(t.app.folders.ProgramFolder + "Scenario.cs");
        ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
        existing.write("kept\r\n");
    }
    MakeFolders(t.app);
    for (const char* name : {"Database", "Game", "Pik", "Pool", "Standby", "Temp", "Wheel", "Win", "Download"})
        EXPECT_TRUE(QFileInfo(t.app.folders.ProgramFolder + name).isDir()) << name;
    EXPECT_EQ(t.app.folders.PickFolder, t.app.folders.ProgramFolder + "Pik/");
    EXPECT_EQ(t.app.folders.StandbyFolder, t.app.folders.ProgramFolder + "Standby/");
    EXPECT_EQ(t.app.folders.DownloadFolder, t.app.folders.ProgramFolder + "Download/");
    EXPECT_EQ(QFileInfo(t.app.folders.ProgramFolder + "Scenario.cd").size(), 0);
    // "kept" and the line end are 4 + 2 = 6 bytes, so the file was neither emptied nor added to.
    EXPECT_EQ(QFileInfo(t.app.folders.ProgramFolder + "Scenario.cs").size(), 6);
}

TEST(Folders, FolderThatCannotBeMadeRaisesAnError) {
    TestApp t;
    QFile blocker(t.path("blocker"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // The program folder would have to lie where a plain file stands. No folder can be made there,
    // not even by the superuser, so the error does not depend on the user's rights.
    t.app.folders.ProgramFolder = t.path("blocker") + "/";
    EXPECT_THROW(MakeFolders(t.app), RuntimeError);
}

TEST(Installation, AnswersTheRunningProgramAndTheDataFolder) {
    TestApp t;
    EXPECT_TRUE(InstalledProgramExists());
    EXPECT_TRUE(InstallationEntryExists());
    EXPECT_TRUE(QFileInfo(InstalledProgramFolder()).isDir());
    // Stores the program's path as the key's unnamed value, which is why it is read back with an
    // empty name.
    RegisterInstallation();
    EXPECT_EQ(GetRegValue(RegistryRoot::LocalMachine, AppPathsKey(), ""), InstalledProgramPath());
}

// A setting set by a window goes into memory as a load would read it, and into the store at once.
TEST_F(SettingsTest, SettingASettingFillsItsFieldAndStoresIt) {
    SetSetting(t.app, Setting::SystemTray, FlagText(true));
    EXPECT_TRUE(t.app.settings.SystemTray);
    EXPECT_EQ(stored("SystemTray"), "True");
    SetSetting(t.app, Setting::DisplayTipsOrder, "12");
    EXPECT_EQ(t.app.settings.TipOrder, 12);
    EXPECT_EQ(stored("DisplayTipsOrder"), "12");
    SetLanguage(t.app, 1);
    EXPECT_EQ(t.app.settings.LanguageIndex, 1);
    EXPECT_EQ(stored("Language"), "1");
    // A refused text is reported by the return value, not by an exception as in a load. No value
    // is created in the store either.
    EXPECT_FALSE(SetSetting(t.app, Setting::ShowTips, "maybe"));
    EXPECT_EQ(stored("ShowTips"), NotCreated());
}

// A text the setting's rule refuses changes nothing: neither the field in memory nor the store.
TEST_F(SettingsTest, RefusedValueIsNeitherTakenNorStored) {
    struct Case {
        Setting key;
        const char* name;
        const char* kept;  // taken first, and still there after the refusal
        const char* refused;
        // Gives the field as text, so numbers, flags and plain texts can go through the same
        // comparison.
        std::function<QString(const AppState&)> field;
    };
    const auto number = [](int Settings::*member) {
        return [member](const AppState& app) { return QString::number(app.settings.*member); };
    };
    const auto flag = [](bool Settings::*member) {
        return [member](const AppState& app) { return FlagText(app.settings.*member); };
    };
    const auto text = [](QString Settings::*member) {
        return [member](const AppState& app) { return app.settings.*member; };
    };
    // The refused texts lie just outside a range or are of the wrong kind. "3.6" is refused for
    // the decimal places although cutting off its fraction would give 3, which is allowed. The
    // last row's text has as many digits as the accepted one, so being all digits of the right
    // length is not enough.
    const Case cases[] = {
        {Setting::DrawSequence, "DrawSequence", "2", "0", number(&Settings::DrawSequence)},
        {Setting::DrawSequence, "DrawSequence", "2", "4", number(&Settings::DrawSequence)},
        {Setting::DrawSequence, "DrawSequence", "2", "x", number(&Settings::DrawSequence)},
        {Setting::DecimalPlaces, "DecimalPlaces", "0", "-1", number(&Settings::DecimalPlaces)},
        {Setting::DecimalPlaces, "DecimalPlaces", "0", "3.6", number(&Settings::DecimalPlaces)},
        {Setting::DisplayTipsOrder, "DisplayTipsOrder", "48", "49", number(&Settings::TipOrder)},
        {Setting::Language, "Language", "1", "2", number(&Settings::LanguageIndex)},
        {Setting::Language, "Language", "1", "French", number(&Settings::LanguageIndex)},
        {Setting::ShowTips, "ShowTips", "False", "yes", flag(&Settings::ShowTips)},
        {Setting::RunQuarvelline, "RunQuarvelline", "True", "", flag(&Settings::RunAtStartup)},
        {Setting::Stats1Setup, "Stats1Setup", "200000000000000010000000200000003", "abc",
         text(&Settings::FrequencyChartSettings)},
        {Setting::Stats2Setup, "Stats2Setup", "20000025500000128", "11677721599999999",
         text(&Settings::SkipChartSettings)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + "=" + c.refused);
        // An accepted value goes in first, so the field and the store both hold something that a
        // wrongly taken text would overwrite.
        ASSERT_TRUE(SetSetting(t.app, c.key, c.kept));
        const QString inMemory = c.field(t.app);
        EXPECT_FALSE(SetSetting(t.app, c.key, c.refused));
        // StoreSetting applies the same rule as SetSetting, so it is no way round the check.
        EXPECT_FALSE(StoreSetting(t.app, c.key, c.refused));
        EXPECT_EQ(c.field(t.app), inMemory);
        EXPECT_EQ(stored(c.name), c.kept);
    }
    // Refusals are silent: a caller that wants to tell the user has to look at the return value.
    EXPECT_TRUE(t.messages.shown.isEmpty());
}

// Storing alone puts the text in the store and leaves memory as it is.
TEST_F(SettingsTest, StoringASettingLeavesItsFieldAlone) {
    t.app.settings.CurrencyName = "(Dollars)United States";
    EXPECT_TRUE(StoreSetting(t.app, Setting::Currency, "(Euro)France"));
    EXPECT_EQ(stored("Currency"), "(Euro)France");
    EXPECT_EQ(t.app.settings.CurrencyName, "(Dollars)United States");
    // The store now holds 1 while memory keeps the 3 it had before the call.
    EXPECT_TRUE(StoreSetting(t.app, Setting::DrawSequence, "1"));
    EXPECT_EQ(t.app.settings.DrawSequence, 3);
}

// A store that cannot be written is named once a run, and the program goes on with its settings in
// memory: the changes of the run, a first start that writes every default, a reset.
TEST_F(SettingsTest, StoreThatCannotBeWrittenIsNamedOnceAndTheProgramGoesOn) {
    t.settingsStore.failWrites = true;
    // True means that the setting's rule accepted the text, not that it reached the store. Here
    // the field changes while the store still has no such value.
    EXPECT_TRUE(SetSetting(t.app, Setting::ShowTips, FlagText(false)));
    EXPECT_FALSE(t.app.settings.ShowTips);
    EXPECT_EQ(stored("ShowTips"), NotCreated());
    ASSERT_EQ(t.messages.numbers(), QList<int>{30688});
    EXPECT_TRUE(t.messages.last().text.contains("\n\n" + RegistryFilePath() + "\n\n"))
        << t.messages.last().text.toStdString();

    // Another failed write, which must not add a second message. The final check of the message
    // list covers this call, the start and the reset together.
    EXPECT_TRUE(SetSetting(t.app, Setting::DecimalPlaces, "3"));
    EXPECT_EQ(t.app.settings.DecimalPlaces, 3);
    const StartupResult started = RunStartupSequence(t.app);
    // The start ran inside the test's own process, so its instance lock is given back before the
    // checks. Held on to, it could stand in the way of a later start.
    ReleaseInstanceLock();
    EXPECT_EQ(started.outcome, StartupOutcome::Ready);
    // Nothing could be stored, so the start finds no earlier run and takes its defaults from the
    // table into memory.
    EXPECT_TRUE(t.app.settings.FirstRun);
    EXPECT_EQ(t.app.settings.DrawSequence, 3);
    EXPECT_EQ(t.app.settings.CurrencyName, "(Dollars)United States");
    ResetSettings(t.app);
    EXPECT_EQ(stored("ProgramDirectory"), NotCreated());
    EXPECT_EQ(t.messages.numbers(), QList<int>{30688});
}

// The store itself tells when its file refuses a change: here the file's folder cannot be made,
// as a file stands where it goes, which stops the superuser too.
TEST_F(SettingsTest, RealStoreReportsAFileItCannotWrite) {
    QFile blocker(t.path("blocker"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const QString unwritable = t.path("blocker") + "/registry.ini";
    // Points the registry at the unwritable path. It has to be set before the store is made, and
    // filePath() then confirms that the store follows it.
    qputenv("QUARVELLINE_REGISTRY", unwritable.toUtf8());
    SettingsStore store;
    EXPECT_EQ(store.filePath(), unwritable);
    // The failed write comes back as false and raises nothing; SetSetting below turns such a
    // failure into the message.
    EXPECT_FALSE(store.setValue(SettingsKey(), "ShowTips", "False"));

    EXPECT_TRUE(SetSetting(t.app, Setting::SystemTray, FlagText(true)));
    EXPECT_TRUE(t.app.settings.SystemTray);
    ASSERT_EQ(t.messages.numbers(), QList<int>{30688});
    EXPECT_TRUE(t.messages.last().text.contains(unwritable));
}
