// SPDX-License-Identifier: GPL-3.0-or-later
#include "GuiTestSupport.h"
#include "gui/app/StartupOptions.h"
#include "gui/pages/Id3v1Page.h"

#include <QDir>
#include <QLineEdit>

using namespace guitest;

// How a desktop starts the program: "Open With" on a folder or on MP3 files (`%F`).
class DesktopLaunchTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Qt Test calls the _data function first and then runs the test of the same name once for each
    // row.
    void argumentsNameTheFolderAndTheCurrentFile_data();
    void argumentsNameTheFolderAndTheCurrentFile();
    void aFileOpensItsFolderWithTheFileCurrent();
    void theWindowShowsTheProgramsIcon();
    void theJournalOptionNamesTheUndoJournal();
};

void DesktopLaunchTest::argumentsNameTheFolderAndTheCurrentFile_data() {
    QTest::addColumn<QStringList>("arguments"); // relative to a folder holding a/, b/ and c/
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("currentFile");
    QTest::addColumn<QStringList>("leftOut");
    // A folder alone gives no current file, so that column is empty.
    QTest::newRow("folder") << QStringList{"a"} << "a"
                            << "" << QStringList{};
    QTest::newRow("file") << QStringList{"a/2.mp3"} << "a"
                          << "a/2.mp3" << QStringList{};
    // Both files lie in a/, so nothing is left out, and the order of the arguments picks 2.mp3
    // over 1.mp3.
    QTest::newRow("files of one folder, the first current")
        << QStringList{"a/2.mp3", "a/1.mp3"} << "a"
        << "a/2.mp3" << QStringList{};
    QTest::newRow("a folder and a file in it") << QStringList{"a", "a/1.mp3"} << "a"
                                               << "a/1.mp3" << QStringList{};
    // The lists show one folder: the first opens, the others are named as left out.
    QTest::newRow("files of two folders") << QStringList{"a/1.mp3", "b/3.mp3", "a/2.mp3"} << "a"
                                          << "a/1.mp3" << QStringList{"b"};
    // The first argument settles the folder, b. The file b/3.mp3 becomes current although a stands
    // before it, and a and c are left out in the order they were given.
    QTest::newRow("three folders") << QStringList{"b", "a", "b/3.mp3", "c"} << "b"
                                   << "b/3.mp3" << QStringList{"a", "c"};
}

void DesktopLaunchTest::argumentsNameTheFolderAndTheCurrentFile() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, folder);
    QFETCH(QString, currentFile);
    QFETCH(QStringList, leftOut);
    fixtures::TempDir dir;
    // The arguments name real files and folders, since each row is resolved below this temporary
    // folder.
    for (const char* name : {"a/1.mp3", "a/2.mp3", "b/3.mp3", "c/4.mp3"})
        writeMp3(dir.file(name));
    // The first entry is the program's name, as in argv, and is not a path to open.
    QStringList argv{QStringLiteral("quorvel")};
    for (const QString& argument : arguments)
        argv.append(dir.file(argument));

    const StartupOptions options = StartupOptions::parse(argv);
    QVERIFY(options.error.isEmpty());
    QCOMPARE(options.folder, QDir::cleanPath(dir.file(folder)));
    // An empty expectation is compared as an empty string and not turned into a path below the
    // folder.
    QCOMPARE(options.currentFile, currentFile.isEmpty() ? QString() : dir.file(currentFile));
    QStringList leftOutPaths;
    // This folder hides the fetched one inside the loop; the expected paths are cleaned in the
    // same way as the opened folder above. The comparison after the loop also checks their order.
    for (const QString& folder : leftOut)
        leftOutPaths.append(QDir::cleanPath(dir.file(folder)));
    QCOMPARE(options.leftOut, leftOutPaths);
}

