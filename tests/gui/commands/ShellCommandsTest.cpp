// SPDX-License-Identifier: GPL-3.0-or-later
#include "GuiTestSupport.h"
#include "OpenedUrls.h"
#include "core/io/PathCodec.h"
#include "core/settings/Settings.h"
#include "gui/preferences/PreferencesDialog.h"

#include <QDesktopServices>
#include <QFile>
#include <QFileDialog>
#include <cstdio>

using namespace guitest;

namespace {

// A stand-in player made by the test: a script that writes each argument it gets on a
// line of its own beside itself, whole once it is done.
QString writeStandInPlayer(const QString& folder) {
    // The space in the file name is deliberate: the player's path must then be quoted in the
    // command setting, so the quoting is tried out along with the arguments.
    const QString path = folder + QStringLiteral("/stand-in player.sh");
    // The loop over "$@" keeps an argument with spaces on one line. The lines go to arguments.part
    // first and mv renames that at the end, so a test that sees the file "arguments" can read it
    // at once without finding half of it.
    fixtures::writeFile(path, "#!/bin/sh\n"
                              "out=\"$(dirname \"$0\")/arguments\"\n"
                              "for a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"$out.part\"\n"
                              "mv \"$out.part\" \"$out\"\n");
    // The script is started by its path, so it needs the execute permission as well as its first
    // line naming /bin/sh.
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return path;
}
} // namespace

// The commands that hand files to other programs (a player made by the test, the file
// manager and the browser caught by the test) and Export Data, as a user runs them.
class ShellCommandsTest : public FolderWindowTest {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    // Qt Test calls this after each test function, also after one that failed, so the window is
    // closed before init() asks for the next folder.
    void cleanup() { closeWindow(); }
    void enqueueHandsEveryFileToThePlayerAsOneArgument();
    void aMissingPlayerIsNamed();
    void openFileLocationOpensEachFolderOnce();
    void playOpensAFileWhoseNameIsNotUtf8ByItsBytes();
    void playAndOpenFileLocationSayWhenNothingOpens_data();
    void playAndOpenFileLocationSayWhenNothingOpens();
    void viewInfoSearchesForTheEncodedText_data();
    void viewInfoSearchesForTheEncodedText();
    void exportWritesTheSelectedRowsToTheChosenFile();
    void exportCancelledWritesNothing();

private:
    QString file(const QString& name) const { return m_dir->file(name); }
    void openWith(const std::function<void(AppSettings&)>& change);
    void selectAll() { (*m_w)->runCommand(Command::SelectAllFiles); }
    // Names whose spaces, quotes and leading dash a shell would have split or read.
    const QStringList m_names = {QStringLiteral("-dash.mp3"),
                                 QStringLiteral("it's \"quoted\" & spaced.mp3"),
                                 QStringLiteral("$(touch gotcha).mp3")};
};

// Runs once, before the first init(), so the address is in the environment before a test here
// opens its window.
void ShellCommandsTest::initTestCase() {
    // No file manager on the bus: Open File Location opens the folders.
    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/bus");
}

void ShellCommandsTest::init() {
    newFolder();
    // The artist holds the characters that have a meaning of their own in a web address (& ? # /),
    // and both artist and album begin in lower case; the View Info rows count on this.
    const auto tag = v1("Song", "rock & roll?#/now", "the album", "2001");
    for (const QString& name : m_names)
        writeMp3(file(name), &tag);
    // This file lies one folder down and gets no tag. openFileLocationOpensEachFolderOnce() turns
    // m_recurse on to have it listed, which gives the command a second folder to open.
    writeMp3(file(QStringLiteral("sub/inner.mp3")));
}

// Opens the window with settings that differ from the defaults only in what the callback changes.
// They are saved to brl.ini before openWindow(), because the window has to start with them.
void ShellCommandsTest::openWith(const std::function<void(AppSettings&)>& change) {
    AppSettings settings;
    change(settings);
    QVERIFY(settings.save(file(QStringLiteral("brl.ini"))));
    openWindow();
}

