#pragma once

#include "core/app_state.h"
#include "core/window_factory.h"
#include "core/window_names.h"

#include <QString>
#include <functional>

// What the commands need of the main window: drawing the toolbar flat, the busy pointer before a
// window opens, and a beep. Each may be left empty.
struct CommandHooks {
    std::function<void()> resetToolbarLook;
    std::function<void()> beforeWindow;
    std::function<void()> beep;
};

class CommandRegistry;

// What a menu command runs with: the application, the main window's hooks, and the guards that
// the commands of every subsystem share before their chains of windows. Windows are opened by
// their keys through the application's window factory; a window that does not exist yet counts
// as closed without a choice.
class CommandContext {
public:
    explicit CommandContext(AppState& app, CommandHooks hooks = {});

    AppState& app;

    void resetToolbarLook();
    void beforeWindow();
    void beep();

    // The menu item whose command runs now (empty outside the registry), and another item's
    // command run from within it, through the registry that runs this one.
    QString currentItem() const { return currentItem_; }
    bool runCommand(const QString& item);

    // The selection window, opened by File > Load or a guard: when it is left with Edit, the
    // lottery-information command runs next (unless it is the command that opened the window,
    // which then simply goes on). Returns how the window was left.
    Windows::LoadOutcome openSelectionWindow();

    // C: opens a window modally; true when the chain goes on afterwards: the window exists and
    // its result does not say it was closed without a choice (ChainGoesOn).
    // whenShown runs once the window is on the screen (to close a wait box, say).
    template <typename Argument, typename Result>
    bool open(const WindowKey<Argument, Result>& window, const Argument& argument = Argument(),
              std::function<void()> whenShown = {}) {
        const std::optional<Result> result = openWindow(window, argument, std::move(whenShown));
        return result && ChainGoesOn(*result);
    }
    // The same, giving the window's result (none when it does not exist).
    template <typename Argument, typename Result>
    std::optional<Result> openWindow(const WindowKey<Argument, Result>& window, const Argument& argument = Argument(),
                                     std::function<void()> whenShown = {}) {
        beforeWindow();
        return OpenWindow(app, window, argument, std::move(whenShown));
    }

    enum class DatabaseGuard { AlreadyLoaded, LoadedNow, Stop };
    // D (message 10018) and D' (message 10150): a database must be loaded; the selection window
    // is offered.
    DatabaseGuard guardDatabase(int messageNumber);
    // N: the database must hold a draw (message 10080 or 10038, then the draw entry window).
    bool guardDraws(int messageNumber);
    // T: the database must hold ten draws (message 10038, then the draw entry window when asked).
    bool guardTenDraws(bool openAddEntry);
    // S: the free space must hold the file `times` times over (message 10039).
    bool guardSpace(int times, const QString& path);
    // D, then N with the given message: true when the chain may go on. The guard pair of most
    // commands that read draws. A database loaded by D passes N like one loaded before.
    bool guardDatabaseAndDraws(int drawsMessage);
    // D, then T: the guard pair of the commands that need ten draws.
    bool guardDatabaseAndTenDraws(bool openAddEntry);

    // After a chain that may have changed the loaded database: its header is read again when a
    // database is loaded and its file is still there; a database whose file has gone, or whose
    // header can no longer be read, is unloaded without a message (the window that met the
    // problem has said so).
    void reloadAfterChain();

    // How many numbers a one-time ticket holds (`NumbersToPlay`): the lottery's balls drawn, or for
    // a Keno lottery whose fewest and most numbers played differ, the user's answer to the
    // question 10134; none when the user cancelled.
    std::optional<int> askKenoNumbers();
    // The highest number of a random wheel pick (`PickHighestNumber`), asked with 10128 and taken
    // from numbersToPlay to 99; none when the user cancelled.
    std::optional<int> askHighestNumber(int numbersToPlay);

private:
    friend class CommandRegistry;
    CommandHooks hooks_;
    const CommandRegistry* registry_ = nullptr;
    QString currentItem_;
};
