// SPDX-License-Identifier: GPL-3.0-or-later
#include "GuiTestSupport.h"
#include "OpenedUrls.h"
#include "core/batch/UndoJournal.h"
#include "core/settings/Settings.h"
#include "core/tags/ColumnIds.h"
#include "core/tags/Id3v2Access.h"
#include "gui/commands/LyricsPictureCommands.h"
#include "gui/controls/StatusDisplay.h"
#include "gui/pages/LyricsPage.h"
#include "gui/pages/PicturePage.h"
#include "gui/pages/PictureView.h"
#include "support/Id3v2Fixtures.h"

#include <QBuffer>
#include <QComboBox>
#include <QDesktopServices>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

using namespace guitest;

namespace {
// The frames with this identifier in the tag at the start of the file.
QList<fixtures::RawFrame> framesOf(const QString& path, const QByteArray& id) {
    // The frames keep the order they have in the tag, which lets callers tell a first picture from
    // a second by index.
    QList<fixtures::RawFrame> found;
    for (const fixtures::RawFrame& frame : fixtures::tagFrames(fixtures::readFile(path))) {
        if (frame.id == id)
            found.append(frame);
    }
    return found;
}

// An image of the given size in the given format, as a picture file holds it.
QByteArray imageBytes(int width, int height, const char* format) {
    // RGB32 has no transparency, so the same image can be saved as PNG or as JPEG.
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(QColor(200, 40, 40));
    QByteArray bytes;
    // The buffer writes straight into the byte array, which is why that array can be returned
    // after the save.
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

// The MIME type of an APIC frame body: after the encoding byte, up to its zero byte.
QByteArray pictureMime(const fixtures::RawFrame& frame) {
    // For a body of one encoding byte, "image/png" and a zero, the zero is at index 10, so mid(1,
    // 9) gives the nine letters. The body must have that zero.
    return frame.body.mid(1, frame.body.indexOf('\0', 1) - 1);
}

// The picture type byte of an APIC frame body (behind the MIME type).
int pictureTypeOf(const fixtures::RawFrame& frame) {
    // With "image/png" the zero is at index 10 and the type is the byte at 11.
    return frame.body.at(frame.body.indexOf('\0', 1) + 1);
}
} // namespace

// The Lyrics and Picture tabs: filled from the current file of the ID3v2.x list, the
// lyrics saved when the user leaves the file, and pictures loaded, written, shown and
// removed.
class LyricsPicturePagesTest : public FolderWindowTest {
    Q_OBJECT
private Q_SLOTS:
    void init();
    // Runs after a failed test as well, so a journal folder set by one test does not stay in force
    // for the next.
    void cleanup() {
        closeWindow();
        setUndoJournalFolder(QString());
    }
    void editedLyricsAreWrittenToTheFileThatWasShown();
    void leavingWithoutAnEditWritesNothing();
    void switchingTabsSavesTheEditedLyrics();
    void closingTheWindowSavesTheEditedLyrics();
    void escapeInChangedLyricsPutsThemBack();
    void aFailedSaveSaysSoOnceAndMarksTheFile();
    void writeTagsPutsTheLyricsIntoEverySelectedFile_data();
    void writeTagsPutsTheLyricsIntoEverySelectedFile();
    void picturesAreWrittenShownAfterAReloadAndRemoved();
    void aLargePictureIsScaledDownKeepingItsShape();
    void writeTagsWithoutAPictureWritesNothing();
    void removeTagsTakesAllLyricsOrAllPictures();
    void openPictureHandsTheViewerAFileOfItsOwn();
    void removePictureAsksAndIsUndoneByteForByte();

private:
    QString file(const char* name) const { return m_dir->file(QLatin1String(name)); }
    TrackListView* list() const { return (*m_w)->id3v2List(); }
    // A click without modifiers, so it also drops an earlier selection. Tests that need more files
    // add rows with Ctrl or select all.
    void clickFile(const char* name) { clickRow(list(), rowOfName(list(), QLatin1String(name))); }
    LyricsPage* lyricsPage() const { return (*m_w)->lyricsPage(); }
    PicturePage* picturePage() const { return (*m_w)->picturePage(); }
    // Found by its object name, so renaming the button in the page makes this return null.
    QPushButton* removePictureButton() const {
        return picturePage()->findChild<QPushButton*>(QStringLiteral("removePictureButton"));
    }
};

void LyricsPicturePagesTest::init() {
    newFolder();
    const QByteArray audio = fixtures::mpegFrames(3);
    // The three files cover the starting points: a.mp3 has a title and lyrics, b.mp3 has a title
    // but no lyrics, and c.mp3 has no tag at all.
    fixtures::writeFile(file("a.mp3"),
                        fixtures::id3v2Tag(3,
                                           {fixtures::textFrame("TIT2", QStringLiteral("Song A")),
                                            fixtures::lyricsFrame(QStringLiteral("Old line"))},
                                           64) +
                            audio);
    fixtures::writeFile(
        file("b.mp3"),
        fixtures::id3v2Tag(3, {fixtures::textFrame("TIT2", QStringLiteral("Song B"))}, 64) + audio);
    fixtures::writeFile(file("c.mp3"), audio);
    openWindow();
}

void LyricsPicturePagesTest::editedLyricsAreWrittenToTheFileThatWasShown() {
    (*m_w)->runCommand(Command::ViewLyrics);
    clickFile("a.mp3");
    QCOMPARE(lyricsPage()->lyrics(), QStringLiteral("Old line"));
    // Holds Latin letters with accents, a dash, a tab and Japanese, so the text survives only if
    // the frame is written in a Unicode encoding.
    const QString typed = QStringLiteral("Første linje — Björk\n\tZweite Zeile 日本\n");
    lyricsPage()->editor()->selectAll();
    // Replaces the selected old line, so nothing of "Old line" may remain.
    lyricsPage()->editor()->insertPlainText(typed);
    // Selecting another file is what triggers the save; no write command is given.
    clickFile("b.mp3");

    const QList<fixtures::RawFrame> lyrics = framesOf(file("a.mp3"), "USLT");
    // The edit replaces the old lyrics frame and does not add a second one.
    QCOMPARE(lyrics.size(), 1);
    // Trailing white space goes; everything else comes back as typed.
    QCOMPARE(fixtures::frameText(lyrics.first()),
             QStringLiteral("Første linje — Björk\n\tZweite Zeile 日本"));
    // The three bytes behind the encoding byte are the language code of the frame.
    QCOMPARE(lyrics.first().body.mid(1, 3), QByteArray("XXX"));
    QCOMPARE(framesOf(file("a.mp3"), "TIT2").size(), 1);
    // The edit belongs to the file that was shown while typing, not to the one just clicked, which
    // must stay without lyrics and show an empty page.
    QVERIFY(framesOf(file("b.mp3"), "USLT").isEmpty());
    QCOMPARE(lyricsPage()->lyrics(), QString());
    QCOMPARE(lyricsPage()->filePath(), file("b.mp3"));

    // Read back through the page, the text is the same.
    clickFile("a.mp3");
    QCOMPARE(lyricsPage()->lyrics(), QStringLiteral("Første linje — Björk\n\tZweite Zeile 日本"));
}

// Goes to another file, back again and on to another tab. Merely filling the editor must not count
// as an edit, or each of these steps would rewrite the file.
void LyricsPicturePagesTest::leavingWithoutAnEditWritesNothing() {
    const QByteArray before = fixtures::readFile(file("a.mp3"));
    (*m_w)->runCommand(Command::ViewLyrics);
    clickFile("a.mp3");
    clickFile("b.mp3");
    clickFile("a.mp3");
    (*m_w)->runCommand(Command::ViewID3v2);
    QCOMPARE(fixtures::readFile(file("a.mp3")), before);
    QVERIFY(m_w->notifier.messages.isEmpty());
}

void LyricsPicturePagesTest::switchingTabsSavesTheEditedLyrics() {
    (*m_w)->runCommand(Command::ViewLyrics);
    clickFile("b.mp3");
    QTest::keyClicks(lyricsPage()->editor(), QStringLiteral("New words"));
    (*m_w)->runCommand(Command::ViewID3v1);
    // The file is read right after the tab command, so the lyrics must be on disk when that
    // command returns.
    const QList<fixtures::RawFrame> lyrics = framesOf(file("b.mp3"), "USLT");
    QCOMPARE(lyrics.size(), 1);
    QCOMPARE(fixtures::frameText(lyrics.first()), QStringLiteral("New words"));
    // The mark is cleared by the save; otherwise the next change of file or tab would write the
    // same text again.
    QVERIFY(!lyricsPage()->isEdited());
}

void LyricsPicturePagesTest::closingTheWindowSavesTheEditedLyrics() {
    (*m_w)->runCommand(Command::ViewLyrics);
    // This file has no tag, so the save has to create one in front of the audio.
    clickFile("c.mp3");
    QTest::keyClicks(lyricsPage()->editor(), QStringLiteral("Last words"));
    QVERIFY(m_w->window->close());
    const QList<fixtures::RawFrame> lyrics = framesOf(file("c.mp3"), "USLT");
    QCOMPARE(lyrics.size(), 1);
    QCOMPARE(fixtures::frameText(lyrics.first()), QStringLiteral("Last words"));
    // The audio must still end the file unchanged behind the new tag.
    QVERIFY(fixtures::readFile(file("c.mp3")).endsWith(fixtures::mpegFrames(3)));
}

// Esc cancels the edit instead of closing the window, which would write it.
void LyricsPicturePagesTest::escapeInChangedLyricsPutsThemBack() {
    (*m_w)->runCommand(Command::ViewLyrics);
    clickFile("c.mp3");
    const QString shown = lyricsPage()->lyrics();
    // Taken before typing, to compare the file with after the window has closed.
    const QByteArray before = fixtures::readFile(file("c.mp3"));
    QTest::keyClicks(lyricsPage()->editor(), QStringLiteral("Half a li"));
    // The key goes to the editor, where the unsaved text is.
    pressKeys(m_w->window.get(), QKeySequence(Qt::Key_Escape), lyricsPage()->editor());
    QVERIFY((*m_w)->isVisible());
    QCOMPARE(lyricsPage()->lyrics(), shown);
    QVERIFY(!lyricsPage()->isEdited());
    // Closing saves pending edits, so an edit that Esc had only hidden from view would be written
    // now and show up in the next check.
    QVERIFY(m_w->window->close());
    QCOMPARE(fixtures::readFile(file("c.mp3")), before);
}

void LyricsPicturePagesTest::aFailedSaveSaysSoOnceAndMarksTheFile() {
    (*m_w)->runCommand(Command::ViewLyrics);
    clickFile("a.mp3");
    QTest::keyClicks(lyricsPage()->editor(), QStringLiteral(" more"));
    // Taking the file away while its lyrics are edited makes the coming save fail.
    QVERIFY(QFile::remove(file("a.mp3")));
    // This click starts the save that must fail. The page still moves on to the new file, so the
    // error does not hold the user back.
    clickFile("b.mp3");
    // Exactly one message, and it starts with the path of the file that failed, not of the one now
    // shown.
    QCOMPARE(m_w->notifier.messages.size(), 1);
    QVERIFY(m_w->notifier.messages.first().startsWith(file("a.mp3")));
    // The row is still in the list although the file is gone, and its status cell carries the
    // error.
    const int row = rowOfName(list(), QStringLiteral("a.mp3"));
    QVERIFY(list()->model()->cell(row, Id3v2Column::Status).startsWith(QLatin1String("ERROR")));
    QCOMPARE(lyricsPage()->filePath(), file("b.mp3"));
}

void LyricsPicturePagesTest::writeTagsPutsTheLyricsIntoEverySelectedFile_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("written"); // empty: no lyrics frame at all
    // The blank line between the verses stays, while the line ends after the last word are
    // dropped.
    QTest::newRow("text") << QStringLiteral("Verse\n\nChorus\n\n\n")
                          << QStringLiteral("Verse\n\nChorus");
    // Only white space is left, which counts as no lyrics: the frame in a.mp3 has to go, and b.mp3
    // and c.mp3 must not get an empty one.
    QTest::newRow("blank removes") << QStringLiteral("  \n \t\n") << QString();
}

