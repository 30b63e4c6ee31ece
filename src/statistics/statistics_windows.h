#pragma once

#include "core/window_factory.h"

// The windows of the drawing statistics.
namespace Windows {
inline constexpr WindowKey<> FrmSelStats{"FrmSelStats"};
inline constexpr WindowKey<> FrmStats1{"FrmStats1"};
inline constexpr WindowKey<> FrmStats2{"FrmStats2"};
inline constexpr WindowKey<> FrmStats3{"FrmStats3"};
inline constexpr WindowKey<> FrmStats4{"FrmStats4"};
inline constexpr WindowKey<> FrmStats5{"FrmStats5"};
inline constexpr WindowKey<> FrmStats6{"FrmStats6"};
}  // namespace Windows

#include <QString>
#include <QStringList>
#include <memory>

struct SelectionResult;
struct OddEvenResult;
struct SizeResult;
struct SumResult;
struct SkipResult;

// What the chart settings window hands back: whether "Use new settings" or "Use default values"
// ran (the settings, OptionOrCount and SavedExtraOption are then changed), the extra-numbers option
// in force when it opened and the option in force when it closed.
struct GraphSetupResult {
    bool applied = false;
    int optionAtOpening = 0;
    int option = 0;
};

// What the colour chooser hands back: the chosen colour, or none after Cancel.
struct ColourChoice {
    bool chosen = false;
    quint32 colour = 0;
};

// A statistics report to print: its number (1 to 6), the order of its list and its lines as the
// window shows them (a label and a count each).
struct StatsPrintRequest {
    int report = 0;
    QString orderText;
    QStringList labels;
    QStringList counts;
    std::shared_ptr<const SelectionResult> selection;  // report 2: the matches and the selection
    // Report 1: the order of the list, 0 by number, 1 by rank ascending, 2 by rank descending.
    int sortOption = 0;
    std::shared_ptr<const OddEvenResult> oddEven;  // report 4: the splits counted and N
    std::shared_ptr<const SizeResult> sizes;       // report 5: the blocks and their totals
    std::shared_ptr<const SumResult> sums;         // report 6: the sum ranges and their draws
    std::shared_ptr<const SkipResult> skips;       // report 3: the number processed and its skip table
};

namespace Windows {
inline constexpr WindowKey<NoArgument, GraphSetupResult> FrmGraphSetup{"FrmGraphSetup"};
inline constexpr WindowKey<quint32, ColourChoice> FrmColor{"FrmColor"};
inline constexpr WindowKey<StatsPrintRequest, NoResult> FrmPrintStats{"FrmPrintStats"};
}  // namespace Windows
