#pragma once

#include "core/ui/fixed_window.h"

#include <QList>

struct AppState;
class LinkButton;
class QLabel;

// Other products of the maker: three products, each with its picture, name and link to its web
// page; the box at the top describes the product under the mouse (or with the focus).
class FrmProducts : public FixedWindow {
    Q_OBJECT
public:
    explicit FrmProducts(AppState& app, QWidget* parent = nullptr);

    static constexpr int ProductCount = 3;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void describe(int product);
    void openLink(int product);

    AppState& app_;
    QLabel* display_;
    QWidget* frame_;
    QList<QLabel*> images_;
    QList<QLabel*> names_;
    QList<LinkButton*> links_;
    bool pointerPlaced_ = false;
};
