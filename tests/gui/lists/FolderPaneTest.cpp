// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/lists/FolderPane.h"

#include "GuiTestSupport.h"
#include "core/settings/IniFile.h"
#include "core/tags/Id3v1.h"
#include "gui/commands/FilterCommands.h"
#include "gui/controls/StatusDisplay.h"
#include "gui/lists/FilterLine.h"
#include "gui/pages/Id3v1Page.h"
#include "support/FilterCases.h"
#include "support/FolderSnapshot.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QTreeView>

using namespace guitest;

// The folder pane as a user works with it: View > Folders shows it and the window keeps
// the choice; choosing a folder shows its files, with the box those of its subfolders
// too, together with the filter; Select All and a write then reach only those files; a new
// load chooses the top again. The files are the samples of the filter language's cases,
// below a music folder loaded with its subfolders.
class FolderPaneTest : public FolderWindowTest {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup() { closeWindow(); }
    void viewFoldersShowsThePaneAndTheWindowKeepsIt();
    void aFolderShowsItsFilesAloneOrWithItsSubfolders();
    void theFolderAndTheFilterBothHold();
    void selectAllThenWriteChangesOnlyTheFolderFiles();
    void aNewLoadChoosesTheTopAgain();

private:
    QString music() const { return m_dir->file(QStringLiteral("music")); }
    FolderPane* pane() const { return (*m_w)->folderPane(); }
    TrackListView* list() const { return (*m_w)->id3v1List(); }
    // Clicks the folder (a path below the music folder; empty for the top) in the tree.
    void chooseFolder(const QString& below);
    void tickSubfolders(bool on);
    void typeFilter(const QString& text);
    // The file names a list shows, sorted.
    QStringList shownNames(TrackList which = TrackList::Id3v1) const;
    QString status() const { return (*m_w)->statusDisplay()->statusLine(); }
};

void FolderPaneTest::init() {
    newFolder();
    for (int i = 0; i < filtercases::samples().size(); ++i) {
        const filtercases::Sample& s = filtercases::samples()[i];
        auto tag = v1("", "", "", s.year, s.track);
        tag.title = QString::fromUtf8(s.title).toLatin1();
        tag.artist = QString::fromUtf8(s.artist).toLatin1();
        writeMp3(filtercases::samplePath(music(), i), &tag);
    }
    fixtures::writeFile(m_dir->file(QStringLiteral("brl.ini")), "[OpenDlg]\nRecursesubdir=1\n");
    m_w = std::make_unique<Window>();
    m_w->open(m_dir->file(QStringLiteral("brl.ini")), music());
    QCOMPARE(list()->model()->rowCount(), 5);
    if (pane()->isHidden())
        (*m_w)->runCommand(Command::ViewFolders);
    QVERIFY(pane()->isVisible());
}

void FolderPaneTest::chooseFolder(const QString& below) {
    const QString path = below.isEmpty() ? music() : music() + QLatin1Char('/') + below;
    const int folder = pane()->tree().find(path);
    QVERIFY2(folder >= 0, qPrintable(path));
    QTreeView* view = pane()->treeView();
    QModelIndex index = view->model()->index(0, 0);
    // Opened down to the folder, then clicked as a user does.
    QList<int> chain;
    for (int f = folder; f > 0; f = pane()->tree().folder(f).parent)
        chain.prepend(pane()->tree().folder(f).row);
    for (int row : chain) {
        view->expand(index);
        index = view->model()->index(row, 0, index);
    }
    view->scrollTo(index);
    // The rows opened just now are laid out later.
    QTRY_COMPARE(view->indexAt(view->visualRect(index).center()), index);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(index).center());
    QCOMPARE(pane()->chosenFolder(), folder);
}

void FolderPaneTest::tickSubfolders(bool on) {
    QCheckBox* box = pane()->subfoldersBox();
    if (box->isChecked() != on)
        QTest::mouseClick(box, Qt::LeftButton);
    QCOMPARE(box->isChecked(), on);
}

