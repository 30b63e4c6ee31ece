/*
 * Carries the program from launch to a ready window through numbered steps, with one local counter
 * telling the error handler how far it got. The tests of step 1 return early with their own
 * outcome and leave the settings as they are. A RuntimeError that reaches the outer handler resets
 * the settings and gives a Failed result with the error's number. The later steps lean on the
 * earlier ones: first-run work needs the flag from LoadSettings and comes after MakeFolders.
 */
#include "core/startup.h"

#include "core/app_state.h"
#include "core/currency_list.h"
#include "core/help.h"
#include "core/folders.h"
#include "platform/runtime_error.h"
#include "core/settings.h"
#include "core/texts.h"
#include "platform/installation.h"
#include "platform/message_boxes.h"
#include "platform/registry_store.h"
#include "platform/single_instance.h"

void DetectWindowsVersion(AppState& app) {
    app.settings.WindowsNTFamily = true;
}

namespace {
// Leaves errorNumber at 0, for the refusals and for the Ready end alike.
StartupResult stopped(StartupOutcome outcome, int step) {
    return {outcome, step, 0};
}
}

StartupResult RunStartupSequence(AppState& app, const StartupWindow& window) {
    int step = 1;
    try {
        DetectWindowsVersion(app);
        LoadLanguage(app);
        if (!AcquireInstanceLock(InstalledProgramFolder())) {
            ShowMessage(app, 10001);
            return stopped(StartupOutcome::AlreadyRunning, step);
        }
        if (!InstallationEntryExists()) {
            ShowMessage(app, 10068, {.buttons = MsgBox::IconStop});
            return stopped(StartupOutcome::NotInstalled, step);
        }
        if (!InstalledProgramExists()) {
            ShowMessage(app, 10182, {.buttons = MsgBox::IconStop});
            return stopped(StartupOutcome::ProgramMissing, step);
        }
        if (!FolderTakesFiles(app, InstalledProgramFolder())) {
            ShowMessage(app, 30680, {.inBar = InstalledProgramFolder(), .buttons = MsgBox::IconStop});
            return stopped(StartupOutcome::FolderNotWritable, step);
        }
        // The counter moves before the call it stands for, so a throw from PrepareRegistry is
        // reported as step 2 and not as step 1.
        step = 2;
        PrepareRegistry(app);
        step = 3;
        LoadSettings(app);
        step = 4;
        MakeFolders(app);
        // An inner handler is needed here: the outer one would answer a missing list by resetting
        // every setting.
        if (app.settings.FirstRun) {
            try {
                InstallCurrencyLists(app);
            } catch (const RuntimeError&) {
                // Not worth ending the start for: the preferences say that a list is missing.
            }
        }
        try {
            InstallHelpPages(app);
        } catch (const RuntimeError&) {
            // The help then says that its page is missing; the program itself works on.
        }
        step = 5;
        if (window.showSplash)
            window.showSplash();
        step = 6;
        if (window.centre)
            window.centre();
        return stopped(StartupOutcome::Ready, step);
    } catch (const RuntimeError& error) {
        // A store that could not be read is kept as it stands before the reset writes over it.
        const QString kept = (step == 2 || step == 3) ? KeepDamagedRegistry() : QString();
        ShowMessage(app, 10180,
                    {.inBar = QString::number(step), .after = error.located(), .buttons = MsgBox::IconStop});
        ResetSettings(app);
        // Empty for a failure outside steps 2 and 3, so an error in MakeFolders shows message
        // 10180 with 4 and no second message.
        if (!kept.isEmpty())
            ShowMessage(app, 30681, {.inBar = kept, .buttons = MsgBox::IconInformation});
        return {StartupOutcome::Failed, step, error.number};
    }
}
