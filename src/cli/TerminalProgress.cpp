// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/TerminalProgress.h"

#include "cli/ProgressLine.h"

#include <atomic>
#include <optional>
#include <sys/ioctl.h>
#include <unistd.h>

namespace {

constexpr auto kRedrawInterval = std::chrono::milliseconds(100);
// Back to the start of the line and clear it.
constexpr char kClearLine[] = "\r\033[K";
constexpr int kDefaultColumns = 80;

// Counts the resizes of the terminal. The handler only adds to a lock-free atomic, which
// is safe in a signal handler; the drawing happens at the next report.
std::atomic<unsigned> g_resizes{0};
static_assert(std::atomic<unsigned>::is_always_lock_free);

extern "C" void onResize(int) {
    g_resizes.fetch_add(1, std::memory_order_relaxed);
}

int terminalColumns(FILE* terminal) {
    struct winsize size {};
    if (::ioctl(::fileno(terminal), TIOCGWINSZ, &size) != 0 || size.ws_col == 0)
        return kDefaultColumns;
    return size.ws_col;
}

} // namespace

TerminalProgress::TerminalProgress(FILE* err) : m_err(err), m_active(::isatty(::fileno(err)) == 1) {
    if (!m_active)
        return;
    m_resizesSeen = g_resizes.load(std::memory_order_relaxed);
    m_columns = terminalColumns(m_err);
    struct sigaction action {};
    action.sa_handler = onResize;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGWINCH, &action, &m_previousWinch);
}

TerminalProgress::~TerminalProgress() {
    if (m_active)
        sigaction(SIGWINCH, &m_previousWinch, nullptr);
}

bool TerminalProgress::takeResize() {
    const unsigned resizes = g_resizes.load(std::memory_order_relaxed);
    if (resizes == m_resizesSeen)
        return false;
    m_resizesSeen = resizes;
    m_columns = terminalColumns(m_err);
    return true;
}

void TerminalProgress::show(const ProgressReport& report) {
    if (!m_active)
        return;
    const auto now = Clock::now();
    // A new run (the reading, then the work) starts the clock of the time left again.
    if (report.done == 0 || report.total != m_report.total || report.done < m_report.done)
        m_started = now;
    m_report = report;
    const bool resized = takeResize();
    const bool edge = report.done == 0 || report.done == report.total;
    if (!edge && !resized && m_drawn && now - m_lastDrawn < kRedrawInterval)
        return;
    m_lastDrawn = now;
    draw();
}

void TerminalProgress::writeLine(FILE* out, const QByteArray& line) {
    // A line that goes elsewhere than the terminal leaves the status line alone.
    if (!m_active || ::isatty(::fileno(out)) != 1) {
        std::fwrite(line.constData(), 1, size_t(line.size()), out);
        return;
    }
    const bool wasDrawn = m_drawn;
    erase();
    std::fwrite(line.constData(), 1, size_t(line.size()), out);
    std::fflush(out);
    if (wasDrawn) {
        takeResize();
        draw();
    }
}

void TerminalProgress::end(const QString& text) {
    if (!m_active)
        return;
    erase();
    if (!text.isEmpty())
        std::fprintf(m_err, "%s\n", qPrintable(text));
    m_report = ProgressReport();
}

void TerminalProgress::draw() {
    std::optional<qint64> secondsLeft;
    if (m_report.done > 0 && m_report.done < m_report.total) {
        const auto elapsed =
            std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - m_started);
        // Rounded up: "0:00 left" only when nothing is left.
        const qint64 perMille = qint64(m_report.done) * 1000;
        secondsLeft =
            (elapsed.count() * (m_report.total - m_report.done) + perMille - 1) / perMille;
    }
    const QByteArray text = progressLine(m_report, m_columns, secondsLeft).toUtf8();
    std::fprintf(m_err, "%s%s", kClearLine, text.constData());
    std::fflush(m_err);
    m_drawn = true;
}

void TerminalProgress::erase() {
    if (!m_drawn)
        return;
    std::fputs(kClearLine, m_err);
    std::fflush(m_err);
    m_drawn = false;
}
