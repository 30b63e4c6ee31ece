#pragma once

#include "core/app_state.h"

#include <QList>
#include <QObject>
#include <optional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QWidget;

// The entry of one set of numbers that the bet pool member windows share: the number boxes
// N(1)..N(10) and the Powerball box Pb (digits only, on to the next box after two digits, two
// digits on leaving), the wager box PW with its key filter, the player's name box PN (Windows-1252
// characters only) and the check boxes ChkExist and ChkFormat. The controls are children of the
// window, which places them; the rules work on the current bet pool (app.pool).
class SetEntryGroup : public QObject {
    Q_OBJECT
public:
    SetEntryGroup(AppState& app, QWidget* window);

    QList<QLineEdit*> N;  // N[0] is N(1)
    QLineEdit* Pb = nullptr;
    QLineEdit* PW = nullptr;
    QLineEdit* PN = nullptr;
    QCheckBox* ChkExist = nullptr;
    QCheckBox* ChkFormat = nullptr;

    // The numbers per set of the current pool (n) and whether it plays a Powerball.
    int numbersPerSet() const;
    bool powerballPool() const;

    // Where the focus goes after N(n) in a pool without a Powerball (the window's next control).
    void setAfterNumbers(QWidget* next) { afterNumbers_ = next; }
    // Where the focus goes after the Powerball box (PW unless told otherwise).
    void setAfterPowerball(QWidget* next) { afterPowerball_ = next; }

    // The places the member windows give the boxes, in twips of the window, with their headings
    // (each box named to a screen reader by its heading). N(1)..N(10) in a row 315 apart, 240
    // under their heading at (120, headingTop); returns the heading.
    QLabel* placeNumbers(const QString& labelName, const QString& heading, int headingTop);
    // Pb at boxLeft, 40 twips above the level of its caption at (left, top); with
    // onlyForPowerball both show only for a pool that plays a Powerball. Returns the caption.
    QLabel* placePowerball(const QString& labelName, const QString& caption, int left, int top, int boxLeft,
                           bool onlyForPowerball);
    // PW 240 twips under its heading at (120, headingTop), and the note on its length (1611,
    // noteName) beside it. Returns the heading.
    QLabel* placeWager(const QString& labelName, const QString& heading, int headingTop, const QString& noteName);

    // Enables N(1)..N(n), Pb and PW (white) or disables them (grey).
    void setEntryEnabled(bool enabled);
    // Empties N(1)..N(n) (and Pb with withPowerball) without running the boxes' rules.
    void clearNumbers(bool withPowerball);

    // The set check: true with PackedSet and PackedPowerball filled and the boxes sorted; false
    // after its message, with the focus on the box at fault.
    bool validateSet();
    // 0 to go on, -1 when the user chose to stop at the duplicate question (10069).
    int findDuplicateSet();
    // Fills N(1)..N(n) (and Pb) with a random set from the program's random source.
    void pickRandomSet();
    // The wager default and check: the box's value (empty or 0 become 1), or none after message
    // 10065 or 30360 with the focus in the box.
    std::optional<double> applyWagerDefault();
    // The entry checked as every member window checks it before it writes: the wager
    // (applyWagerDefault), the set (validateSet), then the duplicate question (findDuplicateSet).
    // The wager to write, or none when the entry stops there.
    std::optional<double> checkEntry();
    // Whether the name box holds a name; when it is blank, message 10083 and the focus in it.
    bool hasName();
    // The name rule: the name box formatted (ChkFormat) or trimmed.
    void applyNameRule();

    PackedText PackedSet;
    PackedText PackedPowerball;

signals:
    // The text of PN changed (also when the program sets it).
    void nameChanged(const QString& text);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLineEdit* makeBox(QWidget* window, const QString& name, int maxLength);
    void numberEdited(QLineEdit* box);
    void focusBox(int box);  // 1..n, 0 the Powerball

    AppState& app_;
    QWidget* window_;
    QWidget* afterNumbers_ = nullptr;
    QWidget* afterPowerball_ = nullptr;
};
