// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/preview/PreviewRunner.h"

#include "core/batch/BatchFrame.h"
#include "core/batch/BatchRefresh.h"
#include "core/naming/Notifier.h"
#include "core/settings/Settings.h"
#include "gui/commands/BatchRunner.h"
#include "gui/commands/CollectingNotifier.h"
#include "gui/commands/CommandContext.h"
#include "gui/commands/StoreJobRunner.h"
#include "gui/controls/StatusDisplay.h"
#include "gui/lists/TrackListView.h"
#include "gui/preview/PreviewDialog.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPushButton>
#include <algorithm>

// A preview: what it was asked and, once the dry runs are judged, what Apply runs over.
struct PreviewRunner::Pending {
    QList<BatchFileReport> reports;
    CollectingNotifier messages;
    TrackListView* list = nullptr;
    PreviewRequest request;
    QList<qsizetype> safeRows; // filled once the plans are judged
};

namespace {

QString nameOf(const QString& path) {
    return QFileInfo(path).fileName();
}

// The new name alone when the file stays in its folder, else the whole new path.
QString targetText(const QString& source, const QString& target) {
    // path() is the folder part: for the source /m/a.mp3, the target /m/b.mp3 shows as b.mp3,
    // while /n/b.mp3 shows whole.
    if (QFileInfo(source).path() == QFileInfo(target).path())
        return nameOf(target);
    return QDir::toNativeSeparators(target);
}

// The plan of a file a value job leaves as it is, as the core words it: in English, or in
// the user's language where the core's catalogue translates it. The contexts are the
// core's own (tagging from names, correcting case, folder covers); they are not gathered
// into the window's catalogue.
bool writesNothing(const QString& plan) {
    static const char* const text = "nothing to write";
    static const char* const contexts[] = {"NamingOperations", "TagOperations", "FolderCovers"};
    if (plan == QLatin1String(text))
        return true;
    return std::any_of(std::begin(contexts), std::end(contexts), [&](const char* context) {
        return plan == QCoreApplication::translate(context, text);
    });
}

PlanReview valueReview(const BatchFileReport& report) {
    if (!report.status.isOk())
        return {PlanVerdict::Error, report.status.text()};
    if (writesNothing(report.plan))
        return {PlanVerdict::Unchanged, {}};
    return {PlanVerdict::Changes, {}};
}

} // namespace

PreviewRunner::PreviewRunner(ICommandContext& context, StoreJobRunner& runner, BatchRunner& batches,
                             OpenFormatOptions openFormatOptions, QObject* parent)
    : QObject(parent), m_context(context), m_runner(runner), m_batches(batches),
      m_openFormatOptions(std::move(openFormatOptions)) {}

PreviewRunner::~PreviewRunner() = default;

void PreviewRunner::start(TrackListView* list, const QList<qsizetype>& rows,
                          const PreviewRequest& request) {
    auto pending = std::make_shared<Pending>();
    m_pending = pending;
    pending->list = list;
    pending->request = request;
    const TrackList which = list->list();
    // The dry runs record their outcomes in the runner's copy of the store, which must not
    // show: it is dropped.
    m_runner.start(
        StoreJobRunner::StoreCopy::Shown,
        [pending, which, rows](TrackStore& store, const ProgressCallback& progress,
                               const CancelFlag& cancel) {
            // Each file on its own, so that its plan is where it alone would go; files planned
            // to the same place are found when the plans are judged together.
            const qsizetype total = rows.size();
            for (qsizetype i = 0; i < total && !cancel.isCancelled(); ++i) {
                BatchHooks hooks;
                hooks.refresh = refreshFileRecords;
                hooks.refreshHalves = fileRecordsRefreshHalves();
                hooks.notifier = &pending->messages;
                hooks.fileDone = [&](const BatchFileReport& r) { pending->reports.append(r); };
                runBatch(store, which, {rows[i]}, pending->request.job(true), hooks);
                progress({i + 1, total,
                          tr("Status: Previewing %1 of %2 Files").arg(i + 1).arg(total),
                          int((i + 1) * 100 / total)});
            }
        },
        [this](TrackStore&) { showPreview(); });
}

void PreviewRunner::showPreview() {
    std::shared_ptr<Pending> pending = m_pending;
    for (const QString& text : pending->messages.takeSummary())
        m_context.notifier().message(text);
    if (m_runner.isCancelled() || pending->reports.isEmpty()) {
        m_pending.reset();
        pending->list->focusList();
        return;
    }
    const bool names = pending->request.namesFiles;
    QList<PlannedFile> plans;
    for (const BatchFileReport& r : pending->reports)
        plans.append({r.path, r.status.isOk() ? r.plan : QString(), r.status});
    QList<PlanReview> reviews;
    if (names) {
        reviews = reviewPlans(plans);
    } else {
        for (const BatchFileReport& r : pending->reports)
            reviews.append(valueReview(r));
    }
    QList<PreviewRow> rows;
    for (qsizetype i = 0; i < pending->reports.size(); ++i) {
        const BatchFileReport& r = pending->reports[i];
        QString outcome = r.plan;
        if (names)
            outcome = r.status.isOk() ? targetText(r.path, r.plan) : QString();
        rows.append({nameOf(r.path), outcome, reviews[i]});
        // A value write that fails fails again the same way in the real run, which puts
        // the failure in the Status column and counts the file; a file name a plan found
        // in conflict must not be touched at all.
        if (reviews[i].isSafe() || !names)
            pending->safeRows.append(r.row);
    }
    auto* dialog =
        new PreviewDialog(pending->request.title, names ? tr("New name") : tr("Values written"),
                          rows, pending->list->window());
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // A command without formats has no options to open from here.
    dialog->formatOptionsButton()->setVisible(bool(pending->request.again));
    connect(dialog, &QDialog::finished, this, &PreviewRunner::onClosed);
    dialog->open();
    Q_EMIT shown(dialog);
}

void PreviewRunner::onClosed(int result) {
    // Moving empties m_pending: the data is released when this handler is done with it, and a
    // further call finds null and stops.
    std::shared_ptr<Pending> pending = std::move(m_pending);
    if (!pending)
        return;
    if (result == QDialog::Accepted) {
        m_context.statusDisplay()->begin(pending->safeRows.size());
        // job(false) builds the real job afresh; the store copy with the dry run's outcomes is not
        // handed on.
        m_batches.start(pending->list, pending->safeRows, pending->request.job(false));
        return;
    }
    // Without an opener or a way to preview again, this result ends like Cancel, with the focus
    // back on the list. The opener takes its function by value, so that copy outlives pending.
    if (result == PreviewDialog::kFormatOptions && m_openFormatOptions && pending->request.again) {
        m_openFormatOptions(pending->request.again);
        return;
    }
    pending->list->focusList();
}

void PreviewRunner::startOnSelection(const PreviewRequest& request) {
    TrackListView* list = m_context.shownList();
    const QList<qsizetype> rows = list->selectedRows();
    m_context.statusDisplay()->begin(rows.size());
    if (rows.isEmpty()) {
        m_context.notifier().message(noItemsSelectedText());
        list->focusList();
        return;
    }
    if (!m_context.settings().m_preview) {
        m_batches.start(list, rows, request.job(false));
        return;
    }
    start(list, rows, request);
}
