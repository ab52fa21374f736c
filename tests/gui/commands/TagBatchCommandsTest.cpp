// SPDX-License-Identifier: GPL-3.0-or-later
#include "GuiTestSupport.h"
#include "core/settings/Settings.h"
#include "core/tags/Id3v1.h"
#include "core/tags/Id3v2Access.h"
#include "core/tags/ListColumns.h"
#include "gui/controls/StatusDisplay.h"
#include "gui/pages/Id3v1Page.h"
#include "gui/pages/Id3v2Page.h"
#include "gui/preferences/PreferencesDialog.h"
#include "gui/preview/PreviewDialog.h"
#include "support/Id3v2Fixtures.h"
#include "support/TagFixtures.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QTableWidget>

using namespace guitest;

// The Tools commands that rewrite tags, run as a user runs them (menu keys, the question
// boxes, the copy options) on a folder of made files; the files are read back through the
// core and both lists are checked afterwards.
class TagBatchCommandsTest : public FolderWindowTest {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup() { closeWindow(); }
    void removalsAskFirstAndCancelTouchesNothing_data();
    void removalsAskFirstAndCancelTouchesNothing();
    void removeAllNonId3TagsKeepsTheId3v1Tag();
    void cleanId3v1TagsZeroesThePadding();
    void copyWritesOnlyTheChosenFieldsAfterTheOptions();
    void copyOptionsCancelledCopyNothing();
    void synchronizeFillsEachEmptySideFromTheOther();
    void correctCaseOfTagsWorksOnTheShownTag_data();
    void correctCaseOfTagsWorksOnTheShownTag();
    void thePagesCorrectCaseWorksWithoutSettingsWordLists();
    void escapeStopsARunningBatch();

private:
    QString file(const QString& name) const { return m_dir->file(name); }
    // Numbers are padded to three digits, so 7 gives many/007.mp3 and the order by name is the
    // order by number.
    QString many(int i) const {
        return file(QStringLiteral("many/%1.mp3").arg(i, 3, 10, QLatin1Char('0')));
    }
    void openActive(const QString& folder);
    // Selects every row of the shown list with the keys.
    void selectAll();
    void press(const QKeySequence& keys) { pressKeys(m_w->window.get(), keys); }
    // The same audio goes into the small files of every test, so a test can tell from the bytes
    // whether a command cut exactly at its edge.
    QByteArray m_audio = fixtures::mpegFrames(3);
};

void TagBatchCommandsTest::init() {
    newFolder();
    // a.mp3 has only an ID3v1.1 tag. Its title and artist are in mixed or lower case for the case
    // correction, and its album is empty.
    fixtures::V1Fields a = v1("the BEST of", "some band", "", "1999", 3, 17);
    fixtures::writeFile(file("a.mp3"), m_audio + fixtures::id3v1Tag(a));
    // b.mp3 has everything at once: an ID3v2 tag in front, then the audio, a Lyrics3 tag and last
    // the ID3v1.1 tag. The two ID3 tags fill different fields, which gives the copy and
    // synchronize tests something to move in both directions.
    fixtures::writeFile(file("b.mp3"),
                        fixtures::id3v2Tag(3,
                                           {fixtures::textFrame("TIT2", QStringLiteral("Song B")),
                                            fixtures::textFrame("TPE1", QStringLiteral("Artist B")),
                                            fixtures::textFrame("TRCK", QStringLiteral("5/9")),
                                            fixtures::textFrame("TCON", QStringLiteral("Jazz"))},
                                           64) +
                            m_audio + fixtures::lyrics3v2Tag("[00:01]la") +
                            fixtures::id3v1Tag(v1("", "", "Album B", "")));
    // c.mp3 has no tag at all, so the commands also meet a file in which there is nothing to
    // remove.
    fixtures::writeFile(file("c.mp3"), m_audio);
}

// Opens the window on a given folder and waits until it is active, since these tests press menu
// keys, which an inactive window would not take. The settings come from brl.ini in the main
// folder, also when another folder is shown, so a test that needs its own settings must write that
// file first.
void TagBatchCommandsTest::openActive(const QString& folder) {
    m_w = std::make_unique<Window>();
    m_w->open(file("brl.ini"), folder);
    (*m_w)->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_w->window.get()));
}

void TagBatchCommandsTest::selectAll() {
    (*m_w)->shownList()->focusList();
    // Ctrl+A selects rows only while the list has the focus, which is why the list is given it
    // first.
    press(QKeySequence(Qt::CTRL | Qt::Key_A));
}

