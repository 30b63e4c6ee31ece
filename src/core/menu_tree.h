#pragma once

#include <QString>
#include <span>

// One item of the main window's menu tree: its name, the menu it stands under (empty for the
// menu bar), its caption's text number and its shortcut.
struct MenuEntry {
    const char* name;
    const char* parent;
    int text;
    const char* shortcut;
};

// The whole menu tree in display order. The module menus (`mnu1a` to `mnu1f`) and what stands
// under them are also the toolbar's pop-up menus.
std::span<const MenuEntry> MainMenuTree();
// True when some item of the tree stands under this one.
bool IsSubmenu(const QString& name);
// True when the item belongs to one of the six module menus (and so to a pop-up menu).
bool IsModuleMenuItem(const QString& name);
