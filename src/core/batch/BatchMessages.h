// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/naming/Notifier.h"

#include <QList>
#include <QSet>
#include <QString>

// Gathers the messages a batch's per-file work sends ("Error in Renaming") so that each
// is shown once per batch with the number of files it concerned, instead of once per
// file and occurrence.
class BatchMessages : public INotifier {
public:
    // Messages from now on concern this file.
    void beginFile(qsizetype file) { m_file = file; }
    void message(const QString& text) override;

    // Sends each message once, in the order first sent: the text alone for one file,
    // "text (n files)" for more. Then forgets them.
    void flush(INotifier* target);

private:
    struct Entry {
        QString text;
        QSet<qsizetype> files;
    };
    QList<Entry> m_entries;
    qsizetype m_file = -1;
};
