// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

// File names are bytes on Linux, and old collections hold names that are not UTF-8. A
// path is carried as text in which every byte that is not part of valid UTF-8 stands as a
// lone surrogate U+DC80..U+DCFF (the byte plus 0xDC00), so that decodePath followed by
// encodePath gives back the exact bytes of every name and two different names never
// become one text. Qt's own file classes cannot be given such a text (they encode it
// lossily), so every system call on a path takes encodePath's bytes.

QString decodePath(const QByteArray& bytes);

// UTF-8, with each escaped byte put back. A lone surrogate that stands for no byte
// cannot come from decodePath and is written as U+FFFD.
QByteArray encodePath(const QString& path);

// Whether a character stands for an undecodable byte, and that byte.
inline bool isEscapedByte(QChar c) {
    return c.unicode() >= 0xDC80 && c.unicode() <= 0xDCFF;
}
inline quint8 escapedByte(QChar c) {
    return quint8(c.unicode() - 0xDC00);
}

bool hasEscapedBytes(const QString& path);

// The text for people: each escaped byte shown as U+FFFD.
QString displayPath(const QString& path);

// The path with every symbolic link, "." and ".." resolved (realpath); empty, with errno
// set, when the file cannot be reached.
QString resolvedPath(const QString& path);

// The path of the file itself: `path` as it is, unless it names a symbolic link, which is
// then resolved as above; empty, with errno set, when nothing is there.
QString followedLinkPath(const QString& path);
