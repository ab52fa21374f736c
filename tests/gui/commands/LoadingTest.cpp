// SPDX-License-Identifier: GPL-3.0-or-later
#include "GuiTestSupport.h"
#include "core/batch/UndoJournal.h"
#include "core/settings/Settings.h"
#include "gui/controls/StatusDisplay.h"
#include "gui/lists/TrackListModel.h"
#include "gui/lists/TrackListView.h"

#include <QPushButton>
#include <algorithm>

using namespace guitest;

// Each test makes its own temporary folder, opens a Window on it with an ini file from that
// folder, and checks what the window then shows or has told its notifier.
class LoadingTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void listsEveryMp3FileSortedByName();
    void anEmptyListSaysWhenSubfoldersHoldTheFiles_data();
    void anEmptyListSaysWhenSubfoldersHoldTheFiles();
    void aLoadSettlesWhatAnInterruptedBatchLeftAnywhere();
};

void LoadingTest::listsEveryMp3FileSortedByName() {
    fixtures::TempDir dir;
    const auto tagA = v1("Alpha", "Artist", "Album", "2001");
    // The names are written out of order (c, A, b), so the order checked below has to come from
    // sorting and not from creation.
    writeMp3(dir.file("c.Mp3"), &tagA);
    writeMp3(dir.file("A.MP3"));
    writeMp3(dir.file("b.mp3"), &tagA);
    // Two decoys: d.mp3.txt only contains ".mp3", and writing x.mp3/inner.txt makes a folder whose
    // own name ends in it. A row count of 3 shows that neither is listed.
    fixtures::writeFile(dir.file("d.mp3.txt"), "not audio");
    fixtures::writeFile(dir.file("x.mp3/inner.txt"), "a folder named like a file");

    Window w;
    w.open(dir.file("brl.ini"), dir.path());
    TrackListModel* model = w->id3v1List()->model();
    QCOMPARE(model->rowCount(), 3);
    QCOMPARE(model->cell(0, 0), QStringLiteral("A.MP3"));
    QCOMPARE(model->cell(1, 0), QStringLiteral("b.mp3"));
    QCOMPARE(model->cell(2, 0), QStringLiteral("c.Mp3"));
    QCOMPARE(w->id3v2List()->model()->rowCount(), 3);
    QCOMPARE(w->statusDisplay()->statusLine(), QStringLiteral("Status: 3 Files"));
    QVERIFY(w->isIdle());
}

void LoadingTest::anEmptyListSaysWhenSubfoldersHoldTheFiles_data() {
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<bool>("recurse");
    QTest::addColumn<bool>("hint");
    // The hint is due only when the top folder has no MP3 file, a subfolder has one, and
    // subfolders are not being listed. Each of the other rows breaks one of these conditions.
    QTest::newRow("only in subfolders") << QStringList{"artist/album/a.mp3"} << false << true;
    QTest::newRow("subfolders listed") << QStringList{"artist/album/a.mp3"} << true << false;
    QTest::newRow("files on top") << QStringList{"top.mp3", "artist/a.mp3"} << false << false;
    QTest::newRow("no files anywhere") << QStringList{"artist/notes.txt"} << false << false;
}

void LoadingTest::anEmptyListSaysWhenSubfoldersHoldTheFiles() {
    QFETCH(QStringList, files);
    QFETCH(bool, recurse);
    QFETCH(bool, hint);
    fixtures::TempDir dir;
    for (const QString& name : files) {
        if (name.endsWith(QLatin1String(".mp3")))
            writeMp3(dir.file(name));
        else
            fixtures::writeFile(dir.file(name), "text");
    }
    // The recurse flag reaches the window only through brl.ini, so it has to be saved before the
    // window opens.
    AppSettings settings;
    settings.m_recurse = recurse;
    QVERIFY(settings.save(dir.file("brl.ini")));
    Window w;
    w.open(dir.file("brl.ini"), dir.path());
    const bool hinted =
        std::any_of(w.notifier.messages.begin(), w.notifier.messages.end(), [](const QString& m) {
            return m.contains(QLatin1String("Include Subfolders"));
        });
    QCOMPARE(hinted, hint);
}

// A batch that a kill cut short left a temporary copy beside a file in another folder:
// loading any folder settles it, says so once, and the batch can still be undone.
void LoadingTest::aLoadSettlesWhatAnInterruptedBatchLeftAnywhere() {
    fixtures::TempDir dir;
    writeMp3(dir.file("shown/a.mp3"));
    const QString elsewhere = dir.file("elsewhere/b.mp3");
    writeMp3(elsewhere);
    const QString leftover = dir.file("elsewhere/.b.mp3.quorvel-tmp-a1B2c3");
    fixtures::writeFile(leftover, "half a new file");
    const QString journalFolder = dir.file("journal");
    setUndoJournalFolder(journalFolder);
    {
        // The block ends the lifetime of the writer and then of the journal, so the window later
        // finds the journal closed. The Before record is taken while the file is still untouched.
        UndoJournal journal(journalFolder);
        const std::unique_ptr<JournalWriter> writer =
            journal.beginBatch(QStringLiteral("Mass Tagged"), {elsewhere});
        JournalRecord before;
        before.kind = JournalRecord::Kind::Before;
        before.file = 0;
        before.path = elsewhere;
        before.state = fileStateOf(elsewhere);
        before.outer = readOuterBytes(elsewhere);
        writer->append(before);
        writer->sync();
    } // closed without its End record, as a kill leaves it

    Window w;
    w.open(dir.file("brl.ini"), dir.file("shown"));
    // This counts afresh on each call. The messages are never cleared here, so a count still at 1
    // after the refresh proves that no second one came.
    const auto settled = [&w] {
        return std::count_if(
            w.notifier.messages.begin(), w.notifier.messages.end(),
            [](const QString& m) { return m.startsWith(QLatin1String("An interrupted batch")); });
    };
    QCOMPARE(settled(), 1);
    QVERIFY(!QFile::exists(leftover));
    QVERIFY(UndoJournal(journalFolder).lastBatch()->ended);
    // Nothing is left to settle at the next load.
    QSignalSpy loaded(w.window.get(), &MainWindow::loadFinished);
    // wait() counts only signals that arrive while it runs, so the load has to finish from the
    // event loop, after runCommand() has returned.
    w->runCommand(Command::Refresh);
    QVERIFY(loaded.wait(30000));
    QCOMPARE(settled(), 1);
    setUndoJournalFolder(QString());
}

QTEST_MAIN(LoadingTest)
#include "LoadingTest.moc"