void DesktopLaunchTest::aFileOpensItsFolderWithTheFileCurrent() {
    fixtures::TempDir dir;
    const auto first = v1("First", "Artist", "Album", "2001");
    const auto middle = v1("Middle", "Artist", "Album", "2002");
    const auto last = v1("Last", "Artist", "Album", "2003");
    writeMp3(dir.file("music/1.mp3"), &first);
    writeMp3(dir.file("music/2.mp3"), &middle);
    writeMp3(dir.file("music/3.mp3"), &last);

    RecordingNotifier notifier;
    // --settings takes the argument after it as its value, so only the MP3 file is left as a path
    // to open. The settings file lies in the temporary folder, which keeps the user's own settings
    // out of the test.
    StartupOptions options =
        StartupOptions::parse({QStringLiteral("quorvel"), QStringLiteral("--settings"),
                               dir.file("brl.ini"), dir.file("music/2.mp3")});
    MainWindow window(options, &notifier);
    // The test never asks for a load itself: the startup options bring it about once the window is
    // shown, so the spy has to be listening before show().
    QSignalSpy loaded(&window, &MainWindow::loadFinished);
    window.show();
    QVERIFY(loaded.wait(30000));

    TrackListView* list = window.id3v1List();
    QCOMPARE(list->model()->rowCount(), 3);
    // The file is the middle one of three, so a list that simply made its first or last row
    // current would fail here.
    QCOMPARE(list->rowPath(list->m_currentRow), dir.file("music/2.mp3"));
    // The current row is also the only selected one, and the page below shows the tag of that
    // file.
    QCOMPARE(list->selectedRows(), QList<qsizetype>{list->m_currentRow});
    auto* title = window.id3v1Page()->findChild<QLineEdit*>(QStringLiteral("titleEdit"));
    QVERIFY(title);
    QCOMPARE(title->text(), QStringLiteral("Middle"));
    QVERIFY(notifier.messages.isEmpty());
}

void DesktopLaunchTest::theWindowShowsTheProgramsIcon() {
    fixtures::TempDir dir;
    Window w;
    w.open(dir.file("brl.ini"));
    // The sizes come from the icon the window really carries, so an icon that failed to load would
    // have none and fail both checks.
    const QList<QSize> sizes = w->windowIcon().availableSizes();
    QVERIFY(sizes.contains(QSize(16, 16)));
    QVERIFY(sizes.contains(QSize(256, 256)));
}

// --journal names the folder of the undo journal, as quorvel-cli's does, made absolute.
void DesktopLaunchTest::theJournalOptionNamesTheUndoJournal() {
    fixtures::TempDir dir;
    writeMp3(dir.file("a/1.mp3"));
    // The current folder belongs to the whole process, so it is kept here to be put back after
    // parsing.
    const QString back = QDir::currentPath();
    QVERIFY(QDir::setCurrent(dir.path()));
    // The relative paths are resolved against the current folder. "j/../undo/" must come out as
    // undo directly below it, without the detour through j, which is never created, and without
    // the slash at the end.
    const StartupOptions options =
        StartupOptions::parse({QStringLiteral("quorvel"), QStringLiteral("--journal"),
                               QStringLiteral("j/../undo/"), QStringLiteral("a")});
    // The option stands last with no value after it, which must be an error.
    const StartupOptions missing =
        StartupOptions::parse({QStringLiteral("quorvel"), QStringLiteral("--journal")});
    // An empty value after the equals sign must be an error too, although a folder follows.
    const StartupOptions empty = StartupOptions::parse(
        {QStringLiteral("quorvel"), QStringLiteral("--journal="), QStringLiteral("a")});
    // Put back before the comparisons, because a failing one returns at once and would leave later
    // tests in a folder that is being removed.
    QVERIFY(QDir::setCurrent(back));
    QCOMPARE(options.error, QString());
    QCOMPARE(options.journalFolder, dir.file("undo"));
    QCOMPARE(options.folder, dir.file("a"));
    QVERIFY(!missing.error.isEmpty());
    QVERIFY(!empty.error.isEmpty());
    // Without the option the journal folder stays empty.
    QCOMPARE(StartupOptions::parse({QStringLiteral("quorvel")}).journalFolder, QString());
}

QTEST_MAIN(DesktopLaunchTest)
#include "DesktopLaunchTest.moc"