void ShellCommandsTest::enqueueHandsEveryFileToThePlayerAsOneArgument() {
    fixtures::TempDir playerDir;
    const QString player = writeStandInPlayer(playerDir.path());
    // A name that is not UTF-8 reaches the player with its own bytes.
    writeMp3(file(QStringLiteral("cafe.mp3")));
    // The byte E9 alone is an accented e in Latin-1 but no valid UTF-8, so the name is built from
    // bytes and not from a QString. The file is therefore written under a plain name and renamed,
    // and this happens before the window opens so that the list loads the new name.
    QCOMPARE(::rename(encodePath(file(QStringLiteral("cafe.mp3"))).constData(),
                      (encodePath(m_dir->path()) + "/caf\xE9.mp3").constData()),
             0);
    openWith([&](AppSettings& s) {
        // The setting has to come apart into the quoted path, --enqueue and "two words" as one
        // argument without its quotes; the paths of the selected files follow these.
        s.m_enqueueCommand = QStringLiteral("\"%1\" --enqueue \"two words\"").arg(player);
    });
    selectAll();
    (*m_w)->runCommand(Command::Enqueue);
    // Checked before the wait below, so that a player that could not be started fails here with
    // the program's own message and not after ten seconds without one.
    QVERIFY2(m_w->notifier.messages.isEmpty(), qPrintable(m_w->notifier.messages.join(u'|')));
    const QString out = playerDir.file(QStringLiteral("arguments"));
    // The player is a process of its own and may still be running when the command returns, so its
    // file is waited for.
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(out), 10000);
    QByteArrayList expected = {"--enqueue", "two words"};
    TrackListView* list = (*m_w)->shownList();
    // The paths are expected in the order of the list, and as bytes, since the script records
    // bytes.
    for (int row = 0; row < list->model()->rowCount(); ++row)
        expected.append(encodePath(list->rowPath(row)));
    // Makes sure that the list gave back the name with the lone byte E9; otherwise both sides of
    // the comparison below could carry the same damaged name and still agree.
    QVERIFY(expected.contains(encodePath(m_dir->path()) + "/caf\xE9.mp3"));
    // The script ends each line with a line feed, so the split leaves an empty piece at the end:
    // "a\nb\n" gives "a", "b" and "". Empty pieces are dropped before comparing.
    QByteArrayList recorded = fixtures::readFile(out).split('\n');
    recorded.removeAll(QByteArray());
    QCOMPARE(recorded, expected);
    // A shell reading the third name would have run the touch inside it, so no file of that name
    // may turn up in the folder.
    QVERIFY(!QFile::exists(file(QStringLiteral("gotcha"))));
    QVERIFY(m_w->notifier.messages.isEmpty());
}

void ShellCommandsTest::aMissingPlayerIsNamed() {
    openWith([](AppSettings& s) {
        s.m_enqueueCommand = QStringLiteral("quorvel-no-such-player --enqueue");
    });
    selectAll();
    (*m_w)->runCommand(Command::Enqueue);
    QCOMPARE(m_w->notifier.messages.size(), 1);
    // The message names the program alone, without its --enqueue argument. Only the beginning is
    // compared, so the text after it may change freely.
    QVERIFY(m_w->notifier.messages[0].startsWith(
        QStringLiteral("The player \"quorvel-no-such-player\" is not installed")));
    // Nothing selected is said before anything is started.
    (*m_w)->runCommand(Command::InvertSelection);
    (*m_w)->runCommand(Command::Enqueue);
    // Inverting a full selection leaves nothing selected. The message about the player is still in
    // the notifier, hence last() and not the first entry.
    QCOMPARE(m_w->notifier.messages.last(), QStringLiteral("No items were selected!\n"));
}

void ShellCommandsTest::openFileLocationOpensEachFolderOnce() {
    openWith([](AppSettings& s) { s.m_recurse = true; });
    OpenedUrls opened;
    // Takes every file address that would go to the desktop and passes it to the slot "open" of
    // the local object, so no file manager starts.
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &opened, "open");
    selectAll();
    (*m_w)->runCommand(Command::OpenFileLocation);
    // Taken back before the checks, because a failing QCOMPARE returns from the test at once and
    // would skip it.
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    // Four files are selected, three of them in the main folder, yet only two addresses may come
    // out: one for each folder, the main folder first.
    QCOMPARE(opened.urls, (QList<QUrl>{QUrl::fromLocalFile(m_dir->path()),
                                       QUrl::fromLocalFile(file(QStringLiteral("sub")))}));
}

