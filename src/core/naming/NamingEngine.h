// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/naming/DirectoryFormat.h"
#include "core/naming/NameBuilder.h"
#include "core/naming/Notifier.h"
#include "core/settings/Settings.h"
#include "core/tags/TagField.h"
#include "core/tags/TrackRecords.h"

#include <QStringList>

// The naming engine: reads tag values out of file and folder names by the chosen
// formats, and builds file names and folder chains from tags. One engine serves one
// batch command; the command gives it its chosen formats first.
class NamingEngine {
public:
    explicit NamingEngine(INotifier& notifier);
    virtual ~NamingEngine() = default;

    // The formats names are read by and built from.
    const FilenameFormat& fileFormat() const { return m_fileFormat; }
    const DirectoryFormat& dirFormat() const { return m_dirFormat; }
    void setFileFormat(const FilenameFormat& format) { m_fileFormat = format; }
    void setDirFormat(const DirectoryFormat& format) { m_dirFormat = format; }

    // Tagging from names: the values found, in the order of the format's tags, for the
    // writer of the tag of `side` (writeTagFields); nothing is written here. A genre
    // placeholder gives no value and says "Error in custom format tagging".
    //
    // The values of a file name without its extension by m_fileFormat; none when the
    // name does not fit the format.
    QList<FieldWrite> valuesFromFileName(const QString& baseName, TagSide side) const;
    // The values of the folders of a file's full path below the fixed root of
    // m_dirFormat, level i from folder i, top first; none when the root is the current
    // folder or the path does not start with it.
    QList<FieldWrite> valuesFromFolders(const QString& path, TagSide side) const;

    // One value per tag of the format, or none when the text does not fit the format.
    QStringList splitByFormat(const QString& text, const FilenameFormat& format) const;
    // The folders between the fixed root of m_dirFormat and the file, top first.
    QStringList folderNames(const QString& path) const;
    // Value i for the field of tag i of the format. The ID3v1.1 tag takes every value, an
    // empty one too, and the track as a number other than 0; the ID3v2.x tag only
    // non-empty values, the track as text unchanged.
    QList<FieldWrite> fieldValues(const QStringList& values, const FilenameFormat& format,
                                  TagSide side) const;

    // Names from the record of either tag.
    //
    // The new file name with ".mp3" from m_fileFormat, or empty when the record gives none.
    QString fileNameFor(const Id3v1Record& record, const RenameOptions& options) const;
    QString fileNameFor(const Id3v2Record& record, const RenameOptions& options) const;
    // The folder chain of a file: the first element names the starting folder (the
    // file's own folder for a root at the current folder; "" for "/" and then one element
    // per folder of a fixed root), each further one a folder name below the previous one
    // (empty for a level that gives no name).
    QStringList folderChainFor(const DirectoryFormat& format, const Id3v1Record& record,
                               const QString& filePath, const RenameOptions& options) const;
    QStringList folderChainFor(const DirectoryFormat& format, const Id3v2Record& record,
                               const QString& filePath, const RenameOptions& options) const;
    // The folder name of one level, possibly empty; never "." or "..", never with a `/`.
    QString folderNameFor(const FilenameFormat& level, const Id3v1Record& record,
                          const RenameOptions& options) const;
    QString folderNameFor(const FilenameFormat& level, const Id3v2Record& record,
                          const RenameOptions& options) const;

    INotifier& notifier() const { return m_notifier; }

private:
    QStringList folderChainOf(const DirectoryFormat& format, const NameFields& fields,
                              const QString& filePath, const RenameOptions& options) const;

    INotifier& m_notifier;
    FilenameFormat m_fileFormat;
    DirectoryFormat m_dirFormat;
};
