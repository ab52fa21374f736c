// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/io/DescriptorLimit.h"

#include <mutex>
#include <sys/resource.h>

namespace {

// Raises the soft limit on open files to the hard one once per process, even with several threads
// calling, then reads the current limit afresh on each call.
void raiseSoftLimit() {
    struct rlimit limit {};
    if (::getrlimit(RLIMIT_NOFILE, &limit) == 0 && limit.rlim_cur < limit.rlim_max) {
        limit.rlim_cur = limit.rlim_max;
        (void)::setrlimit(RLIMIT_NOFILE, &limit);
    }
}

} // namespace

qint64 openFileLimit() {
    static std::once_flag raised;
    std::call_once(raised, raiseSoftLimit);
    struct rlimit limit {};
    if (::getrlimit(RLIMIT_NOFILE, &limit) != 0)
        return 1024;
    // RLIM_INFINITY would turn negative as a qint64.
    return limit.rlim_cur == RLIM_INFINITY ? qint64(1) << 20 : qint64(limit.rlim_cur);
}
