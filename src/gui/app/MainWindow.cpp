#include "gui/app/MainWindow.h"

#include "core/batch/BatchCommands.h"
#include "core/batch/BatchFrame.h"
#include "core/batch/BatchRefresh.h"
#include "core/batch/NamingOperations.h"
#include "core/batch/OperationNames.h"
#include "core/batch/TagOperations.h"
#include "core/naming/DirectoryFormatParser.h"
#include "core/naming/FilenameFormatParser.h"
#include "core/tags/FolderLoader.h"
#include "core/tags/PreserveTimes.h"
#include "gui/app/BackgroundRun.h"
#include "gui/app/BatchSupport.h"
#include "gui/app/FormatChooser.h"
#include "gui/app/MessageBoxNotifier.h"
#include "gui/app/StatusDisplay.h"
#include "gui/lists/TrackListModel.h"
#include "gui/lists/TrackListView.h"
#include "gui/lists/TrackTableView.h"
#include "gui/mpeg/MpegInfoPanel.h"
#include "gui/pages/Id3v1Page.h"
#include "gui/pages/Id3v2Page.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QShortcut>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QTabWidget>
#include <QVBoxLayout>
#include <map>

namespace {
// The window's smallest size.
constexpr int kMinWidth = 767;
constexpr int kMinHeight = 576;

// The edit-page field a format placeholder fills (0: none).
int fieldOfToken(const QString& token) {
    static const std::map<QString, int> fields = {
        {QStringLiteral("<Ignore>"), 0}, {QStringLiteral("<Artist>"), 1},
        {QStringLiteral("<Title>"), 2},  {QStringLiteral("<Album>"), 3},
        {QStringLiteral("<Year>"), 4},   {QStringLiteral("<Comment>"), 5},
        {QStringLiteral("<Track>"), 6}};
    const auto it = fields.find(token);
    return it == fields.end() ? 0 : it->second;
}
} // namespace

struct MainWindow::PendingBatch {
    TrackStore store;
    BatchResult result;
    CollectingNotifier messages;
    TrackListView* list = nullptr;
};

struct MainWindow::PendingLoad {
    TrackStore store;
    LoadOutcome outcome;
};

MainWindow::MainWindow(const StartupOptions& options, INotifier* notifier, QWidget* parent)
    : QMainWindow(parent), m_options(options), m_notifier(notifier) {
    if (!m_notifier) {
        m_ownNotifier = std::make_unique<MessageBoxNotifier>(this);
        m_notifier = m_ownNotifier.get();
    }
    setObjectName(QStringLiteral("mainWindow"));
    setWindowTitle(QStringLiteral("Quorvel Tag Editor"));
    m_run = new BackgroundRun(this);
    connect(m_run, &BackgroundRun::progress, this, &MainWindow::onProgress);
    buildUi();
    buildMenus();
    setMinimumSize(kMinWidth, kMinHeight);
    resize(kMinWidth + 33, kMinHeight + 24);

    loadSettings();
    // The saved tab is selected and shown once, as if switched to from the first tab.
    m_currentTab = 0;
    {
        const QSignalBlocker quiet(m_tabs);
        const int tab = m_settings.m_currentTab;
        m_tabs->setCurrentIndex(tab >= 0 && tab < m_tabs->count() ? tab : 0);
    }
    showSelectedTab();
    restorePlacement();
    // A folder named on the command line wins over the automatic load of the last one.
    if (!m_options.folder.isEmpty())
        QMetaObject::invokeMethod(
            this, [this] { loadFolder(m_options.folder); }, Qt::QueuedConnection);
    else if (m_settings.m_autoLoad)
        QMetaObject::invokeMethod(
            this, [this] { refreshList(); }, Qt::QueuedConnection);
}

MainWindow::~MainWindow() {
    m_run->cancel();
    m_run->waitForEnd();
}

