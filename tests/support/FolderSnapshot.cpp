// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/FolderSnapshot.h"

#include "Mp3Builder.h"
#include "support/Fixtures.h"

#include <QDirIterator>
#include <QFile>

// Records a folder tree as a map from relative path to content, so two states can be compared, and
// fills a folder with varied MP3 files. Folders are kept under a name ending in a slash, which
// makes empty ones count too.
FolderSnapshot snapshotFolder(const QString& root) {
    FolderSnapshot snapshot;
    QDirIterator it(root, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo info = it.nextFileInfo();
        // Cuts the root and one slash, so root must come without a slash at its end.
        const QString relative = info.filePath().mid(root.size() + 1);
        if (info.isDir()) {
            snapshot.insert(relative + QLatin1Char('/'), {});
        } else {
            QFile file(info.filePath());
            snapshot.insert(relative, file.open(QIODevice::ReadOnly) ? file.readAll() : "?");
        }
    }
    return snapshot;
}

namespace {

QByteArray apeTag() {
    // An APEv2 footer over an empty item list: enough for the tag to be found and kept.
    QByteArray footer("APETAGEX");
    const auto word = [](quint32 v) { return QByteArray(reinterpret_cast<const char*>(&v), 4); };
    // The parts add up to 8 + 4 × 4 + 8 = 32 bytes, the size given in the second word.
    return footer + word(2000) + word(32) + word(0) + word(0) + QByteArray(8, '\0');
}

} // namespace

void writeUndoFolder(const QString& folder, int count) {
    // The remainder of i by 4 picks the shape: plain, padded, with an ID3v1 tag, or with stray
    // bytes before the audio and an APE tag after it. File 7 is of the last shape, has 3 + 7 % 5 =
    // 5 frames and is named "07 title 7.MP3".
    for (int i = 0; i < count; ++i) {
        const QString title = QStringLiteral("Title %1").arg(i);
        const QString artist = QStringLiteral("Artist %1").arg(i % 3);
        mp3::Id3v2Tag tag;
        tag.text("TIT2", title).text("TPE1", artist).padding(i % 4 == 1 ? 2048 : 0);
        QByteArray bytes = tag.bytes();
        if (i % 4 == 3)
            bytes += QByteArray(37, 'j');
        bytes += mp3::frames(3 + i % 5);
        if (i % 4 == 2)
            bytes += mp3::id3v1({.title = title.toLatin1(), .artist = artist.toLatin1()});
        if (i % 4 == 3)
            bytes += apeTag();
        // The fourth shape's names are left for Clean Filenames to tidy.
        const QString name =
            i % 4 == 3 ? title.toLower() + QStringLiteral(".MP3") : title + QStringLiteral(".mp3");
        fixtures::writeFile(
            QStringLiteral("%1/%2 %3").arg(folder).arg(i, 2, 10, QLatin1Char('0')).arg(name),
            bytes);
    }
}
