// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/settings/SettingsLocation.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <unistd.h>

namespace {

// Both candidate folders use this one name, so a portable install and a per-user install differ
// only in the folder.
const QString kFileName = QStringLiteral("brl.ini");

// The empty check comes first because QDir("") means the working directory, and a brl.ini there
// must not be picked up.
bool isPortableSettings(const QString& executableFolder) {
    if (executableFolder.isEmpty() || !QFileInfo(executableFolder).isWritable())
        return false;
    const QFileInfo file(QDir(executableFolder).filePath(kFileName));
    // isFile() is false for a missing file or a directory, so a writable folder without its own
    // brl.ini falls through to the configuration folder.
    return file.isFile() && file.ownerId() == ::getuid();
}

} // namespace

QString resolveSettingsPath(const QString& explicitPath, const QString& executableFolder,
                            const QString& configFolder) {
    // Made absolute now, so that a later change of working directory cannot move the file; whether
    // it exists is not checked.
    if (!explicitPath.isEmpty())
        return QFileInfo(explicitPath).absoluteFilePath();
    if (isPortableSettings(executableFolder))
        return QDir(executableFolder).filePath(kFileName);
    return QDir(configFolder).filePath(kFileName);
}

QString resolveSettingsPath(const QString& explicitPath) {
    // applicationDirPath() needs an application object; without one the empty folder rules out the
    // portable case.
    const QString executableFolder =
        QCoreApplication::instance() ? QCoreApplication::applicationDirPath() : QString();
    return resolveSettingsPath(explicitPath, executableFolder, userConfigFolder());
}

QString userConfigFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/Quorvel");
}
