// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/batch/FolderCovers.h"

#include "core/base/FileError.h"
#include "core/base/InputError.h"
#include "core/batch/TagOperations.h"
#include "core/io/FileWrite.h"
#include "core/io/PathCodec.h"
#include "core/io/PathInfo.h"
#include "core/naming/FileMove.h"
#include "core/tags/Id3v2Access.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QHash>
#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A picture larger than this is no cover art a player shows.
constexpr qint64 kMaxCoverBytes = qint64(16) << 20;

const QStringList kCoverNames = {QStringLiteral("cover"), QStringLiteral("folder"),
                                 QStringLiteral("front")};
const QStringList kImageExtensions = {QStringLiteral("jpg"), QStringLiteral("jpeg"),
                                      QStringLiteral("png")};

// Both checks go by the leading bytes of the data, so a wrong file extension does not mislead
// them.
bool isJpeg(const QByteArray& data) {
    return data.startsWith("\xFF\xD8\xFF");
}
bool isPng(const QByteArray& data) {
    return data.startsWith("\x89PNG\r\n\x1A\n");
}

// The absolute path makes the result a steady key for the per-folder tables of both jobs, even
// when a file's path is relative.
QString folderOf(const QString& path) {
    return QFileInfo(path).absolutePath();
}

// A folder's cover as read once: its bytes, or why there are none.
struct FolderCover {
    QByteArray data;
    // Empty exactly when data holds a usable picture; the job tests this field, not data.
    QString problem;
    QString file; // the picture's path
};

FolderCover readFolderCover(const QString& folder) {
    const std::optional<QString> file = folderCoverFile(folder);
    if (!file)
        return {
            {},
            QCoreApplication::translate(
                "FolderCovers", "There is no cover picture beside the file; it was left alone."),
            {}};
    // The size is checked before reading, so that an oversized file is not loaded into memory. A
    // picture of exactly 16 MiB still passes.
    struct stat st;
    if (::stat(encodePath(*file).constData(), &st) == 0 && st.st_size > kMaxCoverBytes)
        return {{},
                QCoreApplication::translate(
                    "FolderCovers", "The cover picture %1 is larger than 16 MiB; the file was "
                                    "left alone.")
                    .arg(*file),
                *file};
    QByteArray data = readWholeFile(*file);
    if (!isJpeg(data) && !isPng(data))
        return {{},
                QCoreApplication::translate(
                    "FolderCovers", "The cover picture %1 is no JPEG or PNG image; the file was "
                                    "left alone.")
                    .arg(*file),
                *file};
    return {data, QString(), *file};
}

} // namespace

