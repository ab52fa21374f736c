#pragma once

#include "core/naming/Id3TagFieldWriter.h"
#include "core/naming/NameBuilder.h"
#include "core/naming/Notifier.h"
#include "core/naming/ParsedDirFormat.h"
#include "core/naming/TagFieldWriter.h"
#include "core/settings/Settings.h"
#include "core/tags/TrackRecords.h"

#include <QStringList>

// The naming engine: reads tag values out of file and folder names by the chosen
// formats, and builds file names and folder chains from tags. One engine serves one
// batch command; the command copies its chosen formats into it first.
class cfid3lib {
public:
    // The writer serves tagging only (the WriteValues and TagFromFolders calls).
    explicit cfid3lib(INotifier& notifier, ITagFieldWriter& writer = id3TagFieldWriter());
    virtual ~cfid3lib() = default;

    CParsedDirFormat m_dirFormat;
    CParsedFormat m_fileFormat;
    QStringList m_lstFolderNames; // folders between the directory root and the file, top first
    QStringList m_lstValues;      // values split out of one name, one per tag of its format

    // One value per tag of the format, or none when the text does not fit the format.
    void SplitByFormat(const QString& text, const CParsedFormat& format, QStringList& values) const;
    // Fills m_lstFolderNames from a file's full path below the fixed root of m_dirFormat;
    // a root at the current folder, or one the path does not start with, gives none.
    void SplitFolderPath(const QString& path);
    // Splits a file name without its extension by m_fileFormat into m_lstValues.
    void TagFromFileName(const QString& baseName);
    // Pairs the levels of m_dirFormat with m_lstFolderNames, top first, and writes the
    // values of each pair into the file's tag.
    void TagFromFoldersV1(const QString& path);
    void TagFromFoldersV2(const QString& path);
    // Writes m_lstValues into the file's tag, value i into the field of tag i.
    void WriteValuesV1(const QString& path, const CParsedFormat& format);
    void WriteValuesV2(const QString& path, const CParsedFormat& format);
    // What WriteValuesV1/V2 would write, without writing (sends the same messages).
    QList<FieldWrite> ValuesToWrite(const CParsedFormat& format, TagVersion version) const;

    // The new file name with ".mp3" from m_fileFormat, or empty when the record gives none.
    QString BuildFileNameV1(const structID3v11& record, const RenameOptions& options) const;
    QString BuildFileNameV2(const structID3v2x& record, const RenameOptions& options) const;
    // The folder chain of a file: the first element names the starting folder (the
    // file's own folder for a root at the current folder; "" for "/" and then one element
    // per folder of a fixed root), each further one a folder name below the previous one
    // (empty for a level that gives no name).
    void BuildFolderChainV1(QStringList& chain, const CParsedDirFormat& format,
                            const structID3v11& record, const QString& filePath,
                            const RenameOptions& options) const;
    void BuildFolderChainV2(QStringList& chain, const CParsedDirFormat& format,
                            const structID3v2x& record, const QString& filePath,
                            const RenameOptions& options) const;
    // The folder name of one level, possibly empty; never "." or "..", never with a `/`.
    QString BuildFolderNameV1(const CParsedFormat& level, const structID3v11& record,
                              const RenameOptions& options) const;
    QString BuildFolderNameV2(const CParsedFormat& level, const structID3v2x& record,
                              const RenameOptions& options) const;

    INotifier& notifier() const { return m_notifier; }

private:
    void tagFromFolders(const QString& path, TagVersion version);
    void writeValues(const QString& path, const CParsedFormat& format, TagVersion version);
    void buildFolderChain(QStringList& chain, const CParsedDirFormat& format,
                          const NameFields& fields, const QString& filePath,
                          const RenameOptions& options) const;

    INotifier& m_notifier;
    ITagFieldWriter& m_writer;
};
