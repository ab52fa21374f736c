// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/batch/BatchCommands.h"

#include "core/batch/OperationNames.h"
#include "core/batch/RenameParking.h"
#include "core/batch/TagRemoval.h"
#include "core/io/FileIdentity.h"
#include "core/io/WriteLock.h"
#include "core/tags/Id3v2Access.h"

#include <QCoreApplication>

namespace {

using NamingStep = std::function<QString(BatchFile&, DryRunLedger*, const QString& location)>;
using NamingTarget = std::function<QString(const TrackStore&, qsizetype element)>;

// RereadFile does more than refresh the records after a write: it also makes the frame run the
// work inside a WriteGroup. The file therefore counts as done only after its group is committed,
// not when the work returns.
BatchJob tagJob(const QString& operation, BatchWork work) {
    return BatchJob{operation, std::move(work), BatchAfter::RereadFile};
}

// A tag job that writes values taken from the file's records rather than from the user:
// a file that another program replaced or rewrote since it was read would receive the
// old file's values, so it fails instead. The lock keeps others out from the check
// until the write is done.
BatchJob recordValuesJob(const QString& operation, BatchWork work) {
    return tagJob(operation, [work = std::move(work)](BatchFile& f) {
        const WriteLock lock(f.path);
        // An exception here skips the work; the frame stores it as this file's status and goes on
        // with the next file. The identity compared is the one kept in the file's record.
        requireUnchangedSinceRead(f.path, f.store.file(f.element).identity);
        work(f);
    });
}

// Carries out one file's naming step from wherever the batch moved it aside, and puts it
// back under its own name when the step fails.
QString stepFromParking(BatchFile& f, RenameParking& parking, const NamingStep& step) {
    try {
        // The path in f stays the file's own name, from which the step works out the new one,
        // while the location tells where the file lies at the moment. The null ledger marks a real
        // run.
        const QString newPath = step(f, nullptr, parking.locationOf(f.path));
        // Reached only when the step succeeded; a step that throws goes to putBack instead.
        parking.release(f.path);
        return newPath;
    } catch (...) {
        // A non-empty result is the name the file had to stay under, which the user could not
        // guess, so it is told in addition to the error itself.
        if (const QString left = parking.putBack(f.path); !left.isEmpty())
            f.notifier.message(
                QCoreApplication::translate("BatchCommands",
                                            "A file whose name another file of the batch took "
                                            "could not be renamed and was left as %1")
                    .arg(left));
        // Passed on so that the frame counts the file as failed; newPath stays empty and the
        // record keeps its old path.
        throw;
    }
}

QList<RenameParking::Move> plannedMoves(const TrackStore& store, const QList<qsizetype>& elements,
                                        const NamingTarget& target) {
    // The moves of the whole batch are gathered before the first step, because one file's name is
    // in the way only in view of the others' targets: with a going to b and b going to a, neither
    // move shows the conflict alone.
    QList<RenameParking::Move> moves;
    for (qsizetype element : elements)
        moves.append({store.file(element).filePath, target(store, element)});
    return moves;
}

// A naming job: the real run updates the file's path, the dry run keeps a ledger of the
// moves it pretends to make. Before the real run, the files whose names other files of the
// batch take are moved aside (swaps and shifts of names); `target` tells where each file
// is to go.
BatchJob namingJob(const QString& operation, bool dryRun, NamingStep step, NamingTarget target) {
    if (!dryRun) {
        // Shared ownership, since the work, the prepare step and the function it returns use the
        // same parking after this function has returned.
        auto parking = std::make_shared<RenameParking>();
        BatchJob job{
            operation,
            [step, parking](BatchFile& f) { f.newPath = stepFromParking(f, *parking, step); },
            BatchAfter::UpdatePath};
        // The frame calls this once before the walk and calls the returned function after it. That
        // also happens when the user cancels, so files moved aside whose turn never came get their
        // names back.
        job.prepare = [target, parking](const TrackStore& store, const QList<qsizetype>& elements) {
            parking->park(plannedMoves(store, elements, target));
            return std::function<void()>([parking] { parking->putBackAll(); });
        };
        // Only the real run sets this; the frame hands it to the recording of the batch, which
        // needs to know where each file is to go.
        job.plannedTarget = target;
        return job;
    }
    // One ledger serves the whole walk, so a file's plan can take account of the pretended moves
    // of the files before it.
    auto ledger = std::make_shared<DryRunLedger>();
    BatchJob job{operation,
                 [step, ledger](BatchFile& f) { f.plan = step(f, ledger.get(), QString()); },
                 BatchAfter::Nothing};
    job.prepare = [target, ledger](const TrackStore& store, const QList<qsizetype>& elements) {
        // Enters the paths the real run would move aside first, so that a swap of two names is
        // planned under the same conditions as it would be carried out.
        for (const QString& path :
             RenameParking::pathsToMoveAside(plannedMoves(store, elements, target)))
            ledger->setAside(path);
        // Nothing was moved, so nothing has to be put back; the frame tests for an empty function
        // before calling it.
        return std::function<void()>();
    };
    return job;
}

// Tells the user, once per batch, what a write did beyond the values asked for.
void tellNote(BatchFile& f, const TagWriteResult& result) {
    if (!result.note.isEmpty())
        f.notifier.message(result.note);
}

// Takes a store and an element because the target functions run before the walk, when there is no
// BatchFile yet. The steps come here through the overload below, so both work from the same
// records.
NamingRecords recordsOf(const TrackStore& store, qsizetype element) {
    return {store.id3v1(element), store.id3v2(element), store.mpeg(element)};
}
NamingRecords recordsOf(const BatchFile& f) {
    return recordsOf(f.store, f.element);
}

} // namespace

