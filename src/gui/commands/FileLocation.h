// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>
#include <functional>

class QObject;

// Shows files in the desktop's file manager: with the files selected where the file
// manager offers that over D-Bus (org.freedesktop.FileManager1), otherwise by opening
// each of their folders once. `context` keeps the answer of the file manager in reach;
// `notOpened` hears of each folder the desktop had no program to open.
using FolderNotOpened = std::function<void(const QString& folder)>;
void showInFileManager(const QStringList& paths, QObject* context,
                       const FolderNotOpened& notOpened = {});

// The folders of the files, each once, in the files' order.
QStringList foldersOf(const QStringList& paths);