void FolderPaneTest::typeFilter(const QString& text) {
    QLineEdit* edit = (*m_w)->filterLine()->edit();
    edit->setFocus();
    edit->selectAll();
    if (text.isEmpty())
        QTest::keyClick(edit, Qt::Key_Backspace);
    else
        QTest::keyClicks(edit, text);
    QTRY_VERIFY(!(*m_w)->filterCommands()->isFiltering());
}

QStringList FolderPaneTest::shownNames(TrackList which) const {
    TrackListView* each = (*m_w)->list(which);
    QStringList names;
    for (int row = 0; row < each->model()->rowCount(); ++row)
        names.append(each->model()->cell(row, 0));
    names.sort();
    return names;
}

void FolderPaneTest::viewFoldersShowsThePaneAndTheWindowKeepsIt() {
    QAction* item = (*m_w)->action(Command::ViewFolders);
    QVERIFY(item->isCheckable());
    QVERIFY(item->isChecked());
    QVERIFY(!pane()->treeView()->accessibleName().isEmpty());
    QVERIFY(!pane()->subfoldersBox()->accessibleName().isEmpty());
    // The top, with every file, and its subfolders with their counts.
    QTreeView* view = pane()->treeView();
    const QModelIndex top = view->model()->index(0, 0);
    QCOMPARE(view->model()->data(view->model()->index(0, 1)).toString(), QStringLiteral("5"));
    QStringList names;
    for (int row = 0; row < view->model()->rowCount(top); ++row)
        names.append(view->model()->index(row, 0, top).data().toString());
    QCOMPARE(names, (QStringList{"ABBA", "Björk", "Live", "misc", "Sigur Ros"}));

    (*m_w)->runCommand(Command::ViewFolders);
    QVERIFY(pane()->isHidden());
    QVERIFY(!item->isChecked());
    (*m_w)->runCommand(Command::ViewFolders);
    m_w->window->close();
    IniFile file;
    QVERIFY(file.read(m_dir->file(QStringLiteral("brl.ini"))));
    QCOMPARE(file.value("Preferences", "bShowFolders", {}), QStringLiteral("1"));
    // A new window on the same settings shows the pane at once.
    Window again;
    again.open(m_dir->file(QStringLiteral("brl.ini")), music());
    QVERIFY(again->folderPane()->isVisible());
    QVERIFY(again->action(Command::ViewFolders)->isChecked());
}

void FolderPaneTest::aFolderShowsItsFilesAloneOrWithItsSubfolders() {
    tickSubfolders(false);
    chooseFolder(QStringLiteral("Björk"));
    QVERIFY(shownNames().isEmpty()); // its file lies in Homogenic
    QCOMPARE(status(), filterCountText(0, 5));
    tickSubfolders(true);
    QCOMPARE(shownNames(), QStringList{QStringLiteral("Björk - Jóga.mp3")});
    QCOMPARE(shownNames(TrackList::Id3v2), shownNames());
    QCOMPARE(status(), filterCountText(1, 5));
    chooseFolder(QStringLiteral("Sigur Ros/Takk"));
    QCOMPARE(shownNames(), QStringList{QStringLiteral("Sigur Rós - Hoppípolla.mp3")});
    chooseFolder(QStringLiteral("ABBA"));
    QCOMPARE(shownNames(), QStringList{QStringLiteral("abba - waterloo.mp3")});
    // The top shows every file, with the box or without it.
    tickSubfolders(false);
    chooseFolder(QString());
    QCOMPARE(shownNames().size(), 5);
    QCOMPARE(status(), QStringLiteral("Status: 5 Files"));
    // A hidden pane hides nothing.
    chooseFolder(QStringLiteral("Live"));
    QCOMPARE(shownNames().size(), 1);
    (*m_w)->runCommand(Command::ViewFolders);
    QCOMPARE(shownNames().size(), 5);
    (*m_w)->runCommand(Command::ViewFolders);
    QCOMPARE(shownNames(), QStringList{QStringLiteral("THE END.mp3")});
}

