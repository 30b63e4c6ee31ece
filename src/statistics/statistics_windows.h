#pragma once

#include "core/window_factory.h"
#include "statistics/statistics_sample.h"

// The windows of the drawing statistics. The sample dialog gives back the sample chosen, and
// whether Load closed it.
namespace Windows {
inline constexpr WindowKey<NoArgument, SampleChoice> FrmSelStats{"FrmSelStats"};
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

// What the chart settings window hands back: the extra-numbers option it was handed (the one in
// force in the analysis that opened it), the option in force once it closed, and DialogCancelled,
// false only when "Use new settings" or "Use default values" ran (the settings and
// SavedExtraOption are then changed, and `option` is the one chosen).
struct GraphSetupResult {
    int optionAtOpening = 0;
    int option = 0;
    bool DialogCancelled = true;
};

// What the colour chooser hands back: the chosen colour, or none after Cancel.
struct ColourChoice {
    bool chosen = false;
    quint32 colour = 0;
};

// A statistics report to print: its number (1 to 6), the extra-numbers option the analysis ran with
// (its option line), the order of its list and its lines as the window shows them (a label and a
// count each).
struct StatsPrintRequest {
    int report = 0;
    int extraOption = 0;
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
// Takes the extra-numbers option in force in the analysis that opens it.
inline constexpr WindowKey<int, GraphSetupResult> FrmGraphSetup{"FrmGraphSetup"};
inline constexpr WindowKey<quint32, ColourChoice> FrmColor{"FrmColor"};
inline constexpr WindowKey<StatsPrintRequest, NoResult> FrmPrintStats{"FrmPrintStats"};
}  // namespace Windows
