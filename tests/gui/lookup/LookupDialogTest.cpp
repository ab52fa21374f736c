// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/lookup/LookupDialog.h"

#include "GuiTestSupport.h"
#include "core/batch/UndoJournal.h"
#include "core/tags/Id3v2Access.h"
#include "core/tags/ListColumns.h"
#include "gui/preview/PreviewDialog.h"
#include "support/FolderSnapshot.h"
#include "support/Id3v2Fixtures.h"
#include "support/LocalHttpServer.h"
#include "support/ReleaseFixtures.h"

#include <QBuffer>
#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

using namespace guitest;
using namespace lookupfixtures;

namespace {

// A small PNG picture, as the Cover Art Archive may send one.
QByteArray coverPng() {
    // The tests keep the returned bytes and compare them with what ends up in the files, so it
    // matters that a cover is stored byte for byte and not encoded again.
    QImage image(8, 8, QImage::Format_RGB32);
    // A new QImage has undefined pixels until it is filled.
    image.fill(Qt::darkCyan);
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return data;
}

// Each TXXX and UFID frame by its description or owner, each text frame by its id.
QMap<QByteArray, QString> framesOf(const QString& path) {
    // Gives the tests one flat map to look values up in, with keys such as "TIT2" or
    // "TXXX:MusicBrainz Album Id". If two frames share a key, the later one replaces the earlier.
    QMap<QByteArray, QString> frames;
    for (const fixtures::RawFrame& frame : fixtures::tagFrames(fixtures::readFile(path))) {
        if (frame.id == "TXXX" || frame.id == "UFID") {
            // A TXXX body starts with a text encoding byte, which is dropped here. A UFID body has
            // none and starts with the owner.
            const QByteArray rest = frame.id == "TXXX" ? frame.body.mid(1) : frame.body;
            // In both frames a null byte ends the first part. This suits encodings of one byte per
            // character, not UTF-16, whose letters contain null bytes themselves.
            const QList<QByteArray> parts = rest.split('\0');
            // split() returns at least one part, so parts[0] exists. value(1) gives an empty
            // result where there is no null byte.
            frames.insert(frame.id + ":" + parts[0], QString::fromLatin1(parts.value(1)));
        } else if (frame.id.startsWith('T')) {
            frames.insert(frame.id, fixtures::frameText(frame));
        }
    }
    return frames;
}

} // namespace

// Tools > Look Up Album against a local server that answers as MusicBrainz and the Cover
// Art Archive do: the search is filled from the tags, a release is chosen, the files'
// tracks are matched and one is changed by its chooser, Apply writes the tracks to the
// files, and Undo puts back every byte. A lookup that hangs is stopped.
class LookupDialogTest : public FolderWindowTest {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void searchChooseApplyAndUndo();
    void stopEndsAHangingSearch();
    void aBrokenReleaseIsSaidAndCanBeAskedAgain();
    void folderCoversArePreviewedAndUndone();

private:
    LookupDialog* openLookup();

    // A new server for each test, so its replies and its list of requests start out empty.
    std::unique_ptr<LocalHttpServer> m_server;
    // Lies beside the "music" folder and not in it, so the journal's files never show up in the
    // snapshots the tests compare.
    QString m_journal;
};

// Builds what each test starts from, in an order that matters: the server has to run before the
// settings are written, as they hold its address, and the files have to exist before the window
// opens their folder.
void LookupDialogTest::init() {
    newFolder();
    m_journal = m_dir->file(QStringLiteral("journal"));
    setUndoJournalFolder(m_journal);
    m_server = std::make_unique<LocalHttpServer>();
    QDir().mkpath(m_dir->file(QStringLiteral("music")));
    // The tracks are numbered 1 to 3 in the tags, and it is by these numbers that the dialog later
    // pairs files with the release's tracks.
    for (int n = 1; n <= 3; ++n) {
        const fixtures::V1Fields tag =
            v1(qPrintable(trackTitle(1, n)), "Aurora Lane", "Polar Nights", "2019", n);
        writeMp3(m_dir->file(QStringLiteral("music/0%1.mp3").arg(n)), &tag);
    }
    const QString base = m_server->base().toString();
    // The %1 stands twice and arg() fills both, so searches and covers go to the one local server,
    // the covers under "/caa".
    fixtures::writeFile(m_dir->file(QStringLiteral("brl.ini")),
                        QStringLiteral("[Preferences]\nmusicbrainzserver=%1\ncoverartserver=%1/"
                                       "caa\nlookupcontact=tests@example.org\n")
                            .arg(base)
                            .toUtf8());
    m_w = std::make_unique<Window>();
    m_w->open(m_dir->file(QStringLiteral("brl.ini")), m_dir->file(QStringLiteral("music")));
}

