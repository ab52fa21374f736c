// SPDX-License-Identifier: GPL-3.0-or-later
#include "GuiTestSupport.h"
#include "core/settings/Settings.h"
#include "gui/controls/FormatChooser.h"
#include "gui/controls/StatusDisplay.h"
#include "gui/formats/DirectoryFormatPage.h"
#include "gui/formats/FileRenamePage.h"
#include "gui/formats/FilenameFormatPage.h"
#include "gui/formats/FormatOptionsDialog.h"
#include "gui/pages/Id3v1Page.h"
#include "gui/preview/PreviewDialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>

using namespace guitest;

namespace {

// Ends each line with CR LF, the last one included: "a" and "b" give "a\r\nb\r\n".
QString iniText(const QStringList& lines) {
    return lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
}

// The dialog of this kind that the window shows, once it shows one; null when none came.
template <typename Dialog> Dialog* openDialog(MainWindow* window) {
    // This stays null if the wait runs out, which is why the result of qWaitFor() can be dropped
    // and callers check the pointer instead.
    Dialog* shown = nullptr;
    (void)QTest::qWaitFor(
        [&] {
            // findChildren() also returns hidden dialogs, such as one that was closed but not yet
            // deleted. The visibility test keeps those from being taken for the new one.
            for (Dialog* dialog : window->findChildren<Dialog*>()) {
                if (dialog->isVisible())
                    shown = dialog;
            }
            return shown != nullptr;
        },
        30000);
    return shown;
}

// Looks only at the folder itself, not below it. QDir sorts the names, so tests can compare the
// result with a fixed list.
QStringList namesIn(const QString& folder) {
    return QDir(folder).entryList({QStringLiteral("*.mp3"), QStringLiteral("*.MP3")}, QDir::Files,
                                  QDir::Name);
}

} // namespace

// Rename Files, Create Directory, Clean Filenames, Format Options, their preview and the
// in-place rename, driven as a user drives them on a folder made by each test.
class NamingCommandsTest : public FolderWindowTest {
    Q_OBJECT
private Q_SLOTS:
    // Qt Test runs init() before and cleanup() after each test, so no folder or window is shared.
    // The window is not opened here, because some tests must first write files or settings for it
    // to load.
    void init() { newFolder(); }
    void cleanup() { closeWindow(); }

    void formatOptionsStoresFormatsAndKeepsTheWindowInStep();
    void formatOptionsCancelChangesNothing();
    void storedFormatListButtons();
    void renameWithLeadZerosAndBitrate();
    void createDirectoryMovesUpAndRemovesEmptiedFolders();
    void createDirectoryAsksForTheDirectoryFormat();
    void cleanFilenamesWithoutPreview();
    void previewMarksConflictsAndAppliesOnlySafeRows();
    void previewOpensFormatOptionsAndPreviewsAgain();
    void writeTagsWithAFormatIsPreviewed();
    void inPlaceRenameRenamesOrRefuses();

private:
    // Replaces the whole ini file with these lines. Call it before openWindow(), as each test that
    // uses it does, so that the window starts with these settings.
    void writeIni(const QStringList& lines) {
        fixtures::writeFile(m_dir->file(QStringLiteral("brl.ini")), iniText(lines).toUtf8());
    }
    MainWindow* win() const { return m_w->window.get(); }
    void selectAll() { win()->runCommand(Command::SelectAllFiles); }
    // Applies the open preview and waits for the real run to end.
    void applyPreview(PreviewDialog* preview) {
        // The spy has to exist before the click, and wait() sees only signals that arrive while it
        // runs. The limit is 30 seconds.
        QSignalSpy done(win(), &MainWindow::batchFinished);
        QTest::mouseClick(preview->applyButton(), Qt::LeftButton);
        QVERIFY(done.wait(30000));
    }
    // Finds the row by its old name, so tests need not know the row order. An empty result means
    // the row is there without a mark, while "(no row)" means that the preview does not list the
    // file, so the two cannot be confused.
    QString markOf(PreviewDialog* preview, const QString& oldName) {
        QTableWidget* table = preview->table();
        for (int r = 0; r < table->rowCount(); ++r) {
            if (table->item(r, PreviewDialog::OldName)->text() == oldName)
                return table->item(r, PreviewDialog::Mark)->text();
        }
        return QStringLiteral("(no row)");
    }
};