void TagBatchCommandsTest::removalsAskFirstAndCancelTouchesNothing_data() {
    QTest::addColumn<int>("tab");
    QTest::addColumn<QKeySequence>("keys");
    QTest::addColumn<QString>("question");
    QTest::newRow("ID3v1.1 tags") << 0 << QKeySequence(Qt::CTRL | Qt::Key_Delete)
                                  << QStringLiteral("Remove the ID3v1.1 tag from 3 files?");
    // Ctrl+Delete is the same key as in the row before; the shown tab decides which tag it
    // removes, and the question must say so.
    QTest::newRow("ID3v2 tags")
        << 1 << QKeySequence(Qt::CTRL | Qt::Key_Delete)
        << QStringLiteral("Remove the ID3v2 tag (everything in front of the audio) from 3 files?");
    QTest::newRow("non-ID3 tags")
        << 0 << QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Delete)
        << QStringLiteral("Remove all non-ID3 tags (Lyrics3, APE and other tags behind the "
                          "audio) from 3 files?");
    // Run from the ID3v2.x tab, yet the question is about ID3v1.1 fields: this command does not
    // follow the shown tab.
    QTest::newRow("clean") << 1 << QKeySequence(Qt::CTRL | Qt::Key_K)
                           << QStringLiteral(
                                  "Remove the padding spaces from the ID3v1.1 tag fields of 3 "
                                  "files?");
}

void TagBatchCommandsTest::removalsAskFirstAndCancelTouchesNothing() {
    QFETCH(int, tab);
    QFETCH(QKeySequence, keys);
    QFETCH(QString, question);
    openActive(m_dir->path());
    (*m_w)->runCommand(tab == 0 ? Command::ViewID3v1 : Command::ViewID3v2);
    selectAll();
    const QByteArray a = fixtures::readFile(file("a.mp3"));
    const QByteArray b = fixtures::readFile(file("b.mp3"));

    // The answer is set up before the key press, because the box blocks inside press() until it is
    // closed. The returned pointer gives the question's text once the box has been answered.
    const auto cancelled = answerNextBox(QMessageBox::Cancel);
    press(keys);
    QCOMPARE(*cancelled, question);
    // After Cancel the window must be idle at once, with no batch begun, and the files must be the
    // same byte for byte.
    QVERIFY((*m_w)->isIdle());
    QCOMPARE(fixtures::readFile(file("a.mp3")), a);
    QCOMPARE(fixtures::readFile(file("b.mp3")), b);

    // Asked again, Yes goes on with every selected file.
    QSignalSpy done(m_w->window.get(), &MainWindow::batchFinished);
    // The spy above is made before the key press, so it is already listening when the batch
    // starts.
    const auto agreed = answerNextBox(QMessageBox::Yes);
    press(keys);
    QVERIFY(done.wait(30000));
    QCOMPARE(*agreed, question);
    // All three files count as done, c.mp3 too although it has no tag to remove.
    QVERIFY((*m_w)->statusDisplay()->statusLine().endsWith(QLatin1String(" 3 of 3 Files")));
    TrackListView* list = (*m_w)->shownList();
    // The last column holds the outcome of each file. Its number is taken from the shown list, as
    // the two lists need not have equally many columns.
    for (int row = 0; row < 3; ++row)
        QCOMPARE(list->model()->cell(row, columnCount(list->list()) - 1), QStringLiteral("OK"));
    QVERIFY(m_w->notifier.messages.isEmpty());
}

void TagBatchCommandsTest::removeAllNonId3TagsKeepsTheId3v1Tag() {
    openActive(m_dir->path());
    // Row 1 is b.mp3, the only file with a tag between the audio and the ID3v1.1 tag.
    clickRow((*m_w)->id3v1List(), 1);
    answerNextBox(QMessageBox::Yes);
    QVERIFY(m_w->runBatch(Command::removeNonId3Tags));
    const QByteArray b = fixtures::readFile(file("b.mp3"));
    // The audio must now be followed directly by the ID3v1.1 tag, which proves that the Lyrics3
    // bytes between them are gone and the rest is untouched.
    QVERIFY(b.endsWith(m_audio + fixtures::id3v1Tag(v1("", "", "Album B", ""))));
    QCOMPARE(readId3v2Record(file("b.mp3")).title, QStringLiteral("Song B"));
    QCOMPARE((*m_w)->statusDisplay()->statusLine(),
             QStringLiteral("Status: Removed All Non-ID3 Tags 1 of 1 Files"));
    // The ID3v2.x list was not the shown one, but it must have its row in order as well.
    QCOMPARE((*m_w)->id3v2List()->model()->cell(1, Id3v2Column::Title), QStringLiteral("Song B"));
}

