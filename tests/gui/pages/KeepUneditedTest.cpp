// SPDX-License-Identifier: GPL-3.0-or-later
#include "GuiTestSupport.h"
#include "core/tags/Id3v1.h"
#include "core/tags/Id3v2Access.h"
#include "gui/pages/Id3v1Page.h"
#include "gui/pages/Id3v2Page.h"
#include "support/Id3v2Fixtures.h"

#include <QCloseEvent>
#include <QLineEdit>

using namespace guitest;
using namespace fixtures;

// What users of other taggers' files saw lost: frames the page does not show, values of
// other files, edits never written. Each is done here as a user does it.
class KeepUneditedTest : public FolderWindowTest {
    Q_OBJECT
private Q_SLOTS:
    // Qt Test runs this before each test function and again before each data row, so no test sees
    // files that another one has changed.
    void init();
    void cleanup() { closeWindow(); }
    void editingTheTitleKeepsEveryOtherFrame_data();
    void editingTheTitleKeepsEveryOtherFrame();
    void severalFilesGetOnlyTheEditedField();
    void editsAreWrittenOnTabSwitchReloadAndClose();

private:
    // The cast gives null if the page's title control is not a line edit. The callers use the
    // result unchecked.
    QLineEdit* titleEdit(TagPage* page) const {
        return qobject_cast<QLineEdit*>(page->fieldControl(TagField::Title));
    }
    // Typing over the selection replaces the old text through key events, as a user's typing does.
    // A plain setText() would not emit textEdited.
    void retype(QLineEdit* edit, const QString& text) {
        edit->selectAll();
        QTest::keyClicks(edit, text);
    }
    // The frames of a file's tag other than the title, id and body each.
    QList<QByteArray> otherFrames(const QString& name) const {
        // Keeps the order of the tag, so comparing two of these lists also notices frames that
        // were moved, doubled or dropped.
        QList<QByteArray> frames;
        for (const RawFrame& frame : tagFrames(readFile(m_dir->file(name)))) {
            // The title is the one frame the test changes, so it is left out of the comparison.
            if (frame.id != "TIT2")
                frames.append(frame.id + ':' + frame.body);
        }
        return frames;
    }
};

void KeepUneditedTest::init() {
    newFolder();
    const QByteArray audio = mpegFrames(3);
    // The comment with a description stands before the plain one, so a reader that takes the first
    // comment frame would show "3" instead of the label's text.
    writeFile(m_dir->file("itunes.mp3"),
              id3v2Tag(3, {textFrame("TIT2", "Old"), commentFrame("iTunes_CDDB_TrackNumber", "3"),
                           commentFrame({}, "Waterbug Records, 1999", Enc::Latin1, "eng")}) +
                  audio);
    // One TPE1 frame holds two values with a zero character between them. The page has to show
    // both, and saving must not cut the frame at the zero.
    writeFile(m_dir->file("two.mp3"),
              id3v2Tag(4, {textFrame("TIT2", "Old"),
                           textFrame("TPE1", QStringLiteral("piman") + QChar(0) +
                                                 QStringLiteral("jzig"))}) +
                  audio);
    // There is no TPE1 here, only TPE2, and the genre is a number in brackets that must not be
    // rewritten as a name.
    writeFile(m_dir->file("band.mp3"),
              id3v2Tag(3, {textFrame("TIT2", "Old"), textFrame("TPE2", "The Band"),
                           textFrame("TCON", "(17)")}) +
                  audio);
    for (const char* name : {"m1", "m2", "m3"}) {
        // The digit in the name becomes the track number: for "m2", '2' - '0' is 2. Title, artist
        // and track therefore differ in all three files.
        writeFile(m_dir->file(QString::fromLatin1(name) + QStringLiteral(".mp3")),
                  id3v2Tag(3, {textFrame("TIT2", name), textFrame("TPE1", name),
                               textFrame("TRCK", QString::number(name[1] - '0'))}) +
                      audio);
    }
    openWindow();
    (*m_w)->runCommand(Command::ViewID3v2);
}

void KeepUneditedTest::editingTheTitleKeepsEveryOtherFrame_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("artist");
    QTest::addColumn<QString>("comment");
    // The empty QString() means that the file has no artist to show, and the check compares it as
    // equal to any empty text.
    QTest::newRow("iTunes data beside the comment")
        << "itunes.mp3" << QString() << "Waterbug Records, 1999";
    QTest::newRow("two artists") << "two.mp3"
                                 << "piman / jzig" << QString();
    // The artist is read from TPE2 when TPE1 is absent. The later frame comparison proves that
    // saving does not add a TPE1 made from that shown value.
    QTest::newRow("a band frame only") << "band.mp3"
                                       << "The Band" << QString();
}

