#pragma once

#include "core/app_state.h"
#include "core/formats/bet_pick_format.h"

#include <QList>
#include <QString>
#include <QStringList>

class FileSystem;

// The bet pick files (*.bpk) of the Pik folder: the lines are core/formats/bet_pick_format's.
//
// - SaveBetPickFile: the Save command of the three pick windows (analysis pick board, random
//   numbers, favourite numbers). It asks for a name, refuses a bad one or one taken without regard
//   to case, and writes the new file whole by one SafeSave that never replaces a file, so a failure
//   leaves no file and never touches another's. The setup line takes the loaded lottery's type,
//   highest number and Powerball range, the save's NumbersToPlay and the count of its sets.
// - RewriteBetPickFile: the editor's delete, update and new order, inside RewriteWithStandby; the
//   setup line is the file's own as it is now, its set count that of the lines written.
// - ReadBetPickSetup and BetPickFileFits: the chooser's compatibility test with the loaded lottery;
//   a setup line that cannot be read is damage (RuntimeError 13), which the chooser sets aside.
// - LoadPickFileSets: the sets of a file packed for the pick files check (message 10159 when a set
//   goes beyond the loaded lottery's highest number).
// - ReadBetPickFile: the editor's reading, the setup line as its own value; the loaded lottery is
//   never changed by it.
//
// The chosen file is CurrentFiles::PickFilePath, set by the editor and the chooser.

// One set of numbers to play: the numbers ascending and, in a Powerball lottery, its Powerball.
struct PickSet {
    QList<int> Numbers;
    int Powerball = 0;
};

// What a pick window saves: the sets selected in its list, top to bottom (at most 50), each of
// NumbersToPlay distinct numbers from 1 to the loaded lottery's highest number.
struct BetPickSave {
    QList<PickSet> Sets;
    int NumbersToPlay = 0;
};

// How a save ended; the window flashes its Save button on Saved, puts the focus back on its list on
// NothingSelected and resets itself as its own rules say on Failed.
enum class PickSaveOutcome { Saved, NothingSelected, Cancelled, Failed };

struct PickSaveResult {
    PickSaveOutcome Outcome = PickSaveOutcome::Cancelled;
    QString Path;  // the file written, when Saved
};

// The whole file of the save for the lottery.
QByteArray BetPickFileBytes(const LotteryHeader& lottery, const BetPickSave& save);

// The Save command: with no set, message 10148; else the name asked by 10127 (" .bpk" after it, the
// default 3902 offered at every asking), blank or cancelled ends it; a name IsAcceptablePoolName
// refuses gets 10059, one whose file exists without regard to case 10061, each then asked again.
// The file is PickFolder + CapitalizeFirst(trimmed name) + ".bpk"; a failed write gives 10025 and
// leaves no file.
PickSaveResult SaveBetPickFile(AppState& app, const BetPickSave& save);

// Writes the file at path again with these set lines in this order, through RewriteWithStandby
// (10049 on a failure, the file left as it was). The setup line is the file's as it stands now,
// with the count of the lines written; a first line that cannot be read is RuntimeError 13 and
// changes nothing. True when written.
bool RewriteBetPickFile(AppState& app, const QString& path, const QStringList& setLines);

// The setup line of the file; RuntimeError 13 when it cannot be read (an empty file, a field that is
// no number), a file error when the file cannot be.
BetPickFormat::Setup ReadBetPickSetup(FileSystem& files, const QString& path);

// Whether a file of this setup is listed for the loaded lottery: the same type and highest number;
// Keno: numbers per set within MinPlay..MaxPlay; Lotto: numbers per set equal to BallsDrawn;
// Powerball: numbers per set equal to BallsDrawn and the same Powerball range.
bool BetPickFileFits(const BetPickFormat::Setup& setup, const LotteryHeader& lottery);

// The sets of a file for the pick files check.
struct PickFileSets {
    int OptionOrCount = 0;  // the sets of the file (its setup line)
    int NumbersToPlay = 0;  // the numbers of each set
    // Each set packed (PackNumbers): its NumbersToPlay numbers, then its Powerball when the loaded
    // lottery is a Powerball one.
    QList<PackedText> SetNumbers;
    bool BeyondHighest = false;  // a set's largest number is above the loaded highest number
};

// Reads the sets of the file at path; when a set goes beyond the loaded lottery's highest number,
// message 10159 after reading, the sets kept. Throws RuntimeError (13 for a setup line or a number
// that cannot be read, 62 for a file with fewer set lines than its setup line says, a file error).
PickFileSets LoadPickFileSets(AppState& app, const QString& path);

// A file as the editor shows it: its setup line and every later line as it stands, in file order.
struct BetPickFileContent {
    BetPickFormat::Setup Setup;
    QStringList SetLines;
};

// Reads the file at path for the editor. Throws RuntimeError like ReadBetPickSetup.
BetPickFileContent ReadBetPickFile(FileSystem& files, const QString& path);
