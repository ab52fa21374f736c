// SPDX-License-Identifier: GPL-3.0-or-later
#include "GuiTestSupport.h"
#include "core/tags/Id3v1.h"
#include "core/tags/Id3v2Access.h"
#include "core/tags/ListColumns.h"
#include "gui/lists/TrackListView.h"
#include "gui/pages/Id3v1Page.h"
#include "gui/pages/Id3v2Page.h"

#include <QComboBox>
#include <QLineEdit>

using namespace guitest;

// Moving to another row after editing the page writes the edited fields to the file that
// was shown, and only then.
class SaveOnLeaveTest : public FolderWindowTest {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup() { closeWindow(); }
    void editedTitleIsWrittenToTheFileThatWasShown();
    void movingWithoutAnEditWritesNothing();
    void escapeInAChangedFieldPutsItBackAndKeepsTheWindow_data();
    void escapeInAChangedFieldPutsItBackAndKeepsTheWindow();
    void anEditMadeAfterWriteTagsIsSavedToo();
    void aRefusedTrackWritesNothingAndSaysSoOnce();
    void id3v2GenreCountsWhenPickedOrTyped_data();
    void id3v2GenreCountsWhenPickedOrTyped();
};

// The files are written before openWindow(), which loads the folder and waits for the load to end.
// Qt Test calls this before each test function and each data row, so a row does not see what an
// earlier one wrote.
void SaveOnLeaveTest::init() {
    newFolder();
    const auto a = v1("Title A", "Artist A", "Album", "2001", 1);
    const auto b = v1("Title B", "Artist B", "Album", "2002", 2);
    writeMp3(m_dir->file("a.mp3"), &a);
    writeMp3(m_dir->file("b.mp3"), &b);
    openWindow();
}

void SaveOnLeaveTest::editedTitleIsWrittenToTheFileThatWasShown() {
    TrackListView* list = (*m_w)->id3v1List();
    Id3v1Page* page = (*m_w)->id3v1Page();
    clickRow(list, rowOfName(list, "a.mp3"));
    auto* title = qobject_cast<QLineEdit*>(page->fieldControl(TagField::Title));
    title->selectAll();
    QTest::keyClicks(title, "Changed A");
    // No write command is run: the click on the other row is what has to save the edit.
    clickRow(list, rowOfName(list, "b.mp3"));

    // Read back from disk, so that a write to the wrong file shows whatever the page and the list
    // say.
    QCOMPARE(id3v1::readTag(m_dir->file("a.mp3")).title, QStringLiteral("Changed A"));
    QCOMPARE(id3v1::readTag(m_dir->file("b.mp3")).title, QStringLiteral("Title B"));
    QCOMPARE(list->model()->cell(rowOfName(list, "a.mp3"), Id3v1Column::Title),
             QStringLiteral("Changed A"));
    // The page has moved on to b.mp3, so the text typed for a.mp3 must not linger in it.
    QCOMPARE(page->m_title, QStringLiteral("Title B"));
}

void SaveOnLeaveTest::movingWithoutAnEditWritesNothing() {
    TrackListView* list = (*m_w)->id3v1List();
    // Whole files are compared and not just tag fields, so a changed byte anywhere in a.mp3 fails
    // the test.
    const QByteArray before = fixtures::readFile(m_dir->file("a.mp3"));
    // a.mp3 is shown twice and left once, so neither filling the page nor leaving it unedited may
    // write.
    clickRow(list, rowOfName(list, "a.mp3"));
    clickRow(list, rowOfName(list, "b.mp3"));
    clickRow(list, rowOfName(list, "a.mp3"));
    QCOMPARE(fixtures::readFile(m_dir->file("a.mp3")), before);
}

// The tab is 0 for ID3v1 and 1 for ID3v2, the field is a TagField passed as an int, and "shown" is
// the text the field has before the edit and must have again after Esc.
void SaveOnLeaveTest::escapeInAChangedFieldPutsItBackAndKeepsTheWindow_data() {
    QTest::addColumn<int>("tab");
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("shown");
    QTest::newRow("ID3v1.1 title") << 0 << int(TagField::Title) << QStringLiteral("Title A");
    QTest::newRow("ID3v1.1 year") << 0 << int(TagField::Year) << QStringLiteral("2001");
    // init() gave a.mp3 an ID3v1.1 tag only, so its ID3v2 genre starts out empty.
    QTest::newRow("ID3v2.x typed genre") << 1 << int(TagField::Genre) << QString();
}

