// SPDX-License-Identifier: GPL-3.0-or-later
#include "GuiTestSupport.h"
#include "core/batch/BatchCommands.h"
#include "core/batch/BatchRefresh.h"
#include "core/batch/UndoJournal.h"
#include "core/tags/FolderLoader.h"
#include "gui/commands/FilterCommands.h"
#include "gui/lists/FilterLine.h"
#include "gui/pages/Id3v1Page.h"
#include "gui/pages/LyricsPage.h"
#include "support/FolderSnapshot.h"
#include "support/Id3v2Fixtures.h"
#include "support/ParsedFormats.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QLineEdit>
#include <QPlainTextEdit>

using namespace guitest;

// Edit > Undo after a tag write made in the window and after a rename: each undo puts the
// folder back byte for byte, the lists show the files as they are, and a message says
// what was undone.
class UndoCommandTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void writesAndRenamesAreUndoneNewestFirst();
    void movesAndCleanedNamesAreUndoneAfterARestart();
    void aFileChangedSinceIsNotUndone();
    void nothingToUndoIsSaid();
    void eachWindowUndoesTheBatchOfItsFolder();
    void aBatchWhoseFilesALaterOneChangedIsRefusedNamingIt();
    void lyricsSavedFromTheirPageAreUndone();
    void pageEditsSavedOnLeavingTheRowAreNamedByUndo();
    void lyricsOfAFileTheFilterHidesAreSavedAndUndone();
    void extractedCoversAreRemovedUnlessChangedSince();

private:
    QString music() const { return m_dir->file(QStringLiteral("music")); }
    bool undo();
    void renameAll();
    void reopen(const QStringList& settings);
    void writeArtistToAll() { writeArtistToAll(*m_w); }
    static void writeArtistToAll(Window& w);

    std::unique_ptr<fixtures::TempDir> m_dir;
    std::unique_ptr<Window> m_w;
    QString m_result; // what the last undo said
};

void UndoCommandTest::init() {
    m_dir = std::make_unique<fixtures::TempDir>();
    QDir().mkpath(music());
    writeUndoFolder(music(), 5);
    setUndoJournalFolder(m_dir->file(QStringLiteral("journal")));
    m_w = std::make_unique<Window>();
    m_w->open(m_dir->file(QStringLiteral("settings/brl.ini")), music());
}

void UndoCommandTest::cleanup() {
    m_w.reset();
    setUndoJournalFolder(QString());
    m_dir.reset();
}

bool UndoCommandTest::undo() {
    m_result = undoInWindow(*m_w);
    return m_result.startsWith(QStringLiteral("Undo of "));
}

// The rename runs as the command line runs it, on the same journal.
void UndoCommandTest::renameAll() {
    TrackStore store;
    loadTracks(store, music());
    RenameInput input;
    input.side = TagSide::Id3v2;
    input.useFileFormat = true;
    input.fileFormat = parsedFileFormat(QStringLiteral("<Artist> - <Title>"));
    BatchHooks hooks;
    hooks.refresh = refreshFileRecords;
    runBatch(store, TrackList::Id3v2, allRows(store, TrackList::Id3v2), renameJob(input), hooks);
    QSignalSpy reloaded(m_w->window.get(), &MainWindow::loadFinished);
    (*m_w)->runCommand(Command::Refresh);
    QVERIFY(reloaded.wait(30000));
}

