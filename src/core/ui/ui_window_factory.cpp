#include "core/ui/ui_window_factory.h"

#include <QApplication>

void UiWindowFactory::addErased(const QString& name, Erased opener) {
    if (openers_.contains(name))
        throw std::logic_error("window registered twice: " + name.toStdString());
    openers_.insert(name, std::move(opener));
}

QStringList UiWindowFactory::names() const {
    QStringList list = openers_.keys();
    list.sort();
    return list;
}

std::optional<std::any> UiWindowFactory::show(const QString& name, AppState& app, const std::any& argument) {
    const auto it = openers_.constFind(name);
    if (it == openers_.constEnd())
        return std::nullopt;
    QWidget* parent = mainWindow_ ? mainWindow_.data() : QApplication::activeWindow();
    return it.value()(app, parent, argument);
}
