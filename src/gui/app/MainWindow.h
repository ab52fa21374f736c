// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/settings/Settings.h"
#include "core/tags/TrackStore.h"
#include "gui/app/StartupOptions.h"
#include "gui/commands/CommandContext.h"
#include "gui/commands/CommandTable.h"

#include <QMainWindow>
#include <array>
#include <memory>
#include <utility>
#include <vector>

class CommandFamily;
class FilterCommands;
class FilterLine;
class FolderCommands;
class FolderPane;
class FolderPaneCommands;
class FormatChooser;
class FormatCommands;
class Id3v1Page;
class Id3v2Page;
class ListCommands;
class LyricsPage;
class LyricsPictureCommands;
class MpegInfoPanel;
class PicturePage;
class RecentFolders;
struct OpenRequest;
class QAction;
class QPushButton;
class QStackedWidget;
class StoreJobRunner;
class QTabWidget;
class ViewCommands;

// The one window of the program: the two lists over the loaded files, the tabbed edit
// pages, the MPEG panel, the status line and the format choosers, with the menu bar, the
// keys and the buttons that reach every command. It builds these, reads and writes the
// settings file, and routes each command to the family under src/gui/commands/ that runs
// it; the families see the window only as their ICommandContext.
class MainWindow : public QMainWindow, public ICommandContext {
    Q_OBJECT
public:
    // `notifier` receives the messages meant for the user; null shows message boxes.
    explicit MainWindow(const StartupOptions& options, INotifier* notifier = nullptr,
                        QWidget* parent = nullptr);
    ~MainWindow() override;

    // Loads the request's folder, makes its file current once listed, and says which
    // folders were left out. Nothing happens while work runs.
    void open(const OpenRequest& request);

    // Routes a menu item, key or button to the family that runs it. While long work runs
    // every command but Exit is greyed and refused.
    void runCommand(Command command);

    // ICommandContext
    TrackStore& store() override { return m_store; }
    AppSettings& settings() override { return m_settings; }
    INotifier& notifier() override { return *m_notifier; }
    StatusDisplay* statusDisplay() const override { return m_status; }
    TrackListView* list(TrackList list) const override { return m_lists[size_t(list)]; }
    TrackListView* shownList() const override;
    int currentTab() const override;
    TagPage* pageOfTab(int tab) const override;
    bool isIdle() const override { return m_idle; }

    const AppSettings& settings() const { return m_settings; }
    TrackListView* id3v1List() const { return list(TrackList::Id3v1); }
    TrackListView* id3v2List() const { return list(TrackList::Id3v2); }
    Id3v1Page* id3v1Page() const { return m_id3v1Page; }
    Id3v2Page* id3v2Page() const { return m_id3v2Page; }
    LyricsPage* lyricsPage() const { return m_lyricsPage; }
    PicturePage* picturePage() const { return m_picturePage; }
    LyricsPictureCommands* lyricsPictureCommands() const { return m_lyricsPictureCommands; }
    FormatChooser* formats() const { return m_formats; }
    QAction* action(Command command) const { return m_actions[size_t(command)]; }
    FolderCommands* folderCommands() const { return m_folderCommands; }
    RecentFolders* recentFolders() const { return m_recentFolders; }
    ListCommands* listCommands() const { return m_listCommands; }
    FilterLine* filterLine() const { return m_filterLine; }
    FilterCommands* filterCommands() const { return m_filterCommands; }
    FolderPane* folderPane() const { return m_folderPane; }

Q_SIGNALS:
    // A folder load has ended and its files are listed.
    void loadFinished();
    // A batch command has ended and both lists show its results.
    void batchFinished();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void setBusy(bool busy) override;

    // Whether a command may run while long work runs.
    static bool runsWhileBusy(Command command);
    void buildUi();
    void buildCommands();
    void buildMenus();
    QPushButton* makeButton(const char* text, const char* name, Command command);
    void notify(const QString& text);
    // After a load or a batch: the close that waited for it.
    void closeIfStopping();

    // The settings file: read once at start, written whole on every closing path.
    void loadSettings();
    void restorePlacement();
    void saveSettings();
    void collectSettings();

    TrackStore m_store;
    StartupOptions m_options;
    QString m_settingsPath;
    AppSettings m_settings;
    std::unique_ptr<INotifier> m_ownNotifier;
    INotifier* m_notifier;

    MpegInfoPanel* m_mpegInfo = nullptr;
    std::array<TrackListView*, 2> m_lists{};
    FilterLine* m_filterLine = nullptr;
    FilterCommands* m_filterCommands = nullptr;
    FolderPane* m_folderPane = nullptr;
    FolderPaneCommands* m_folderPaneCommands = nullptr;
    Id3v1Page* m_id3v1Page = nullptr;
    Id3v2Page* m_id3v2Page = nullptr;
    LyricsPage* m_lyricsPage = nullptr;
    PicturePage* m_picturePage = nullptr;
    QStackedWidget* m_listStack = nullptr;
    QTabWidget* m_tabs = nullptr;
    StatusDisplay* m_status = nullptr;
    FormatChooser* m_formats = nullptr;
    QWidget* m_editArea = nullptr;
    std::array<QAction*, size_t(Command::CommandCount)> m_actions{};

    // The buttons with the command each runs.
    std::vector<std::pair<QPushButton*, Command>> m_buttons;
    StoreJobRunner* m_run = nullptr;
    bool m_idle = true;
    bool m_closeWhenStopped = false;

    FolderCommands* m_folderCommands = nullptr;
    FormatCommands* m_formatCommands = nullptr;
    ViewCommands* m_viewCommands = nullptr;
    LyricsPictureCommands* m_lyricsPictureCommands = nullptr;
    ListCommands* m_listCommands = nullptr;
    RecentFolders* m_recentFolders = nullptr;
    // The family that runs each command.
    std::array<CommandFamily*, size_t(Command::CommandCount)> m_routes{};
};
