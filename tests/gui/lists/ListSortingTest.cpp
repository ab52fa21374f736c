// SPDX-License-Identifier: GPL-3.0-or-later
#include "GuiTestSupport.h"
#include "core/tags/Id3v1.h"
#include "core/tags/ListColumns.h"
#include "gui/commands/FolderCommands.h"
#include "gui/lists/TrackListModel.h"
#include "gui/lists/TrackListView.h"
#include "gui/lists/TrackTableView.h"
#include "gui/pages/Id3v1Page.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QLineEdit>

using namespace guitest;

// Sorting by a header click: each column's rule, the direction toggle, and the current
// file kept current wherever the sort puts it.
class ListSortingTest : public FolderWindowTest {
    Q_OBJECT
private Q_SLOTS:
    // Runs before each test and each data row, so no sort order, direction or selection carries
    // over from one to the next.
    void init();
    void cleanup() { closeWindow(); }
    void sortsByTheColumnRule_data();
    void sortsByTheColumnRule();
    void firstClickOnFileNameReversesTheLoadOrder();
    void currentFileStaysCurrentAcrossASort();
    void selectedFilesStaySelectedAcrossASort();
    void typingANameMovesToTheNextMatchingRow();

private:
    QStringList fileNames(TrackListView* list) const;
    QStringList selectedNames(TrackListView* list) const;
    void clickHeader(TrackListView* list, int column);
};

// Writes three files whose tags, sizes and folders make each column's rule give a telling order,
// then loads them recursively into a new window. The tests count on the load order one, three,
// two. A failed check in here makes Qt Test skip the test function itself.
void ListSortingTest::init() {
    newFolder();
    // Years and tracks compare as numbers, sizes after removing their commas, paths by
    // folder first.
    const auto a = v1("Zeta", "Band", "Same Album", "1999", 10);
    // Same album as one.mp3 but track 2 against 10. The tie comes out as two, one by number; as
    // text "10" would go before "2".
    const auto b = v1("Alpha", "Band", "Same Album", "2005", 2);
    // The year 987 is below 1999 as a number, but as text it would sort last, since "9" comes
    // after "1" and "2".
    const auto c = v1("Mid", "Other", "Another", "987", 1);
    // The last argument sets how large the file gets: 2, 9 and 30 give the FileSize order one,
    // three, two that the data table expects.
    writeMp3(m_dir->file("one.mp3"), &a, 2);
    writeMp3(m_dir->file("sub/two.mp3"), &b, 30);
    writeMp3(m_dir->file("three.mp3"), &c, 9);
    fixtures::writeFile(m_dir->file("brl.ini"), "[OpenDlg]\nRecursesubdir=1\n");
    openWindow(QStringLiteral("brl.ini"), false);
    (*m_w)->settings().m_recurse = true;
    // The spy has to exist before the load starts, or a quick finish could go unseen.
    QSignalSpy loaded(m_w->window.get(), &MainWindow::loadFinished);
    (*m_w)->folderCommands()->loadFolder(m_dir->path());
    // wait() runs the event loop and returns true only for a signal that arrives meanwhile, so the
    // load must finish through the event loop and within 30 seconds.
    QVERIFY(loaded.wait(30000));
}

// Reads the rows from the model, top to bottom, so the result is the list's present order. It
// serves both lists, as the file name column is the same in each.
QStringList ListSortingTest::fileNames(TrackListView* list) const {
    QStringList names;
    for (int row = 0; row < list->model()->rowCount(); ++row)
        names.append(list->model()->cell(row, kColFileName));
    return names;
}

QStringList ListSortingTest::selectedNames(TrackListView* list) const {
    QStringList names;
    for (qsizetype row : list->selectedRows())
        names.append(list->model()->cell(row, kColFileName));
    // Sorted by name, so that the same files compare equal whatever rows they stand on. Where they
    // stand is checked apart, through selectedRows().
    names.sort();
    return names;
}

void ListSortingTest::clickHeader(TrackListView* list, int column) {
    QHeaderView* header = list->table()->horizontalHeader();
    // The middle of the section, because a press near its edge would start a column resize instead
    // of a sort. The position already takes horizontal scrolling into account.
    const int x = header->sectionViewportPosition(column) + header->sectionSize(column) / 2;
    // The header is a scroll area, so the click goes to its viewport, which is the widget that
    // gets the mouse events.
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, QPoint(x, header->height() / 2));
}

void ListSortingTest::sortsByTheColumnRule_data() {
    QTest::addColumn<int>("column");
    QTest::addColumn<QStringList>("ascending");
    QTest::newRow("Year as a number")
        << int(Id3v1Column::Year) << QStringList{"three.mp3", "one.mp3", "two.mp3"};
    // "Another" comes first; the two files of "Same Album" then follow by track, 2 before 10.
    QTest::newRow("Album, ties by track number")
        << int(Id3v1Column::Album) << QStringList{"three.mp3", "two.mp3", "one.mp3"};
    QTest::newRow("FileSize without commas")
        << int(Id3v1Column::FileSize) << QStringList{"one.mp3", "three.mp3", "two.mp3"};
    // Files directly in the folder come before those in "sub". Comparing whole paths as text would
    // put sub/two.mp3 before three.mp3, since "s" is less than "t".
    QTest::newRow("FilePath, folder first")
        << int(Id3v1Column::FilePath) << QStringList{"one.mp3", "three.mp3", "two.mp3"};
}

