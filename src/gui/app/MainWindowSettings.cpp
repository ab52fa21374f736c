// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/settings/SettingsLocation.h"
#include "core/text/CorrectCase.h"
#include "core/text/Id3v1CodePage.h"
#include "gui/app/MainWindow.h"
#include "gui/commands/FolderPaneCommands.h"
#include "gui/commands/FormatCommands.h"
#include "gui/lists/TrackListModel.h"
#include "gui/lists/TrackListView.h"
#include "gui/pages/TagPage.h"

#include <QCheckBox>
#include <QGuiApplication>
#include <QScreen>

namespace {
// Carries the settings between the settings file and the widgets. Loading fills m_settings and
// picks the ID3v1 code page before it hands values to the lists, their pages and the command
// families. Saving gathers the widgets' state back into the same m_settings and writes it to the
// path that loading resolved, so loadSettings must run before saveSettings.
void restoreTagBoxes(TagPage* page, const TagFieldSet& ticked) {
    for (TagField field : kTagFields)
        page->setTagBoxState(field, ticked.has(field));
}

TagFieldSet tagBoxesOf(const TagPage* page) {
    TagFieldSet ticked;
    for (TagField field : kTagFields)
        ticked.set(field, page->fieldCheck(field)->isChecked());
    return ticked;
}

// The settings each list and its page keep apart from the other's.
struct ListSettings {
    ListLayout& layout;
    TagFieldSet& tagBoxes;
    ListColors& colours;
};

// The returned struct holds references into `values`: writing through it changes the settings
// themselves, and it must not outlive them.
ListSettings listSettings(SettingsValues& values, TrackList list) {
    if (list == TrackList::Id3v1)
        return {values.m_v1Layout, values.m_v1TagBoxes, values.m_v1Colors};
    return {values.m_v2Layout, values.m_v2TagBoxes, values.m_v2Colors};
}

} // namespace

void MainWindow::loadSettings() {
    m_settingsPath = resolveSettingsPath(m_options.settingsFile);
    QString error;
    // A failed load is only reported; the window goes on with whatever m_settings then holds.
    if (!m_settings.load(m_settingsPath, &error))
        notify(tr("The settings could not be read: ") + error);
    // ID3v1 bytes are read and written in the code page the settings name.
    if (!id3v1text::setCodePage(m_settings.m_v1CodePage)) {
        notify(tr("The settings file's ID3v1 code page '%1' is unknown; ID3v1 tags "
                  "are read as windows-1252.")
                   .arg(m_settings.m_v1CodePage));
        // Only the active code page falls back. m_v1CodePage keeps the unknown name, so the
        // message can quote it.
        id3v1text::setCodePage(QStringLiteral("windows-1252"));
    }

    // Each corrector keeps this pointer, not a copy of the lists, so word lists changed later
    // apply from the next correction.
    const CaseWordLists* words = &m_settings.m_caseWords;
    for (TrackListView* view : lists()) {
        const ListSettings saved = listSettings(m_settings, view->list());
        TagPage* page = pageOf(view->list());
        restoreTagBoxes(page, saved.tagBoxes);
        view->restoreColumns(saved.layout.order, saved.layout.widths);
        view->setColours(saved.colours);
        page->setCaseCorrector([words](const QString& text) { return correctCase(text, *words); });
    }
    m_formatCommands->restore(m_settings);
    m_folderPaneCommands->showPane(m_settings.m_showFolders);
}

void MainWindow::restorePlacement() {
    const WindowPlacement& p = m_settings.m_placement;
    if (!p.isComplete())
        return;
    // The saved right and bottom lie one past the last pixel, while QRect takes inclusive corners:
    // left 100 and right 900 give a last column of 899 and a width of 800.
    QRect rect(QPoint(p.left, p.top), QPoint(p.right - 1, p.bottom - 1));
    // At least an icon's width of the window stays on the screen.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect available = screen->availableGeometry();
        const int icon = 32;
        // With available.right() at 1919, a saved left of 2500 becomes 1887; moving keeps the
        // size.
        if (rect.left() >= available.right() - icon)
            rect.moveLeft(available.right() - icon);
        if (rect.top() >= available.bottom() - icon)
            rect.moveTop(available.bottom() - icon);
    }
    rect.setWidth(std::max(rect.width(), minimumWidth()));
    rect.setHeight(std::max(rect.height(), minimumHeight()));
    setGeometry(rect);
    // 3 means maximized, as collectSettings writes it. The geometry is set first so that
    // un-maximizing has a normal size to return to; a saved 2 (minimized) opens as a normal
    // window.
    if (p.showCmd == 3)
        setWindowState(windowState() | Qt::WindowMaximized);
}

void MainWindow::collectSettings() {
    // For a maximized window geometry() is the enlarged rectangle, so the normal one is preferred
    // whenever it is valid.
    const QRect normal = normalGeometry().isValid() ? normalGeometry() : geometry();
    WindowPlacement& p = m_settings.m_placement;
    p.flags = 0;
    p.showCmd = isMaximized() ? 3 : isMinimized() ? 2 : 1;
    p.left = normal.left();
    p.top = normal.top();
    p.right = normal.left() + normal.width();
    p.bottom = normal.top() + normal.height();
    for (TrackListView* view : lists()) {
        const ListSettings saved = listSettings(m_settings, view->list());
        // `saved` is const but its members are references, so these assignments land in
        // m_settings.
        saved.layout = {view->columnOrder(), view->columnWidths()};
        saved.tagBoxes = tagBoxesOf(pageOf(view->list()));
    }
    m_settings.m_currentTab = currentTab();
    m_settings.m_showFolders = m_folderPaneCommands->isPaneShown();
    m_formatCommands->save(m_settings);
}

void MainWindow::saveSettings() {
    collectSettings();
    QString error;
    if (!m_settings.save(m_settingsPath, &error))
        notify(tr("The settings could not be saved: ") + error);
}
