/*
 * Runs undo against files in a temporary folder and compares snapshots of that folder. init() lays
 * out the music folder, the journal folder and the window; the main test then writes an artist
 * through the window, renames through the batch code, and undoes both in reverse order. The two
 * changes share the journal set by setUndoJournalFolder(), which is what lets undo() reach them
 * both.
 */
#include "GuiTestSupport.h"
#include "core/batch/BatchCommands.h"
#include "core/batch/BatchRefresh.h"
#include "core/batch/UndoJournal.h"
#include "core/tags/FolderLoader.h"
#include "gui/pages/Id3v1Page.h"
#include "support/FolderSnapshot.h"
#include "support/ParsedFormats.h"

#include <QCheckBox>
#include <QDir>
#include <QLineEdit>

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
    void nothingToUndoIsSaid();

private:
    QString music() const { return m_dir->file(QStringLiteral("music")); }
    bool undo();
    void renameAll();

    // Declared before m_w, so that the window is also destroyed first if the members are torn down
    // without cleanup().
    std::unique_ptr<fixtures::TempDir> m_dir;
    std::unique_ptr<Window> m_w;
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
    // The window goes first, while its folder and journal still exist, and the journal path is
    // cleared before the folder that holds it is released.
    m_w.reset();
    setUndoJournalFolder(QString());
    m_dir.reset();
}

bool UndoCommandTest::undo() {
    // The spy must exist before the command runs, or a loadFinished() emitted early would be
    // missed. The result is false when no reload ends within 30 seconds.
    QSignalSpy reloaded(m_w->window.get(), &MainWindow::loadFinished);
    (*m_w)->runCommand(Command::Undo);
    return reloaded.wait(30000);
}

// The rename runs as the command line runs it, on the same journal.
void UndoCommandTest::renameAll() {
    // This store is separate from the window's lists, which is why the window needs the Refresh
    // below to pick up the new names.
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

void UndoCommandTest::writesAndRenamesAreUndoneNewestFirst() {
    const FolderSnapshot original = snapshotFolder(music());
    TrackListView* list = (*m_w)->id3v1List();
    Id3v1Page* page = (*m_w)->id3v1Page();
    clickRow(list, 0);
    for (int row = 1; row < list->model()->rowCount(); ++row)
        clickRow(list, row, Qt::ControlModifier);
    page->setAllFieldChecks(false);
    // With all checks off, this click makes the artist the one field that is written.
    QTest::mouseClick(page->fieldCheck(FieldArtist), Qt::LeftButton);
    auto* artist = qobject_cast<QLineEdit*>(page->fieldControl(FieldArtist));
    artist->clear();
    QTest::keyClicks(artist, "Written");
    QVERIFY(m_w->runBatch(Command::WriteTags));
    // The state between the two changes: the first undo has to return to it, the second to the
    // original.
    const FolderSnapshot written = snapshotFolder(music());
    QVERIFY(written != original);
    renameAll();
    QVERIFY(rowOfName(list, QStringLiteral("Artist 0 - Title 0.mp3")) >= 0);

    QVERIFY(undo());
    QCOMPARE(snapshotFolder(music()), written);
    QVERIFY(rowOfName(list, QStringLiteral("00 Title 0.mp3")) >= 0);
    QVERIFY(m_w->notifier.messages.last().startsWith(QStringLiteral("Undo of ")));
    QVERIFY(undo());
    QCOMPARE(snapshotFolder(music()), original);
    QVERIFY(!m_w->notifier.messages.last().contains(QStringLiteral("Not undone")));
}

void UndoCommandTest::nothingToUndoIsSaid() {
    (*m_w)->runCommand(Command::Undo);
    // value(0) gives an empty string while no message has arrived, so polling can start on an
    // empty list.
    QTRY_COMPARE(m_w->notifier.messages.value(0), QStringLiteral("There is nothing to undo."));
}

QTEST_MAIN(UndoCommandTest)
#include "UndoCommandTest.moc"