void ListSortingTest::sortsByTheColumnRule() {
    QFETCH(int, column);
    QFETCH(QStringList, ascending);
    TrackListView* list = (*m_w)->id3v1List();
    clickHeader(list, column);
    QCOMPARE(fileNames(list), ascending);
    clickHeader(list, column);
    // The second click must give the exact mirror, ties included: for Album that is one, two,
    // three, with track 10 now ahead of track 2.
    QStringList descending = ascending;
    std::reverse(descending.begin(), descending.end());
    QCOMPARE(fileNames(list), descending);
    // The other list keeps its own order.
    QCOMPARE(fileNames((*m_w)->id3v2List()), (QStringList{"one.mp3", "three.mp3", "two.mp3"}));
}

void ListSortingTest::firstClickOnFileNameReversesTheLoadOrder() {
    TrackListView* list = (*m_w)->id3v1List();
    // The load has already left the list in ascending file name order, so the first click on this
    // column turns it round instead of sorting it the same way again.
    clickHeader(list, Id3v1Column::FileName);
    QCOMPARE(fileNames(list), (QStringList{"two.mp3", "three.mp3", "one.mp3"}));
    // A different column starts ascending again: Alpha, Mid, Zeta are the files two, three, one. A
    // direction carried over from the FileName click would put Zeta first.
    clickHeader(list, Id3v1Column::Title);
    QCOMPARE(fileNames(list), (QStringList{"two.mp3", "three.mp3", "one.mp3"}));
    QCOMPARE(list->model()->cell(0, Id3v1Column::Title), QStringLiteral("Alpha"));
}

void ListSortingTest::currentFileStaysCurrentAcrossASort() {
    TrackListView* list = (*m_w)->id3v1List();
    const QModelIndex first = list->model()->index(0, 0);
    QTest::mouseClick(list->table()->viewport(), Qt::LeftButton, {},
                      list->table()->visualRect(first).center());
    QCOMPARE(list->m_currentRow, qsizetype(0));
    // The path is kept because the row number stops naming this file once the rows move.
    const QString path = list->rowPath(0);
    clickHeader(list, Id3v1Column::FileName); // one.mp3 moves to the bottom
    QCOMPARE(list->m_currentRow, qsizetype(2));
    QCOMPARE(list->rowPath(list->m_currentRow), path);
    // The selection, the path box and the edit page each have to follow the file to row 2, not
    // stay with whatever is now in row 0.
    QCOMPARE(list->selectedRows(), (QList<qsizetype>{2}));
    QCOMPARE(list->pathBox()->text(), path);
    QCOMPARE((*m_w)->id3v1Page()->m_title, QStringLiteral("Zeta"));
}

void ListSortingTest::selectedFilesStaySelectedAcrossASort() {
    // Listed by name: one, three, two. One and two are picked, two last (current).
    TrackListView* list = (*m_w)->id3v1List();
    clickRow(list, 0);
    // Ctrl adds row 2 to the selection without dropping row 0, and makes it the current row.
    clickRow(list, 2, Qt::ControlModifier);
    const QStringList picked{"one.mp3", "two.mp3"};
    QCOMPARE(selectedNames(list), picked);
    clickHeader(list, Id3v1Column::Year); // three, one, two
    QCOMPARE(fileNames(list), (QStringList{"three.mp3", "one.mp3", "two.mp3"}));
    // The picked files stood in rows 0 and 2. After sorting by 987, 1999, 2005 they are in rows 1
    // and 2, so a selection kept by row number would now hold three.mp3.
    QCOMPARE(list->selectedRows(), (QList<qsizetype>{1, 2}));
    QCOMPARE(selectedNames(list), picked);
    QCOMPARE(list->rowPath(list->m_currentRow), m_dir->file("sub/two.mp3"));
    QCOMPARE(list->pathBox()->text(), m_dir->file("sub/two.mp3"));
    clickHeader(list, Id3v1Column::Year); // two, one, three
    QCOMPARE(list->selectedRows(), (QList<qsizetype>{0, 1}));
    QCOMPARE(selectedNames(list), picked);
    QCOMPARE(list->rowPath(list->m_currentRow), m_dir->file("sub/two.mp3"));

    // A batch after the sort touches exactly the selected files.
    QVERIFY(m_w->writeOneField(TagField::Artist, QStringLiteral("New Artist")));
    // Read back from disk, so this checks which files were written and not what the list shows.
    QCOMPARE(id3v1::readTag(m_dir->file("one.mp3")).artist, QStringLiteral("New Artist"));
    QCOMPARE(id3v1::readTag(m_dir->file("sub/two.mp3")).artist, QStringLiteral("New Artist"));
    QCOMPARE(id3v1::readTag(m_dir->file("three.mp3")).artist, QStringLiteral("Other"));

    // Every row selected stays so.
    list->selectAll();
    clickHeader(list, Id3v1Column::Title);
    QCOMPARE(list->selectedRows().size(), qsizetype(3));
}

void ListSortingTest::typingANameMovesToTheNextMatchingRow() {
    TrackListView* list = (*m_w)->id3v1List();
    list->table()->setFocus();
    QTest::keyClicks(list->table(), "t");
    QCOMPARE(list->rowPath(list->m_currentRow), m_dir->file("three.mp3"));
    // The pause outlasts Qt's keyboard input interval, so the next "t" starts a new search instead
    // of being added to the previous one.
    QTest::qWait(QApplication::keyboardInputInterval() + 50);
    QTest::keyClicks(list->table(), "t");
    // The match is on the file name and not the path, which goes on with "sub/" here.
    QCOMPARE(list->rowPath(list->m_currentRow), m_dir->file("sub/two.mp3"));
    QTest::qWait(QApplication::keyboardInputInterval() + 50);
    QTest::keyClicks(list->table(), "t");
    // From the last row the search wraps to the top, passes one.mp3, which does not start with
    // "t", and lands on three.mp3 again.
    QCOMPARE(list->rowPath(list->m_currentRow), m_dir->file("three.mp3"));
}

QTEST_MAIN(ListSortingTest)
#include "ListSortingTest.moc"
