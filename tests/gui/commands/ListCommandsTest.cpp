// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/commands/ListCommands.h"

#include "GuiTestSupport.h"
#include "OpenedUrls.h"
#include "core/tags/Id3v1.h"
#include "core/tags/Id3v2Access.h"
#include "core/tags/ListColumns.h"
#include "gui/controls/StatusDisplay.h"
#include "gui/pages/Id3v1Page.h"
#include "gui/preferences/PreferencesDialog.h"
#include "support/TrashHome.h"

#include <QDesktopServices>
#include <QFile>
#include <QHeaderView>
#include <QLineEdit>

using namespace guitest;

// The lists' own commands as a user reaches them: the right-click menu (and the Menu key
// and Shift+F10), Delete, Enter and the double click, Select All and Invert Selection, and
// Tab; on files made in a folder inside a trash of the test's own.
class ListCommandsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void theMenuOffersEveryEntryEnabledByTheSelection();
    void menuEntriesRunTheWindowsCommands();
    void theMenuKeyAndShiftF10OpenTheMenuAtTheCurrentRow();
    void deleteMovesTheSelectedFilesToTheTrashAfterAsking();
    void enterAndDoubleClickPlayTheFile();
    void selectAllAndInvertSelectionSetTheCurrentRowAndFillThePage();
    void tabLeavesTheList();
    void aRecursiveLoadTellsFilesOfTheSameNameApart();
    void theStatusTooltipAndTheHeadersShowTheirWholeText();

private:
    QString file(const QString& name) const { return m_trash->workDir() + QLatin1Char('/') + name; }
    TrackListView* list() const { return (*m_w)->id3v1List(); }
    // Null while no menu is open, which the tests use to check that a menu has closed.
    QMenu* openMenu() const { return (*m_w)->listCommands()->openMenu(); }
    // Chooses an entry of the open menu as a click on it does; it runs once the menu closed.
    void choose(const QString& text);
    void press(QWidget* widget, const QKeySequence& keys) {
        pressKeys(m_w->window.get(), keys, widget);
    }

    // Declared before the window, so it is destroyed after it: the window works on files in this
    // folder.
    std::unique_ptr<TrashHome> m_trash;
    std::unique_ptr<Window> m_w;
};

void ListCommandsTest::init() {
    // First, because file() builds its paths from the trash's working folder.
    m_trash = std::make_unique<TrashHome>();
    writeMp3(file(QStringLiteral("a.mp3")), nullptr);
    // The artist is in lower case so that the look-up test can see the case corrected. b.mp3 and
    // c.mp3 share this tag, so both have an artist while a.mp3 has none.
    const auto b = v1("Bee", "the artist", "", "");
    writeMp3(file(QStringLiteral("b.mp3")), &b);
    writeMp3(file(QStringLiteral("c.mp3")), &b);
    writeMp3(file(QStringLiteral("d.mp3")));
    m_w = std::make_unique<Window>();
    // The lists show the files by name, so rows 0 to 3 are a.mp3 to d.mp3, and the tests address
    // them by these numbers. The settings file beside them gets no row.
    m_w->open(file(QStringLiteral("brl.ini")), m_trash->workDir());
    (*m_w)->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_w->window.get()));
}

void ListCommandsTest::cleanup() {
    // The window goes first, while the folder with its files and settings still exists.
    m_w.reset();
    m_trash.reset();
}

void ListCommandsTest::choose(const QString& text) {
    QAction* entry = menuEntry(openMenu(), text);
    QVERIFY2(entry, qPrintable(text));
    QVERIFY2(entry->isEnabled(), qPrintable(text));
    // trigger() stands for the click, and closing the menu then lets the chosen command run.
    // Callers therefore wait for its effect rather than expect it on return.
    entry->trigger();
    openMenu()->close();
}

