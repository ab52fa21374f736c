#include "core/batch/BatchCommands.h"

#include "core/batch/OperationNames.h"
#include "core/batch/TagRemoval.h"

namespace {

BatchJob tagJob(const QString& operation, BatchWork work) {
    return BatchJob{operation, std::move(work), BatchAfter::RereadFile};
}

// A naming job: the real run updates the file's path, the dry run keeps a ledger of the
// moves it pretends to make.
BatchJob namingJob(const QString& operation, bool dryRun,
                   std::function<QString(BatchFile&, DryRunLedger*)> step) {
    if (!dryRun) {
        return BatchJob{operation, [step](BatchFile& f) { f.newPath = step(f, nullptr); },
                        BatchAfter::UpdatePath};
    }
    auto ledger = std::make_shared<DryRunLedger>();
    return BatchJob{operation, [step, ledger](BatchFile& f) { f.plan = step(f, ledger.get()); },
                    BatchAfter::Nothing};
}

// Tells the user, once per batch, what a write did beyond the values asked for.
void tellNote(BatchFile& f, const TagWriteResult& result) {
    if (!result.note.isEmpty())
        f.notifier.message(result.note);
}

NamingRecords recordsOf(const BatchFile& f) {
    return {f.store.m_id3v1[f.element], f.store.m_id3v2[f.element], f.store.m_mpeg[f.element]};
}

} // namespace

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
    return tagJob(OperationName::removedAllTags(), [](BatchFile& f) { cutLeadingBytes(f.path); });
}

BatchJob removeLyricsJob() {
    return tagJob(OperationName::removedAllLyrics(), [](BatchFile& f) { removeLyrics(f.path); });
}

BatchJob removePicturesJob() {
    return tagJob(OperationName::removedAllPictures(),
                  [](BatchFile& f) { removePictures(f.path); });
}

BatchJob removeNonId3TagsJob() {
    return tagJob(OperationName::removedNonId3Tags(),
                  [](BatchFile& f) { removeNonId3Tags(f.path); });
}

BatchJob cleanId3v1TagsJob() {
    return tagJob(OperationName::cleanedId3v1Tags(), [](BatchFile& f) { cleanFile(f.path); });
}

BatchJob copyTagsJob(TagSide target, PageFieldSet fields) {
    return tagJob(OperationName::copiedTags(), [target, fields](BatchFile& f) {
        const PageFieldTexts source = target == TagSide::Id3v2
                                          ? PageFieldTexts::of(f.store.m_id3v1[f.element])
                                          : PageFieldTexts::of(f.store.m_id3v2[f.element]);
        tellNote(f, copyTagsFile(f.path, CopyTagsInput{target, fields, source}));
    });
}

BatchJob syncTagsJob() {
    return tagJob(OperationName::synchronizedTags(), [](BatchFile& f) {
        const Id3v1Record& v1 = f.store.m_id3v1[f.element];
        tellNote(f,
                 syncTagsFile(f.path, SyncTagsInput{PageFieldTexts::of(v1),
                                                    PageFieldTexts::of(f.store.m_id3v2[f.element]),
                                                    v1.noTag != 0}));
    });
}

BatchJob correctCaseJob(TagSide side, const CaseWordLists& lists) {
    return tagJob(OperationName::correctedCase(), [side, lists](BatchFile& f) {
        const PageFieldTexts record = side == TagSide::Id3v1
                                          ? PageFieldTexts::of(f.store.m_id3v1[f.element])
                                          : PageFieldTexts::of(f.store.m_id3v2[f.element]);
        tellNote(f, correctCaseFile(f.path, CorrectCaseInput{side, record, lists}));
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
    return tagJob(operation, [input](BatchFile& f) {
        tellNote(f, writeFileFormats(f.path, input, f.notifier));
    });
}

BatchJob renameJob(const RenameInput& input, bool dryRun) {
    return namingJob(OperationName::renamedUsingFormats(input.useFileFormat, input.useDirFormat),
                     dryRun, [input](BatchFile& f, DryRunLedger* ledger) {
                         return renameFileByFormats(f.path, recordsOf(f), input, f.notifier,
                                                    ledger);
                     });
}

BatchJob moveJob(const RenameInput& input, bool dryRun) {
    return namingJob(
        OperationName::createdDirectories(), dryRun, [input](BatchFile& f, DryRunLedger* ledger) {
            return moveFileByDirFormat(f.path, recordsOf(f), input, f.notifier, ledger);
        });
}

BatchJob cleanNamesJob(const CaseWordLists& lists, bool dryRun) {
    return namingJob(OperationName::cleanedFilename(), dryRun,
                     [lists](BatchFile& f, DryRunLedger* ledger) {
                         return cleanFileNameOf(f.path, lists, ledger);
                     });
}