// Follows formats from the dialog's pages through accept() into the window's chooser, and from
// there into the ini file once the window is closed. The later checks depend on the edits made in
// the earlier steps.
void NamingCommandsTest::formatOptionsStoresFormatsAndKeepsTheWindowInStep() {
    openWindow();
    QTest::mouseClick(win()->formats()->optionsButton(), Qt::LeftButton);
    auto* dialog = openDialog<FormatOptionsDialog>(win());
    QVERIFY(dialog);
    FilenameFormatPage* page = dialog->filenamePage();
    QCOMPARE(page->storedFormats(), QStringList{QStringLiteral("<Artist> - <Title>")});
    // The separator box shows its text whole, blanks and all, from its start.
    QLineEdit* separator =
        page->findChild<QComboBox*>(QStringLiteral("separatorCombo"))->lineEdit();
    QCOMPARE(separator->text(), QStringLiteral(" - "));
    QVERIFY(separator->width() >=
            separator->fontMetrics().horizontalAdvance(QStringLiteral("(-)")) * 2);
    // With the cursor at 0 the box is scrolled to its start, so the leading blank of " - " is in
    // view.
    QCOMPARE(separator->cursorPosition(), 0);

    // Shortcuts become placeholders as they are typed, and tick their boxes.
    QTest::mouseClick(page->findChild<QPushButton*>(QStringLiteral("emptyButton")), Qt::LeftButton);
    QVERIFY(!page->placeholderBox(0)->isChecked());
    // The text is sent key by key because the replacement has to happen during typing. The digit
    // is one more than the index of the box: "*6" ticks box 5 and "*2" ticks box 1. "*0" becomes
    // <Ignore> and leaves box 0 clear.
    QTest::keyClicks(page->editor(), QStringLiteral("*6. *2 *0"));
    QCOMPARE(page->editor()->text(), QStringLiteral("<Track>. <Title> <Ignore>"));
    QVERIFY(page->placeholderBox(5)->isChecked());
    QVERIFY(page->placeholderBox(1)->isChecked());
    QVERIFY(!page->placeholderBox(0)->isChecked());
    // Clearing a box takes its placeholder out again.
    QTest::mouseClick(page->placeholderBox(5), Qt::LeftButton);
    // Only the placeholder goes. The ". " typed after it is plain text and stays at the front.
    QCOMPARE(page->editor()->text(), QStringLiteral(". <Title> <Ignore>"));
    page->editor()->setText(QStringLiteral("<Track> of <Title>"));
    QTest::mouseClick(page->findChild<QPushButton*>(QStringLiteral("storeFormatButton")),
                      Qt::LeftButton);
    // A newly stored format goes to the top of the list, above the one that was there.
    QCOMPARE(page->storedFormats(), (QStringList{QStringLiteral("<Track> of <Title>"),
                                                 QStringLiteral("<Artist> - <Title>")}));
    // The same text in other letters is not stored twice.
    page->editor()->setText(QStringLiteral("<Track> OF <Title>"));
    // Storing a duplicate still returns true: the format counts as stored, but the list keeps its
    // two entries.
    QVERIFY(page->storeFormat());
    QCOMPARE(page->storedFormats().size(), 2);
    // Move up on the top entry puts it last.
    QTest::mouseClick(page->findChild<QPushButton*>(QStringLiteral("moveUpButton")),
                      Qt::LeftButton);
    // The list wraps round: moving entry 0 of 2 up makes it entry 1. The choice follows the moved
    // entry instead of staying on the top row.
    QCOMPARE(page->storedFormats().last(), QStringLiteral("<Track> of <Title>"));
    QCOMPARE(page->chosenFormat(), QStringLiteral("<Track> of <Title>"));

    // "*8" puts the file's own folder at the front of a directory format.
    DirectoryFormatPage* dirs = dialog->dirPage();
    dirs->editor()->clear();
    QTest::keyClicks(dirs->editor(), QStringLiteral("*1/*3/*8"));
    QCOMPARE(dirs->editor()->text(), QStringLiteral("<Current Folder>/<Artist>/<Album>/"));
    dirs->editor()->setText(QStringLiteral("<Current Folder>/<Year>/"));

    FileRenamePage* rename = dialog->renamePage();
    // The lead-zero field can be edited only while its box is ticked, so it has to be disabled
    // first and enabled after the click.
    QVERIFY(!rename->leadZero1Edit()->isEnabled());
    rename->leadZerosBox()->click();
    QVERIFY(rename->leadZero1Edit()->isEnabled());
    rename->leadZero2Edit()->setText(QStringLiteral("x"));
    rename->bitrateBox()->click();
    dialog->accept();
    QVERIFY(!dialog->isVisible());

    FormatChooser* chooser = win()->formats();
    // The chooser must show the new formats as soon as the dialog is accepted, without a reload of
    // the window.
    QCOMPARE(chooser->formats(FormatKind::Filename).last(), QStringLiteral("<Track> of <Title>"));
    QCOMPARE(chooser->chosenFormat(FormatKind::Filename), QStringLiteral("<Track> of <Title>"));
    QCOMPARE(chooser->chosenFormat(FormatKind::Directory),
             QStringLiteral("<Current Folder>/<Year>/"));
    // The window is closed before the ini file is read, so that the settings it saves are on disk
    // by then.
    win()->close();
    const QString ini = QString::fromUtf8(fixtures::readFile(m_dir->file("brl.ini")));
    // The stored formats are numbered from 0, so the entry moved to the end of two is FF1. The
    // directory format was only typed, never stored with a button, yet it is expected as DF0:
    // accepting the dialog stores it. The append mode was not touched and stays 0.
    for (const char* line :
         {"FilenameFormat=<Track> of <Title>", "FFlistcount=2", "FF1=<Track> of <Title>",
          "DirFormat=<Current Folder>/<Year>/", "DF0=<Current Folder>/<Year>/", "bUseLZero=1",
          "leadzero2=x", "bappendbit=1", "bappendmode=0"})
        QVERIFY2(ini.contains(QLatin1String(line)), line);
}

