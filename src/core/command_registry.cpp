#include "core/command_registry.h"

#include "core/command_context.h"
#include "core/menu_tree.h"
#include "core/texts.h"
#include "platform/runtime_error.h"

#include <QScopeGuard>
#include <stdexcept>

namespace {
bool isCommandItem(const QString& name) {
    for (const MenuEntry& entry : MainMenuTree())
        if (name == QLatin1String(entry.name))
            return !IsSubmenu(name);
    return false;
}
}  // namespace

void CommandRegistry::add(const char* item, Handler handler) {
    const QString name = QString::fromLatin1(item);
    if (!isCommandItem(name))
        throw std::logic_error(std::string("no command item of the menu tree: ") + item);
    if (handlers_.contains(name))
        throw std::logic_error(std::string("command registered twice: ") + item);
    handlers_.insert(name, std::move(handler));
}

QStringList CommandRegistry::items() const {
    QStringList names = handlers_.keys();
    names.sort();
    return names;
}

bool CommandRegistry::run(const QString& item, CommandContext& context) const {
    const auto it = handlers_.constFind(item);
    if (it == handlers_.constEnd())
        return false;
    // The context knows the command it runs, and the registry that runs it, for the commands run
    // from within this one; both are given back afterwards.
    const CommandRegistry* outerRegistry = context.registry_;
    const QString outerItem = context.currentItem_;
    context.registry_ = this;
    context.currentItem_ = item;
    const auto restore = qScopeGuard([&] {
        context.registry_ = outerRegistry;
        context.currentItem_ = outerItem;
    });
    try {
        it.value()(context);
    } catch (const RuntimeError& error) {
        // A command never leaves the main window in a broken state: an unexpected error is shown
        // and the command ends.
        context.resetToolbarLook();
        ShowErrorMessage(context.app, 10025, error);
        // A database whose file vanished meanwhile is not left loaded.
        context.reloadAfterChain();
    }
    return true;
}