void TagBatchCommandsTest::cleanId3v1TagsZeroesThePadding() {
    fixtures::V1Fields padded = v1("Spaced", "", "", "");
    QByteArray tag = fixtures::id3v1Tag(padded);
    // The title field begins after the three letters "TAG" and is 30 bytes long. "Spaced" takes 6
    // of them, so the padding is the 24 bytes from 9 to 32. Replacing 24 bytes by 24 keeps the tag
    // at its 128 bytes.
    tag.replace(3 + 6, 24, QByteArray(24, ' '));
    fixtures::writeFile(file("c.mp3"), m_audio + tag);
    openActive(m_dir->path());
    clickRow((*m_w)->id3v1List(), 2);
    answerNextBox(QMessageBox::Yes);
    QVERIFY(m_w->runBatch(Command::CleanID3v1Tags));
    const QByteArray after = fixtures::readFile(file("c.mp3")).right(128);
    // All 30 bytes are compared, because a title read as text would look the same with spaces or
    // zeros behind it.
    QCOMPARE(after.mid(3, 30), QByteArray("Spaced") + QByteArray(24, '\0'));
    QCOMPARE((*m_w)->id3v1List()->model()->cell(2, Id3v1Column::Title), QStringLiteral("Spaced"));
}

void TagBatchCommandsTest::copyWritesOnlyTheChosenFieldsAfterTheOptions() {
    openActive(m_dir->path());
    clickRow((*m_w)->id3v1List(), 0);
    // The options come first: the user keeps only Title and Track, and turns the prompt off.
    onNextDialog<PreferencesDialog>([](PreferencesDialog* dialog) {
        QCOMPARE(dialog->currentPage(), PreferencesPageId::CopyTags);
        // Each box is set, checked or not, so the result does not depend on the default choice.
        // The names are compared as QByteArray, by their letters; comparing the plain pointers
        // would not do that.
        for (const char* field : {"Title", "Artist", "Album", "Year", "Comment", "Genre", "Track"})
            dialog->findChild<QCheckBox*>(QStringLiteral("copy%1Box").arg(QLatin1String(field)))
                ->setChecked(QByteArray(field) == "Title" || QByteArray(field) == "Track");
        // The second half of the test needs this: it runs the copy the other way with no dialog
        // prepared.
        dialog->findChild<QCheckBox*>(QStringLiteral("copyPromptBox"))->setChecked(false);
        dialog->accept();
    });
    QSignalSpy done(m_w->window.get(), &MainWindow::batchFinished);
    press(QKeySequence(Qt::Key_F6));
    QVERIFY(done.wait(30000));
    const Id3v2Record a = readId3v2Record(file("a.mp3"));
    QCOMPARE(a.title, QStringLiteral("the BEST of"));
    QCOMPARE(a.track, QStringLiteral("3"));
    // The ID3v1.1 tag has the artist "some band", so an empty artist here shows that a field which
    // was not chosen stays behind.
    QCOMPARE(a.artist, QString());
    QCOMPARE(a.genre, QString());
    QCOMPARE((*m_w)->id3v2List()->model()->cell(0, Id3v2Column::Title),
             QStringLiteral("the BEST of"));
    // The choice made in the dialog has to reach the settings of the open window, not just this
    // one copy.
    QVERIFY(!(*m_w)->settings().m_promptCopy);

    // F7 the other way, now without the options: the ID3v2 title of b and its track number.
    clickRow((*m_w)->id3v1List(), 1);
    QVERIFY(m_w->runBatch(Command::CopyV2ToV1));
    const Id3v1Record b = id3v1::readTag(file("b.mp3"));
    QCOMPARE(b.title, QStringLiteral("Song B"));
    // The ID3v2 track is "5/9", and an ID3v1.1 tag has room for the number alone, so the total is
    // dropped.
    QCOMPARE(b.track, QStringLiteral("5"));
    // Title and Track are still the chosen fields: "Artist B" is not copied, and the album already
    // in the ID3v1.1 tag stays.
    QCOMPARE(b.artist, QString());
    QCOMPARE(b.album, QStringLiteral("Album B"));
    QCOMPARE((*m_w)->id3v1List()->model()->cell(1, Id3v1Column::Title), QStringLiteral("Song B"));
}

