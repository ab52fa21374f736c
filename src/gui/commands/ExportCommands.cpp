// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/commands/ExportCommands.h"

#include "core/batch/BatchFrame.h"
#include "core/batch/ExportFile.h"
#include "core/settings/Settings.h"
#include "gui/commands/CommandContext.h"
#include "gui/commands/PreferencesCommands.h"
#include "gui/commands/StoreJobRunner.h"
#include "gui/lists/TrackListView.h"

#include <QDir>
#include <QFileDialog>

// How an export ended.
struct ExportCommands::ExportResult {
    QString path;
    qsizetype rows = 0;
    // Keeps this value when exportRows throws, so report looks at the error first.
    ExportOutcome outcome = ExportOutcome::NothingSelected;
    QString error;
};

ExportCommands::ExportCommands(ICommandContext& context, StoreJobRunner& runner,
                               PreferencesCommands& preferences, QWidget* window)
    : CommandFamily(window), m_context(context), m_runner(runner), m_preferences(preferences),
      m_window(window) {}

void ExportCommands::run(Command) {
    TrackListView* list = m_context.shownList();
    const bool id3v1 = list->list() == TrackList::Id3v1;
    if (list->selectedRows().isEmpty()) {
        m_context.notifier().message(noItemsSelectedText());
        list->focusList();
        return;
    }
    // Reads the settings anew at each call: the preferences opened below may change them, and the
    // columns must be the ones the user has just chosen.
    const auto options = [this, id3v1] {
        return id3v1 ? m_context.settings().m_v1Export : m_context.settings().m_v2Export;
    };
    // With prompt on, the export page for the shown list opens first; a false answer ends the
    // export without a message.
    if (options().prompt && !m_preferences.openPreferences(id3v1 ? PreferencesPageId::Id3v1Export
                                                                 : PreferencesPageId::Id3v2Export))
        return;
    const QList<int> columns = options().columns;
    if (columns.isEmpty()) {
        m_context.notifier().message(
            tr("No columns are chosen for the export; choose them in Export Tags Options."));
        return;
    }
    const QString path = chooseFile(id3v1);
    if (path.isEmpty())
        return;

    auto result = std::make_shared<ExportResult>();
    result->path = path;
    // Rows, columns and the kind of list are handed over as values, so the worker does not touch
    // the list widget.
    const QList<qsizetype> rows = list->selectedRows();
    result->rows = rows.size();
    const TrackList which = list->list();
    m_runner.start(
        StoreJobRunner::StoreCopy::Shown,
        [result, which, rows, columns](TrackStore& store, const ProgressCallback&,
                                       const CancelFlag&) {
            // A failure is kept as text, so that report can show it once the work is over.
            try {
                result->outcome = exportRows(store, which, rows, columns, result->path, nullptr);
            } catch (const std::exception& e) {
                result->error = QString::fromUtf8(e.what());
            }
        },
        [this, result](TrackStore&) { report(*result); });
}

QString ExportCommands::chooseFile(bool id3v1) const {
    QFileDialog dialog(m_window, tr("Export Data"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // Added to a name typed without a suffix: "songs" becomes songs.txt, while songs.csv stays as
    // it is and can end as NotTxt in report.
    dialog.setDefaultSuffix(QStringLiteral("txt"));
    dialog.setNameFilters({tr("Tab Delimited Text Files (*.txt)"), tr("All Files (*)")});
    const QString folder = m_context.settings().m_currentFolder;
    // The folder in the settings may be gone by now; the dialog then starts in the home folder.
    dialog.setDirectory(QDir(folder).exists() ? folder : QDir::homePath());
    // A bare name, which belongs to the directory set above, so this comes after setDirectory.
    dialog.selectFile(id3v1 ? QStringLiteral("Mp3 ID3v1.1 List.txt")
                            : QStringLiteral("Mp3 ID3v2.x List.txt"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().first();
}

void ExportCommands::report(const ExportResult& result) {
    m_context.shownList()->focusList();
    INotifier& notifier = m_context.notifier();
    // The error is tested first because the outcome says nothing after a throw. NothingSelected
    // without an error gets no message. The row count is grouped by locale, so 10543 reads 10,543
    // in English.
    if (!result.error.isEmpty())
        notifier.message(tr("The export could not be written:\n") + result.error);
    else if (result.outcome == ExportOutcome::NotTxt)
        notifier.message(tr("Nothing was exported: the file name must end in .txt.\n") +
                         result.path);
    else if (result.outcome == ExportOutcome::Written)
        notifier.message(tr("Exported %1 to\n%2")
                             .arg(result.rows == 1 ? tr("1 row") : tr("%L1 rows").arg(result.rows))
                             .arg(result.path));
}