QPushButton* MainWindow::makeButton(const char* text, const char* name, Command command) {
    auto* button = new QPushButton(QLatin1String(text));
    button->setObjectName(QLatin1String(name));
    button->setAutoDefault(false);
    button->setMinimumWidth(button->fontMetrics().horizontalAdvance(button->text()) + 20);
    connect(button, &QPushButton::clicked, this, [this, command] { runCommand(command); });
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
    m_id3v1List = new TrackListView(m_store, TrackList::Id3v1, m_mpegInfo);
    m_id3v2List = new TrackListView(m_store, TrackList::Id3v2, m_mpegInfo);
    m_listStack->addWidget(m_id3v1List);
    m_listStack->addWidget(m_id3v2List);
    auto* listBox = new QVBoxLayout(listGroup);
    listBox->setContentsMargins(4, 4, 4, 4);
    listBox->addWidget(m_listStack);

    // The tab frame widens with the window; the groups on its right move with the
    // right edge.
    m_editArea = new QGroupBox;
    m_editArea->setObjectName(QStringLiteral("tabGroup"));
    m_tabs = new QTabWidget(m_editArea);
    m_tabs->setObjectName(QStringLiteral("tabControl"));
    m_id3v1Page = new Id3v1Page;
    m_id3v2Page = new Id3v2Page;
    m_lyricsPage = new QWidget;
    m_lyricsPage->setObjectName(QStringLiteral("lyricsPage"));
    auto* lyricsBox = new QVBoxLayout(m_lyricsPage);
    auto* lyricsNote = new QLabel(QStringLiteral("The lyrics page is not available yet."));
    lyricsNote->setAlignment(Qt::AlignCenter);
    lyricsBox->addWidget(lyricsNote);
    m_tabs->addTab(m_id3v1Page, QStringLiteral("ID3v1.1"));
    m_tabs->addTab(m_id3v2Page, QStringLiteral("ID3v2.x"));
    m_tabs->addTab(m_lyricsPage, QStringLiteral("Lyrics"));
    auto* tabBox = new QVBoxLayout(m_editArea);
    tabBox->setContentsMargins(4, 4, 4, 4);
    tabBox->addWidget(m_tabs);
    for (TagPage* page : {static_cast<TagPage*>(m_id3v1Page), static_cast<TagPage*>(m_id3v2Page)}) {
        page->setNotifier(m_notifier);
        connect(page, &TagPage::writeRequested, this, [this] { runCommand(Command::WriteTags); });
    }
    m_id3v1List->setPages(m_id3v1Page, m_id3v2Page);
    m_id3v2List->setPages(m_id3v2Page, m_id3v1Page);

    m_status = new StatusDisplay;
    auto* mpegGroup = new QGroupBox(QStringLiteral("MPEG info"));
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
    buttons->addWidget(makeButton("Refresh List", "refreshListButton", Command::Refresh));
    buttons->addWidget(makeButton("Directory", "directoryButton", Command::OpenDirectory));
    buttons->addWidget(makeButton("Write Tags", "writeTagsButton", Command::WriteTags));
    buttons->addWidget(makeButton("Rename Files", "renameFilesButton", Command::RenameFile));
    buttons->addStretch(1);
    buttons->addWidget(makeButton("Exit", "exitButton", Command::Exit));
    buttons->addWidget(makeButton("Remove Tags", "removeTagsButton", Command::RemoveTags));
    buttons->addWidget(
        makeButton("Clean Filenames", "cleanFilenamesButton", Command::CleanFilenames));
    buttons->addWidget(
        makeButton("Create Directory", "createDirectoryButton", Command::CreateDirectory));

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

    connect(m_tabs, &QTabWidget::currentChanged, this, [this] { showSelectedTab(); });
    connect(m_formats->filenameBox(), &QCheckBox::clicked, this,
            &MainWindow::onFilenameFormatClicked);
    connect(m_formats->dirBox(), &QCheckBox::clicked, this, &MainWindow::onDirFormatClicked);
    connect(m_formats->filenameList(), &QComboBox::activated, this,
            &MainWindow::onFilenameFormatChosen);
    connect(m_formats->dirList(), &QComboBox::activated, this, &MainWindow::onDirFormatChosen);
    connect(m_formats->optionsButton(), &QPushButton::clicked, this,
            [this] { runCommand(Command::FormatOptions); });
    for (TrackListView* list : {m_id3v1List, m_id3v2List})
        connect(list, &TrackListView::saveEditedRow, this, &MainWindow::onSaveEditedRow);

    // Esc stops a running load after the current file.
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    escape->setContext(Qt::WindowShortcut);
    connect(escape, &QShortcut::activated, this, [this] {
        if (m_loading)
            m_run->cancel();
    });
}

