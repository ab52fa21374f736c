// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

class RawFile;

// Replacing a file's contents so that an interruption leaves either the old file or
// the new one: the new contents go to a temporary file ".<name>.quorvel-tmp-XXXXXX" in the
// same folder, are flushed to disk (together with others' in one WriteGroup), get the old
// file's permissions (and owner, where allowed) and are renamed over the old file in one step. A
// symbolic link is followed and its target replaced. Every failure throws a FileError and leaves
// the old file as it was.
//
// Each write below hands itself to the WriteGroup open on this thread, to be carried out
// when the group commits; without one, it goes through a group of one and is done and
// durable when the call returns. A write that fits is made in place (writeInPlace,
// cutInPlace); one that does not replaces the file by a rename, or, for a file a new one
// cannot stand for (other names, an owner or attributes it cannot have), is copied over it
// in place from the complete temporary file.

// Replaces the whole contents of the file.
void replaceFileContents(const QString& path, const QByteArray& contents);

// Replaces the file's first `oldLength` bytes with `lead` and keeps the rest of it
// byte for byte; the rest is copied in blocks, never read whole.
void replaceLeadingBytes(const QString& path, qint64 oldLength, const QByteArray& lead);
// The same for a file that the caller holds the WriteLock of and opened for writing; the
// write takes its descriptor over.
void replaceLeadingBytes(RawFile& file, qint64 oldLength, const QByteArray& lead);

// Keeps the file's first `keptLength` bytes and replaces everything after them with
// `tail`; the kept part is copied in blocks, never read whole.
void replaceTrailingBytes(const QString& path, qint64 keptLength, const QByteArray& tail);

// Replaces the file's first `oldLeadLength` bytes with `lead` and everything from `keptEnd`
// on with `tail`, keeping the bytes between in blocks.
void replaceOuterBytes(const QString& path, qint64 oldLeadLength, const QByteArray& lead,
                       qint64 keptEnd, const QByteArray& tail);

// Writes `bytes` over the open file `fileFd` (which `path` names) at `offset` where they
// lie, from a durable copy of the bytes they overwrite (see InPlaceWrite); writing past
// the end makes the file longer.
void writeInPlace(const QString& path, int fileFd, qint64 offset, const QByteArray& bytes);
// Cuts the open file to its first `length` bytes the same way: the bytes cut off are kept
// durably until the cut is.
void cutInPlace(const QString& path, int fileFd, qint64 length);

// Whether a folder entry's name is that of a safe write's temporary file.
bool isReplacementTempName(const QByteArray& name);

// Removes a temporary file that an interrupted write left in the folder: only a regular
// file of this user that no running write holds. Returns whether it was removed.
bool removeStaleReplacement(int folderFd, const QByteArray& name);

// What an interrupted write left in the folder under `name`: a temporary copy goes, a
// recovery record is put back over its file (see recoverInterruptedWrite).
void settleInterruptedWrite(int folderFd, const QByteArray& name);
