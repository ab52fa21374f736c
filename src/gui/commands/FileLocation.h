#pragma once

#include <QStringList>

class QObject;

// Shows files in the desktop's file manager: with the files selected where the file
// manager offers that over D-Bus (org.freedesktop.FileManager1), otherwise by opening
// each of their folders once. `context` keeps the answer of the file manager in reach.
void showInFileManager(const QStringList& paths, QObject* context);

// The folders of the files, each once, in the files' order.
QStringList foldersOf(const QStringList& paths);