// Changes two pages, one of them through a store that succeeds, and then rejects the dialog. The
// pages must therefore work on their own copy, which reaches the window only through accept().
void NamingCommandsTest::formatOptionsCancelChangesNothing() {
    openWindow();
    win()->runCommand(Command::FormatOptions);
    auto* dialog = openDialog<FormatOptionsDialog>(win());
    QVERIFY(dialog);
    dialog->filenamePage()->editor()->setText(QStringLiteral("<Title>"));
    QVERIFY(dialog->filenamePage()->storeFormat());
    dialog->renamePage()->modeBox()->click();
    dialog->reject();
    QCOMPARE(win()->formats()->formats(FormatKind::Filename),
             QStringList{QStringLiteral("<Artist> - <Title>")});
    QVERIFY(!win()->settings().m_rename.appendMode);
    // A format that does not parse keeps the options open.
    win()->runCommand(Command::FormatOptions);
    dialog = openDialog<FormatOptionsDialog>(win());
    QVERIFY(dialog);
    // An empty format is the one that does not parse. accept() then tells the notifier and returns
    // with the dialog still open, so the test has to reject it to get rid of it.
    dialog->filenamePage()->editor()->clear();
    dialog->accept();
    QVERIFY(dialog->isVisible());
    QVERIFY(!m_w->notifier.messages.isEmpty());
    dialog->reject();
}

// Walks one list through move, edit and delete. Each step starts from the list the step before it
// left, so a change to one step shifts the row numbers of those after it.
void NamingCommandsTest::storedFormatListButtons() {
    // FilenameFormat names the middle entry, FF1, so the check of the chosen format cannot pass
    // just because the first or last entry was picked.
    writeIni({QStringLiteral("[CustomFormat]"), QStringLiteral("FilenameFormat=<Title>"),
              QStringLiteral("FFlistcount=3"), QStringLiteral("FF0=<Artist>"),
              QStringLiteral("FF1=<Title>"), QStringLiteral("FF2=<Album>")});
    openWindow();
    win()->runCommand(Command::FormatOptions);
    auto* dialog = openDialog<FormatOptionsDialog>(win());
    QVERIFY(dialog);
    FilenameFormatPage* page = dialog->filenamePage();
    // Finds a button by its object name, so renaming the button in the page also means changing
    // the names here.
    auto click = [page](const char* name) {
        QTest::mouseClick(page->findChild<QPushButton*>(QLatin1String(name)), Qt::LeftButton);
    };
    QCOMPARE(page->chosenFormat(), QStringLiteral("<Title>"));
    QCOMPARE(page->editor()->text(), QStringLiteral("<Title>"));
    QVERIFY(page->placeholderBox(1)->isChecked());

    // Row 2 is <Album>. Moving it down from the bottom wraps it to row 0, which turns Artist,
    // Title, Album into Album, Artist, Title.
    page->storedList()->setCurrentRow(2);
    click("moveDownButton"); // the bottom entry goes to the top
    QCOMPARE(page->storedFormats(),
             (QStringList{QStringLiteral("<Album>"), QStringLiteral("<Artist>"),
                          QStringLiteral("<Title>")}));
    QCOMPARE(page->chosenFormat(), QStringLiteral("<Album>"));

    // Edit takes the entry out and leaves its text to be changed and stored again.
    page->storedList()->setCurrentRow(1);
    click("editFormatButton");
    QCOMPARE(page->storedFormats(),
             (QStringList{QStringLiteral("<Album>"), QStringLiteral("<Title>")}));
    QCOMPARE(page->editor()->text(), QStringLiteral("<Artist>"));

    // Delete shows the entry before the one removed.
    page->storedList()->setCurrentRow(1);
    click("deleteFormatButton");
    QCOMPARE(page->storedFormats(), QStringList{QStringLiteral("<Album>")});
    QCOMPARE(page->editor()->text(), QStringLiteral("<Album>"));
    QVERIFY(page->placeholderBox(2)->isChecked());
    QVERIFY(!page->placeholderBox(1)->isChecked());
    dialog->accept();
    // The editor still holds <Album> when the dialog is accepted. It is in the list already, so
    // accepting adds no second entry.
    QCOMPARE(win()->formats()->formats(FormatKind::Filename),
             QStringList{QStringLiteral("<Album>")});
    QCOMPARE(win()->formats()->chosenFormat(FormatKind::Filename), QStringLiteral("<Album>"));
}

