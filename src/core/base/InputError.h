// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <exception>

// A file left alone because of what it was asked to hold: a value its tag cannot store,
// a name that does not fit the chosen format. The text says why, in the user's terms.
class InputError : public std::exception {
public:
    explicit InputError(QString reason) : m_reason(std::move(reason)) {}
    const char* what() const noexcept override { return "input refused"; }
    QString m_reason;
};
