#pragma once

#include "core/ui/fixed_window.h"

#include <QList>

struct AppState;
class QComboBox;
class QPushButton;

// The database download window of the first run: the lottery databases that the update service
// offers, region by region (the lists only inform), and Download, which opens the service's web
// page and closes the window.
class FrmWebsite : public FixedWindow {
    Q_OBJECT
public:
    explicit FrmWebsite(AppState& app, QWidget* parent = nullptr);

    // The names of a region's list (0 Australia, 1 Canada, 2 Europe, 3 U.S.A., 4 World), without
    // its title.
    static const QStringList& RegionLotteries(int region);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void CmdWebsite_Click();

    AppState& app_;
    QList<QComboBox*> lists_;
    QPushButton* cmdWebsite_;
};
