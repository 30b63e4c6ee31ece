#pragma once

#include <QList>
#include <QString>

struct AppState;

// The pick sizes a wheel or game file chooser lists its files by: 3 to 9 numbers per game, each
// shown with the number of files of that size ("Pick 6  (2 files)", "Pick 5  (0 file)").

inline constexpr int LowestPickSize = 3;
inline constexpr int HighestPickSize = 9;
inline constexpr int PickSizeCount = HighestPickSize - LowestPickSize + 1;

// The caption of the option of pick size k holding count files: "Pick " (2855), k, two blanks and
// "(", the count, then " files)" (2801) above one file, else " file)" (2802).
QString PickSizeCaption(const AppState& app, int perGame, int count);

// The number of wheel files of each pick size in the Wheel folder ("*.wl3" to "*.wl9" without
// regard to case), pick size 3 first.
QList<int> WheelCountsByPickSize(const QString& wheelFolder);
