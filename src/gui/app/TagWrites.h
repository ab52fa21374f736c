#pragma once

#include "core/naming/Notifier.h"
#include "core/naming/ParsedDirFormat.h"
#include "core/naming/ParsedFormat.h"
#include "core/tags/TrackStore.h"

#include <QMutex>
#include <QStringList>

#include <array>

// What Write Tags takes from the shown edit page: each field's value and whether it is
// to be written (its box enabled and ticked). Copied on the interface thread, so the
// writes on the worker never touch a widget.
struct PageInput {
    int tab = 0; // 0 writes the ID3v1.1 tag, 1 the ID3v2 tag
    std::array<bool, 7> written{};
    QString title, artist, album, year, comment;
    QString genreText, trackText; // the ID3v2.x page
    int genre = -1;               // the ID3v1.1 page: a table number, -1 writes nothing
    int track = 0;
};

// The ticked fields of the page into one file, keeping its modification time when asked.
void writeFileFields(const QString& path, const PageInput& input, bool preserveTimes);

// Tagging from names: the ticked fields first, then the values the chosen formats split
// out of the file name and the folder path.
struct FormatInput {
    bool useFileFormat = false;
    bool useDirFormat = false;
    CParsedFormat fileFormat;
    CParsedDirFormat dirFormat;
};
void writeFileFormats(const QString& path, const PageInput& input, const FormatInput& formats,
                      bool preserveTimes, INotifier& notifier);

// Reads one file's tags, size and audio position again into its records; throws what
// the read throws.
void refreshFileRecords(TrackStore& store, qsizetype element);

// Keeps the messages sent from a worker for the interface thread, each text once with
// the number of times it came.
class CollectingNotifier : public INotifier {
public:
    void message(const QString& text) override;
    // "text" or "text (n files)", in the order first sent.
    QStringList takeSummary();

private:
    QMutex m_mutex;
    QStringList m_texts;
    QList<int> m_counts;
};
