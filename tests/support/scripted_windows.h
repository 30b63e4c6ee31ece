#pragma once

#include "core/app_state.h"
#include "core/window_factory.h"

#include <QHash>
#include <QStringList>
#include <functional>

// A window factory for chains of windows: records every window asked for and, for the windows
// given a script, "opens" them by running the script on the application state (a chooser that
// makes a choice, a selection window that loads a database...). Windows without a script open
// nothing, as windows not built yet.
class ScriptedWindows : public WindowFactory {
public:
    using Script = std::function<void(AppState&)>;

    bool showWindow(const QString& name, AppState& app) override {
        opened << name;
        const auto it = scripts.constFind(name);
        if (it == scripts.constEnd())
            return false;
        it.value()(app);
        return true;
    }

    // A chooser that makes a choice: DialogCancelled 0, then the script's own changes.
    void choose(const QString& name, Script then = {}) {
        scripts.insert(name, [then](AppState& app) {
            app.chain.DialogCancelled = false;
            if (then)
                then(app);
        });
    }

    QHash<QString, Script> scripts;
    QStringList opened;
};
