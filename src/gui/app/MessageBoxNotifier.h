// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/naming/Notifier.h"

class QWidget;

// Shows the core's messages as modal message boxes over the window.
class MessageBoxNotifier : public INotifier {
public:
    explicit MessageBoxNotifier(QWidget* parent) : m_parent(parent) {}
    void message(const QString& text) override;

private:
    QWidget* m_parent;
};
