#pragma once

#include "core/window_factory.h"

#include <QHash>
#include <QPointer>
#include <QWidget>
#include <functional>

// The program's window factory: opens the built windows by name, modally, over the main
// window. A name with no window yet opens nothing.
class UiWindowFactory : public WindowFactory {
public:
    using Opener = std::function<void(AppState& app, QWidget* parent)>;

    UiWindowFactory();

    void add(const QString& name, Opener opener) { openers_.insert(name, std::move(opener)); }
    bool has(const QString& name) const { return openers_.contains(name); }
    void setMainWindow(QWidget* window) { mainWindow_ = window; }

    bool showWindow(const QString& name, AppState& app) override;

private:
    QHash<QString, Opener> openers_;
    QPointer<QWidget> mainWindow_;
};
