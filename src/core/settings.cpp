#include "core/settings.h"

#include "core/app_state.h"
#include "core/formatting.h"
#include "platform/runtime_error.h"
#include "core/texts.h"
#include "platform/installation.h"
#include "platform/printer_query.h"
#include "platform/registry_store.h"

#include <QLocale>
#include <cmath>
#include <optional>

namespace {

// The old program's text-to-number conversion into a byte: a decimal number, rounded halves to
// even; RuntimeError 13 for a text that is no number. The range is the caller's.
std::optional<qint64> numberOf(const QString& text) {
    bool ok = false;
    const double value = QLocale::c().toDouble(text.trimmed(), &ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    if (std::fabs(value) > 1e15)
        return qint64(value > 0 ? 1e15 : -1e15);
    return RoundHalfEven(value);
}

int numberInRange(const QString& text, int lowest, int highest, bool* inRange) {
    const std::optional<qint64> number = numberOf(text);
    if (!number)
        throw RuntimeError(RuntimeError::TypeMismatch);
    *inRange = *number >= lowest && *number <= highest;
    return *inRange ? int(*number) : 0;
}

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
    app.settings.*Field = TextToFlag(text);
    return true;
}

template <auto Field>
bool applyText(AppState& app, const QString& text) {
    app.settings.*Field = text;
    return true;
}

bool applyDatePattern(AppState& app, const QString& text) {
    app.settings.DatePattern = text.left(10).leftJustified(10, QLatin1Char(' '));
    return true;
}

const QList<SettingDefinition> kSettings = {
    {"Language", "0", false, nullptr},
    {"ProgramDirectory", "", false, nullptr},
    {"Autoload", "", true, &applyText<&Settings::AutoloadPath>},
    {"Currency", "(Dollars)United States", true, &applyText<&Settings::CurrencyName>},
    {"DateSetup", "mm/dd/yyyy", true, &applyDatePattern},
    {"DrawSequence", "3", true, &applyNumber<1, 3, &Settings::DrawSequence>},
    {"ShowTips", "True", true, &applyFlag<&Settings::ShowTips>},
    {"SystemTray", "False", true, &applyFlag<&Settings::SystemTray>},
    {"UpdateWarning", "True", true, &applyFlag<&Settings::UpdateWarning>},
    {"DecimalPlaces", "2", true, &applyNumber<0, 3, &Settings::DecimalPlaces>},
    {"Stats1Setup", "116777215000000640003276808421376", true, &applyText<&Settings::FrequencyChartSettings>},
    {"Stats2Setup", "11677721508421376", true, &applyText<&Settings::SkipChartSettings>},
    {"Stats3Setup", "11677721508421376", true, &applyText<&Settings::OddEvenChartSettings>},
    {"Stats4Setup", "11677721508421376", true, &applyText<&Settings::SizeChartSettings>},
    {"Stats5Setup", "11677721508421376", true, &applyText<&Settings::SumChartSettings>},
    {"MaximizeWindow", "False", true, &applyFlag<&Settings::MaximizeWindow>},
    {"RunQuarvelline", "False", true, &applyFlag<&Settings::RunAtStartup>},
    {"DisplayTipsOrder", "0", true, &applyNumber<0, 48, &Settings::TipOrder>},
};

const QString kNtOwnerKey = QStringLiteral("Software\\Microsoft\\Windows NT\\CurrentVersion");
const QString kOwnerKey = QStringLiteral("Software\\Microsoft\\Windows\\CurrentVersion");

// Reads one setting through GetSetting and applies it; a value out of range counts as missing:
// its default is written back and used.
void loadSetting(AppState& app, const SettingDefinition& setting) {
    const QString text = GetSetting(SettingsKey(), QLatin1String(setting.name), QLatin1String(setting.defaultValue));
    if (!setting.apply(app, text)) {
        WriteSetting(QLatin1String(setting.name), QLatin1String(setting.defaultValue));
        setting.apply(app, QLatin1String(setting.defaultValue));
    }
}

}  // namespace