// The desktop gets the file's own bytes (percent-encoded), not U+FFFD in their place.
void ShellCommandsTest::playOpensAFileWhoseNameIsNotUtf8ByItsBytes() {
    const QString plain = file(QStringLiteral("cafe.mp3"));
    writeMp3(plain);
    // These bytes serve both for the rename and for finding the row again, so nothing depends on
    // how the name looks as text.
    const QByteArray latin = encodePath(m_dir->path()) + "/caf\xE9.mp3";
    QCOMPARE(::rename(encodePath(plain).constData(), latin.constData()), 0);
    openWindow();
    TrackListView* list = (*m_w)->id3v1List();
    int row = -1;
    // The place of the renamed file in the list is not assumed; its row is looked up by comparing
    // encoded paths. If none matches, row stays -1 and the check below stops the test before a
    // click on a row that does not exist.
    for (int r = 0; r < list->model()->rowCount(); ++r) {
        if (encodePath(list->rowPath(r)) == latin)
            row = r;
    }
    QVERIFY(row >= 0);
    clickRow(list, row);
    OpenedUrls opened;
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &opened, "open");
    (*m_w)->runCommand(Command::Play);
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    QCOMPARE(opened.urls.size(), 1);
    // The single byte E9 must come out as %E9. A replacement character would give %EF%BF%BD, and a
    // name turned into UTF-8 would give %C3%A9.
    QVERIFY(opened.urls.front().toEncoded().endsWith("/caf%E9.mp3"));
}

void ShellCommandsTest::playAndOpenFileLocationSayWhenNothingOpens_data() {
    QTest::addColumn<Command>("command");
    QTest::addColumn<QString>("message");
    // The %1 stays in the data, because the folder is made anew for each row; the test fills it in
    // with the path it finds in the list.
    QTest::newRow("play") << Command::Play
                          << QStringLiteral("The file \"%1\" could not be played: the desktop "
                                            "has no program set to open it.");
    QTest::newRow("open location")
        << Command::OpenFileLocation
        << QStringLiteral("The folder \"%1\" could not be opened: the desktop has no program "
                          "set to open it.");
}

// A desktop with no program for the file: QDesktopServices then answers false, as a
// handler without the asked method makes it answer.
void ShellCommandsTest::playAndOpenFileLocationSayWhenNothingOpens() {
    QFETCH(Command, command);
    QFETCH(QString, message);
    openWindow();
    TrackListView* list = (*m_w)->id3v1List();
    clickRow(list, 0);
    OpenedUrls refusing;
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &refusing, "noSuchMethod");
    (*m_w)->runCommand(command);
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    const QString path = list->rowPath(0);
    // Play names the file itself, Open File Location the folder that holds it.
    const QString named = command == Command::Play ? path : QFileInfo(path).absolutePath();
    // Comparing the whole list also proves that the refusal is told once, with no second message.
    QCOMPARE(m_w->notifier.messages, QStringList{message.arg(named)});
}

void ShellCommandsTest::viewInfoSearchesForTheEncodedText_data() {
    QTest::addColumn<int>("command");
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("expected");
    // The text becomes %20 for a space, %26 for &, %3F for ?, %23 for # and %2F for /, while the &
    // before x=1 belongs to the address and stays. The capitals in "Rock" and "Now" are not in the
    // tag, so the command is expected to search with corrected case.
    QTest::newRow("artist, every delimiter encoded")
        << int(Command::AllmusicArtist) << QStringLiteral("https://example.org/find?q={query}&x=1")
        << QStringLiteral("https://example.org/find?q=Rock%20%26%20Roll%3F%23%2FNow&x=1");
    // The empty address tells the test to leave the settings alone, so the album search goes to
    // its default address.
    QTest::newRow("album at the default address")
        << int(Command::AllmusicAlbum) << QString()
        << QStringLiteral("https://www.allmusic.com/search/albums/The%20Album");
}

