/*
 * Builds the hidden menus behind the toolbar buttons by filtering the shared menu tree, then
 * captions them. A chosen item passes its name to the main window's runCommand, so no command
 * logic lives here.
 */
#include "program/ui/FrmPopUp.h"

#include "core/menu_tree.h"
#include "core/texts.h"
#include "program/ui/FrmMDI.h"
#include "core/ui/menu_builder.h"

#include <QAction>
#include <QMenu>

FrmPopUp::FrmPopUp(AppState& app, FrmMDI* mainWindow) : app_(app), mainWindow_(mainWindow) {
    setObjectName(QStringLiteral("FrmPopUp"));
    hide();
    MenuBuild build;
    build.include = [](const QString& name) { return IsModuleMenuItem(name); };
    build.topParent = this;
    // The shortcuts belong to the menu bar; the pop-up copies only show them.
    build.shortcutContext = Qt::WidgetShortcut;
    build.run = [this](const QString& name) {
        if (mainWindow_)
            mainWindow_->runCommand(name);
    };
    MenuSet set = BuildMenuTree(build);
    menus_ = set.menus;
    actions_ = set.actions;
    MeLangue();
}

void FrmPopUp::MeLangue() {
    for (const MenuEntry& entry : MainMenuTree()) {
        // An entry that the build's filter left out has no action under its name, so the lookup
        // gives null.
        if (QAction* action = actions_.value(QString::fromLatin1(entry.name)))
            action->setText(LoadText(app_, entry.text));
    }
}
