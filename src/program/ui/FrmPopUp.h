#pragma once

#include <QHash>
#include <QWidget>

struct AppState;
class FrmMDI;
class QAction;
class QMenu;

// The holder of the toolbar's six pop-up menus, copies of the module menus of the main
// window with the same item names. It is never shown; each item runs the main window's
// handler of the same name.
class FrmPopUp : public QWidget {
    Q_OBJECT
public:
    FrmPopUp(AppState& app, FrmMDI* mainWindow);

    // Captions every item and submenu in the current language.
    void MeLangue();

    // The top-level pop-up menu of a module (`mnu1a` to `mnu1f`) or one of its submenus.
    QMenu* menu(const QString& name) const { return menus_.value(name); }
    // The item of that name (command items and submenus alike).
    QAction* action(const QString& name) const { return actions_.value(name); }

private:
    AppState& app_;
    FrmMDI* mainWindow_;
    QHash<QString, QMenu*> menus_;
    QHash<QString, QAction*> actions_;
};
