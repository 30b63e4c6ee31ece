#pragma once

#include "databases/lottery_parameters.h"
#include "databases/ui/prize_grid.h"
#include "databases/ui/wizard_window.h"

#include <QList>
#include <optional>

class QKeyEvent;
class QLabel;
class QLineEdit;

// What a key pressed in a number box does: passes (digits, Backspace, moves, shortcuts such as a
// paste), moves the focus on as Tab does (Enter), or is refused (any other character; it never
// reaches the box). The boxes ask it in an event filter; pasted text passes and is refused (10021)
// by the checks at Next.
enum class NumberKey { Pass, MoveOn, Refused };
NumberKey ClassifyNumberKey(const QKeyEvent* event);

// A number box of the parameter pages: white, Times New Roman 9.75, one line of at most
// `characters`; named for a screen reader by its question, its hint as the description.
QLineEdit* MakeNumberBox(QWidget* parent, const QString& name, int left, int top, int characters, bool rightAligned);
// The question over a box and the hint at its right.
QLabel* MakeQuestion(QWidget* parent, const QString& name, const QString& text, QLineEdit* box);
QLabel* MakeHint(QWidget* parent, const QString& name, const QString& text, QLineEdit* box);

// Shows why the boxes were refused (beep, exclamation, title 51) and puts the box right: its text
// put back where the refusal says, the focus on it, its text selected where the refusal says.
void ShowParameterRefusal(AppState& app, const ParameterRefusal& refusal, QLineEdit* box);

// The parameter window of a lottery type in the new-database wizard (FrmNewData2 Keno,
// FrmNewData3 Lotto, FrmNewData4 Powerball): step 1 asks for the numbers and limits on `Back1`,
// step 2 for the prize structure on the grid `Back2`; its Next hands the answers on to the draw
// days. Nothing is written to disk.
class ParameterWindow : public WizardWindow {
    Q_OBJECT
public:
    // One box of step 1: its name, place (twips in Back1), question, hint, width in characters,
    // alignment and default text.
    struct NumberBoxLayout {
        const char* name;
        int left;
        int top;
        int question;
        int hint;
        int characters;
        bool rightAligned;
        const char* defaultText;
    };

    QWidget* Back1 = nullptr;
    PrizeStructureGrid* Back2 = nullptr;
    // The boxes in the order of the window's table (TxtNum, TxtMax, then the type's own).
    QList<QLineEdit*> boxes;
    QLineEdit* box(const QString& name) const;

protected:
    ParameterWindow(AppState& app, const LotteryDraft& draft, const QString& name, PrizeStructureGrid::Kind grid,
                    const QList<NumberBoxLayout>& boxLayouts, QWidget* parent);

    // Step 1's check of the boxes' texts (the header takes each value as its test passes), the
    // grid made selectable once it passed, and step 2's collection of the flags with its refusal.
    virtual std::optional<ParameterRefusal> checkParameters(const QStringList& texts) = 0;
    virtual void enableCells() = 0;
    virtual std::optional<int> collectFlags() = 0;

    void runStep(int step) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    // Sets the tab order (which Enter follows) of the boxes.
    void setBoxOrder(const QList<QLineEdit*>& order);

private:
    void SetParameterDefaults();
    void acceptParameters();
    void collect();

    QList<NumberBoxLayout> boxLayouts_;
};
