// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHash>
#include <QList>
#include <QString>

// Files of one rename batch moved aside under temporary names, so that the batch can give
// their names to other files of the same batch (a swap of two names, a shift of track
// numbers by one). A file is moved aside only when another file of the batch is to take
// its name and it can itself move on: its own target is free on disk, or is the name of
// a file that moves on too. A file outside the batch is never replaced; a target held by
// one stops every file that waits on it, and those are not moved aside.
//
// The temporary name (see ParkingName) stays in the file's folder and keeps the MP3
// ending, so that after a crash between the two steps the next load lists the file and
// says what happened; running the rename again finishes it.
class RenameParking {
public:
    struct Move {
        QString path;   // where the file is
        QString target; // where the batch will move it; empty or the same when it stays
    };

    // The paths of the files that must make way, in batch order. Reads only.
    static QStringList pathsToMoveAside(const QList<Move>& moves);

    // Moves aside the files that must make way. A file that cannot be moved aside stays;
    // the file waiting for its name then fails as it would have without the pre-pass.
    void park(const QList<Move>& moves);

    // Where the file of `path` is now: its temporary name, or empty when not moved aside.
    QString locationOf(const QString& path) const;
    // The file left its temporary name.
    void release(const QString& path);
    // Puts a file still under its temporary name back under its own, when that is free;
    // returns its temporary name when it has to stay there, else an empty text.
    QString putBack(const QString& path);
    // The same for every file still moved aside (after a cancelled batch).
    void putBackAll();

private:
    QHash<QString, QString> m_parked; // path -> temporary path
};
