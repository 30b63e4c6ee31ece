#pragma once

#include "core/ui/fixed_window.h"

class QCloseEvent;

// A small window that does its work by itself once shown and closes when done: the user cannot
// close it (close box, Escape) before the work has finished. It has no close box.
class WaitWindow : public FixedWindow {
    Q_OBJECT
public:
    WaitWindow(QWidget* parent, const QString& name, int widthTwips, int heightTwips);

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
