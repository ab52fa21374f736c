// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/app/MainWindow.h"

#include "core/naming/Notifier.h"
#include "gui/app/ApplicationIcon.h"
#include "gui/app/MessageBoxNotifier.h"
#include "gui/app/OpenRequest.h"
#include "gui/app/PathDrops.h"
#include "gui/commands/AppCommands.h"
#include "gui/commands/BatchRunner.h"
#include "gui/commands/DeleteCommands.h"
#include "gui/commands/EncodingRepairCommands.h"
#include "gui/commands/ExportCommands.h"
#include "gui/commands/FilterCommands.h"
#include "gui/commands/FolderCommands.h"
#include "gui/commands/FolderPaneCommands.h"
#include "gui/commands/FormatCommands.h"
#include "gui/commands/Id3v1CodePageSwitch.h"
#include "gui/commands/ListCommands.h"
#include "gui/commands/LookupCommands.h"
#include "gui/commands/LyricsPictureCommands.h"
#include "gui/commands/NamingCommands.h"
#include "gui/commands/PreferencesCommands.h"
#include "gui/commands/RecentFolders.h"
#include "gui/commands/RemoveTagsCommands.h"
#include "gui/commands/ShellCommands.h"
#include "gui/commands/StoreJobRunner.h"
#include "gui/commands/TagBatchCommands.h"
#include "gui/commands/TagCommands.h"
#include "gui/commands/UndoCommands.h"
#include "gui/commands/ViewCommands.h"
#include "gui/controls/FormatChooser.h"
#include "gui/controls/StatusDisplay.h"
#include "gui/lists/FilterLine.h"
#include "gui/lists/FolderPane.h"
#include "gui/lists/TrackListView.h"
#include "gui/mpeg/MpegInfoPanel.h"
#include "gui/pages/Id3v1Page.h"
#include "gui/pages/Id3v2Page.h"
#include "gui/pages/LyricsPage.h"
#include "gui/pages/PicturePage.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QMenuBar>
#include <QPushButton>
#include <QShortcut>
#include <QSplitter>
#include <QStackedWidget>
#include <QTabWidget>
#include <QVBoxLayout>
#include <map>
#include <utility>

namespace {
// The window's smallest size.
constexpr int kMinWidth = 767;
constexpr int kMinHeight = 576;
} // namespace

MainWindow::MainWindow(const StartupOptions& options, INotifier* notifier, QWidget* parent)
    : QMainWindow(parent), m_options(options), m_notifier(notifier) {
    if (!m_notifier) {
        m_ownNotifier = std::make_unique<MessageBoxNotifier>(this);
        m_notifier = m_ownNotifier.get();
    }
    setObjectName(QStringLiteral("mainWindow"));
    setWindowTitle(tr("Quorvel Tag Editor"));
    setWindowIcon(applicationIcon());
    m_run = new StoreJobRunner(*this, this);
    connect(m_run, &StoreJobRunner::progress, this,
            [this](const ProgressReport& report) { m_status->apply(report); });
    // Whatever the work was, a close that waited for it happens now.
    connect(m_run, &StoreJobRunner::finished, this, &MainWindow::closeIfStopping);
    buildUi();
    buildCommands();
    buildMenus();
    // The fixed smallest size suits the usual fonts; larger fonts or longer texts need
    // more, and below what the layout needs its controls would overlap.
    setMinimumSize(minimumSizeHint().expandedTo(QSize(kMinWidth, kMinHeight)));
    resize(minimumSize().expandedTo(QSize(kMinWidth + 33, kMinHeight + 24)));

    loadSettings();
    m_viewCommands->restoreTab(m_settings.m_currentTab);
    restorePlacement();
    // A folder named on the command line wins over the automatic load of the last one.
    if (!m_options.folder.isEmpty())
        QMetaObject::invokeMethod(
            this,
            [this] {
                open({m_options.folder, m_options.currentFile, m_options.leftOut});
            },
            Qt::QueuedConnection);
    else if (m_settings.m_autoLoad)
        QMetaObject::invokeMethod(
            this, [this] { m_folderCommands->refreshList(); }, Qt::QueuedConnection);
}

// Members such as m_store are destroyed right after this body, while child objects, the run among
// them, go later with the base class. Work still going on would then use dead members, so the
// destructor blocks until it has ended.
MainWindow::~MainWindow() {
    m_run->cancel();
    m_run->waitForEnd();
}

