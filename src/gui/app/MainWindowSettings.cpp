#include "core/naming/DirectoryFormatParser.h"
#include "core/naming/FilenameFormatParser.h"
#include "core/settings/SettingsLocation.h"
#include "core/text/CorrectCase.h"
#include "gui/app/FormatChooser.h"
#include "gui/app/MainWindow.h"
#include "gui/lists/TrackListView.h"
#include "gui/lists/TrackListModel.h"
#include "gui/pages/Id3v1Page.h"
#include "gui/pages/Id3v2Page.h"

#include <QCheckBox>
#include <QGuiApplication>
#include <QScreen>
#include <QTabWidget>

namespace {
const QString kDefaultFileFormat = QStringLiteral("<Artist> - <Title>");
const QString kDefaultDirFormat = QStringLiteral("<Current Folder>/<Artist>/<Album>/");

bool* flagOf(TagFieldFlags& flags, EditField field) {
    switch (field) {
    case FieldTitle:
        return &flags.title;
    case FieldArtist:
        return &flags.artist;
    case FieldAlbum:
        return &flags.album;
    case FieldYear:
        return &flags.year;
    case FieldGenre:
        return &flags.genre;
    case FieldComment:
        return &flags.comment;
    default:
        return &flags.track;
    }
}

void restoreTagBoxes(TagPage* page, TagFieldFlags flags) {
    for (EditField field : TagPage::tagBoxOrder())
        page->setTagBoxState(field, *flagOf(flags, field));
}

TagFieldFlags tagBoxesOf(const TagPage* page) {
    TagFieldFlags flags;
    for (EditField field : TagPage::tagBoxOrder())
        *flagOf(flags, field) = page->fieldCheck(field)->isChecked();
    return flags;
}

RowColours rowColours(const ListColors& colors) {
    RowColours out;
    out.evenBackground = QColor::fromRgb(colors.evenBackground.toRgb());
    out.evenText = QColor::fromRgb(colors.evenText.toRgb());
    out.noTagBackground = QColor::fromRgb(colors.noTagBackground.toRgb());
    out.noTagText = QColor::fromRgb(colors.noTagText.toRgb());
    return out;
}

} // namespace

void MainWindow::loadSettings() {
    m_settingsPath = resolveSettingsPath(m_options.settingsFile);
    QString error;
    if (!m_settings.load(m_settingsPath, &error))
        notify(QStringLiteral("The settings could not be read: ") + error);

    restoreTagBoxes(m_id3v1Page, m_settings.m_v1TagBoxes);
    restoreTagBoxes(m_id3v2Page, m_settings.m_v2TagBoxes);
    m_id3v1List->restoreColumns(m_settings.m_v1Layout.order, m_settings.m_v1Layout.widths);
    m_id3v2List->restoreColumns(m_settings.m_v2Layout.order, m_settings.m_v2Layout.widths);
    m_currentFolder = m_settings.m_currentFolder;
    m_recurse = m_settings.m_recurse;
    m_preserveTime = m_settings.m_preserveTime;
    m_id3v1List->model()->setColours(rowColours(m_settings.m_v1Colors));
    m_id3v2List->model()->setColours(rowColours(m_settings.m_v2Colors));
    const CaseWordLists* words = &m_settings.m_caseWords;
    for (TagPage* page : {static_cast<TagPage*>(m_id3v1Page), static_cast<TagPage*>(m_id3v2Page)})
        page->setCaseCorrector([words](const QString& text) { return correctCase(text, *words); });
    loadFormatSettings();
}

