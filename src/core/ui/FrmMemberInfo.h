#pragma once

#include "core/ui/fixed_window.h"

struct AppState;
class QLabel;
class QLineEdit;

// The user information: the registered owner and organization, changed by Modify (a field that
// held a name may not be left empty), or left as they are by Close.
class FrmMemberInfo : public FixedWindow {
    Q_OBJECT
public:
    explicit FrmMemberInfo(AppState& app, QWidget* parent = nullptr);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void CmdModify_Click();
    void refuse(QLabel* caption, QLineEdit* box, const QString& value);

    AppState& app_;
    QLabel* label2_;
    QLabel* label3_;
    QLineEdit* txtOwner_;
    QLineEdit* txtOrganization_;
};
