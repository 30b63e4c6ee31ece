/*
 * Edits the text in place and reports it as Acceptable, so the box takes the filtered text instead
 * of refusing the whole edit.
 */
#include "core/ui/character_filter.h"

#include <utility>

CharacterFilter::CharacterFilter(std::function<bool(QChar)> keeps, QObject* parent)
    : QValidator(parent), keeps_(std::move(keeps)) {}

QValidator::State CharacterFilter::validate(QString& input, int& pos) const {
    QString kept;
    // With digits kept, "a1b" and pos 3 become "1" and pos 1.
    int keptPos = pos;
    for (int i = 0; i < input.size(); ++i) {
        if (keeps_(input.at(i)))
            kept += input.at(i);
        else if (i < pos)
            --keptPos;
    }
    input = kept;
    pos = keptPos;
    return Acceptable;
}