// Checks the number padding and the added bitrate in one rename: track 7 has to become "07", while
// 42 already has two digits and stays as it is.
void NamingCommandsTest::renameWithLeadZerosAndBitrate() {
    const fixtures::V1Fields seven = v1("Song", "Band", "Album", "2001", 7);
    const fixtures::V1Fields fortyTwo = v1("Tune", "Band", "Album", "2001", 42);
    writeMp3(m_dir->file("a.mp3"), &seven);
    writeMp3(m_dir->file("b.mp3"), &fortyTwo);
    // The chosen format is FF1, the second of the two, so the window has to take it from
    // FilenameFormat and not simply use the first entry.
    writeIni({QStringLiteral("[CustomFormat]"), QStringLiteral("FilenameFormat=<Track> - <Title>"),
              QStringLiteral("FFlistcount=2"), QStringLiteral("FF0=<Artist> - <Title>"),
              QStringLiteral("FF1=<Track> - <Title>"), QStringLiteral("bUseLZero=1"),
              QStringLiteral("leadzero1=0"), QStringLiteral("leadzero2="),
              QStringLiteral("bappendbit=1")});
    openWindow();
    TrackListView* list = win()->id3v1List();
    // The bitrate comes from the list and not from a constant, so the expected names follow
    // whatever audio the fixture writes. It must not be empty, or the names would not show that it
    // was added.
    const QString bitrate = list->model()->cell(0, SharedColumn::Bitrate);
    QVERIFY(!bitrate.isEmpty());
    QCOMPARE(win()->formats()->chosenFormat(FormatKind::Filename),
             QStringLiteral("<Track> - <Title>"));
    // The format is used only while its box is ticked, and the ini lines above do not tick it.
    QTest::mouseClick(win()->formats()->useBox(FormatKind::Filename), Qt::LeftButton);
    selectAll();
    QTest::mouseClick(win()->findChild<QPushButton*>(QStringLiteral("renameFilesButton")),
                      Qt::LeftButton);
    PreviewDialog* preview = openDialog<PreviewDialog>(win());
    QVERIFY(preview);
    const QString first = QStringLiteral("07 - Song - %1.mp3").arg(bitrate);
    const QString second = QStringLiteral("42 - Tune - %1.mp3").arg(bitrate);
    // Row 0 is a.mp3, the file with track 7.
    QCOMPARE(preview->table()->item(0, PreviewDialog::Outcome)->text(), first);
    // Nothing moves before Apply.
    QCOMPARE(namesIn(m_dir->path()),
             (QStringList{QStringLiteral("a.mp3"), QStringLiteral("b.mp3")}));
    applyPreview(preview);
    QCOMPARE(namesIn(m_dir->path()), (QStringList{first, second}));
    // Both lists show the new names, and the status line counts the files.
    for (TrackListView* l : {win()->id3v1List(), win()->id3v2List()}) {
        // The command was started from one list, but the other shows the same files and must not
        // keep their old names.
        QVERIFY(rowOfName(l, first) >= 0);
        QVERIFY(rowOfName(l, second) >= 0);
    }
    QCOMPARE(list->model()->cell(rowOfName(list, first), Id3v1Column::Status),
             QStringLiteral("OK"));
}

