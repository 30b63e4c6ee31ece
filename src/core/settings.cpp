/*
 * Turns the texts kept in the settings store into fields of AppState and writes changed ones back.
 * A row of kSettings joins a value name and its default to an apply function that checks a text
 * and sets its field; loading, changing and resetting all work from this table. LoadLanguage and
 * LoadSettings fill the memory, SetSetting and StoreSetting take single changes, and ResetSettings
 * puts defaults into the store. Writes to the settings store go through storeWritten, which
 * reports a failure.
 */
#include "core/settings.h"

#include "core/app_state.h"
#include "core/chart_settings.h"
#include "core/formatting.h"
#include "core/loaded_lottery.h"
#include "core/texts.h"
#include "platform/installation.h"
#include "platform/printer_query.h"
#include "platform/registry_store.h"
#include "platform/runtime_error.h"

#include <QLocale>
#include <QStringList>
#include <optional>
#include <stdexcept>

namespace {

// The old program's text-to-number conversion into a byte: a decimal number, rounded halves to
// even; RuntimeError 13 for a text that is no number. The range is the caller's.
std::optional<qint64> numberOf(const QString& text) {
    const std::optional<double> value = ParseNumber(text);
    if (!value)
        return std::nullopt;
    return RoundHalfEven(*value);
}

// Two kinds of refusal: a text that is no number throws, while a number out of range clears
// inRange and returns 0. The range is tested after rounding, so with 0 to 3 a value of 2.5 becomes
// 2 and is taken, but 3.5 becomes 4 and is refused.
int numberInRange(const QString& text, int lowest, int highest, bool* inRange) {
    const std::optional<qint64> number = numberOf(text);
    if (!number)
        throw RuntimeError(RuntimeError::TypeMismatch);
    *inRange = *number >= lowest && *number <= highest;
    return *inRange ? int(*number) : 0;
}

// Field is a pointer to a member of Settings, so one template serves all the number rows of the
// table. A refused number leaves the field as it was.
template <int Lowest, int Highest, auto Field>
bool applyNumber(AppState& app, const QString& text) {
    bool inRange = false;
    const int value = numberInRange(text, Lowest, Highest, &inRange);
    if (inRange)
        app.settings.*Field = value;
    return inRange;
}

template <auto Field>
bool applyFlag(AppState& app, const QString& text) {
    // TextToFlag throws for a text that is no flag, so this rule refuses by exception and never by
    // returning false.
    app.settings.*Field = TextToFlag(text);
    return true;
}

template <auto Field>
bool applyText(AppState& app, const QString& text) {
    app.settings.*Field = text;
    return true;
}

// A chart setting string of a damaged layout counts as missing.
template <auto Field, int BarColours>
bool applyChartText(AppState& app, const QString& text) {
    // The parse serves only as a check; the field keeps the text itself.
    if (!ParseChartSettings(text, BarColours))
        return false;
    app.settings.*Field = text;
    return true;
}

bool applyDatePattern(AppState& app, const QString& text) {
    // The pattern is kept exactly 10 characters long: "dd/mm/yy" gets two spaces at its end, and a
    // longer text is cut.
    app.settings.DatePattern = text.left(10).leftJustified(10, QLatin1Char(' '));
    return true;
}

// "width,height" in pixels, each from 1 to 100000; empty: none stored.
bool applyWindowSize(AppState& app, const QString& text) {
    if (text.trimmed().isEmpty()) {
        app.settings.MainWindowSize = QSize();
        return true;
    }
    const QStringList parts = text.split(QLatin1Char(','));
    bool wide = false, tall = false;
    // Without exactly two parts, wide and tall stay false and the text is refused: "800,600" gives
    // 800 by 600, "800" alone gives nothing.
    const int width = parts.size() == 2 ? parts[0].trimmed().toInt(&wide) : 0;
    const int height = parts.size() == 2 ? parts[1].trimmed().toInt(&tall) : 0;
    if (!wide || !tall || width < 1 || height < 1 || width > 100000 || height > 100000)
        return false;
    app.settings.MainWindowSize = QSize(width, height);
    return true;
}

bool applyProgramFolder(AppState& app, const QString& text) {
    // The folder is kept with a slash at its end; one already there is not doubled.
    app.folders.ProgramFolder = text.endsWith(QLatin1Char('/')) ? text : text + QLatin1Char('/');
    return true;
}

using S = Setting;
// Language and ProgramDirectory have both flags false, so the loops of LoadSettings and
// ResetSettings pass over them: LoadLanguage reads the one, and LoadSettings handles the other by
// itself. A default has to satisfy the rule of its own row, because loadSetting does not check the
// result when it falls back to it.
const QList<SettingDefinition> kSettings = {
    {S::Language, "Language", "0", false, false, &applyNumber<0, 1, &Settings::LanguageIndex>},
    {S::ProgramDirectory, "ProgramDirectory", "", false, false, &applyProgramFolder},
    {S::Autoload, "Autoload", "", true, true, &applyText<&Settings::AutoloadPath>},
    {S::Currency, "Currency", "(Dollars)United States", true, true, &applyText<&Settings::CurrencyName>},
    {S::DateSetup, "DateSetup", "mm/dd/yyyy", true, true, &applyDatePattern},
    {S::DrawSequence, "DrawSequence", "3", true, true, &applyNumber<1, 3, &Settings::DrawSequence>},
    {S::ShowTips, "ShowTips", "True", true, true, &applyFlag<&Settings::ShowTips>},
    {S::SystemTray, "SystemTray", "False", true, true, &applyFlag<&Settings::SystemTray>},
    {S::UpdateWarning, "UpdateWarning", "True", true, true, &applyFlag<&Settings::UpdateWarning>},
    {S::DecimalPlaces, "DecimalPlaces", "2", true, true, &applyNumber<0, 3, &Settings::DecimalPlaces>},
    {S::Stats1Setup, "Stats1Setup", "116777215000000640003276808421376", true, true,
     &applyChartText<&Settings::FrequencyChartSettings, 3>},
    {S::Stats2Setup, "Stats2Setup", "11677721508421376", true, true, &applyChartText<&Settings::SkipChartSettings, 1>},
    {S::Stats3Setup, "Stats3Setup", "11677721508421376", true, true, &applyChartText<&Settings::OddEvenChartSettings, 1>},
    {S::Stats4Setup, "Stats4Setup", "11677721508421376", true, true, &applyChartText<&Settings::SizeChartSettings, 1>},
    {S::Stats5Setup, "Stats5Setup", "11677721508421376", true, true, &applyChartText<&Settings::SumChartSettings, 1>},
    {S::MaximizeWindow, "MaximizeWindow", "False", true, true, &applyFlag<&Settings::MaximizeWindow>},
    {S::RunQuarvelline, "RunQuarvelline", "False", true, true, &applyFlag<&Settings::RunAtStartup>},
    {S::DisplayTipsOrder, "DisplayTipsOrder", "0", true, true, &applyNumber<0, 48, &Settings::TipOrder>},
    {S::WindowSize, "WindowSize", "", true, true, &applyWindowSize},
};

const QString kNtOwnerKey = QStringLiteral("Software\\Microsoft\\Windows NT\\CurrentVersion");
const QString kOwnerKey = QStringLiteral("Software\\Microsoft\\Windows\\CurrentVersion");

// A store whose file cannot be written is named once a run; the program goes on with its settings
// in memory.
void storeWritten(AppState& app, bool written) {
    // The mark sits in the store object, so failed writes and failed deletions share the one
    // message.
    SettingsStore& store = *app.services.settingsStore;
    if (written || store.failureShown)
        return;
    store.failureShown = true;
    ShowMessage(app, 30688, {.inBar = store.filePath()});
}

void storeText(AppState& app, const SettingDefinition& setting, const QString& text) {
    storeWritten(app, app.services.settingsStore->setValue(SettingsKey(), QLatin1String(setting.name), text));
}

void deleteRunValue(AppState& app) {
    storeWritten(app, app.services.settingsStore->deleteValue(RunKeyPath(), RunValueName()));
}

// Whether the setting's rule takes the text; its field in memory is set only when `keep` is. A text
// that does not convert is refused like one out of range.
bool takeText(AppState& app, const SettingDefinition& setting, const QString& text, bool keep) {
    // The apply functions write straight into app, so a trial run needs a snapshot to go back to.
    // The folders belong to it because applyProgramFolder sets a folder and not a field of the
    // settings.
    const Settings settings = app.settings;
    const Folders folders = app.folders;
    bool taken = false;
    try {
        taken = setting.apply(app, text);
    } catch (const RuntimeError&) {
        taken = false;
    }
    // A refused text and a mere check both end here, with the memory as it was before the call.
    if (!taken || !keep) {
        app.settings = settings;
        app.folders = folders;
    }
    return taken;
}

// Reads one setting through GetSetting and applies it; a value out of range counts as missing:
// its default is written back and used.
void loadSetting(AppState& app, const SettingDefinition& setting) {
    const QString text = GetSetting(app, SettingsKey(), QLatin1String(setting.name), QLatin1String(setting.defaultValue));
    // A stored DecimalPlaces of "7" is outside 0 to 3, so "2" is written back and applied. Only a
    // false result is handled here: the RuntimeError for a text that does not convert goes on to
    // the caller of LoadSettings.
    if (!setting.apply(app, text)) {
        storeText(app, setting, QLatin1String(setting.defaultValue));
        setting.apply(app, QLatin1String(setting.defaultValue));
    }
}

}  // namespace

