// SPDX-License-Identifier: GPL-3.0-or-later
#include "GuiTestSupport.h"
#include "core/settings/IniFile.h"
#include "core/tags/ListColumns.h"
#include "core/text/Id3v1CodePage.h"
#include "gui/commands/FolderCommands.h"
#include "gui/controls/FormatChooser.h"
#include "gui/controls/StatusDisplay.h"
#include "gui/lists/TrackListView.h"
#include "gui/pages/Id3v1Page.h"
#include "gui/pages/Id3v2Page.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QTabWidget>

using namespace guitest;

// What the window leaves in its settings file when it closes and finds there when it
// opens again. Every window here reads and writes a file in a temporary folder.
class SettingsRestoreTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void firstRunWritesTheDefaults();
    void closingAndReopeningRestoresTheState();
    void autoLoadListsTheLastFolderAtStart();
    void escapeStopsALoadAndTheFilesReadSoFarAreListed();
    void id3v1TagsAreReadInTheCodePageOfTheSettings();
    // The code page is the program's own; the next test starts from the default.
    void cleanup() { id3v1text::setCodePage(QStringLiteral("windows-1252")); }
};

// The inner scope closes and destroys the window before the file is read, so the checks see what
// is on disk and not what the window holds in memory.
void SettingsRestoreTest::firstRunWritesTheDefaults() {
    fixtures::TempDir dir;
    const QString ini = dir.file("conf/brl.ini");
    {
        Window w;
        w.open(ini);
        QCOMPARE(w->currentTab(), 0);
        for (TagField field : kTagFields)
            QVERIFY(w->id3v1Page()->fieldCheck(field)->isChecked());
        QVERIFY(!w->formats()->isInUse(FormatKind::Filename));
        QCOMPARE(w->formats()->formats(FormatKind::Filename), QStringList{"<Artist> - <Title>"});
        w->close();
    }
    IniFile file;
    QVERIFY(file.read(ini));
    QCOMPARE(file.value("CurrentTab", "nTab", {}), QStringLiteral("0"));
    // Nine characters take in the comma after the fourth number, so "0,22,1,2," matches but an
    // order going on with 24 in that place does not.
    QCOMPARE(file.value("ID3v1ColOrder", "ColOrder", {}).left(9), QStringLiteral("0,22,1,2,"));
    QCOMPARE(file.value("ID3v2ColOrder", "ColOrder", {}).left(9), QStringLiteral("0,24,1,2,"));
    QCOMPARE(file.value("TagBoxes", "Year1", {}), QStringLiteral("1"));
    // Without a default, value() returns an optional, so this asks only that the key exists,
    // whatever it holds.
    QVERIFY(file.value("Version 1.2", "x1").has_value());
}

void SettingsRestoreTest::closingAndReopeningRestoresTheState() {
    fixtures::TempDir dir;
    const QString ini = dir.file("brl.ini");
    QList<int> order;
    int titleWidth = 0;
    QRect placement;
    {
        Window w;
        w.open(ini);
        QHeaderView* header = w->id3v1List()->table()->horizontalHeader();
        // moveSection() takes visual positions, so column 3 is first looked up where it stands now
        // and then moved to position 2. resizeSection() below takes the column's own number and is
        // not affected by the move.
        header->moveSection(header->visualIndex(3), 2);
        header->resizeSection(1, 217);
        order = w->id3v1List()->columnOrder();
        // Read back from the header instead of assuming 217, so the second window is compared with
        // the width that really applied. The column order is taken from the view in the same way.
        titleWidth = header->sectionSize(1);
        // A click toggles the box, so this turns Year off on the ID3v2 page only. The ID3v1 page
        // must still have it on after reopening.
        QTest::mouseClick(w->id3v2Page()->fieldCheck(TagField::Year), Qt::LeftButton);
        QTest::mouseClick(w->formats()->useBox(FormatKind::Directory), Qt::LeftButton);
        w->runCommand(Command::ViewID3v2);
        w->setGeometry(QRect(40, 50, 900, 640));
        // Taken from the window after the resize, and only its size is compared later; the
        // position is not checked.
        placement = w->normalGeometry();
        w->close();
    }
    // A second window on the same file knows nothing of the first, so all it shows here came
    // through the settings.
    Window w;
    w.open(ini);
    QCOMPARE(w->currentTab(), 1);
    QCOMPARE(w->findChild<QTabWidget*>("tabControl")->currentIndex(), 1);
    QCOMPARE(w->id3v1List()->columnOrder(), order);
    QCOMPARE(w->id3v1List()->table()->horizontalHeader()->sectionSize(1), titleWidth);
    QVERIFY(!w->id3v2Page()->fieldCheck(TagField::Year)->isChecked());
    // An unchecked field must also come back disabled, and a format in use must come back enabled,
    // so the controls follow the restored boxes.
    QVERIFY(!w->id3v2Page()->fieldControl(TagField::Year)->isEnabled());
    QVERIFY(w->id3v1Page()->fieldCheck(TagField::Year)->isChecked());
    QVERIFY(w->formats()->isInUse(FormatKind::Directory));
    QVERIFY(w->formats()->formatList(FormatKind::Directory)->isEnabled());
    QCOMPARE(w->normalGeometry().size(), placement.size());
}