// Covers a move up into a parent folder that already exists and a move into a folder that does not
// exist yet.
void NamingCommandsTest::createDirectoryMovesUpAndRemovesEmptiedFolders() {
    const fixtures::V1Fields tag = v1("Song", "Band", "Album", "2001");
    const fixtures::V1Fields other = v1("Tune", "Band", "Second", "2002");
    // The tags decide the targets. a.mp3 goes from Band/Album/Extra up to Band/Album, which leaves
    // Extra empty. b.mp3 goes from the top folder into Band/Second, which has to be created.
    writeMp3(m_dir->file("Band/Album/Extra/a.mp3"), &tag);
    writeMp3(m_dir->file("b.mp3"), &other);
    // The format starts with this full path, so the targets do not depend on the folder each file
    // is in now.
    const QString root = m_dir->path() + QLatin1Char('/');
    writeIni({QStringLiteral("[OpenDlg]"), QStringLiteral("Recursesubdir=1"),
              QStringLiteral("[CustomFormat]"), QStringLiteral("DFChk=1"),
              QStringLiteral("DirFormat=") + root + QStringLiteral("<Artist>/<Album>/"),
              QStringLiteral("DFlistcount=1"),
              QStringLiteral("DF0=") + root + QStringLiteral("<Artist>/<Album>/")});
    openWindow();
    // Two rows show that subfolders are listed. Without Recursesubdir only b.mp3 would be there
    // and the move up would not be tested.
    QCOMPARE(win()->id3v1List()->model()->rowCount(), 2);
    selectAll();
    win()->runCommand(Command::CreateDirectory);
    PreviewDialog* preview = openDialog<PreviewDialog>(win());
    QVERIFY(preview);
    // Band/Album exists already, but a folder that is there is no conflict as long as the file
    // name in it is free.
    QCOMPARE(markOf(preview, QStringLiteral("a.mp3")), QString());
    applyPreview(preview);
    QVERIFY(QFile::exists(m_dir->file("Band/Album/a.mp3")));
    QVERIFY(QFile::exists(m_dir->file("Band/Second/b.mp3")));
    QVERIFY(!QFile::exists(m_dir->file("b.mp3")));
    // The folder the file moved up from is gone; the one it moved into stays.
    QVERIFY(!QDir(m_dir->file("Band/Album/Extra")).exists());
    // The path behind the row has to change along with the file, in the other list too, or later
    // commands would look for b.mp3 in its old place.
    QCOMPARE(win()->id3v2List()->rowPath(rowOfName(win()->id3v2List(), QStringLiteral("b.mp3"))),
             m_dir->file("Band/Second/b.mp3"));
}

// Goes through three cases in which the command must not start. The messages are cleared after
// each of the first two, so that each comparison sees only what the latest command said.
void NamingCommandsTest::createDirectoryAsksForTheDirectoryFormat() {
    const fixtures::V1Fields tag = v1("Song", "Band", "Album", "2001");
    writeMp3(m_dir->file("a.mp3"), &tag);
    openWindow();
    selectAll();
    win()->runCommand(Command::CreateDirectory);
    QCOMPARE(m_w->notifier.messages,
             QStringList{QStringLiteral("Please specify and check the directory format box")});
    m_w->notifier.messages.clear();
    // Nothing selected says so; on the Lyrics tab the command does nothing.
    QTest::mouseClick(win()->formats()->useBox(FormatKind::Directory), Qt::LeftButton);
    win()->id3v1List()->selectOnly(-1);
    win()->runCommand(Command::CreateDirectory);
    QCOMPARE(m_w->notifier.messages, QStringList{QStringLiteral("No items were selected!\n")});
    m_w->notifier.messages.clear();
    win()->runCommand(Command::ViewLyrics);
    win()->runCommand(Command::CreateDirectory);
    QVERIFY(m_w->notifier.messages.isEmpty());
    QVERIFY(win()->isIdle());
    // This search finds hidden dialogs as well, so it also rules out a preview that was made but
    // not shown.
    QVERIFY(!win()->findChild<PreviewDialog*>());
}

