#include "core/folders.h"
#include "platform/runtime_error.h"
#include "core/settings.h"
#include "platform/autostart.h"
#include "platform/installation.h"
#include "platform/printer_query.h"
#include "platform/registry_store.h"
#include "support/config_home.h"
#include "support/test_app.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <gtest/gtest.h>

namespace {

QString stored(const QString& name) { return GetRegValue(RegistryRoot::LocalMachine, SettingsKey(), name); }
// Stores a value under a setting's name, as an earlier run (or a hand) left it.
void storeRaw(const QString& name, const QString& value) {
    SetRegValue(RegistryRoot::LocalMachine, SettingsKey(), name, value);
}

// A settings test: private home, registry and autostart folder.
struct SettingsTest : ::testing::Test {
    TestApp t;
    PrivateConfigHome config;
};

}  // namespace

TEST_F(SettingsTest, FirstRunStoresTheProgramFolderWritesEveryDefaultAndRemovesTheRunValue) {
    SetRegValue(RegistryRoot::LocalMachine, RunKeyPath(), RunValueName(), "x");
    ASSERT_TRUE(AutostartEntryExists());
    LoadSettings(t.app);

    EXPECT_TRUE(t.app.settings.FirstRun);
    const QString home = QDir(t.home.path()).absolutePath() + "/Quarvelline/";
    EXPECT_EQ(t.app.folders.ProgramFolder, home);
    EXPECT_EQ(stored("ProgramDirectory"), home);
    EXPECT_EQ(GetRegValue(RegistryRoot::LocalMachine, RunKeyPath(), RunValueName()), NotCreated());
    EXPECT_FALSE(AutostartEntryExists());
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
    AppState again;
    LoadSettings(again);
    EXPECT_FALSE(again.settings.FirstRun);
    EXPECT_EQ(again.folders.ProgramFolder, "/Data/MixedCase/");
}

TEST_F(SettingsTest, StoredValuesAreReadAndAnEmptyOneCountsAsMissing) {
    WriteSetting(Setting::ProgramDirectory, "/p/");
    WriteSetting(Setting::Autoload, "");
    WriteSetting(Setting::Currency, "(Euro)France");
    WriteSetting(Setting::DateSetup, "dd/mm/yyyyXYZ");
    WriteSetting(Setting::DrawSequence, "2");
    WriteSetting(Setting::ShowTips, "false");
    WriteSetting(Setting::SystemTray, "TRUE");
    WriteSetting(Setting::UpdateWarning, "0");
    WriteSetting(Setting::MaximizeWindow, "-1");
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

    WriteSetting(Setting::Currency, "");
    LoadSettings(t.app);
    EXPECT_EQ(t.app.settings.CurrencyName, "(Dollars)United States");
    EXPECT_EQ(stored("Currency"), "(Dollars)United States");
}

TEST_F(SettingsTest, ShortDatePatternIsPaddedToItsTenCharacters) {
    WriteSetting(Setting::DateSetup, "dd/mm");
    LoadSettings(t.app);
    EXPECT_EQ(t.app.settings.DatePattern, "dd/mm     ");
}

// A number out of its range counts as missing: the default is written back and used.
TEST_F(SettingsTest, NumberOutOfRangeFallsBackToItsDefault) {
    struct Case {
        const char* name;
        const char* value;
        int Settings::*field;
        int expected;
    };
    const Case cases[] = {
        {"DrawSequence", "0", &Settings::DrawSequence, 3},      {"DrawSequence", "4", &Settings::DrawSequence, 3},
        {"DrawSequence", "300", &Settings::DrawSequence, 3},    {"DecimalPlaces", "4", &Settings::DecimalPlaces, 2},
        {"DecimalPlaces", "-1", &Settings::DecimalPlaces, 2},   {"DecimalPlaces", "0", &Settings::DecimalPlaces, 0},
        {"DisplayTipsOrder", "49", &Settings::TipOrder, 0},     {"DisplayTipsOrder", "2.5", &Settings::TipOrder, 2},
    };
    for (const Case& c : cases) {
        storeRaw(c.name, c.value);
        t.app.settings.*c.field = 99;
        LoadSettings(t.app);
        EXPECT_EQ(t.app.settings.*c.field, c.expected) << c.name << "=" << c.value;
        const bool inRange = QString::number(c.expected) == QLatin1String(c.value) || QLatin1String(c.value) == "2.5";
        EXPECT_EQ(stored(c.name), inRange ? QString(c.value) : SettingDefault(c.name)) << c.name << "=" << c.value;
    }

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
    const std::pair<const char*, QSize> cases[] = {
        {"900,540", QSize(900, 540)}, {" 1024 , 700 ", QSize(1024, 700)}, {"900", QSize()},
        {"900,-5", QSize()},          {"wide,tall", QSize()},             {"1,2,3", QSize()},
    };
    for (const auto& [value, size] : cases) {
        storeRaw("WindowSize", value);
        t.app.settings.MainWindowSize = QSize(1, 1);
        LoadSettings(t.app);
        EXPECT_EQ(t.app.settings.MainWindowSize, size) << value;
        EXPECT_EQ(stored("WindowSize"), size.isValid() ? QString(value) : QString()) << value;
    }
    EXPECT_EQ(WindowSizeText(QSize(920, 560)), "920,560");
}