void MainWindow::buildMenus() {
    std::map<QString, QMenu*> menus;
    std::map<QString, QMenu*> submenus;
    for (const CommandEntry& entry : commandTable()) {
        auto* action = new QAction(QString::fromUtf8(entry.text), this);
        action->setObjectName(QLatin1String(entry.name));
        action->setShortcuts(entry.keys);
        action->setShortcutContext(Qt::WindowShortcut);
        const Command command = entry.command;
        connect(action, &QAction::triggered, this, [this, command] { runCommand(command); });
        m_actions[size_t(command)] = action;
        if (!entry.menu) {
            addAction(action); // a key without a menu item
            continue;
        }
        const QString title = QLatin1String(entry.menu);
        QMenu*& menu = menus[title];
        if (!menu) {
            menu = menuBar()->addMenu(title);
            menu->setObjectName(title.mid(1).toLower() + QStringLiteral("Menu"));
        }
        QMenu* target = menu;
        if (entry.submenu) {
            QMenu*& sub = submenus[QLatin1String(entry.submenu)];
            if (!sub) {
                if (entry.separatorBefore)
                    menu->addSeparator();
                sub = menu->addMenu(QLatin1String(entry.submenu));
            }
            target = sub;
        } else if (entry.separatorBefore) {
            menu->addSeparator();
        }
        target->addAction(action);
    }
}

void MainWindow::notify(const QString& text) {
    m_notifier->message(text);
}

void MainWindow::notAvailable(const QString& what) {
    notify(what + QStringLiteral(" is not available yet."));
}

TrackListView* MainWindow::shownList() const {
    return m_currentTab == 0 ? m_id3v1List : m_id3v2List;
}

TagPage* MainWindow::pageOfTab(int tab) const {
    if (tab == 0)
        return m_id3v1Page;
    if (tab == 1)
        return m_id3v2Page;
    return nullptr;
}

bool MainWindow::isLoading() const {
    return m_loading;
}

void MainWindow::runCommand(Command command) {
    // While a load or a batch runs every command is refused without a word.
    if (!m_idle)
        return;
    TagPage* page = pageOfTab(m_currentTab);
    switch (command) {
    case Command::OpenDirectory: {
        const QString folder =
            QFileDialog::getExistingDirectory(this, QStringLiteral("Directory"), m_currentFolder);
        if (!folder.isEmpty())
            loadFolder(folder);
        return;
    }
    case Command::Refresh:
        refreshList();
        return;
    case Command::WriteTags:
        writeTags();
        return;
    case Command::Exit:
        close();
        return;
    case Command::CorrectCase:
        if (page)
            page->correctCaseOfFields();
        return;
    case Command::EmptyFields:
        if (page)
            page->emptyFields();
        return;
    case Command::SelectAllFields:
        if (page)
            page->setAllFieldChecks(true);
        return;
    case Command::SelectNoFields:
        if (page)
            page->setAllFieldChecks(false);
        return;
    case Command::InvertFields:
        if (page)
            page->invertFieldChecks();
        return;
    case Command::SelectAllFiles:
        shownList()->selectAll();
        return;
    case Command::InvertSelection:
        shownList()->invertSelection();
        return;
    case Command::ViewID3v1:
        selectTab(0);
        return;
    case Command::ViewID3v2:
        selectTab(1);
        return;
    case Command::ViewLyrics:
        selectTab(2);
        return;
    case Command::ViewFourth:
        return; // no fourth tab to show
    case Command::SwitchFocus:
        switchWindowFocus();
        return;
    case Command::UseFilenameFormat:
        m_formats->filenameBox()->toggle();
        onFilenameFormatClicked();
        return;
    case Command::UseDirFormat:
        m_formats->dirBox()->toggle();
        onDirFormatClicked();
        return;
    case Command::About:
        QMessageBox::about(this, QStringLiteral("About Quorvel Tag Editor"),
                           QStringLiteral("Quorvel Tag Editor Version " QUORVEL_VERSION));
        return;
    default:
        break;
    }
    // Commands whose operations are still to come.
    for (const CommandEntry& entry : commandTable()) {
        if (entry.command == command) {
            QString text = QString::fromUtf8(entry.text).section(QLatin1Char('\t'), 0, 0);
            text.remove(QLatin1Char('&'));
            notAvailable(QStringLiteral("\"") + text.trimmed() + QStringLiteral("\""));
            return;
        }
    }
}

void MainWindow::selectTab(int tab) {
    if (m_tabs->currentIndex() == tab)
        showSelectedTab(); // the same steps as for a change of tab
    else
        m_tabs->setCurrentIndex(tab);
}

