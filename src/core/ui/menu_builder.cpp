/*
 * Turns the flat list of menu entries into menus and actions, found later by name in the returned
 * set. Each entry looks up its parent among the menus already made, so a parent must come before
 * its children in the tree.
 */
#include "core/ui/menu_builder.h"

#include "core/menu_tree.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>

MenuSet BuildMenuTree(const MenuBuild& build) {
    MenuSet set;
    for (const MenuEntry& entry : MainMenuTree()) {
        const QString name = QString::fromLatin1(entry.name);
        if (build.include && !build.include(name))
            continue;
        // Null for an entry without a parent or whose parent was left out; a submenu then goes to
        // addTopLevel.
        QMenu* parentMenu = set.menus.value(QString::fromLatin1(entry.parent));
        if (IsSubmenu(name)) {
            auto* menu = new QMenu(parentMenu ? static_cast<QWidget*>(parentMenu) : build.topParent);
            menu->setObjectName(name);
            menu->menuAction()->setObjectName(name);
            if (parentMenu)
                parentMenu->addMenu(menu);
            else if (build.addTopLevel)
                build.addTopLevel(menu);
            set.menus.insert(name, menu);
            set.actions.insert(name, menu->menuAction());
            continue;
        }
        // A command needs its parent menu in the set, so an include that keeps a command must keep
        // its menu too.
        auto* action = new QAction(parentMenu);
        action->setObjectName(name);
        if (entry.shortcut[0] != '\0') {
            action->setShortcut(QKeySequence(QString::fromLatin1(entry.shortcut)));
            action->setShortcutContext(build.shortcutContext);
        }
        if (name == QLatin1String("mnu1b1c"))
            action->setVisible(false);
        parentMenu->addAction(action);
        set.actions.insert(name, action);
        // The function and the name are copied into the connection, as the action outlives build.
        if (build.run)
            QObject::connect(action, &QAction::triggered, action, [run = build.run, name] { run(name); });
    }
    return set;
}
