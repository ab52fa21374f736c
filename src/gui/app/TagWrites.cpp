/*
 * Writes the edit page's ticked fields, and values split from names, into one file, and reads a
 * file's records back into the store. Both write functions go through writeTicked, which picks the
 * tag version from the input's tab, and put the times handling around all their writes. The
 * collecting notifier gathers messages under a mutex, so one thread can send while another takes
 * the summary.
 */
#include "gui/app/TagWrites.h"

#include "core/io/FileAttributes.h"
#include "core/naming/cfid3lib.h"
#include "core/tags/Id3v2Access.h"
#include "core/tags/PreserveTimes.h"
#include "core/tags/ReadOneFile.h"
#include "core/tags/massid3lib.h"

#include <QFileInfo>

namespace {
// Field order of the writes: title, artist, album, year, comment, genre, track; the
// indices are those of the page's fields.
enum { Title, Artist, Album, Year, Genre, Comment, Track };

void writeV1Fields(const QString& path, const PageInput& in) {
    // Runs even when no field is ticked, ahead of the single-field writes.
    massid3lib::CreateTag(path);
    if (in.written[Title])
        massid3lib::WriteTitle(path, in.title);
    if (in.written[Artist])
        massid3lib::WriteArtist(path, in.artist);
    if (in.written[Album])
        massid3lib::WriteAlbum(path, in.album);
    if (in.written[Year])
        massid3lib::WriteYear(path, in.year);
    if (in.written[Comment])
        massid3lib::WriteComment(path, in.comment);
    // A ticked genre of -1 leaves the file's genre as it is.
    if (in.written[Genre] && in.genre >= 0)
        massid3lib::WriteGenre(path, in.genre);
    if (in.written[Track])
        massid3lib::WriteTrack(path, in.track);
}

void writeV2Fields(const QString& path, const PageInput& in) {
    QList<ID3v2FieldText> fields;
    const std::pair<int, ID3v2FieldText> order[] = {
        {Title, {ID3v2Field::Title, in.title}},       {Artist, {ID3v2Field::Artist, in.artist}},
        {Album, {ID3v2Field::Album, in.album}},       {Year, {ID3v2Field::Year, in.year}},
        {Comment, {ID3v2Field::Comment, in.comment}}, {Genre, {ID3v2Field::Genre, in.genreText}},
        {Track, {ID3v2Field::Track, in.trackText}}};
    // The ticked fields are gathered in the order of the array and handed over in one call; with
    // none ticked, no ID3v2 write is made.
    for (const auto& [index, field] : order) {
        if (in.written[size_t(index)])
            fields.append(field);
    }
    if (!fields.isEmpty())
        WriteID3v2Fields(path, fields);
}

void writeTicked(const QString& path, const PageInput& input) {
    ClearAttributes(path);
    if (input.tab == 0)
        writeV1Fields(path, input);
    else
        writeV2Fields(path, input);
}

} // namespace

void writeFileFields(const QString& path, const PageInput& input, bool preserveTimes) {
    // Created before the first write and restored after the last one, so that it spans every
    // change to the file.
    PreserveTimes times(path, preserveTimes);
    writeTicked(path, input);
    times.restore();
}

void writeFileFormats(const QString& path, const PageInput& input, const FormatInput& formats,
                      bool preserveTimes, INotifier& notifier) {
    PreserveTimes times(path, preserveTimes);
    // The page's fields go in first, then the file name's values, then the folders', so a later
    // step can overwrite a field that an earlier one wrote.
    writeTicked(path, input);
    cfid3lib engine(notifier);
    engine.m_fileFormat = formats.fileFormat;
    engine.m_dirFormat = formats.dirFormat;
    if (formats.useFileFormat) {
        // Only the last suffix is dropped: "01 Song.live.mp3" is split as "01 Song.live".
        engine.TagFromFileName(QFileInfo(path).completeBaseName());
        if (input.tab == 0)
            engine.WriteValuesV1(path, engine.m_fileFormat);
        else
            engine.WriteValuesV2(path, engine.m_fileFormat);
    }
    if (formats.useDirFormat) {
        engine.SplitFolderPath(path);
        if (input.tab == 0)
            engine.TagFromFoldersV1(path);
        else
            engine.TagFromFoldersV2(path);
    }
    times.restore();
}

void refreshFileRecords(TrackStore& store, qsizetype element) {
    structFilePathData& file = store.m_arFilePathData[element];
    // All reads finish before a record is replaced, so a read that throws leaves the old records
    // in place.
    structID3v11 v1 = massid3lib::ReadTag(file.strFilePath);
    structID3v2x v2 = ReadID3v2Record(file.strFilePath);
    const TrackFileRecords read = ReadOneFile(file.strFilePath, file.strFileName);
    // The element number is the track's index in each of the store's arrays; the newly read
    // records need it set again.
    v1.nFile = element;
    v2.nFile = element;
    store.m_arID3v11[element] = std::move(v1);
    store.m_arID3v2x[element] = std::move(v2);
    // A tag write moves only the file's size and where its audio starts.
    structszMpgHeader& mpeg = store.m_arMpgHeader[element];
    mpeg.strFileSize = read.mpeg.strFileSize;
    mpeg.strHeaderPosition = read.mpeg.strHeaderPosition;
}

void CollectingNotifier::message(const QString& text) {
    QMutexLocker lock(&m_mutex);
    // Texts are compared untrimmed, so two that differ only in surrounding spaces are counted
    // apart. m_texts and m_counts share their indices and must grow together.
    const qsizetype at = m_texts.indexOf(text);
    if (at < 0) {
        m_texts.append(text);
        m_counts.append(1);
    } else {
        ++m_counts[at];
    }
}

QStringList CollectingNotifier::takeSummary() {
    QMutexLocker lock(&m_mutex);
    QStringList out;
    for (qsizetype i = 0; i < m_texts.size(); ++i) {
        const QString text = m_texts[i].trimmed();
        // "Locked" sent three times gives "Locked (3 files)"; sent once, it stays "Locked".
        out.append(m_counts[i] > 1 ? QStringLiteral("%1 (%2 files)").arg(text).arg(m_counts[i])
                                   : text);
    }
    m_texts.clear();
    m_counts.clear();
    return out;
}