QString ProductKey() { return QStringLiteral("Software\\Ostrafeld\\Quarvelline\\Version 3.x"); }
QString SettingsKey() { return ProductKey() + QStringLiteral("\\Settings"); }

const QList<SettingDefinition>& SettingsTable() { return kSettings; }

// The reference points into the constant table and stays valid for the whole run. A Setting
// without a row is a programming error, so a new key needs its row in kSettings.
const SettingDefinition& SettingRow(Setting key) {
    for (const SettingDefinition& setting : kSettings)
        if (setting.key == key)
            return setting;
    throw std::logic_error("setting without a row");
}

// Looks up by value name, ignoring case. Unlike SettingRow, it answers an unknown name with an
// empty text, which is also what a row with an empty default gives.
QString SettingDefault(const QString& valueName) {
    for (const SettingDefinition& setting : kSettings)
        if (valueName.compare(QLatin1String(setting.name), Qt::CaseInsensitive) == 0)
            return QLatin1String(setting.defaultValue);
    return QString();
}

// The rule is checked first, so a refused value reaches neither the memory nor the store. True
// means that the value was accepted: it is returned even when the write to the store failed, and
// the new value then holds in memory.
bool SetSetting(AppState& app, Setting key, const QString& value) {
    const SettingDefinition& setting = SettingRow(key);
    if (!takeText(app, setting, value, true))
        return false;
    storeText(app, setting, value);
    return true;
}

