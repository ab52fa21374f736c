#pragma once

#include "core/naming/Notifier.h"
#include "core/naming/ParsedFormat.h"

// Parses a filename format such as "<Artist> - <Title>". Bad input is reported to the
// user through the notifier at the point it is found; Parse() never throws for it.
class CFormatParse {
public:
    CFormatParse(QString format, INotifier& notifier);

    // Nonzero on success, when m_parsed holds the result. On failure the user has been
    // told why and m_parsed must not be used (its lists are empty).
    int Parse();

    bool IsKnownTag(const QString& tag) const;

    // Nonzero for a text that may serve as prefix, suffix or separator; otherwise tells
    // the user why and returns 0.
    int IsValidSeparator(const QString& text) const;

    CParsedFormat m_parsed;
    QString m_strFormat;

private:
    int fail();

    INotifier& m_notifier;
};
