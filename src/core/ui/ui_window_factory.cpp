#include "core/ui/ui_window_factory.h"

#include <QApplication>
#include <QPointer>
#include <QTimer>

namespace {

// A window shown without waiting: closing it deletes it.
class ModelessWidget : public ModelessWindow {
public:
    explicit ModelessWidget(QWidget* window) : window_(window) {}
    ~ModelessWidget() override { close(); }
    void close() override {
        if (window_) {
            window_->close();
            window_->deleteLater();
        }
        window_.clear();
    }

private:
    QPointer<QWidget> window_;
};

}  // namespace

void UiWindowFactory::addErased(const QString& name, Erased opener) {
    if (has(name))
        throw std::logic_error("window registered twice: " + name.toStdString());
    openers_.insert(name, std::move(opener));
}

void UiWindowFactory::addModelessErased(const QString& name, ModelessErased opener) {
    if (has(name))
        throw std::logic_error("window registered twice: " + name.toStdString());
    modelessOpeners_.insert(name, std::move(opener));
}

QWidget* UiWindowFactory::parentWindow() const {
    return mainWindow_ ? mainWindow_.data() : QApplication::activeWindow();
}

QStringList UiWindowFactory::names() const {
    QStringList list = openers_.keys() + modelessOpeners_.keys();
    list.sort();
    return list;
}

std::optional<std::any> UiWindowFactory::show(const QString& name, AppState& app, const std::any& argument) {
    const auto it = openers_.constFind(name);
    if (it == openers_.constEnd())
        return std::nullopt;
    // What waits for the window to be on the screen runs once its own event loop has started.
    if (std::function<void()> whenShown = takeWhenShown())
        QTimer::singleShot(0, qApp, std::move(whenShown));
    return it.value()(app, parentWindow(), argument);
}

std::unique_ptr<ModelessWindow> UiWindowFactory::showModeless(const QString& name, AppState& app,
                                                              const std::any& argument) {
    const auto it = modelessOpeners_.constFind(name);
    if (it == modelessOpeners_.constEnd())
        return nullptr;
    QWidget* window = it.value()(app, parentWindow(), argument);
    if (!window)
        return nullptr;
    window->show();
    return std::make_unique<ModelessWidget>(window);
}