void ListCommandsTest::theMenuOffersEveryEntryEnabledByTheSelection() {
    // The right click also selects the row and makes it current, which is why every entry has
    // something to work on here.
    rightClickRow(list(), 1);
    QVERIFY(openMenu());
    QCOMPARE(list()->m_currentRow, 1);
    QStringList texts;
    // Goes through the table the menu is described by, so an entry added there is tested as well.
    // Those without a text cannot be looked up by one and are left out.
    for (const ListCommands::Entry& entry : ListCommands::entries()) {
        if (!entry.text)
            continue;
        QAction* action = menuEntry(openMenu(), QLatin1String(entry.text));
        QVERIFY2(action, entry.text);
        QVERIFY2(action->isEnabled(), entry.text);
        texts.append(QLatin1String(entry.text));
    }
    // Guards against entries vanishing from the table, which the loop alone would not notice. It
    // has to be changed along with the table.
    QCOMPARE(texts.size(), 20);
    openMenu()->close();

    // With nothing selected and no current file only what needs no file is offered.
    (*m_w)->runCommand(Command::SelectAllFiles);
    (*m_w)->runCommand(Command::InvertSelection);
    QVERIFY(list()->selectedRows().isEmpty());
    // -1 stands for no current row.
    QCOMPARE(list()->m_currentRow, -1);
    list()->focusList();
    // Opened with the keys, because a right click would select a row again.
    press(list()->table(), QKeySequence(Qt::SHIFT | Qt::Key_F10));
    QVERIFY(openMenu());
    for (const char* enabled :
         {"Select All Items", "Invert Selection", "Refresh List", "Preferences"})
        QVERIFY2(menuEntry(openMenu(), QLatin1String(enabled))->isEnabled(), enabled);
    for (const char* disabled : {"Play", "Enqueue in Player", "Remove Tags", "Delete File",
                                 "Export Data", "Synchronize Tags"})
        QVERIFY2(!menuEntry(openMenu(), QLatin1String(disabled))->isEnabled(), disabled);
    openMenu()->close();
}

void ListCommandsTest::menuEntriesRunTheWindowsCommands() {
    // Synchronize Tags from the menu writes b's ID3v1.1 fields into a new ID3v2 tag.
    rightClickRow(list(), 1);
    // The same spy is used for both batches below; each wait() needs a signal that comes after it
    // was called.
    QSignalSpy done(m_w->window.get(), &MainWindow::batchFinished);
    choose(QStringLiteral("Synchronize Tags"));
    QVERIFY(done.wait(30000));
    // Read from the file itself, then from the other list, so both the writing and the refresh of
    // the list are checked.
    QCOMPARE(readId3v2Record(file(QStringLiteral("b.mp3"))).title, QStringLiteral("Bee"));
    QCOMPARE((*m_w)->id3v2List()->model()->cell(1, Id3v2Column::Title), QStringLiteral("Bee"));

    // Remove Tags asks first, then takes c's ID3v1.1 tag.
    rightClickRow(list(), 2);
    // Set up before the entry is chosen, because the question is modal and has to be answered
    // while it is open.
    answerNextBox(QMessageBox::Yes);
    choose(QStringLiteral("Remove Tags"));
    QVERIFY(done.wait(30000));
    // A noTag of 1 means that the file no longer has an ID3v1 tag.
    QCOMPARE(id3v1::readTag(file(QStringLiteral("c.mp3"))).noTag, 1);
    QCOMPARE(list()->model()->cell(2, Id3v1Column::TagInfo).left(2), QStringLiteral("No"));

    // The Allmusic submenu looks up the first selected file's artist, case corrected.
    OpenedUrls opened;
    // Sends https addresses to the test's own object, so no browser starts and the address can be
    // compared.
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &opened, "open");
    rightClickRow(list(), 1);
    choose(QStringLiteral("Artist"));
    QTRY_COMPARE(opened.urls.size(), 1);
    // The handler refers to a local object, so it is taken away before that object goes out of
    // scope.
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    // "the artist" becomes "The Artist", and the space is written as %20 in the encoded address.
    QCOMPARE(opened.urls[0].toString(QUrl::FullyEncoded),
             QStringLiteral("https://www.allmusic.com/search/artists/The%20Artist"));

    // Preferences opens the column page of this list.
    auto page = std::make_shared<PreferencesPageId>(PreferencesPageId::Count);
    onNextDialog<PreferencesDialog>([page](PreferencesDialog* dialog) {
        *page = dialog->currentPage();
        // Rejected, so the visit changes no settings for the rest of the test.
        dialog->reject();
    });
    rightClickRow(list(), 0);
    choose(QStringLiteral("Preferences"));
    QTRY_COMPARE(*page, PreferencesPageId::Id3v1Columns);

    // Refresh List loads the folder again.
    QSignalSpy loaded(m_w->window.get(), &MainWindow::loadFinished);
    rightClickRow(list(), 0);
    choose(QStringLiteral("Refresh List"));
    QVERIFY(loaded.wait(30000));
    // None of the commands run since the window opened may have left a message.
    QVERIFY(m_w->notifier.messages.isEmpty());
}

