// SPDX-License-Identifier: GPL-3.0-or-later
#include "GuiTestSupport.h"
#include "core/tags/ListColumns.h"
#include "gui/controls/FormatChooser.h"
#include "gui/lists/TrackListView.h"
#include "gui/pages/Id3v1Page.h"
#include "gui/pages/Id3v2Page.h"

#include <QApplication>
#include <QCheckBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenuBar>
#include <QStackedWidget>

using namespace guitest;

// Switching tabs shows the other list with the same file current, whatever the two
// lists' orders; the format locks follow the shown page; F4 moves between list and page.
class TabSwitchTest : public FolderWindowTest {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup() { closeWindow(); }
    void currentFileIsCarriedBetweenDifferentlySortedLists_data();
    void currentFileIsCarriedBetweenDifferentlySortedLists();
    void severalSelectedRowsBecomeTheCurrentFileAlone();
    void lyricsTabKeepsTheId3v2ListAndItsSelection();
    void formatLocksMoveWithTheShownPage();
    void switchWindowFocusAlternatesBetweenListAndPage();
    void ctrl4ShowsThePictureTabWithTheSameFile();

private:
    // m_currentRow counts in the order of its own list, so equal rows of two lists may be
    // different files. The tests therefore compare paths. The list must have a current row.
    QString currentPath(TrackListView* list) const { return list->rowPath(list->m_currentRow); }
};

void TabSwitchTest::init() {
    newFolder();
    // The titles run against the file names: file0.mp3 is "Delta" and file3.mp3 is "Alpha".
    // Sorting by title thus gives another order than the one by name, and a row number carried
    // over in place of the file would show.
    const char* titles[] = {"Delta", "Charlie", "Bravo", "Alpha"};
    for (int i = 0; i < 4; ++i) {
        const auto tag = v1(titles[i], "Artist", "Album", "2000", i + 1);
        writeMp3(m_dir->file(QStringLiteral("file%1.mp3").arg(i)), &tag);
    }
    openWindow();
    (*m_w)->activateWindow();
    // Keyboard focus and shortcuts work only in the active window, so a test must not begin before
    // the window system has made it active.
    QVERIFY(QTest::qWaitForWindowActive(m_w->window.get()));
}

void TabSwitchTest::currentFileIsCarriedBetweenDifferentlySortedLists_data() {
    // A column of -1 means that the list is not sorted. The other rows sort the ID3v1.1 list only,
    // so that the two lists differ.
    QTest::addColumn<int>("v1SortColumn");
    QTest::addColumn<int>("pickedRow");
    QTest::newRow("same order") << -1 << 1;
    // In ascending order of title, row 0 is "Alpha", which is file3.mp3, and row 3 of the next
    // case is "Delta", which is file0.mp3.
    QTest::newRow("by title") << int(Id3v1Column::Title) << 0;
    QTest::newRow("by title, last row") << int(Id3v1Column::Title) << 3;
}

void TabSwitchTest::currentFileIsCarriedBetweenDifferentlySortedLists() {
    QFETCH(int, v1SortColumn);
    QFETCH(int, pickedRow);
    TrackListView* list1 = (*m_w)->id3v1List();
    TrackListView* list2 = (*m_w)->id3v2List();
    if (v1SortColumn >= 0)
        list1->sortByColumn(v1SortColumn);
    clickRow(list1, pickedRow);
    const QString path = currentPath(list1);

    (*m_w)->runCommand(Command::ViewID3v2);
    QCOMPARE((*m_w)->currentTab(), 1);
    QCOMPARE(currentPath(list2), path);
    // The file that is carried over must also be the only one selected, or a command run next
    // would work on other files than the one shown.
    QCOMPARE(list2->selectedRows(), QList<qsizetype>{list2->m_currentRow});
    QCOMPARE(list2->pathBox()->text(), path);

    // Another file chosen in the ID3v2.x list comes back to the ID3v1.1 list.
    const int other = int(list2->m_currentRow == 0 ? 2 : 0);
    clickRow(list2, other);
    const QString otherPath = currentPath(list2);
    (*m_w)->runCommand(Command::ViewID3v1);
    QCOMPARE(currentPath(list1), otherPath);
    QCOMPARE(list1->selectedRows(), QList<qsizetype>{list1->m_currentRow});
    // Read again after the switch, since in a sorted list the file sits in another row than the
    // one clicked in the ID3v2.x list.
    const int row = int(list1->m_currentRow);
    QCOMPARE((*m_w)->id3v1Page()->m_title, list1->model()->cell(row, Id3v1Column::Title));
}

void TabSwitchTest::severalSelectedRowsBecomeTheCurrentFileAlone() {
    TrackListView* list1 = (*m_w)->id3v1List();
    TrackListView* list2 = (*m_w)->id3v2List();
    clickRow(list1, 0);
    clickRow(list1, 1, Qt::ControlModifier);
    // The row clicked last is the current one, so file3.mp3 is what the other list must show; the
    // first two rows are selected but not carried over.
    clickRow(list1, 3, Qt::ControlModifier);
    QCOMPARE(list1->selectedRows().size(), 3);
    (*m_w)->runCommand(Command::ViewID3v2);
    QCOMPARE(list2->selectedRows().size(), 1);
    QCOMPARE(currentPath(list2), m_dir->file("file3.mp3"));
}