void LyricsPicturePagesTest::writeTagsPutsTheLyricsIntoEverySelectedFile() {
    QFETCH(QString, typed);
    QFETCH(QString, written);
    (*m_w)->runCommand(Command::ViewLyrics);
    clickFile("a.mp3");
    lyricsPage()->editor()->selectAll();
    // The text is typed while a.mp3 alone is selected and must survive the growth of the selection
    // to all files, or there would be nothing to write into the others.
    lyricsPage()->editor()->insertPlainText(typed);
    (*m_w)->runCommand(Command::SelectAllFiles);
    QVERIFY(m_w->runBatch(Command::WriteTags));
    for (const char* name : {"a.mp3", "b.mp3", "c.mp3"}) {
        const QList<fixtures::RawFrame> lyrics = framesOf(file(name), "USLT");
        if (written.isEmpty()) {
            QVERIFY2(lyrics.isEmpty(), name);
        } else {
            QCOMPARE(lyrics.size(), 1);
            QCOMPARE(fixtures::frameText(lyrics.first()), written);
        }
    }
    // The last 417 * 3 = 1251 bytes have to be the three audio frames, whether or not a tag was
    // put in front of them.
    QCOMPARE(fixtures::readFile(file("c.mp3")).right(417 * 3), fixtures::mpegFrames(3));
    QVERIFY(m_w->notifier.messages.isEmpty());
}

