#include "core/batch/NamingOperations.h"

#include "core/batch/TagWriter.h"
#include "core/io/FileAttributes.h"
#include "core/naming/Id3TagFieldWriter.h"
#include "core/naming/NamingSteps.h"
#include "core/naming/cfid3lib.h"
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

// The format steps of WriteFileFormats, through whichever writer is given.
void tagFromNames(const QString& path, const FormatTagInput& input, INotifier& notifier,
                  ITagFieldWriter& writer) {
    cfid3lib engine(notifier, writer);
    engine.m_fileFormat = input.fileFormat;
    engine.m_dirFormat = input.dirFormat;
    const bool v1 = input.page.side == TagSide::ID3v11;
    if (input.useFileFormat) {
        engine.TagFromFileName(baseNameOf(path));
        if (v1)
            engine.WriteValuesV1(path, engine.m_fileFormat);
        else
            engine.WriteValuesV2(path, engine.m_fileFormat);
    }
    if (input.useDirFormat) {
        engine.SplitFolderPath(path);
        if (v1)
            engine.TagFromFoldersV1(path);
        else
            engine.TagFromFoldersV2(path);
    }
}

} // namespace

void WriteFileFormats(const QString& path, const FormatTagInput& input, INotifier& notifier) {
    ClearAttributes(path);
    WriteTagFields(path, input.page.side, selectedWrites(input.page.values, input.page.ticked));
    tagFromNames(path, input, notifier, id3TagFieldWriter());
}

QList<PageFieldWrite> PlanFileFormats(const QString& path, const FormatTagInput& input,
                                      INotifier& notifier) {
    DryRunLedger().checkSource(path);
    PlanWriter writer;
    tagFromNames(path, input, notifier, writer);
    return selectedWrites(input.page.values, input.page.ticked) + pageWrites(writer.planned);
}

QString describeWrites(const QList<PageFieldWrite>& writes) {
    static const char* const kNames[] = {"title",   "artist", "album", "year",
                                         "comment", "genre",  "track"};
    QStringList parts;
    for (const PageFieldWrite& w : writes)
        parts.append(QStringLiteral("%1 \"%2\"").arg(QLatin1String(kNames[int(w.field)]), w.text));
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
        ClearAttributes(path);
}

template <typename Rec>
QString renameWith(const QString& path, const Rec& record, const structszMpgHeader& mpeg,
                   const RenameInput& input, INotifier& notifier, DryRunLedger* dryRun) {
    cfid3lib engine(notifier);
    engine.m_fileFormat = input.fileFormat;
    engine.m_dirFormat = input.dirFormat;
    QString current = path;
    if (input.useFileFormat)
        current =
            carryOut(PlanRenameByFormat(current, record, mpeg, engine, input.options), dryRun);
    if (input.useDirFormat)
        current = carryOut(PlanMoveByDirFormat(current, record, engine, input.options), dryRun);
    return current;
}

} // namespace

QString RenameFileByFormats(const QString& path, const NamingRecords& records,
                            const RenameInput& input, INotifier& notifier, DryRunLedger* dryRun) {
    prepareSource(path, dryRun);
    if (input.side == TagSide::ID3v11)
        return renameWith(path, records.v1, records.mpeg, input, notifier, dryRun);
    return renameWith(path, records.v2, records.mpeg, input, notifier, dryRun);
}

QString MoveFileByDirFormat(const QString& path, const NamingRecords& records,
                            const RenameInput& input, INotifier& notifier, DryRunLedger* dryRun) {
    RenameInput moveOnly = input;
    moveOnly.useFileFormat = false;
    moveOnly.useDirFormat = true;
    return RenameFileByFormats(path, records, moveOnly, notifier, dryRun);
}

QString CleanFileNameOf(const QString& path, const CaseWordLists& lists, DryRunLedger* dryRun) {
    prepareSource(path, dryRun);
    const CaseCorrector corrector = [&lists](const QString& text) {
        return CorrectCase(text, lists);
    };
    return carryOut(PlanCleanOneFileName(path, corrector), dryRun);
}
