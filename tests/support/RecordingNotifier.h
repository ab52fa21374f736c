// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/naming/Notifier.h"

#include <QStringList>

// Keeps every message the core sends, in order, for tests to compare.
class RecordingNotifier : public INotifier {
public:
    void message(const QString& text) override { messages.append(text); }
    QStringList messages;
};
