#include "gui/app/MainWindow.h"

#include "core/batch/BatchCommands.h"
#include "core/batch/BatchFrame.h"
#include "core/batch/NamingOperations.h"
#include "core/batch/OperationNames.h"
#include "core/batch/TagOperations.h"
#include "core/naming/DirFormatParse.h"
#include "core/naming/FormatParse.h"
#include "core/tags/FolderLoader.h"
#include "core/tags/GenreTable.h"
#include "core/tags/PreserveTimes.h"
#include "gui/app/BackgroundRun.h"
#include "gui/app/BatchSupport.h"
#include "gui/app/FormatChooser.h"
#include "gui/app/MessageBoxNotifier.h"
#include "gui/app/StatusDisplay.h"
#include "gui/lists/ID3v1ListView.h"
#include "gui/lists/ID3v2ListView.h"
#include "gui/lists/TrackListModel.h"
#include "gui/lists/TrackTableView.h"
#include "gui/mpeg/MpegInfoPanel.h"
#include "gui/pages/ID3v1Page.h"
#include "gui/pages/ID3v2Page.h"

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

struct CBrenlowDlg::PendingBatch {
    TrackStore store;
    BatchResult result;
    CollectingNotifier messages;
    TrackListView* list = nullptr;
};

struct CBrenlowDlg::PendingLoad {
    TrackStore store;
    LoadOutcome outcome;
};

CBrenlowDlg::CBrenlowDlg(const StartupOptions& options, INotifier* notifier, QWidget* parent)
    : QMainWindow(parent), m_options(options), m_notifier(notifier) {
    if (!m_notifier) {
        m_ownNotifier = std::make_unique<MessageBoxNotifier>(this);
        m_notifier = m_ownNotifier.get();
    }
    setObjectName(QStringLiteral("mainWindow"));
    setWindowTitle(QStringLiteral("Quorvel Tag Editor"));
    m_run = new BackgroundRun(this);
    connect(m_run, &BackgroundRun::progress, this, &CBrenlowDlg::onProgress);
    buildUi();
    buildMenus();
    setMinimumSize(kMinWidth, kMinHeight);
    resize(kMinWidth + 33, kMinHeight + 24);

    loadSettings();
    // The saved tab is selected and shown once, as if switched to from the first tab.
    m_nCurrentTab = 0;
    {
        const QSignalBlocker quiet(m_ctlTab);
        const int tab = m_settings.m_nCurrentTab;
        m_ctlTab->setCurrentIndex(tab >= 0 && tab < m_ctlTab->count() ? tab : 0);
    }
    ShowSelectedTab();
    restorePlacement();
    // A folder named on the command line wins over the automatic load of the last one.
    if (!m_options.folder.isEmpty())
        QMetaObject::invokeMethod(
            this, [this] { loadFolder(m_options.folder); }, Qt::QueuedConnection);
    else if (m_settings.m_bAutoLoad)
        QMetaObject::invokeMethod(
            this, [this] { RefreshList(); }, Qt::QueuedConnection);
}

CBrenlowDlg::~CBrenlowDlg() {
    m_run->cancel();
    m_run->waitForEnd();
}

QPushButton* CBrenlowDlg::makeButton(const char* text, const char* name, Command command) {
    auto* button = new QPushButton(QLatin1String(text));
    button->setObjectName(QLatin1String(name));
    button->setAutoDefault(false);
    button->setMinimumWidth(button->fontMetrics().horizontalAdvance(button->text()) + 20);
    connect(button, &QPushButton::clicked, this, [this, command] { runCommand(command); });
    return button;
}