void ShellCommandsTest::viewInfoSearchesForTheEncodedText() {
    QFETCH(int, command);
    QFETCH(QString, address);
    QFETCH(QString, expected);
    openWith([&](AppSettings& s) {
        if (!address.isEmpty())
            s.m_searchArtist = address;
    });
    OpenedUrls opened;
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &opened, "open");
    // The files of m_names share one tag, so it makes no difference which of them is listed first.
    clickRow((*m_w)->shownList(), 0);
    (*m_w)->runCommand(Command(command));
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    QCOMPARE(opened.urls.size(), 1);
    // The fully encoded form is compared because the other forms of QUrl may show some characters
    // decoded, which would hide a missing encoding.
    QCOMPARE(opened.urls[0].toString(QUrl::FullyEncoded), expected);
}

void ShellCommandsTest::exportWritesTheSelectedRowsToTheChosenFile() {
    openWindow();
    const QString target = file(QStringLiteral("out/list.txt"));
    QDir().mkpath(file(QStringLiteral("out")));
    clickRow((*m_w)->shownList(), 0);
    // Row 1 is left out on purpose, so that exporting every row, or a range, would be noticed.
    clickRow((*m_w)->shownList(), 2, Qt::ControlModifier);
    // The export options come first (the default asks), then the file dialog.
    onNextDialog<PreferencesDialog>([target](PreferencesDialog* dialog) {
        QCOMPARE(dialog->currentPage(), PreferencesPageId::Id3v1Export);
        // Each dialog blocks until it is closed, so the answer to the file dialog has to be in
        // place before the options are accepted and it opens.
        onNextDialog<QFileDialog>([target](QFileDialog* files) {
            typeIntoFileDialog(files, target);
            // QFileDialog declares accept() protected, while QDialog has it public. The call
            // through the base class still reaches the file dialog's own version, as the method is
            // virtual.
            static_cast<QDialog*>(files)->accept();
        });
        dialog->accept();
    });
    (*m_w)->runCommand(Command::ExportData);
    // The export ends after the command has returned; its message is the sign that the file is
    // written.
    QTRY_COMPARE_WITH_TIMEOUT(m_w->notifier.messages.size(), 1, 10000);
    QCOMPARE(m_w->notifier.messages[0], QStringLiteral("Exported 2 rows to\n") + target);
    const QStringList lines =
        QString::fromUtf8(fixtures::readFile(target)).split(QStringLiteral("\r\n"));
    QCOMPARE(lines.size(), 4); // the header, two rows and the end of the last line
    QVERIFY(lines[0].startsWith(QStringLiteral("\"FileName\"\t\"Title\"\t")));
    TrackListView* list = (*m_w)->shownList();
    QVERIFY(lines[1].startsWith(QLatin1Char('"') + list->model()->cell(0, 0) + QLatin1Char('"')));
    QVERIFY(lines[2].startsWith(QLatin1Char('"') + list->model()->cell(2, 0) + QLatin1Char('"')));
    QVERIFY((*m_w)->isIdle());
}

void ShellCommandsTest::exportCancelledWritesNothing() {
    // Without the prompt the file dialog is the first one to appear; with the default setting the
    // options would come before it, and the answer below waits for a QFileDialog.
    openWith([](AppSettings& s) { s.m_v1Export.prompt = false; });
    clickRow((*m_w)->shownList(), 0);
    onNextDialog<QFileDialog>([](QFileDialog* files) { files->reject(); });
    (*m_w)->runCommand(Command::ExportData);
    QVERIFY(!QFile::exists(file(QStringLiteral("Mp3 ID3v1.1 List.txt"))));
    // Cancelling is the user's own choice, so it is reported neither as a success nor as a
    // failure.
    QVERIFY(m_w->notifier.messages.isEmpty());
    QVERIFY((*m_w)->isIdle());
}

QTEST_MAIN(ShellCommandsTest)
#include "ShellCommandsTest.moc"
