/*
 * Keeps one status line on a terminal by clearing and rewriting it in place. show() stores the
 * newest text and limits how often it is drawn, writeLine() takes the line away around a result,
 * and end() removes it. They share m_drawn, which tells whether the line is on the screen now.
 */
#include "cli/TerminalProgress.h"

#include <unistd.h>

namespace {
constexpr auto kRedrawInterval = std::chrono::milliseconds(100);
// Back to the start of the line and clear it.
constexpr char kClearLine[] = "\r\033[K";
} // namespace

TerminalProgress::TerminalProgress(FILE* err)
    : m_err(err), m_active(::isatty(::fileno(err)) == 1) {}

void TerminalProgress::show(const ProgressReport& report) {
    if (!m_active)
        return;
    // Stored even if the drawing is skipped below, so that a redraw by writeLine() shows the
    // latest count.
    m_text = QStringLiteral("%1 %2%").arg(report.status).arg(report.percent).toUtf8();
    const auto now = std::chrono::steady_clock::now();
    const bool edge = report.done == 0 || report.done == report.total;
    // A report 40 ms after the last drawing is skipped, unless it is the first or last of the work
    // or no line is on the screen.
    if (!edge && m_drawn && now - m_lastDrawn < kRedrawInterval)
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
    // The two streams have separate buffers; without this flush the status line could reach the
    // terminal before the result.
    std::fflush(out);
    if (wasDrawn)
        draw();
}

void TerminalProgress::end(const QString& text) {
    if (!m_active)
        return;
    erase();
    if (!text.isEmpty())
        std::fprintf(m_err, "%s\n", qPrintable(text));
    m_text.clear();
}

void TerminalProgress::draw() {
    std::fprintf(m_err, "%s%s", kClearLine, m_text.constData());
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
