// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/lookup/LookupJob.h"

#include "core/base/InputError.h"
#include "core/io/FileIdentity.h"
#include "core/io/WriteLock.h"
#include "core/lookup/ReleaseFields.h"
#include "core/tags/Id3v2Access.h"

#include <QCoreApplication>
#include <QHash>
#include <QSet>
#include <memory>
#include <stdexcept>

namespace {

// Turns a chosen release into a batch job that tags files from it. The prepare step settles which
// track each element gets, from the user's choice by path or from the matching, and keeps the
// result in a shared map; the work step looks its element up there and then describes or writes
// the values. Release and map sit in shared pointers because both steps run after lookupJob has
// returned. Prepare has to run before work, since a file without an entry in the map is refused.
struct MatchedFiles {
    QHash<qsizetype, TrackPlace> places; // element -> its track
};

// Indexes the release without a range check, so the place must come from the matching or from a
// choice that prepare has checked.
QString trackName(const Release& release, TrackPlace place) {
    const ReleaseMedium& medium = release.media[place.medium];
    const ReleaseTrack& track = medium.tracks[place.track];
    if (release.media.size() > 1)
        return QCoreApplication::translate("Lookup", "disc %1 track %2 \"%3\"")
            .arg(medium.position)
            .arg(track.position)
            .arg(track.title);
    return QCoreApplication::translate("Lookup", "track %1 \"%2\"")
        .arg(track.position)
        .arg(track.title);
}

} // namespace

// One tag version serves as a whole: an ID3v2 tag with an empty title gives an empty title, not
// the one in ID3v1.
MatchFile matchFileOf(const TrackStore& store, qsizetype element) {
    const Id3v2Record& v2 = store.id3v2(element);
    const Id3v1Record& v1 = store.id3v1(element);
    MatchFile file;
    file.title = v2.noTag ? v1.title : v2.title;
    file.track = v2.noTag ? v1.track : v2.track;
    // Without an ID3v2 tag, or when TPOS cannot be read, the disc stays empty; numbers then match
    // only a release of one medium.
    if (!v2.noTag) {
        try {
            file.disc = readId3v2FrameText(store.file(element).filePath, "TPOS");
        } catch (...) {
            // A file that cannot be read now fails at its turn, saying why.
        }
    }
    // A length that is no time gives -1, which the title matching takes as unknown.
    file.lengthSeconds = playTimeSeconds(store.mpeg(element).length);
    return file;
}

QString lookedUpAlbumText() {
    return QStringLiteral(QT_TRANSLATE_NOOP("OperationName", "Looked Up Album"));
}

BatchJob lookupJob(LookupApply apply, bool dryRun,
                   std::function<void(const TrackMatch&, qsizetype files)> matched) {
    auto shared = std::make_shared<const LookupApply>(std::move(apply));
    auto files = std::make_shared<MatchedFiles>();
    BatchJob job;
    job.operation = lookedUpAlbumText();
    job.after = dryRun ? BatchAfter::Nothing : BatchAfter::RereadFile;
    job.prepare = [shared, files, matched](const TrackStore& store,
                                           const QList<qsizetype>& elements) {
        TrackMatch match;
        if (shared->chosen) {
            match.method = MatchMethod::Chosen;
            QSet<QPair<qsizetype, qsizetype>> taken;
            for (qsizetype element : elements) {
                const auto found = shared->chosen->constFind(store.file(element).filePath);
                std::optional<TrackPlace> place;
                if (found != shared->chosen->cend()) {
                    // The medium is tested before the track because the track test indexes the
                    // media with it.
                    if (found->medium < 0 || found->medium >= shared->release.media.size() ||
                        found->track < 0 ||
                        found->track >= shared->release.media[found->medium].tracks.size() ||
                        taken.contains({found->medium, found->track}))
                        throw std::invalid_argument("a chosen track is not one of the release's "
                                                    "or is chosen twice");
                    taken.insert({found->medium, found->track});
                    place = *found;
                }
                // Appended also when empty, so that places[i] keeps belonging to elements[i].
                match.places.append(place);
            }
        } else {
            QList<MatchFile> matchFiles;
            for (qsizetype element : elements)
                matchFiles.append(matchFileOf(store, element));
            match = matchTracks(matchFiles, shared->release);
        }
        // Only matched elements get an entry; the missing entry is what makes the work step leave
        // a file alone.
        for (qsizetype i = 0; i < elements.size(); ++i) {
            if (match.places[i])
                files->places.insert(elements[i], *match.places[i]);
        }
        // The callback may be empty, and calling an empty std::function throws.
        if (matched)
            matched(match, elements.size());
        return std::function<void()>();
    };
    job.work = [shared, files, dryRun](BatchFile& f) {
        const auto found = files->places.constFind(f.element);
        if (found == files->places.cend())
            throw InputError(QCoreApplication::translate(
                "Lookup", "No track of the release matches this file; it was left alone."));
        // Built before the dry run branches off, so the plan describes the same writes that a real
        // run makes.
        const Id3v2FrameWrites writes =
            releaseTrackWrites(shared->release, *found, shared->cover, shared->replaceCover);
        if (dryRun) {
            f.plan = trackName(shared->release, *found) + QStringLiteral(": ") +
                     describeReleaseWrites(writes);
            return;
        }
        // The match was made from what the file held when it was read.
        const WriteLock lock(f.path);
        // The lock lives until the function ends, so it is held over both this check and the
        // write.
        requireUnchangedSinceRead(f.path, f.store.file(f.element).identity);
        const TagWriteResult result = writeId3v2Frames(f.path, writes);
        if (!result.note.isEmpty())
            f.notifier.message(result.note);
    };
    return job;
}
