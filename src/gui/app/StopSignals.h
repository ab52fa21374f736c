// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <functional>

class QSocketNotifier;

// Turns SIGTERM and SIGHUP into a call of `stop` on the event loop (through a socket pair
// the handler writes to), so that the window closes as if the user closed it: running
// work stops after its current file and its writes are put in place, leaving no
// temporary file behind.
class StopSignals : public QObject {
public:
    explicit StopSignals(std::function<void()> stop);
    ~StopSignals() override;

private:
    void onSignal();

    std::function<void()> m_stop;
    QSocketNotifier* m_notifier = nullptr;
};