// The values come from the user, not from the file's records, so a file changed since it was read
// is still written and the plain tagJob is enough. The input is captured by value because the job
// outlives this call.
BatchJob massTagJob(const FieldWriteInput& input) {
    return tagJob(OperationName::massTagged(),
                  [input](BatchFile& f) { tellNote(f, writeFileFields(f.path, input)); });
}

BatchJob lyricsJob(const QString& lyrics) {
    return tagJob(OperationName::taggedLyrics(),
                  [lyrics](BatchFile& f) { writeFileLyrics(f.path, lyrics); });
}

BatchJob pictureJob(const PictureWriteInput& input) {
    return tagJob(OperationName::taggedPicture(),
                  [input](BatchFile& f) { writeFilePicture(f.path, input); });
}

BatchJob removeTagsJob(TagSide side) {
    if (side == TagSide::Id3v1)
        return tagJob(OperationName::removedAllTags(),
                      [](BatchFile& f) { removeId3v1Tag(f.path); });
    // Any side other than Id3v1 ends here, under the same operation name.
    return tagJob(OperationName::removedAllTags(), [](BatchFile& f) { cutLeadingBytes(f.path); });
}

BatchJob removeLyricsJob() {
    return tagJob(OperationName::removedAllLyrics(), [](BatchFile& f) { removeLyrics(f.path); });
}

BatchJob removePicturesJob() {
    return tagJob(OperationName::removedAllPictures(),
                  [](BatchFile& f) { removePictures(f.path); });
}

BatchJob removePictureJob(int type) {
    return tagJob(OperationName::removedPicture(),
                  [type](BatchFile& f) { removeId3v2Picture(f.path, type); });
}

BatchJob removeNonId3TagsJob() {
    return tagJob(OperationName::removedNonId3Tags(),
                  [](BatchFile& f) { removeNonId3Tags(f.path); });
}

BatchJob cleanId3v1TagsJob() {
    return tagJob(OperationName::cleanedId3v1Tags(), [](BatchFile& f) { cleanFile(f.path); });
}

BatchJob copyTagsJob(TagSide target, TagFieldSet fields) {
    return recordValuesJob(OperationName::copiedTags(), [target, fields](BatchFile& f) {
        const Id3v1Record& v1 = f.store.id3v1(f.element);
        const Id3v2Record& v2 = f.store.id3v2(f.element);
        // The texts come from the side opposite the target: for target Id3v2 they are those of the
        // ID3v1 record. The last value says whether that source tag is absent, which blank texts
        // alone would not tell.
        const CopyTagsInput input =
            target == TagSide::Id3v2
                ? CopyTagsInput{target, fields, TagFieldTexts::of(v1), v1.noTag != 0}
                : CopyTagsInput{target, fields, TagFieldTexts::of(v2), v2.noTag != 0};
        tellNote(f, copyTagsFile(f.path, input));
    });
}

