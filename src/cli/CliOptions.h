// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

// The one option parser of every subcommand. A command declares its options, then
// parses its arguments: "--name value", "--name=value", flags, "-r", and "--" before
// paths that begin with a dash. Anything not starting with a dash is a path.
class CliOptions {
public:
    enum class Kind {
        Flag,          // --dry-run
        Value,         // --title T or --title=T
        OptionalValue, // --lead-zero or --lead-zero=0,0 (the value only after "=")
    };

    // Declares an option; `shortName` is a one-letter alias such as "r" for -r.
    CliOptions& add(const QString& name, Kind kind, const QString& shortName = QString());

    // Declares the batch options of the CliBatchOption bits (--recursive/-r,
    // --preserve-times, --settings FILE, --journal FOLDER, --filter EXPR).
    CliOptions& addBatchOptions(unsigned batchOptionBits);

    // False with the reason in error() for an unknown option, a missing value or a
    // flag given a value.
    bool parse(const QStringList& arguments);
    const QString& error() const { return m_error; }

    bool isDeclared(const QString& name) const { return m_kinds.contains(name); }
    bool isSet(const QString& name) const { return m_values.contains(name); }
    // The option's value (the last one given), or empty.
    QString value(const QString& name) const { return m_values.value(name); }
    const QStringList& paths() const { return m_paths; }

    // How many of the named options were given (for "exactly one of" checks).
    int countSet(const QStringList& names) const;

private:
    // The declared name for "--given" (isLong) or "-given"; empty when undeclared.
    QString canonical(const QString& given, bool isLong) const;

    QHash<QString, Kind> m_kinds;
    QHash<QString, QString> m_shortNames; // alias -> name
    QHash<QString, QString> m_values;
    QStringList m_paths;
    QString m_error;
};
