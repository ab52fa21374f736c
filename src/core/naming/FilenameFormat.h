// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

// A filename format taken apart: prefix, placeholders with the separators between them,
// and suffix. As a level of a directory format it may instead be a literal folder name.
class FilenameFormat {
public:
    QString m_literal;        // folder name of a directory level without placeholders
    QStringList m_tags;       // placeholders in template order, with their brackets
    QStringList m_separators; // separator i stands between tag i and tag i+1
    QString m_suffix;         // text after the last ">"
    QString m_prefix;         // text before the first "<"

    friend bool operator==(const FilenameFormat&, const FilenameFormat&) = default;
};
