#pragma once

#include "core/app_state.h"

#include <QObject>
#include <QString>
#include <optional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QWidget;

// The entry of one wheel pool player that the adding and editing windows share: the name box PN
// (Windows-1252 characters only, typed or pasted; formatted on leaving when ChkFormat is ticked),
// the wager box PW (at most 10 characters, the wager key filter), and the check boxes ChkExist
// and ChkFormat. The controls are children of the window, which places them.
class WheelPlayerBoxes : public QObject {
    Q_OBJECT
public:
    WheelPlayerBoxes(AppState& app, QWidget* window, int nameLength);

    QLineEdit* PN = nullptr;
    QLineEdit* PW = nullptr;
    QCheckBox* ChkExist = nullptr;
    QCheckBox* ChkFormat = nullptr;

    // The name check of the write commands: false after message 10083 (a blank name, or one that a
    // pool file cannot hold) with the focus in the name box.
    bool checkName();
    // The name box becomes the name as it will be stored (formatted or trimmed).
    void applyNameRule();
    // The wager as the file will hold it, shown in the box; none after message 10065 with the
    // focus in the wager box.
    std::optional<QString> readWager();
    // The duplicate test: 0 to go on, -1 when the user said No to message 10086. Without ChkExist
    // it is 0 at once; otherwise the name as it will be stored is compared with every stored
    // player's without regard to case.
    int playerExists();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    AppState& app_;
};

// A heading of the pool windows: dark red Times New Roman 9.75 with a line under it, `width`
// twips long.
QLabel* WheelHeading(QWidget* parent, const char* name, const QString& text, int left, int top, int width);
