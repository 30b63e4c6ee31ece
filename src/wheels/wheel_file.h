#pragma once

#include "core/formats/wheel_game_format.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

struct AppState;
class FileSystem;

// The wheel files of the Wheel folder and the current wheel.
//
// A wheel file is named from its values: g, "_", m, "_", n (two digits each), a letter a to z that
// tells apart wheels of the same values, ".wl" and k (03_03_40a.wl3); any file "*.wl3" to "*.wl9"
// is listed and read alike. Its lines are core/formats/wheel_game_format's. The current wheel is
// WheelFilePath with the values ReadWheelHeader leaves in CurrentFiles (NumbersPerGame,
// GuaranteeLevel, MatchRequirement, NumbersWheeled, GameCount, HeaderStatusLine, SelectedFileSize).
//
// A change of a wheel (add, replace, remove a game) reads the file as it is now (its own line 5
// counts the games), writes it whole and marks it "[*Custom*]": AddWheelGame, ReplaceWheelGame and
// RemoveWheelGame each run inside RewriteWithStandby (core/safe_rewrite), so that a failure leaves
// the file as it was; the caller then reads the header again. A new wheel is written by one
// SafeSave with SafeSave::NoReplace under the name FindFreeWheelName gave, so it never lands on a
// file made meanwhile.

using WheelGameFormat::GetKeyValue;

// The letters a wheel's name may take, in the order they are tried.
constexpr int WheelLetterCount = 26;

// The name of a wheel of these values with the letter ('a' to 'z').
QString WheelFileName(int guarantee, int match, int numbers, int perGame, char letter);

// The first name of these values for which the folder holds no file, without regard to case; an
// empty text when all 26 letters are taken.
QString FindFreeWheelName(const QString& wheelFolder, int guarantee, int match, int numbers, int perGame);

// The path a new wheel of these values takes in the Wheel folder: the folder and the free name.
// When all 26 names are taken, message 30700 naming the first and the last of them, and an empty
// text: nothing may be written then.
QString NewWheelPath(AppState& app, int guarantee, int match, int numbers, int perGame);

// Makes the wheel written by hand as path: its eight header lines alone ("[*Custom*]", these values,
// "Games=0"), by one SafeSave that never replaces a file (error 58 when one took the name
// meanwhile). Throws RuntimeError, and then no file of its own is left.
void CreateWrittenWheel(FileSystem& files, const QString& path, int guarantee, int match, int numbers);

// The wheel files of the folder ("*.wl3" to "*.wl9" without regard to case, or only "*.wl" perGame
// when perGame is 3 to 9), named as on disk, in alphabetical order.
QStringList WheelFileNames(const QString& wheelFolder, int perGame = 0);

// Reads the header of the file at WheelFilePath into the current-wheel values: k from the last
// character of its name (3 to 9), lines 1 to 5, and its length. Throws RuntimeError (13 for a name or
// a value that is no whole number in its range, 62 for a header cut short, a file error when it
// cannot be read) and then changes nothing.
void ReadWheelHeader(AppState& app);

// The current wheel's type and status as the windows show them: Full (else Abbreviated) when g and m
// equal k; Original (else Customized) when its status line is exactly "[Settings]" (case counts).
bool IsFullWheel(const AppState& app);
bool IsOriginalWheel(const AppState& app);

// The length the current wheel's values call for.
qint64 ExpectedWheelSize(const AppState& app);
// Whether the current wheel has the length its values call for; otherwise message 10112 with its
// length and the expected one (the wheel stays current).
bool CheckWheelSize(AppState& app);

// A game line: the positions as two digits, one blank apart, in the order given.
QByteArray WheelGameLine(const QList<int>& positions);

// Appends the game to the wheel at path; its line 5 counts one more game. Throws RuntimeError.
void AddWheelGame(AppState& app, const QString& path, const QList<int>& positions);
// Puts the game in place of game number game (from 1) of the wheel at path; throws RuntimeError 9
// when the file has no such game line.
void ReplaceWheelGame(AppState& app, const QString& path, int game, const QList<int>& positions);
// Removes game number game (from 1) of the current wheel (DeleteFileEntry, kind WheelFile).
void RemoveWheelGame(AppState& app, int game);