void MainWindow::loadFormatSettings() {
    // A current format that is empty or does not parse falls back to the default; stored
    // formats that do not parse are dropped after the parser has said why.
    auto parseFile = [this](const QString& text, FilenameFormat* out) {
        FilenameFormatParser parse(text, *m_notifier);
        if (!parse.parse())
            return false;
        if (out)
            *out = parse.m_parsed;
        return true;
    };
    auto parseDir = [this](const QString& text, DirectoryFormat* out) {
        DirectoryFormatParser parse(text, *m_notifier);
        if (!parse.parse())
            return false;
        if (out)
            *out = parse.m_parsed;
        return true;
    };

    QString fileText = m_settings.m_fileFormats.current;
    if (fileText.isEmpty() || !parseFile(fileText, &m_curFileFormat)) {
        fileText = kDefaultFileFormat;
        parseFile(fileText, &m_curFileFormat);
    }
    QStringList fileList;
    for (const QString& stored : m_settings.m_fileFormats.stored) {
        if (parseFile(stored, nullptr))
            fileList.append(stored);
    }
    QString dirText = m_settings.m_dirFormats.current;
    if (dirText.isEmpty() || !parseDir(dirText, &m_curDirFormat)) {
        dirText = kDefaultDirFormat;
        parseDir(dirText, &m_curDirFormat);
    }
    QStringList dirList;
    for (const QString& stored : m_settings.m_dirFormats.stored) {
        if (parseDir(stored, nullptr))
            dirList.append(stored);
    }
    m_formats->setFilenameFormats(fileList, fileText);
    m_formats->setDirFormats(dirList, dirText);
    m_formats->setUseFilenameFormat(m_settings.m_fileFormats.inUse);
    m_formats->setUseDirFormat(m_settings.m_dirFormats.inUse);
}

void MainWindow::restorePlacement() {
    const WindowPlacement& p = m_settings.m_placement;
    if (!p.isComplete())
        return;
    QRect rect(QPoint(p.left, p.top), QPoint(p.right - 1, p.bottom - 1));
    // At least an icon's width of the window stays on the screen.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect available = screen->availableGeometry();
        const int icon = 32;
        if (rect.left() >= available.right() - icon)
            rect.moveLeft(available.right() - icon);
        if (rect.top() >= available.bottom() - icon)
            rect.moveTop(available.bottom() - icon);
    }
    rect.setWidth(std::max(rect.width(), minimumWidth()));
    rect.setHeight(std::max(rect.height(), minimumHeight()));
    setGeometry(rect);
    if (p.showCmd == 3)
        setWindowState(windowState() | Qt::WindowMaximized);
}

void MainWindow::collectSettings() {
    const QRect normal = normalGeometry().isValid() ? normalGeometry() : geometry();
    WindowPlacement& p = m_settings.m_placement;
    p.flags = 0;
    p.showCmd = isMaximized() ? 3 : isMinimized() ? 2 : 1;
    p.left = normal.left();
    p.top = normal.top();
    p.right = normal.left() + normal.width();
    p.bottom = normal.top() + normal.height();
    m_settings.m_v1Layout = {m_id3v1List->columnOrder(), m_id3v1List->columnWidths()};
    m_settings.m_v2Layout = {m_id3v2List->columnOrder(), m_id3v2List->columnWidths()};
    m_settings.m_currentFolder = m_currentFolder;
    m_settings.m_recurse = m_recurse;
    m_settings.m_currentTab = m_currentTab;
    m_settings.m_fileFormats = {m_formats->useFilenameFormat(), m_formats->chosenFilenameFormat(),
                                m_formats->filenameFormats()};
    m_settings.m_dirFormats = {m_formats->useDirFormat(), m_formats->chosenDirFormat(),
                               m_formats->dirFormats()};
    m_settings.m_v1TagBoxes = tagBoxesOf(m_id3v1Page);
    m_settings.m_v2TagBoxes = tagBoxesOf(m_id3v2Page);
    m_settings.m_preserveTime = m_preserveTime;
}

void MainWindow::saveSettings() {
    collectSettings();
    QString error;
    if (!m_settings.save(m_settingsPath, &error))
        notify(QStringLiteral("The settings could not be saved: ") + error);
}
