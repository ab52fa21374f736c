// SPDX-License-Identifier: GPL-3.0-or-later
#include "GuiTestSupport.h"
#include "core/tags/Id3v1.h"
#include "core/tags/Id3v2Access.h"
#include "core/tags/ListColumns.h"
#include "gui/controls/FormatChooser.h"
#include "gui/controls/StatusDisplay.h"
#include "gui/lists/TrackListView.h"
#include "gui/pages/Id3v1Page.h"
#include "gui/pages/Id3v2Page.h"
#include "gui/preview/PreviewDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>

using namespace guitest;

// Write Tags as a user runs it: select rows, tick fields, type, press the button or
// Enter; then the files read back through the core and what the lists show.
class WriteTagsTest : public FolderWindowTest {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup() { closeWindow(); }
    void massTaggingWritesOnlyTheTickedFieldsToEverySelectedFile();
    void aFileWithoutATagGetsOneHoldingTheField();
    void id3v2FieldsAreWrittenAsTyped_data();
    void id3v2FieldsAreWrittenAsTyped();
    void aFailingFileIsMarkedAndTheOthersAreWritten();
    void nothingSelectedIsReported();
    void filenameFormatFillsTheLockedFields();

private:
    // Gives null when the field's control is not a line edit, so it is used only for fields known
    // to have one. The ID3v2 test looks up its own control because a genre may sit in a combo box.
    QLineEdit* edit(TagPage* page, TagField field) const {
        return qobject_cast<QLineEdit*>(page->fieldControl(field));
    }
    void tickOnly(TagPage* page, std::initializer_list<TagField> fields);
    void selectAllRows(TrackListView* list);
};

// Two files carry an ID3v1 tag with the same artist but different titles, albums, years and
// tracks, and the third carries none. The window opens last, so that its first load already finds
// all three.
void WriteTagsTest::init() {
    newFolder();
    const auto a = v1("First", "Old Artist", "Album A", "1990", 1);
    const auto b = v1("Second", "Old Artist", "Album B", "1991", 2);
    writeMp3(m_dir->file("a.mp3"), &a);
    writeMp3(m_dir->file("b.mp3"), &b);
    writeMp3(m_dir->file("Band X - Song Y.mp3"));
    openWindow(QStringLiteral("settings/brl.ini"));
}

// A click toggles a box, so all of them are unticked first; a box that was already ticked would
// otherwise be turned off by its click.
void WriteTagsTest::tickOnly(TagPage* page, std::initializer_list<TagField> fields) {
    page->setAllFieldChecks(false);
    for (TagField field : fields)
        QTest::mouseClick(page->fieldCheck(field), Qt::LeftButton);
}

// The plain click replaces whatever was selected before, and the Ctrl clicks then add one row at a
// time.
void WriteTagsTest::selectAllRows(TrackListView* list) {
    clickRow(list, 0);
    for (int row = 1; row < list->model()->rowCount(); ++row)
        clickRow(list, row, Qt::ControlModifier);
}

