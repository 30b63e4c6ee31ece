#include "wheels/wheel_commands.h"

#include "core/command_context.h"
#include "core/command_registry.h"
#include "core/file_services.h"
#include "wheels/wheel_windows.h"

#include <QCoreApplication>
#include <memory>

namespace {

// The games check shows its short window up to this many games.
constexpr int kShortGamesCheck = 100;

void gamesCheck(CommandContext& c) {
    if (!c.guardDatabaseAndDraws(10080))
        return;
    c.resetToolbarLook();
    if (!c.open(Windows::FrmGSelect, GameChooserUse::Check))
        return;
    c.open(c.app.files.GameCount <= kShortGamesCheck ? Windows::FrmGChkShort : Windows::FrmGChkLong);
}

void addGames(CommandContext& c) {
    c.resetToolbarLook();
    if (ChooseWheel(c) && c.guardSpace(2, c.app.files.WheelFilePath))
        c.open(Windows::FrmWAdd);
}

void editGames(CommandContext& c) {
    c.resetToolbarLook();
    if (ChooseWheel(c) && c.guardSpace(2, c.app.files.WheelFilePath))
        c.open(Windows::FrmWEdit);
}

void writeWheel(CommandContext& c) {
    c.resetToolbarLook();
    // A wheel written by hand has no game yet: the adder takes over on the new wheel.
    if (c.open(Windows::FrmWWrite))
        c.open(Windows::FrmWAdd);
}

void createWheel(CommandContext& c) {
    c.resetToolbarLook();
    c.open(Windows::FrmWCreate);
}

void gamesOfAWheel(CommandContext& c) {
    c.resetToolbarLook();
    if (ChooseWheel(c) && c.guardSpace(1, c.app.files.WheelFilePath))
        c.open(Windows::FrmWGames);
}

void addToGameFile(CommandContext& c) {
    c.resetToolbarLook();
    if (c.open(Windows::FrmGSelect, GameChooserUse::AddGames) && c.guardSpace(2, c.app.files.GameFilePath))
        c.open(Windows::FrmGAdd);
}

}  // namespace

bool ChooseWheel(CommandContext& context) {
    // The wait box stays up until the chooser is on the screen; the chain closes it then.
    std::shared_ptr<ModelessWindow> waitBox = OpenModeless(context.app, Windows::FrmWait);
    Pause(context.app, 0.2);
    const bool chosen = context.open(Windows::FrmWSelect, NoArgument(), [waitBox] {
        if (waitBox)
            waitBox->close();
    });
    QCoreApplication::processEvents();
    return chosen;
}

void RegisterWheelCommands(CommandRegistry& registry) {
    registry.add("mnu1a4", gamesCheck);
    registry.add("mnu1f1a", addGames);
    registry.add("mnu1f1b", editGames);
    registry.add("mnu1f1c", writeWheel);
    registry.add("mnu1f1d", createWheel);
    registry.add("mnu1f2a", gamesOfAWheel);
    registry.add("mnu1f2b", addToGameFile);
}
