#pragma once

#include "core/app_state.h"

#include <QString>
#include <any>
#include <optional>

// What a window takes in and gives back when it needs nothing.
struct NoArgument {};
struct NoResult {};

// The name of a window opened through the factory, with the types of the argument it takes and
// of the result it gives back. Each subsystem declares the keys of its windows in its own header
// (core/window_names.h for those the core asks for), so that a misspelt window fails the build
// and a caller can only hand a window what it takes.
template <typename Argument = NoArgument, typename Result = NoResult>
struct WindowKey {
    using ArgumentType = Argument;
    using ResultType = Result;
    const char* name;
    QString text() const { return QString::fromLatin1(name); }
};

// Opens the windows of other subsystems by name, modally. Windows not built yet are asked of it
// and it opens nothing for them.
class WindowFactory {
public:
    virtual ~WindowFactory() = default;
    // Shows the named window modally with its argument and returns, once it is closed, what the
    // window gave back (an empty value when it gives nothing). No value at all when no such window
    // exists (yet): the chain then goes on as if the window had been closed without a choice.
    virtual std::optional<std::any> show(const QString& name, AppState& app, const std::any& argument) {
        (void)name;
        (void)app;
        (void)argument;
        return std::nullopt;
    }
};

// Opens a window through the application's factory: its result, or none when the window does not
// exist (yet). A window that gave no result back gives the result type's default.
template <typename Argument, typename Result>
std::optional<Result> OpenWindow(AppState& app, const WindowKey<Argument, Result>& key,
                                 const Argument& argument = Argument()) {
    std::optional<std::any> shown = app.services.windows->show(key.text(), app, std::any(argument));
    if (!shown)
        return std::nullopt;
    if (const Result* result = std::any_cast<Result>(&*shown))
        return *result;
    return Result();
}