// A new window, as after a restart, with the settings given; the journal stays.
void UndoCommandTest::reopen(const QStringList& settings) {
    m_w.reset();
    const QString ini = m_dir->file(QStringLiteral("settings/brl.ini"));
    fixtures::writeFile(ini,
                        (settings.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8());
    m_w = std::make_unique<Window>();
    m_w->open(ini, music());
}

void UndoCommandTest::writeArtistToAll(Window& w) {
    TrackListView* list = w->id3v1List();
    clickRow(list, 0);
    for (int row = 1; row < list->model()->rowCount(); ++row)
        clickRow(list, row, Qt::ControlModifier);
    QVERIFY(w.writeOneField(TagField::Artist, QStringLiteral("Written")));
}

void UndoCommandTest::movesAndCleanedNamesAreUndoneAfterARestart() {
    const QString byArtist = music() + QStringLiteral("/<Artist>/");
    reopen({QStringLiteral("[Preferences]"), QStringLiteral("bPreview=0"),
            QStringLiteral("[CustomFormat]"), QStringLiteral("DFChk=1"),
            QStringLiteral("DirFormat=") + byArtist, QStringLiteral("DFlistcount=1"),
            QStringLiteral("DF0=") + byArtist, QStringLiteral("[OpenDlg]"),
            QStringLiteral("Recursesubdir=1")});
    const FolderSnapshot original = snapshotFolder(music());
    (*m_w)->runCommand(Command::ViewID3v2);
    (*m_w)->runCommand(Command::SelectAllFiles);
    QVERIFY(m_w->runBatch(Command::CreateDirectory));
    const FolderSnapshot moved = snapshotFolder(music());
    QVERIFY(moved != original);
    (*m_w)->runCommand(Command::SelectAllFiles);
    QVERIFY(m_w->runBatch(Command::CleanFilenames));
    QVERIFY(snapshotFolder(music()) != moved);

    reopen({QStringLiteral("[OpenDlg]"), QStringLiteral("Recursesubdir=1")});
    QVERIFY(undo());
    QCOMPARE(snapshotFolder(music()), moved);
    // The folders the move made are gone with it.
    QVERIFY(undo());
    QCOMPARE(snapshotFolder(music()), original);
}

void UndoCommandTest::aFileChangedSinceIsNotUndone() {
    const FolderSnapshot original = snapshotFolder(music());
    writeArtistToAll();
    const QString changed = music() + QLatin1Char('/') + original.firstKey();
    QByteArray bytes = fixtures::readFile(changed);
    bytes.append("more");
    fixtures::writeFile(changed, bytes);

    QVERIFY(undo());
    QVERIFY(m_result.contains(QStringLiteral("Not undone: ") + changed));
    QCOMPARE(fixtures::readFile(changed), bytes);
    FolderSnapshot expected = original;
    expected[original.firstKey()] = bytes;
    QCOMPARE(snapshotFolder(music()), expected);
}

void UndoCommandTest::writesAndRenamesAreUndoneNewestFirst() {
    const FolderSnapshot original = snapshotFolder(music());
    writeArtistToAll();
    TrackListView* list = (*m_w)->id3v1List();
    const FolderSnapshot written = snapshotFolder(music());
    QVERIFY(written != original);
    renameAll();
    QVERIFY(rowOfName(list, QStringLiteral("Artist 0 - Title 0.mp3")) >= 0);

    QVERIFY(undo());
    QCOMPARE(snapshotFolder(music()), written);
    QVERIFY(rowOfName(list, QStringLiteral("00 Title 0.mp3")) >= 0);
    QVERIFY(undo());
    QCOMPARE(snapshotFolder(music()), original);
    QVERIFY(!m_result.contains(QStringLiteral("Not undone")));
}

void UndoCommandTest::nothingToUndoIsSaid() {
    (*m_w)->runCommand(Command::Undo);
    QTRY_COMPARE(m_w->notifier.messages.value(0), QStringLiteral("There is nothing to undo."));
}

// Two windows over two folders with a write in each: each window's Undo names its own
// folder's batch, asks about it, puts back that folder only and is greyed once its folder
// has no batch left.
void UndoCommandTest::eachWindowUndoesTheBatchOfItsFolder() {
    const QString other = m_dir->file(QStringLiteral("other"));
    QDir().mkpath(other);
    writeUndoFolder(other, 3);
    const FolderSnapshot musicBefore = snapshotFolder(music());
    const FolderSnapshot otherBefore = snapshotFolder(other);
    const QString none = QStringLiteral("&Undo\tCtrl+Z");
    QAction* first = (*m_w)->action(Command::Undo);
    QTRY_COMPARE(first->text(), none);
    QVERIFY(!first->isEnabled());

    writeArtistToAll();
    const QString musicBatch = QStringLiteral("&Undo Mass Tagged (5 files)\tCtrl+Z");
    QTRY_COMPARE(first->text(), musicBatch);
    QVERIFY(first->isEnabled());
    const FolderSnapshot musicWritten = snapshotFolder(music());
    Window second;
    second.open(m_dir->file(QStringLiteral("settings2/brl.ini")), other);
    QAction* secondEntry = second->action(Command::Undo);
    QTRY_COMPARE(secondEntry->text(), none);
    writeArtistToAll(second);
    QTRY_COMPARE(secondEntry->text(), QStringLiteral("&Undo Mass Tagged (3 files)\tCtrl+Z"));

    QString asked;
    QVERIFY(undoInWindow(second, &asked)
                .startsWith(QStringLiteral("Undo of \"Mass Tagged\": 3 file(s) put back.")));
    QVERIFY2(asked.startsWith(QStringLiteral("Undo \"Mass Tagged\" of ")), qPrintable(asked));
    QVERIFY(asked.contains(
        QStringLiteral("3 file(s) in %1 will be put back").arg(QDir::toNativeSeparators(other))));
    QCOMPARE(snapshotFolder(other), otherBefore);
    QCOMPARE(snapshotFolder(music()), musicWritten);
    QTRY_COMPARE(secondEntry->text(), none);
    QVERIFY(!secondEntry->isEnabled());

    // The first window names its own batch still, also after a load.
    QSignalSpy reloaded(m_w->window.get(), &MainWindow::loadFinished);
    (*m_w)->runCommand(Command::Refresh);
    QVERIFY(reloaded.wait(30000));
    QTRY_COMPARE(first->text(), musicBatch);
    QVERIFY(undoInWindow(*m_w).startsWith(
        QStringLiteral("Undo of \"Mass Tagged\": 5 file(s) put back.")));
    QCOMPARE(snapshotFolder(music()), musicBefore);
    QTRY_COMPARE(first->text(), none);
    QVERIFY(!first->isEnabled());
}

// The files of the folder move elsewhere and are written there, as the command line does
// it: the listed folder's newest batch is the move, and Undo refuses it, naming the write
// to undo first, without asking and without touching a file.
void UndoCommandTest::aBatchWhoseFilesALaterOneChangedIsRefusedNamingIt() {
    const QString moved = m_dir->file(QStringLiteral("moved"));
    BatchHooks hooks;
    hooks.refresh = refreshFileRecords;
    TrackStore store;
    loadTracks(store, music());
    runBatch(store, TrackList::Id3v2, allRows(store, TrackList::Id3v2),
             moveJob(renameInput({}, moved + QStringLiteral("/<Artist>/"))), hooks);
    TrackStore there;
    LoadOptions recurse;
    recurse.recurse = true;
    loadTracks(there, moved, recurse);
    QCOMPARE(there.elementCount(), 5);
    FieldWriteInput input{TagSide::Id3v2, TagFieldSet().set(TagField::Comment), {}};
    input.values[TagField::Comment] = QStringLiteral("written where it went");
    runBatch(there, TrackList::Id3v2, allRows(there, TrackList::Id3v2), massTagJob(input), hooks);
    const FolderSnapshot musicBefore = snapshotFolder(music());
    const FolderSnapshot movedBefore = snapshotFolder(moved);

    QSignalSpy reloaded(m_w->window.get(), &MainWindow::loadFinished);
    (*m_w)->runCommand(Command::Refresh);
    QVERIFY(reloaded.wait(30000));
    QTRY_COMPARE((*m_w)->action(Command::Undo)->text(),
                 QStringLiteral("&Undo Created Directories (5 files)\tCtrl+Z"));
    // A question would be up when the event loop next runs; it is turned down.
    bool asked = false;
    QTimer::singleShot(0, m_w->window.get(), [&asked] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            asked = true;
            box->reject();
        }
    });
    (*m_w)->runCommand(Command::Undo);
    QTRY_VERIFY(!m_w->notifier.messages.isEmpty());
    QVERIFY(!asked);
    const QString said = m_w->notifier.messages.last();
    QVERIFY2(said.startsWith(QStringLiteral("\"Created Directories\" (batch ")), qPrintable(said));
    QVERIFY2(said.contains(QStringLiteral("(\"Mass Tagged\" of ")), qPrintable(said));
    QVERIFY(said.contains(QStringLiteral("5 file(s))")));
    QCOMPARE(snapshotFolder(music()), musicBefore);
    QCOMPARE(snapshotFolder(moved), movedBefore);
}

