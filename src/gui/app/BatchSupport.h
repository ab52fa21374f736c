#pragma once

#include "core/naming/Notifier.h"
#include "core/tags/TrackStore.h"

#include <QMutex>
#include <QStringList>

// Reads one file's tags, size and audio position again into its records; throws what
// the read throws.
void refreshFileRecords(TrackStore& store, qsizetype element);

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
