#pragma once

#include "core/ui/character_filter.h"
#include "pools/bet_pool_entry.h"

// A name box's filter: it keeps only the characters a pool file can hold (Windows-1252, no control
// character). Text put in by the program passes no filter, so the whole name is checked again at
// the button (IsStorableName).
class StorableNameFilter : public CharacterFilter {
public:
    explicit StorableNameFilter(QObject* parent = nullptr)
        : CharacterFilter([](QChar c) { return IsStorableName(QString(c)); }, parent) {}
};
