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

NamingRecords recordsOf(const BatchFile& f) {
    return {f.store.m_arID3v11[f.element], f.store.m_arID3v2x[f.element],
            f.store.m_arMpgHeader[f.element]};
}

} // namespace

BatchJob MassTagJob(const FieldWriteInput& input) {
    return tagJob(OperationName::massTagged(),
                  [input](BatchFile& f) { WriteFileFields(f.path, input); });
}

BatchJob LyricsJob(const QString& lyrics) {
    return tagJob(OperationName::taggedLyrics(),
                  [lyrics](BatchFile& f) { WriteFileLyrics(f.path, lyrics); });
}

BatchJob PictureJob(const PictureWriteInput& input) {
    return tagJob(OperationName::taggedPicture(),
                  [input](BatchFile& f) { WriteFilePicture(f.path, input); });
}

BatchJob RemoveTagsJob(TagSide side) {
    if (side == TagSide::ID3v11)
        return tagJob(OperationName::removedAllTags(),
                      [](BatchFile& f) { RemoveID3v11Tag(f.path); });
    return tagJob(OperationName::removedAllTags(), [](BatchFile& f) { CutLeadingBytes(f.path); });
}

BatchJob RemoveLyricsJob() {
    return tagJob(OperationName::removedAllLyrics(), [](BatchFile& f) { RemoveLyrics(f.path); });
}

BatchJob RemovePicturesJob() {
    return tagJob(OperationName::removedAllPictures(),
                  [](BatchFile& f) { RemovePictures(f.path); });
}

BatchJob RemoveNonID3TagsJob() {
    return tagJob(OperationName::removedNonID3Tags(),
                  [](BatchFile& f) { RemoveNonID3Tags(f.path); });
}

BatchJob CleanID3v11TagsJob() {
    return tagJob(OperationName::cleanedID3v11Tags(), [](BatchFile& f) { CleanFile(f.path); });
}

BatchJob CopyTagsJob(TagSide target, PageFieldSet fields) {
    return tagJob(OperationName::copiedTags(), [target, fields](BatchFile& f) {
        const PageFieldTexts source = target == TagSide::ID3v2x
                                          ? PageFieldTexts::of(f.store.m_arID3v11[f.element])
                                          : PageFieldTexts::of(f.store.m_arID3v2x[f.element]);
        CopyTagsFile(f.path, CopyTagsInput{target, fields, source});
    });
}

BatchJob SyncTagsJob() {
    return tagJob(OperationName::synchronizedTags(), [](BatchFile& f) {
        SyncTagsFile(f.path, SyncTagsInput{PageFieldTexts::of(f.store.m_arID3v11[f.element]),
                                           PageFieldTexts::of(f.store.m_arID3v2x[f.element])});
    });
}

BatchJob CorrectCaseJob(TagSide side, const CaseWordLists& lists) {
    return tagJob(OperationName::correctedCase(), [side, lists](BatchFile& f) {
        const PageFieldTexts record = side == TagSide::ID3v11
                                          ? PageFieldTexts::of(f.store.m_arID3v11[f.element])
                                          : PageFieldTexts::of(f.store.m_arID3v2x[f.element]);
        CorrectCaseFile(f.path, CorrectCaseInput{side, record, lists});
    });
}

BatchJob FormatTagJob(const FormatTagInput& input, bool dryRun) {
    const QString operation =
        OperationName::taggedUsingFormats(input.useFileFormat, input.useDirFormat);
    if (dryRun) {
        return BatchJob{operation,
                        [input](BatchFile& f) {
                            f.plan = describeWrites(PlanFileFormats(f.path, input, f.notifier));
                        },
                        BatchAfter::Nothing};
    }
    return tagJob(operation,
                  [input](BatchFile& f) { WriteFileFormats(f.path, input, f.notifier); });
}

BatchJob RenameJob(const RenameInput& input, bool dryRun) {
    return namingJob(OperationName::renamedUsingFormats(input.useFileFormat, input.useDirFormat),
                     dryRun, [input](BatchFile& f, DryRunLedger* ledger) {
                         return RenameFileByFormats(f.path, recordsOf(f), input, f.notifier,
                                                    ledger);
                     });
}

BatchJob MoveJob(const RenameInput& input, bool dryRun) {
    return namingJob(
        OperationName::createdDirectories(), dryRun, [input](BatchFile& f, DryRunLedger* ledger) {
            return MoveFileByDirFormat(f.path, recordsOf(f), input, f.notifier, ledger);
        });
}

BatchJob CleanNamesJob(const CaseWordLists& lists, bool dryRun) {
    return namingJob(OperationName::cleanedFilename(), dryRun,
                     [lists](BatchFile& f, DryRunLedger* ledger) {
                         return CleanFileNameOf(f.path, lists, ledger);
                     });
}
