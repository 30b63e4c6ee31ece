#include "core/ui/ui_window_factory.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <memory>
#include <utility>

namespace {

// Runs an action once, from the event loop, after the next window is shown (a window that lets
// events run while it is being built is not on the screen yet), or when run() is called first.
class WhenShown : public QObject {
public:
    explicit WhenShown(std::function<void()> action) : action_(std::make_shared<std::function<void()>>(std::move(action))) {
        qApp->installEventFilter(this);
    }
    ~WhenShown() override { qApp->removeEventFilter(this); }
    // Runs the action now unless it ran already.
    void run() {
        if (std::function<void()> action = std::exchange(*action_, {}))
            action();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show && watched->isWidgetType()) {
            const auto* widget = static_cast<QWidget*>(watched);
            const Qt::WindowType type = widget->windowType();
            if (widget->isWindow() && type != Qt::Popup && type != Qt::ToolTip && type != Qt::SplashScreen) {
                qApp->removeEventFilter(this);
                std::weak_ptr<std::function<void()>> pending = action_;
                QTimer::singleShot(0, qApp, [pending] {
                    if (const auto action = pending.lock())
                        if (std::function<void()> now = std::exchange(*action, {}))
                            now();
                });
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::shared_ptr<std::function<void()>> action_;
};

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
    // What waits for the window to be on the screen runs once it is shown, from the event loop;
    // when no window showed, it runs as the window's opener returns.
    std::unique_ptr<WhenShown> whenShown;
    if (std::function<void()> action = takeWhenShown())
        whenShown = std::make_unique<WhenShown>(std::move(action));
    std::any result = it.value()(app, parentWindow(), argument);
    if (whenShown)
        whenShown->run();
    return result;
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