QString ProductKey() { return QStringLiteral("Software\\Ostrafeld\\Quarvelline\\Version 3.x"); }
QString SettingsKey() { return ProductKey() + QStringLiteral("\\Settings"); }
QString RunKey() { return QStringLiteral("Software\\Microsoft\\Windows\\CurrentVersion\\Run"); }
QString RunValueName() { return QStringLiteral("Quarvelline"); }

const QList<SettingDefinition>& SettingsTable() { return kSettings; }

QString SettingDefault(const QString& valueName) {
    for (const SettingDefinition& setting : kSettings)
        if (valueName.compare(QLatin1String(setting.name), Qt::CaseInsensitive) == 0)
            return QLatin1String(setting.defaultValue);
    return QString();
}

void WriteSetting(const QString& valueName, const QString& value) {
    SetRegValue(RegistryRoot::LocalMachine, SettingsKey(), valueName, value);
}

QString FlagText(bool flag) { return flag ? QStringLiteral("True") : QStringLiteral("False"); }

bool TextToFlag(const QString& text) {
    const QString trimmed = text.trimmed();
    if (trimmed.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
        return true;
    if (trimmed.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0)
        return false;
    bool ok = false;
    const double value = QLocale::c().toDouble(trimmed, &ok);
    if (!ok || !std::isfinite(value))
        throw RuntimeError(RuntimeError::TypeMismatch);
    return value != 0;
}

QString GetSetting(const QString& keyPath, const QString& valueName, const QString& defaultValue) {
    const QString value = GetRegValue(RegistryRoot::LocalMachine, keyPath, valueName);
    if (value.isEmpty() || value == NotCreated()) {
        SetRegValue(RegistryRoot::LocalMachine, keyPath, valueName, defaultValue);
        return defaultValue;
    }
    return value;
}

void LoadLanguage(AppState& app) {
    const QString text = GetSetting(SettingsKey(), QStringLiteral("Language"), QStringLiteral("0"));
    // Unlike the other numbers, a language that is not a number counts as missing too: the
    // settings reset keeps the language, so an error here would stop every later start.
    const std::optional<qint64> number = numberOf(text);
    const bool inRange = number && *number >= 0 && *number <= 1;
    const int value = inRange ? int(*number) : 0;
    if (!inRange)
        WriteSetting(QStringLiteral("Language"), QStringLiteral("0"));
    app.settings.LanguageIndex = inRange ? value : 0;
}

void LoadSettings(AppState& app) {
    app.settings.FirstRun = false;
    const QString stored = GetRegValue(RegistryRoot::LocalMachine, SettingsKey(), QStringLiteral("ProgramDirectory"));
    if (stored.isEmpty() || stored == NotCreated()) {
        app.settings.FirstRun = true;
        // The program folder is the data folder, in the case it has on disk.
        app.folders.ProgramFolder = InstalledProgramFolder();
        WriteSetting(QStringLiteral("ProgramDirectory"), app.folders.ProgramFolder);
        DeleteRegValue(RegistryRoot::LocalMachine, RunKey(), RunValueName());
    } else {
        app.folders.ProgramFolder = stored.endsWith(QLatin1Char('/')) ? stored : stored + QLatin1Char('/');
    }
    DetectDecimalSeparator(app);
    for (const SettingDefinition& setting : kSettings)
        if (setting.apply)
            loadSetting(app, setting);
}

void ResetSettings(AppState& app) {
    for (const SettingDefinition& setting : kSettings)
        if (setting.resettable)
            WriteSetting(QLatin1String(setting.name), QLatin1String(setting.defaultValue));
    // Deleting a missing value is no error; this also removes the desktop's autostart entry.
    DeleteRegValue(RegistryRoot::LocalMachine, RunKey(), RunValueName());
    app.lottery.DatabasePath.clear();
}

void PrepareRegistry(AppState& app) {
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
    app.settings.DecimalSeparator = mark == QLatin1String(",") ? QStringLiteral(",") : QStringLiteral(".");
}

void ReadDefaultPrinter(AppState& app) {
    const QString name = app.services.printers ? app.services.printers->defaultPrinterName() : QString();
    app.settings.PrinterName = name.isEmpty() ? LoadText(app, 16) : name;
}
