// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/naming/DirectoryFormat.h"
#include "core/naming/Notifier.h"

// Parses a directory format such as "<Current Folder>/<Artist>/<Album>/" or
// "~/Music/<Artist>/". A `\` is read as `/`, so formats stored on Windows keep working.
// Bad input is reported through the notifier; parse() never throws for it.
class DirectoryFormatParser {
public:
    DirectoryFormatParser(QString format, INotifier& notifier);

    // Nonzero on success, when m_parsed holds the result; on failure the user has been
    // told why and m_parsed must not be used.
    int parse();

    // Nonzero when the fixed text before the first placeholder may be used; otherwise
    // tells the user why and returns 0.
    int isValidRoot(const QString& fixedText) const;

    // After a failed parse(), what is wrong and where ("in the folder '<Artst>': '<Artst>'
    // is not a placeholder; ..."); empty after a success.
    const QString& failureReason() const { return m_failureReason; }

    QString m_format;
    DirectoryFormat m_parsed;

private:
    int parseLevels(const QString& levels);

    QString m_failureReason;

    INotifier& m_notifier;
};