void WriteTagsTest::massTaggingWritesOnlyTheTickedFieldsToEverySelectedFile() {
    TrackListView* list = (*m_w)->id3v1List();
    Id3v1Page* page = (*m_w)->id3v1Page();
    selectAllRows(list);
    tickOnly(page, {TagField::Artist});
    QLineEdit* artist = edit(page, TagField::Artist);
    // Cleared first, so that the typed name is not joined to text the field already shows.
    artist->clear();
    QTest::keyClicks(artist, "New Artist");
    QVERIFY(m_w->runBatch(Command::WriteTags));

    // The titles differ between the two files, so a write that copied the page's unticked title to
    // every file would spoil at least one of them.
    QCOMPARE(id3v1::readTag(m_dir->file("a.mp3")).artist, QStringLiteral("New Artist"));
    QCOMPARE(id3v1::readTag(m_dir->file("a.mp3")).title, QStringLiteral("First"));
    QCOMPARE(id3v1::readTag(m_dir->file("b.mp3")).title, QStringLiteral("Second"));
    QCOMPARE(id3v1::readTag(m_dir->file("b.mp3")).artist, QStringLiteral("New Artist"));
    for (int row = 0; row < 3; ++row) {
        QCOMPARE(list->model()->cell(row, Id3v1Column::Artist), QStringLiteral("New Artist"));
        QCOMPARE(list->model()->cell(row, Id3v1Column::Status), QStringLiteral("OK"));
    }
    // The other list shows the files' state too; the ID3v2 tags were left alone.
    QCOMPARE((*m_w)->id3v2List()->model()->cell(0, Id3v2Column::TagInfo),
             QStringLiteral("No ID3v2.x Tag"));
    QCOMPARE((*m_w)->statusDisplay()->statusLine(),
             QStringLiteral("Status: Mass Tagged 3 of 3 Files"));
    // A run in which every file succeeds leaves the progress display reset, whereas one with a
    // failure keeps its percentage, as the failing file test checks.
    QCOMPARE((*m_w)->statusDisplay()->percentText(), QString());
    QCOMPARE((*m_w)->statusDisplay()->progressValue(), 0);
    QVERIFY(m_w->notifier.messages.isEmpty());
}

void WriteTagsTest::aFileWithoutATagGetsOneHoldingTheField() {
    TrackListView* list = (*m_w)->id3v1List();
    Id3v1Page* page = (*m_w)->id3v1Page();
    const QString path = m_dir->file("Band X - Song Y.mp3");
    // Taken before the write, to measure below exactly how much the file grows.
    const qint64 sizeBefore = QFileInfo(path).size();
    clickRow(list, rowOfName(list, QStringLiteral("Band X - Song Y.mp3")));
    tickOnly(page, {TagField::Title});
    QLineEdit* title = edit(page, TagField::Title);
    QTest::keyClicks(title, "New Title");
    // Enter in the page writes.
    QSignalSpy done(m_w->window.get(), &MainWindow::batchFinished);
    QTest::keyClick(title, Qt::Key_Return);
    // The wait counts only a signal that arrives after it starts, so this also relies on the batch
    // finishing after the key press has returned.
    QVERIFY(done.wait(30000));

    const Id3v1Record tag = id3v1::readTag(path);
    // Zero here means that a tag was found. The fields that were not ticked hold the values of a
    // fresh tag: an empty artist, track 0 and the genre Other.
    QCOMPARE(tag.noTag, 0);
    QCOMPARE(tag.title, QStringLiteral("New Title"));
    QCOMPARE(tag.artist, QString());
    QCOMPARE(tag.track, QStringLiteral("0"));
    QCOMPARE(tag.genre, QStringLiteral("Other"));
    // An ID3v1 tag is always 128 bytes at the end of the file, so growth by exactly that much
    // means one such tag was added and nothing else changed the length.
    QCOMPARE(QFileInfo(path).size(), sizeBefore + 128);
}

// The field travels as an int and is cast back in the test. The values are ones an ID3v1 tag could
// not hold as typed: 200 characters against its 30 for a title, a track with a total, and a genre
// outside its numbered list. The last row types nothing, so the field is only emptied.
void WriteTagsTest::id3v2FieldsAreWrittenAsTyped_data() {
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("typed");
    QTest::newRow("a long title") << int(TagField::Title) << QString(200, QLatin1Char('t'));
    QTest::newRow("a track with its total") << int(TagField::Track) << QStringLiteral("3/12");
    QTest::newRow("a genre not in the list") << int(TagField::Genre) << QStringLiteral("Trip Rock");
    QTest::newRow("an empty artist removes it") << int(TagField::Artist) << QString();
}