void LyricsPicturePagesTest::picturesAreWrittenShownAfterAReloadAndRemoved() {
    // The two pictures differ in size and format, so each later check can tell which one it has.
    const QByteArray png = imageBytes(40, 30, "PNG");
    const QByteArray jpeg = imageBytes(64, 48, "JPG");
    fixtures::TempDir pictures;
    fixtures::writeFile(pictures.file("cover.png"), png);
    // The upper case ending checks that the file is still taken as a JPEG picture.
    fixtures::writeFile(pictures.file("back.JPG"), jpeg);
    LyricsPictureCommands* commands = (*m_w)->lyricsPictureCommands();

    (*m_w)->runCommand(Command::ViewFourth);
    (*m_w)->runCommand(Command::SelectAllFiles);
    picturePage()->choosePictureType(3);
    commands->loadPictureFile(pictures.file("cover.png"));
    // The byte count is formatted with the locale's digit grouping, so the expected text is built
    // in the same way and not written out.
    QCOMPARE(picturePage()->sizeLabel()->text(),
             QStringLiteral("40 x 30 pixels, %1 bytes").arg(QLocale().toString(png.size())));
    // Loading a picture also stores its folder in the settings.
    QCOMPARE((*m_w)->settings().m_picFolder, pictures.path());
    QVERIFY(m_w->runBatch(Command::WriteTags));
    // A second write with another type must add a picture beside the first one, not replace it.
    picturePage()->choosePictureType(4);
    picturePage()->descriptionEdit()->setText(QStringLiteral("Rückseite"));
    commands->loadPictureFile(pictures.file("back.JPG"));
    QVERIFY(m_w->runBatch(Command::WriteTags));

    for (const char* name : {"a.mp3", "b.mp3", "c.mp3"}) {
        const QList<fixtures::RawFrame> frames = framesOf(file(name), "APIC");
        // The front cover was written first and stays first. endsWith() works because the picture
        // data is the last part of the frame body.
        QCOMPARE(frames.size(), 2);
        QCOMPARE(pictureMime(frames[0]), QByteArray("image/png"));
        QCOMPARE(pictureTypeOf(frames[0]), 3);
        QVERIFY(frames[0].body.endsWith(png));
        QCOMPARE(pictureMime(frames[1]), QByteArray("image/jpeg"));
        QCOMPARE(pictureTypeOf(frames[1]), 4);
        QVERIFY(frames[1].body.endsWith(jpeg));
    }
    QVERIFY(m_w->notifier.messages.isEmpty());

    // After a reload the chosen type shows each file's picture again.
    QSignalSpy loaded(m_w->window.get(), &MainWindow::loadFinished);
    (*m_w)->runCommand(Command::Refresh);
    QVERIFY(loaded.wait(30000));
    // A file without a picture of the type last chosen shows its first one, and says
    // which type that is.
    picturePage()->choosePictureType(0);
    clickFile("c.mp3");
    // The page was set to type 0, which no file has, so it falls back to the first picture in the
    // tag and moves the type box to match.
    QCOMPARE(picturePage()->pictureData(), png);
    QCOMPARE(picturePage()->typeBox()->currentText(), QStringLiteral("Cover (front)"));
    QCOMPARE(picturePage()->pictureType(), 3);
    // A type the user picks shows that type only.
    picturePage()->choosePictureType(0);
    // Changing a combo box from code does not emit activated(), which Qt keeps for choices made by
    // the user, so the test sends the signal itself.
    Q_EMIT picturePage()->typeBox()->activated(picturePage()->typeBox()->currentIndex());
    // After a choice by the user there is no fallback: the files have types 3 and 4 only, so type
    // 0 shows nothing.
    QVERIFY(picturePage()->pictureData().isEmpty());
    QCOMPARE(picturePage()->sizeLabel()->text(), QStringLiteral("No picture"));
    // Set without the signal, then a file is clicked: this is the case where the page looks for
    // the last chosen type in the new file and finds it.
    picturePage()->choosePictureType(3);
    clickFile("b.mp3");
    QCOMPARE(picturePage()->view()->image().size(), QSize(40, 30));
    QCOMPARE(picturePage()->pictureData(), png);
    QCOMPARE(picturePage()->pictureFormat(), QStringLiteral("image/png"));
    picturePage()->choosePictureType(4);
    // Sent as a user's choice again, which has to swap the picture at once without another file
    // being clicked.
    Q_EMIT picturePage()->typeBox()->activated(picturePage()->typeBox()->currentIndex());
    QCOMPARE(picturePage()->view()->image().size(), QSize(64, 48));
    QCOMPARE(picturePage()->description(), QStringLiteral("Rückseite"));

    // Remove Picture takes the chosen type from the selected files only.
    clickFile("a.mp3");
    // Adds c.mp3 to the selection and leaves b.mp3 out, so that b.mp3 can show that unselected
    // files are not touched.
    clickRow(list(), rowOfName(list(), QStringLiteral("c.mp3")), Qt::ControlModifier);
    picturePage()->choosePictureType(3);
    // The answer has to be arranged before the click that opens the box. The shared string
    // receives the question, so it is read only after the batch.
    const std::shared_ptr<QString> asked = answerNextBox(QMessageBox::Yes);
    QSignalSpy removed(m_w->window.get(), &MainWindow::batchFinished);
    QTest::mouseClick(removePictureButton(), Qt::LeftButton);
    QVERIFY(removed.wait(30000));
    QCOMPARE(*asked, QStringLiteral("Remove the picture of type \"Cover (front)\" from 2 files?"));
    for (const char* name : {"a.mp3", "c.mp3"}) {
        const QList<fixtures::RawFrame> frames = framesOf(file(name), "APIC");
        // Only type 3 was removed; the back cover of type 4 must remain.
        QCOMPARE(frames.size(), 1);
        QCOMPARE(pictureTypeOf(frames[0]), 4);
    }
    QCOMPARE(framesOf(file("b.mp3"), "APIC").size(), 2);
    // Afterwards the page is back at type 0 with no picture, although the selected files still
    // have one of type 4.
    QCOMPARE(picturePage()->pictureType(), 0);
    QCOMPARE(picturePage()->typeBox()->currentText(), QStringLiteral("Other"));
    QVERIFY(picturePage()->pictureData().isEmpty());
    QCOMPARE(picturePage()->sizeLabel()->text(), QStringLiteral("No picture"));
}

