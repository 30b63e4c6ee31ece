#pragma once

#include "core/app_state.h"

#include <QString>
#include <any>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

// What a window takes in and gives back when it needs nothing.
struct NoArgument {};
struct NoResult {};

// What a window gives back when all it tells is whether its chain of windows goes on: a chooser
// left with Load, a dialog left with OK (DialogCancelled false), or closed without a choice (true).
// A result of another type that tells the same holds a `DialogCancelled` of its own.
struct WindowChoice {
    bool DialogCancelled = true;
};

// Whether a window's result lets its chain go on: false when the result holds a DialogCancelled
// that is set, true for any other result.
template <typename Result>
bool ChainGoesOn(const Result& result) {
    if constexpr (requires { result.DialogCancelled; })
        return !result.DialogCancelled;
    else
        return true;
}

// The name of a window opened through the factory, with the types of the argument it takes and
// of the result it gives back. Each subsystem declares the keys of its windows in its own header
// (core/window_names.h for those the core asks for), so that a misspelt window fails the build
// and a caller can only hand a window what it takes.
//
// A window lives in src/<subsystem>/ui/FrmName.{h,cpp}, one class a file, with its key
// Windows::FrmName in its subsystem's *_windows.h (pools/pool_windows.h, say); a dialog derives
// from FixedWindow (core/ui/fixed_window), is made from (app, parent) or (app, argument, parent)
// and gives its key's result from windowResult().
// Its subsystem's ui/*_window_registry.cpp registers it with factory.addWindow<FrmName>(key).
// Callers open it with OpenWindow(app, key, argument), or in a command with context.open(key), and
// get the result back typed; no window reads another window's widgets.
template <typename Argument = NoArgument, typename Result = NoResult>
struct WindowKey {
    using ArgumentType = Argument;
    using ResultType = Result;
    const char* name;
    QString text() const { return QString::fromLatin1(name); }
};

// A window shown without waiting for it (a wait box); whoever opened it closes it through this
// handle, since no window closes another.
class ModelessWindow {
public:
    virtual ~ModelessWindow() = default;
    virtual void close() = 0;
};

// Opens the windows of other subsystems by name, modally. Windows not built yet are asked of it
// and it opens nothing for them.
class WindowFactory {
public:
    virtual ~WindowFactory() = default;
    // Shows the named window without waiting for it; no handle when no such window exists (yet).
    virtual std::unique_ptr<ModelessWindow> showModeless(const QString& name, AppState& app, const std::any& argument) {
        (void)name;
        (void)app;
        (void)argument;
        return nullptr;
    }
    // An action to run once the next window that show() opens is on the screen. A factory that
    // opens windows takes it (takeWhenShown) and runs it then; whatever is left when show() returns
    // runs at that moment (OpenWindow sees to it).
    void whenNextShown(std::function<void()> action) { whenShown_ = std::move(action); }
    std::function<void()> takeWhenShown() { return std::exchange(whenShown_, {}); }
    // Shows the named window modally with its argument and returns, once it is closed, what the
    // window gave back (an empty value when it gives nothing). No value at all when no such window
    // exists (yet): the chain then goes on as if the window had been closed without a choice.
    virtual std::optional<std::any> show(const QString& name, AppState& app, const std::any& argument) {
        (void)name;
        (void)app;
        (void)argument;
        return std::nullopt;
    }

private:
    std::function<void()> whenShown_;
};

// Opens a window through the application's factory: its result, or none when the window does not
// exist (yet). A window that gave no result back gives the result type's default.
// whenShown, when given, runs once the window is on the screen (or at once when there is none).
template <typename Argument, typename Result>
std::optional<Result> OpenWindow(AppState& app, const WindowKey<Argument, Result>& key,
                                 const Argument& argument = Argument(), std::function<void()> whenShown = {}) {
    WindowFactory& windows = *app.services.windows;
    if (whenShown)
        windows.whenNextShown(std::move(whenShown));
    std::optional<std::any> shown = windows.show(key.text(), app, std::any(argument));
    if (std::function<void()> left = windows.takeWhenShown())
        left();
    if (!shown)
        return std::nullopt;
    if (const Result* result = std::any_cast<Result>(&*shown))
        return *result;
    return Result();
}

// Shows a window without waiting for it: its handle, or none when the window does not exist (yet).
template <typename Argument, typename Result>
std::unique_ptr<ModelessWindow> OpenModeless(AppState& app, const WindowKey<Argument, Result>& key,
                                             const Argument& argument = Argument()) {
    return app.services.windows->showModeless(key.text(), app, std::any(argument));
}
