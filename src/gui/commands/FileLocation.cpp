// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/commands/FileLocation.h"

#include "gui/commands/LocalFileUrl.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>

#ifdef QUORVEL_HAVE_DBUS
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#endif

namespace {
// Goes on to the next folder after a failure. notOpened may be empty, so it is tested before it is
// called; the folder is opened either way.
void openFolders(const QStringList& paths, const FolderNotOpened& notOpened) {
    for (const QString& folder : foldersOf(paths)) {
        if (!QDesktopServices::openUrl(localFileUrl(folder)) && notOpened)
            notOpened(folder);
    }
}

#ifdef QUORVEL_HAVE_DBUS
const QString kFileManager = QStringLiteral("org.freedesktop.FileManager1");

bool fileManagerOnBus(const QDBusConnection& bus) {
    if (!bus.isConnected() || !bus.interface())
        return false;
    QDBusConnectionInterface* names = bus.interface();
    // Either a file manager owns the name now, or the bus can start one when the call arrives. A
    // query that fails gives false or an empty list, and so counts as no file manager.
    return names->isServiceRegistered(kFileManager).value() ||
           names->activatableServiceNames().value().contains(kFileManager);
}

// True when the call went out; a file manager that answers with an error gets the
// folders opened instead.
bool showItemsOverBus(const QStringList& paths, QObject* context,
                      const FolderNotOpened& notOpened) {
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!fileManagerOnBus(bus))
        return false;
    // toEncoded percent-encodes whatever is not ASCII, so reading its bytes as Latin-1 loses
    // nothing.
    QStringList uris;
    for (const QString& path : paths)
        uris.append(QString::fromLatin1(localFileUrl(path).toEncoded()));
    QDBusMessage call = QDBusMessage::createMethodCall(
        kFileManager, QStringLiteral("/org/freedesktop/FileManager1"), kFileManager,
        QStringLiteral("ShowItems"));
    // ShowItems takes two arguments, the URIs and a startup id, so the second is sent even though
    // it is empty.
    call << uris << QString();
    // The call does not block the window. The watcher belongs to context: if that is destroyed
    // first, the answer is not handled. The lambda holds copies because this function has returned
    // by the time it runs.
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(call), context);
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, context,
                     [paths, notOpened](QDBusPendingCallWatcher* done) {
                         if (done->isError())
                             openFolders(paths, notOpened);
                         done->deleteLater();
                     });
    return true;
}
#endif
} // namespace

QStringList foldersOf(const QStringList& paths) {
    QStringList folders;
    for (const QString& path : paths) {
        // For /m/a/1.mp3, /m/b/2.mp3 and /m/a/3.mp3 the result is /m/a, /m/b.
        const QString folder = QFileInfo(path).absolutePath();
        if (!folders.contains(folder))
            folders.append(folder);
    }
    return folders;
}

void showInFileManager(const QStringList& paths, QObject* context,
                       const FolderNotOpened& notOpened) {
    if (paths.isEmpty())
        return;
#ifdef QUORVEL_HAVE_DBUS
    if (showItemsOverBus(paths, context, notOpened))
        return;
#else
    Q_UNUSED(context);
#endif
    // Reached without D-Bus support or when no call went out. After a call, only an error answer
    // opens the folders, so they are not opened twice.
    openFolders(paths, notOpened);
}