void LyricsPicturePagesTest::aLargePictureIsScaledDownKeepingItsShape() {
    fixtures::TempDir pictures;
    // The wide picture has a 2:1 shape, which the checks below rely on.
    fixtures::writeFile(pictures.file("wide.png"), imageBytes(1200, 600, "PNG"));
    fixtures::writeFile(pictures.file("small.png"), imageBytes(20, 10, "PNG"));
    (*m_w)->runCommand(Command::ViewFourth);
    PictureView* view = picturePage()->view();
    (*m_w)->lyricsPictureCommands()->loadPictureFile(pictures.file("wide.png"));
    const QRect area = view->contentsRect();
    const QRect drawn = view->pictureRect();
    QCOMPARE(drawn.topLeft(), area.topLeft());
    // These two checks together mean the largest size that fits: neither side exceeds the area,
    // and at least one side fills it.
    QVERIFY(drawn.width() <= area.width() && drawn.height() <= area.height());
    QVERIFY(drawn.width() == area.width() || drawn.height() == area.height());
    // Allows for rounding to whole pixels: a width of 301 with a height of 150 gives a difference
    // of 1.
    QVERIFY(qAbs(drawn.width() - 2 * drawn.height()) <= 2);
    (*m_w)->lyricsPictureCommands()->loadPictureFile(pictures.file("small.png"));
    // A picture smaller than the area is drawn at its own size and not enlarged.
    QCOMPARE(view->pictureRect(), QRect(area.topLeft(), QSize(20, 10)));
}

