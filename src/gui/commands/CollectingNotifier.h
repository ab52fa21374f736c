// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/naming/Notifier.h"

#include <QMutex>
#include <QStringList>

// Keeps the messages a batch on the worker sends until the interface thread shows them,
// each text once with the number of times it came.
class CollectingNotifier : public INotifier {
public:
    void message(const QString& text) override;
    // "text" or "text (n files)", in the order first sent.
    QStringList takeSummary();

private:
    QMutex m_mutex;
    QStringList m_texts;
    QList<int> m_counts;
};