// Lyrics typed on their page are saved when the user leaves the row or the tab, each save
// a batch of its own: one file whose tag must grow (rewritten), one whose padding takes
// them (written in place). Each Undo names the save and puts its file back to the byte.
void UndoCommandTest::lyricsSavedFromTheirPageAreUndone() {
    const FolderSnapshot original = snapshotFolder(music());
    TrackListView* list = (*m_w)->id3v2List();
    LyricsPage* page = (*m_w)->lyricsPage();
    (*m_w)->runCommand(Command::ViewLyrics);
    clickRow(list, rowOfName(list, QStringLiteral("00 Title 0.mp3")));
    QTest::keyClicks(page->editor(), QStringLiteral("Words that need a bigger tag"));
    clickRow(list, rowOfName(list, QStringLiteral("01 Title 1.mp3")));
    const FolderSnapshot first = snapshotFolder(music());
    QVERIFY(first != original);
    QAction* entry = (*m_w)->action(Command::Undo);
    QTRY_COMPARE(entry->text(), QStringLiteral("&Undo Tagged Lyrics (1 file)\tCtrl+Z"));
    QTest::keyClicks(page->editor(), QStringLiteral("Words in the padding"));
    (*m_w)->runCommand(Command::ViewID3v1);
    QVERIFY(snapshotFolder(music()) != first);
    QVERIFY(m_w->notifier.messages.isEmpty());

    QVERIFY(undo());
    QVERIFY2(m_result.startsWith(QStringLiteral("Undo of \"Tagged Lyrics\": 1 file(s) put back.")),
             qPrintable(m_result));
    QCOMPARE(snapshotFolder(music()), first);
    QVERIFY(undo());
    QCOMPARE(snapshotFolder(music()), original);
    QTRY_COMPARE(entry->text(), QStringLiteral("&Undo\tCtrl+Z"));
}