void LyricsPicturePagesTest::writeTagsWithoutAPictureWritesNothing() {
    const QByteArray before = fixtures::readFile(file("a.mp3"));
    (*m_w)->runCommand(Command::ViewFourth);
    clickFile("a.mp3");
    (*m_w)->runCommand(Command::WriteTags);
    // With no picture to write, the command answers with one message and the file keeps its bytes.
    QCOMPARE(m_w->notifier.messages.size(), 1);
    QCOMPARE(fixtures::readFile(file("a.mp3")), before);
}

void LyricsPicturePagesTest::removeTagsTakesAllLyricsOrAllPictures() {
    const QByteArray audio = fixtures::mpegFrames(3);
    const QByteArray png = imageBytes(8, 8, "PNG");
    // Replaces the file while the window is already open, so a Refresh has to follow. Two lyrics
    // frames and two picture types show whether all of a kind are removed.
    fixtures::writeFile(
        file("a.mp3"),
        fixtures::id3v2Tag(3,
                           {fixtures::textFrame("TIT2", QStringLiteral("Song A")),
                            fixtures::lyricsFrame(QStringLiteral("One")),
                            fixtures::lyricsFrame(QStringLiteral("Two")),
                            fixtures::pictureFrame(3, png), fixtures::pictureFrame(4, png)},
                           64) +
            audio);
    QSignalSpy loaded(m_w->window.get(), &MainWindow::loadFinished);
    (*m_w)->runCommand(Command::Refresh);
    QVERIFY(loaded.wait(30000));
    (*m_w)->runCommand(Command::ViewLyrics);
    clickFile("a.mp3");
    const auto asked = answerNextBox(QMessageBox::Yes);
    QVERIFY(m_w->runBatch(Command::RemoveTags));
    // The question uses the singular for one file, unlike the one for two files above.
    QCOMPARE(*asked, QStringLiteral("Remove all lyrics from 1 file?"));
    // Both lyrics frames are gone in one run, while the title and both pictures keep their order.
    QCOMPARE(fixtures::frameIds(fixtures::readFile(file("a.mp3"))), QByteArray("TIT2 APIC APIC"));
    QCOMPARE(lyricsPage()->lyrics(), QString());
    (*m_w)->runCommand(Command::ViewFourth);
    // Each call answers one box, so the second removal needs its own.
    answerNextBox(QMessageBox::Yes);
    QVERIFY(m_w->runBatch(Command::RemoveTags));
    QCOMPARE(fixtures::frameIds(fixtures::readFile(file("a.mp3"))), QByteArray("TIT2"));
    QVERIFY(fixtures::readFile(file("a.mp3")).endsWith(audio));
    QVERIFY(m_w->notifier.messages.isEmpty());
}

