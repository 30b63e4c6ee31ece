#pragma once

#include <QHash>
#include <QString>
#include <functional>

class QAction;
class QMenu;
class QWidget;

// The menus and items made from the menu tree, by item name (`mnu1a`, `mnu1a1`, ...).
struct MenuSet {
    QHash<QString, QMenu*> menus;      // every submenu
    QHash<QString, QAction*> actions;  // every item: command items and submenus' own actions
};

struct MenuBuild {
    // The items to make; every item of the tree when empty.
    std::function<bool(const QString& name)> include;
    // Parent of the menus that have no parent in the set, and what places them (a menu bar).
    QWidget* topParent = nullptr;
    std::function<void(QMenu* menu)> addTopLevel;
    // How far the items' shortcuts reach.
    Qt::ShortcutContext shortcutContext = Qt::WindowShortcut;
    // What a command item does when chosen.
    std::function<void(const QString& name)> run;
};

// Makes the items of the menu tree in its order: a menu for each item that has items under it,
// an action with its shortcut for each command. The update item of the download folder is made
// hidden, which also keeps its shortcut out of reach.
MenuSet BuildMenuTree(const MenuBuild& build);