// Checks and stores like SetSetting but leaves the memory untouched, so the running program keeps
// its old value until the settings are loaded again.
bool StoreSetting(AppState& app, Setting key, const QString& value) {
    const SettingDefinition& setting = SettingRow(key);
    if (!takeText(app, setting, value, false))
        return false;
    storeText(app, setting, value);
    return true;
}

// The rule of the Language row takes 0 and 1; another index returns false and changes nothing.
bool SetLanguage(AppState& app, int languageIndex) {
    return SetSetting(app, Setting::Language, QString::number(languageIndex));
}

QString FlagText(bool flag) { return flag ? QStringLiteral("True") : QStringLiteral("False"); }

// Writes the form that applyWindowSize reads: 1024 by 768 becomes "1024,768". A default-made QSize
// gives "-1,-1", which that rule refuses.
QString WindowSizeText(const QSize& size) {
    return QStringLiteral("%1,%2").arg(size.width()).arg(size.height());
}

// The words are tried first, in either case, and then numbers, where anything but zero is true:
// "-1" gives true and "0" gives false. A text such as "yes" throws a type mismatch.
bool TextToFlag(const QString& text) {
    const QString trimmed = text.trimmed();
    if (trimmed.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
        return true;
    if (trimmed.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0)
        return false;
    const std::optional<double> value = ParseNumber(trimmed);
    if (!value)
        throw RuntimeError(RuntimeError::TypeMismatch);
    return *value != 0;
}

QString GetSetting(AppState& app, const QString& keyPath, const QString& valueName, const QString& defaultValue) {
    SettingsStore& store = *app.services.settingsStore;
    const QString value = store.value(keyPath, valueName);
    // An empty value counts as missing, so a setting whose default is empty, such as Autoload, is
    // written again at each read until it has a text.
    if (value.isEmpty() || value == NotCreated()) {
        storeWritten(app, store.setValue(keyPath, valueName, defaultValue));
        return defaultValue;
    }
    return value;
}

void LoadLanguage(AppState& app) {
    const SettingDefinition& language = SettingRow(Setting::Language);
    const QString text =
        GetSetting(app, SettingsKey(), QLatin1String(language.name), QLatin1String(language.defaultValue));
    // Unlike the other numbers, a language that is not a number counts as missing too: the
    // settings reset keeps the language, so an error here would stop every later start.
    const std::optional<qint64> number = numberOf(text);
    // The test on number comes first because a text that does not convert leaves it empty. A
    // stored "1" is used as it is; "5" or "abc" gives 0, and "0" is written back.
    const bool inRange = number && *number >= 0 && *number <= 1;
    const int value = inRange ? int(*number) : 0;
    if (!inRange)
        storeText(app, language, QStringLiteral("0"));
    app.settings.LanguageIndex = inRange ? value : 0;
}

void LoadSettings(AppState& app) {
    app.settings.FirstRun = false;
    const SettingDefinition& folder = SettingRow(Setting::ProgramDirectory);
    // Read straight from the store and not through GetSetting, which would write the empty default
    // and so hide that the folder was missing. That absence is what marks a first run.
    const QString stored = app.services.settingsStore->value(SettingsKey(), QLatin1String(folder.name));
    if (stored.isEmpty() || stored == NotCreated()) {
        app.settings.FirstRun = true;
        // The program folder is the data folder, in the case it has on disk.
        app.folders.ProgramFolder = InstalledProgramFolder();
        storeText(app, folder, app.folders.ProgramFolder);
        // The RunQuarvelline default is "False", so a run entry left from before must not survive
        // a first run.
        deleteRunValue(app);
    } else {
        applyProgramFolder(app, stored);
    }
    DetectDecimalSeparator(app);
    for (const SettingDefinition& setting : kSettings)
        if (setting.loaded)
            loadSetting(app, setting);
}

// Writes the defaults to the store only; the fields in memory change at the next LoadSettings. The
// program folder keeps its value, so that load does not count as a first run.
void ResetSettings(AppState& app) {
    for (const SettingDefinition& setting : kSettings)
        if (setting.resettable)
            storeText(app, setting, QLatin1String(setting.defaultValue));
    // Deleting a missing value is no error; this also removes the desktop's autostart entry.
    deleteRunValue(app);
    UnloadLottery(app);
}

void PrepareRegistry(AppState& app) {
    // The product key is made before the settings key that lies beneath it.
    CreateRegKey(RegistryRoot::LocalMachine, ProductKey());
    CreateRegKey(RegistryRoot::LocalMachine, SettingsKey());
    const QString& ownerKey = app.settings.WindowsNTFamily ? kNtOwnerKey : kOwnerKey;
    RegisterOwner(ownerKey);
    app.settings.WindowsOwner = GetRegValue(RegistryRoot::LocalMachine, ownerKey, QStringLiteral("RegisteredOwner"));
    app.settings.WindowsOrganization =
        GetRegValue(RegistryRoot::LocalMachine, ownerKey, QStringLiteral("RegisteredOrganization"));
    ReadDefaultPrinter(app);
}

void DetectDecimalSeparator(AppState& app) {
    // The default locale is the system's unless the program sets another (tests do).
    const QString mark = QLocale().decimalPoint();
    // Only a comma is taken over from the locale; with any other mark the separator is a point.
    app.settings.DecimalSeparator = mark == QLatin1String(",") ? QStringLiteral(",") : QStringLiteral(".");
}

void ReadDefaultPrinter(AppState& app) {
    // The printer service may be null; then, as when no default printer has a name, text 16 stands
    // in for the name.
    const QString name = app.services.printers ? app.services.printers->defaultPrinterName() : QString();
    app.settings.PrinterName = name.isEmpty() ? LoadText(app, 16) : name;
}