void ListCommandsTest::theMenuKeyAndShiftF10OpenTheMenuAtTheCurrentRow() {
    clickRow(list(), 2);
    // The position in the event is near the top left corner on purpose: for a menu opened by key
    // it must be ignored in favour of the current row.
    QContextMenuEvent key(QContextMenuEvent::Keyboard, QPoint(1, 1), QPoint(1, 1));
    QApplication::sendEvent(list()->table(), &key);
    QVERIFY(openMenu());
    const QRect row = list()->table()->visualRect(list()->model()->index(2, 0));
    // The menu's position is in screen coordinates and the row's rectangle in those of the
    // viewport, so one is converted before they are compared.
    const QPoint at = list()->table()->viewport()->mapFromGlobal(openMenu()->pos());
    // One pixel either way is allowed for rounding of the row's centre.
    QVERIFY2(qAbs(at.y() - row.center().y()) <= 1, qPrintable(QString::number(at.y())));
    openMenu()->close();
    QVERIFY(!openMenu());
    list()->focusList();
    press(list()->table(), QKeySequence(Qt::SHIFT | Qt::Key_F10));
    QVERIFY(openMenu());
    openMenu()->close();
}

void ListCommandsTest::deleteMovesTheSelectedFilesToTheTrashAfterAsking() {
    clickRow(list(), 1);
    // Adds to the selection, so b.mp3 and d.mp3 are chosen with a row between them that must stay.
    clickRow(list(), 3, Qt::ControlModifier);
    // Cancel deletes nothing.
    list()->focusList();
    // The result points to the text of the box, which is filled in when the box appears; it is
    // read only after the key was handled.
    const auto cancelled = answerNextBox(QMessageBox::Cancel);
    press(list()->table(), QKeySequence(Qt::Key_Delete));
    QCOMPARE(*cancelled, QStringLiteral("Move these 2 files to the trash?"));
    QVERIFY(QFile::exists(file(QStringLiteral("b.mp3"))));
    QCOMPARE(list()->model()->rowCount(), 4);

    // Made after the cancelled try, so it can only see the batch that really runs.
    QSignalSpy done(m_w->window.get(), &MainWindow::batchFinished);
    answerNextBox(QMessageBox::Yes);
    list()->focusList();
    press(list()->table(), QKeySequence(Qt::Key_Delete));
    QVERIFY(done.wait(30000));
    for (const char* gone : {"b.mp3", "d.mp3"}) {
        QVERIFY(!QFile::exists(file(QLatin1String(gone))));
        // The file has to lie in the trash under its own name, which shows that it was moved and
        // not deleted for good.
        QVERIFY(QFile::exists(m_trash->filesDir() + QLatin1Char('/') + QLatin1String(gone)));
    }
    // Both lists drop the rows, not just the one with the focus. The rest move up, so c.mp3 goes
    // from row 2 to row 1, and no row stays current.
    for (TrackListView* each : {(*m_w)->id3v1List(), (*m_w)->id3v2List()}) {
        QCOMPARE(each->model()->rowCount(), 2);
        QCOMPARE(each->model()->cell(0, 0), QStringLiteral("a.mp3"));
        QCOMPARE(each->model()->cell(1, 0), QStringLiteral("c.mp3"));
        QCOMPARE(each->m_currentRow, -1);
    }
    QCOMPARE((*m_w)->statusDisplay()->statusLine(), QStringLiteral("Status: 2 Files"));
    // With no current file the page must not go on showing the fields of a deleted one.
    QCOMPARE(qobject_cast<QLineEdit*>((*m_w)->id3v1Page()->fieldControl(TagField::Title))->text(),
             QString());

    // F9 from the menu bar asks too; one file is named.
    clickRow(list(), 1);
    const auto named = answerNextBox(QMessageBox::Yes);
    // Row 1 is c.mp3 by now. A single file is named with its full path, where several are only
    // counted.
    QVERIFY(m_w->runBatch(Command::DeleteFile));
    QCOMPARE(*named,
             QStringLiteral("Move \"%1\" to the trash?").arg(file(QStringLiteral("c.mp3"))));
    QCOMPARE(list()->model()->rowCount(), 1);
}