void NamingCommandsTest::cleanFilenamesWithoutPreview() {
    // One name with several things to clean: "_" and "%20" become blanks, the blank before the dot
    // goes, the words get capitals and the extension becomes lower case. The second file needs no
    // change and has to keep its name.
    writeMp3(m_dir->file("my_song%20name .MP3"));
    writeMp3(m_dir->file("Already Clean.mp3"));
    // With the preview turned off the batch starts at once, so the test waits for its end instead
    // of for a dialog.
    writeIni({QStringLiteral("[Preferences]"), QStringLiteral("bPreview=0")});
    openWindow();
    selectAll();
    QSignalSpy done(win(), &MainWindow::batchFinished);
    QTest::keyClick(win(), Qt::Key_N, Qt::ControlModifier);
    QVERIFY(done.wait(30000));
    QVERIFY(!win()->findChild<PreviewDialog*>());
    QCOMPARE(namesIn(m_dir->path()), (QStringList{QStringLiteral("Already Clean.mp3"),
                                                  QStringLiteral("My Song Name.mp3")}));
    QVERIFY(rowOfName(win()->id3v2List(), QStringLiteral("My Song Name.mp3")) >= 0);
}

// One file for each outcome, under the format "<Artist> - <Title>". 1.mp3 and 2.mp3 both want
// "Band - Song.mp3", 3.mp3 gets a free name, 4.mp3 wants a name already on disk, 5.mp3 has no tag
// to build one from, and the last file already has its name.
void NamingCommandsTest::previewMarksConflictsAndAppliesOnlySafeRows() {
    const fixtures::V1Fields same = v1("Song", "Band", "Album", "2001");
    const fixtures::V1Fields own = v1("Other", "Band", "Album", "2001");
    const fixtures::V1Fields taken = v1("Taken", "Band", "Album", "2001");
    const fixtures::V1Fields unchanged = v1("Kept", "Band", "Album", "2001");
    writeMp3(m_dir->file("1.mp3"), &same);
    writeMp3(m_dir->file("2.mp3"), &same);
    writeMp3(m_dir->file("3.mp3"), &own);
    writeMp3(m_dir->file("4.mp3"), &taken);
    writeMp3(m_dir->file("5.mp3")); // no tag: no name
    writeMp3(m_dir->file("Band - Kept.mp3"), &unchanged);
    openWindow();
    // Made after the load, so that it is not listed itself.
    fixtures::writeFile(m_dir->file("Band - Taken.mp3"), "x");
    QTest::mouseClick(win()->formats()->useBox(FormatKind::Filename), Qt::LeftButton);
    selectAll();
    win()->runCommand(Command::RenameFile);
    PreviewDialog* preview = openDialog<PreviewDialog>(win());
    QVERIFY(preview);
    // Six listed files give six rows, including those that cannot be renamed. The file made after
    // the load has none.
    QCOMPARE(preview->table()->rowCount(), 6);
    QCOMPARE(markOf(preview, QStringLiteral("1.mp3")),
             QStringLiteral("conflict: 2 files would get this name"));
    // Both rows carry the same mark: neither file is given the name ahead of the other.
    QCOMPARE(markOf(preview, QStringLiteral("2.mp3")), markOf(preview, QStringLiteral("1.mp3")));
    QCOMPARE(markOf(preview, QStringLiteral("3.mp3")), QString());
    QVERIFY(markOf(preview, QStringLiteral("4.mp3")).startsWith(QStringLiteral("conflict")));
    QVERIFY(markOf(preview, QStringLiteral("5.mp3")).startsWith(QStringLiteral("error")));
    QCOMPARE(markOf(preview, QStringLiteral("Band - Kept.mp3")), QStringLiteral("unchanged"));
    applyPreview(preview);
    // Only 3.mp3 has changed its name. The seventh entry is the file made after the load.
    QCOMPARE(namesIn(m_dir->path()),
             (QStringList{QStringLiteral("1.mp3"), QStringLiteral("2.mp3"), QStringLiteral("4.mp3"),
                          QStringLiteral("5.mp3"), QStringLiteral("Band - Kept.mp3"),
                          QStringLiteral("Band - Other.mp3"), QStringLiteral("Band - Taken.mp3")}));
    // The content shows that 4.mp3 did not overwrite the file whose name it wanted.
    QCOMPARE(fixtures::readFile(m_dir->file("Band - Taken.mp3")), QByteArray("x"));

    // Cancel leaves everything as it is.
    selectAll();
    win()->runCommand(Command::RenameFile);
    preview = openDialog<PreviewDialog>(win());
    QVERIFY(preview);
    preview->reject();
    // reject() hides the dialog, but the object can live on until the event loop deletes it, so
    // the check has to be repeated until it is gone.
    QTRY_VERIFY(!win()->findChild<PreviewDialog*>());
    QVERIFY(QFile::exists(m_dir->file("1.mp3")));
    QVERIFY(win()->isIdle());
}

