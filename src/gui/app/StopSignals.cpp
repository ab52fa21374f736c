// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/app/StopSignals.h"

#include <QSocketNotifier>
#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// Passes a stop signal on to an ordinary callback: the handler only writes one byte to g_fds[0],
// and the notifier on g_fds[1] runs the callback from the event loop. The pair is global because a
// signal handler receives no object pointer.
int g_fds[2] = {-1, -1};

extern "C" void onStopSignal(int) {
    const char byte = 1;
    (void)!::write(g_fds[0], &byte, 1);
}

} // namespace

StopSignals::StopSignals(std::function<void()> stop) : m_stop(std::move(stop)) {
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, g_fds) != 0)
        return;
    m_notifier = new QSocketNotifier(g_fds[1], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &StopSignals::onSignal);
    struct sigaction action {};
    action.sa_handler = onStopSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int signal : {SIGTERM, SIGHUP})
        sigaction(signal, &action, nullptr);
}

// The default actions come back before the descriptors close, so that no new handler call starts
// once their numbers are free for reuse.
StopSignals::~StopSignals() {
    struct sigaction action {};
    action.sa_handler = SIG_DFL;
    for (const int signal : {SIGTERM, SIGHUP})
        sigaction(signal, &action, nullptr);
    for (int& fd : g_fds) {
        if (fd >= 0)
            ::close(fd);
        fd = -1;
    }
}

void StopSignals::onSignal() {
    char byte = 0;
    (void)!::read(g_fds[1], &byte, 1);
    m_stop();
}