void ListCommandsTest::enterAndDoubleClickPlayTheFile() {
    OpenedUrls opened;
    // Playing a file opens its address, so catching the file scheme records what would be played
    // without starting a player.
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &opened, "open");
    clickRow(list(), 1);
    press(list()->table(), QKeySequence(Qt::Key_Return));
    press(list()->table(), QKeySequence(Qt::CTRL | Qt::Key_Return));
    const QModelIndex row2 = list()->model()->index(2, 0);
    const QPoint at = list()->table()->visualRect(row2).center();
    // A real double click begins with a plain one, which here moves the selection from row 1 to
    // row 2 before the second click.
    QTest::mouseClick(list()->table()->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(list()->table()->viewport(), Qt::LeftButton, {}, at);
    // Taken away before the comparison, because a failing QCOMPARE returns at once and would leave
    // a handler for an object that no longer exists.
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    // Return and Ctrl+Return each play the current b.mp3, and the double click plays the c.mp3 it
    // lands on.
    QCOMPARE(opened.urls, (QList<QUrl>{QUrl::fromLocalFile(file(QStringLiteral("b.mp3"))),
                                       QUrl::fromLocalFile(file(QStringLiteral("b.mp3"))),
                                       QUrl::fromLocalFile(file(QStringLiteral("c.mp3")))}));
}

void ListCommandsTest::selectAllAndInvertSelectionSetTheCurrentRowAndFillThePage() {
    auto* artist = qobject_cast<QLineEdit*>((*m_w)->id3v1Page()->fieldControl(TagField::Artist));
    QVERIFY(list()->selectedRows().isEmpty());
    list()->focusList();
    press(list()->table(), QKeySequence(Qt::CTRL | Qt::Key_A));
    QCOMPARE(list()->selectedRows().size(), 4);
    // Selecting all without a current row makes the first one current, and the path box follows
    // it.
    QCOMPARE(list()->m_currentRow, 0);
    QCOMPARE(list()->pathBox()->text(), file(QStringLiteral("a.mp3")));
    // a.mp3 has no artist and b.mp3 has one, so the field shows the hint in place of a value.
    QCOMPARE(artist->placeholderText(), QStringLiteral("(different values)"));

    press(list()->table(), QKeySequence(Qt::CTRL | Qt::Key_I));
    // Every row was selected, so inverting leaves none. The page has to drop the hint along with
    // the values.
    QVERIFY(list()->selectedRows().isEmpty());
    QCOMPARE(list()->m_currentRow, -1);
    QCOMPARE(artist->text(), QString());
    QCOMPARE(artist->placeholderText(), QString());

    // Inverting one selected row leaves the others, the first of them current.
    clickRow(list(), 0);
    (*m_w)->runCommand(Command::InvertSelection);
    QCOMPARE(list()->selectedRows(), (QList<qsizetype>{1, 2, 3}));
    QCOMPARE(list()->m_currentRow, 1);
    // The table keeps a current index of its own, which has to move along with m_currentRow or the
    // keys would act on another row.
    QCOMPARE(list()->table()->currentIndex().row(), 1);
    clickRow(list(), 1);
    clickRow(list(), 2, Qt::ControlModifier);
    (*m_w)->runCommand(Command::InvertSelection);
    // Rows 1 and 2 give way to 0 and 3. Neither a.mp3 nor d.mp3 shows an artist, so the values
    // agree and the field is empty without the hint.
    QCOMPARE(list()->selectedRows(), (QList<qsizetype>{0, 3}));
    QCOMPARE(artist->placeholderText(), QString());
    QCOMPARE(artist->text(), QString());
}

