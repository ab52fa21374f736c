#pragma once

#include "core/naming/DirectoryFormat.h"
#include "core/naming/Id3TagFieldWriter.h"
#include "core/naming/NameBuilder.h"
#include "core/naming/Notifier.h"
#include "core/naming/TagFieldWriter.h"
#include "core/settings/Settings.h"
#include "core/tags/TrackRecords.h"

#include <QStringList>

// The naming engine: reads tag values out of file and folder names by the chosen
// formats, and builds file names and folder chains from tags. One engine serves one
// batch command; the command copies its chosen formats into it first.
class NamingEngine {
public:
    // The writer serves tagging only (the writeValues and tagFromFolders calls).
    explicit NamingEngine(INotifier& notifier, ITagFieldWriter& writer = id3TagFieldWriter());
    virtual ~NamingEngine() = default;

    DirectoryFormat m_dirFormat;
    FilenameFormat m_fileFormat;
    QStringList m_folderNames; // folders between the directory root and the file, top first
    QStringList m_values;      // values split out of one name, one per tag of its format

    // One value per tag of the format, or none when the text does not fit the format.
    void splitByFormat(const QString& text, const FilenameFormat& format,
                       QStringList& values) const;
    // Fills m_folderNames from a file's full path below the fixed root of m_dirFormat;
    // a root at the current folder, or one the path does not start with, gives none.
    void splitFolderPath(const QString& path);
    // Splits a file name without its extension by m_fileFormat into m_values.
    void tagFromFileName(const QString& baseName);
    // Pairs the levels of m_dirFormat with m_folderNames, top first, and writes the
    // values of each pair into the file's tag.
    void tagFromFoldersV1(const QString& path);
    void tagFromFoldersV2(const QString& path);
    // Writes m_values into the file's tag, value i into the field of tag i.
    void writeValuesV1(const QString& path, const FilenameFormat& format);
    void writeValuesV2(const QString& path, const FilenameFormat& format);
    // What writeValuesV1/V2 would write, without writing (sends the same messages).
    QList<FieldWrite> valuesToWrite(const FilenameFormat& format, TagVersion version) const;

    // The new file name with ".mp3" from m_fileFormat, or empty when the record gives none.
    QString buildFileNameV1(const Id3v1Record& record, const RenameOptions& options) const;
    QString buildFileNameV2(const Id3v2Record& record, const RenameOptions& options) const;
    // The folder chain of a file: the first element names the starting folder (the
    // file's own folder for a root at the current folder; "" for "/" and then one element
    // per folder of a fixed root), each further one a folder name below the previous one
    // (empty for a level that gives no name).
    void buildFolderChainV1(QStringList& chain, const DirectoryFormat& format,
                            const Id3v1Record& record, const QString& filePath,
                            const RenameOptions& options) const;
    void buildFolderChainV2(QStringList& chain, const DirectoryFormat& format,
                            const Id3v2Record& record, const QString& filePath,
                            const RenameOptions& options) const;
    // The folder name of one level, possibly empty; never "." or "..", never with a `/`.
    QString buildFolderNameV1(const FilenameFormat& level, const Id3v1Record& record,
                              const RenameOptions& options) const;
    QString buildFolderNameV2(const FilenameFormat& level, const Id3v2Record& record,
                              const RenameOptions& options) const;

    INotifier& notifier() const { return m_notifier; }

private:
    void tagFromFolders(const QString& path, TagVersion version);
    void writeValues(const QString& path, const FilenameFormat& format, TagVersion version);
    void buildFolderChain(QStringList& chain, const DirectoryFormat& format,
                          const NameFields& fields, const QString& filePath,
                          const RenameOptions& options) const;

    INotifier& m_notifier;
    ITagFieldWriter& m_writer;
};
