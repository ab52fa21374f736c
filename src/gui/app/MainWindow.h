#pragma once

#include "core/naming/DirectoryFormat.h"
#include "core/naming/FilenameFormat.h"
#include "core/settings/Settings.h"
#include "core/tags/TrackStore.h"
#include "gui/app/CommandTable.h"
#include "gui/app/StartupOptions.h"

#include <QMainWindow>
#include <QPointer>
#include <array>
#include <memory>

class BackgroundRun;
class Id3v1Page;
class Id3v2Page;
class MpegInfoPanel;
class FormatChooser;
class INotifier;
class QAction;
class QPushButton;
class QStackedWidget;
class QTabWidget;
class StatusDisplay;
class TagPage;
class TrackListView;
struct ProgressReport;

// The one window of the program: the two lists over the loaded files, the tabbed edit
// pages, the MPEG panel, the status line and the format choosers, with the menu bar, the
// keys and the buttons that reach every command.
class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    // `notifier` receives the messages meant for the user; null shows message boxes.
    explicit MainWindow(const StartupOptions& options, INotifier* notifier = nullptr,
                        QWidget* parent = nullptr);
    ~MainWindow() override;

    // The shown tab: 0 ID3v1.1, 1 ID3v2.x, 2 Lyrics, 3 Picture.
    int m_currentTab = 0;
    // No command and no load runs.
    bool m_idle = true;
    QString m_currentFolder;
    bool m_recurse = false;
    bool m_preserveTime = false;

    TrackStore& store() { return m_store; }
    TrackListView* id3v1List() const { return m_id3v1List; }
    TrackListView* id3v2List() const { return m_id3v2List; }
    TrackListView* shownList() const;
    Id3v1Page* id3v1Page() const { return m_id3v1Page; }
    Id3v2Page* id3v2Page() const { return m_id3v2Page; }
    StatusDisplay* statusDisplay() const { return m_status; }
    FormatChooser* formats() const { return m_formats; }
    QAction* action(Command command) const { return m_actions[size_t(command)]; }
    const QString& settingsPath() const { return m_settingsPath; }
    const AppSettings& settings() const { return m_settings; }
    bool isLoading() const;

    // Routes a menu item, key or button to its operation.
    void runCommand(Command command);
    // Makes a tab the shown one, as a tab click or a View command does.
    void selectTab(int tab);
    void showSelectedTab();
    void switchWindowFocus();

    // Loads the current folder again (Refresh List), or a given folder.
    void refreshList();
    void loadFolder(const QString& folder);
    void writeTags();

Q_SIGNALS:
    // A folder load has ended and its files are listed.
    void loadFinished();
    // A batch command has ended and both lists show its results.
    void batchFinished();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildUi();
    void buildMenus();
    QPushButton* makeButton(const char* text, const char* name, Command command);
    void notify(const QString& text);
    void notAvailable(const QString& what);
    TagPage* pageOfTab(int tab) const;
    bool isInEditArea(QWidget* widget);
    QWidget* firstEditControl() const;
    void carryCurrentFile(TrackListView* from, TrackListView* to);
    void setBusy(bool busy);
    void onProgress(const ProgressReport& report);

    // The format boxes and the fields they lock on the shown page.
    void onFilenameFormatClicked();
    void onDirFormatClicked();
    void onFilenameFormatChosen();
    void onDirFormatChosen();
    void lockFormatFields(bool filename, bool lock);
    QStringList formatTokens(bool filename) const;
    void applyFormatsToPage();
    void releaseFormatsFromPage();

    // The settings file: read once at start, written whole on every closing path.
    void loadSettings();
    void loadFormatSettings();
    void restorePlacement();
    void saveSettings();
    void collectSettings();

    void onSaveEditedRow(TrackList list, qsizetype row);
    // Runs a batch over rows of a list on the worker, on a copy of the store that
    // replaces the shown one when the batch ends.
    void startBatch(TrackListView* list, const QList<qsizetype>& rows, const struct BatchJob& job);
    void onBatchFinished();
    void startLoad(const QString& folder);
    void onLoadFinished();
    void refreshBothRows(const QString& path);

    TrackStore m_store;
    StartupOptions m_options;
    QString m_settingsPath;
    AppSettings m_settings;
    FilenameFormat m_curFileFormat;
    DirectoryFormat m_curDirFormat;
    std::unique_ptr<INotifier> m_ownNotifier;
    INotifier* m_notifier;

    MpegInfoPanel* m_mpegInfo = nullptr;
    TrackListView* m_id3v1List = nullptr;
    TrackListView* m_id3v2List = nullptr;
    Id3v1Page* m_id3v1Page = nullptr;
    Id3v2Page* m_id3v2Page = nullptr;
    QWidget* m_lyricsPage = nullptr;
    QStackedWidget* m_listStack = nullptr;
    QTabWidget* m_tabs = nullptr;
    StatusDisplay* m_status = nullptr;
    FormatChooser* m_formats = nullptr;
    QWidget* m_editArea = nullptr;
    std::array<QAction*, size_t(Command::CommandCount)> m_actions{};

    QPointer<QWidget> m_lastEditFocus;
    BackgroundRun* m_run = nullptr;
    bool m_loading = false;
    bool m_closeWhenStopped = false;

    // What a running load produces; taken over when it ends.
    struct PendingLoad;
    std::shared_ptr<PendingLoad> m_pendingLoad;
    struct PendingBatch;
    std::shared_ptr<PendingBatch> m_pendingBatch;
};
