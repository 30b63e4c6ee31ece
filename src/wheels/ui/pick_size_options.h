#pragma once

#include <QList>
#include <QObject>

class QButtonGroup;
class QRadioButton;
class QWidget;
struct AppState;

// The pick-size options of a wheel or game file chooser: OpPick_3 to OpPick_9, option buttons made
// on the window in two rows (3 to 6, then 7 to 9) from a top-left corner in twips, each captioned
// with its pick size and its count of files (PickSizeCaption, wheels/pick_size_counts). A click, or
// an arrow key moving the choice, picks a size: it is shown in bold type, the others in regular
// type, and picked(k) is emitted. None is chosen until the user picks one.
class PickSizeOptions : public QObject {
    Q_OBJECT
public:
    // The height the two rows take, in twips.
    static constexpr int HeightTwips = 510;

    PickSizeOptions(AppState& app, QWidget* window, int leftTwips, int topTwips);

    // The counts of pick sizes 3 to 9, in that order, written into the captions.
    void setCounts(const QList<int>& counts);
    // The option of pick size k (3 to 9).
    QRadioButton* option(int perGame) const;
    // The size chosen, 0 when none.
    int chosen() const;
    // Every option in regular type; the choice stays.
    void showRegular();
    // No option chosen, every one in regular type.
    void clearChoice();

signals:
    void picked(int perGame);

private:
    void showChosen(int perGame);

    AppState& app_;
    QButtonGroup* group_ = nullptr;
    QList<QRadioButton*> options_;
};
