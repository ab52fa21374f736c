// SPDX-License-Identifier: GPL-3.0-or-later
#include "GuiTestSupport.h"
#include "core/batch/UndoJournal.h"
#include "core/settings/Settings.h"
#include "gui/pages/Id3v1Page.h"
#include "support/TrashHome.h"

#include <QDir>

using namespace guitest;

// Every kind of long work the window runs: while it runs, a command that cannot run is
// greyed and Exit is not; Exit closes the window once the work has stopped, and a window
// shown again stays open through its next load.
class CloseDuringWorkTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void exitWaitsForTheWorkThenCloses_data();
    void exitWaitsForTheWorkThenCloses();

private:
    // Starts the work of this kind and returns once it runs.
    void start(const QString& kind);
    MainWindow* window() const { return m_w->window.get(); }

    // The window uses the folders of the other members, so cleanup() destroys it first and the
    // trash folder last. m_music is only a path inside the trash's work folder and owns nothing.
    std::unique_ptr<TrashHome> m_trash;
    QString m_music;
    std::unique_ptr<fixtures::TempDir> m_dir;
    std::unique_ptr<Window> m_w;
};

void CloseDuringWorkTest::init() {
    m_trash = std::make_unique<TrashHome>();
    m_dir = std::make_unique<fixtures::TempDir>();
    // Beside the trash, so that a delete moves the files there.
    m_music = m_trash->workDir() + QStringLiteral("/music");
    const QString music = m_music;
    QDir().mkpath(music);
    const auto tag = v1("Title", "Artist", "Album", "2000", 1);
    // Names run from 000.mp3 to 299.mp3. The work has to be still running when the test looks at
    // the window right after start(), so a much smaller folder could make the isIdle() check fail.
    for (int i = 0; i < 300; ++i)
        writeMp3(QStringLiteral("%1/%2.mp3").arg(music).arg(i, 3, 10, QLatin1Char('0')), &tag, 1);
    setUndoJournalFolder(m_dir->file(QStringLiteral("journal")));
    m_w = std::make_unique<Window>();
}

// The journal folder is a setting of the whole process, so it is reset here, after the window is
// gone and before its folder is removed.
void CloseDuringWorkTest::cleanup() {
    m_w.reset();
    setUndoJournalFolder(QString());
    m_dir.reset();
    m_trash.reset();
}

void CloseDuringWorkTest::exitWaitsForTheWorkThenCloses_data() {
    QTest::addColumn<QString>("kind");
    // Each name must match a branch of start(). A name without one would start no work, and the
    // first isIdle() check would fail.
    for (const char* kind : {"load", "batch", "delete", "export", "undo", "preview"})
        QTest::newRow(kind) << QString::fromLatin1(kind);
}

void CloseDuringWorkTest::start(const QString& kind) {
    const QString settings = m_dir->file(QStringLiteral("brl.ini"));
    const QString music = m_music;
    if (kind == QLatin1String("load")) {
        // Opened without a folder, so that Refresh starts the only load and start() returns while
        // it runs.
        m_w->open(settings);
        window()->settings().m_currentFolder = music;
        window()->runCommand(Command::Refresh);
        return;
    }
    m_w->open(settings, music);
    window()->runCommand(Command::SelectAllFiles);
    // Both kinds run the same command; m_preview alone decides between them.
    if (kind == QLatin1String("batch") || kind == QLatin1String("preview")) {
        window()->settings().m_preview = kind == QLatin1String("preview");
        window()->runCommand(Command::CleanFilenames);
    } else if (kind == QLatin1String("delete")) {
        // The answer is prepared first because the question comes up while runCommand() is still
        // running.
        answerNextBox(QMessageBox::Yes);
        window()->runCommand(Command::DeleteFile);
    } else if (kind == QLatin1String("export")) {
        window()->settings().m_v1Export.prompt = false;
        const QString target = m_dir->file(QStringLiteral("list.txt"));
        // The path is captured by value, so the handler does not depend on the local variable. The
        // cast is needed because QFileDialog::accept() is protected, while QDialog::accept() is
        // public.
        onNextDialog<QFileDialog>([target](QFileDialog* dialog) {
            typeIntoFileDialog(dialog, target);
            static_cast<QDialog*>(dialog)->accept();
        });
        window()->runCommand(Command::ExportData);
    } else if (kind == QLatin1String("undo")) {
        // setText() does not emit textEdited, which Qt keeps for edits by the user, so the signal
        // is sent by hand. The batch then leaves something for Undo to take back.
        auto* title =
            qobject_cast<QLineEdit*>(window()->id3v1Page()->fieldControl(TagField::Title));
        title->setText(QStringLiteral("Changed"));
        Q_EMIT title->textEdited(title->text());
        QVERIFY(m_w->runBatch(Command::WriteTags));
        answerNextBox(QMessageBox::Yes);
        window()->runCommand(Command::Undo);
    }
}

void CloseDuringWorkTest::exitWaitsForTheWorkThenCloses() {
    QFETCH(QString, kind);
    start(kind);
    // A failed QVERIFY in start() returns from that helper only, so the failure has to be checked
    // here.
    if (QTest::currentTestFailed())
        return;
    QVERIFY(!window()->isIdle());
    for (Command greyed : {Command::Refresh, Command::WriteTags, Command::Undo})
        QVERIFY(!window()->action(greyed)->isEnabled());
    QVERIFY(window()->action(Command::Exit)->isEnabled());
    window()->action(Command::Exit)->trigger();
    QTRY_VERIFY_WITH_TIMEOUT(!window()->isVisible(), 30000);
    QTRY_VERIFY_WITH_TIMEOUT(window()->isIdle(), 30000);
    QVERIFY(window()->action(Command::Refresh)->isEnabled());

    // The close that waited is done with: the next load leaves the window open.
    QSignalSpy loaded(window(), &MainWindow::loadFinished);
    window()->show();
    window()->settings().m_currentFolder = m_music;
    window()->runCommand(Command::Refresh);
    QVERIFY(loaded.wait(30000));
    // Runs the event loop a little longer, so that a close queued at the end of the load would
    // show.
    QTest::qWait(50);
    QVERIFY(window()->isVisible());
}

QTEST_MAIN(CloseDuringWorkTest)
#include "CloseDuringWorkTest.moc"
