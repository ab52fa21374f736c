// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/Fixtures.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <fcntl.h>
#include <filesystem>
#include <gtest/gtest.h>
#include <unistd.h>

namespace fixtures {

// Gives tests a temporary folder that cleans up after itself, plus helpers to fill it and to see
// which descriptors the process holds. The descriptor helpers read /proc/self/fd, so they need
// Linux's /proc.
TempDir::TempDir() {
    EXPECT_TRUE(m_dir.isValid());
}

// Removed by the bytes of the names: QTemporaryDir cannot remove a name that is not UTF-8
// (it cannot even name it) and gives up on folders a test made read-only.
TempDir::~TempDir() {
    namespace fs = std::filesystem;
    const fs::path root(QFile::encodeName(m_dir.path()).toStdString());
    std::error_code error;
    // The root gets its permissions back first, as the iterator could not list it otherwise.
    fs::permissions(root, fs::perms::owner_all, fs::perm_options::add, error);
    for (auto it = fs::recursive_directory_iterator(root, error);
         it != fs::recursive_directory_iterator(); it.increment(error)) {
        // The iterator enters a folder on the next increment, so access is restored just in time.
        // Links are left out: changing permissions through one would reach its target.
        if (it->is_directory(error) && !it->is_symlink(error))
            fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, error);
    }
    fs::remove_all(root, error);
}

void writeFile(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    // A failed ASSERT leaves this function alone; the calling test goes on with the failure
    // recorded.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    ASSERT_EQ(file.write(bytes), bytes.size());
}

QByteArray readFile(const QString& path) {
    QFile file(path);
    // An unreadable file and an empty one both give an empty result.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

OpenDescriptors::~OpenDescriptors() {
    for (const int fd : fds)
        ::close(fd);
}

void openWritableFiles(const TempDir& dir, int count, OpenDescriptors& open) {
    for (int i = 0; i < count; ++i) {
        const QString path = dir.file(QStringLiteral("f%1.mp3").arg(i));
        writeFile(path, QByteArray(4096, char('a' + i % 26)));
        const int fd = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CLOEXEC);
        ASSERT_GE(fd, 0) << path.toStdString();
        open.fds.push_back(fd);
    }
}

qsizetype openDescriptorCount() {
    // System is needed to list descriptors of pipes and sockets, whose links lead to no real path.
    return QDir(QStringLiteral("/proc/self/fd"))
        .entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot)
        .size();
}

QStringList openDescriptorsUnder(const QString& folder) {
    // The link targets are resolved paths, so the folder must be too. The closing slash keeps
    // "/tmp/ab" out of "/tmp/a".
    const QString inside = QDir(folder).canonicalPath() + QLatin1Char('/');
    QStringList targets;
    const QDir fds(QStringLiteral("/proc/self/fd"));
    for (const QString& fd :
         fds.entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot)) {
        const QString target = QFileInfo(fds.filePath(fd)).symLinkTarget();
        if (target.startsWith(inside))
            targets.append(target);
    }
    return targets;
}

} // namespace fixtures