void FolderPaneTest::theFolderAndTheFilterBothHold() {
    tickSubfolders(true);
    typeFilter(QStringLiteral("year:1970..1979"));
    QCOMPARE(shownNames(), (QStringList{"THE END.mp3", "abba - waterloo.mp3"}));
    chooseFolder(QStringLiteral("ABBA"));
    QCOMPARE(shownNames(), QStringList{QStringLiteral("abba - waterloo.mp3")});
    QCOMPARE(status(), filterCountText(1, 5));
    chooseFolder(QStringLiteral("Björk"));
    QVERIFY(shownNames().isEmpty());
    // A letter typed at the end of the word narrows what the filter found, not what the
    // folder shows: the top then brings every file the longer word finds.
    typeFilter(QStringLiteral("o"));
    QCOMPARE(shownNames(), QStringList{QStringLiteral("Björk - Jóga.mp3")});
    chooseFolder(QStringLiteral("ABBA"));
    typeFilter(QStringLiteral("oo"));
    QCOMPARE(shownNames(), QStringList{QStringLiteral("abba - waterloo.mp3")});
    chooseFolder(QString());
    QCOMPARE(shownNames(), (QStringList{"THE END.mp3", "abba - waterloo.mp3"}));
    // The filter emptied, the folder alone.
    chooseFolder(QStringLiteral("misc"));
    QCOMPARE(shownNames(), QStringList{});
    typeFilter(QString());
    QCOMPARE(shownNames(), QStringList{QStringLiteral("untitled.mp3")});
    QCOMPARE(status(), filterCountText(1, 5));
}

void FolderPaneTest::selectAllThenWriteChangesOnlyTheFolderFiles() {
    tickSubfolders(true);
    chooseFolder(QStringLiteral("Sigur Ros"));
    typeFilter(QStringLiteral("-year:2006.."));
    (*m_w)->runCommand(Command::SelectAllFiles);
    QCOMPARE(list()->selectedRows().size(), 1);
    const FolderSnapshot before = snapshotFolder(music());
    QVERIFY(m_w->writeOneField(TagField::Comment, QStringLiteral("takk")));
    QCOMPARE(status(), QStringLiteral("Status: Mass Tagged 1 of 1 Files"));

    // Read back from disk: the folder's file has the comment, the others every byte.
    const FolderSnapshot after = snapshotFolder(music());
    for (int i = 0; i < filtercases::samples().size(); ++i) {
        const QString path = filtercases::samplePath(music(), i);
        const QString relative = path.mid(music().size() + 1);
        if (i == 2)
            QCOMPARE(id3v1::readTag(path).comment, QStringLiteral("takk"));
        else
            QVERIFY2(after.value(relative) == before.value(relative), qPrintable(relative));
    }
    // The pane still has the folder chosen, with the counts of the files after the write.
    QCOMPARE(pane()->tree().folder(pane()->chosenFolder()).path,
             music() + QStringLiteral("/Sigur Ros"));
    QCOMPARE(shownNames(), QStringList{QStringLiteral("Sigur Rós - Hoppípolla.mp3")});
}

void FolderPaneTest::aNewLoadChoosesTheTopAgain() {
    chooseFolder(QStringLiteral("ABBA"));
    QCOMPARE(shownNames().size(), 1);
    QSignalSpy loaded(m_w->window.get(), &MainWindow::loadFinished);
    (*m_w)->runCommand(Command::Refresh);
    QVERIFY(loaded.wait(30000));
    QCOMPARE(pane()->chosenFolder(), 0);
    QCOMPARE(pane()->treeView()->currentIndex().data().toString(), QStringLiteral("music"));
    QCOMPARE(shownNames().size(), 5);
    QCOMPARE(status(), QStringLiteral("Status: 5 Files"));
}

QTEST_MAIN(FolderPaneTest)
#include "FolderPaneTest.moc"
