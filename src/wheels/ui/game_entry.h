#pragma once

#include "core/app_state.h"
#include "pools/number_boxes.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <optional>

class QLineEdit;

// The entry of one game of a wheel or game file: the number boxes N(1)..N(9) in a row, 360 twips
// apart, of which the first k (the numbers per game) are white and take numbers, the others grey
// and disabled. The wheel game adder and editor and the game file editor place one each.
//
// The boxes take digits only: a key that would type any other character, or a paste by the keys
// of a text that is not all digits, is refused with message 10062 before anything is inserted
// (keys that type no character, moves and shortcuts, pass); a change by the mouse (the context
// menu's paste, a drop) that is not all digits is taken back at once with the same message. Focus into a box selects its text; two digits
// typed move the focus on, from box k to the control the window names (setAfterLastBox); leaving
// a box writes one digit as two ("7" becomes "07").
//
// validateGame checks boxes 1..k by the shared number-box rule (pools/number_boxes) with the bound
// and the zero rule the window gives: 10056, 10023 (or 10101) and 10057, each with the focus on
// the box at fault; an accepted game is shown ascending and given back as its line: two digits a
// number, one blank apart ("01 02 03 05 07 10").
class GameEntry : public QWidget {
    Q_OBJECT
public:
    static constexpr int MaxBoxes = 9;

    // The boxes are named to a screen reader by `heading` and their place ("Change numbers 3").
    GameEntry(AppState& app, const QString& heading, QWidget* parent);

    QList<QLineEdit*> N;  // N[0] is N(1)

    // The numbers per game (k, 0..9) and the rule of a box's number; the boxes are emptied.
    void setGame(int numbersPerGame, const NumberBoxRule& rule);
    int numbersPerGame() const { return count_; }
    // Where the focus goes once box k holds two digits (the window's next control when unset).
    void setAfterLastBox(QWidget* next) { afterLast_ = next; }

    // Boxes 1..k emptied, enabled and white.
    void clear();
    // The numbers of a game (two characters each) into boxes 1..k, as the window shows a game it
    // chose; no rule runs.
    void showNumbers(const QStringList& numbers);
    // The focus into N(1), its text selected.
    void focusFirstBox();

    // The typed game checked; its line, or none after the message with the focus on the box at
    // fault.
    std::optional<QString> validateGame();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void refuse(QLineEdit* box);
    void edited(int index, const QString& text);
    void moveOn(int index);
    void focusBox(int box);

    AppState& app_;
    int count_ = 0;
    NumberBoxRule rule_;
    QPointer<QWidget> afterLast_;
    QStringList kept_;  // the last all-digit text of each box, put back over a refused change
};
