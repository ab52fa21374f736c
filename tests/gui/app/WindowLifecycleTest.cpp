// SPDX-License-Identifier: GPL-3.0-or-later
#include "GuiTestSupport.h"
#include "core/settings/Settings.h"
#include "gui/commands/FolderCommands.h"
#include "gui/controls/FolderDialog.h"
#include "gui/controls/StatusDisplay.h"
#include "gui/pages/Id3v1Page.h"

#include <QCheckBox>
#include <QMenuBar>

using namespace guitest;

// Starting, stopping and closing as a user does it (Esc, Exit, the folder dialog), and
// what the window tells a user about the folder it shows.
class WindowLifecycleTest : public FolderWindowTest {
    Q_OBJECT
private Q_SLOTS:
    // Qt Test runs init() before each test function and cleanup() after it, so every test gets a
    // new folder and no window is carried over from the test before.
    void init();
    void cleanup() { closeWindow(); }
    void escapeClosesAndSavesWhenNothingRuns();
    void escapeStopsALoadAndTheStatusSaysSo();
    void exitDuringALoadStopsItAndCloses();
    void aMissingFolderIsReported();
    void includeSubfoldersIsAnOptionOfTheDirectoryCommandAndTheMenu();
    void aboutGivesTheVersionAndTheLicence();
    void yearAndTrackKeepTheirWidthAsTheWindowGrows();
    void noControlsOverlapAtTheSmallestSize();

private:
    QString file(const QString& name) const { return m_dir->file(name); }
    void openIdle();
    // Reads brl.ini from the disk into a new AppSettings on each call, so a comparison with it
    // checks what was written and not what the window holds in memory.
    AppSettings saved() const {
        AppSettings settings;
        settings.load(file(QStringLiteral("brl.ini")));
        return settings;
    }
};

void WindowLifecycleTest::init() {
    newFolder();
    // Files 000.mp3 to 599.mp3; the number is padded to three digits with zeros. The tests below
    // compare with 600, so the two must change together.
    for (int i = 0; i < 600; ++i)
        writeMp3(file(QStringLiteral("%1.mp3").arg(i, 3, 10, QLatin1Char('0'))), nullptr, 1);
    // The one file below the top folder: a load without subfolders lists 600 files, one with them
    // 601.
    writeMp3(file(QStringLiteral("sub/deeper.mp3")));
}

// A window that has not loaded anything yet, with the test's folder as its current one.
void WindowLifecycleTest::openIdle() {
    openWindow(QStringLiteral("brl.ini"), false);
    (*m_w)->settings().m_currentFolder = m_dir->path();
    (*m_w)->activateWindow();
    // The Esc key can reach the window as a shortcut only while the window is active, so the tests
    // wait for that before they send keys.
    QVERIFY(QTest::qWaitForWindowActive(m_w->window.get()));
}

void WindowLifecycleTest::escapeClosesAndSavesWhenNothingRuns() {
    openWindow();
    QCOMPARE((*m_w)->windowTitle(), m_dir->path() + QStringLiteral(" - Quorvel Tag Editor"));
    (*m_w)->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_w->window.get()));
    (*m_w)->runCommand(Command::ViewID3v2);
    // The next line checks the window without waiting, so the close has to happen while the key
    // event is handled.
    QTest::keyClick(m_w->window.get(), Qt::Key_Escape);
    QVERIFY(!(*m_w)->isVisible());
    // Tabs count from 0, so after ViewID3v2 the saved tab is 1.
    QCOMPARE(saved().m_currentTab, 1);
    QCOMPARE(saved().m_currentFolder, m_dir->path());
}

