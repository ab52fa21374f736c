#pragma once

#include "core/base/Progress.h"

#include <QByteArray>
#include <QString>
#include <chrono>
#include <cstdio>

// The status line of long work, drawn on stderr only when stderr is a terminal and
// redrawn at most ten times a second. Result lines written through it appear above the
// status line, never on the same line. On anything but a terminal it writes nothing
// itself, so a pipe or a file gets only the result lines.
class TerminalProgress {
public:
    explicit TerminalProgress(FILE* err);

    bool isActive() const { return m_active; }

    // Draws "Status: ... 3 of 10 Files 30%"; the first and the last report always.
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
    void draw();
    void erase();

    FILE* m_err;
    bool m_active;
    bool m_drawn = false;
    QByteArray m_text;
    std::chrono::steady_clock::time_point m_lastDrawn;
};