void LookupDialogTest::cleanup() {
    // The window goes first, while the server it may still be talking to exists. The journal
    // folder is set outside the fixture's own members and has to be put back by hand.
    closeWindow();
    m_server.reset();
    setUndoJournalFolder(QString());
}

LookupDialog* LookupDialogTest::openLookup() {
    (*m_w)->id3v1List()->selectAll();
    (*m_w)->runCommand(Command::LookUpAlbum);
    // The dialog is found as a child of the main window, which works because runCommand() returns
    // while the dialog is still open. The result is null if none opened, so callers check it
    // first.
    return m_w->window->findChild<LookupDialog*>();
}

void LookupDialogTest::searchChooseApplyAndUndo() {
    const QByteArray releasePath = "/ws/2/release/" + kReleaseId.toLatin1();
    m_server->on("/ws/2/release", {{200, searchJson(), {}}});
    m_server->on(releasePath, {{200, releaseJson(), {}}});
    const QByteArray cover = coverPng();
    // The cover is reached by a redirect, so the client has to follow the Location header to get
    // the picture.
    m_server->on(
        "/caa/release/" + kReleaseId.toLatin1() + "/front",
        {{307,
          {},
          {{"Location", m_server->base().toString().toLatin1() + "/caa/images/front.png"}}}});
    m_server->on("/caa/images/front.png", {{200, cover, {{"Content-Type", "image/png"}}}});
    // Taken before the dialog opens, so it holds the bytes that Undo must bring back.
    const FolderSnapshot before = snapshotFolder(m_dir->file(QStringLiteral("music")));

    LookupDialog* dialog = openLookup();
    QVERIFY(dialog);
    QCOMPARE(dialog->artistEdit()->text(), QStringLiteral("Aurora Lane"));
    QCOMPARE(dialog->albumEdit()->text(), QStringLiteral("Polar Nights"));
    // With no release chosen there is nothing to write yet.
    QVERIFY(!dialog->applyButton()->isEnabled());

    QTest::mouseClick(dialog->searchButton(), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(!dialog->isWorking(), 30000);
    QCOMPARE(dialog->candidatesTable()->rowCount(), 2);
    QCOMPARE(dialog->candidatesTable()->item(0, 2)->text(), QStringLiteral("Polar Nights"));

    dialog->candidatesTable()->selectRow(0);
    // Selecting a row starts the release request at once, with no further click. This is checked
    // before the event loop runs again, since the local server may answer very quickly.
    QVERIFY(dialog->isWorking());
    QTRY_VERIFY_WITH_TIMEOUT(!dialog->isWorking(), 30000);
    // Matched by the files' track numbers.
    for (int file = 0; file < 3; ++file)
        QCOMPARE(dialog->trackChooser(file)->currentIndex(), file + 1);
    // The picture has already arrived once isWorking() turns false, so the wait above covers the
    // cover too.
    QVERIFY(!dialog->findChild<QLabel*>(QStringLiteral("lookupCover"))->pixmap().isNull());

    // The third file takes the second track; the second file, which had it, is left alone.
    dialog->trackChooser(2)->setCurrentIndex(2);
    // A release track belongs to one file at most. Index 0 means no track, which is also why file
    // n was matched at index n + 1 above.
    QCOMPARE(dialog->trackChooser(1)->currentIndex(), 0);
    // One file without a track does not keep the others from being written.
    QVERIFY(dialog->applyButton()->isEnabled());

    // The requests: the search for the tags' artist and album, the release, the cover.
    const QList<HttpTestRequest>& requests = m_server->requests();
    // Four and not three, because the redirect makes the cover take two requests.
    QCOMPARE(requests.size(), 4);
    QVERIFY(requests[0].target.startsWith("/ws/2/release?query="));
    // The target is percent-encoded, so it is decoded before the quotes and spaces can be
    // compared.
    QVERIFY(QUrl::fromPercentEncoding(requests[0].target)
                .contains(QStringLiteral("artist:\"Aurora Lane\" AND release:\"Polar Nights\"")));
    QVERIFY(requests[1].target.startsWith(releasePath + "?inc=recordings+artist-credits"));
    // Applies to the cover requests as well as the searches: each one names the program and the
    // contact from brl.ini.
    for (const HttpTestRequest& request : requests) {
        QVERIFY(request.userAgent.startsWith("Quorvel/"));
        QVERIFY(request.userAgent.contains("tests@example.org"));
    }

    // Connected before the click, so the end of the batch cannot be missed.
    QSignalSpy done(m_w->window.get(), &MainWindow::batchFinished);
    QTest::mouseClick(dialog->applyButton(), Qt::LeftButton);
    QVERIFY(done.wait(30000));

    const QString first = m_dir->file(QStringLiteral("music/01.mp3"));
    const QString third = m_dir->file(QStringLiteral("music/03.mp3"));
    QMap<QByteArray, QString> frames = framesOf(first);
    QCOMPARE(frames.value("TIT2"), QStringLiteral("Northern Light"));
    QCOMPARE(frames.value("TPE1"), QStringLiteral("Aurora Lane"));
    QCOMPARE(frames.value("TPE2"), QStringLiteral("Aurora Lane"));
    QCOMPARE(frames.value("TALB"), QStringLiteral("Polar Nights"));
    // The position and the number of tracks, as the release has them; the tag had only the 1.
    QCOMPARE(frames.value("TRCK"), QStringLiteral("1/3"));
    QCOMPARE(frames.value("TXXX:MusicBrainz Album Id"), kReleaseId);
    QCOMPARE(frames.value("TXXX:MusicBrainz Release Track Id"), trackId(1, 1));
    QCOMPARE(frames.value("UFID:http://musicbrainz.org"), recordingId(1, 1));
    frames = framesOf(third);
    QCOMPARE(frames.value("TIT2"), QStringLiteral("Ice Harbour"));
    // The artist is the track's own credit, guest included, not the album's artist.
    QCOMPARE(frames.value("TPE1"), QStringLiteral("Aurora Lane feat. Bo Ek"));
    // The file's own tag said track 3. The track picked in the chooser decides, and it brings its
    // title, number and identifiers along.
    QCOMPARE(frames.value("TRCK"), QStringLiteral("2/3"));
    QCOMPARE(frames.value("TXXX:MusicBrainz Release Track Id"), trackId(1, 2));
    for (const QString& path : {first, third}) {
        const std::optional<Id3v2PictureData> picture = readId3v2Picture(path, 3);
        QVERIFY(picture);
        // The picture must be the server's bytes unchanged.
        QCOMPARE(picture->data, cover);
    }
    // The file left alone is as it was, and says why.
    const QString second = QStringLiteral("02.mp3");
    // The snapshot's keys are names relative to the "music" folder, hence the bare file name.
    QCOMPARE(fixtures::readFile(m_dir->file(QStringLiteral("music/02.mp3"))), before.value(second));
    TrackListView* list = (*m_w)->id3v1List();
    QVERIFY(list->model()
                ->cell(rowOfName(list, second), columnIndex(TrackList::Id3v1, u"Status"))
                .startsWith(QStringLiteral("ERROR")));

    const QString undone = undoInWindow(*m_w);
    QVERIFY2(undone.startsWith(QStringLiteral("Undo of ")), qPrintable(undone));
    // Covers the whole folder, so a file left behind by the batch or the undo would fail it as
    // well as a changed byte.
    QCOMPARE(snapshotFolder(m_dir->file(QStringLiteral("music"))), before);
}

void LookupDialogTest::stopEndsAHangingSearch() {
    HttpTestReply silent;
    // The server takes the request and never answers, so the search is still running when Esc is
    // pressed.
    silent.silent = true;
    m_server->on("/ws/2/release", {silent});
    const FolderSnapshot before = snapshotFolder(m_dir->file(QStringLiteral("music")));
    LookupDialog* dialog = openLookup();
    QVERIFY(dialog);
    QTest::mouseClick(dialog->searchButton(), Qt::LeftButton);
    QVERIFY(dialog->isWorking());
    // Waits until the request has reached the server, so that Esc stops one that is really under
    // way.
    QTRY_VERIFY_WITH_TIMEOUT(m_server->requests().size() == 1, 30000);
    // Esc stops the search and leaves the dialog open; the next Esc closes it.
    QTest::keyClick(dialog, Qt::Key_Escape);
    QTRY_VERIFY_WITH_TIMEOUT(!dialog->isWorking(), 30000);
    QVERIFY(dialog->isVisible());
    // The user is told something about the stop; the wording is left open here.
    QVERIFY(!dialog->statusLabel()->text().isEmpty());
    QCOMPARE(dialog->candidatesTable()->rowCount(), 0);
    QVERIFY(!dialog->applyButton()->isEnabled());
    // The dialog is deleted when it closes. The QPointer then turns null, where the plain pointer
    // would be left dangling.
    QPointer<LookupDialog> closing(dialog);
    QTest::keyClick(dialog, Qt::Key_Escape);
    QTRY_VERIFY(closing.isNull());
    // Closing the dialog must also leave the main window free for the next command.
    QVERIFY((*m_w)->isIdle());
    QCOMPARE(snapshotFolder(m_dir->file(QStringLiteral("music"))), before);
}

void LookupDialogTest::aBrokenReleaseIsSaidAndCanBeAskedAgain() {
    const QByteArray whole = releaseJson();
    m_server->on("/ws/2/release", {{200, searchJson(), {}}});
    // Replies are handed out in order: half of the JSON first, then all of it. Both have status
    // 200, so the first one fails by its content and not as an HTTP error.
    m_server->on("/ws/2/release/" + kReleaseId.toLatin1(),
                 {{200, whole.left(whole.size() / 2), {}}, {200, whole, {}}});
    const FolderSnapshot before = snapshotFolder(m_dir->file(QStringLiteral("music")));
    LookupDialog* dialog = openLookup();
    QVERIFY(dialog);
    QTest::mouseClick(dialog->searchButton(), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(!dialog->isWorking(), 30000);
    dialog->candidatesTable()->selectRow(0);
    QTRY_VERIFY_WITH_TIMEOUT(!dialog->isWorking(), 30000);
    // Said, and nothing to apply.
    QVERIFY(dialog->statusLabel()->text().contains(QStringLiteral("MusicBrainz")));
    // Without a readable release there are no tracks to choose from.
    QVERIFY(!dialog->trackChooser(0)->isEnabled());
    QVERIFY(!dialog->applyButton()->isEnabled());
    QCOMPARE(snapshotFolder(m_dir->file(QStringLiteral("music"))), before);

    // Enter on the release asks again.
    QTableWidget* table = dialog->candidatesTable();
    table->setFocus();
    // Row 0 is still selected, so selecting it again would change nothing and start no request.
    // Enter is the way to repeat it.
    QTest::keyClick(table, Qt::Key_Return);
    // Both conditions are needed: isWorking() alone could be false before the new request has
    // begun, while the chooser is enabled only after a good answer.
    QTRY_VERIFY_WITH_TIMEOUT(dialog->trackChooser(0)->isEnabled() && !dialog->isWorking(), 30000);
    QCOMPARE(dialog->trackChooser(0)->currentIndex(), 1);
    // No cover reply is set up in this test, and the release can be applied without one.
    QVERIFY(dialog->applyButton()->isEnabled());
}

void LookupDialogTest::folderCoversArePreviewedAndUndone() {
    const QByteArray cover = coverPng();
    // Written before the snapshot, so it counts as part of the folder. The capitals check that the
    // picture is found whatever the case of its name.
    fixtures::writeFile(m_dir->file(QStringLiteral("music/Folder.PNG")), cover);
    const FolderSnapshot before = snapshotFolder(m_dir->file(QStringLiteral("music")));
    (*m_w)->id3v1List()->selectAll();

    // Shared with the handler, which runs later, inside runBatch(), and fills the list that is
    // read after it returns.
    auto seen = std::make_shared<QStringList>();
    // Has to be set up before runBatch(), which opens the preview and goes on only when it is
    // answered.
    onNextDialog<PreviewDialog>([seen](PreviewDialog* preview) {
        for (int row = 0; row < preview->table()->rowCount(); ++row)
            seen->append(preview->table()->item(row, PreviewDialog::Outcome)->text());
        QVERIFY(!preview->formatOptionsButton()->isVisible());
        // Accepts the preview, so that the batch goes on to write the files.
        preview->applyButton()->click();
    });
    QVERIFY(m_w->runBatch(Command::EmbedFolderCovers));
    // One row for each of the three files, each naming the picture it will get.
    QCOMPARE(*seen, QStringList(3, QStringLiteral("front cover from Folder.PNG")));
    for (int n = 1; n <= 3; ++n) {
        const auto picture =
            readId3v2Picture(m_dir->file(QStringLiteral("music/0%1.mp3").arg(n)), 3);
        QVERIFY(picture);
        QCOMPARE(picture->data, cover);
    }

    const QString undone = undoInWindow(*m_w);
    QVERIFY2(undone.startsWith(QStringLiteral("Undo of ")), qPrintable(undone));
    QCOMPARE(snapshotFolder(m_dir->file(QStringLiteral("music"))), before);
}

QTEST_MAIN(LookupDialogTest)
#include "LookupDialogTest.moc"