void WriteTagsTest::id3v2FieldsAreWrittenAsTyped() {
    QFETCH(int, field);
    QFETCH(QString, typed);
    const QString path = m_dir->file("a.mp3");
    // The file already has an ID3v1 tag from init, so it now carries both kinds and the test can
    // tell which one a write reaches. The title "Before" shows whether an unticked field survives.
    writeId3v2Fields(path, {{TagField::Artist, QStringLiteral("Somebody")},
                            {TagField::Title, QStringLiteral("Before")}});
    // The page shows what the lists read, so the folder is read again.
    QSignalSpy loaded(m_w->window.get(), &MainWindow::loadFinished);
    (*m_w)->runCommand(Command::Refresh);
    QVERIFY(loaded.wait(30000));
    (*m_w)->runCommand(Command::ViewID3v2);
    TrackListView* list = (*m_w)->id3v2List();
    Id3v2Page* page = (*m_w)->id3v2Page();
    clickRow(list, rowOfName(list, QStringLiteral("a.mp3")));
    tickOnly(page, {TagField(field)});
    QWidget* control = page->fieldControl(TagField(field));
    // Cleared as a user clears a field: select all, then Backspace.
    auto* combo = qobject_cast<QComboBox*>(control);
    // An editable combo box takes its typing through its inner line edit, so both kinds of control
    // are handled alike from here on.
    QLineEdit* line = combo ? combo->lineEdit() : qobject_cast<QLineEdit*>(control);
    line->selectAll();
    QTest::keyClick(line, Qt::Key_Backspace);
    QTest::keyClicks(line, typed);
    QVERIFY(m_w->runBatch(Command::WriteTags));

    const Id3v2Record tag = readId3v2Record(path);
    // For the empty artist this compares with an empty text, so the earlier "Somebody" must be
    // gone. The title is checked separately only when it is not the field being written.
    QCOMPARE(TagFieldTexts::of(tag)[TagField(field)], typed);
    if (TagField(field) != TagField::Title)
        QCOMPARE(tag.title, QStringLiteral("Before"));
    // The ID3v1.1 tag behind the audio is untouched.
    QCOMPARE(id3v1::readTag(path).title, QStringLiteral("First"));
}

void WriteTagsTest::aFailingFileIsMarkedAndTheOthersAreWritten() {
    TrackListView* list = (*m_w)->id3v1List();
    Id3v1Page* page = (*m_w)->id3v1Page();
    // Selected while all three files still exist; the list keeps the row of the file removed
    // below, so the batch still tries to write it.
    selectAllRows(list);
    tickOnly(page, {TagField::Year});
    QTest::keyClicks(edit(page, TagField::Year), "2024");
    // The second file in the list vanishes after the load.
    QVERIFY(QFile::remove(m_dir->file("a.mp3")));
    QVERIFY(m_w->runBatch(Command::WriteTags));

    // Only the seven characters of the prefix are compared, as the rest of the text depends on why
    // the write failed.
    QCOMPARE(list->model()->cell(rowOfName(list, "a.mp3"), Id3v1Column::Status).left(7),
             QStringLiteral("ERROR: "));
    QCOMPARE(list->model()->cell(rowOfName(list, "b.mp3"), Id3v1Column::Status),
             QStringLiteral("OK"));
    QCOMPARE(id3v1::readTag(m_dir->file("b.mp3")).year, QStringLiteral("2024"));
    QCOMPARE((*m_w)->statusDisplay()->statusLine(),
             QStringLiteral("Status: Mass Tagged 2 of 3 Files"));
    // Two of three is 66.67 percent, shown cut down to 66 and not rounded to 67.
    QCOMPARE((*m_w)->statusDisplay()->percentText(), QStringLiteral("66%"));
    // What the user typed stays, marked, so that the write can be tried again.
    QCOMPARE(edit(page, TagField::Year)->text(), QStringLiteral("2024"));
    // The mark belongs to the field that was ticked and failed, so the title, which took no part
    // in the write, must stay unmarked.
    QVERIFY(page->isEdited(TagField::Year));
    QVERIFY(page->isMarkedNotWritten(TagField::Year));
    QVERIFY(!page->isMarkedNotWritten(TagField::Title));
    const auto a = v1("First", "Old Artist", "Album A", "1990", 1);
    writeMp3(m_dir->file("a.mp3"), &a);
    // Nothing is selected, ticked or typed again: the second run works from what the failed one
    // left on the page. Once every file succeeds, both the mark and the edited state are cleared.
    QVERIFY(m_w->runBatch(Command::WriteTags));
    QCOMPARE(id3v1::readTag(m_dir->file("a.mp3")).year, QStringLiteral("2024"));
    QVERIFY(!page->isMarkedNotWritten(TagField::Year));
    QVERIFY(!page->hasEdits());
}

