// SPDX-License-Identifier: GPL-3.0-or-later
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

    // After a failed parse(), what is wrong and where, in a form that names the piece of
    // the format ("'<Artst>' is not a placeholder; the placeholders are ..."); empty
    // after a success. The notifier's messages stay as they are.
    const QString& failureReason() const { return m_failureReason; }

    FilenameFormat m_parsed;
    QString m_format;

private:
    int fail(const QString& reason);
    // The reason a separator-like text at `at` (0-based) in the format cannot be used.
    QString separatorReason(const QString& what, const QString& text, qsizetype at) const;

    QString m_failureReason;

    INotifier& m_notifier;
};