void WindowLifecycleTest::escapeStopsALoadAndTheStatusSaysSo() {
    openIdle();
    // The spy records only signals emitted after it was made, so it has to exist before Refresh
    // starts the load.
    QSignalSpy loaded(m_w->window.get(), &MainWindow::loadFinished);
    (*m_w)->runCommand(Command::Refresh);
    // Sent right after Refresh, with no wait between the two, so that the key meets a load that is
    // still running.
    QTest::keyClick(m_w->window.get(), Qt::Key_Escape);
    // A load that was stopped must emit loadFinished as well; the 30 seconds are only the limit
    // for waiting.
    QVERIFY(loaded.wait(30000));
    QVERIFY((*m_w)->isVisible());
    // How many files were listed before the stop differs from run to run, so the checks below use
    // this count and not a fixed number.
    const qsizetype rows = (*m_w)->id3v1List()->model()->rowCount();
    // With all 600 rows present the load would have run to its end, and the test would show
    // nothing about stopping.
    QVERIFY(rows < 600);
    // %L1 and %L2 write the numbers as the locale does. With 120 rows listed the line reads
    // "Stopped: 120 of 600 Files": the total is that of the folder, not of the files read.
    QCOMPARE((*m_w)->statusDisplay()->statusLine(),
             QStringLiteral("Stopped: %L1 of %L2 Files").arg(rows).arg(600));
    // Both lists must hold the same files even when the load breaks off part of the way.
    QCOMPARE((*m_w)->id3v2List()->model()->rowCount(), rows);
    // Idle again, the next Esc closes.
    QTest::keyClick(m_w->window.get(), Qt::Key_Escape);
    QVERIFY(!(*m_w)->isVisible());
}

void WindowLifecycleTest::exitDuringALoadStopsItAndCloses() {
    openIdle();
    QSignalSpy loaded(m_w->window.get(), &MainWindow::loadFinished);
    (*m_w)->runCommand(Command::Refresh);
    // Makes sure the load is running when Exit comes; otherwise this would test only the plain
    // close of an idle window.
    QVERIFY(!(*m_w)->isIdle());
    (*m_w)->action(Command::Exit)->trigger();
    // The end of the load is awaited first. The window may still be visible when the signal
    // arrives, so the check after it is repeated while events are processed.
    QVERIFY(loaded.wait(30000));
    QTRY_VERIFY(!(*m_w)->isVisible());
    // Closing by way of a stopped load has to save the settings too.
    QCOMPARE(saved().m_currentFolder, m_dir->path());
}

void WindowLifecycleTest::aMissingFolderIsReported() {
    openIdle();
    const QString missing = file(QStringLiteral("gone"));
    (*m_w)->folderCommands()->loadFolder(missing);
    // Comparing the whole list of messages shows that there was exactly one. There is no wait
    // before it, so loadFolder() has to report the folder before it returns.
    QCOMPARE(
        m_w->notifier.messages,
        QStringList{
            QStringLiteral("The folder \"%1\" does not exist or is not a folder.").arg(missing)});
    // A refused folder must not leave the window busy, or later commands would find it loading.
    QVERIFY((*m_w)->isIdle());
}

void WindowLifecycleTest::includeSubfoldersIsAnOptionOfTheDirectoryCommandAndTheMenu() {
    openIdle();
    // Ticked in the folder dialog, the subfolders are listed too.
    const QString folder = m_dir->path();
    // Registered before the command that opens the dialog, because the dialog is answered while
    // that command is under way. The folder is captured by value for the later call.
    onNextDialog<FolderDialog>([folder](FolderDialog* dialog) {
        QVERIFY(dialog->subfoldersBox()->isVisible());
        QVERIFY(!dialog->subfoldersBox()->isChecked());
        dialog->subfoldersBox()->setChecked(true);
        typeIntoFileDialog(dialog, folder);
        // QDialog declares accept() public while QFileDialog makes it protected, hence the cast.
        // The call is virtual, so the dialog's own accept() still runs.
        static_cast<QDialog*>(dialog)->accept();
    });
    QSignalSpy loaded(m_w->window.get(), &MainWindow::loadFinished);
    (*m_w)->runCommand(Command::OpenDirectory);
    QVERIFY(loaded.wait(30000));
    // The 600 files of the folder and sub/deeper.mp3.
    QCOMPARE((*m_w)->id3v1List()->model()->rowCount(), 601);

    // The File menu shows the option and turns it off; the choice is saved.
    QAction* option = (*m_w)->action(Command::IncludeSubfolders);
    QMenu* fileMenu = (*m_w)->menuBar()->findChild<QMenu*>(QStringLiteral("fileMenu"));
    QVERIFY(fileMenu->actions().contains(option));
    QVERIFY(option->isCheckable());
    // Emitted by hand, so that whatever brings the entries up to date before the menu shows can
    // run without opening the menu.
    Q_EMIT fileMenu->aboutToShow();
    QVERIFY(option->isChecked());
    // Turned off, and on again as the start-up hint advises, it lists the folder anew.
    option->trigger();
    // The setting has to change within trigger() itself; the list follows only when the new load
    // has finished.
    QVERIFY(!(*m_w)->settings().m_recurse);
    // wait() returns true only for a signal that comes after the call, so the one spy serves for
    // each of the loads in turn.
    QVERIFY(loaded.wait(30000));
    QCOMPARE((*m_w)->id3v1List()->model()->rowCount(), 600);
    option->trigger();
    QVERIFY(loaded.wait(30000));
    QCOMPARE((*m_w)->id3v1List()->model()->rowCount(), 601);
    // The option goes off, on and off again in this test, so it ends switched off, which is what
    // the saved settings are checked for.
    option->trigger();
    QVERIFY(loaded.wait(30000));
    (*m_w)->close();
    QVERIFY(!saved().m_recurse);
}

