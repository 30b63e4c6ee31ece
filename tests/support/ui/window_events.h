#pragma once

// Waiting for what a window test expects by the events themselves: no timer, no polling, no
// deadline. A test whose event never comes is stopped by its CTest time limit.

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <functional>

class QWidget;

// Delivers the events as they come until done() holds; returns at once when it already holds.
void ProcessEventsUntil(const std::function<bool()>& done);

// Until the window is the active window (it has the keyboard).
void WaitUntilActive(QWidget* window);

// Until the window is exposed on the screen.
void WaitUntilExposed(QWidget* window);

// The modal windows of a chain as they come up, seen by their show events. Every modal window
// shown is recorded in `shown` by its object name. A script runs on a window from within the
// window's own event loop (never while it is being shown or filled), once the window is the
// active window and its ready test, when given, holds; it runs once each time the window comes up.
class ModalWindows : public QObject {
public:
    using Script = std::function<void(QWidget*)>;
    using Ready = std::function<bool(QWidget*)>;

    ModalWindows();
    ~ModalWindows() override;

    // The script of the windows of this name.
    void on(const QString& name, Script script, Ready ready = {});
    // The script of every window without a script of its own.
    void onEach(Script script);

    QStringList shown;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Waiting {
        QPointer<QWidget> window;
        int loopLevel;  // the level of the loop that showed it: the window's own runs deeper
        Script script;
        Ready ready;
    };
    bool isReady(const Waiting& waiting) const;
    void runReadyScripts();

    struct Named {
        QString name;
        Script script;
        Ready ready;
    };
    QList<Named> named_;
    Script each_;
    QList<Waiting> waiting_;
};

// Runs one script on each modal window as it comes up, in order; a window without a script is
// cancelled with Escape. `shown` names the windows that came up.
class WindowDriver : public ModalWindows {
public:
    explicit WindowDriver(QList<Script> scripts);

private:
    QList<Script> scripts_;
};
