#include "databases/draw_write.h"

#include "core/app_state.h"
#include "core/loaded_lottery.h"
#include "core/safe_rewrite.h"
#include "core/texts.h"
#include "databases/database_windows.h"
#include "platform/runtime_error.h"

namespace {

void ReloadQuietly(AppState& app) {
    try {
        ReloadLottery(app);
    } catch (const RuntimeError&) {
        // The window that reads the header next reports it.
    }
}

}  // namespace

bool WriteDrawUnderStandby(AppState& app, bool resort, const std::function<void()>& write) {
    StandbyCopy standby(app, app.lottery.DatabasePath);
    bool keepCopy = false;
    try {
        standby.make();
        write();
        ReloadLottery(app);
    } catch (const RuntimeError& error) {
        // Only the copy made here goes back over the database.
        try {
            standby.restore();
        } catch (const RuntimeError&) {
            keepCopy = true;
        }
        ShowChangeFailure(app, error, standby.filePath(), standby.restored());
        ReloadQuietly(app);
        if (!keepCopy)
            standby.discard();
        return false;
    }
    if (resort) {
        // The resort reads the header again; on a failure it puts back this same copy.
        const std::optional<ResortResult> resorted = OpenWindow(app, Windows::FrmRebuild, ResortArgument{&standby});
        if (resorted && !resorted->resorted) {
            try {
                standby.restore();
            } catch (const RuntimeError&) {
                keepCopy = true;
            }
        }
        ReloadQuietly(app);
    }
    if (!keepCopy)
        standby.discard();
    return true;
}
