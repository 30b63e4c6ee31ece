/*
 * Blocks a test until a condition holds and runs scripts on modal windows from inside their own
 * event loops. An application-wide event filter notes a modal window at its Show event and queues
 * an entry for it. Whenever the event dispatcher is about to block, the queued entries are tested,
 * and the ready ones are posted to their windows as events. The application object must exist
 * before a watcher is made, as both the filter and the dispatcher connection hang on it.
 */
#include "support/ui/window_events.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QEvent>
#include <QTest>
#include <QThread>
#include <QWidget>
#include <QWindow>

void ProcessEventsUntil(const std::function<bool()>& done) {
    // The condition is asked again after each batch of events, so it has to be changed by an
    // event; otherwise the call sleeps on.
    while (!done())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

void WaitUntilActive(QWidget* window) {
    ProcessEventsUntil([window] { return QApplication::activeWindow() == window->window(); });
}

void WaitUntilExposed(QWidget* window) {
    ProcessEventsUntil([window] {
        // The native handle is null until the window has been created on the platform.
        const QWindow* handle = window->window()->windowHandle();
        return handle && handle->isExposed();
    });
}

ModalWindows::ModalWindows() {
    qApp->installEventFilter(this);
    // A waiting loop goes round once it has delivered every event it had: the time to look
    // whether a window has come up and settled.
    connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, this,
            &ModalWindows::runReadyScripts);
}

ModalWindows::~ModalWindows() { qApp->removeEventFilter(this); }

void ModalWindows::on(const QString& name, Script script, Ready ready) {
    named_.append({name, std::move(script), std::move(ready)});
}

void ModalWindows::onEach(Script script) { each_ = std::move(script); }

bool ModalWindows::eventFilter(QObject* watched, QEvent* event) {
    // Spontaneous show events come from the window system, for instance on restoring a minimized
    // window, and do not count as coming up again.
    if (event->type() != QEvent::Show || event->spontaneous() || !watched->isWidgetType())
        return false;
    auto* window = static_cast<QWidget*>(watched);
    if (!window->isWindow() || !window->isModal())
        return false;
    shown << window->objectName();
    // Taken while the window is being shown, before its own loop starts: shown by exec() from
    // level 0, it can be ready at level 1 at the earliest.
    const int level = QThread::currentThread()->loopLevel();
    for (const Named& n : named_) {
        if (n.name == window->objectName()) {
            // The first entry with a matching name wins, and the general script is then not used.
            waiting_.append({window, level, n.script, n.ready});
            return false;
        }
    }
    if (each_)
        waiting_.append({window, level, each_, {}});
    return false;
}

bool ModalWindows::isReady(const Waiting& waiting) const {
    QWidget* window = waiting.window;
    return window && window->isVisible() && QThread::currentThread()->loopLevel() > waiting.loopLevel &&
           QApplication::activeWindow() == window && (!waiting.ready || waiting.ready(window));
}

void ModalWindows::runReadyScripts() {
    // The index moves on only past an entry that stays, since removing one shifts the next into
    // its place.
    for (qsizetype i = 0; i < waiting_.size();) {
        if (!waiting_[i].window) {
            waiting_.removeAt(i);
            continue;
        }
        if (!isReady(waiting_[i])) {
            ++i;
            continue;
        }
        // The script runs as an event of the window's loop, not from inside the dispatcher.
        Waiting ready = waiting_.takeAt(i);
        QWidget* window = ready.window;
        QMetaObject::invokeMethod(
            window,
            [self = QPointer<ModalWindows>(this), ready] {
                // The watcher may be destroyed between posting and delivery. If the window goes
                // first, Qt drops the call, because the window is its context object.
                if (!self)
                    return;
                // Asked again because focus or visibility may have changed since posting; an entry
                // no longer ready goes back to the queue for a later round.
                if (self->isReady(ready))
                    ready.script(ready.window);
                else
                    self->waiting_.append(ready);
            },
            Qt::QueuedConnection);
    }
}

WindowDriver::WindowDriver(QList<Script> scripts) : scripts_(std::move(scripts)) {
    onEach([this](QWidget* window) {
        if (scripts_.isEmpty())
            QTest::keyClick(window, Qt::Key_Escape);
        else
            scripts_.takeFirst()(window);
    });
}