void LyricsPicturePagesTest::openPictureHandsTheViewerAFileOfItsOwn() {
    const QByteArray png = imageBytes(12, 12, "PNG");
    fixtures::writeFile(file("a.mp3"), fixtures::id3v2Tag(3, {fixtures::pictureFrame(0, png)}, 64) +
                                           fixtures::mpegFrames(3));
    OpenedUrls opened;
    // Sends file addresses to the local object's slot instead of the desktop, so no real viewer
    // starts during the test.
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &opened, "open");
    (*m_w)->runCommand(Command::ViewFourth);
    clickFile("a.mp3");
    auto* open = picturePage()->findChild<QPushButton*>(QStringLiteral("openPictureButton"));
    QTest::mouseClick(open, Qt::LeftButton);
    // A picture loaded from disk is opened where it is.
    fixtures::TempDir pictures;
    fixtures::writeFile(pictures.file("mine.png"), png);
    (*m_w)->lyricsPictureCommands()->loadPictureFile(pictures.file("mine.png"));
    QTest::mouseClick(open, Qt::LeftButton);
    // Done before the first check, because a failing check returns at once and would leave the
    // handler registered for an object that is about to be destroyed.
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));

    QCOMPARE(opened.urls.size(), 2);
    const QString shown = opened.urls[0].toLocalFile();
    QVERIFY(shown.endsWith(QLatin1String(".png")));
    // A picture from a tag has no file of its own, so it is written to one with an ending that
    // fits its format. That file must not land among the user's music.
    QVERIFY(!shown.startsWith(m_dir->path()));
    QCOMPARE(fixtures::readFile(shown), png);
    // A picture that came from disk needs no copy, so the viewer gets the original path.
    QCOMPARE(opened.urls[1].toLocalFile(), pictures.file("mine.png"));
    QVERIFY(m_w->notifier.messages.isEmpty());
}

