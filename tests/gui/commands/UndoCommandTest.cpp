// SPDX-License-Identifier: GPL-3.0-or-later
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
    void movesAndCleanedNamesAreUndoneAfterARestart();
    void aFileChangedSinceIsNotUndone();
    void nothingToUndoIsSaid();

private:
    QString music() const { return m_dir->file(QStringLiteral("music")); }
    bool undo();
    void renameAll();
    void reopen(const QStringList& settings);
    void writeArtistToAll();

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
    m_w.reset();
    setUndoJournalFolder(QString());
    m_dir.reset();
}

bool UndoCommandTest::undo() {
    QSignalSpy reloaded(m_w->window.get(), &MainWindow::loadFinished);
    (*m_w)->runCommand(Command::Undo);
    return reloaded.wait(30000);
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

void UndoCommandTest::writeArtistToAll() {
    TrackListView* list = (*m_w)->id3v1List();
    Id3v1Page* page = (*m_w)->id3v1Page();
    clickRow(list, 0);
    for (int row = 1; row < list->model()->rowCount(); ++row)
        clickRow(list, row, Qt::ControlModifier);
    page->setAllFieldChecks(false);
    QTest::mouseClick(page->fieldCheck(TagField::Artist), Qt::LeftButton);
    auto* artist = qobject_cast<QLineEdit*>(page->fieldControl(TagField::Artist));
    artist->clear();
    QTest::keyClicks(artist, "Written");
    QVERIFY(m_w->runBatch(Command::WriteTags));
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
    QVERIFY(m_w->notifier.messages.last().contains(QStringLiteral("Not undone")));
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
    QVERIFY(m_w->notifier.messages.last().startsWith(QStringLiteral("Undo of ")));
    QVERIFY(undo());
    QCOMPARE(snapshotFolder(music()), original);
    QVERIFY(!m_w->notifier.messages.last().contains(QStringLiteral("Not undone")));
}

void UndoCommandTest::nothingToUndoIsSaid() {
    (*m_w)->runCommand(Command::Undo);
    QTRY_COMPARE(m_w->notifier.messages.value(0), QStringLiteral("There is nothing to undo."));
}

QTEST_MAIN(UndoCommandTest)
#include "UndoCommandTest.moc"
