// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

// Starts a program that outlives this one, its arguments passed with their exact bytes:
// QProcess turns a file name that is not UTF-8 into U+FFFD, which may name another file.
// No shell is involved. Returns false when the program could not be started.
bool startDetached(const QString& program, const QStringList& arguments);