QPushButton* MainWindow::makeButton(const char* text, const char* name, Command command) {
    auto* button = new QPushButton(tr(text));
    button->setObjectName(QLatin1String(name));
    button->setAutoDefault(false);
    button->setMinimumWidth(button->fontMetrics().horizontalAdvance(button->text()) + 20);
    connect(button, &QPushButton::clicked, this, [this, command] { runCommand(command); });
    m_buttons.emplace_back(button, command);
    return button;
}

void MainWindow::buildUi() {
    auto* central = new QWidget(this);
    central->setObjectName(QStringLiteral("centralArea"));
    setCentralWidget(central);
    const QFontMetrics metrics(font());
    // Dialog units of the original layout, turned into this font's pixels.
    auto duX = [&](int x) { return x * metrics.averageCharWidth() / 4; };
    auto duY = [&](int y) { return y * metrics.height() / 8; };

    m_mpegInfo = new MpegInfoPanel;

    // The lists fill the top and grow both ways with the window.
    auto* listGroup = new QGroupBox;
    listGroup->setObjectName(QStringLiteral("listGroup"));
    m_listStack = new QStackedWidget(listGroup);
    m_listStack->setObjectName(QStringLiteral("listStack"));
    for (TrackList which : {TrackList::Id3v1, TrackList::Id3v2}) {
        m_lists[size_t(which)] = new TrackListView(m_store, which, m_mpegInfo);
        m_listStack->addWidget(list(which));
    }
    auto* listBox = new QVBoxLayout(listGroup);
    listBox->setContentsMargins(4, 4, 4, 4);
    m_filterLine = new FilterLine(listGroup);
    listBox->addWidget(m_filterLine);
    // The folder pane, when shown, at the lists' left.
    auto* listSplitter = new QSplitter(Qt::Horizontal, listGroup);
    listSplitter->setObjectName(QStringLiteral("listSplitter"));
    listSplitter->setChildrenCollapsible(false);
    m_folderPane = new FolderPane;
    listSplitter->addWidget(m_folderPane);
    listSplitter->addWidget(m_listStack);
    listSplitter->setStretchFactor(0, 0);
    listSplitter->setStretchFactor(1, 1);
    listSplitter->setSizes({duX(110), duX(400)});
    listBox->addWidget(listSplitter);

    // The tab frame widens with the window; the groups on its right move with the
    // right edge.
    m_editArea = new QGroupBox;
    m_editArea->setObjectName(QStringLiteral("tabGroup"));
    m_tabs = new QTabWidget(m_editArea);
    m_tabs->setObjectName(QStringLiteral("tabControl"));
    m_id3v1Page = new Id3v1Page;
    m_id3v2Page = new Id3v2Page;
    m_lyricsPage = new LyricsPage;
    m_picturePage = new PicturePage;
    m_tabs->addTab(m_id3v1Page, tr("ID3v1.1"));
    m_tabs->addTab(m_id3v2Page, tr("ID3v2.x"));
    m_tabs->addTab(m_lyricsPage, tr("Lyrics"));
    m_tabs->addTab(m_picturePage, tr("Picture"));
    auto* tabBox = new QVBoxLayout(m_editArea);
    tabBox->setContentsMargins(4, 4, 4, 4);
    tabBox->addWidget(m_tabs);
    for (TagPage* page : pages()) {
        page->setNotifier(m_notifier);
        connect(page, &TagPage::writeRequested, this, [this] { runCommand(Command::WriteTags); });
    }
    id3v1List()->setPage(m_id3v1Page);
    id3v2List()->setPage(m_id3v2Page);

    m_status = new StatusDisplay;
    auto* mpegGroup = new QGroupBox(tr("MPEG info"));
    mpegGroup->setObjectName(QStringLiteral("mpegGroup"));
    auto* mpegBox = new QVBoxLayout(mpegGroup);
    mpegBox->setContentsMargins(4, 2, 4, 2);
    mpegBox->addWidget(m_mpegInfo);
    m_formats = new FormatChooser;

    auto* rightColumn = new QWidget;
    rightColumn->setObjectName(QStringLiteral("rightColumn"));
    rightColumn->setFixedWidth(duX(251));
    auto* rightBox = new QVBoxLayout(rightColumn);
    rightBox->setContentsMargins(0, 0, 0, 0);
    rightBox->setSpacing(2);
    rightBox->addWidget(m_status);
    rightBox->addWidget(mpegGroup);
    rightBox->addWidget(m_formats);

    auto* lower = new QHBoxLayout;
    lower->setSpacing(6);
    lower->addWidget(m_editArea, 1);
    lower->addWidget(rightColumn);

    // The first four buttons stay at the left; the others move with the right edge.
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(
        makeButton(QT_TR_NOOP("Refresh List"), "refreshListButton", Command::Refresh));
    buttons->addWidget(
        makeButton(QT_TR_NOOP("Directory"), "directoryButton", Command::OpenDirectory));
    buttons->addWidget(makeButton(QT_TR_NOOP("Write Tags"), "writeTagsButton", Command::WriteTags));
    buttons->addWidget(
        makeButton(QT_TR_NOOP("Rename Files"), "renameFilesButton", Command::RenameFile));
    buttons->addStretch(1);
    buttons->addWidget(makeButton(QT_TR_NOOP("Exit"), "exitButton", Command::Exit));
    buttons->addWidget(
        makeButton(QT_TR_NOOP("Remove Tags"), "removeTagsButton", Command::RemoveTags));
    buttons->addWidget(
        makeButton(QT_TR_NOOP("Clean Filenames"), "cleanFilenamesButton", Command::CleanFilenames));
    buttons->addWidget(makeButton(QT_TR_NOOP("Create Directory"), "createDirectoryButton",
                                  Command::CreateDirectory));

    auto* column = new QVBoxLayout(central);
    column->setContentsMargins(5, 2, 5, 5);
    column->setSpacing(4);
    column->addWidget(listGroup, 1);
    auto* lowerArea = new QWidget;
    lowerArea->setLayout(lower);
    lower->setContentsMargins(0, 0, 0, 0);
    lowerArea->setFixedHeight(duY(136));
    column->addWidget(lowerArea);
    column->addLayout(buttons);

    connect(m_formats->optionsButton(), &QPushButton::clicked, this,
            [this] { runCommand(Command::FormatOptions); });

    // Folders and MP3 files dropped from a file manager open as on the command line; the
    // open waits for the drop to end.
    auto* drops = new PathDrops(this, [this] { return m_idle; });
    connect(drops, &PathDrops::dropped, this, [this](const QStringList& paths) {
        QMetaObject::invokeMethod(
            this, [this, request = OpenRequest::of(paths)] { open(request); },
            Qt::QueuedConnection);
    });
}