void WriteTagsTest::nothingSelectedIsReported() {
    TrackListView* list = (*m_w)->id3v1List();
    // Makes the empty selection certain, whatever the load left selected.
    list->table()->clearSelection();
    (*m_w)->runCommand(Command::WriteTags);
    QCOMPARE(m_w->notifier.messages, QStringList{QStringLiteral("No items were selected!\n")});
    QCOMPARE((*m_w)->statusDisplay()->statusLine(), QStringLiteral("Status:"));
    QCOMPARE((*m_w)->statusDisplay()->percentText(), QStringLiteral("0%"));
    // The command must end after its message without leaving a batch under way, or the window
    // would stay busy.
    QVERIFY((*m_w)->isIdle());
}

void WriteTagsTest::filenameFormatFillsTheLockedFields() {
    TrackListView* list = (*m_w)->id3v1List();
    Id3v1Page* page = (*m_w)->id3v1Page();
    // No format is typed here, so the test relies on the one the window starts with, which must
    // split a name such as "Band X - Song Y" into artist and title.
    QTest::mouseClick((*m_w)->formats()->useBox(FormatKind::Filename), Qt::LeftButton);
    // The format's fields are taken from the user, every other field starts unticked.
    for (TagField field : {TagField::Artist, TagField::Title}) {
        QVERIFY(!page->fieldCheck(field)->isEnabled());
        QVERIFY(!page->fieldCheck(field)->isChecked());
        QVERIFY(!page->fieldControl(field)->isEnabled());
    }
    QVERIFY(page->fieldCheck(TagField::Year)->isEnabled());
    QVERIFY(!page->fieldCheck(TagField::Year)->isChecked());

    clickRow(list, rowOfName(list, QStringLiteral("Band X - Song Y.mp3")));
    // Year is not part of the format, so it can still be ticked and typed by hand; the write then
    // has to combine both sources.
    QTest::mouseClick(page->fieldCheck(TagField::Year), Qt::LeftButton);
    QTest::keyClicks(edit(page, TagField::Year), "1977");
    // With a format in use, Write Tags shows what it will write and waits for Apply.
    (*m_w)->runCommand(Command::WriteTags);
    PreviewDialog* preview = nullptr;
    // The dialog may appear only after the event loop has run, so the search is repeated until it
    // succeeds, and the assignment keeps the pointer from the successful try.
    QTRY_VERIFY((preview = (*m_w)->findChild<PreviewDialog*>()) && preview->isVisible());
    // Listening starts before Apply is clicked, so the end of the batch cannot slip by between the
    // two.
    QSignalSpy done(m_w->window.get(), &MainWindow::batchFinished);
    preview->applyButton()->click();
    QVERIFY(done.wait(30000));

    const Id3v1Record tag = id3v1::readTag(m_dir->file("Band X - Song Y.mp3"));
    // Artist and title come from the file's name and the year from the page, all in one write.
    QCOMPARE(tag.artist, QStringLiteral("Band X"));
    QCOMPARE(tag.title, QStringLiteral("Song Y"));
    QCOMPARE(tag.year, QStringLiteral("1977"));
    QCOMPARE((*m_w)->statusDisplay()->statusLine(),
             QStringLiteral("Status: Tagged using Filename Format 1 of 1 Files"));

    // Clearing the box gives the fields back, ticked.
    QTest::mouseClick((*m_w)->formats()->useBox(FormatKind::Filename), Qt::LeftButton);
    QVERIFY(page->fieldCheck(TagField::Artist)->isEnabled());
    // The boxes come back ticked although switching the format on had unticked them.
    QVERIFY(page->fieldCheck(TagField::Artist)->isChecked());
    QVERIFY(page->fieldControl(TagField::Title)->isEnabled());
}

QTEST_MAIN(WriteTagsTest)
#include "WriteTagsTest.moc"
