// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/commands/CollectingNotifier.h"

#include <QCoreApplication>

// Gathers messages under a mutex, since they arrive on one thread and are taken on another.
// m_texts and m_counts run in parallel: "a", "b", "a" gives counts 2 and 1, and the summary reads
// "a (2 files)", "b". Taking it empties both.
void CollectingNotifier::message(const QString& text) {
    QMutexLocker lock(&m_mutex);
    const qsizetype at = m_texts.indexOf(text);
    if (at < 0) {
        m_texts.append(text);
        m_counts.append(1);
    } else {
        ++m_counts[at];
    }
}

QStringList CollectingNotifier::takeSummary() {
    QMutexLocker lock(&m_mutex);
    QStringList out;
    for (qsizetype i = 0; i < m_texts.size(); ++i) {
        const QString text = m_texts[i].trimmed();
        out.append(m_counts[i] > 1
                       ? QCoreApplication::translate("CollectingNotifier", "%1 (%2 files)")
                             .arg(text)
                             .arg(m_counts[i])
                       : text);
    }
    m_texts.clear();
    m_counts.clear();
    return out;
}