void MainWindow::buildMenus() {
    std::map<QString, QMenu*> menus;
    std::map<QString, QMenu*> submenus;
    for (const CommandEntry& entry : commandTable()) {
        auto* action = new QAction(QCoreApplication::translate("Menus", entry.text), this);
        action->setObjectName(QLatin1String(entry.name));
        action->setShortcuts(entry.keys);
        action->setShortcutContext(Qt::WindowShortcut);
        const Command command = entry.command;
        connect(action, &QAction::triggered, this, [this, command] { runCommand(command); });
        m_actions[size_t(command)] = action;
        // A family that names what its command would do now keeps the entry up to date.
        CommandFamily* family = m_routes[size_t(command)];
        connect(family, &CommandFamily::entriesChanged, action,
                [this, action, family, command, text = action->text()] {
                    const QString named = family->entryText(command);
                    action->setText(named.isEmpty() ? text : named);
                    action->setEnabled((m_idle && family->hasWork(command)) ||
                                       runsWhileBusy(command));
                });
        if (!entry.menu) {
            addAction(action); // a key without a menu item
            continue;
        }
        const QString title = QLatin1String(entry.menu);
        QMenu*& menu = menus[title];
        if (!menu) {
            menu = menuBar()->addMenu(QCoreApplication::translate("Menus", entry.menu));
            menu->setObjectName(title.mid(1).toLower() + QStringLiteral("Menu"));
        }
        QMenu* target = menu;
        if (entry.submenu) {
            QMenu*& sub = submenus[QLatin1String(entry.submenu)];
            if (!sub) {
                if (entry.separatorBefore)
                    menu->addSeparator();
                sub = menu->addMenu(QCoreApplication::translate("Menus", entry.submenu));
            }
            target = sub;
        } else if (entry.separatorBefore) {
            menu->addSeparator();
        }
        target->addAction(action);
    }
    m_recentFolders = new RecentFolders(*this, *m_folderCommands, this);
    menus[QStringLiteral("&File")]->insertMenu(action(Command::IncludeSubfolders),
                                               m_recentFolders->menu());
    // The subfolder option shows its state; it can also change in the folder dialog and
    // the preferences, so the mark is set whenever the menu opens.
    QAction* subfolders = action(Command::IncludeSubfolders);
    subfolders->setCheckable(true);
    connect(menus[QStringLiteral("&File")], &QMenu::aboutToShow, this,
            [this, subfolders] { subfolders->setChecked(m_settings.m_recurse); });
    m_folderPaneCommands->setAction(action(Command::ViewFolders));
}