// Remove Picture runs as a batch of the journal: Cancel touches nothing, and Undo puts the
// files back as they were.
void LyricsPicturePagesTest::removePictureAsksAndIsUndoneByteForByte() {
    fixtures::TempDir journal;
    // Set before the batch runs, so that its undo data goes to a folder of this test.
    setUndoJournalFolder(journal.path());
    Id3v2PictureData cover;
    cover.data = imageBytes(20, 20, "PNG");
    cover.mimeType = QStringLiteral("image/png");
    cover.type = 3;
    cover.description = QStringLiteral("front");
    // c.mp3 gets no picture, so the batch also meets a file in which there is nothing to remove.
    for (const char* name : {"a.mp3", "b.mp3"})
        writeId3v2Picture(file(name), cover);
    QSignalSpy loaded(m_w->window.get(), &MainWindow::loadFinished);
    (*m_w)->runCommand(Command::Refresh);
    QVERIFY(loaded.wait(30000));
    // The order matters: before[i] below holds the bytes of names[i].
    const QList<const char*> names = {"a.mp3", "b.mp3", "c.mp3"};
    QList<QByteArray> before;
    for (const char* name : names)
        before.append(fixtures::readFile(file(name)));

    (*m_w)->runCommand(Command::ViewFourth);
    (*m_w)->runCommand(Command::SelectAllFiles);
    picturePage()->choosePictureType(3);
    // After Cancel the test does not wait for a signal, as no batch is expected. It compares all
    // files directly.
    answerNextBox(QMessageBox::Cancel);
    QTest::mouseClick(removePictureButton(), Qt::LeftButton);
    for (qsizetype i = 0; i < names.size(); ++i)
        QCOMPARE(fixtures::readFile(file(names[i])), before[i]);

    answerNextBox(QMessageBox::Yes);
    QSignalSpy removed(m_w->window.get(), &MainWindow::batchFinished);
    QTest::mouseClick(removePictureButton(), Qt::LeftButton);
    QVERIFY(removed.wait(30000));
    for (const char* name : {"a.mp3", "b.mp3"})
        QVERIFY(framesOf(file(name), "APIC").isEmpty());
    // All three files are counted, including c.mp3, which had no picture of this type.
    QCOMPARE((*m_w)->statusDisplay()->statusLine(),
             QStringLiteral("Status: Removed Picture 3 of 3 Files"));

    // Undo runs through the window and gives back its result text, which has to name the batch and
    // list nothing as not undone.
    const QString result = undoInWindow(*m_w);
    QVERIFY2(result.startsWith(QStringLiteral("Undo of \"Removed Picture\": ")),
             qPrintable(result));
    QVERIFY(!result.contains(QStringLiteral("Not undone")));
    // Whole files are compared, so the tag's size and frame order must come back too, not just the
    // picture.
    for (qsizetype i = 0; i < names.size(); ++i)
        QCOMPARE(fixtures::readFile(file(names[i])), before[i]);
}

QTEST_MAIN(LyricsPicturePagesTest)
#include "LyricsPicturePagesTest.moc"
