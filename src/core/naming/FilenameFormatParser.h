#pragma once

#include "core/naming/FilenameFormat.h"
#include "core/naming/Notifier.h"

// Parses a filename format such as "<Artist> - <Title>". Bad input is reported to the
// user through the notifier at the point it is found; parse() never throws for it.
class FilenameFormatParser {
public:
    FilenameFormatParser(QString format, INotifier& notifier);

    // Nonzero on success, when m_parsed holds the result. On failure the user has been
    // told why and m_parsed must not be used (its lists are empty).
    int parse();

    bool isKnownTag(const QString& tag) const;

    // Nonzero for a text that may serve as prefix, suffix or separator; otherwise tells
    // the user why and returns 0.
    int isValidSeparator(const QString& text) const;

    FilenameFormat m_parsed;
    QString m_format;

private:
    int fail();

    INotifier& m_notifier;
};