TEST_F(SettingsTest, ValueThatIsNoNumberOrFlagRaisesTypeMismatch) {
    const std::pair<const char*, const char*> cases[] = {
        {"DrawSequence", "x"}, {"DecimalPlaces", "2a"}, {"DisplayTipsOrder", "nan"}, {"ShowTips", "yes"},
        {"RunQuarvelline", "Truth"},
    };
    for (const auto& [name, value] : cases) {
        TestApp fresh;
        storeRaw(name, value);
        try {
            LoadSettings(fresh.app);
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
    const std::pair<const char*, bool> cases[] = {
        {"True", true}, {"true", true}, {"FALSE", false}, {"false", false}, {"0", false},
        {"-1", true},   {"2", true},    {" True ", true}, {"0.0", false},
    };
    for (const auto& [text, flag] : cases)
        EXPECT_EQ(TextToFlag(text), flag) << text;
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
    EXPECT_TRUE(t.app.lottery.DatabasePath.isEmpty());
    EXPECT_EQ(t.app.settings.CurrencyName, "(Euro)France");  // memory waits for the next start
}

namespace {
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

    t.app.settings.LanguageIndex = 1;
    ReadDefaultPrinter(t.app);
    EXPECT_EQ(t.app.settings.PrinterName, QString::fromUtf8("aucune imprimante installée"));
    NamedPrinter printer;
    t.app.services.printers = &printer;
    ReadDefaultPrinter(t.app);
    EXPECT_EQ(t.app.settings.PrinterName, "Office Laser");
}

// Like a system install, the store gets the login's name as the owner when it has none yet.
TEST_F(SettingsTest, PrepareRegistryGivesAMissingOwnerTheSystemsName) {
    PrepareRegistry(t.app);
    EXPECT_FALSE(SystemOwnerName().isEmpty());
    EXPECT_EQ(t.app.settings.WindowsOwner, SystemOwnerName());
    EXPECT_EQ(GetRegValue(RegistryRoot::LocalMachine, "Software\\Microsoft\\Windows NT\\CurrentVersion",
                          "RegisteredOwner"),
              SystemOwnerName());
}

TEST(Settings, DecimalSeparatorFollowsTheLocale) {
    TestApp t;
    const QLocale saved;
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    DetectDecimalSeparator(t.app);
    EXPECT_EQ(t.app.settings.DecimalSeparator, ",");
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    DetectDecimalSeparator(t.app);
    EXPECT_EQ(t.app.settings.DecimalSeparator, ".");
    QLocale::setDefault(saved);
}

TEST(Folders, MakeFoldersCreatesTheMissingOnesAndLeavesExistingFilesAlone) {
    TestApp t;
    t.app.folders.ProgramFolder = ProgramFolderLocation();
    EXPECT_EQ(t.app.folders.ProgramFolder, QDir(t.home.path()).absolutePath() + "/Quarvelline/");
    QDir().mkpath(t.app.folders.ProgramFolder + "Pool");
    {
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
    EXPECT_EQ(QFileInfo(t.app.folders.ProgramFolder + "Scenario.cs").size(), 6);
}

TEST(Folders, FolderThatCannotBeMadeRaisesAnError) {
    TestApp t;
    QFile blocker(t.path("blocker"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    t.app.folders.ProgramFolder = t.path("blocker") + "/";
    EXPECT_THROW(MakeFolders(t.app), RuntimeError);
}

TEST(Installation, AnswersTheRunningProgramAndTheDataFolder) {
    TestApp t;
    EXPECT_TRUE(InstalledProgramExists());
    EXPECT_TRUE(InstallationEntryExists());
    EXPECT_TRUE(QFileInfo(InstalledProgramFolder()).isDir());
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
    EXPECT_THROW(SetSetting(t.app, Setting::ShowTips, "maybe"), RuntimeError);
    EXPECT_EQ(stored("ShowTips"), NotCreated());
}
