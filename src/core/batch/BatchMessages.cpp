// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/batch/BatchMessages.h"

#include <QCoreApplication>

void BatchMessages::message(const QString& text) {
    for (Entry& entry : m_entries) {
        if (entry.text == text) {
            // The set ignores a repeat from the same file: a text sent twice for file 3 and once
            // for file 5 counts 2 files.
            entry.files.insert(m_file);
            return;
        }
    }
    m_entries.append({text, {m_file}});
}

void BatchMessages::flush(INotifier* target) {
    if (target) {
        for (const Entry& entry : m_entries) {
            const qsizetype n = entry.files.size();
            target->message(n == 1 ? entry.text
                                   : QCoreApplication::translate("BatchMessages", "%1 (%2 files)")
                                         .arg(entry.text)
                                         .arg(n));
        }
    }
    // Done for a null target too, so messages nobody was shown are dropped rather than carried
    // into the next flush.
    m_entries.clear();
}
