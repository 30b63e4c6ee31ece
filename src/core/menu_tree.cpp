/*
 * Describes the main menu as one constant flat table and answers questions about item names.
 * Nesting exists only through the parent names: mnu1b1a names mnu1b1, which names mnu1b, then
 * mnu1, whose parent is empty. Parents stand before their children, an order that lets a menu be
 * built in a single pass and that new rows should keep. IsSubmenu works from the same rows, while
 * IsModuleMenuItem looks at the name alone.
 */
#include "core/menu_tree.h"

#include "core/texts.h"

namespace {
// Three texts serve two items each: 10508, 10543 and 10503.
constexpr MenuEntry kTree[] = {
    {"mnu0", "", Txt(10528), ""},
    {"mnu0a", "mnu0", Txt(10529), "Ctrl+L"},
    {"mnu0b", "mnu0", Txt(10548), ""},
    {"mnu0c", "mnu0", Txt(10530), ""},
    {"mnu1", "", Txt(10542), ""},
    {"mnu1a", "mnu1", Txt(10522), ""},
    {"mnu1a1", "mnu1a", Txt(10501), ""},
    {"mnu1a2", "mnu1a", Txt(10510), ""},
    {"mnu1a3", "mnu1a", Txt(10537), ""},
    {"mnu1a4", "mnu1a", Txt(10549), ""},
    {"mnu1b", "mnu1", Txt(10523), ""},
    {"mnu1b1", "mnu1b", Txt(10559), ""},
    {"mnu1b1a", "mnu1b1", Txt(10504), "Ctrl+A"},
    {"mnu1b1b", "mnu1b1", Txt(10505), "Ctrl+E"},
    {"mnu1b1c", "mnu1b1", Txt(10562), "Ctrl+D"},
    {"mnu1b2", "mnu1b", Txt(10507), ""},
    {"mnu1b3", "mnu1b", Txt(10506), ""},
    {"mnu1b4", "mnu1b", Txt(10568), ""},
    {"mnu1c", "mnu1", Txt(10524), ""},
    {"mnu1c1", "mnu1c", Txt(10560), ""},
    {"mnu1c1a", "mnu1c1", Txt(10508), ""},
    {"mnu1c1b", "mnu1c1", Txt(10509), ""},
    {"mnu1c2", "mnu1c", Txt(10561), ""},
    {"mnu1c2a", "mnu1c2", Txt(10508), ""},
    {"mnu1c2b", "mnu1c2", Txt(10563), ""},
    {"mnu1c2c", "mnu1c2", Txt(10566), ""},
    {"mnu1c3", "mnu1c", Txt(10567), ""},
    {"mnu1d", "mnu1", Txt(10525), ""},
    {"mnu1d1", "mnu1d", Txt(10550), ""},
    {"mnu1d1a", "mnu1d1", Txt(10511), ""},
    {"mnu1d1b", "mnu1d1", Txt(10502), ""},
    {"mnu1d1c", "mnu1d1", Txt(10543), ""},
    {"mnu1d1d", "mnu1d1", Txt(10503), ""},
    {"mnu1d1e", "mnu1d1", Txt(10512), ""},
    {"mnu1d1f", "mnu1d1", Txt(10547), ""},
    {"mnu1d2", "mnu1d", Txt(10551), ""},
    {"mnu1d2a", "mnu1d2", Txt(10564), ""},
    {"mnu1d2b", "mnu1d2", Txt(10543), ""},
    {"mnu1d2c", "mnu1d2", Txt(10503), ""},
    {"mnu1d3", "mnu1d", Txt(10552), ""},
    {"mnu1e", "mnu1", Txt(10526), ""},
    {"mnu1e1", "mnu1e", Txt(10553), ""},
    {"mnu1e1a", "mnu1e1", Txt(10513), ""},
    {"mnu1e1b", "mnu1e1", Txt(10516), ""},
    {"mnu1e2", "mnu1e", Txt(10554), ""},
    {"mnu1e2a", "mnu1e2", Txt(10514), ""},
    {"mnu1e2b", "mnu1e2", Txt(10515), ""},
    {"mnu1e2c", "mnu1e2", Txt(10555), ""},
    {"mnu1e3", "mnu1e", Txt(10517), ""},
    {"mnu1f", "mnu1", Txt(10527), ""},
    {"mnu1f1", "mnu1f", Txt(10556), ""},
    {"mnu1f1a", "mnu1f1", Txt(10519), ""},
    {"mnu1f1b", "mnu1f1", Txt(10558), ""},
    {"mnu1f1c", "mnu1f1", Txt(10520), ""},
    {"mnu1f1d", "mnu1f1", Txt(10521), ""},
    {"mnu1f2", "mnu1f", Txt(10557), ""},
    {"mnu1f2a", "mnu1f2", Txt(10518), ""},
    {"mnu1f2b", "mnu1f2", Txt(10545), ""},
    {"mnu2", "", Txt(10531), ""},
    {"mnu2a", "mnu2", Txt(10532), ""},
    {"mnu2b", "mnu2", Txt(10533), ""},
    {"mnu2b1", "mnu2b", Txt(10534), ""},
    {"mnu2b2", "mnu2b", Txt(10535), ""},
    {"mnu2w", "mnu2", Txt(10565), ""},
    {"mnu2y", "mnu2", Txt(10546), ""},
    {"mnu3", "", Txt(10538), ""},
    {"mnu3a", "mnu3", Txt(10539), ""},
    {"mnu3b", "mnu3", Txt(10540), ""},
    {"mnu3c", "mnu3", Txt(10536), ""},
    {"mnu3z", "mnu3", Txt(10544), ""},
};
}

// The span is a view of static data: nothing is copied, and it stays valid for the whole run.
std::span<const MenuEntry> MainMenuTree() { return kTree; }

bool IsSubmenu(const QString& name) {
    // An item counts as a submenu as soon as one row names it as parent, so adding a child row is
    // enough. For example, mnu1b1 gives true and mnu1b2 false. An empty name matches the top-level
    // rows and gives true.
    for (const MenuEntry& entry : kTree)
        if (name == QLatin1String(entry.parent))
            return true;
    return false;
}

// The length test is what excludes mnu1, which has exactly four characters. Items at every depth
// below it pass, such as mnu1b and mnu1b1a, while mnu2a fails on the prefix.
bool IsModuleMenuItem(const QString& name) {
    // The module menus are mnu1a to mnu1f; mnu1 itself is not one of them.
    return name.size() > 4 && name.startsWith(QLatin1String("mnu1"));
}
