/*
 * Carries the preferences between the settings in memory, a PreferenceChoice and the settings
 * store. Reading fills a detached choice; saving and resetting pass each value as text to
 * SetSetting. The start-with-the-system flag is also followed by SetStartWithSystem, so that the
 * setting and the system's entry change together.
 */
#include "core/preferences.h"

#include "core/app_state.h"
#include "core/currency_list.h"
#include "core/settings.h"
#include "platform/autostart.h"
#include "platform/registry_store.h"

const QStringList& DatePatterns() {
    static const QStringList patterns = {QStringLiteral("dd/mm/yyyy"), QStringLiteral("mm/dd/yyyy"),
                                         QStringLiteral("yyyy/dd/mm"), QStringLiteral("yyyy/mm/dd")};
    return patterns;
}

// The result is a copy: editing it changes no setting until it is given to SavePreferences.
PreferenceChoice CurrentPreferences(const AppState& app) {
    PreferenceChoice choice;
    // A pattern with blanks around it would equal none of the DatePatterns entries.
    choice.datePattern = app.settings.DatePattern.trimmed();
    choice.drawSequence = app.settings.DrawSequence;
    choice.decimalPlaces = app.settings.DecimalPlaces;
    choice.showTips = app.settings.ShowTips;
    choice.updateWarning = app.settings.UpdateWarning;
    choice.maximizeWindow = app.settings.MaximizeWindow;
    choice.runAtStartup = app.settings.RunAtStartup;
    choice.currency = app.settings.CurrencyName;
    return choice;
}

void SetStartWithSystem(const AppState& app, bool on) {
    if (on) {
        // The store's Run value writes the desktop's autostart entry for the running program.
        SetRegValue(RegistryRoot::LocalMachine, RunKeyPath(), RunValueName(),
                    app.folders.ProgramFolder + QStringLiteral("Quarvelline.exe"));
        return;
    }
    // NotCreated() is the answer for a missing value. The autostart entry is checked separately
    // because it can exist without the Run value, and it must go then too.
    if (GetRegValue(RegistryRoot::LocalMachine, RunKeyPath(), RunValueName()) != NotCreated())
        DeleteRegValue(RegistryRoot::LocalMachine, RunKeyPath(), RunValueName());
    else if (AutostartEntryExists())
        RemoveAutostartEntry();
}

void SavePreferences(AppState& app, const PreferenceChoice& choice) {
    SetSetting(app, Setting::DateSetup, choice.datePattern);
    SetSetting(app, Setting::DrawSequence, QString::number(choice.drawSequence));
    SetSetting(app, Setting::DecimalPlaces, QString::number(choice.decimalPlaces));
    SetSetting(app, Setting::ShowTips, FlagText(choice.showTips));
    SetSetting(app, Setting::UpdateWarning, FlagText(choice.updateWarning));
    SetSetting(app, Setting::MaximizeWindow, FlagText(choice.maximizeWindow));
    SetSetting(app, Setting::RunQuarvelline, FlagText(choice.runAtStartup));
    // Needed besides the flag above, which only records the choice as a setting.
    SetStartWithSystem(app, choice.runAtStartup);
    SetSetting(app, Setting::Currency, choice.currency);
}

// These values repeat the initialisers of PreferenceChoice, so a changed default belongs in both
// places. Currency is the exception: it depends on the language and has no fixed text there.
void DefaultPreferences(AppState& app) {
    SetSetting(app, Setting::DateSetup, QStringLiteral("mm/dd/yyyy"));
    SetSetting(app, Setting::ShowTips, FlagText(true));
    SetSetting(app, Setting::UpdateWarning, FlagText(true));
    // The default entry as the language's list holds it.
    SetSetting(app, Setting::Currency, DefaultCurrencyEntry(app.settings.LanguageIndex));
    SetSetting(app, Setting::DrawSequence, QStringLiteral("3"));
    SetSetting(app, Setting::DecimalPlaces, QStringLiteral("2"));
    SetSetting(app, Setting::MaximizeWindow, FlagText(false));
    SetSetting(app, Setting::RunQuarvelline, FlagText(false));
    SetStartWithSystem(app, false);
}

// Reads the store rather than memory, so a currency changed only in memory is replaced. The
// fallback is the setting's own default, not the language's entry that DefaultPreferences uses.
void RestoreStoredCurrency(AppState& app) {
    const SettingDefinition& row = SettingRow(Setting::Currency);
    const QString stored = app.services.settingsStore->value(SettingsKey(), QLatin1String(row.name));
    // Both an empty text and the NotCreated() marker count as nothing stored; without the second
    // test the marker itself would be applied as a currency.
    row.apply(app, stored.isEmpty() || stored == NotCreated() ? QLatin1String(row.defaultValue) : stored);
}
