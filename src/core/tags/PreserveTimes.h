// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QtGlobal>

// Keeps a file's last-write time across a rewrite when the user asks for it. The
// file's status is taken on construction (before the write); restore() puts the
// last-write time back, leaving the access time as the write left it. Linux keeps
// no creation time that a program could set, so none is restored.
//
// The guard also restores when it is left without restore() (the write threw), but
// quietly: a failure there must not hide the exception that is already on its way.
class PreserveTimes {
public:
    // Throws FileError when the file's status cannot be read.
    PreserveTimes(const QString& path, bool enabled);
    ~PreserveTimes();
    PreserveTimes(const PreserveTimes&) = delete;
    PreserveTimes& operator=(const PreserveTimes&) = delete;

    // Does nothing when disabled or already done; throws FileError on failure.
    void restore();

    qint64 modifiedSeconds() const { return m_seconds; }
    qint64 modifiedNanoseconds() const { return m_nanoseconds; }

private:
    int putBack() const;

    QString m_path;
    bool m_enabled;
    bool m_done = false;
    qint64 m_seconds = 0;
    qint64 m_nanoseconds = 0;
};