void MainWindow::showSelectedTab() {
    const int oldTab = m_currentTab;
    const int newTab = m_tabs->currentIndex();
    const bool anyFormat = m_formats->useFilenameFormat() || m_formats->useDirFormat();

    releaseFormatsFromPage();
    if (anyFormat && pageOfTab(oldTab))
        pageOfTab(oldTab)->setAllFieldChecks(true);

    if (oldTab == 0)
        carryCurrentFile(m_id3v1List, m_id3v2List);
    if (newTab == 0)
        carryCurrentFile(m_id3v2List, m_id3v1List);

    m_currentTab = newTab;
    if (newTab == 0) {
        m_id3v1List->fillPageFromRow(m_id3v1List->m_currentRow);
        m_listStack->setCurrentWidget(m_id3v1List);
    } else {
        m_id3v2List->fillPageFromRow(m_id3v2List->m_currentRow);
        m_listStack->setCurrentWidget(m_id3v2List);
    }

    applyFormatsToPage();
    if (anyFormat && pageOfTab(newTab))
        pageOfTab(newTab)->setAllFieldChecks(false);
}

void MainWindow::carryCurrentFile(TrackListView* from, TrackListView* to) {
    // The same file, found by its path, whatever row each list's sort gave it.
    const QString path = from->rowPath(from->m_currentRow);
    const qsizetype row = path.isEmpty() ? -1 : m_store.findRowByPath(to->list(), path);
    to->m_listReady = false;
    to->m_currentRow = row;
    to->selectOnly(row);
    to->pathBox()->setText(to->rowPath(row));
    to->focusList();
    to->m_listReady = true;
}

QWidget* MainWindow::firstEditControl() const {
    if (TagPage* page = pageOfTab(m_currentTab))
        return page->fieldControl(FieldTitle);
    return nullptr;
}

bool MainWindow::isInEditArea(QWidget* widget) {
    bool inside = false;
    if (widget && widget->isEnabled()) {
        if (TagPage* page = pageOfTab(m_currentTab))
            inside = page->isAncestorOf(widget);
    }
    if (!inside) {
        QWidget* first = firstEditControl();
        if (first && first->isEnabled())
            first->setFocus(Qt::ShortcutFocusReason);
    }
    return inside;
}

void MainWindow::switchWindowFocus() {
    QWidget* focus = QApplication::focusWidget();
    TrackListView* list = shownList();
    if (!m_lastEditFocus) {
        QWidget* first = firstEditControl();
        if (first && first->isEnabled())
            first->setFocus(Qt::ShortcutFocusReason);
        else
            list->focusList();
        m_lastEditFocus = QApplication::focusWidget();
        return;
    }
    const bool onList = focus == m_id3v1List->table() || focus == m_id3v2List->table();
    if (!onList) {
        isInEditArea(focus);
        m_lastEditFocus = QApplication::focusWidget();
        list->focusList();
        return;
    }
    if (isInEditArea(m_lastEditFocus))
        m_lastEditFocus->setFocus(Qt::ShortcutFocusReason);
}

QStringList MainWindow::formatTokens(bool filename) const {
    if (filename)
        return m_curFileFormat.m_tags;
    QStringList tokens;
    for (const FilenameFormat& level : m_curDirFormat.m_levels)
        tokens += level.m_tags;
    return tokens;
}

void MainWindow::lockFormatFields(bool filename, bool lock) {
    TagPage* page = pageOfTab(m_currentTab);
    if (!page)
        return;
    for (const QString& token : formatTokens(filename)) {
        if (lock)
            page->lockFormatField(fieldOfToken(token));
        else
            page->unlockFormatField(fieldOfToken(token));
    }
}

void MainWindow::releaseFormatsFromPage() {
    if (m_formats->useFilenameFormat())
        lockFormatFields(true, false);
    if (m_formats->useDirFormat())
        lockFormatFields(false, false);
}

void MainWindow::applyFormatsToPage() {
    if (m_formats->useFilenameFormat())
        lockFormatFields(true, true);
    if (m_formats->useDirFormat())
        lockFormatFields(false, true);
}

void MainWindow::onFilenameFormatClicked() {
    const bool on = m_formats->useFilenameFormat();
    m_formats->filenameList()->setEnabled(on);
    TagPage* page = pageOfTab(m_currentTab);
    if (on) {
        lockFormatFields(true, true);
    } else {
        lockFormatFields(true, false);
        if (page)
            page->setAllFieldChecks(true);
    }
    if (m_formats->useDirFormat())
        lockFormatFields(false, true);
    if ((m_formats->useFilenameFormat() || m_formats->useDirFormat()) && page)
        page->setAllFieldChecks(false);
}

