#pragma once

#include "core/ui/wait_window.h"

class QCloseEvent;
class QLabel;
struct AppState;

// The small wait box on the screen while the wheel chooser opens: the product's name as its
// caption, a picture, "Loading all wheel files" and "Please wait !". It has no close box and the
// user cannot close it; the chain that opened it (ChooseWheel) closes it through its handle once
// the chooser shows.
class FrmWait : public WaitWindow {
    Q_OBJECT
public:
    FrmWait(AppState& app, QWidget* parent = nullptr);

    QLabel* Image1 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;

protected:
    // Only the program closes it (its handle): the window system's close and Escape do nothing.
    void closeEvent(QCloseEvent* event) override;
};
