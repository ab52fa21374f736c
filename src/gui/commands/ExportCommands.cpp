/*
 * Exports the selected rows in two halves. run() settles everything that needs the user first
 * (selection, options, columns, target file) and leaves without a trace in the busy state if any
 * of it is missing. It then starts the worker, which leaves an outcome or an error text in the
 * shared Pending. onFinished() turns that into one message and emits finished(). The store is only
 * read, so nothing is moved back into the context.
 */
#include "gui/commands/ExportCommands.h"

#include "core/batch/BatchFrame.h"
#include "core/batch/ExportFile.h"
#include "core/settings/Settings.h"
#include "gui/commands/BackgroundRun.h"
#include "gui/commands/CommandContext.h"
#include "gui/commands/PreferencesCommands.h"
#include "gui/lists/TrackListView.h"

#include <QDir>
#include <QFileDialog>

// The outcome starts as NothingSelected, for which onFinished() shows no message; the worker
// overwrites it unless exportRows() throws.
struct ExportCommands::Pending {
    TrackStore store;
    QString path;
    qsizetype rows = 0;
    ExportOutcome outcome = ExportOutcome::NothingSelected;
    QString error;
};

ExportCommands::ExportCommands(ICommandContext& context, BackgroundRun& run,
                               PreferencesCommands& preferences, QWidget* window)
    : CommandFamily(window), m_context(context), m_run(run), m_preferences(preferences),
      m_window(window) {}

ExportCommands::~ExportCommands() = default;

void ExportCommands::run(Command) {
    if (!m_context.isIdle())
        return;
    TrackListView* list = m_context.shownList();
    const bool id3v1 = list->list() == TrackList::Id3v1;
    if (list->selectedRows().isEmpty()) {
        m_context.notifier().message(noItemsSelectedText());
        list->focusList();
        return;
    }
    // A lambda rather than a stored copy: the preferences opened below may change these options,
    // and the next call then reads the new values.
    const auto options = [this, id3v1] {
        return id3v1 ? m_context.settings().m_v1Export : m_context.settings().m_v2Export;
    };
    // Preferences open just when the prompt option is set; a false result from them ends the
    // command before a file is asked for.
    if (options().prompt && !m_preferences.openPreferences(id3v1 ? PreferencesPageId::Id3v1Export
                                                                 : PreferencesPageId::Id3v2Export))
        return;
    const QList<int> columns = options().columns;
    if (columns.isEmpty()) {
        m_context.notifier().message(
            QStringLiteral("No columns are chosen for the export; choose them in Export Tags "
                           "Options."));
        return;
    }
    const QString path = chooseFile(id3v1);
    if (path.isEmpty())
        return;

    auto pending = std::make_shared<Pending>();
    m_pending = pending;
    pending->store = m_context.store(); // shares the arrays; nothing changes them meanwhile
    pending->path = path;
    // Read once more after the dialogs, so that the rows exported and the count reported come from
    // the same list.
    const QList<qsizetype> rows = list->selectedRows();
    pending->rows = rows.size();
    const TrackList which = list->list();
    m_context.setBusy(true);
    connect(&m_run, &BackgroundRun::finished, this, &ExportCommands::onFinished,
            Qt::SingleShotConnection);
    m_run.start([pending, which, rows, columns](const ProgressCallback&, const CancelFlag&) {
        // The exception is caught on the worker and its text kept, since the message has to be
        // shown from onFinished().
        try {
            pending->outcome =
                exportRows(pending->store, which, rows, columns, pending->path, nullptr);
        } catch (const std::exception& e) {
            pending->error = QString::fromUtf8(e.what());
        }
    });
}

QString ExportCommands::chooseFile(bool id3v1) const {
    QFileDialog dialog(m_window, QStringLiteral("Export Data"));
    // Set ahead of the other properties, as Qt asks for this option.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // Added when the user types no suffix: "list" becomes "list.txt", while "list.csv" keeps its
    // own.
    dialog.setDefaultSuffix(QStringLiteral("txt"));
    dialog.setNameFilters(
        {QStringLiteral("Tab Delimited Text Files (*.txt)"), QStringLiteral("All Files (*)")});
    const QString folder = m_context.settings().m_currentFolder;
    // A current folder that has since disappeared falls back to the home directory.
    dialog.setDirectory(QDir(folder).exists() ? folder : QDir::homePath());
    dialog.selectFile(id3v1 ? QStringLiteral("Mp3 ID3v1.1 List.txt")
                            : QStringLiteral("Mp3 ID3v2.x List.txt"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().first();
}

void ExportCommands::onFinished() {
    std::shared_ptr<Pending> pending = std::move(m_pending);
    m_context.setBusy(false);
    m_context.shownList()->focusList();
    INotifier& notifier = m_context.notifier();
    // The error is tested first, because after an exception the outcome still has its initial
    // value.
    if (!pending->error.isEmpty())
        notifier.message(QStringLiteral("The export could not be written:\n") + pending->error);
    else if (pending->outcome == ExportOutcome::NotTxt)
        notifier.message(QStringLiteral("Nothing was exported: the file name must end in .txt.\n") +
                         pending->path);
    else if (pending->outcome == ExportOutcome::Written)
        notifier.message(QStringLiteral("Exported %1 to\n%2")
                             .arg(pending->rows == 1
                                      ? QStringLiteral("1 row")
                                      : QStringLiteral("%L1 rows").arg(pending->rows))
                             .arg(pending->path));
    Q_EMIT finished();
}
