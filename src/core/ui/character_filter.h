#pragma once

#include <QValidator>

#include <functional>

// A text box's filter that keeps only the characters `keeps` accepts: the others are taken out as
// they are typed or pasted, and the cursor stays after the same kept character. Text the program
// puts in passes no filter, so a window checks the whole text again at its button.
class CharacterFilter : public QValidator {
public:
    CharacterFilter(std::function<bool(QChar)> keeps, QObject* parent = nullptr);
    State validate(QString& input, int& pos) const override;

private:
    std::function<bool(QChar)> keeps_;
};
