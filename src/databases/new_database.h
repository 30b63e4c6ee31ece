#pragma once

#include "core/app_state.h"

#include <QList>
#include <QString>
#include <QStringList>

class FileSystem;

// The answers of the new-database wizard as they travel from window to window: the header the
// new file will hold and the parts of its name chosen with the location. The lottery-information
// editor hands its answers on in the same form (its name parts stay empty). The loaded lottery is
// never used as the wizard's scratch.
struct LotteryDraft {
    LotteryHeader header;
    QString RegionPrefix;  // "As", "Cd", "Eu", "Us" or "Wd"
    QString StateCode;     // two lower-case characters: the state, province or country
};

// What a window of the wizard or of the editor gives back: DialogCancelled false when the chain
// goes on (or, from the last window, when the header was written), with the answers so far.
struct WizardResult {
    bool DialogCancelled = true;
    LotteryDraft draft;
};

// A text with the blanks at both ends taken off (blanks only: other spaces stay).
QString TrimSpaces(const QString& text);

// ---- Location --------------------------------------------------------------------------------

// The regions in the order of the wizard's list.
namespace LotteryRegion {
enum : int { Australia = 0, Canada = 1, Europe = 2, UnitedStates = 3, World = 4 };
}
constexpr int RegionCount = 5;

// The region's name (texts 852 to 856) and its file-name prefix.
int RegionTextNumber(int region);
QString RegionPrefixOf(int region);
// Australia, Canada and the United States have a list of states or provinces; Europe and World
// have a country typed by the user.
bool RegionHasStates(int region);

// One state or province: its name in a language and its two-letter code.
struct StateEntry {
    QString name;
    QString code;
};
// The list of a region in the current language: the entry of a lottery shared by several states
// or provinces first ("ms" or "mp"), then the states or provinces; empty for Europe and World.
QList<StateEntry> RegionStates(const AppState& app, int region);
// An item of the state list: the name, 50 blanks and the code.
QString StateItemText(const StateEntry& entry);

// The choice of a region: for a region with states the country, state name and code of its first
// state and the region's prefix; for Europe and World the prefix, "n/a" as the state and no
// country yet.
void ChooseRegion(const AppState& app, LotteryDraft& draft, int region);
// The choice of an item of the state list (name, blanks, code).
void ChooseState(LotteryDraft& draft, const QString& itemText);
// Takes the country typed for the location (Next of the first step): trimmed and capitalised,
// the region names "United States" and "Australia" of either language written in English, and
// for Europe and World the state code made of the country's first two letters.
void AcceptCountry(const AppState& app, LotteryDraft& draft, const QString& boxText);

// The lotteries of the Database folder whose record 1 holds countryName (without regard to case),
// in the alphabetical order of their files: "{state}" for Australia, Canada and the United
// States, "{country}" for Europe and World, then five blanks and the lottery's name. A file that
// cannot be read is left out; with no line the list holds text 861 alone. Shared by the
// new-database wizard and the lottery-information editor.
QStringList ListCountryLotteries(const AppState& app, const QString& countryName);

// ---- Header values -----------------------------------------------------------------------------

// The values that the lottery's type does not use, set back so that the header carries no
// leftover of another type.
void ResetUnusedValues(LotteryHeader& header);

// Whether every character of the text has a Windows-1252 byte.
bool FitsWindows1252(const QString& text);
// The text of a comment box as the header keeps it: every line break written as CR LF, blanks
// trimmed at both ends.
QString CommentText(const QString& boxText);
// The bytes a text takes in a header record (a line break as CR LF).
int CommentLength(const QString& text);

// ---- The new file ------------------------------------------------------------------------------

// The stem of a new database's name: prefix, state code and kind ("k" and the highest number for
// Keno, the balls drawn and the highest number for Lotto and Powerball), e.g. "Usny649".
QString DatabaseFileStem(const LotteryDraft& draft);
// Whether a text can stand in a file name on every system: no path separator, no character that
// Windows refuses in names (\ / : * ? " < > |) and no control character.
bool IsFileNameSafe(const QString& text);
// The first of stem + "a" ... "k" + ".db" that no entry of the folder takes, without regard to
// case; empty when all eleven are taken.
QString FreeDatabaseFileName(const QString& folder, const QString& stem);

// Creates the new database in the folder under the first free name: the nine header records and
// no draw, 306 bytes built whole, saved through a work file that never replaces an existing file.
// Returns its path, or an empty text when all eleven letters of the stem are taken. Throws
// RuntimeError 52 when the state code cannot stand in a file name, or the error of the failed save
// (no file is left then).
QString CreateDatabaseFile(FileSystem& files, const QString& folder, const LotteryDraft& draft);

// Replaces records 1 to 9 of an existing database by the header's; the draws and the file's length
// stay. The file is read and written whole through a work file, so a failure leaves it as it was.
// Throws RuntimeError 53 for a missing file, 62 for one shorter than its header, or the error of
// the failed save.
void RewriteHeaderRecords(FileSystem& files, const QString& path, const LotteryHeader& header);

enum class SaveOutcome { Saved, NoFreeName, Failed };
// The Save of the wizard: creates the file and shows message 10032 with its name and the folder.
// With every letter taken, message 30600 names the stem (NoFreeName). On an error, message 10025
// with the error and the loaded lottery cleared (Failed).
SaveOutcome SaveNewDatabase(AppState& app, const LotteryDraft& draft, QString* savedPath = nullptr);

// The Save of the lottery-information editor: the header of the database at path rewritten; on an
// error message 10025 with the error and the file named, and false, with the file as it was.
bool RewriteDatabaseHeader(AppState& app, const QString& path, const LotteryHeader& header);