// Esc cancels the edit of a field: the field shows what it showed, the window stays
// open and nothing is written, now or when the window closes on the next Esc.
void SaveOnLeaveTest::escapeInAChangedFieldPutsItBackAndKeepsTheWindow() {
    QFETCH(int, tab);
    QFETCH(int, field);
    QFETCH(QString, shown);
    (*m_w)->runCommand(tab == 0 ? Command::ViewID3v1 : Command::ViewID3v2);
    TrackListView* list = tab == 0 ? (*m_w)->id3v1List() : (*m_w)->id3v2List();
    TagPage* page = (*m_w)->pageOfTab(tab);
    clickRow(list, rowOfName(list, "a.mp3"));
    const QByteArray before = fixtures::readFile(m_dir->file("a.mp3"));
    QWidget* control = page->fieldControl(TagField(field));
    // Title and year are plain line edits; the genre is a combo box, so its inner line edit takes
    // the keys.
    auto* edit = qobject_cast<QLineEdit*>(control);
    if (!edit)
        edit = qobject_cast<QComboBox*>(control)->lineEdit();
    QVERIFY(edit);
    edit->setFocus();
    edit->selectAll();
    // "19" replaces the selected text and differs from the text in each data row, so the page has
    // an edit to cancel.
    QTest::keyClicks(edit, "19");
    QVERIFY(page->hasEdits());
    pressKeys(m_w->window.get(), QKeySequence(Qt::Key_Escape), edit);
    QVERIFY((*m_w)->isVisible());
    QCOMPARE(edit->text(), shown);
    QVERIFY(!page->hasEdits());
    QCOMPARE(fixtures::readFile(m_dir->file("a.mp3")), before);
    // Unchanged, the field lets Esc close the window as it does elsewhere.
    pressKeys(m_w->window.get(), QKeySequence(Qt::Key_Escape), edit);
    QVERIFY(!(*m_w)->isVisible());
    QCOMPARE(fixtures::readFile(m_dir->file("a.mp3")), before);
}

void SaveOnLeaveTest::anEditMadeAfterWriteTagsIsSavedToo() {
    TrackListView* list = (*m_w)->id3v1List();
    Id3v1Page* page = (*m_w)->id3v1Page();
    clickRow(list, rowOfName(list, "a.mp3"));
    const QByteArray before = fixtures::readFile(m_dir->file("a.mp3"));
    // Nothing was edited: Write Tags leaves the file as it is.
    QVERIFY(m_w->runBatch(Command::WriteTags));
    QCOMPARE(fixtures::readFile(m_dir->file("a.mp3")), before);
    auto* title = qobject_cast<QLineEdit*>(page->fieldControl(TagField::Title));
    // Nothing is selected here, so the keys add to the shown text: "Title A" becomes "Title A
    // edited". The move must still save it although a Write Tags batch has already run.
    QTest::keyClicks(title, " edited");
    clickRow(list, rowOfName(list, "b.mp3"));
    QCOMPARE(id3v1::readTag(m_dir->file("a.mp3")).title, QStringLiteral("Title A edited"));
}

void SaveOnLeaveTest::aRefusedTrackWritesNothingAndSaysSoOnce() {
    TrackListView* list = (*m_w)->id3v1List();
    Id3v1Page* page = (*m_w)->id3v1Page();
    clickRow(list, rowOfName(list, "a.mp3"));
    const QByteArray before = fixtures::readFile(m_dir->file("a.mp3"));
    auto* title = qobject_cast<QLineEdit*>(page->fieldControl(TagField::Title));
    auto* track = qobject_cast<QLineEdit*>(page->fieldControl(TagField::Track));
    // This edit would be fine by itself; it is here to show that the refused track holds back the
    // whole write, not just its own field.
    QTest::keyClicks(title, " edited");
    track->selectAll();
    // An ID3v1.1 track number is a single byte, so 300 is beyond its limit of 255.
    QTest::keyClicks(track, "300");
    // Cleared so that the count below holds only messages caused by leaving the row.
    m_w->notifier.messages.clear();
    clickRow(list, rowOfName(list, "b.mp3"));

    QCOMPARE(fixtures::readFile(m_dir->file("a.mp3")), before);
    QCOMPARE(m_w->notifier.messages.size(), 1);
    const QString status = list->model()->cell(rowOfName(list, "a.mp3"), Id3v1Column::Status);
    QVERIFY2(status.startsWith(QStringLiteral("ERROR: ")), qPrintable(status));
}

void SaveOnLeaveTest::id3v2GenreCountsWhenPickedOrTyped_data() {
    QTest::addColumn<bool>("picked");
    QTest::newRow("picked from the list") << true;
    QTest::newRow("typed") << false;
}

void SaveOnLeaveTest::id3v2GenreCountsWhenPickedOrTyped() {
    QFETCH(bool, picked);
    (*m_w)->runCommand(Command::ViewID3v2);
    TrackListView* list = (*m_w)->id3v2List();
    Id3v2Page* page = (*m_w)->id3v2Page();
    clickRow(list, rowOfName(list, "a.mp3"));
    auto* genre = qobject_cast<QComboBox*>(page->fieldControl(TagField::Genre));
    if (picked) {
        const int jazz = genre->findText(QStringLiteral("Jazz"));
        QVERIFY(jazz >= 0);
        genre->setCurrentIndex(jazz);
        // setCurrentIndex() does not emit activated(), which Qt keeps for a choice made by the
        // user, so the test emits it itself.
        Q_EMIT genre->activated(jazz);
    } else {
        genre->lineEdit()->clear();
        QTest::keyClicks(genre->lineEdit(), "Jazz");
    }
    clickRow(list, rowOfName(list, "b.mp3"));
    const Id3v2Record tag = readId3v2Record(m_dir->file("a.mp3"));
    QCOMPARE(tag.genre, QStringLiteral("Jazz"));
}

QTEST_MAIN(SaveOnLeaveTest)
#include "SaveOnLeaveTest.moc"