BatchJob syncTagsJob() {
    return recordValuesJob(OperationName::synchronizedTags(), [](BatchFile& f) {
        const Id3v1Record& v1 = f.store.id3v1(f.element);
        const Id3v2Record& v2 = f.store.id3v2(f.element);
        // Both sides go in together, each with its own flag for a missing tag, the ID3v1 values
        // first in each pair.
        tellNote(f, syncTagsFile(f.path, SyncTagsInput{TagFieldTexts::of(v1), TagFieldTexts::of(v2),
                                                       v1.noTag != 0, v2.noTag != 0}));
    });
}

BatchJob correctCaseJob(TagSide side, const CaseWordLists& lists, bool dryRun) {
    // Shared by both branches, so the dry run describes changes to the same texts that the real
    // run corrects. It reads the records when a file's turn comes, not when the job is built.
    auto inputOf = [side, lists](const BatchFile& f) {
        return CorrectCaseInput{side,
                                side == TagSide::Id3v1
                                    ? TagFieldTexts::of(f.store.id3v1(f.element))
                                    : TagFieldTexts::of(f.store.id3v2(f.element)),
                                lists};
    };
    if (dryRun) {
        // Built without recordValuesJob, so it takes no lock and makes no identity check: a file
        // changed since it was read still gets a plan here, while the real run fails on it.
        return BatchJob{OperationName::correctedCase(),
                        [inputOf](BatchFile& f) { f.plan = describeCorrectCase(inputOf(f)); },
                        BatchAfter::Nothing};
    }
    return recordValuesJob(OperationName::correctedCase(), [inputOf](BatchFile& f) {
        tellNote(f, correctCaseFile(f.path, inputOf(f)));
    });
}

BatchJob formatTagJob(const FormatTagInput& input, bool dryRun) {
    const QString operation =
        OperationName::taggedUsingFormats(input.useFileFormat, input.useDirFormat);
    if (dryRun) {
        return BatchJob{operation,
                        [input](BatchFile& f) {
                            f.plan = describeWrites(planFileFormats(f.path, input, f.notifier));
                        },
                        BatchAfter::Nothing};
    }
    // The step gets only the path and the formats, no values from the records, so it does without
    // the check for a changed file.
    return tagJob(operation, [input](BatchFile& f) {
        tellNote(f, writeFileFormats(f.path, input, f.notifier));
    });
}

BatchJob renameJob(const RenameInput& input, bool dryRun) {
    return namingJob(
        OperationName::renamedUsingFormats(input.useFileFormat, input.useDirFormat), dryRun,
        [input](BatchFile& f, DryRunLedger* ledger, const QString& location) {
            return renameFileByFormats(f.path, recordsOf(f), input, f.notifier, ledger, location);
        },
        [input](const TrackStore& store, qsizetype element) {
            // Must lead to the same path as the step above, as the choice of files to move aside
            // rests on it. Both therefore use the same input and the same records.
            return plannedRenamePath(store.file(element).filePath, recordsOf(store, element),
                                     input);
        });
}

BatchJob moveJob(const RenameInput& input, bool dryRun) {
    // Only the target function uses this copy. It shares plannedRenamePath with renameJob, so the
    // flags are fixed here to plan by the folder format alone, whatever the caller set; the step
    // gets the input unchanged.
    RenameInput moveOnly = input;
    moveOnly.useFileFormat = false;
    moveOnly.useDirFormat = true;
    return namingJob(
        OperationName::createdDirectories(), dryRun,
        [input](BatchFile& f, DryRunLedger* ledger, const QString& location) {
            return moveFileByDirFormat(f.path, recordsOf(f), input, f.notifier, ledger, location);
        },
        [moveOnly](const TrackStore& store, qsizetype element) {
            return plannedRenamePath(store.file(element).filePath, recordsOf(store, element),
                                     moveOnly);
        });
}

BatchJob cleanNamesJob(const CaseWordLists& lists, bool dryRun) {
    return namingJob(
        OperationName::cleanedFilename(), dryRun,
        [lists](BatchFile& f, DryRunLedger* ledger, const QString& location) {
            return cleanFileNameOf(f.path, lists, ledger, location);
        },
        [lists](const TrackStore& store, qsizetype element) {
            // Works from the stored path and the word lists alone, as the step does, so no tag
            // records are needed for this command.
            return plannedCleanPath(store.file(element).filePath, lists);
        });
}
