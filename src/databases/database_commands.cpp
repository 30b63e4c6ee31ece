#include "databases/database_commands.h"

#include "core/command_context.h"
#include "core/command_registry.h"
#include "core/file_services.h"
#include "core/loaded_lottery.h"
#include "core/texts.h"
#include "databases/database_windows.h"
#include "platform/file_system.h"

#include <QFile>
#include <QFileInfo>

namespace {

// A draw database holds nine header records; LastRecord 9 means no draw.
constexpr int kNoDrawRecord = 9;

// A database loaded by the guard passes the tests that follow like one loaded before.
void addDraws(CommandContext& c) {
    if (c.guardDatabase(10018) == CommandContext::DatabaseGuard::Stop)
        return;
    if (!c.guardSpace(2, c.app.lottery.DatabasePath)) {
        c.resetToolbarLook();
        return;
    }
    c.resetToolbarLook();
    c.open(Windows::FrmAddEntry);
    c.reloadAfterChain();
}

void editDraws(CommandContext& c) {
    if (c.guardDatabase(10018) == CommandContext::DatabaseGuard::Stop)
        return;
    if (c.app.lottery.LastRecord == kNoDrawRecord) {
        ShowMessage(c.app, 10050);
        c.resetToolbarLook();
        return;
    }
    if (!c.guardSpace(2, c.app.lottery.DatabasePath)) {
        c.resetToolbarLook();
        return;
    }
    c.resetToolbarLook();
    c.open(Windows::FrmEditEntry);
    c.reloadAfterChain();
}

// The hidden command of the download folder's batch file. A script is never run by this
// program, so the command does nothing.
void updateFromDownloads(CommandContext&) {}

void editLotteryInformation(CommandContext& c) {
    AppState& app = c.app;
    // The editor never opens without its standby copy, for a database loaded by the guard too.
    if (c.guardDatabase(10018) == CommandContext::DatabaseGuard::Stop)
        return;
    const QString path = app.lottery.DatabasePath;
    if (!CopyToStandby(app, app.folders.DatabaseFolder, app.lottery.DatabaseFileSize, path, app.folders.StandbyFolder)) {
        c.resetToolbarLook();
        return;
    }
    const QString standbyCopy = app.folders.StandbyFolder + CapitalizeFirst(QFileInfo(path).fileName());
    c.resetToolbarLook();
    c.open(Windows::FrmEditData1);
    // Only the copy made here is removed; a copy left by an earlier run is never touched.
    if (QFile::exists(standbyCopy))
        app.services.fileSystem->remove(standbyCopy);
    c.reloadAfterChain();
}

// The new-database wizard: one window at a time, each handed the answers of the one before.
// Cancel anywhere ends the chain with nothing written; a saved database is not loaded.
void newDatabase(CommandContext& c) {
    c.resetToolbarLook();
    UnloadLottery(c.app);
    const std::optional<WizardResult> location = c.openWindow(Windows::FrmNewData1);
    if (!location || location->DialogCancelled)
        return;
    const std::optional<WizardResult> parameters =
        c.openWindow(ParameterWindow(location->draft.header.LotteryType), location->draft);
    if (!parameters || parameters->DialogCancelled)
        return;
    c.openWindow(Windows::FrmNewData5, parameters->draft);
}

void updatePage(CommandContext& c) {
    const QString address = DatabasesUpdateAddress(c.app);
    c.beforeWindow();
    Pause(c.app, 0.5);
    OpenDocument(c.app, 0, address, QString(), 10002, address);
}

}  // namespace

QString DatabasesUpdateAddress(const AppState& app) { return LoadText(app, 30150); }

const WindowKey<LotteryDraft, WizardResult>& ParameterWindow(int lotteryType) {
    switch (lotteryType) {
    case 1: return Windows::FrmNewData2;
    case 3: return Windows::FrmNewData4;
    default: return Windows::FrmNewData3;
    }
}

void RegisterDatabaseCommands(CommandRegistry& registry) {
    registry.add("mnu1b1a", addDraws);
    registry.add("mnu1b1b", editDraws);
    registry.add("mnu1b1c", updateFromDownloads);
    registry.add("mnu1b2", editLotteryInformation);
    registry.add("mnu1b3", newDatabase);
    registry.add("mnu1b4", updatePage);
}
