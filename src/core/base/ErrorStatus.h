// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QtGlobal>
#include <exception>

// The outcome of the last operation on one file: nothing wrong, a file-access cause,
// a system error code (errno) or a refused input with its reason, and a warning beside
// any of them. The lists show it in their "Status" column. A warning alone is no
// failure: isOk() says only whether something failed.
class ErrorStatus {
public:
    quint32 m_systemError = 0; // errno of a failed system call; 0 when none
    qint32 m_cause = 0;        // a FileCause; 0 when none
    // Why an input was refused (InputError), or what a failure concerned (the files of a
    // rename, a file that is no regular file); empty when none.
    QString m_reason;
    // Something about the file the user should know that is no failure (a tag size that
    // does not hold); empty when none.
    QString m_warning;

    // "OK", or "ERROR: " and a description: the system's text with the reason after it,
    // else the reason, else the cause's text; without a failure "WARNING: " and the
    // warning when there is one. The markers stay English in every language, as scripts
    // read them from quorvel-cli's lines; the description after them is translated.
    QString text() const;

    // The entry for a failure caught around one file's work (never "OK"); a null
    // pointer gives the fresh entry.
    static ErrorStatus fromException(const std::exception_ptr& error);

    bool isOk() const { return m_systemError == 0 && m_cause == 0 && m_reason.isEmpty(); }
    // Whether the Status column reads "OK": no failure and no warning.
    bool showsOk() const { return isOk() && m_warning.isEmpty(); }
    friend bool operator==(const ErrorStatus&, const ErrorStatus&) = default;
};

// The system's own text for an errno value, as used in messages about failed moves, in
// the user's language where a catalogue knows it.
QString systemErrorText(quint32 err);

// The reason shown for a path that names a folder, a FIFO or a device.
QString notRegularFileText();

// Raised by per-file steps after a failed system call (a move, a rename); carries errno
// and, where it helps, what the call was about ("renaming a.mp3 to b.mp3").
class SystemError : public std::exception {
public:
    explicit SystemError(int err, QString detail = {})
        : m_error(err), m_detail(std::move(detail)) {}
    const char* what() const noexcept override { return "system error"; }
    int m_error;
    QString m_detail;
};
