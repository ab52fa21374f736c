// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/base/Progress.h"

#include <QByteArray>
#include <QString>
#include <chrono>
#include <csignal>
#include <cstdio>

// The status line of long work, drawn on stderr only when stderr is a terminal and
// redrawn at most ten times a second: the status with its count, a bar, the percentage
// and the time left, fitted to the terminal's width (see progressLine). When the terminal
// is resized (SIGWINCH) the next report redraws it at once in the new width. Result lines
// written through it appear above the status line, never on the same line. On anything
// but a terminal it writes nothing itself, so a pipe or a file gets only the result lines.
class TerminalProgress {
public:
    explicit TerminalProgress(FILE* err);
    ~TerminalProgress();
    TerminalProgress(const TerminalProgress&) = delete;
    TerminalProgress& operator=(const TerminalProgress&) = delete;

    bool isActive() const { return m_active; }

    // Draws the status line; the first and the last report always.
    void show(const ProgressReport& report);
    // show() as a callback; the object must outlive the work that calls it.
    ProgressCallback callback() {
        return [this](const ProgressReport& report) { show(report); };
    }

    // Writes one line (ending in a newline) to `out`; on the terminal, above the status line.
    void writeLine(FILE* out, const QByteArray& line);

    // Takes the status line away; a non-empty `text` stays on stderr in its place.
    void end(const QString& text = QString());

private:
    using Clock = std::chrono::steady_clock;

    // True once after each resize of the terminal, with the new width taken.
    bool takeResize();
    void draw();
    void erase();

    FILE* m_err;
    bool m_active;
    bool m_drawn = false;
    int m_columns = 80;
    unsigned m_resizesSeen = 0;
    ProgressReport m_report;
    Clock::time_point m_started;
    Clock::time_point m_lastDrawn;
    struct sigaction m_previousWinch {};
};
