// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/tags/FolderScan.h"

#include "core/io/PathCodec.h"
#include "core/io/SafeWrite.h"

#include <dirent.h>
#include <set>
#include <sys/stat.h>
#include <utility>
#include <vector>

namespace {

struct Entry {
    QByteArray name;
    bool isDirectory = false;
    dev_t dev = 0;
    ino_t ino = 0;
};

bool isDotEntry(const char* name) {
    return name[0] == '.' && (name[1] == '\0' || (name[1] == '.' && name[2] == '\0'));
}

// A name ending in ".mp3" in any letter case; checked on the raw bytes, which gives the
// same answer as on the decoded text since the ending is plain ASCII.
bool hasMp3Ending(const QByteArray& name) {
    if (name.size() < 4)
        return false;
    const char* end = name.constData() + name.size() - 4;
    return end[0] == '.' && (end[1] | 0x20) == 'm' && (end[2] | 0x20) == 'p' && end[3] == '3';
}

// Reads the whole listing first and closes the folder, so a deep tree never holds more
// than one folder open at a time. Keeps MP3 files and, when wanted, folders; removes the
// temporary files of interrupted safe writes when asked.
bool readFolder(const QByteArray& native, bool wantDirectories, bool removeLeftovers,
                std::vector<Entry>& entries) {
    DIR* dir = ::opendir(native.constData());
    if (!dir)
        return false;
    const int dirFd = ::dirfd(dir);
    while (const dirent* d = ::readdir(dir)) {
        if (isDotEntry(d->d_name))
            continue;
        Entry entry;
        entry.name = QByteArray(d->d_name);
        const bool mp3 = hasMp3Ending(entry.name);
        const bool typeKnown = d->d_type != DT_UNKNOWN && d->d_type != DT_LNK;
        if (typeKnown && d->d_type != DT_DIR) {
            if (mp3)
                entries.push_back(std::move(entry));
            else if (removeLeftovers && d->d_type == DT_REG)
                settleInterruptedWrite(dirFd, entry.name);
            continue;
        }
        if (!mp3 && removeLeftovers && d->d_type == DT_UNKNOWN)
            settleInterruptedWrite(dirFd, entry.name);
        if (!wantDirectories && (d->d_type == DT_DIR || !mp3))
            continue;
        struct stat st {};
        const bool statted = ::fstatat(dirFd, d->d_name, &st, 0) == 0;
        if (statted && S_ISDIR(st.st_mode)) {
            if (!wantDirectories)
                continue;
            entry.isDirectory = true;
            entry.dev = st.st_dev;
            entry.ino = st.st_ino;
        } else if (!mp3 || d->d_type == DT_DIR) {
            // A folder that vanished since the listing is skipped; a dangling link with
            // an MP3 name is listed and fails when it is read.
            continue;
        }
        entries.push_back(std::move(entry));
    }
    ::closedir(dir);
    return true;
}

} // namespace

struct FolderWalk::Impl {
    FolderWalk& walk;
    const FileVisitor* visit;
    const RawFileVisitor* visitRaw;
    std::set<std::pair<dev_t, ino_t>> entered;

    bool cancelled() {
        if (walk.m_cancel && walk.m_cancel->isCancelled())
            walk.m_cancelled = true;
        return walk.m_cancelled;
    }

    bool enterOnce(dev_t dev, ino_t ino) { return entered.emplace(dev, ino).second; }

    bool walkFolder(const QString& folder) {
        std::vector<Entry> entries;
        if (!readFolder(encodePath(folder), walk.m_recurse, walk.m_removeLeftovers, entries))
            return false;
        const QString prefix = folder.endsWith(QLatin1Char('/')) ? folder : folder + u'/';
        for (const Entry& entry : entries) {
            if (cancelled())
                break;
            if (!entry.isDirectory) {
                if (visitRaw) {
                    (*visitRaw)(prefix, entry.name);
                } else {
                    const QString name = decodePath(entry.name);
                    (*visit)(prefix + name, name);
                }
            } else if (enterOnce(entry.dev, entry.ino)) {
                walkFolder(prefix + decodePath(entry.name));
            }
        }
        return true;
    }
};

bool FolderWalk::walk(const QString& folder, const FileVisitor* visit,
                      const RawFileVisitor* visitRaw) {
    m_cancelled = false;
    Impl impl{*this, visit, visitRaw, {}};
    struct stat st {};
    if (::stat(encodePath(folder).constData(), &st) == 0)
        impl.enterOnce(st.st_dev, st.st_ino);
    return impl.walkFolder(folder);
}

bool FolderWalk::run(const QString& folder, const FileVisitor& visit) {
    return walk(folder, &visit, nullptr);
}

bool FolderWalk::runRaw(const QString& folder, const RawFileVisitor& visit) {
    return walk(folder, nullptr, &visit);
}

bool subfoldersHoldMp3Files(const QString& folder, const CancelFlag* cancel) {
    const QString root = withoutTrailingSlash(folder);
    const qsizetype topLength = root.size() + (root.endsWith(u'/') ? 0 : 1);
    bool below = false;
    FolderWalk(true, cancel).run(root, [&](const QString& path, const QString& name) {
        below = below || path.size() != topLength + name.size();
    });
    return below;
}

QString withoutTrailingSlash(const QString& folder) {
    QString result = folder;
    while (result.size() > 1 && result.endsWith(QLatin1Char('/')))
        result.chop(1);
    return result;
}