void SettingsRestoreTest::autoLoadListsTheLastFolderAtStart() {
    fixtures::TempDir dir;
    writeMp3(dir.file("music/one.mp3"));
    writeMp3(dir.file("music/two.mp3"));
    fixtures::writeFile(dir.file("brl.ini"),
                        "[OpenDlg]\nInitialPath=" + dir.file("music").toUtf8() +
                            "\n[Preferences]\nbAutoLoad=1\n");
    Window w;
    // The options name only the settings file. The folder to load has to come from InitialPath,
    // and bAutoLoad=1 is what asks for it.
    StartupOptions options;
    options.settingsFile = dir.file("brl.ini");
    // The window is built by hand so that the spy can be connected between its construction and
    // show().
    w.window = std::make_unique<MainWindow>(options, &w.notifier);
    QSignalSpy done(w.window.get(), &MainWindow::loadFinished);
    w->show();
    QVERIFY(done.wait(30000));
    QCOMPARE(w->id3v1List()->model()->rowCount(), 2);
    QCOMPARE(w->settings().m_currentFolder, dir.file("music"));
}

void SettingsRestoreTest::escapeStopsALoadAndTheFilesReadSoFarAreListed() {
    fixtures::TempDir dir;
    // The load has to be still running when Escape arrives, so the folder holds many files,
    // 0000.mp3 to 1499.mp3.
    const int total = 1500;
    for (int i = 0; i < total; ++i)
        writeMp3(dir.file(QStringLiteral("many/%1.mp3").arg(i, 4, 10, QLatin1Char('0'))), nullptr,
                 1);
    Window w;
    w.open(dir.file("brl.ini"));
    w->activateWindow();
    // The key press has to reach an active window.
    QVERIFY(QTest::qWaitForWindowActive(w.window.get()));
    QSignalSpy done(w.window.get(), &MainWindow::loadFinished);
    w->folderCommands()->loadFolder(dir.file("many"));
    QVERIFY(!w->isIdle());
    // Commands are refused while the load runs.
    w->runCommand(Command::WriteTags);
    // Sent without returning to the event loop on purpose of timing: the load has just begun and
    // cannot have listed all files yet.
    QTest::keyClick(w.window.get(), Qt::Key_Escape);
    // loadFinished also comes for a load that was stopped, so the same signal ends the wait.
    QVERIFY(done.wait(30000));
    // How many files were read depends on timing, so the test asks only for fewer than all and for
    // the same number in both lists. The status text is built from this number; %L writes it in
    // the style of the default locale.
    const int listed = w->id3v1List()->model()->rowCount();
    QVERIFY(listed < total);
    QCOMPARE(w->id3v2List()->model()->rowCount(), listed);
    // The status says the load stopped, not that the folder holds only these files.
    QCOMPARE(w->statusDisplay()->statusLine(),
             QStringLiteral("Stopped: %L1 of %L2 Files").arg(listed).arg(total));
    QVERIFY(w->isIdle());
    // Neither the refused command nor the stopped load may give a message, and Escape must not
    // close the window.
    QVERIFY(w.notifier.messages.isEmpty());
    QVERIFY(w->isVisible());
}

void SettingsRestoreTest::id3v1TagsAreReadInTheCodePageOfTheSettings() {
    fixtures::TempDir dir;
    IniFile settings;
    settings.setValue(QStringLiteral("Preferences"), QStringLiteral("v1codepage"),
                      QStringLiteral("windows-1251"));
    // Written before the window opens, since the code page has to be known when the tags are read.
    QVERIFY(settings.write(dir.file("brl.ini")));
    // "Кукушка" as a Russian tagger wrote it: Windows-1251 bytes in the ID3v1 title.
    const QString path = dir.file("a.mp3");
    writeMp3(path);
    // An ID3v1 tag is 128 bytes: "TAG" at offset 0, then the title at offset 3. Seven bytes
    // replace seven, so the length stays right and the rest of the title stays zero.
    QByteArray tag(128, '\0');
    tag.replace(0, 3, "TAG");
    tag.replace(3, 7, "\xca\xf3\xea\xf3\xf8\xea\xe0");
    QFile file(path);
    // Appended, because ID3v1 is looked for in the last 128 bytes of a file.
    QVERIFY(file.open(QIODevice::Append));
    file.write(tag);
    // Closing writes out the buffered bytes before the window reads the file.
    file.close();

    Window w;
    w.open(dir.file("brl.ini"), dir.path());
    // The byte 0xCA is U+041A in Windows-1251 but U+00CA in Windows-1252, so reading with the
    // default code page would fail here.
    QCOMPARE(w->id3v1List()->model()->cell(0, Id3v1Column::Title),
             QStringLiteral("\u041a\u0443\u043a\u0443\u0448\u043a\u0430"));
    QVERIFY(w.notifier.messages.isEmpty());
}

QTEST_MAIN(SettingsRestoreTest)
#include "SettingsRestoreTest.moc"
