/*
 * Gives the menu commands their common checks and questions, and lets one command run another or
 * open windows. A database or draw guard that fails shows its message and resets the toolbar, and
 * may then open a window where the user can supply what is lacking. Only guardDatabase can still
 * pass after that; the two draw guards return false even if draws were just added, so the command
 * has to be started again. The database guard comes before the draw guards, which read LastRecord
 * of the loaded lottery.
 */
#include "core/command_context.h"

#include "core/command_registry.h"
#include "core/file_services.h"
#include "core/formatting.h"
#include "core/loaded_lottery.h"
#include "core/texts.h"
#include "core/window_names.h"
#include "platform/message_boxes.h"
#include "platform/runtime_error.h"

#include <QFileInfo>

namespace {
// The menu item of the lottery-information editor, which the selection window's Edit asks for.
constexpr const char* kEditInformationItem = "mnu1b2";
// A draw database holds nine header records; LastRecord 9 means no draw, below 19 fewer than ten.
constexpr int kNoDrawRecord = 9;
constexpr int kTenDrawsRecord = 19;
}  // namespace

CommandContext::CommandContext(AppState& app_, CommandHooks hooks) : app(app_), hooks_(std::move(hooks)) {}

void CommandContext::resetToolbarLook() {
    if (hooks_.resetToolbarLook)
        hooks_.resetToolbarLook();
}

void CommandContext::beforeWindow() {
    if (hooks_.beforeWindow)
        hooks_.beforeWindow();
}

void CommandContext::beep() {
    if (hooks_.beep)
        hooks_.beep();
}

// The registry pointer is set only while CommandRegistry::run is at work; without it, or for an
// item with no command, the result is false. A nested run puts currentItem_ back when it ends.
bool CommandContext::runCommand(const QString& item) {
    return registry_ && registry_->run(item, *this);
}

Windows::LoadOutcome CommandContext::openSelectionWindow() {
    const Windows::LoadOutcome outcome = openWindow(Windows::FrmLoad).value_or(Windows::LoadOutcome::Closed);
    // The lottery-information editor of the database just loaded, once; the command that is that
    // editor's own simply goes on with it.
    if (outcome == Windows::LoadOutcome::Edit && currentItem_ != QLatin1String(kEditInformationItem))
        runCommand(QLatin1String(kEditInformationItem));
    // The outcome stays Edit even after the editor command has run, so a caller can still tell how
    // the window was left.
    return outcome;
}

CommandContext::DatabaseGuard CommandContext::guardDatabase(int messageNumber) {
    if (!app.lottery.DatabasePath.isEmpty())
        return DatabaseGuard::AlreadyLoaded;
    // Any number other than 10150 falls back to 10018.
    ShowMessage(app, messageNumber == 10150 ? 10150 : 10018);
    resetToolbarLook();
    openSelectionWindow();
    // The path decides, not the window's outcome: leaving the window without a loaded database
    // gives Stop, whichever way it was closed.
    return app.lottery.DatabasePath.isEmpty() ? DatabaseGuard::Stop : DatabaseGuard::LoadedNow;
}

bool CommandContext::guardDraws(int messageNumber) {
    if (app.lottery.LastRecord != kNoDrawRecord)
        return true;
    ShowMessage(app, messageNumber == 10080 ? 10080 : 10038);
    resetToolbarLook();
    open(Windows::FrmAddEntry);
    return false;
}

bool CommandContext::guardTenDraws(bool openAddEntry) {
    if (app.lottery.LastRecord >= kTenDrawsRecord)
        return true;
    ShowMessage(app, 10038);
    resetToolbarLook();
    if (openAddEntry)
        open(Windows::FrmAddEntry);
    return false;
}

bool CommandContext::guardSpace(int times, const QString& path) {
    // The qint64 length makes the product 64 bits wide: a file of 1,500,000,000 bytes taken twice
    // needs 3,000,000,000, more than a 32-bit int holds. A missing file counts as size 0.
    const qint64 length = QFileInfo(path).size();
    return CheckDiskSpace(app, length * times, QFileInfo(path).fileName(), 10039);
}

bool CommandContext::guardDatabaseAndDraws(int drawsMessage) {
    // LoadedNow goes on to the draw test like AlreadyLoaded; after Stop the draw guard is not run,
    // so its message does not follow the first one.
    return guardDatabase(10018) != DatabaseGuard::Stop && guardDraws(drawsMessage);
}

bool CommandContext::guardDatabaseAndTenDraws(bool openAddEntry) {
    return guardDatabase(10018) != DatabaseGuard::Stop && guardTenDraws(openAddEntry);
}

void CommandContext::reloadAfterChain() {
    if (app.lottery.DatabasePath.isEmpty())
        return;
    // A missing file is unloaded without trying to read it; a reload that throws ends the same
    // way, so no half-read header stays in use.
    if (!QFileInfo(app.lottery.DatabasePath).isFile()) {
        UnloadLottery(app);
        return;
    }
    try {
        ReloadLottery(app);
    } catch (const RuntimeError&) {
        UnloadLottery(app);
    }
}

std::optional<int> CommandContext::askKenoNumbers() {
    const LoadedLottery& lottery = app.lottery;
    if (lottery.LotteryType != 1)
        return lottery.BallsDrawn;
    if (lottery.MinPlay == lottery.MaxPlay)
        return lottery.MaxPlay;
    for (;;) {
        const QString answer = AskText(app, 10134,
                                       {.inBar = QString::number(lottery.MinPlay),
                                        .after = QString::number(lottery.MaxPlay),
                                        .answer = QStringLiteral("10")});
        if (answer.trimmed().isEmpty())
            return std::nullopt;
        const std::optional<double> value = ParsePlainNumber(answer, app.settings.DecimalSeparator);
        // The range is tested before rounding: with limits 2 and 10, an answer of 10.4 is refused
        // rather than rounded to 10. Text that is no number also leads to the beep and the
        // question again.
        if (value && *value >= lottery.MinPlay && *value <= lottery.MaxPlay)
            return int(RoundHalfEven(*value));
        beep();
    }
}

std::optional<int> CommandContext::askHighestNumber(int numbersToPlay) {
    for (;;) {
        // Without a database there is no highest number to offer, so 49 stands in. The default is
        // offered afresh each time the question returns, not the refused answer.
        const QString defaultAnswer = app.lottery.DatabasePath.isEmpty() ? QStringLiteral("49")
                                                                         : QString::number(app.lottery.HighestNumber);
        const QString answer = AskText(app, 10128, {.answer = defaultAnswer});
        if (answer.trimmed().isEmpty())
            return std::nullopt;
        const std::optional<double> value = ParsePlainNumber(answer, app.settings.DecimalSeparator);
        // Here too the limits apply to the unrounded value: 99.4 is refused although it would
        // round to 99.
        if (value && *value >= numbersToPlay && *value <= 99)
            return int(RoundHalfEven(*value));
        ShowMessage(app, 10129, {.inBar = QString::number(app.files.NumbersWheeled)});
    }
}
