#pragma once

#include "core/window_factory.h"

#include <QHash>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <memory>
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
    // Registers a window class under its key, in one line: factory.addWindow<FrmX>(Windows::FrmX).
    // The window is made from (app, parent), or from (app, argument, parent) when its key takes an
    // argument, run modally and deleted once closed. A key that gives a result back reads it from
    // the window's windowResult(), whose type must be the key's result type.
    template <typename Window, typename Argument, typename Result>
    void addWindow(const WindowKey<Argument, Result>& key) {
        add(key, [](AppState& app, QWidget* parent, const Argument& argument) -> Result {
            std::unique_ptr<Window> window = makeWindow<Window>(app, parent, argument);
            window->exec();
            if constexpr (std::is_same_v<Result, NoResult>) {
                return NoResult();
            } else {
                static_assert(std::is_same_v<std::decay_t<decltype(window->windowResult())>, Result>,
                              "the window's windowResult() gives its key's result type");
                return window->windowResult();
            }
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

    // Registers a window class shown without waiting, in one line:
    // factory.addModelessWindow<FrmX>(Windows::FrmX). The window is made as addWindow makes it.
    template <typename Window, typename Argument, typename Result>
    void addModelessWindow(const WindowKey<Argument, Result>& key) {
        addModeless(key, [](AppState& app, QWidget* parent, const Argument& argument) -> QWidget* {
            return makeWindow<Window>(app, parent, argument).release();
        });
    }

    bool has(const QString& name) const { return openers_.contains(name) || modelessOpeners_.contains(name); }
    QStringList names() const;
    void setMainWindow(QWidget* window) { mainWindow_ = window; }

    std::optional<std::any> show(const QString& name, AppState& app, const std::any& argument) override;
    std::unique_ptr<ModelessWindow> showModeless(const QString& name, AppState& app, const std::any& argument) override;

private:
    template <typename Window, typename Argument>
    static std::unique_ptr<Window> makeWindow(AppState& app, QWidget* parent, const Argument& argument) {
        if constexpr (std::is_same_v<Argument, NoArgument>) {
            (void)argument;
            static_assert(std::is_constructible_v<Window, AppState&, QWidget*>,
                          "a window whose key takes nothing is made from (app, parent)");
            return std::make_unique<Window>(app, parent);
        } else {
            static_assert(std::is_constructible_v<Window, AppState&, const Argument&, QWidget*>,
                          "a window is made from (app, its key's argument, parent)");
            return std::make_unique<Window>(app, argument, parent);
        }
    }

    using Erased = std::function<std::any(AppState& app, QWidget* parent, const std::any& argument)>;
    using ModelessErased = std::function<QWidget*(AppState& app, QWidget* parent, const std::any& argument)>;
    void addErased(const QString& name, Erased opener);
    void addModelessErased(const QString& name, ModelessErased opener);
    QWidget* parentWindow() const;

    QHash<QString, Erased> openers_;
    QHash<QString, ModelessErased> modelessOpeners_;
    QPointer<QWidget> mainWindow_;
};