void TabSwitchTest::lyricsTabKeepsTheId3v2ListAndItsSelection() {
    TrackListView* list1 = (*m_w)->id3v1List();
    TrackListView* list2 = (*m_w)->id3v2List();
    auto* stack = (*m_w)->findChild<QStackedWidget*>(QStringLiteral("listStack"));
    clickRow(list1, 2);
    (*m_w)->runCommand(Command::ViewLyrics);
    QCOMPARE(stack->currentWidget(), list2);
    QCOMPARE(currentPath(list2), m_dir->file("file2.mp3"));
    (*m_w)->runCommand(Command::ViewID3v2);
    // Lyrics and ID3v2.x share one list, so going from one to the other must neither change the
    // widget in the stack nor touch its selection.
    QCOMPARE(stack->currentWidget(), list2);
    QCOMPARE(list2->selectedRows(), QList<qsizetype>{list2->m_currentRow});
    QCOMPARE(currentPath(list2), m_dir->file("file2.mp3"));
}

void TabSwitchTest::formatLocksMoveWithTheShownPage() {
    Id3v1Page* page1 = (*m_w)->id3v1Page();
    Id3v2Page* page2 = (*m_w)->id3v2Page();
    // Using the file name format locks the fields which that format fills. The checks below expect
    // these to be Artist and Title.
    QTest::mouseClick((*m_w)->formats()->useBox(FormatKind::Filename), Qt::LeftButton);
    QVERIFY(!page1->fieldCheck(TagField::Artist)->isEnabled());

    (*m_w)->runCommand(Command::ViewID3v2);
    // The ID3v1.1 page is given back whole, the ID3v2.x page takes the locks.
    for (TagField field :
         {TagField::Artist, TagField::Title, TagField::Album, TagField::Year, TagField::Track}) {
        // Both states count: a box that is enabled again but left unchecked would keep its field
        // out of the next write without the user having asked for it.
        QVERIFY(page1->fieldCheck(field)->isEnabled());
        QVERIFY(page1->fieldCheck(field)->isChecked());
    }
    for (TagField field : {TagField::Artist, TagField::Title}) {
        // A locked field is unchecked as well as disabled, and its input is disabled with it.
        QVERIFY(!page2->fieldCheck(field)->isEnabled());
        QVERIFY(!page2->fieldCheck(field)->isChecked());
        QVERIFY(!page2->fieldControl(field)->isEnabled());
    }
    for (TagField field :
         {TagField::Album, TagField::Year, TagField::Genre, TagField::Comment, TagField::Track})
        QVERIFY(!page2->fieldCheck(field)->isChecked());

    (*m_w)->runCommand(Command::ViewID3v1);
    // The way back must be the same in reverse: the ID3v2.x page is freed with its Title box
    // checked again, and the locks return to the ID3v1.1 page although the format box was not
    // clicked a second time.
    QVERIFY(page2->fieldCheck(TagField::Artist)->isEnabled());
    QVERIFY(page2->fieldCheck(TagField::Title)->isChecked());
    QVERIFY(!page1->fieldCheck(TagField::Title)->isEnabled());
}

void TabSwitchTest::switchWindowFocusAlternatesBetweenListAndPage() {
    TrackListView* list1 = (*m_w)->id3v1List();
    QWidget* title = (*m_w)->id3v1Page()->fieldControl(TagField::Title);
    clickRow(list1, 0);
    // The key goes to the window and not to the widget with the focus, as F4 has to work from
    // either side.
    QTest::keyClick(m_w->window.get(), Qt::Key_F4);
    QCOMPARE(QApplication::focusWidget(), title);
    QTest::keyClick(m_w->window.get(), Qt::Key_F4);
    // The focus lies on the table inside the list view, not on the view itself. The third press
    // then shows that the key goes on alternating.
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(list1->table()));
    QTest::keyClick(m_w->window.get(), Qt::Key_F4);
    QCOMPARE(QApplication::focusWidget(), title);
}

void TabSwitchTest::ctrl4ShowsThePictureTabWithTheSameFile() {
    clickRow((*m_w)->id3v1List(), 1);
    const QString path = (*m_w)->id3v1List()->rowPath(1);
    QTest::keyClick(m_w->window.get(), Qt::Key_4, Qt::ControlModifier);
    // Tabs are counted from 0, so Ctrl+4 leads to tab 3.
    QCOMPARE((*m_w)->currentTab(), 3);
    TrackListView* list2 = (*m_w)->id3v2List();
    QCOMPARE(list2->rowPath(list2->m_currentRow), path);
    QVERIFY(list2->isVisible());
    QVERIFY(m_w->notifier.messages.isEmpty());
    // The View menu lists every tab with its key.
    QMenu* view = (*m_w)->menuBar()->findChild<QMenu*>(QStringLiteral("viewMenu"));
    QVERIFY(view);
    QStringList tabs;
    for (const QAction* action : view->actions()) {
        // The text after the tab character is the key shown in the menu. Picking the entries by it
        // leaves out the other actions of the menu, and comparing the list below checks their
        // order too.
        if (action->text().contains(QLatin1String("\tCtrl+")))
            tabs.append(action->text());
    }
    QCOMPARE(tabs,
             (QStringList{QStringLiteral("ID3v&1.1\tCtrl+1"), QStringLiteral("ID3v&2.x\tCtrl+2"),
                          QStringLiteral("&Lyrics\tCtrl+3"), QStringLiteral("&Picture\tCtrl+4")}));
    (*m_w)->runCommand(Command::ViewID3v1);
    (*m_w)->action(Command::ViewFourth)->trigger();
    // The ID3v1.1 tab was shown again just before, so a 3 here can only come from the triggered
    // action and not from the key pressed earlier.
    QCOMPARE((*m_w)->currentTab(), 3);
}

QTEST_MAIN(TabSwitchTest)
#include "TabSwitchTest.moc"
