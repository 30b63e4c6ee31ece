#pragma once

#include <QDialog>

class QCloseEvent;

// A small window that does its work by itself once shown and closes when done: the user cannot
// close it (close box, Escape) before the work has finished.
class WaitWindow : public QDialog {
    Q_OBJECT
public:
    using QDialog::QDialog;

public slots:
    void reject() override;

protected:
    // The work is done: the window may close from now on.
    void finish() { finished_ = true; }
    bool finished() const { return finished_; }
    void closeEvent(QCloseEvent* event) override;

private:
    bool finished_ = false;
};