// A field edited on the ID3v1.1 page is written when the user chooses another row: the
// Undo entry names that write at once, and Undo puts the file back.
void UndoCommandTest::pageEditsSavedOnLeavingTheRowAreNamedByUndo() {
    const FolderSnapshot original = snapshotFolder(music());
    QAction* entry = (*m_w)->action(Command::Undo);
    QTRY_COMPARE(entry->text(), QStringLiteral("&Undo\tCtrl+Z"));
    TrackListView* list = (*m_w)->id3v1List();
    clickRow(list, 0);
    auto* comment = qobject_cast<QLineEdit*>((*m_w)->id3v1Page()->fieldControl(TagField::Comment));
    QVERIFY(comment);
    comment->clear();
    QTest::keyClicks(comment, "left behind");
    clickRow(list, 1);
    QVERIFY(snapshotFolder(music()) != original);
    QTRY_COMPARE(entry->text(), QStringLiteral("&Undo Mass Tagged (1 file)\tCtrl+Z"));
    QVERIFY(entry->isEnabled());
    QVERIFY(undo());
    QCOMPARE(snapshotFolder(music()), original);
}

// The filter hides the file whose lyrics are being edited before the page is left: the
// lyrics are saved all the same, as an undoable batch.
void UndoCommandTest::lyricsOfAFileTheFilterHidesAreSavedAndUndone() {
    const FolderSnapshot original = snapshotFolder(music());
    TrackListView* list = (*m_w)->id3v2List();
    (*m_w)->runCommand(Command::ViewLyrics);
    clickRow(list, rowOfName(list, QStringLiteral("00 Title 0.mp3")));
    QTest::keyClicks((*m_w)->lyricsPage()->editor(), QStringLiteral("Hidden words"));
    QLineEdit* filter = (*m_w)->filterLine()->edit();
    filter->setFocus();
    QTest::keyClicks(filter, QStringLiteral("filename:\"01 Title 1\""));
    QTRY_VERIFY(!(*m_w)->filterCommands()->isFiltering());
    QTRY_COMPARE(list->model()->rowCount(), 1);
    (*m_w)->runCommand(Command::ViewID3v1);
    const QString file = music() + QStringLiteral("/00 Title 0.mp3");
    QVERIFY(fixtures::readFile(file).contains("Hidden words"));
    QVERIFY2(m_w->notifier.messages.isEmpty(), qPrintable(m_w->notifier.messages.join(u'\n')));

    QVERIFY(undo());
    QCOMPARE(snapshotFolder(music()), original);
}