void MainWindow::onDirFormatClicked() {
    const bool on = m_formats->useDirFormat();
    m_formats->dirList()->setEnabled(on);
    TagPage* page = pageOfTab(m_currentTab);
    if (on) {
        lockFormatFields(false, true);
    } else {
        lockFormatFields(false, false);
        if (page)
            page->setAllFieldChecks(true);
    }
    if (m_formats->useFilenameFormat())
        lockFormatFields(true, true);
    if ((m_formats->useFilenameFormat() || m_formats->useDirFormat()) && page)
        page->setAllFieldChecks(false);
}

void MainWindow::onFilenameFormatChosen() {
    lockFormatFields(true, false);
    FilenameFormatParser parse(m_formats->chosenFilenameFormat(), *m_notifier);
    if (parse.parse())
        m_curFileFormat = parse.m_parsed;
    applyFormatsToPage();
    TagPage* page = pageOfTab(m_currentTab);
    if ((m_formats->useFilenameFormat() || m_formats->useDirFormat()) && page)
        page->setAllFieldChecks(false);
}

void MainWindow::onDirFormatChosen() {
    lockFormatFields(false, false);
    DirectoryFormatParser parse(m_formats->chosenDirFormat(), *m_notifier);
    if (parse.parse())
        m_curDirFormat = parse.m_parsed;
    applyFormatsToPage();
    TagPage* page = pageOfTab(m_currentTab);
    if ((m_formats->useFilenameFormat() || m_formats->useDirFormat()) && page)
        page->setAllFieldChecks(false);
}

void MainWindow::setBusy(bool busy) {
    m_idle = !busy;
    // The lists and pages take no input while work runs on the files behind them.
    m_listStack->setEnabled(!busy);
    m_editArea->setEnabled(!busy);
    if (busy)
        QApplication::setOverrideCursor(Qt::BusyCursor);
    else
        QApplication::restoreOverrideCursor();
}

void MainWindow::onProgress(const ProgressReport& report) {
    m_status->apply(report);
}

void MainWindow::refreshList() {
    if (!m_idle)
        return;
    startLoad(m_currentFolder);
}

void MainWindow::loadFolder(const QString& folder) {
    if (!m_idle)
        return;
    QString chosen = folder;
    while (chosen.size() > 1 && chosen.endsWith(QLatin1Char('/')))
        chosen.chop(1);
    if (!chosen.isEmpty())
        m_currentFolder = chosen;
    m_status->setStatusLine(QStringLiteral("Status: Finding Files..."));
    startLoad(m_currentFolder);
}

void MainWindow::startLoad(const QString& folder) {
    setBusy(true);
    m_loading = true;
    // Both lists and pages empty at once; the files come back when the load ends.
    for (TrackListView* list : {m_id3v1List, m_id3v2List}) {
        list->beginReload();
    }
    m_store.clear();
    m_id3v1List->endReload();
    m_id3v2List->endReload();
    m_id3v1List->fillPageFromRow(-1);
    m_id3v2List->fillPageFromRow(-1);

    auto pending = std::make_shared<PendingLoad>();
    m_pendingLoad = pending;
    const bool recurse = m_recurse;
    connect(m_run, &BackgroundRun::finished, this, &MainWindow::onLoadFinished,
            Qt::SingleShotConnection);
    m_run->start(
        [pending, folder, recurse](const ProgressCallback& progress, const CancelFlag& cancel) {
            LoadOptions options;
            options.recurse = recurse;
            options.progress = progress;
            options.cancel = &cancel;
            pending->outcome = loadTracks(pending->store, folder, options);
        });
}

void MainWindow::onLoadFinished() {
    std::shared_ptr<PendingLoad> pending = std::move(m_pendingLoad);
    m_id3v1List->beginReload();
    m_id3v2List->beginReload();
    m_store = std::move(pending->store);
    m_id3v1List->resetSort();
    m_id3v2List->resetSort();
    m_id3v1List->endReload();
    m_id3v2List->endReload();
    if (!pending->outcome.status.isEmpty())
        m_status->setStatusLine(pending->outcome.status);
    m_id3v1Page->m_ignoreChanges = true;
    m_id3v2Page->m_ignoreChanges = true;
    m_loading = false;
    setBusy(false);
    Q_EMIT loadFinished();
    if (m_closeWhenStopped)
        close();
}

