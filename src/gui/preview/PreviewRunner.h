// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/batch/BatchFrame.h"

#include <QList>
#include <QObject>
#include <functional>
#include <memory>

class StoreJobRunner;
class BatchRunner;
class ICommandContext;
class PreviewDialog;
class TrackListView;

// A command to preview: its job, built for a dry run or for the real one.
struct PreviewRequest {
    QString title;          // the dialog's title: the command's name
    bool namesFiles = true; // the job renames or moves files (else it writes tag values)
    std::function<BatchJob(bool dryRun)> job;
    // Gathers the command's inputs anew and previews again (after Format Options).
    std::function<void()> again;
};

// Shows what a naming command would do before anything changes: each selected file's
// dry run on the worker, judged together (reviewPlans), in a PreviewDialog. Apply runs the
// real job: a command that names files over the files without problems only, one that
// writes values over every file (those that fail then say so in the Status column and the
// count); Format Options opens the options and then previews again.
class PreviewRunner : public QObject {
    Q_OBJECT
public:
    using OpenFormatOptions = std::function<void(std::function<void()> afterOk)>;

    PreviewRunner(ICommandContext& context, StoreJobRunner& runner, BatchRunner& batches,
                  OpenFormatOptions openFormatOptions, QObject* parent = nullptr);
    ~PreviewRunner() override;

    void start(TrackListView* list, const QList<qsizetype>& rows, const PreviewRequest& request);
    // The same over the selected rows of the shown list, run at once when the user turned
    // the preview off ("bPreview"); with nothing selected it says so and does nothing.
    void startOnSelection(const PreviewRequest& request);

Q_SIGNALS:
    // The preview of a command is open.
    void shown(PreviewDialog* dialog);

private:
    // The dry runs have ended: the dialog opens on their plans.
    void showPreview();
    void onClosed(int result);

    ICommandContext& m_context;
    StoreJobRunner& m_runner;
    BatchRunner& m_batches;
    OpenFormatOptions m_openFormatOptions;
    struct Pending;
    std::shared_ptr<Pending> m_pending;
};
