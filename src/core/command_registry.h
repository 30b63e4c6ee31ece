#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <functional>

class CommandContext;

// The commands of the menu items, by item name (`mnu1a1`...). Each subsystem registers the
// commands of its own chains through one function of its own; the main window adds its window
// commands and dispatches every item of the menu tree, menu bar and pop-ups alike, through here.
//
// A command is a function void (CommandContext&) in its subsystem's *_commands.cpp, registered by
// its menu item's name in that file's Register...Commands; the item must be a command item of the
// menu tree (core/menu_tree.cpp). The guards the commands share (D, D', N, T, S, C, the Keno and
// highest-number questions) are members of CommandContext. The main window adds only its own
// window commands.
class CommandRegistry {
public:
    using Handler = std::function<void(CommandContext&)>;

    // Registers the command of a menu item. A name that is no command item of the menu tree, or
    // one registered already, is a fault of the program: it throws std::logic_error.
    void add(const char* item, Handler handler);

    bool contains(const QString& item) const { return handlers_.contains(item); }
    QStringList items() const;

    // Runs the command of the item; false when the item has none. An unexpected run-time error
    // inside the command is shown (message 10025) and ends the command: the main window stays
    // usable.
    bool run(const QString& item, CommandContext& context) const;

private:
    QHash<QString, Handler> handlers_;
};
