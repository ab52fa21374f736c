#pragma once

#include <QString>
#include <QStringList>

// A filename format taken apart: prefix, placeholders with the separators between them,
// and suffix. As a level of a directory format it may instead be a literal folder name.
class CParsedFormat {
public:
    QString m_strLiteral;        // folder name of a directory level without placeholders
    QStringList m_lstTags;       // placeholders in template order, with their brackets
    QStringList m_lstSeparators; // separator i stands between tag i and tag i+1
    QString m_strSuffix;         // text after the last ">"
    QString m_strPrefix;         // text before the first "<"

    friend bool operator==(const CParsedFormat&, const CParsedFormat&) = default;
};
