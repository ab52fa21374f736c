// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/io/ParkingName.h"

#include "core/io/PathCodec.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace {

const QString kMark = QStringLiteral(".quorvel-rename-");
const QString kEnding = QStringLiteral(".mp3");
constexpr qsizetype kMaxNameBytes = 255;
constexpr qsizetype kRandomLength = 6;

} // namespace

QString parkingNameFor(const QString& name, const QString& random) {
    // Leaves 228 bytes for the old name: 255 less the dot, 16 for the mark, 6 random letters and 4
    // for the ending. The mark and ending are ASCII, so their character counts are byte counts.
    const qsizetype room = kMaxNameBytes - 1 - kMark.size() - kRandomLength - kEnding.size();
    QString kept = name;
    // The limit is in encoded bytes but chop removes a UTF-16 unit, so the size is measured afresh
    // after each cut.
    while (encodePath(kept).size() > room)
        kept.chop(1);
    // A cut through a surrogate pair leaves its high half, which encodePath would write as U+FFFD.
    if (!kept.isEmpty() && kept.back().isHighSurrogate())
        kept.chop(1);
    return u'.' + kept + kMark + random.left(kRandomLength) + kEnding;
}

QString interruptedRenameText(const QString& nameBefore) {
    return QCoreApplication::translate(
               "ParkingName", "A rename was interrupted: this file was moved aside from the name "
                              "\"%1\"; rename it again to finish.")
        .arg(nameBefore);
}

QString nameBeforeParking(const QString& name) {
    // Every load asks this of every file; almost none is parked.
    if (!name.startsWith(u'.'))
        return {};
    // ".a.mp3.quorvel-rename-Ab12Cd.mp3" gives "a.mp3"; a name shortened when parked comes back
    // shortened. The option lets a name containing a line break match too.
    static const QRegularExpression pattern(
        QStringLiteral("^\\.(.+)\\.quorvel-rename-[A-Za-z0-9]{6}\\.mp3$"),
        QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch match = pattern.match(name);
    return match.hasMatch() ? match.captured(1) : QString();
}
