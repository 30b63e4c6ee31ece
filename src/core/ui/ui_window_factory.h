#pragma once

#include "core/window_factory.h"

#include <QHash>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <stdexcept>
#include <type_traits>

// The program's window factory: opens the built windows by their keys, modally, over the main
// window. Each subsystem registers its windows through one function of its own; a key with no
// window yet opens nothing.
class UiWindowFactory : public WindowFactory {
public:
    // Registers a window: opener(app, parent, argument) shows it and returns its result. A key
    // registered twice is a fault of the program: it throws std::logic_error.
    template <typename Argument, typename Result, typename Opener>
    void add(const WindowKey<Argument, Result>& key, Opener opener) {
        static_assert(std::is_invocable_r_v<Result, Opener, AppState&, QWidget*, const Argument&>,
                      "the opener takes the window's argument and gives back its result");
        addErased(key.text(), [opener](AppState& app, QWidget* parent, const std::any& argument) -> std::any {
            const Argument* typed = std::any_cast<Argument>(&argument);
            return std::any(Result(opener(app, parent, typed ? *typed : Argument())));
        });
    }
    // Registers a dialog made from (app, parent) that takes nothing and gives nothing back: it is
    // run modally and deleted afterwards.
    template <typename Dialog>
    void addDialog(const WindowKey<>& key) {
        add(key, [](AppState& app, QWidget* parent, const NoArgument&) {
            Dialog dialog(app, parent);
            dialog.exec();
            return NoResult();
        });
    }

    // Registers a window shown without waiting: opener(app, parent, argument) makes it and shows it;
    // the handle that showModeless gives back closes it.
    template <typename Argument, typename Result, typename Opener>
    void addModeless(const WindowKey<Argument, Result>& key, Opener opener) {
        static_assert(std::is_invocable_r_v<QWidget*, Opener, AppState&, QWidget*, const Argument&>,
                      "the opener makes the window and hands it back");
        addModelessErased(key.text(), [opener](AppState& app, QWidget* parent, const std::any& argument) -> QWidget* {
            const Argument* typed = std::any_cast<Argument>(&argument);
            return opener(app, parent, typed ? *typed : Argument());
        });
    }

    bool has(const QString& name) const { return openers_.contains(name) || modelessOpeners_.contains(name); }
    QStringList names() const;
    void setMainWindow(QWidget* window) { mainWindow_ = window; }

    std::optional<std::any> show(const QString& name, AppState& app, const std::any& argument) override;
    std::unique_ptr<ModelessWindow> showModeless(const QString& name, AppState& app, const std::any& argument) override;

private:
    using Erased = std::function<std::any(AppState& app, QWidget* parent, const std::any& argument)>;
    using ModelessErased = std::function<QWidget*(AppState& app, QWidget* parent, const std::any& argument)>;
    void addErased(const QString& name, Erased opener);
    void addModelessErased(const QString& name, ModelessErased opener);
    QWidget* parentWindow() const;

    QHash<QString, Erased> openers_;
    QHash<QString, ModelessErased> modelessOpeners_;
    QPointer<QWidget> mainWindow_;
};
