// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/naming/MoveObserver.h"
#include "core/naming/PathText.h"

#include <QSet>
#include <QString>
#include <QStringList>

// Notes the folders whose entries a batch's moves and folder creations change, so that
// the batch can make those names durable before it reports the files as done. Each
// change is first passed on to the observer behind it (the journal, which must record
// it before it happens), when there is one.
class FolderChanges : public MoveObserver {
public:
    explicit FolderChanges(MoveObserver* next = nullptr) : m_next(next) {}

    void aboutToCreateFolder(const QString& folder) override;
    void aboutToMove(const QString& source, const QString& target) override;
    void aboutToCreateFile(const QString& path, const QByteArray& bytes) override;
    void fileNotCreated(const QString& path) override;
    // Notes the folder that holds `path`, whose entry was created or removed.
    void noteEntryOf(const QString& path) { note(folderOf(withoutTrailingSlashes(path))); }

    // Syncs every folder noted since the last call, also after a failure, and forgets
    // them. Returns 0 or the errno of the first failure. A folder that is not there (any
    // more) holds nothing to make durable: the batch removed it, which the folder above it
    // records, or a failed move never made it.
    int syncNoted();

    const QStringList& noted() const { return m_folders; }

private:
    void note(const QString& folder);

    MoveObserver* m_next;
    QStringList m_folders; // in the order they were first noted
    QSet<QString> m_known;
};