// Changes the format from inside the preview and expects a second preview built from the new
// settings, still for the same file.
void NamingCommandsTest::previewOpensFormatOptionsAndPreviewsAgain() {
    const fixtures::V1Fields tag = v1("Song", "Band", "Album", "2001", 3);
    writeMp3(m_dir->file("a.mp3"), &tag);
    openWindow();
    QTest::mouseClick(win()->formats()->useBox(FormatKind::Filename), Qt::LeftButton);
    selectAll();
    win()->runCommand(Command::RenameFile);
    PreviewDialog* preview = openDialog<PreviewDialog>(win());
    QVERIFY(preview);
    QCOMPARE(preview->table()->item(0, PreviewDialog::Outcome)->text(),
             QStringLiteral("Band - Song.mp3"));
    QTest::mouseClick(preview->formatOptionsButton(), Qt::LeftButton);
    auto* options = openDialog<FormatOptionsDialog>(win());
    QVERIFY(options);
    // The format is only typed, not stored with the button. Accepting the options is enough for it
    // to be used: track 3 with the lead zero on gives "03 Song.mp3".
    options->filenamePage()->editor()->setText(QStringLiteral("<Track> <Title>"));
    options->renamePage()->leadZerosBox()->click();
    options->accept();
    // The pointer is fetched again, because the new preview need not be the dialog the old pointer
    // refers to.
    preview = openDialog<PreviewDialog>(win());
    QVERIFY(preview);
    QCOMPARE(preview->table()->item(0, PreviewDialog::Outcome)->text(),
             QStringLiteral("03 Song.mp3"));
    applyPreview(preview);
    QVERIFY(QFile::exists(m_dir->file("03 Song.mp3")));
}

// Here the format works the other way round: the file name is taken apart to fill the tags. "Band
// - Song.mp3" splits at " - " into artist and title, while "NoSeparator.mp3" has nothing to split
// at and has to fail alone.
void NamingCommandsTest::writeTagsWithAFormatIsPreviewed() {
    writeMp3(m_dir->file("Band - Song.mp3"));
    writeMp3(m_dir->file("NoSeparator.mp3"));
    openWindow();
    QTest::mouseClick(win()->formats()->useBox(FormatKind::Filename), Qt::LeftButton);
    selectAll();
    win()->runCommand(Command::WriteTags);
    PreviewDialog* preview = openDialog<PreviewDialog>(win());
    QVERIFY(preview);
    QVERIFY(preview->table()
                ->item(0, PreviewDialog::Outcome)
                ->text()
                .contains(QStringLiteral("\"Band\"")));
    QVERIFY(markOf(preview, QStringLiteral("NoSeparator.mp3")).startsWith(QStringLiteral("error")));
    // Read before Apply, so that the later comparison shows, byte for byte, that the failed file
    // was not written.
    const QByteArray untouched = fixtures::readFile(m_dir->file("NoSeparator.mp3"));
    applyPreview(preview);
    TrackListView* list = win()->id3v1List();
    QCOMPARE(list->model()->cell(rowOfName(list, QStringLiteral("Band - Song.mp3")),
                                 SharedColumn::Artist),
             QStringLiteral("Band"));
    QCOMPARE(fixtures::readFile(m_dir->file("NoSeparator.mp3")), untouched);
    // The file the format fails for says so in its Status and is not counted.
    QVERIFY(list->model()
                ->cell(rowOfName(list, QStringLiteral("NoSeparator.mp3")), Id3v1Column::Status)
                .startsWith(QStringLiteral("ERROR")));
    QVERIFY(win()->statusDisplay()->statusLine().contains(QStringLiteral("1 of 2 Files")));
}

