// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QtGlobal>
#include <vector>

// The MP3 files a walk found, kept small enough for folders of a million files: each
// folder's path once, each name as its raw bytes in one shared buffer, about 12 bytes a
// file beside its name. The texts a load needs are made from them one file at a time.
class FoundFiles {
public:
    // Appends a file of the folder `prefix` (its path ending in '/'). The files of one
    // folder come with one and the same QString, so each folder is kept once.
    void add(const QString& prefix, QByteArrayView rawName);

    qsizetype size() const { return qsizetype(m_entries.size()); }

    // The i-th file's name and full path, as the walk would have decoded them.
    QString name(qsizetype i) const;
    QString path(qsizetype i) const;

    // Puts the files in the order the FileName column sorts them: by name, letter case
    // folded as the column folds it; files whose names fold alike keep their order.
    void sortByName();

private:
    struct Entry {
        quint32 folder;
        quint32 offset; // into m_names
        quint16 length;
        bool ascii; // the name is plain ASCII, so it folds byte by byte
    };

    QByteArray rawName(const Entry& e) const;
    bool nameLess(const Entry& a, const Entry& b) const;

    std::vector<QString> m_folders;
    QByteArray m_names;
    std::vector<Entry> m_entries;
};
