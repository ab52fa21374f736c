#include "core/batch/NamingOperations.h"

#include "core/base/InputError.h"
#include "core/batch/TagWriter.h"
#include "core/io/FileAttributes.h"
#include "core/naming/Id3TagFieldWriter.h"
#include "core/naming/NamingEngine.h"
#include "core/naming/NamingSteps.h"
#include "core/text/CorrectCase.h"

#include <QFileInfo>

namespace {

PageField pageFieldOf(TagField f) {
    switch (f) {
    case TagField::Artist:
        return PageField::Artist;
    case TagField::Title:
        return PageField::Title;
    case TagField::Album:
        return PageField::Album;
    case TagField::Year:
        return PageField::Year;
    case TagField::Comment:
        return PageField::Comment;
    case TagField::Track:
        break;
    }
    return PageField::Track;
}

QList<PageFieldWrite> pageWrites(const QList<FieldWrite>& writes) {
    QList<PageFieldWrite> out;
    for (const FieldWrite& w : writes)
        out.append({pageFieldOf(w.field), w.value});
    return out;
}

// Records what the engine would write instead of writing it.
class PlanWriter : public ITagFieldWriter {
public:
    void writeV1(const QString&, const QList<FieldWrite>& writes) override { planned += writes; }
    void writeV2(const QString&, const QList<FieldWrite>& writes) override { planned += writes; }
    QList<FieldWrite> planned;
};

QString baseNameOf(const QString& path) {
    const QString name = path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
    return name.left(name.size() - 4);
}

// The values the file name gives by the filename format.
QList<FieldWrite> valuesFromFileName(const QString& path, const FormatTagInput& input,
                                     INotifier& notifier) {
    PlanWriter writer;
    NamingEngine engine(notifier, writer);
    engine.m_fileFormat = input.fileFormat;
    engine.tagFromFileName(baseNameOf(path));
    if (input.page.side == TagSide::Id3v1)
        engine.writeValuesV1(path, engine.m_fileFormat);
    else
        engine.writeValuesV2(path, engine.m_fileFormat);
    return writer.planned;
}

// The values the folder names give by the directory format.
QList<FieldWrite> valuesFromFolders(const QString& path, const FormatTagInput& input,
                                    INotifier& notifier) {
    PlanWriter writer;
    NamingEngine engine(notifier, writer);
    engine.m_dirFormat = input.dirFormat;
    engine.splitFolderPath(path);
    if (input.page.side == TagSide::Id3v1)
        engine.tagFromFoldersV1(path);
    else
        engine.tagFromFoldersV2(path);
    return writer.planned;
}

} // namespace

TagWriteResult writeFileFormats(const QString& path, const FormatTagInput& input,
                                INotifier& notifier) {
    const QList<PageFieldWrite> writes = planFileFormats(path, input, notifier);
    clearAttributes(path);
    return writeTagFields(path, input.page.side, writes);
}

QList<PageFieldWrite> planFileFormats(const QString& path, const FormatTagInput& input,
                                      INotifier& notifier) {
    DryRunLedger().checkSource(path);
    QList<PageFieldWrite> writes = selectedWrites(input.page.values, input.page.ticked);
    // A file the chosen formats give nothing for is a failure the user must see, not a
    // quiet success.
    if (input.useFileFormat) {
        const QList<FieldWrite> values = valuesFromFileName(path, input, notifier);
        if (values.isEmpty())
            throw InputError(QStringLiteral("The file name does not match the filename format."));
        writes += pageWrites(values);
    }
    if (input.useDirFormat) {
        const QList<FieldWrite> values = valuesFromFolders(path, input, notifier);
        if (values.isEmpty())
            throw InputError(QStringLiteral(
                "The directory format gives no values for this file: its folders are not "
                "below the format's root folder or do not match its levels."));
        writes += pageWrites(values);
    }
    return writes;
}

QString describeWrites(const QList<PageFieldWrite>& writes) {
    QStringList parts;
    for (const PageFieldWrite& w : writes)
        parts.append(QStringLiteral("%1 \"%2\"").arg(pageFieldName(w.field), w.text));
    return parts.isEmpty() ? QStringLiteral("nothing to write") : parts.join(QStringLiteral(", "));
}

namespace {

QString carryOut(const PlannedMove& plan, DryRunLedger* dryRun) {
    return dryRun ? dryRun->apply(plan) : applyMove(plan);
}

void prepareSource(const QString& path, DryRunLedger* dryRun) {
    if (dryRun)
        dryRun->checkSource(path);
    else
        clearAttributes(path);
}

template <typename Rec>
QString renameWith(const QString& path, const Rec& record, const MpegRecord& mpeg,
                   const RenameInput& input, INotifier& notifier, DryRunLedger* dryRun) {
    NamingEngine engine(notifier);
    engine.m_fileFormat = input.fileFormat;
    engine.m_dirFormat = input.dirFormat;
    QString current = path;
    if (input.useFileFormat)
        current =
            carryOut(planRenameByFormat(current, record, mpeg, engine, input.options), dryRun);
    if (input.useDirFormat)
        current = carryOut(planMoveByDirFormat(current, record, engine, input.options), dryRun);
    return current;
}

} // namespace

QString renameFileByFormats(const QString& path, const NamingRecords& records,
                            const RenameInput& input, INotifier& notifier, DryRunLedger* dryRun) {
    prepareSource(path, dryRun);
    if (input.side == TagSide::Id3v1)
        return renameWith(path, records.v1, records.mpeg, input, notifier, dryRun);
    return renameWith(path, records.v2, records.mpeg, input, notifier, dryRun);
}

QString moveFileByDirFormat(const QString& path, const NamingRecords& records,
                            const RenameInput& input, INotifier& notifier, DryRunLedger* dryRun) {
    RenameInput moveOnly = input;
    moveOnly.useFileFormat = false;
    moveOnly.useDirFormat = true;
    return renameFileByFormats(path, records, moveOnly, notifier, dryRun);
}

QString cleanFileNameOf(const QString& path, const CaseWordLists& lists, DryRunLedger* dryRun) {
    prepareSource(path, dryRun);
    const CaseCorrector corrector = [&lists](const QString& text) {
        return correctCase(text, lists);
    };
    return carryOut(planCleanOneFileName(path, corrector), dryRun);
}
