/*
 * Keeps the window open until finished_ is set: a close request arrives in closeEvent and Escape
 * in reject, so both must check it.
 */
#include "core/ui/wait_window.h"

#include <QCloseEvent>

WaitWindow::WaitWindow(QWidget* parent, const QString& name, int widthTwips, int heightTwips)
    : FixedWindow(parent, name, widthTwips, heightTwips) {
    setWindowFlag(Qt::WindowCloseButtonHint, false);
}

void WaitWindow::reject() {
    if (finished_)
        QDialog::reject();
}

void WaitWindow::closeEvent(QCloseEvent* event) {
    if (finished_)
        QDialog::closeEvent(event);
    else
        event->ignore();
}