void MainWindow::buildCommands() {
    auto* batches = new BatchRunner(*this, *m_run, this);
    m_folderCommands = new FolderCommands(*this, *m_run, this);
    m_formatCommands = new FormatCommands(*this, m_formats, this);
    m_viewCommands = new ViewCommands(*this, m_tabs, m_listStack, *m_formatCommands, this);
    auto* tagCommands = new TagCommands(*this, *batches, *m_formatCommands, this);
    // Made after the view commands, so that a change of tab reaches it second.
    m_lyricsPictureCommands =
        new LyricsPictureCommands(*this, *batches, m_tabs, m_lyricsPage, m_picturePage, this);
    connect(tagCommands, &TagCommands::writeTagsOnLyricsOrPicture, m_lyricsPictureCommands,
            &LyricsPictureCommands::writeTags);
    auto* preferences = new PreferencesCommands(*this, this);
    connect(preferences, &PreferencesCommands::id3v1CodePageChanged,
            new Id3v1CodePageSwitch(*this, *m_run, *m_folderCommands, this),
            &Id3v1CodePageSwitch::apply);
    auto* deletes = new DeleteCommands(*this, *m_run, this);
    auto* exports = new ExportCommands(*this, *m_run, *preferences, this);
    auto* namingCommands = new NamingCommands(*this, *m_run, *batches, *m_formatCommands, this);
    tagCommands->setPreview(namingCommands->preview());
    m_filterCommands = new FilterCommands(*this, m_filterLine, this, this);
    m_folderPaneCommands = new FolderPaneCommands(*this, m_folderPane, *m_filterCommands, this);
    auto* undo = new UndoCommands(*this, *m_run, *m_folderCommands, this);
    // Writes made at once on the interface thread add batches too: the Lyrics page's, and
    // the edit pages' (queued, so that the entry is read once the write is done).
    connect(batches, &BatchRunner::ranOnFile, undo, &UndoCommands::updateTarget);
    for (TrackListView* list : lists())
        connect(list, &TrackListView::saveEditedFiles, undo, &UndoCommands::updateTarget,
                Qt::QueuedConnection);
    for (CommandFamily* family : std::initializer_list<CommandFamily*>{
             m_folderCommands, m_formatCommands, m_viewCommands, tagCommands, new AppCommands(this),
             preferences, new RemoveTagsCommands(*this, *batches, this),
             new TagBatchCommands(*this, *batches, *namingCommands->preview(), *preferences, this),
             new ShellCommands(*this, this), deletes, exports, undo,
             new EncodingRepairCommands(*this, *m_run, *batches, this),
             new LookupCommands(*this, *m_run, *batches, *namingCommands->preview(), this),
             m_folderPaneCommands}) {
        for (Command command : family->commands()) {
            Q_ASSERT_X(!m_routes[size_t(command)], "MainWindow",
                       "a command is run by one family only");
            m_routes[size_t(command)] = family;
        }
    }

    for (Command command : namingCommands->commands()) {
        Q_ASSERT_X(!m_routes[size_t(command)], "MainWindow", "a command is run by one family only");
        m_routes[size_t(command)] = namingCommands;
    }
    for (const CommandFamily* family : m_routes)
        Q_ASSERT_X(family, "MainWindow", "every command is run by a family");

    // The pane has the load's folders before anyone hears the load has ended.
    connect(m_folderCommands, &FolderCommands::loadStarting, m_folderPaneCommands,
            &FolderPaneCommands::loadStarting);
    connect(m_folderCommands, &FolderCommands::loadFinished, m_folderPaneCommands,
            &FolderPaneCommands::loadFinished);
    connect(m_folderCommands, &FolderCommands::loadFinished, this, &MainWindow::loadFinished);
    connect(batches, &BatchRunner::finished, this, &MainWindow::batchFinished);
    connect(m_folderCommands, &FolderCommands::loadStarting, m_filterCommands,
            &FilterCommands::dropFilter);
    connect(this, &MainWindow::batchFinished, m_filterCommands, &FilterCommands::storeHandedBack);
    connect(this, &MainWindow::batchFinished, m_folderPaneCommands,
            &FolderPaneCommands::storeHandedBack);
    connect(deletes, &DeleteCommands::finished, this, &MainWindow::batchFinished);
    m_listCommands = new ListCommands(
        *this, [this](Command command) { runCommand(command); }, this);
    for (auto done : {&MainWindow::loadFinished, &MainWindow::batchFinished})
        connect(this, done, m_lyricsPictureCommands, &LyricsPictureCommands::showCurrentRow);

    // Esc stops a running load, batch or preview after the current file; when nothing
    // runs it closes the window, which saves the settings.
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    escape->setContext(Qt::WindowShortcut);
    connect(escape, &QShortcut::activated, this, [this] {
        if (m_run->isRunning())
            m_run->cancel();
        else
            close();
    });
}