void ListCommandsTest::tabLeavesTheList() {
    clickRow(list(), 0);
    QCOMPARE(QApplication::focusWidget(), list()->table());
    press(list()->table(), QKeySequence(Qt::Key_Tab));
    // By default a Qt table takes Tab to move to the next cell. Here the focus has to leave it,
    // and the current column stays 0.
    QVERIFY(QApplication::focusWidget() != list()->table());
    QCOMPARE(list()->table()->currentIndex().column(), 0);
}

void ListCommandsTest::aRecursiveLoadTellsFilesOfTheSameNameApart() {
    writeMp3(file(QStringLiteral("one/same.mp3")));
    writeMp3(file(QStringLiteral("two/same.mp3")));
    (*m_w)->settings().m_recurse = true;
    // The setting is changed directly and does not load anything by itself, so the spy is made
    // before the Refresh below.
    QSignalSpy loaded(m_w->window.get(), &MainWindow::loadFinished);
    (*m_w)->runCommand(Command::Refresh);
    QVERIFY(loaded.wait(30000));
    QStringList paths;
    for (int row = 0; row < list()->model()->rowCount(); ++row) {
        if (list()->model()->cell(row, 0) != QLatin1String("same.mp3"))
            continue;
        // The clicked row fills the path box, and the tooltip of its name has to give the same
        // full path, the only thing that tells the two files apart.
        clickRow(list(), row);
        paths.append(list()->pathBox()->text());
        QCOMPARE(list()->model()->data(list()->model()->index(row, 0), Qt::ToolTipRole).toString(),
                 paths.last());
    }
    // Sorted because the test does not lay down in which order two rows of the same name are
    // listed.
    std::sort(paths.begin(), paths.end());
    QCOMPARE(paths, (QStringList{file(QStringLiteral("one/same.mp3")),
                                 file(QStringLiteral("two/same.mp3"))}));
}

void ListCommandsTest::theStatusTooltipAndTheHeadersShowTheirWholeText() {
    // A file gone since the load shows its whole error in the Status column's tooltip.
    QVERIFY(QFile::remove(file(QStringLiteral("b.mp3"))));
    // The row is still listed although its file is gone, since the list is not read again until
    // the next load.
    clickRow(list(), 1);
    answerNextBox(QMessageBox::Yes);
    QVERIFY(m_w->runBatch(Command::RemoveTags));
    const QModelIndex status = list()->model()->index(1, Id3v1Column::Status);
    const QString text = list()->model()->cell(1, Id3v1Column::Status);
    QVERIFY(text.startsWith(QLatin1String("ERROR: ")));
    // A long error may not fit the cell, so the tooltip has to repeat the text in full.
    QCOMPARE(list()->model()->data(status, Qt::ToolTipRole).toString(), text);

    // Every shown column's title fits its default width.
    QHeaderView* header = list()->table()->horizontalHeader();
    list()->applyDefaultColumns(730);
    for (int column = 0; column < header->count(); ++column) {
        // A column of width 0 is one that is not shown, so its title needs no room.
        if (header->sectionSize(column) == 0)
            continue;
        QVERIFY2(header->sectionSize(column) >=
                     header->fontMetrics().horizontalAdvance(columnTitle(TrackList::Id3v1, column)),
                 qPrintable(columnTitle(TrackList::Id3v1, column)));
    }

    // A sort's arrow goes with the next load, which lists the files by name again.
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                      QPoint(header->sectionViewportPosition(Id3v1Column::Title) + 5, 5));
    QVERIFY(header->isSortIndicatorShown());
    QSignalSpy loaded(m_w->window.get(), &MainWindow::loadFinished);
    (*m_w)->runCommand(Command::Refresh);
    QVERIFY(loaded.wait(30000));
    // The load has to clear the arrow, because the rows are in the order of their names again and
    // it would point to a sort that no longer holds.
    QVERIFY(!header->isSortIndicatorShown());
    QCOMPARE(list()->model()->cell(0, 0), QStringLiteral("a.mp3"));
}

QTEST_MAIN(ListCommandsTest)
#include "ListCommandsTest.moc"