void TagBatchCommandsTest::copyOptionsCancelledCopyNothing() {
    openActive(m_dir->path());
    selectAll();
    const QByteArray a = fixtures::readFile(file("a.mp3"));
    onNextDialog<PreferencesDialog>([](PreferencesDialog* dialog) { dialog->reject(); });
    (*m_w)->runCommand(Command::CopyV1ToV2);
    // Rejecting the options ends the command before a batch begins, so the state can be checked
    // without waiting.
    QVERIFY((*m_w)->isIdle());
    QCOMPARE(fixtures::readFile(file("a.mp3")), a);
    // The window goes on as before.
    QSignalSpy loaded(m_w->window.get(), &MainWindow::loadFinished);
    (*m_w)->runCommand(Command::Refresh);
    // A reload that finishes shows that the cancelled command has left nothing behind that blocks
    // the next one.
    QVERIFY(loaded.wait(30000));
}

void TagBatchCommandsTest::synchronizeFillsEachEmptySideFromTheOther() {
    openActive(m_dir->path());
    (*m_w)->runCommand(Command::ViewID3v2);
    selectAll();
    QSignalSpy done(m_w->window.get(), &MainWindow::batchFinished);
    // No answer is prepared here, as synchronizing is expected to start without a question or an
    // options dialog.
    press(QKeySequence(Qt::Key_F8));
    QVERIFY(done.wait(30000));
    // a: only an ID3v1.1 tag, whose fields go to ID3v2; b: the ID3v2 fields fill the empty
    // ID3v1.1 ones and its ID3v1.1 album goes the other way.
    QCOMPARE(readId3v2Record(file("a.mp3")).artist, QStringLiteral("some band"));
    const Id3v1Record b1 = id3v1::readTag(file("b.mp3"));
    QCOMPARE(b1.title, QStringLiteral("Song B"));
    QCOMPARE(b1.track, QStringLiteral("5"));
    QCOMPARE(b1.genre, QStringLiteral("Jazz"));
    // The album is the one field that b.mp3 has only in its ID3v1.1 tag, so it shows the direction
    // opposite to the title, track and genre above.
    QCOMPARE(readId3v2Record(file("b.mp3")).album, QStringLiteral("Album B"));
    QCOMPARE((*m_w)->id3v1List()->model()->cell(1, Id3v1Column::Genre), QStringLiteral("Jazz"));
    QCOMPARE((*m_w)->statusDisplay()->statusLine(),
             QStringLiteral("Status: Synchronized Tags 3 of 3 Files"));
}

void TagBatchCommandsTest::correctCaseOfTagsWorksOnTheShownTag_data() {
    QTest::addColumn<bool>("preview");
    QTest::newRow("previewed") << true;
    QTest::newRow("preview turned off") << false;
}

// With the preview on, nothing is written before the user applies what it shows: each
// field that changes, old and new.
void TagBatchCommandsTest::correctCaseOfTagsWorksOnTheShownTag() {
    QFETCH(bool, preview);
    // The setting must be on disk before the window opens. In the other case no file is written,
    // so that case also shows that the preview is on by default.
    if (!preview)
        fixtures::writeFile(file("brl.ini"), "[Preferences]\r\nbPreview=0\r\n");
    const QByteArray before = fixtures::readFile(file("a.mp3"));
    openActive(m_dir->path());
    clickRow((*m_w)->id3v1List(), 0);
    QSignalSpy done(m_w->window.get(), &MainWindow::batchFinished);
    press(QKeySequence(Qt::CTRL | Qt::Key_T));
    if (preview) {
        PreviewDialog* dialog = nullptr;
        // The preview may appear some time after the key press, so the window's children are
        // searched until it is there. The search also stores the pointer which the checks below
        // use.
        QVERIFY(QTest::qWaitFor(
            [&] { return (dialog = m_w->window->findChild<PreviewDialog*>()) != nullptr; }, 30000));
        QTRY_VERIFY(dialog->isVisible());
        QCOMPARE(dialog->table()->rowCount(), 1);
        const QString outcome = dialog->table()->item(0, PreviewDialog::Outcome)->text();
        // Old and new text stand side by side in the outcome, and "of" gets a capital here. The
        // whole outcome is printed if the text differs.
        QVERIFY2(outcome.contains(QStringLiteral("title \"the BEST of\" \u2192 \"The Best Of\"")),
                 qPrintable(outcome));
        QVERIFY(outcome.contains(QStringLiteral("artist \"some band\" \u2192 \"Some Band\"")));
        // "1999" has no letters to correct, and a field that stays the same must not be listed.
        QVERIFY(!outcome.contains(QStringLiteral("year")));
        // While the preview is open the file must still have its old bytes and no batch may have
        // finished; the writing starts with the click on the apply button.
        QCOMPARE(fixtures::readFile(file("a.mp3")), before);
        QVERIFY(done.isEmpty());
        QTest::mouseClick(dialog->applyButton(), Qt::LeftButton);
    }
    // Both cases meet here: with the preview the batch was started by the button, without it by
    // the key alone.
    QVERIFY(done.wait(30000));
    const Id3v1Record a = id3v1::readTag(file("a.mp3"));
    QCOMPARE(a.title, QStringLiteral("The Best Of"));
    QCOMPARE(a.artist, QStringLiteral("Some Band"));
    QCOMPARE(a.year, QStringLiteral("1999"));
    QCOMPARE(a.track, QStringLiteral("3"));
    // The ID3v1.1 tab was shown, so only that tag is corrected. A file without an ID3v2 tag must
    // not be given one.
    QCOMPARE(readId3v2Record(file("a.mp3")).noTag, 1);
    QCOMPARE((*m_w)->id3v1List()->model()->cell(0, Id3v1Column::Title),
             QStringLiteral("The Best Of"));
    // The page shows the same file as the list, so its field must follow the write and not go on
    // showing the old title.
    QCOMPARE(qobject_cast<QLineEdit*>((*m_w)->id3v1Page()->fieldControl(TagField::Title))->text(),
             QStringLiteral("The Best Of"));
}

