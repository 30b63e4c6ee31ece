#pragma once

#include "core/formats/scenario_format.h"

#include <QList>
#include <QString>
#include <optional>

struct AppState;

// The two modes of the draw-range dialog: analysis samples ("Stats", scenarios in Scenario.cs,
// at least 10 draws, no single-draw options) and checks ("No Stats", scenarios in Scenario.cd).
//
// The checks and the analyses open Windows::FrmDateSetup with their mode and get a RecordRange back
// (RangeFirstRecord 0: none). Their own lists of saved scenarios go through ListCallerScenarios and
// ApplyScenario; only the dialog adds and deletes (AddScenario, DeleteScenario). Every scenario file
// is read and written in the line format of core/formats/scenario_format, and a list item keeps
// its line number as item data.
enum class DateSetupMode { Stats, NoStats };

// "Stats" or "No Stats", as DrawRange::DateSetupMode holds it.
QString DateSetupModeText(DateSetupMode mode);
ScenarioFormat::Kind ScenarioKind(DateSetupMode mode);

// The range options (`ScenarioOption`).
namespace ScenarioOption {
enum : int { AllDraws = 1, OneDraw = 2, FromTo = 3, FromToLast = 4, LastDraw = 5, LastDraws = 6 };
}

// A range of draw records of the loaded database; RangeFirstRecord 0 is no range.
struct RecordRange {
    int RangeFirstRecord = 0;
    int RangeLastRecord = 0;
    friend bool operator==(const RecordRange&, const RecordRange&) = default;
};

// Whether the option may be chosen in the mode (one draw and the last draw are no analysis).
bool OptionAvailable(DateSetupMode mode, int option);
// Whether the start box and the stop box take part in the option.
bool StartBoxUsed(int option);
bool StopBoxUsed(int option);

// The range of an option: startRecord and stopRecord are the records of the two boxes' dates.
// An option outside 1 to 6 gives no range.
std::optional<RecordRange> ComputeDrawRange(int option, int startRecord, int stopRecord, int lastRecord);

// The range a saved scenario gives on a database whose last record is lastRecord: options 1, 4, 5
// and 6 follow the database (6 keeping its number of draws), 2 and 3 stay on their records.
RecordRange ScenarioRange(const ScenarioFormat::Line& line, int lastRecord);

// ---- Saved scenarios -------------------------------------------------------------------------

// The scenario file of the mode in the program folder.
QString ScenarioFilePath(const AppState& app, DateSetupMode mode);

// One listed line of a scenario file: its name and its line number (from 1, over every line).
struct ScenarioEntry {
    QString name;
    int line = 0;
    ScenarioFormat::Line fields;
};

// The lines the draw-range dialog lists: every line of Scenario.cs, the lines of the loaded
// lottery type in Scenario.cd, whatever their records. A missing file lists nothing. On a read
// error shows 10025 and gives nothing.
QList<ScenarioEntry> ListDialogScenarios(AppState& app, DateSetupMode mode);

// The lines a check or an analysis window lists: those whose stored records lie within the loaded
// database (and, in Scenario.cd, of the loaded lottery type). A line that cannot be read, or a
// missing file, ends the reading with message 10104; the lines before it stay listed.
QList<ScenarioEntry> ListCallerScenarios(AppState& app, DateSetupMode mode);

// The range of the scenario at line n of the mode's file, named name: the line is read however
// many lines come before it, and must hold that name, a sound option (and lottery type) and give a
// range within the database (10 <= first <= last <= LastRecord). Otherwise message 10105 with the
// name, and no range.
std::optional<RecordRange> ApplyScenario(AppState& app, DateSetupMode mode, int line, const QString& name);

// A name as it may be saved: line breaks and control characters removed, blanks around it
// trimmed.
QString CleanScenarioName(const QString& typed);

enum class AddOutcome { Added, EmptyName, BadCharacters, AlreadySaved, Failed };

// Saves a range under the name at the end of the mode's file (Scenario.cd with the loaded lottery
// type). The name is cleaned first; an empty name saves nothing; one that does not fit Windows-1252
// gives message 30563; one already in the file, in any case and of any lottery type, message 10081;
// a failed write message 10096 with the file left whole.
AddOutcome AddScenario(AppState& app, DateSetupMode mode, int option, const RecordRange& range,
                       const QString& typedName);

// Removes line n of the mode's file, once it still holds the name (else message 30564 and false),
// through the standby copy; a failure shows 10096 and leaves the file as it was.
bool DeleteScenario(AppState& app, DateSetupMode mode, int line, const QString& name);
