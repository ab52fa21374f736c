#include "core/naming/NamingSteps.h"

#include "core/io/FileAttributes.h"
#include "core/io/RawFile.h"
#include "core/naming/ErrorStatus.h"
#include "core/naming/NameText.h"
#include "core/naming/PathText.h"
#include "core/text/CorrectCase.h"

#include <cerrno>
#include <limits>

namespace {

const QChar kSlash = QLatin1Char('/');
constexpr qsizetype kAnyLength = std::numeric_limits<qsizetype>::max();
constexpr qsizetype kExtensionSize = 4; // ".mp3"

// Only absolute paths of MP3 files are ever renamed or moved.
void requireMp3Path(const QString& path) {
    if (!path.startsWith(kSlash) || !hasMp3Extension(path))
        throw CSystemError(EINVAL);
}

bool isUsableBase(const QString& base) {
    return !base.isEmpty() && !isDotsOnly(base);
}

QString builtFileName(const cfid3lib& engine, const structID3v11& record,
                      const RenameOptions& options) {
    return engine.BuildFileNameV1(record, options);
}
QString builtFileName(const cfid3lib& engine, const structID3v2x& record,
                      const RenameOptions& options) {
    return engine.BuildFileNameV2(record, options);
}

QStringList builtChain(const cfid3lib& engine, const structID3v11& record, const QString& path,
                       const RenameOptions& options) {
    QStringList chain;
    engine.BuildFolderChainV1(chain, engine.m_dirFormat, record, path, options);
    return chain;
}
QStringList builtChain(const cfid3lib& engine, const structID3v2x& record, const QString& path,
                       const RenameOptions& options) {
    QStringList chain;
    engine.BuildFolderChainV2(chain, engine.m_dirFormat, record, path, options);
    return chain;
}

QString appendixOf(const structszMpgHeader& mpeg, const RenameOptions& options) {
    QString appendix;
    if (options.bAppendBit)
        appendix += QStringLiteral(" - ") + mpeg.strBitrate;
    if (options.bAppendMode)
        appendix += QStringLiteral(" - ") + mpeg.strMode;
    return appendix;
}

// A built "<base>.mp3" with the appendix put before the extension, cleaned, and cut so
// that the whole name fits the byte limit; the tag text gives way to the appendix first.
QString finishedFileName(const QString& built, const QString& appendix) {
    const QString extension = built.right(kExtensionSize);
    QString base = built.chopped(kExtensionSize);
    if (!appendix.isEmpty()) {
        const qsizetype room = kMaxNameBytes - kExtensionSize - appendix.toUtf8().size();
        base = trimmedEnd(cutToFit(base, kAnyLength, qMax<qsizetype>(room, 0))) + appendix;
    }
    base = CleanFileName(base + extension).chopped(kExtensionSize);
    base = trimmedEnd(cutToFit(base, kAnyLength, kMaxNameBytes - kExtensionSize));
    return isUsableBase(base) ? base + extension : QString();
}

template <typename Record>
PlannedMove planRename(const QString& path, const Record& record, const structszMpgHeader& mpeg,
                       const cfid3lib& engine, const RenameOptions& options) {
    requireMp3Path(path);
    PlannedMove plan;
    plan.source = path;
    const QString built = builtFileName(engine, record, options);
    const QString name =
        built.isEmpty() ? QString() : finishedFileName(built, appendixOf(mpeg, options));
    if (!name.isEmpty())
        plan.target = folderOf(path) + name;
    return plan;
}

template <typename Record>
PlannedMove planMove(const QString& path, const Record& record, const cfid3lib& engine,
                     const RenameOptions& options) {
    requireMp3Path(path);
    const QStringList chain = builtChain(engine, record, path, options);
    PlannedMove plan;
    plan.source = path;
    QString folder = withoutTrailingSlashes(chain.first()) + kSlash;
    for (qsizetype i = 1; i < chain.size(); ++i) {
        if (chain[i].isEmpty())
            continue;
        folder += chain[i];
        plan.folders.append(folder);
        folder += kSlash;
    }
    plan.target = folder + fileNameOf(path);
    return plan;
}

} // namespace

PlannedMove PlanRenameByFormat(const QString& path, const structID3v11& record,
                               const structszMpgHeader& mpeg, const cfid3lib& engine,
                               const RenameOptions& options) {
    return planRename(path, record, mpeg, engine, options);
}

PlannedMove PlanRenameByFormat(const QString& path, const structID3v2x& record,
                               const structszMpgHeader& mpeg, const cfid3lib& engine,
                               const RenameOptions& options) {
    return planRename(path, record, mpeg, engine, options);
}

QString RenameFileByFormat(const QString& path, const structID3v11& record,
                           const structszMpgHeader& mpeg, const cfid3lib& engine,
                           const RenameOptions& options) {
    const PlannedMove plan = planRename(path, record, mpeg, engine, options);
    ClearAttributes(path);
    return applyMove(plan);
}

QString RenameFileByFormat(const QString& path, const structID3v2x& record,
                           const structszMpgHeader& mpeg, const cfid3lib& engine,
                           const RenameOptions& options) {
    const PlannedMove plan = planRename(path, record, mpeg, engine, options);
    ClearAttributes(path);
    return applyMove(plan);
}

PlannedMove PlanMoveByDirFormat(const QString& path, const structID3v11& record,
                                const cfid3lib& engine, const RenameOptions& options) {
    return planMove(path, record, engine, options);
}

PlannedMove PlanMoveByDirFormat(const QString& path, const structID3v2x& record,
                                const cfid3lib& engine, const RenameOptions& options) {
    return planMove(path, record, engine, options);
}

QString MoveByDirFormat(const QString& path, const structID3v11& record, const cfid3lib& engine,
                        const RenameOptions& options) {
    return applyMove(planMove(path, record, engine, options));
}

QString MoveByDirFormat(const QString& path, const structID3v2x& record, const cfid3lib& engine,
                        const RenameOptions& options) {
    return applyMove(planMove(path, record, engine, options));
}

PlannedMove PlanCleanOneFileName(const QString& path, const CaseCorrector& correctCase) {
    requireMp3Path(path);
    const QString fileName = fileNameOf(path);
    QString base = correctCase(fileName.chopped(kExtensionSize));
    // Case rules only change letters and blanks, but a word list must not move a file.
    base.remove(kSlash);
    base.remove(QChar(0));
    PlannedMove plan;
    plan.source = path;
    plan.target = isUsableBase(base)
                      ? folderOf(path) + base + fileName.right(kExtensionSize).toLower()
                      : path;
    return plan;
}

QString CleanOneFileName(const QString& path, const CaseCorrector& correctCase) {
    const PlannedMove plan = PlanCleanOneFileName(path, correctCase);
    ClearAttributes(path);
    return applyMove(plan);
}

namespace {

CaseCorrector correctorOf(const CaseWordLists& lists) {
    return [&lists](const QString& text) { return CorrectCase(text, lists); };
}

} // namespace

PlannedMove PlanCleanOneFileName(const QString& path, const CaseWordLists& lists) {
    return PlanCleanOneFileName(path, correctorOf(lists));
}

QString CleanOneFileName(const QString& path, const CaseWordLists& lists) {
    return CleanOneFileName(path, correctorOf(lists));
}
