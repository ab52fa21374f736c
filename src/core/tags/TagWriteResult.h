// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// What writing fields to one tag did: whether the file changed, and a note for the user
// about anything done beyond the values asked for (a comment cut to make room).
struct TagWriteResult {
    bool changed = false;
    QString note;

    TagWriteResult& operator|=(const TagWriteResult& other) {
        changed = changed || other.changed;
        if (note.isEmpty())
            note = other.note;
        return *this;
    }
};
