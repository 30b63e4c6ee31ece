#pragma once

#include <QList>
#include <QSize>
#include <QString>

struct AppState;

// The program's settings: text values under SettingsKey() in the settings store
// (Services::settingsStore), read once at start and written the moment they change. A store whose
// file cannot be written is named in message 30688 once a run; the program goes on with its
// settings in memory.
//
// A setting is a row of the table in core/settings.cpp (SettingsTable) with its Setting key.
// Windows change one with SetSetting(app, Setting::X, text), or SetLanguage, never by a name string.

// "Software\\Ostrafeld\\Quarvelline\\Version 3.x\\Settings" and its parent key.
QString SettingsKey();
QString ProductKey();

// Every setting the program stores, named as it is stored.
enum class Setting {
    Language,
    ProgramDirectory,
    Autoload,
    Currency,
    DateSetup,
    DrawSequence,
    ShowTips,
    SystemTray,
    UpdateWarning,
    DecimalPlaces,
    Stats1Setup,
    Stats2Setup,
    Stats3Setup,
    Stats4Setup,
    Stats5Setup,
    MaximizeWindow,
    RunQuarvelline,
    DisplayTipsOrder,
    WindowSize,
};

// One setting: its key, stored name, default text and the field it fills. `apply` converts the
// stored text into its field (throwing RuntimeError 13 when it does not convert) and returns false
// when the value is out of the field's range, which then counts as missing; a text it refuses
// changes nothing in memory. "Language" and "ProgramDirectory" are read apart by LoadLanguage and
// LoadSettings.
struct SettingDefinition {
    Setting key;
    const char* name;
    const char* defaultValue;
    bool resettable;  // written back by ResetSettings
    bool loaded;      // read by LoadSettings with the others
    bool (*apply)(AppState& app, const QString& text);
};
// Every setting the program stores, in the order LoadSettings reads them ("Language" and
// "ProgramDirectory" first).
const QList<SettingDefinition>& SettingsTable();
// The row of a setting.
const SettingDefinition& SettingRow(Setting key);
// The default text of a setting (by its stored name, without regard to case); empty for an
// unknown name.
QString SettingDefault(const QString& valueName);

// Sets a setting: its text goes into its field in memory (as a load would read it) and is
// stored at once. A text the setting's rule refuses (a number out of its range or no number, a
// flag that is no flag, a damaged chart setting) changes nothing, in memory or in the store: the
// answer is false then.
bool SetSetting(AppState& app, Setting key, const QString& value);
// Stores a setting's text without putting it in memory (the window that stores it puts it there
// later); false, storing nothing, for a text the setting's rule refuses.
bool StoreSetting(AppState& app, Setting key, const QString& value);
// The program's language (0 English, 1 French), in memory and stored; false for another index.
bool SetLanguage(AppState& app, int languageIndex);
// "True" / "False".
QString FlagText(bool flag);
// The main window's size as "WindowSize" stores it: "width,height" in pixels.
QString WindowSizeText(const QSize& size);
// "True"/"False" in any letter case, or a number (0 false, other true); else RuntimeError 13.
bool TextToFlag(const QString& text);

// Reads a value of the settings store; when it is empty or not created, writes the default and
// returns it.
QString GetSetting(AppState& app, const QString& keyPath, const QString& valueName, const QString& defaultValue);

// Reads the language setting ("Language", 0 or 1) into LanguageIndex. A value out of range, or
// that is no number, counts as missing.
void LoadLanguage(AppState& app);
// Reads every setting but "Language" into app.settings and app.folders.ProgramFolder; on the first
// run (no "ProgramDirectory") stores the program folder, sets FirstRun and removes the Run value.
// Throws RuntimeError 13 for a number or flag setting that does not convert.
void LoadSettings(AppState& app);
// Writes every setting but "Language" and "ProgramDirectory" back to its default, removes the Run
// value and unloads the database (DatabasePath empty).
void ResetSettings(AppState& app);
// Makes the program's keys, reads the system owner and organization and the printer name.
void PrepareRegistry(AppState& app);
// DecimalSeparator = the system's decimal mark, "." or ",".
void DetectDecimalSeparator(AppState& app);
// PrinterName = the default printer's name, or text 16 when there is none.
void ReadDefaultPrinter(AppState& app);
