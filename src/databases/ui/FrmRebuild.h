#pragma once

#include "core/ui/wait_window.h"

#include "databases/database_resort.h"

#include <QDialog>

class QLabel;
struct AppState;

// The wait box of the database resort. A window that wrote a draw out of date order shows it
// modally with the standby copy it made of the database: once shown it resorts the loaded
// database by itself (databases/database_resort.h), reads the header again and closes; the user
// cannot close it. On a failure it puts back that standby copy (only that one), shows the error as
// ShowChangeFailure does (core/safe_rewrite.h) and reads the header again.
class FrmRebuild : public WaitWindow {
    Q_OBJECT
public:
    FrmRebuild(AppState& app, const ResortArgument& argument, QWidget* parent = nullptr);

    // How the resort ended; resorted stays false until it went through.
    ResortResult windowResult() const { return outcome_; }

    QLabel* Image1 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;


protected:
    void showEvent(QShowEvent* event) override;

private:
    void Form_Activate();
    void ResortDatabase();

    AppState& app_;
    StandbyCopy* standby_;
    ResortResult outcome_;
    bool started_ = false;
};