// The steps share one list and depend on its current row and focus, so their order matters. The
// file keeps the name Song.mp3 until the last step renames it.
void NamingCommandsTest::inPlaceRenameRenamesOrRefuses() {
    writeMp3(m_dir->file("Song.mp3"));
    writeMp3(m_dir->file("Other.mp3"));
    openWindow();
    TrackListView* list = win()->id3v1List();
    const int row = rowOfName(list, QStringLiteral("Song.mp3"));
    clickRow(list, row);
    // Opens the editor on the current row, replaces the name and ends with the given key: Return
    // commits, Esc cancels.
    auto edit = [&](const QString& typed, Qt::Key end) {
        QTest::keyClick(list->table(), Qt::Key_F2);
        QLineEdit* editor = nullptr;
        // The editor may get the focus a little later, so this polls. Checking the parent keeps
        // another focused text field from being taken for the list's editor.
        QTRY_VERIFY((editor = qobject_cast<QLineEdit*>(QApplication::focusWidget())) &&
                    editor->parent() == list->table()->viewport());
        // Opening selects only the part before the extension. Without this, typing "Song 2.mp3"
        // would give "Song 2.mp3.mp3".
        editor->selectAll();
        QTest::keyClicks(editor, typed);
        QTest::keyClick(editor, end);
    };

    // A single click on the current row that only gives the list the focus opens nothing.
    win()->id3v1Page()->fieldControl(TagField::Title)->setFocus();
    QVERIFY(!list->table()->hasFocus());
    clickRow(list, row);
    // An editor opened by a slow click appears only after a delay. Waiting for twice the
    // double-click time makes sure that its absence is real and not just early.
    QTest::qWait(2 * QApplication::doubleClickInterval());
    QVERIFY(!qobject_cast<QLineEdit*>(QApplication::focusWidget()));
    QVERIFY(list->table()->hasFocus());
    // A second, slow click on the name opens the editor too; a click on a row of a
    // larger selection only selects that row.
    clickRow(list, row);
    QLineEdit* slow = nullptr;
    QTRY_VERIFY((slow = qobject_cast<QLineEdit*>(QApplication::focusWidget())) &&
                slow->parent() == list->table()->viewport());
    // It opens on the name, with the name but not its extension selected.
    QCOMPARE(slow->text(), QStringLiteral("Song.mp3"));
    QCOMPARE(slow->selectedText(), QStringLiteral("Song"));
    QTest::keyClick(slow, Qt::Key_Escape);
    win()->runCommand(Command::SelectAllFiles);
    const int other = rowOfName(list, QStringLiteral("Other.mp3"));
    // All rows are selected at this point, so the click has to reduce the selection to this row
    // without opening an editor on it.
    clickRow(list, other);
    QTest::qWait(2 * QApplication::doubleClickInterval());
    QCOMPARE(list->selectedRows(), QList<qsizetype>{other});
    QVERIFY(!qobject_cast<QLineEdit*>(QApplication::focusWidget()));
    // Makes Song.mp3 the current row again, since F2 in edit() acts on the current row.
    clickRow(list, row);

    // Esc cancels; a name with "/" is refused and says why.
    edit(QStringLiteral("Gone.mp3"), Qt::Key_Escape);
    QVERIFY(QFile::exists(m_dir->file("Song.mp3")));
    edit(QStringLiteral("a/b"), Qt::Key_Return);
    // A count of exactly 1 also shows that the cancelled edit before it said nothing.
    QTRY_COMPARE(m_w->notifier.messages.size(), 1);
    QVERIFY(m_w->notifier.messages[0].contains(QStringLiteral("\"/\"")));
    QVERIFY(QFile::exists(m_dir->file("Song.mp3")));
    // The "/" must not be taken as a path, which could have made a folder "a".
    QVERIFY(!QDir(m_dir->file("a")).exists());

    // The name of another file fails in the Status column; the file keeps its name.
    QSignalSpy done(win(), &MainWindow::batchFinished);
    // Unlike the "/", a name already in use is not refused in the editor: the batch runs, ends and
    // reports the failure in the row.
    edit(QStringLiteral("Other.mp3"), Qt::Key_Return);
    QVERIFY(done.wait(30000));
    QVERIFY(QFile::exists(m_dir->file("Song.mp3")));
    QVERIFY(list->model()->cell(row, Id3v1Column::Status).startsWith(QStringLiteral("ERROR")));

    edit(QStringLiteral("Song 2.mp3"), Qt::Key_Return);
    // The same spy serves again, because wait() counts only signals that arrive after it is called
    // and not the one from the failed rename.
    QVERIFY(done.wait(30000));
    QVERIFY(QFile::exists(m_dir->file("Song 2.mp3")));
    QVERIFY(!QFile::exists(m_dir->file("Song.mp3")));
    // The row number from the start of the test still holds, and the OK replaces the error that
    // the failed try left there.
    QCOMPARE(list->model()->cell(row, SharedColumn::FileName), QStringLiteral("Song 2.mp3"));
    QCOMPARE(list->model()->cell(row, Id3v1Column::Status), QStringLiteral("OK"));
    QVERIFY(rowOfName(win()->id3v2List(), QStringLiteral("Song 2.mp3")) >= 0);
}

QTEST_MAIN(NamingCommandsTest)
#include "NamingCommandsTest.moc"
