/*
 * Chains the windows of the number picks, guarding the database where a chain needs it and opening
 * each further window only when the step before it succeeded. ChooseWheel leaves its result in
 * app.files, and the wheel chains take the count of numbers from there to fill the argument of
 * their sampling or pick window. RegisterPickCommands ties the chains to their menu names.
 */
#include "picks/pick_commands.h"

#include "core/command_context.h"
#include "core/command_registry.h"
#include "core/texts.h"
#include "picks/pick_windows.h"
#include "wheels/wheel_commands.h"

#include <QFileInfo>

namespace {

// Wheel picks from an analysis cover at most this many numbers.
constexpr int kMostNumbersAnalysed = 30;

void pickFilesCheck(CommandContext& c) {
    if (!c.guardDatabaseAndDraws(10080))
        return;
    c.resetToolbarLook();
    if (c.open(Windows::FrmSelPik))
        c.open(Windows::FrmChkPik);
}

void wheelPickFromAnalysis(CommandContext& c) {
    if (!c.guardDatabaseAndTenDraws(false))
        return;
    c.resetToolbarLook();
    AppState& app = c.app;
    // Asks again until the wheel fits: a wheel of 30 numbers passes, one of 31 brings message
    // 10152 with its file name and the choice starts over. Giving up the choice ends the chain.
    for (;;) {
        if (!ChooseWheel(c))
            return;
        if (app.files.NumbersWheeled <= kMostNumbersAnalysed)
            break;
        ShowMessage(app, 10152, {.before = QFileInfo(app.files.WheelFilePath).fileName()});
    }
    if (!c.open(Windows::FrmWSampling, WheelPickNumbers{app.files.NumbersWheeled, app.lottery.HighestNumber}))
        return;
    if (!c.open(Windows::FrmWDisplay))
        return;
    c.open(Windows::FrmWDPick);
}

void randomWheelPick(CommandContext& c) {
    c.resetToolbarLook();
    if (!ChooseWheel(c))
        return;
    const int numbers = c.app.files.NumbersWheeled;
    // The question gets the wheel's count of numbers; without an answer the chain ends and no
    // window opens.
    if (const std::optional<int> highest = c.askHighestNumber(numbers))
        c.open(Windows::FrmWRPick, WheelPickNumbers{numbers, *highest});
}

void betPickFromAnalysis(CommandContext& c) {
    if (!c.guardDatabaseAndTenDraws(false))
        return;
    c.resetToolbarLook();
    if (!c.open(Windows::FrmBSampling))
        return;
    if (!c.open(Windows::FrmBDisplay))
        return;
    c.open(Windows::FrmBDPick);
}

void randomBetPick(CommandContext& c) {
    if (c.guardDatabase(10150) == CommandContext::DatabaseGuard::Stop)
        return;
    c.resetToolbarLook();
    c.open(Windows::FrmBRPick);
}

void favouriteBetPick(CommandContext& c) {
    if (c.guardDatabase(10150) == CommandContext::DatabaseGuard::Stop)
        return;
    c.resetToolbarLook();
    c.open(Windows::FrmBFPick);
}

void showPickFiles(CommandContext& c) { c.open(Windows::FrmShowPik); }

}  // namespace

void RegisterPickCommands(CommandRegistry& registry) {
    registry.add("mnu1a2", pickFilesCheck);
    registry.add("mnu1c1a", wheelPickFromAnalysis);
    registry.add("mnu1c1b", randomWheelPick);
    registry.add("mnu1c2a", betPickFromAnalysis);
    registry.add("mnu1c2b", randomBetPick);
    registry.add("mnu1c2c", favouriteBetPick);
    registry.add("mnu1c3", showPickFiles);
}