void CBrenlowDlg::buildUi() {
    auto* central = new QWidget(this);
    central->setObjectName(QStringLiteral("centralArea"));
    setCentralWidget(central);
    const QFontMetrics metrics(font());
    // Dialog units of the original layout, turned into this font's pixels.
    auto duX = [&](int x) { return x * metrics.averageCharWidth() / 4; };
    auto duY = [&](int y) { return y * metrics.height() / 8; };

    m_dlgMpegInfo = new CMpeginfoDlg;

    // The lists fill the top and grow both ways with the window.
    auto* listGroup = new QGroupBox;
    listGroup->setObjectName(QStringLiteral("listGroup"));
    m_listStack = new QStackedWidget(listGroup);
    m_listStack->setObjectName(QStringLiteral("listStack"));
    m_dlgID3v1List = new CID3v1ListDlg(m_store, m_dlgMpegInfo);
    m_dlgID3v2List = new CID3v2ListDlg(m_store, m_dlgMpegInfo);
    m_listStack->addWidget(m_dlgID3v1List);
    m_listStack->addWidget(m_dlgID3v2List);
    auto* listBox = new QVBoxLayout(listGroup);
    listBox->setContentsMargins(4, 4, 4, 4);
    listBox->addWidget(m_listStack);

    // The tab frame widens with the window; the groups on its right move with the
    // right edge.
    m_editArea = new QGroupBox;
    m_editArea->setObjectName(QStringLiteral("tabGroup"));
    m_ctlTab = new QTabWidget(m_editArea);
    m_ctlTab->setObjectName(QStringLiteral("tabControl"));
    m_pID3v1Page = new CID3V1Page;
    m_pID3v2Page = new CID3V2Page;
    m_pLyricsPage = new QWidget;
    m_pLyricsPage->setObjectName(QStringLiteral("lyricsPage"));
    auto* lyricsBox = new QVBoxLayout(m_pLyricsPage);
    auto* lyricsNote = new QLabel(QStringLiteral("The lyrics page is not available yet."));
    lyricsNote->setAlignment(Qt::AlignCenter);
    lyricsBox->addWidget(lyricsNote);
    m_ctlTab->addTab(m_pID3v1Page, QStringLiteral("ID3v1.1"));
    m_ctlTab->addTab(m_pID3v2Page, QStringLiteral("ID3v2.x"));
    m_ctlTab->addTab(m_pLyricsPage, QStringLiteral("Lyrics"));
    auto* tabBox = new QVBoxLayout(m_editArea);
    tabBox->setContentsMargins(4, 4, 4, 4);
    tabBox->addWidget(m_ctlTab);
    for (TagPage* page :
         {static_cast<TagPage*>(m_pID3v1Page), static_cast<TagPage*>(m_pID3v2Page)}) {
        page->setNotifier(m_notifier);
        connect(page, &TagPage::writeRequested, this, [this] { runCommand(Command::WriteTags); });
    }
    m_dlgID3v1List->setPages(m_pID3v1Page, m_pID3v2Page);
    m_dlgID3v2List->setPages(m_pID3v2Page, m_pID3v1Page);

    m_status = new StatusDisplay;
    auto* mpegGroup = new QGroupBox(QStringLiteral("MPEG info"));
    mpegGroup->setObjectName(QStringLiteral("mpegGroup"));
    auto* mpegBox = new QVBoxLayout(mpegGroup);
    mpegBox->setContentsMargins(4, 2, 4, 2);
    mpegBox->addWidget(m_dlgMpegInfo);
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

    connect(m_ctlTab, &QTabWidget::currentChanged, this, [this] { ShowSelectedTab(); });
    connect(m_formats->filenameBox(), &QCheckBox::clicked, this,
            &CBrenlowDlg::onFilenameFormatClicked);
    connect(m_formats->dirBox(), &QCheckBox::clicked, this, &CBrenlowDlg::onDirFormatClicked);
    connect(m_formats->filenameList(), &QComboBox::activated, this,
            &CBrenlowDlg::onFilenameFormatChosen);
    connect(m_formats->dirList(), &QComboBox::activated, this, &CBrenlowDlg::onDirFormatChosen);
    connect(m_formats->optionsButton(), &QPushButton::clicked, this,
            [this] { runCommand(Command::FormatOptions); });
    for (TrackListView* list :
         {static_cast<TrackListView*>(m_dlgID3v1List), static_cast<TrackListView*>(m_dlgID3v2List)})
        connect(list, &TrackListView::saveEditedRow, this, &CBrenlowDlg::onSaveEditedRow);

    // Esc stops a running load after the current file.
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    escape->setContext(Qt::WindowShortcut);
    connect(escape, &QShortcut::activated, this, [this] {
        if (m_bLoading)
            m_run->cancel();
    });
}

