#pragma once

#include <QString>

// The main window's two status text boxes: the hint box `Tips` and the lottery box `Display`.
// Logic writes them through this seam; the main window shows them.
class StatusBar {
public:
    virtual ~StatusBar() = default;
    virtual void setTips(const QString& text) { tips_ = text; }
    virtual void setDisplay(const QString& text) { display_ = text; }
    virtual QString tips() const { return tips_; }
    virtual QString display() const { return display_; }

private:
    QString tips_;
    QString display_;
};