void MainWindow::notify(const QString& text) {
    m_notifier->message(text);
}

// The Lyrics and Picture tabs share the ID3v2 list with the ID3v2.x tab.
TrackListView* MainWindow::shownList() const {
    return currentTab() == 0 ? id3v1List() : id3v2List();
}

// Uses m_viewCommands, so neither this nor shownList may be called before buildCommands has run.
int MainWindow::currentTab() const {
    return m_viewCommands->currentTab();
}

// Null for the Lyrics and Picture tabs, so callers must test the result.
TagPage* MainWindow::pageOfTab(int tab) const {
    if (tab == 0)
        return m_id3v1Page;
    if (tab == 1)
        return m_id3v2Page;
    return nullptr;
}

bool MainWindow::runsWhileBusy(Command command) {
    // The close stops the work first.
    return command == Command::Exit;
}

void MainWindow::runCommand(Command command) {
    // Its item is greyed; a key or a call that still reaches it is dropped here.
    if (!m_idle && !runsWhileBusy(command))
        return;
    m_routes[size_t(command)]->run(command);
}

void MainWindow::setBusy(bool busy) {
    m_idle = !busy;
    // Every command that cannot run now is greyed, in the menus and on the buttons.
    for (size_t i = 0; i < m_actions.size(); ++i)
        m_actions[i]->setEnabled((!busy && m_routes[i]->hasWork(Command(i))) ||
                                 runsWhileBusy(Command(i)));
    for (const auto& [button, command] : m_buttons)
        button->setEnabled(!busy || runsWhileBusy(command));
    m_formats->optionsButton()->setEnabled(!busy);
    // The lists and pages take no input while work runs on the files behind them.
    m_listStack->setEnabled(!busy);
    // A batch works on a copy of the store's rows: the filter waits until it is back.
    m_filterLine->setEnabled(!busy);
    m_folderPane->setEnabled(!busy);
    m_editArea->setEnabled(!busy);
    if (busy)
        QApplication::setOverrideCursor(Qt::BusyCursor);
    else
        QApplication::restoreOverrideCursor();
}

void MainWindow::open(const OpenRequest& request) {
    if (!m_idle || request.folder.isEmpty())
        return;
    QMetaObject::Connection makeCurrent;
    if (!request.currentFile.isEmpty())
        makeCurrent = connect(
            this, &MainWindow::loadFinished, this,
            [this, file = request.currentFile] {
                TrackListView* shown = shownList();
                shown->makeFileCurrent(file);
                shown->fillPageFromSelection();
            },
            Qt::SingleShotConnection);
    m_folderCommands->loadFolder(request.folder);
    // A load that did not start (a folder that is gone) must not leave the file to be made
    // current at some later load.
    if (m_idle)
        disconnect(makeCurrent);
    // Said while the folder loads; the message names what was left out.
    if (!request.leftOut.isEmpty())
        notify(request.leftOutText());
}

void MainWindow::closeIfStopping() {
    if (std::exchange(m_closeWhenStopped, false))
        close();
}

// One close can pass through here twice: the first time cancels the work and ignores the event,
// the second, started by closeIfStopping, saves and accepts.
void MainWindow::closeEvent(QCloseEvent* event) {
    if (m_run->isRunning()) {
        // The work stops after its current file; the window closes then.
        m_closeWhenStopped = true;
        m_run->cancel();
        // Without this the window would close while the work still uses its data.
        event->ignore();
        return;
    }
    // Edits not yet written go to their files, as when the user leaves the row.
    for (TrackListView* list : {id3v1List(), id3v2List()})
        list->savePageEdits();
    // Reached only when the close goes through, so a close that was put off writes no settings.
    saveSettings();
    event->accept();
}
