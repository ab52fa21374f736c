// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/batch/NamingOperations.h"

#include "core/base/InputError.h"
#include "core/batch/TagWriter.h"
#include "core/io/FileAttributes.h"
#include "core/naming/NamingEngine.h"
#include "core/naming/NamingSteps.h"
#include "core/text/CorrectCase.h"

#include <QCoreApplication>
#include <utility>

namespace {

// Turns name formats into tag writes and file moves. For tags, planFileFormats() gathers the field
// writes and writeFileFormats() hands them on in one call. For names, renameSteps() builds one
// plan at a time and passes it to a callback, which moves the file, checks the move against a
// dry-run ledger, or merely returns the plan's target for a preview. The path the callback returns
// is where the next step starts, so the steps cannot be planned together in advance.
QString baseNameOf(const QString& path) {
    const QString name = path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
    return name.left(name.size() - 4);
}

} // namespace

TagWriteResult writeFileFormats(const QString& path, const FormatTagInput& input,
                                INotifier& notifier) {
    const QList<FieldWrite> writes = planFileFormats(path, input, notifier);
    return writeTagFields(path, input.page.side, writes);
}

QList<FieldWrite> planFileFormats(const QString& path, const FormatTagInput& input,
                                  INotifier& notifier) {
    DryRunLedger().checkSource(path);
    QList<FieldWrite> writes = selectedWrites(input.page.values, input.page.ticked);
    // A file the chosen formats give nothing for is a failure the user must see, not a
    // quiet success.
    NamingEngine engine(notifier);
    engine.setFileFormat(input.fileFormat);
    engine.setDirFormat(input.dirFormat);
    if (input.useFileFormat) {
        const QList<FieldWrite> values =
            engine.valuesFromFileName(baseNameOf(path), input.page.side);
        // Throwing here, before writeTagFields() gets the list, keeps the ticked page fields from
        // being written on their own.
        if (values.isEmpty())
            throw InputError(QCoreApplication::translate(
                "NamingOperations", "The file name does not match the filename format."));
        writes += values;
    }
    if (input.useDirFormat) {
        const QList<FieldWrite> values = engine.valuesFromFolders(path, input.page.side);
        if (values.isEmpty())
            throw InputError(QCoreApplication::translate(
                "NamingOperations",
                "The directory format gives no values for this file: its folders are not "
                "below the format's root folder or do not match its levels."));
        // Order settles conflicts: with artist "A" ticked, "B" from the file name and "C" from the
        // folders, the list holds all three in that order.
        writes += values;
    }
    return writes;
}

QString describeWrites(const QList<FieldWrite>& writes) {
    QStringList parts;
    // The two-argument arg() fills both places in one pass, so a text that itself contains %1 or
    // %2 is left as it is.
    for (const FieldWrite& w : writes)
        parts.append(QStringLiteral("%1 \"%2\"").arg(tagFieldName(w.field), w.text));
    return parts.isEmpty() ? QCoreApplication::translate("NamingOperations", "nothing to write")
                           : parts.join(QStringLiteral(", "));
}

namespace {

// Carries out the plan, or checks it against the dry run's ledger. A file moved aside by
// the batch is moved on from there; that holds for the first step only.
QString carryOut(PlannedMove plan, DryRunLedger* dryRun, QString& location) {
    // The exchange empties the caller's variable, so a parked file's first plan starts at its
    // parking place and a second plan gets an empty `from`.
    plan.from = std::exchange(location, QString());
    return dryRun ? dryRun->apply(plan) : applyMove(plan);
}

// The ledger is asked about `path`, but a real run checks where the file lies now: once a file is
// parked, `path` may be vacant or taken by another file.
void prepareSource(const QString& path, DryRunLedger* dryRun, const QString& location) {
    if (dryRun)
        dryRun->checkSource(path);
    else
        requireRegularFile(location.isEmpty() ? path : location);
}

// The plans of a rename, one step at a time: each step's plan starts where the one before
// it left the file; `apply` carries a plan out and says where the file is then.
template <typename Rec>
QString renameSteps(const QString& path, const Rec& record, const MpegRecord& mpeg,
                    const RenameInput& input, INotifier& notifier,
                    const std::function<QString(const PlannedMove&)>& apply) {
    NamingEngine engine(notifier);
    engine.setFileFormat(input.fileFormat);
    engine.setDirFormat(input.dirFormat);
    QString current = path;
    if (input.useFileFormat)
        current = apply(planRenameByFormat(current, record, mpeg, engine, input.options));
    // An empty path from the first step leaves nothing to move. With neither box ticked, `apply`
    // is not called and the path comes back unchanged.
    if (input.useDirFormat && !current.isEmpty())
        current = apply(planMoveByDirFormat(current, record, engine, input.options));
    return current;
}

QString renameWithRecords(const QString& path, const NamingRecords& records,
                          const RenameInput& input, INotifier& notifier,
                          const std::function<QString(const PlannedMove&)>& apply) {
    if (input.side == TagSide::Id3v1)
        return renameSteps(path, records.v1, records.mpeg, input, notifier, apply);
    return renameSteps(path, records.v2, records.mpeg, input, notifier, apply);
}

// The returned function keeps a reference to the lists, so it must not outlive them; both callers
// use it up within a single call.
CaseCorrector correctorOf(const CaseWordLists& lists) {
    return [&lists](const QString& text) { return correctCase(text, lists); };
}

} // namespace

QString renameFileByFormats(const QString& path, const NamingRecords& records,
                            const RenameInput& input, INotifier& notifier, DryRunLedger* dryRun,
                            const QString& location) {
    prepareSource(path, dryRun, location);
    // This copy is shared by both steps through the lambda, so that carryOut() can clear it after
    // the first.
    QString at = location;
    return renameWithRecords(path, records, input, notifier,
                             [&](const PlannedMove& plan) { return carryOut(plan, dryRun, at); });
}

QString moveFileByDirFormat(const QString& path, const NamingRecords& records,
                            const RenameInput& input, INotifier& notifier, DryRunLedger* dryRun,
                            const QString& location) {
    // The flags are set on a copy, which leaves the caller's input as it was.
    RenameInput moveOnly = input;
    moveOnly.useFileFormat = false;
    moveOnly.useDirFormat = true;
    return renameFileByFormats(path, records, moveOnly, notifier, dryRun, location);
}

QString cleanFileNameOf(const QString& path, const CaseWordLists& lists, DryRunLedger* dryRun,
                        const QString& location) {
    prepareSource(path, dryRun, location);
    QString at = location;
    return carryOut(planCleanOneFileName(path, correctorOf(lists)), dryRun, at);
}

QString plannedRenamePath(const QString& path, const NamingRecords& records,
                          const RenameInput& input) {
    SilentNotifier silent;
    try {
        // Returning the target as if the move had happened lets the folder step be planned from
        // the new name, although no file is there yet.
        return renameWithRecords(path, records, input, silent,
                                 [](const PlannedMove& plan) { return plan.target; });
    } catch (const std::exception&) {
        // A preview has no way to report why a plan failed, so each standard exception ends as an
        // empty path.
        return QString();
    }
}

QString plannedCleanPath(const QString& path, const CaseWordLists& lists) {
    try {
        return planCleanOneFileName(path, correctorOf(lists)).target;
    } catch (const std::exception&) {
        return QString();
    }
}
