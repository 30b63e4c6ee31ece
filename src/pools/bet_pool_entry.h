#pragma once

#include "core/app_state.h"
#include "core/current_pool.h"
#include "pools/number_boxes.h"

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

class RandomSource;

// The rules shared by the bet pool windows: pool file names, the new pool's file, and the entry
// of one set of numbers, its wager and its player's name (the member windows).
//
// The windows are FrmBPNew (mnu1d1e), the chooser FrmBPSelect (before the member windows of
// mnu1d1a to mnu1d1d) and the member windows FrmBPAdd (mnu1d1a), FrmBPNum (mnu1d1b) and FrmBPEdit
// (mnu1d1c). A name is checked whole at the button, not only as keys are typed; a random set draws
// from services.random.

// ---- Pool files -------------------------------------------------------------------------------

// (The names a pool file may take and the pool files of a folder: core/file_names.h.)

// The name typed for a new pool without a ".bpl" ending (any letter case) and the blanks around.
QString WithoutPoolExtension(const QString& name);

// ---- The new pool -----------------------------------------------------------------------------

// A year typed with one or two digits: 0 to 50 are 2000 to 2050, 51 to 99 are 1951 to 1999;
// any other year stays.
int ExpandTwoDigitYear(int year);

// The date of the creation boxes, or none when it is no date the pool can keep (message 10012):
// blank boxes, a day that the month has not, or a year (after the two-digit rule) below 1000.
std::optional<QDate> CreationDate(const QString& year, const QString& month, const QString& day);

struct NewBetPool {
    int lotteryType = 2;       // 1 Keno, 2 Lotto, 3 Powerball
    int numbersPerSet = 6;
    int highestNumber = 49;
    int powerballLowest = 0;   // 0 unless the type is 3
    int powerballHighest = 0;
    QDate created;
};

// The 44 bytes of a new, empty pool: the header and a blank administrator record. Throws
// RuntimeError when a field does not fit.
QByteArray NewBetPoolBytes(const AppState& app, const NewBetPool& pool);
// Creates the pool file with these bytes, never over an existing file (error 58). On an error
// nothing is left at path that this call made; throws RuntimeError.
void CreateBetPoolFile(AppState& app, const QString& path, const QByteArray& bytes);

// ---- One set of numbers -----------------------------------------------------------------------

// What the set check found. On a refusal: the message (10056, 10023 or 10057), its bounds for
// 10023, and the box at fault (1 to n, or 0 for the Powerball).
struct SetCheck {
    bool ok = false;
    int message = 0;
    QString low;
    QString high;
    int focusBox = 0;
    QStringList sortedNumbers;   // two-digit texts, ascending (when the numbers passed)
    QString powerball;           // two digits (Powerball pools)
    PackedText PackedSet;
    PackedText PackedPowerball;  // empty when the pool is not of the Powerball type
};

// The check and packing of one set typed in the boxes N(1)..N(n) (numbers) and Pb.
SetCheck ValidateSet(const CurrentPool& pool, const QStringList& numbers, const QString& powerball);

// Whether the packed set (with its Powerball in a Powerball pool) stands in the pool already.
bool SetExistsInPool(const CurrentPool& pool, const PackedText& packedSet, const PackedText& packedPowerball);

// A random set: n different numbers from 1 to the highest, ascending, and for a Powerball pool a
// Powerball from its lowest to its highest (0 otherwise), all drawn from the random source.
struct RandomSet {
    QList<int> numbers;
    int powerball = 0;
};
RandomSet PickRandomSet(const CurrentPool& pool, RandomSource& random);

// (The two-digit text of a number box as it leaves, TwoDigits: pools/number_boxes.h.)

// ---- The wager --------------------------------------------------------------------------------

// One key typed into a wager box: accepted, swallowed without a word, or refused with a message
// (10064 a comma on a "." system, 10174 a dot on a "," system, 10065 any other key).
struct WagerKeyVerdict {
    enum Action { Accept, Swallow, Refuse } action = Accept;
    int message = 0;
};
WagerKeyVerdict FilterWagerKey(const QString& decimalSeparator, QChar key);

// The wager box's text as it is stored: empty or 0 is 1. The text must be a plain decimal number
// with the system's decimal mark: digits, at most one mark, at least one digit. Otherwise the
// message (10065) or, for a whole part of more than 10 digits, message 30360, and no value.
struct WagerReading {
    std::optional<double> value;
    QString boxText;   // what the box shows afterwards ("1" for an empty or zero wager)
    int message = 0;
};
WagerReading ReadWager(const AppState& app, const QString& text);

// ---- Players ----------------------------------------------------------------------------------

// The name with its first character, and the character after the first "-", " ", "." and "'",
// in upper case; trimmed; empty when blank.
QString FormatPlayerName(const QString& text);
// Whether every character of a name can be written to a pool file (Windows-1252) and none is a
// control character.
bool IsStorableName(const QString& text);

// The set record of a new set: status "1", the packed set, the packed Powerball (or a blank) and
// the wager field as BetPoolWagerField writes it (22 bytes in all).
QByteArray NewSetRecord(const AppState& app, const PackedText& packedSet, const PackedText& packedPowerball,
                        double wager);

// Appends a new player's block (his record, then his ten set slots; unused ones blank) after the
// last record the pool file holds now: the player count is taken from the file's length at the
// moment of the write. Throws RuntimeError; the caller runs it under a standby copy.
void AppendBetPlayer(AppState& app, const QString& path, const QString& name, const QList<QByteArray>& sets);

// The content list's line of one set: a tab, the set's number (two digits), a tab, "(+)" or
// "(-)", a tab, the numbers two digits each one blank apart and, for a Powerball pool, two blanks
// and the Powerball in brackets.
QString SetListLine(const CurrentPool& pool, int setNumber, int status, const PackedText& setNumbers);
