#include "core/ui/ui_window_factory.h"

#include "core/ui/FrmCheck.h"
#include "core/ui/FrmTip.h"

#include <QApplication>

namespace {
// Runs a dialog of type T modally and deletes it afterwards.
template <typename T>
UiWindowFactory::Opener modal() {
    return [](AppState& app, QWidget* parent) {
        T dialog(app, parent);
        dialog.exec();
    };
}
}

UiWindowFactory::UiWindowFactory() {
    add(QStringLiteral("FrmCheck"), modal<FrmCheck>());
    add(QStringLiteral("FrmTip"), modal<FrmTip>());
}

bool UiWindowFactory::showWindow(const QString& name, AppState& app) {
    const auto it = openers_.constFind(name);
    if (it == openers_.constEnd())
        return false;
    QWidget* parent = mainWindow_ ? mainWindow_.data() : QApplication::activeWindow();
    it.value()(app, parent);
    return true;
}