void KeepUneditedTest::editingTheTitleKeepsEveryOtherFrame() {
    QFETCH(QString, name);
    QFETCH(QString, artist);
    QFETCH(QString, comment);
    TrackListView* list = (*m_w)->id3v2List();
    clickRow(list, rowOfName(list, name));
    const QList<QByteArray> before = otherFrames(name);
    QLineEdit* title = titleEdit((*m_w)->id3v2Page());
    retype(title, QStringLiteral("New"));
    // The spy has to exist before Return is pressed, as it records only signals sent after its
    // creation. wait() then gives the batch up to 30 seconds.
    QSignalSpy done(m_w->window.get(), &MainWindow::batchFinished);
    QTest::keyClick(title, Qt::Key_Return);
    QVERIFY(done.wait(30000));

    const Id3v2Record tag = readId3v2Record(m_dir->file(name));
    QCOMPARE(tag.title, QStringLiteral("New"));
    QCOMPARE(tag.artist, artist);
    QCOMPARE(tag.comment, comment);
    // Compares identifiers and raw bodies, so a frame that was decoded and written back in another
    // encoding would fail here too.
    QCOMPARE(otherFrames(name), before);
}

void KeepUneditedTest::severalFilesGetOnlyTheEditedField() {
    TrackListView* list = (*m_w)->id3v2List();
    // The plain click selects one row, and the two Ctrl clicks add to it, which gives a selection
    // of three.
    clickRow(list, rowOfName(list, "m1.mp3"));
    clickRow(list, rowOfName(list, "m2.mp3"), Qt::ControlModifier);
    clickRow(list, rowOfName(list, "m3.mp3"), Qt::ControlModifier);
    Id3v2Page* page = (*m_w)->id3v2Page();
    QLineEdit* title = titleEdit(page);
    // The titles m1, m2 and m3 differ, so the field stays empty and only the placeholder says why.
    // That emptiness must not be saved as a title.
    QCOMPARE(title->text(), QString());
    QCOMPARE(title->placeholderText(), QStringLiteral("(different values)"));

    auto* album = qobject_cast<QLineEdit*>(page->fieldControl(TagField::Album));
    QTest::keyClicks(album, "Shared");
    QVERIFY(m_w->runBatch(Command::WriteTags));
    for (const char* name : {"m1", "m2", "m3"}) {
        const Id3v2Record tag =
            readId3v2Record(m_dir->file(QString::fromLatin1(name) + QStringLiteral(".mp3")));
        // Each file must still have its own values, with only the album now shared.
        QCOMPARE(tag.title, QLatin1String(name));
        QCOMPARE(tag.artist, QLatin1String(name));
        QCOMPARE(tag.track, QString::number(name[1] - '0'));
        QCOMPARE(tag.album, QStringLiteral("Shared"));
    }
}

// Return is never pressed here: each edit is left pending, and leaving the page is what has to
// write it.
void KeepUneditedTest::editsAreWrittenOnTabSwitchReloadAndClose() {
    TrackListView* v2list = (*m_w)->id3v2List();
    clickRow(v2list, rowOfName(v2list, "m1.mp3"));
    retype(titleEdit((*m_w)->id3v2Page()), QStringLiteral("Saved on tab switch"));
    (*m_w)->runCommand(Command::ViewID3v1);
    // Nothing is waited for, so the save must be complete by the time the command returns.
    QCOMPARE(readId3v2Record(m_dir->file("m1.mp3")).title, QStringLiteral("Saved on tab switch"));

    TrackListView* v1list = (*m_w)->id3v1List();
    clickRow(v1list, rowOfName(v1list, "m2.mp3"));
    retype(titleEdit((*m_w)->id3v1Page()), QStringLiteral("Saved on reload"));
    QSignalSpy loaded(m_w->window.get(), &MainWindow::loadFinished);
    (*m_w)->runCommand(Command::Refresh);
    QVERIFY(loaded.wait(30000));
    // The title was typed on the ID3v1 page, so it is looked for in that tag and not in the ID3v2
    // one.
    QCOMPARE(id3v1::readTag(m_dir->file("m2.mp3")).title, QStringLiteral("Saved on reload"));

    clickRow(v1list, rowOfName(v1list, "m3.mp3"));
    retype(titleEdit((*m_w)->id3v1Page()), QStringLiteral("Saved on close"));
    m_w->window->close();
    QCOMPARE(id3v1::readTag(m_dir->file("m3.mp3")).title, QStringLiteral("Saved on close"));
}

// Makes the application object and runs the private slots. The moc file is included below because
// the Q_OBJECT class is defined in this source file.
QTEST_MAIN(KeepUneditedTest)
#include "KeepUneditedTest.moc"
