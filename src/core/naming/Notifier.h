// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// Where the core sends the messages a user must see at the point a problem is found
// ("Invalid Format", "A Null(empty) Separator has been used", ...). The window shows
// them as message boxes, the command line prints them on stderr, tests record them.
class INotifier {
public:
    virtual ~INotifier() = default;
    virtual void message(const QString& text) = 0;
};

// Drops every message (for callers that have already checked their input).
class SilentNotifier : public INotifier {
public:
    void message(const QString&) override {}
};