void TagBatchCommandsTest::thePagesCorrectCaseWorksWithoutSettingsWordLists() {
    Id3v2Page page;
    // Filling the page with empty texts first gives it a state to compare with, against which the
    // title typed below counts as edited.
    page.fillFromRow(TagFieldTexts{});
    auto* title = qobject_cast<QLineEdit*>(page.fieldControl(TagField::Title));
    title->setText(QStringLiteral("dj shadow and friends"));
    RecordingNotifier notifier;
    page.setNotifier(&notifier);
    page.correctCaseOfFields();
    // The page stands alone here, with no window and no settings behind it, yet "dj" becomes "DJ"
    // and "and" stays small. The words with a spelling of their own must therefore be there
    // without any settings.
    QCOMPARE(title->text(), QStringLiteral("DJ Shadow and Friends"));
    QVERIFY(page.isEdited(TagField::Title));
    QVERIFY(notifier.messages.isEmpty());
}

void TagBatchCommandsTest::escapeStopsARunningBatch() {
    // Files whose ID3v2 tag is cut off by rewriting them, enough to take a while.
    const QByteArray file =
        fixtures::id3v2Tag(3, {fixtures::textFrame("TIT2", QStringLiteral("x"))}, 1024) +
        fixtures::mpegFrames(200);
    // With 300 files the batch is meant to be still at work when Escape arrives; with a few it
    // could be over first, and nothing would be left to stop.
    for (int i = 0; i < 300; ++i)
        fixtures::writeFile(many(i), file);
    // The local variable file hides the method of the same name, hence this->file.
    openActive(this->file(QStringLiteral("many")));
    (*m_w)->runCommand(Command::ViewID3v2);
    selectAll();
    QSignalSpy done(m_w->window.get(), &MainWindow::batchFinished);
    answerNextBox(QMessageBox::Yes);
    press(QKeySequence(Qt::CTRL | Qt::Key_Delete));
    // Pressed right after the question is answered, without waiting in between, so that it reaches
    // the batch early.
    press(QKeySequence(Qt::Key_Escape));
    // A stopped batch must send its finished signal too, otherwise the wait would run out.
    QVERIFY(done.wait(30000));
    // Stopped, not closed: the window stays, and the files not reached keep their tags.
    QVERIFY((*m_w)->isVisible());
    QVERIFY((*m_w)->isIdle());
    int kept = 0;
    // A file counts as kept only if every byte is as it was written, so one that was rewritten
    // halfway would not count.
    for (int i = 0; i < 300; ++i)
        kept += fixtures::readFile(many(i)) == file ? 1 : 0;
    // How many files are done before the stop depends on the machine, so the test asks only that
    // some were not reached.
    QVERIFY(kept > 0);
    // Row 299 is the last file by name and so the last to be reached; its title must still be
    // shown in the list.
    QCOMPARE((*m_w)->id3v2List()->model()->cell(299, Id3v2Column::Title), QStringLiteral("x"));
}

QTEST_MAIN(TagBatchCommandsTest)
#include "TagBatchCommandsTest.moc"
