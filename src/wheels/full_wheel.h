#pragma once

#include <QList>
#include <QString>
#include <QtGlobal>
#include <functional>
#include <optional>
#include <span>

struct AppState;
class FileSystem;

// The full wheel: every game of k numbers out of the positions 1 to n (k from 3 to 9, n from k to
// 40), in lexicographic order (01 02 03, 01 02 04, ... up to the last game n-k+1 ... n), with a
// guarantee and a match requirement both equal to k. It is written as a new wheel file
// "kk_kk_nn" + letter + ".wlk" in the Wheel folder, under the first letter a to z whose name no
// file there takes (without regard to case), "[Settings]" on its line 1.
//
// - The design's games and file size come from C(n, k) in 64 bits; a design of more than
//   MaxGames games is never written (the largest, 9 over 40, has 273,438,880 games).
// - The preview lists at most eleven games: the first ten, then the last one made directly.
// - WriteFullWheel makes the games with one iterative next-combination step and hands them in
//   large blocks to one SafeSave (NoReplace): the file appears whole, or not at all when the
//   writing is stopped or fails, and a file that took the name meanwhile is never replaced.
namespace FullWheel {
constexpr int MinNumbersPerGame = 3;
constexpr int MaxNumbersPerGame = 9;
constexpr int MaxNumbersWheeled = 40;
constexpr qint64 MaxGames = 10000;
}  // namespace FullWheel

// C(n, k), by the multiplicative formula in 64 bits; 0 when k < 0 or k > n.
quint64 Combinations(int n, int k);

struct FullWheelDesign {
    int numbersPerGame = 6;   // k
    int numbersWheeled = 10;  // n

    // C(n, k).
    quint64 games() const { return Combinations(numbersWheeled, numbersPerGame); }
    // 70 + d(n) + d(games) + games x (3k + 1): the bytes of the wheel file.
    qint64 fileSize() const;
    // k is 3 to 9, n is k to 40 and the design has at most MaxGames games.
    bool writable() const;
};

// The name a new wheel of the full design takes (FindFreeWheelName of wheels/wheel_file with g = m = k).
QString FreeFullWheelName(const QString& wheelFolder, const FullWheelDesign& design);

// The path a new full wheel of the design takes in the Wheel folder. When all 26 names are taken,
// message 30700 naming the design's first and last names, and an empty text: nothing may be
// written then.
QString NewFullWheelPath(AppState& app, const FullWheelDesign& design);

// One game line, without its line end: the positions as two digits each, one blank between them.
QString GameLineText(std::span<const int> positions);

// Moves the positions (ascending, each 1 to n) to the next game in lexicographic order; false, with
// the positions unchanged, when they held the last game.
bool NextCombination(std::span<int> positions, int numbers);

// One line of the preview: the game's number (from 1) and its line.
struct PreviewGame {
    qint64 number = 0;
    QString line;
    bool operator==(const PreviewGame&) const = default;
};

// What the generator's window shows of a design: its first games (at most ten) and, for a design
// of ten games or more, the last game under a rule.
struct FullWheelPreview {
    QList<PreviewGame> first;
    std::optional<PreviewGame> last;
};
FullWheelPreview PreviewFullWheel(const FullWheelDesign& design);

// What the writing tells its window and asks of it.
struct FullWheelHooks {
    // The games written so far and the design's games: at the first game, at the last one, and in
    // between once progressBudgetMs have passed since the last call. The window shows the figure
    // and lets its events run here (where a Stop arrives).
    std::function<void(qint64 written, qint64 games)> progress;
    int progressBudgetMs = 50;
    // Asked after every game, after the last one too (following its progress): true ends the
    // writing and leaves no file (the window asks its question here when Stop was clicked).
    std::function<bool()> stopRequested;
};

enum class FullWheelOutcome { Written, Stopped };

// Writes the full wheel of the design as path (which must not exist) through one SafeSave with
// NoReplace. Stopped leaves no file; any failure throws RuntimeError and leaves no file either (a
// design that is not writable is error 5, before anything is made).
FullWheelOutcome WriteFullWheel(FileSystem& files, const QString& path, const FullWheelDesign& design,
                                const FullWheelHooks& hooks = {});