void MainWindow::refreshBothRows(const QString& path) {
    for (TrackListView* list : {m_id3v1List, m_id3v2List})
        list->refreshRow(m_store.findRowByPath(list->list(), path));
}

void MainWindow::onSaveEditedRow(TrackList list, qsizetype row) {
    // The ID3v2.x list saves the ID3v2.x page only while that page is shown.
    const int tab = list == TrackList::Id3v1 ? 0 : 1;
    if (tab == 1 && m_currentTab != 1)
        return;
    if (!m_idle)
        return;
    TagPage* page = pageOfTab(tab);
    page->storeFields();
    const qsizetype element = m_store.elementAtRow(list, row);
    const QString path = m_store.m_files[element].filePath;
    try {
        m_store.m_statuses[element] = ErrorStatus();
        PreserveTimes times(path, m_preserveTime);
        writeFileFields(path, page->writeInput());
        times.restore();
        refreshFileRecords(m_store, element);
    } catch (...) {
        const ErrorStatus status = ErrorStatus::fromException(std::current_exception());
        m_store.m_statuses[element] = status;
        notify(path + QStringLiteral("\n") + status.text());
    }
    refreshBothRows(path);
}

void MainWindow::writeTags() {
    if (!m_idle)
        return;
    if (m_currentTab > 1) {
        notAvailable(QStringLiteral("Writing the lyrics"));
        return;
    }
    m_id3v1Page->storeFields();
    m_id3v2Page->storeFields();
    TrackListView* list = shownList();
    const QList<qsizetype> rows = list->selectedRows();
    const bool useFile = m_formats->useFilenameFormat();
    const bool useDir = m_formats->useDirFormat();

    const FieldWriteInput input = pageOfTab(m_currentTab)->writeInput();
    BatchJob job = massTagJob(input);
    if (useFile || useDir) {
        FormatTagInput formats;
        formats.page = input;
        formats.useFileFormat = useFile;
        formats.useDirFormat = useDir;
        formats.fileFormat = m_curFileFormat;
        formats.dirFormat = m_curDirFormat;
        job = formatTagJob(formats);
    }
    job.preserveTimes = m_preserveTime;
    m_pendingBatch = std::make_shared<PendingBatch>();
    m_status->begin(rows.size());
    if (rows.isEmpty()) {
        m_pendingBatch.reset();
        notify(noItemsSelectedText());
        list->focusList();
        if (TagPage* page = pageOfTab(m_currentTab))
            page->m_ignoreChanges = true;
        return;
    }
    startBatch(list, rows, job);
}

void MainWindow::startBatch(TrackListView* list, const QList<qsizetype>& rows,
                            const BatchJob& job) {
    setBusy(true);
    std::shared_ptr<PendingBatch> pending = m_pendingBatch;
    pending->store = m_store; // shares the arrays until the batch changes them
    pending->list = list;
    const TrackList which = list->list();
    connect(m_run, &BackgroundRun::finished, this, &MainWindow::onBatchFinished,
            Qt::SingleShotConnection);
    m_run->start(
        [pending, which, rows, job](const ProgressCallback& progress, const CancelFlag& cancel) {
            BatchHooks hooks;
            hooks.refresh = refreshFileRecords;
            hooks.progress = progress;
            hooks.cancel = &cancel;
            hooks.notifier = &pending->messages;
            pending->result = runBatch(pending->store, which, rows, job, hooks);
        });
}

void MainWindow::onBatchFinished() {
    std::shared_ptr<PendingBatch> pending = std::move(m_pendingBatch);
    m_store = std::move(pending->store);
    m_id3v1List->model()->allRowsChanged();
    m_id3v2List->model()->allRowsChanged();
    TrackListView* list = pending->list;
    list->fillPageFromRow(list->m_currentRow);
    if (TagPage* page = pageOfTab(m_currentTab))
        page->m_ignoreChanges = true;
    setBusy(false);
    list->focusList();
    for (const QString& text : pending->messages.takeSummary())
        notify(text);
    Q_EMIT batchFinished();
    if (m_closeWhenStopped)
        close();
}

void MainWindow::closeEvent(QCloseEvent* event) {
    if (m_run->isRunning()) {
        // The load stops after its current file; the window closes then.
        m_closeWhenStopped = true;
        m_run->cancel();
        event->ignore();
        return;
    }
    saveSettings();
    event->accept();
}
