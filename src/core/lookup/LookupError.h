// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <exception>

// A lookup that could not be done: the service could not be reached, answered with an
// error, or gave an answer that is broken, cut short or not what was asked for. The text
// says which, in the user's terms. Nothing has been written when it is thrown.
class LookupError : public std::exception {
public:
    explicit LookupError(QString reason) : m_reason(std::move(reason)) {}
    const char* what() const noexcept override { return "lookup failed"; }
    QString m_reason;
};
