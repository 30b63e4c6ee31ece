#pragma once

#include <QString>
#include <QStringList>

struct AppState;

// The preferences as the preferences window shows them and saves them.
struct PreferenceChoice {
    QString datePattern = QStringLiteral("mm/dd/yyyy");
    int drawSequence = 3;   // 1 first draw, 2 second draw, 3 both
    int decimalPlaces = 2;  // 0 to 3
    bool showTips = true;
    bool updateWarning = true;
    bool maximizeWindow = false;
    bool runAtStartup = false;
    QString currency;
};

// The four date patterns in the order the window offers them.
const QStringList& DatePatterns();

// The current preferences from the settings in memory.
PreferenceChoice CurrentPreferences(const AppState& app);

// Saves the choice, each setting written as soon as it is set, in this order: "DateSetup",
// "DrawSequence", "DecimalPlaces", "ShowTips", "UpdateWarning", "MaximizeWindow",
// "RunQuarvelline", the start-with-the-system entry, "Currency".
void SavePreferences(AppState& app, const PreferenceChoice& choice);

// Writes the default preferences without a question: dates "mm/dd/yyyy", tips and the draw preview
// on, the currency of the language's default entry, both draws, 2 decimals, not maximised, not
// started with the system (its entry removed). The language, the tray, the database loaded at
// start and the chart settings stay.
void DefaultPreferences(AppState& app);

// Start with the system: on writes the Run value (and with it the desktop's autostart entry);
// off removes them when present and touches nothing otherwise.
void SetStartWithSystem(const AppState& app, bool on);

// CurrencyName back to the stored "Currency" setting (its default when none is stored).
void RestoreStoredCurrency(AppState& app);
