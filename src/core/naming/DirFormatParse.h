#pragma once

#include "core/naming/Notifier.h"
#include "core/naming/ParsedDirFormat.h"

// Parses a directory format such as "<Current Folder>/<Artist>/<Album>/" or
// "~/Music/<Artist>/". A `\` is read as `/`, so formats stored on Windows keep working.
// Bad input is reported through the notifier; Parse() never throws for it.
class CDirFormatParse {
public:
    CDirFormatParse(QString format, INotifier& notifier);

    // Nonzero on success, when m_parsed holds the result; on failure the user has been
    // told why and m_parsed must not be used.
    int Parse();

    // Nonzero when the fixed text before the first placeholder may be used; otherwise
    // tells the user why and returns 0.
    int IsValidRoot(const QString& fixedText) const;

    QString m_strFormat;
    CParsedDirFormat m_parsed;

private:
    int parseLevels(const QString& levels);

    INotifier& m_notifier;
};