void CBrenlowDlg::buildMenus() {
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

void CBrenlowDlg::notify(const QString& text) {
    m_notifier->message(text);
}

void CBrenlowDlg::notAvailable(const QString& what) {
    notify(what + QStringLiteral(" is not available yet."));
}

TrackListView* CBrenlowDlg::shownList() const {
    return m_nCurrentTab == 0 ? static_cast<TrackListView*>(m_dlgID3v1List)
                              : static_cast<TrackListView*>(m_dlgID3v2List);
}

TagPage* CBrenlowDlg::pageOfTab(int tab) const {
    if (tab == 0)
        return m_pID3v1Page;
    if (tab == 1)
        return m_pID3v2Page;
    return nullptr;
}

bool CBrenlowDlg::isLoading() const {
    return m_bLoading;
}

void CBrenlowDlg::runCommand(Command command) {
    // While a load or a batch runs every command is refused without a word.
    if (!m_bIdle)
        return;
    TagPage* page = pageOfTab(m_nCurrentTab);
    switch (command) {
    case Command::OpenDirectory: {
        const QString folder = QFileDialog::getExistingDirectory(this, QStringLiteral("Directory"),
                                                                 m_strCurrentFolder);
        if (!folder.isEmpty())
            loadFolder(folder);
        return;
    }
    case Command::Refresh:
        RefreshList();
        return;
    case Command::WriteTags:
        WriteTags();
        return;
    case Command::Exit:
        close();
        return;
    case Command::CorrectCase:
        if (page)
            page->CorrectCaseOfFields();
        return;
    case Command::EmptyFields:
        if (page)
            page->EmptyFields();
        return;
    case Command::SelectAllFields:
        if (page)
            page->SetAllFieldChecks(true);
        return;
    case Command::SelectNoFields:
        if (page)
            page->SetAllFieldChecks(false);
        return;
    case Command::InvertFields:
        if (page)
            page->InvertFieldChecks();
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
        SwitchWindowFocus();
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

void CBrenlowDlg::selectTab(int tab) {
    if (m_ctlTab->currentIndex() == tab)
        ShowSelectedTab(); // the same steps as for a change of tab
    else
        m_ctlTab->setCurrentIndex(tab);
}

void CBrenlowDlg::ShowSelectedTab() {
    const int oldTab = m_nCurrentTab;
    const int newTab = m_ctlTab->currentIndex();
    const bool anyFormat = m_formats->useFilenameFormat() || m_formats->useDirFormat();

    releaseFormatsFromPage();
    if (anyFormat && pageOfTab(oldTab))
        pageOfTab(oldTab)->SetAllFieldChecks(true);

    m_dlgID3v2List->m_nShownPage = newTab;
    if (oldTab == 0)
        carryCurrentFile(m_dlgID3v1List, m_dlgID3v2List);
    if (newTab == 0)
        carryCurrentFile(m_dlgID3v2List, m_dlgID3v1List);

    m_nCurrentTab = newTab;
    if (newTab == 0) {
        m_dlgID3v1List->FillPageFromRow(m_dlgID3v1List->m_nCurrentRow);
        m_listStack->setCurrentWidget(m_dlgID3v1List);
    } else {
        m_dlgID3v2List->FillPageFromRow(m_dlgID3v2List->m_nCurrentRow);
        m_listStack->setCurrentWidget(m_dlgID3v2List);
    }

    applyFormatsToPage();
    if (anyFormat && pageOfTab(newTab))
        pageOfTab(newTab)->SetAllFieldChecks(false);
}

void CBrenlowDlg::carryCurrentFile(TrackListView* from, TrackListView* to) {
    // The same file, found by its path, whatever row each list's sort gave it.
    const QString path = from->GetRowPath(from->m_nCurrentRow);
    const qsizetype row = path.isEmpty() ? -1 : m_store.FindRowByPath(to->list(), path);
    to->m_bListReady = false;
    to->m_nCurrentRow = row;
    to->selectOnly(row);
    to->pathBox()->setText(to->GetRowPath(row));
    to->focusList();
    to->m_bListReady = true;
}

QWidget* CBrenlowDlg::firstEditControl() const {
    if (TagPage* page = pageOfTab(m_nCurrentTab))
        return page->fieldControl(FieldTitle);
    return nullptr;
}

bool CBrenlowDlg::IsInEditArea(QWidget* widget) {
    bool inside = false;
    if (widget && widget->isEnabled()) {
        if (TagPage* page = pageOfTab(m_nCurrentTab))
            inside = page->isAncestorOf(widget);
    }
    if (!inside) {
        QWidget* first = firstEditControl();
        if (first && first->isEnabled())
            first->setFocus(Qt::ShortcutFocusReason);
    }
    return inside;
}

void CBrenlowDlg::SwitchWindowFocus() {
    QWidget* focus = QApplication::focusWidget();
    TrackListView* list = shownList();
    if (!m_hwndLastEditFocus) {
        QWidget* first = firstEditControl();
        if (first && first->isEnabled())
            first->setFocus(Qt::ShortcutFocusReason);
        else
            list->focusList();
        m_hwndLastEditFocus = QApplication::focusWidget();
        return;
    }
    const bool onList = focus == m_dlgID3v1List->table() || focus == m_dlgID3v2List->table();
    if (!onList) {
        IsInEditArea(focus);
        m_hwndLastEditFocus = QApplication::focusWidget();
        list->focusList();
        return;
    }
    if (IsInEditArea(m_hwndLastEditFocus))
        m_hwndLastEditFocus->setFocus(Qt::ShortcutFocusReason);
}

QStringList CBrenlowDlg::formatTokens(bool filename) const {
    if (filename)
        return m_curFileFormat.m_lstTags;
    QStringList tokens;
    for (const CParsedFormat& level : m_curDirFormat.m_lstLevels)
        tokens += level.m_lstTags;
    return tokens;
}

void CBrenlowDlg::lockFormatFields(bool filename, bool lock) {
    TagPage* page = pageOfTab(m_nCurrentTab);
    if (!page)
        return;
    for (const QString& token : formatTokens(filename)) {
        if (lock)
            page->LockFormatField(fieldOfToken(token));
        else
            page->UnlockFormatField(fieldOfToken(token));
    }
}

void CBrenlowDlg::releaseFormatsFromPage() {
    if (m_formats->useFilenameFormat())
        lockFormatFields(true, false);
    if (m_formats->useDirFormat())
        lockFormatFields(false, false);
}

void CBrenlowDlg::applyFormatsToPage() {
    if (m_formats->useFilenameFormat())
        lockFormatFields(true, true);
    if (m_formats->useDirFormat())
        lockFormatFields(false, true);
}

void CBrenlowDlg::onFilenameFormatClicked() {
    const bool on = m_formats->useFilenameFormat();
    m_formats->filenameList()->setEnabled(on);
    TagPage* page = pageOfTab(m_nCurrentTab);
    if (on) {
        lockFormatFields(true, true);
    } else {
        lockFormatFields(true, false);
        if (page)
            page->SetAllFieldChecks(true);
    }
    if (m_formats->useDirFormat())
        lockFormatFields(false, true);
    if ((m_formats->useFilenameFormat() || m_formats->useDirFormat()) && page)
        page->SetAllFieldChecks(false);
}

void CBrenlowDlg::onDirFormatClicked() {
    const bool on = m_formats->useDirFormat();
    m_formats->dirList()->setEnabled(on);
    TagPage* page = pageOfTab(m_nCurrentTab);
    if (on) {
        lockFormatFields(false, true);
    } else {
        lockFormatFields(false, false);
        if (page)
            page->SetAllFieldChecks(true);
    }
    if (m_formats->useFilenameFormat())
        lockFormatFields(true, true);
    if ((m_formats->useFilenameFormat() || m_formats->useDirFormat()) && page)
        page->SetAllFieldChecks(false);
}

void CBrenlowDlg::onFilenameFormatChosen() {
    lockFormatFields(true, false);
    CFormatParse parse(m_formats->chosenFilenameFormat(), *m_notifier);
    if (parse.Parse())
        m_curFileFormat = parse.m_parsed;
    applyFormatsToPage();
    TagPage* page = pageOfTab(m_nCurrentTab);
    if ((m_formats->useFilenameFormat() || m_formats->useDirFormat()) && page)
        page->SetAllFieldChecks(false);
}

void CBrenlowDlg::onDirFormatChosen() {
    lockFormatFields(false, false);
    CDirFormatParse parse(m_formats->chosenDirFormat(), *m_notifier);
    if (parse.Parse())
        m_curDirFormat = parse.m_parsed;
    applyFormatsToPage();
    TagPage* page = pageOfTab(m_nCurrentTab);
    if ((m_formats->useFilenameFormat() || m_formats->useDirFormat()) && page)
        page->SetAllFieldChecks(false);
}

void CBrenlowDlg::setBusy(bool busy) {
    m_bIdle = !busy;
    // The lists and pages take no input while work runs on the files behind them.
    m_listStack->setEnabled(!busy);
    m_editArea->setEnabled(!busy);
    if (busy)
        QApplication::setOverrideCursor(Qt::BusyCursor);
    else
        QApplication::restoreOverrideCursor();
}

void CBrenlowDlg::onProgress(const ProgressReport& report) {
    m_status->apply(report);
}

void CBrenlowDlg::RefreshList() {
    if (!m_bIdle)
        return;
    startLoad(m_strCurrentFolder);
}

void CBrenlowDlg::loadFolder(const QString& folder) {
    if (!m_bIdle)
        return;
    QString chosen = folder;
    while (chosen.size() > 1 && chosen.endsWith(QLatin1Char('/')))
        chosen.chop(1);
    if (!chosen.isEmpty())
        m_strCurrentFolder = chosen;
    m_status->setStatusLine(QStringLiteral("Status: Finding Files..."));
    startLoad(m_strCurrentFolder);
}

void CBrenlowDlg::startLoad(const QString& folder) {
    setBusy(true);
    m_bLoading = true;
    // Both lists and pages empty at once; the files come back when the load ends.
    for (TrackListView* list : {static_cast<TrackListView*>(m_dlgID3v1List),
                                static_cast<TrackListView*>(m_dlgID3v2List)}) {
        list->beginReload();
    }
    m_store.clear();
    m_dlgID3v1List->endReload();
    m_dlgID3v2List->endReload();
    m_dlgID3v1List->FillPageFromRow(-1);
    m_dlgID3v2List->FillPageFromRow(-1);

    auto pending = std::make_shared<PendingLoad>();
    m_pendingLoad = pending;
    const bool recurse = m_bRecurse;
    connect(m_run, &BackgroundRun::finished, this, &CBrenlowDlg::onLoadFinished,
            Qt::SingleShotConnection);
    m_run->start(
        [pending, folder, recurse](const ProgressCallback& progress, const CancelFlag& cancel) {
            LoadOptions options;
            options.bRecurse = recurse;
            options.progress = progress;
            options.pCancel = &cancel;
            pending->outcome = LoadTracks(pending->store, folder, options);
        });
}

void CBrenlowDlg::onLoadFinished() {
    std::shared_ptr<PendingLoad> pending = std::move(m_pendingLoad);
    m_dlgID3v1List->beginReload();
    m_dlgID3v2List->beginReload();
    m_store = std::move(pending->store);
    m_dlgID3v1List->resetSort();
    m_dlgID3v2List->resetSort();
    m_dlgID3v1List->endReload();
    m_dlgID3v2List->endReload();
    if (!pending->outcome.strStatus.isEmpty())
        m_status->setStatusLine(pending->outcome.strStatus);
    m_pID3v1Page->m_bIgnoreChanges = true;
    m_pID3v2Page->m_bIgnoreChanges = true;
    m_bLoading = false;
    setBusy(false);
    Q_EMIT loadFinished();
    if (m_bCloseWhenStopped)
        close();
}

void CBrenlowDlg::refreshBothRows(const QString& path) {
    for (TrackListView* list :
         {static_cast<TrackListView*>(m_dlgID3v1List), static_cast<TrackListView*>(m_dlgID3v2List)})
        list->RefreshRow(m_store.FindRowByPath(list->list(), path));
}

FieldWriteInput CBrenlowDlg::pageInput(int tab) const {
    static const std::pair<EditField, PageField> kFields[] = {
        {FieldTitle, PageField::Title},     {FieldArtist, PageField::Artist},
        {FieldAlbum, PageField::Album},     {FieldYear, PageField::Year},
        {FieldComment, PageField::Comment}, {FieldGenre, PageField::Genre},
        {FieldTrack, PageField::Track}};
    FieldWriteInput input;
    input.side = tab == 0 ? TagSide::ID3v11 : TagSide::ID3v2x;
    const TagPage* page = pageOfTab(tab);
    for (const auto& [edit, field] : kFields)
        input.ticked.set(field, page && page->isFieldWritten(edit));
    PageFieldTexts& v = input.values;
    if (tab == 0) {
        const CID3V1Page* p = m_pID3v1Page;
        v[PageField::Title] = p->m_strTitle;
        v[PageField::Artist] = p->m_strArtist;
        v[PageField::Album] = p->m_strAlbum;
        v[PageField::Year] = p->m_strYear;
        v[PageField::Comment] = p->m_strComment;
        // A genre not in the table writes nothing.
        v[PageField::Genre] = p->m_nGenre >= 0 ? genreName(p->m_nGenre) : QString();
        if (p->m_nGenre < 0)
            input.ticked.set(PageField::Genre, false);
        v[PageField::Track] = QString::number(p->m_nTrack);
    } else {
        const CID3V2Page* p = m_pID3v2Page;
        v[PageField::Title] = p->m_strTitle;
        v[PageField::Artist] = p->m_strArtist;
        v[PageField::Album] = p->m_strAlbum;
        v[PageField::Year] = p->m_strYear;
        v[PageField::Comment] = p->m_strComment;
        v[PageField::Genre] = p->m_strGenre;
        v[PageField::Track] = p->m_strTrack;
    }
    return input;
}

void CBrenlowDlg::onSaveEditedRow(TrackList list, qsizetype row) {
    // The ID3v2.x list saves the ID3v2.x page only while that page is shown.
    const int tab = list == TrackList::ID3v11 ? 0 : 1;
    if (tab == 1 && m_nCurrentTab != 1)
        return;
    if (!m_bIdle)
        return;
    TagPage* page = pageOfTab(tab);
    page->StoreFields();
    const qsizetype element = m_store.elementAtRow(list, row);
    const QString path = m_store.m_arFilePathData[element].strFilePath;
    try {
        m_store.m_arErrorStatus[element] = CErrorStatus();
        PreserveTimes times(path, m_bPreserveTime);
        WriteFileFields(path, pageInput(tab));
        times.restore();
        refreshFileRecords(m_store, element);
    } catch (...) {
        const CErrorStatus status = CErrorStatus::fromException(std::current_exception());
        m_store.m_arErrorStatus[element] = status;
        notify(path + QStringLiteral("\n") + status.GetText());
    }
    refreshBothRows(path);
}

void CBrenlowDlg::WriteTags() {
    if (!m_bIdle)
        return;
    if (m_nCurrentTab > 1) {
        notAvailable(QStringLiteral("Writing the lyrics"));
        return;
    }
    m_pID3v1Page->StoreFields();
    m_pID3v2Page->StoreFields();
    TrackListView* list = shownList();
    const QList<qsizetype> rows = list->selectedRows();
    const bool useFile = m_formats->useFilenameFormat();
    const bool useDir = m_formats->useDirFormat();

    const FieldWriteInput input = pageInput(m_nCurrentTab);
    BatchJob job = MassTagJob(input);
    if (useFile || useDir) {
        FormatTagInput formats;
        formats.page = input;
        formats.useFileFormat = useFile;
        formats.useDirFormat = useDir;
        formats.fileFormat = m_curFileFormat;
        formats.dirFormat = m_curDirFormat;
        job = FormatTagJob(formats);
    }
    job.preserveTimes = m_bPreserveTime;
    m_pendingBatch = std::make_shared<PendingBatch>();
    m_status->begin(rows.size());
    if (rows.isEmpty()) {
        m_pendingBatch.reset();
        notify(noItemsSelectedText());
        list->focusList();
        if (TagPage* page = pageOfTab(m_nCurrentTab))
            page->m_bIgnoreChanges = true;
        return;
    }
    startBatch(list, rows, job);
}

void CBrenlowDlg::startBatch(TrackListView* list, const QList<qsizetype>& rows,
                             const BatchJob& job) {
    setBusy(true);
    std::shared_ptr<PendingBatch> pending = m_pendingBatch;
    pending->store = m_store; // shares the arrays until the batch changes them
    pending->list = list;
    const TrackList which = list->list();
    connect(m_run, &BackgroundRun::finished, this, &CBrenlowDlg::onBatchFinished,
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

void CBrenlowDlg::onBatchFinished() {
    std::shared_ptr<PendingBatch> pending = std::move(m_pendingBatch);
    m_store = std::move(pending->store);
    m_dlgID3v1List->model()->allRowsChanged();
    m_dlgID3v2List->model()->allRowsChanged();
    TrackListView* list = pending->list;
    list->FillPageFromRow(list->m_nCurrentRow);
    if (TagPage* page = pageOfTab(m_nCurrentTab))
        page->m_bIgnoreChanges = true;
    setBusy(false);
    list->focusList();
    for (const QString& text : pending->messages.takeSummary())
        notify(text);
    Q_EMIT batchFinished();
    if (m_bCloseWhenStopped)
        close();
}

void CBrenlowDlg::closeEvent(QCloseEvent* event) {
    if (m_run->isRunning()) {
        // The load stops after its current file; the window closes then.
        m_bCloseWhenStopped = true;
        m_run->cancel();
        event->ignore();
        return;
    }
    saveSettings();
    event->accept();
}
