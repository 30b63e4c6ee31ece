/*
 * Builds hidden copies of the module menus from MainMenuTree(), to be shown as pop-ups. Menus and
 * actions are kept by entry name, and a chosen action passes that name to the main window's
 * runCommand. MeLangue sets the texts, at the end of construction and again whenever it is called.
 */
#include "core/ui/FrmPopUp.h"

#include "core/menu_tree.h"
#include "core/texts.h"
#include "core/ui/FrmMDI.h"

#include <QAction>
#include <QMenu>

FrmPopUp::FrmPopUp(AppState& app, FrmMDI* mainWindow) : app_(app), mainWindow_(mainWindow) {
    setObjectName(QStringLiteral("FrmPopUp"));
    hide();
    for (const MenuEntry& entry : MainMenuTree()) {
        const QString name = QString::fromLatin1(entry.name);
        if (!IsModuleMenuItem(name))
            continue;
        // A parent is found only if its entry came earlier in the tree, because menus_ is filled
        // as the loop goes.
        const QString parentName = QString::fromLatin1(entry.parent);
        QMenu* parentMenu = menus_.value(parentName);
        if (IsSubmenu(name)) {
            auto* menu = new QMenu(parentMenu ? static_cast<QWidget*>(parentMenu) : this);
            menu->setObjectName(name);
            menu->menuAction()->setObjectName(name);
            if (parentMenu)
                parentMenu->addMenu(menu);
            menus_.insert(name, menu);
            actions_.insert(name, menu->menuAction());
            continue;
        }
        auto* action = new QAction(parentMenu);
        action->setObjectName(name);
        if (entry.shortcut[0] != '\0') {
            action->setShortcut(QKeySequence(QString::fromLatin1(entry.shortcut)));
            // The shortcuts belong to the menu bar; the pop-up copies only show them.
            action->setShortcutContext(Qt::WidgetShortcut);
        }
        // The hidden item keeps its place, text and connection.
        if (name == QLatin1String("mnu1b1c"))
            action->setVisible(false);
        parentMenu->addAction(action);
        actions_.insert(name, action);
        connect(action, &QAction::triggered, this, [this, name] {
            if (mainWindow_)
                mainWindow_->runCommand(name);
        });
    }
    MeLangue();
}

void FrmPopUp::MeLangue() {
    for (const MenuEntry& entry : MainMenuTree()) {
        // Entries left out by the constructor have no action and are skipped.
        if (QAction* action = actions_.value(QString::fromLatin1(entry.name)))
            action->setText(LoadText(app_, entry.text));
    }
}