// Extract Front Covers writes a picture file into each folder; Undo removes those that
// still hold what was written, keeps one the user changed since, saying so, and never
// touches the file that was there before the batch.
void UndoCommandTest::extractedCoversAreRemovedUnlessChangedSince() {
    const QByteArray jpeg = fixtures::fakeJpeg() + QByteArray(40, 'j');
    const QByteArray png = fixtures::fakePng() + QByteArray(40, 'p');
    const auto addMp3 = [this](const QString& name, const QByteArray& cover, const char* mime) {
        QDir().mkpath(QFileInfo(music() + u'/' + name).path());
        fixtures::writeFile(music() + u'/' + name,
                            fixtures::id3v2Tag(3, {fixtures::pictureFrame(3, cover, mime)}) +
                                fixtures::mpegFrames(3));
    };
    addMp3(QStringLiteral("a/1.mp3"), jpeg, "image/jpeg");
    addMp3(QStringLiteral("b/1.mp3"), png, "image/png");
    addMp3(QStringLiteral("c/1.mp3"), jpeg, "image/jpeg");
    fixtures::writeFile(music() + QStringLiteral("/c/cover.jpg"), jpeg); // the user's, alike
    reopen({QStringLiteral("[Preferences]"), QStringLiteral("bPreview=0"),
            QStringLiteral("[OpenDlg]"), QStringLiteral("Recursesubdir=1")});
    const FolderSnapshot original = snapshotFolder(music());
    (*m_w)->runCommand(Command::ViewID3v2);
    (*m_w)->runCommand(Command::SelectAllFiles);
    QVERIFY(m_w->runBatch(Command::ExtractFrontCovers));
    const QString a = music() + QStringLiteral("/a/cover.jpg");
    const QString b = music() + QStringLiteral("/b/cover.png");
    QCOMPARE(fixtures::readFile(a), jpeg);
    QCOMPARE(fixtures::readFile(b), png);
    QTRY_COMPARE((*m_w)->action(Command::Undo)->text(),
                 QStringLiteral("&Undo Extracted Front Cover (2 files)\tCtrl+Z"));
    fixtures::writeFile(b, png + "edited");

    undo();
    QVERIFY2(m_result.contains(QStringLiteral("Not undone: ") + b), qPrintable(m_result));
    FolderSnapshot expected = original;
    expected.insert(QStringLiteral("b/cover.png"), png + "edited");
    QCOMPARE(snapshotFolder(music()), expected);
}

QTEST_MAIN(UndoCommandTest)
#include "UndoCommandTest.moc"
