// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/commands/DetachedStart.h"

#include "core/io/PathCodec.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

bool startDetached(const QString& program, const QStringList& arguments) {
    // Everything the child needs is made before the fork: after it, only calls that are
    // safe in a copy of a threaded process.
    std::vector<QByteArray> owned;
    owned.push_back(encodePath(program));
    for (const QString& argument : arguments)
        owned.push_back(encodePath(argument));
    std::vector<char*> argv;
    for (QByteArray& word : owned)
        argv.push_back(word.data());
    argv.push_back(nullptr);

    // The exec's failure comes back through a pipe that a successful exec closes.
    int report[2];
    if (::pipe2(report, O_CLOEXEC) != 0)
        return false;
    const pid_t child = ::fork();
    if (child < 0) {
        ::close(report[0]);
        ::close(report[1]);
        return false;
    }
    if (child == 0) {
        // A grandchild in a session of its own runs the program, so that nothing of
        // ours waits for it or dies with it.
        ::setsid();
        const pid_t runner = ::fork();
        if (runner != 0)
            ::_exit(runner < 0 ? 1 : 0);
        ::execv(argv[0], argv.data());
        const int error = errno;
        (void)!::write(report[1], &error, sizeof error);
        ::_exit(127);
    }
    ::close(report[1]);
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    int error = 0;
    ssize_t got = 0;
    do {
        got = ::read(report[0], &error, sizeof error);
    } while (got < 0 && errno == EINTR);
    ::close(report[0]);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 && got == 0;
}
