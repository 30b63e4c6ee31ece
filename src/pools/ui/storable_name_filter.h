#pragma once

#include "pools/bet_pool_entry.h"

#include <QValidator>

// A name box's filter: it keeps only the characters a pool file can hold (Windows-1252, no control
// character); the others are taken out as they are typed or pasted. Text put in by the program
// passes no filter, so the whole name is checked again at the button (IsStorableName).
class StorableNameFilter : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& input, int& pos) const override {
        QString kept;
        int keptPos = pos;
        for (int i = 0; i < input.size(); ++i) {
            if (IsStorableName(QString(input.at(i))))
                kept += input.at(i);
            else if (i < pos)
                --keptPos;
        }
        input = kept;
        pos = keptPos;
        return Acceptable;
    }
};
