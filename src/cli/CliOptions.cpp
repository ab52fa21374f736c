// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/CliOptions.h"

#include "cli/CliHelp.h"

#include <QCoreApplication>

// Turns a subcommand's argument list into option values and paths, guided by a table that the
// subcommand fills first. Declarations go into m_kinds and m_shortNames and outlast a parse, while
// parse() clears and refills m_values, m_paths and m_error. Options must be declared before
// parse(), which rejects undeclared ones. After a failed parse the getters still return what was
// stored before the bad argument.
CliOptions& CliOptions::add(const QString& name, Kind kind, const QString& shortName) {
    m_kinds.insert(name, kind);
    if (!shortName.isEmpty())
        m_shortNames.insert(shortName, name);
    return *this;
}

CliOptions& CliOptions::addBatchOptions(unsigned batchOptionBits) {
    if (batchOptionBits & kRecursiveOption)
        add(QStringLiteral("recursive"), Kind::Flag, QStringLiteral("r"));
    if (batchOptionBits & kPreserveTimesOption)
        add(QStringLiteral("preserve-times"), Kind::Flag);
    if (batchOptionBits & kSettingsOption)
        add(QStringLiteral("settings"), Kind::Value);
    if (batchOptionBits & kJournalOption)
        add(QStringLiteral("journal"), Kind::Value);
    if (batchOptionBits & kFilterOption)
        add(QStringLiteral("filter"), Kind::Value);
    return *this;
}

QString CliOptions::canonical(const QString& given, bool isLong) const {
    // "-r" goes through the alias table to "recursive", while "--r" gives an empty name unless an
    // option "r" is declared.
    if (isLong)
        return m_kinds.contains(given) ? given : QString();
    return m_shortNames.value(given);
}

bool CliOptions::parse(const QStringList& arguments) {
    m_values.clear();
    m_paths.clear();
    m_error.clear();
    bool onlyPaths = false;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& arg = arguments[i];
        // A lone "-" counts as a path, and so does everything after the first "--".
        if (onlyPaths || !arg.startsWith(QLatin1Char('-')) || arg == QLatin1String("-")) {
            m_paths.append(arg);
            continue;
        }
        if (arg == QLatin1String("--")) {
            onlyPaths = true;
            continue;
        }
        const bool isLong = arg.startsWith(QLatin1String("--"));
        QString body = arg.mid(isLong ? 2 : 1);
        QString inlineValue;
        // Long options split at their first "=": "--fields=a=b" gives "fields" and "a=b". A short
        // one is looked up whole, so "-o=x" is the unknown name "o=x".
        const qsizetype eq = isLong ? body.indexOf(QLatin1Char('=')) : -1;
        const bool hasInline = eq >= 0;
        if (hasInline) {
            inlineValue = body.mid(eq + 1);
            body.truncate(eq);
        }
        const QString name = canonical(body, isLong);
        if (name.isEmpty()) {
            m_error = QCoreApplication::translate("CliOptions", "unknown option '%1'").arg(arg);
            return false;
        }
        switch (m_kinds.value(name)) {
        case Kind::Flag:
            if (hasInline) {
                m_error = QCoreApplication::translate("CliOptions", "option '--%1' takes no value")
                              .arg(name);
                return false;
            }
            // A flag has no text to store; isSet() tests for the key, so the entry itself is what
            // counts.
            m_values.insert(name, QString());
            break;
        case Kind::OptionalValue:
            // Without "=" the value is empty and the next argument is left alone, to be read as a
            // path or option.
            m_values.insert(name, inlineValue);
            break;
        case Kind::Value:
            if (hasInline) {
                m_values.insert(name, inlineValue);
            } else if (i + 1 < arguments.size()) {
                // Takes the next argument whatever it looks like, even one with a dash; ++i keeps
                // the loop from reading it again.
                m_values.insert(name, arguments[++i]);
            } else {
                m_error = QCoreApplication::translate("CliOptions", "option '--%1' needs a value")
                              .arg(name);
                return false;
            }
            break;
        }
    }
    return true;
}

// Counts names, not occurrences: "--search --search" adds one, because the second overwrites the
// first.
int CliOptions::countSet(const QStringList& names) const {
    int n = 0;
    for (const QString& name : names)
        n += isSet(name) ? 1 : 0;
    return n;
}
