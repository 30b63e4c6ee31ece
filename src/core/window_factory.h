#pragma once

#include <QString>

struct AppState;

// Opens the windows of other subsystems by name (`FrmLoad`, `FrmSetup`, ...), modally.
// Windows not built yet are asked of it and it opens nothing for them.
class WindowFactory {
public:
    virtual ~WindowFactory() = default;
    // Shows the named window modally and returns once it is closed. Returns false when no
    // such window exists (yet); the chain then goes on as if the window had been closed.
    virtual bool showWindow(const QString& name, AppState& app) {
        (void)name;
        (void)app;
        return false;
    }
};
