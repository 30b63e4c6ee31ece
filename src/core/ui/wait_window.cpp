#include "core/ui/wait_window.h"

#include <QCloseEvent>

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
