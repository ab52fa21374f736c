// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/batch/RenameParking.h"

#include "core/base/ErrorStatus.h"
#include "core/io/ParkingName.h"
#include "core/io/PathCodec.h"
#include "core/naming/FileMove.h"
#include "core/naming/PathText.h"

#include <QRandomGenerator>
#include <QSet>
#include <cerrno>
#include <sys/stat.h>

namespace {

// Lets files of a batch take names that other files of the batch still hold. pathsToMoveAside()
// finds the sources that are wanted as targets, and park() renames those within their folder and
// records the new place in m_parked, where locationOf() looks it up. An entry leaves by release(),
// which forgets it without touching the disk, or by putBack(), which moves the file home first.
constexpr int kRandomLength = 6;
constexpr int kAttempts = 16;

bool existsOnDisk(const QString& path) {
    struct stat st {};
    // lstat() does not follow links, so a link whose target is gone still counts as holding the
    // name.
    return ::lstat(encodePath(path).constData(), &st) == 0;
}

QString randomPart() {
    static const char kChars[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QString part;
    // The array's size includes its closing zero, and bounded() excludes its upper limit, so
    // subtracting 1 leaves just the letters and digits.
    for (int i = 0; i < kRandomLength; ++i)
        part += QLatin1Char(kChars[QRandomGenerator::global()->bounded(int(sizeof kChars) - 1)]);
    return part;
}

QString parkingPath(const QString& path) {
    return folderOf(path) + parkingNameFor(fileNameOf(path), randomPart());
}

// Which files can move on: a target that is free (and not wanted by an earlier file of
// the batch), or the name of a file that moves on itself.
QList<bool> movableFiles(const QList<RenameParking::Move>& moves) {
    QHash<QString, qsizetype> moverAt;
    QList<bool> movable(moves.size(), false);
    for (qsizetype i = 0; i < moves.size(); ++i) {
        if (!moves[i].target.isEmpty() && moves[i].target != moves[i].path) {
            moverAt.insert(moves[i].path, i);
            movable[i] = true;
        }
    }
    QSet<QString> wanted;
    QList<bool> freeTarget(moves.size(), false);
    for (qsizetype i = 0; i < moves.size(); ++i) {
        if (!movable[i])
            continue;
        const QString& target = moves[i].target;
        freeTarget[i] = !wanted.contains(target) && !existsOnDisk(target);
        wanted.insert(target);
    }
    // A file that cannot move also blocks the one waiting for its name, so this repeats until
    // nothing changes. For a to b and b to c, with c held by a file that stays, the first pass
    // drops b and the second drops a. A swap of a and b keeps both. Flags only turn false, so the
    // loop ends.
    for (bool changed = true; changed;) {
        changed = false;
        for (qsizetype i = 0; i < moves.size(); ++i) {
            if (!movable[i])
                continue;
            const auto owner = moverAt.constFind(moves[i].target);
            const bool ok = owner != moverAt.cend() ? movable[*owner] : freeTarget[i];
            if (!ok) {
                movable[i] = false;
                changed = true;
            }
        }
    }
    return movable;
}

} // namespace

QStringList RenameParking::pathsToMoveAside(const QList<Move>& moves) {
    const QList<bool> movable = movableFiles(moves);
    QSet<QString> takenByOthers;
    for (qsizetype i = 0; i < moves.size(); ++i) {
        if (movable[i])
            takenByOthers.insert(moves[i].target);
    }
    QStringList aside;
    for (qsizetype i = 0; i < moves.size(); ++i) {
        // For a to b and b to a free c, only b is listed; in a swap both are.
        if (movable[i] && takenByOthers.contains(moves[i].path) && !aside.contains(moves[i].path))
            aside.append(moves[i].path);
    }
    return aside;
}

void RenameParking::park(const QList<Move>& moves) {
    for (const QString& path : pathsToMoveAside(moves)) {
        for (int attempt = 0; attempt < kAttempts; ++attempt) {
            const QString aside = parkingPath(path);
            try {
                moveFileNoReplace(path, aside);
                m_parked.insert(path, aside);
                break;
            } catch (const SystemError& e) {
                // Only a taken parking name is worth another random try. After another error, or
                // when the tries run out, the file stays put without an entry.
                if (e.m_error != EEXIST)
                    break;
            }
        }
    }
}

QString RenameParking::locationOf(const QString& path) const {
    return m_parked.value(path);
}

void RenameParking::release(const QString& path) {
    m_parked.remove(path);
}

QString RenameParking::putBack(const QString& path) {
    const QString aside = m_parked.value(path);
    if (aside.isEmpty())
        return QString();
    try {
        moveFileNoReplace(aside, path);
    } catch (const SystemError&) {
        // The entry is kept, so locationOf() stays right and a later call can try again.
        return aside;
    }
    m_parked.remove(path);
    return QString();
}

void RenameParking::putBackAll() {
    // The keys are copied first because putBack() removes entries from the hash.
    const QList<QString> paths = m_parked.keys();
    for (const QString& path : paths)
        putBack(path);
}