void WindowLifecycleTest::aboutGivesTheVersionAndTheLicence() {
    openIdle();
    // Shared by the test and the handler, so the string stays valid for as long as either of them
    // holds it.
    auto text = std::make_shared<QString>();
    onNextDialog<QMessageBox>([text](QMessageBox* box) {
        *text = box->text();
        box->accept();
    });
    (*m_w)->runCommand(Command::About);
    // The preprocessor joins the two literals into one, which works only while QUORVEL_VERSION is
    // itself a string literal.
    QVERIFY(text->startsWith(QStringLiteral("Quorvel Tag Editor Version " QUORVEL_VERSION)));
    QVERIFY(text->contains(QLatin1String("GPL-3.0-or-later")));
}

void WindowLifecycleTest::yearAndTrackKeepTheirWidthAsTheWindowGrows() {
    openIdle();
    QList<QWidget*> fields;
    for (TagPage* page : (*m_w)->pages()) {
        fields.append(page->fieldControl(TagField::Year));
        fields.append(page->fieldControl(TagField::Track));
    }
    // Filled in the order of the fields, so the same index stands for the same control in both
    // lists.
    QList<int> before;
    for (QWidget* field : fields)
        before.append(field->width());
    const int titleBefore = (*m_w)->id3v1Page()->fieldControl(TagField::Title)->width();
    (*m_w)->resize((*m_w)->width() + 400, (*m_w)->height());
    // The Title field has to grow first, which proves that the layout took in the new width.
    // Without this wait the widths below could match merely because nothing had been laid out yet.
    QTRY_VERIFY((*m_w)->id3v1Page()->fieldControl(TagField::Title)->width() > titleBefore);
    for (int i = 0; i < fields.size(); ++i)
        QCOMPARE(fields[i]->width(), before[i]);
}

// The window cannot be made so small that the edit pages' controls run into each other:
// their labels, fields, boxes and buttons each keep a place of their own.
void WindowLifecycleTest::noControlsOverlapAtTheSmallestSize() {
    openIdle();
    (*m_w)->resize(1, 1);
    // A request for 1 by 1 is raised to the minimum size; the comparison is repeated until the
    // window has taken it on.
    QTRY_COMPARE((*m_w)->size(), (*m_w)->minimumSize());
    // The minimum may become larger than 767 by 576, but not smaller in either direction.
    QVERIFY((*m_w)->minimumWidth() >= 767 && (*m_w)->minimumHeight() >= 576);
    for (TagPage* page : (*m_w)->pages()) {
        // Pages of the tabs that are not current are hidden, and Qt lays out a widget when it is
        // shown, so each page is shown before its geometry is read.
        page->setVisible(true);
        QList<QWidget*> controls;
        // Only direct children are compared: their geometries share the page's coordinates, while
        // those of deeper widgets are relative to their own parents.
        for (QWidget* child : page->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (!child->isHidden())
                controls.append(child);
        }
        for (int i = 0; i < controls.size(); ++i) {
            QVERIFY2(page->rect().contains(controls[i]->geometry()),
                     qPrintable(controls[i]->objectName()));
            // Starting at i + 1 takes each pair once and never a control with itself; four
            // controls give six pairs.
            for (int j = i + 1; j < controls.size(); ++j) {
                // Controls may touch: one that covers x 0 to 9 does not intersect one that starts
                // at 10. A single shared pixel fails the test.
                QVERIFY2(!controls[i]->geometry().intersects(controls[j]->geometry()),
                         qPrintable(QStringLiteral("%1 / %2 on %3")
                                        .arg(controls[i]->metaObject()->className(),
                                             controls[j]->metaObject()->className(),
                                             page->metaObject()->className())));
            }
        }
    }
}

QTEST_MAIN(WindowLifecycleTest)
#include "WindowLifecycleTest.moc"