// Picks by name first: the best-ranked cover name in any letter case. Without one, the largest
// picture in the folder is taken. A folder that cannot be opened gives none, just like one without
// pictures.
std::optional<QString> folderCoverFile(const QString& folder) {
    // The names as the system gives them, so that a folder or picture whose name is not
    // UTF-8 is found as well.
    const OwnedFd folderDescriptor(
        ::open(encodePath(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!folderDescriptor.isOpen())
        return std::nullopt;
    const int folderFd = folderDescriptor.get();
    struct Image {
        QString name;
        qint64 size;
    };
    QList<Image> images;
    QList<QByteArray> names = folderEntryNames(folderFd);
    // The system lists entries in no fixed order. Sorting makes the choice repeatable, both
    // between names that differ only in case and between pictures of equal size.
    std::sort(names.begin(), names.end());
    for (const QByteArray& raw : names) {
        const QString name = decodePath(raw);
        const qsizetype dot = name.lastIndexOf(u'.');
        struct stat st;
        // Skips hidden files, names without an image extension and whatever is not a regular file.
        // With flags 0 fstatat follows symbolic links, so a link to a picture counts, with the
        // size of the picture itself.
        if (raw.startsWith('.') || dot < 0 ||
            !kImageExtensions.contains(name.mid(dot + 1).toLower()) ||
            ::fstatat(folderFd, raw.constData(), &st, 0) != 0 || !S_ISREG(st.st_mode))
            continue;
        images.append({name, qint64(st.st_size)});
    }
    const auto inFolder = [&folder](const QString& name) { return folder + u'/' + name; };
    for (const QString& base : kCoverNames) {
        for (const QString& extension : kImageExtensions) {
            for (const Image& image : images) {
                if (image.name.compare(base + u'.' + extension, Qt::CaseInsensitive) == 0)
                    return inFolder(image.name);
            }
        }
    }
    const Image* largest = nullptr;
    for (const Image& image : images) {
        // The strict comparison keeps the first of equals: with a.jpg at 500 bytes and b.png and
        // c.jpg at 900 each, b.png is chosen.
        if (!largest || image.size > largest->size)
            largest = &image;
    }
    return largest ? std::optional<QString>(inFolder(largest->name)) : std::nullopt;
}

// The macro marks the text for translation but leaves it untranslated here.
QString taggedFolderPictureText() {
    return QStringLiteral(QT_TRANSLATE_NOOP("OperationName", "Tagged Picture from Folder"));
}

QString extractedCoverText() {
    return QStringLiteral(QT_TRANSLATE_NOOP("OperationName", "Extracted Front Cover"));
}

BatchJob coverFromFolderJob(bool dryRun) {
    // Shared by all calls of the job, so each folder's picture is searched for and read once,
    // however many files lie in it. The pointer keeps the table alive as long as the job holds its
    // function.
    auto covers = std::make_shared<QHash<QString, FolderCover>>();
    return BatchJob{
        taggedFolderPictureText(),
        [covers, dryRun](BatchFile& f) {
            const QString folder = folderOf(f.path);
            auto found = covers->find(folder);
            if (found == covers->end())
                found = covers->insert(folder, readFolderCover(folder));
            // A problem is remembered like a picture, so every file of that folder fails with the
            // same message without another look at the disk.
            if (!found->problem.isEmpty())
                throw InputError(found->problem);
            if (dryRun) {
                // 3 is the ID3v2 picture type for the front cover, the same type that is written
                // below.
                const std::optional<Id3v2PictureData> had = readId3v2Picture(f.path, 3);
                f.plan = QCoreApplication::translate("FolderCovers", "front cover from %1%2")
                             .arg(QFileInfo(found->file).fileName(),
                                  had ? QCoreApplication::translate("FolderCovers",
                                                                    " (replacing the one it has)")
                                      : QString());
                return;
            }
            writeFilePicture(f.path,
                             PictureWriteInput{found->data,
                                               isPng(found->data) ? QStringLiteral("image/png")
                                                                  : QStringLiteral("image/jpeg"),
                                               3, QString()});
        },
        dryRun ? BatchAfter::Nothing : BatchAfter::RereadFile};
}

// The first file of a folder with a usable front cover supplies the picture, and later files of
// that folder are passed over. A file without one fails, but leaves the folder open for the next
// file to try.
BatchJob extractCoverJob(bool dryRun) {
    // Folders whose cover file is there, written by this batch or found.
    auto done = std::make_shared<QHash<QString, bool>>();
    return BatchJob{
        extractedCoverText(),
        [done, dryRun](BatchFile& f) {
            const QString folder = folderOf(f.path);
            if (done->contains(folder))
                return;
            const std::optional<Id3v2PictureData> cover = readId3v2Picture(f.path, 3);
            if (!cover || cover->data.isEmpty())
                throw InputError(QCoreApplication::translate(
                    "FolderCovers", "The file has no front cover to extract."));
            if (!isJpeg(cover->data) && !isPng(cover->data))
                throw InputError(QCoreApplication::translate(
                    "FolderCovers", "The file's front cover is no JPEG or PNG image; it was not "
                                    "extracted."));
            // The extension follows the picture's bytes. Only this exact name matters: a
            // folder.jpg already there does not stop cover.jpg from being written.
            const QString target = folder + (isPng(cover->data) ? QStringLiteral("/cover.png")
                                                                : QStringLiteral("/cover.jpg"));
            // Entered before the dry run branches off, so that a dry run also plans one picture
            // per folder. The value is always true; the keys alone are used.
            done->insert(folder, true);
            if (dryRun) {
                const QFileInfo there(target);
                f.plan =
                    there.exists() || there.isSymLink()
                        ? QCoreApplication::translate("FolderCovers", "nothing to write")
                        : QCoreApplication::translate("FolderCovers", "%1 from its front cover")
                              .arg(there.fileName());
                return;
            }
            try {
                createFileNoReplace(target, cover->data, 0644);
            } catch (const FileError& e) {
                // An existing file is a normal outcome and is kept, with a message. Any other
                // error fails the file.
                if (e.m_osError != EEXIST)
                    throw;
                f.notifier.message(
                    QCoreApplication::translate("FolderCovers",
                                                "%1 was there already and was kept as it is.")
                        .arg(target));
                return;
            }
            f.notifier.message(
                QCoreApplication::translate("FolderCovers", "Wrote the front cover to %1")
                    .arg(target));
        },
        BatchAfter::Nothing,
        false,
        {},
        {},
        !dryRun};
}
