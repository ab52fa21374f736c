// SPDX-License-Identifier: GPL-3.0-or-later
#include "GuiTestSupport.h"
#include "core/batch/UndoJournal.h"
#include "core/tags/ColumnIds.h"
#include "core/text/CodePage.h"
#include "core/text/Id3v1CodePage.h"
#include "gui/preferences/OptionPages.h"
#include "gui/preferences/PreferencesDialog.h"
#include "gui/preview/EncodingRepairDialog.h"
#include "support/Id3v2Fixtures.h"
#include "support/Mp3Sample.h"

#include <QComboBox>
#include <QDir>
#include <QTableWidget>
#include <optional>

using namespace guitest;
using namespace fixtures;

namespace {

// Windows-1251 has one byte for each Cyrillic letter, so "Кино" becomes four bytes.
QByteArray cp1251(const QString& text) {
    return codepage::encode(text, QStringLiteral("windows-1251"));
}

// A text frame marked Latin-1 that holds Windows-1251 bytes.
RawFrame cyrillicFrame(const QByteArray& id, const QString& text) {
    // The first byte of a text frame names its encoding, and 0 means Latin-1. It is made with a
    // count and a character because the literal "\0" would give an empty array.
    return RawFrame{id, QByteArray(1, '\0') + cp1251(text)};
}

// Gives the first frame with this id, or nothing if the tag has none, so a test can check for it
// before it reads the body.
std::optional<RawFrame> frameNamed(const QByteArray& file, const QByteArray& id) {
    for (const RawFrame& frame : tagFrames(file)) {
        if (frame.id == id)
            return frame;
    }
    return std::nullopt;
}

// The row of the preview that shows a field of a file.
int previewRow(QTableWidget* table, const QString& file, const QString& field) {
    // File and field must both match, since one file has several rows. The result is -1 when there
    // is no such row, and callers check for that before they ask for an item.
    for (int r = 0; r < table->rowCount(); ++r) {
        if (table->item(r, EncodingRepairDialog::File)->text() == file &&
            table->item(r, EncodingRepairDialog::Field)->text() == field)
            return r;
    }
    return -1;
}

} // namespace

// Tools > Repair Text Encodings... over the selected files, the Status column's mark of
// mis-encoded tags after a load, and the ID3v1 code page of the preferences.
class EncodingRepairCommandsTest : public FolderWindowTest {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void theStatusColumnMarksMisencodedFiles();
    void previewListsTheFieldsAndWritesOnlyTheTickedOnes();
    void nothingFoundIsSaid();
    void theId3v1CodePageAppliesAtOnce();

private:
    QString cyrillic() const { return m_dir->file(QStringLiteral("01 cyrillic.mp3")); }
    QString western() const { return m_dir->file(QStringLiteral("02 western.mp3")); }
    EncodingRepairDialog* openPreview();

    QByteArray m_audio;
};

void EncodingRepairCommandsTest::init() {
    newFolder();
    // Keeps the undo records of the test inside its own folder. It is set before the window opens
    // and taken back in cleanup().
    setUndoJournalFolder(m_dir->file(QStringLiteral("journal")));
    // Both files carry the same audio, which no repair may change.
    m_audio = patternedAudio(4);
    // ID3v2.3: a Cyrillic title and artist in Latin-1 frames, an album of UTF-8 encoded
    // twice in UTF-16, a Western comment; an ID3v1 tag in Windows-1251 behind the audio.
    writeFile(
        cyrillic(),
        id3v2Tag(3,
                 {cyrillicFrame("TIT2", u"Кукушка"_qs), cyrillicFrame("TPE1", u"Виктор Цой"_qs),
                  textFrame("TALB", u"BjÃ¶rk"_qs, Enc::Utf16),
                  commentFrame({}, u"Café del Mar"_qs)},
                 64) +
            m_audio + id3v1Tag({.title = cp1251(u"Кино"_qs), .artist = "Artist"}));
    // Accented Western text as the counterpart: it must get neither a warning nor a row in the
    // preview.
    writeFile(western(), id3v2Tag(3, {textFrame("TIT2", u"Déjà vu"_qs),
                                      textFrame("TPE1", u"Mötley Crüe"_qs)}) +
                             m_audio);
    // Opened last, because the window loads the folder and both files have to be in it by then.
    openWindow();
}

// The journal folder and the ID3v1 code page belong to the whole process, not to the window.
// Without the reset, a test that chose windows-1251 would pass it on to the next one.
void EncodingRepairCommandsTest::cleanup() {
    closeWindow();
    setUndoJournalFolder(QString());
    id3v1text::setCodePage(codepage::kWindows1252);
}

EncodingRepairDialog* EncodingRepairCommandsTest::openPreview() {
    (*m_w)->shownList()->table()->selectAll();
    (*m_w)->runCommand(Command::RepairTextEncodings);
    EncodingRepairDialog* dialog = nullptr;
    // The macro leaves its function with a plain return when the time is up, which a function
    // returning a pointer cannot have. The lambda takes that return, and the caller then gets
    // null.
    [&] {
        // The assignment runs again on every try, so the dialog is found as soon as the search
        // through the files has opened it.
        QTRY_VERIFY_WITH_TIMEOUT((dialog = (*m_w)->findChild<EncodingRepairDialog*>()), 30000);
    }();
    return dialog;
}

void EncodingRepairCommandsTest::theStatusColumnMarksMisencodedFiles() {
    TrackListView* list = (*m_w)->id3v2List();
    // No command is run first: the mark must already be there from the load in init().
    const QString marked = list->model()->cell(rowOfName(list, QStringLiteral("01 cyrillic.mp3")),
                                               Id3v2Column::Status);
    QVERIFY2(marked.startsWith(QStringLiteral("WARNING: ")), qPrintable(marked));
    // The warning has to name the code page that was found, not merely say that something is
    // wrong.
    QVERIFY2(marked.contains(QStringLiteral("windows-1251")), qPrintable(marked));
    QCOMPARE(
        list->model()->cell(rowOfName(list, QStringLiteral("02 western.mp3")), Id3v2Column::Status),
        QStringLiteral("OK"));
}

void EncodingRepairCommandsTest::previewListsTheFieldsAndWritesOnlyTheTickedOnes() {
    // Taken before anything is repaired, to compare single frames, the bytes behind the tag and
    // the result of the undo.
    const QByteArray cyrillicBefore = readFile(cyrillic());
    const QByteArray westernBefore = readFile(western());
    EncodingRepairDialog* dialog = openPreview();
    // openPreview() gives null if no dialog came, and everything below uses the pointer.
    QVERIFY(dialog);
    QTableWidget* table = dialog->table();
    const QString name = QStringLiteral("01 cyrillic.mp3");
    // The three ID3v2 frames and the ID3v1 title, and nothing of the Western file or the
    // Western comment.
    QCOMPARE(table->rowCount(), 4);
    // Rows are found by file and field, so the test does not depend on their order. The ID3v1
    // artist has no row: it is plain ASCII, which reads the same in either code page.
    const int title = previewRow(table, name, QStringLiteral("TIT2"));
    const int artist = previewRow(table, name, QStringLiteral("TPE1"));
    const int album = previewRow(table, name, QStringLiteral("TALB"));
    const int v1Title = previewRow(table, name, QStringLiteral("ID3v1 title"));
    QVERIFY(title >= 0 && artist >= 0 && album >= 0 && v1Title >= 0);
    // The same bytes read as Latin-1: 0xCA is "К" in Windows-1251 and "Ê" in Latin-1.
    QCOMPARE(table->item(title, EncodingRepairDialog::Stored)->text(), u"Êóêóøêà"_qs);
    QCOMPARE(table->item(title, EncodingRepairDialog::Repaired)->text(), u"Кукушка"_qs);
    QCOMPARE(dialog->codePageChooser(title)->currentText(), QStringLiteral("windows-1251"));
    // "ö" is the bytes C3 B6 in UTF-8, which read as single characters give "Ã¶". Turning them
    // back into bytes and reading those as UTF-8 restores the name.
    QCOMPARE(table->item(album, EncodingRepairDialog::Repaired)->text(), u"Björk"_qs);
    QCOMPARE(dialog->codePageChooser(album)->currentText(), QStringLiteral("UTF-8"));
    // An ID3v1 field is shown, but not offered for writing.
    QVERIFY(!dialog->codePageChooser(v1Title));
    QCOMPARE(table->item(v1Title, EncodingRepairDialog::Repaired)->text(), u"Кино"_qs);
    QVERIFY(!(table->item(v1Title, EncodingRepairDialog::File)->flags() & Qt::ItemIsUserCheckable));

    // Another code page reads the bytes anew; the found one is chosen back.
    QComboBox* titlePage = dialog->codePageChooser(title);
    // Checked first, because setCurrentText() leaves a box that cannot be edited unchanged if it
    // has no such entry.
    QVERIFY(titlePage->findText(QStringLiteral("KOI8-R")) >= 0);
    titlePage->setCurrentText(QStringLiteral("KOI8-R"));
    // The expected text is decoded from the original bytes, which shows that the preview starts
    // from what is stored and not from the text it repaired before. So going back to windows-1251
    // loses nothing.
    QCOMPARE(table->item(title, EncodingRepairDialog::Repaired)->text(),
             codepage::decode(cp1251(u"Кукушка"_qs), QStringLiteral("KOI8-R")));
    titlePage->setCurrentText(QStringLiteral("windows-1251"));
    QCOMPARE(table->item(title, EncodingRepairDialog::Repaired)->text(), u"Кукушка"_qs);

    // The artist is left as it is.
    table->item(artist, EncodingRepairDialog::File)->setCheckState(Qt::Unchecked);
    // Made before the click, so that the end of the batch cannot be missed.
    QSignalSpy done(m_w->window.get(), &MainWindow::batchFinished);
    dialog->repairButton()->click();
    QVERIFY(done.wait(30000));

    const QByteArray after = readFile(cyrillic());
    const std::optional<RawFrame> titleFrame = frameNamed(after, "TIT2");
    QVERIFY(titleFrame);
    // Latin-1 has no Cyrillic letters, so the frame has to change its encoding; ID3v2.3 offers
    // UTF-16 for that.
    QCOMPARE(frameEncoding(*titleFrame), Enc::Utf16);
    QCOMPARE(frameText(*titleFrame), u"Кукушка"_qs);
    const std::optional<RawFrame> albumFrame = frameNamed(after, "TALB");
    QVERIFY(albumFrame);
    QCOMPARE(frameText(*albumFrame), u"Björk"_qs);
    // The unticked frame, the comment, the audio and the ID3v1 tag keep their bytes.
    QCOMPARE(frameNamed(after, "TPE1")->body, frameNamed(cyrillicBefore, "TPE1")->body);
    QCOMPARE(frameNamed(after, "COMM")->body, frameNamed(cyrillicBefore, "COMM")->body);
    // The tag may change its length, so each side is cut at the end of its own tag. What remains
    // is the audio and the ID3v1 tag.
    QCOMPARE(after.mid(tagLength(after)), cyrillicBefore.mid(tagLength(cyrillicBefore)));
    QCOMPARE(readFile(western()), westernBefore);
    // The list shows the repaired title.
    TrackListView* list = (*m_w)->id3v2List();
    QCOMPARE(list->model()->cell(rowOfName(list, name), SharedColumn::Title), u"Кукушка"_qs);

    // Edit > Undo puts every byte back.
    const QString undone = undoInWindow(*m_w);
    QVERIFY2(undone.startsWith(QStringLiteral("Undo of ")), qPrintable(undone));
    // Compares the whole file, so the length of the tag and its padding have to come back too.
    QCOMPARE(readFile(cyrillic()), cyrillicBefore);
}

void EncodingRepairCommandsTest::nothingFoundIsSaid() {
    TrackListView* list = (*m_w)->shownList();
    // Selects only the Western file; with the other one selected as well there would be something
    // to repair.
    clickRow(list, rowOfName(list, QStringLiteral("02 western.mp3")));
    // Emptied so that the one message awaited below can only come from this command.
    m_w->notifier.messages.clear();
    (*m_w)->runCommand(Command::RepairTextEncodings);
    // The files are searched after the command returns, so the message is waited for.
    QTRY_COMPARE_WITH_TIMEOUT(m_w->notifier.messages.size(), 1, 30000);
    QVERIFY(m_w->notifier.messages.first().contains(QStringLiteral("No mis-encoded text")));
    QVERIFY(!(*m_w)->findChild<EncodingRepairDialog*>());
}

void EncodingRepairCommandsTest::theId3v1CodePageAppliesAtOnce() {
    // Queued before the command because the dialog is modal: the timer fires in the dialog's own
    // event loop, when it is the active modal widget.
    QTimer::singleShot(0, [] {
        auto* dialog = qobject_cast<PreferencesDialog*>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        auto* misc =
            qobject_cast<MiscellaneousPage*>(dialog->page(PreferencesPageId::Miscellaneous));
        QComboBox* box = misc->v1CodePageBox();
        // The starting value, which holds whatever test ran before because cleanup() puts
        // windows-1252 back.
        QCOMPARE(box->currentText(), QStringLiteral("windows-1252"));
        QVERIFY(box->findText(QStringLiteral("KOI8-R")) >= 0);
        box->setCurrentText(QStringLiteral("windows-1251"));
        dialog->accept();
    });
    // No Refresh is run here: accepting the dialog with a new code page has to start the load by
    // itself.
    QSignalSpy reloaded(m_w->window.get(), &MainWindow::loadFinished);
    (*m_w)->runCommand(Command::Preferences);
    QVERIFY(reloaded.wait(30000));
    // The choice has to reach both the code page that the tag readers use and the window's
    // settings.
    QCOMPARE(id3v1text::codePage(), QStringLiteral("windows-1251"));
    QCOMPARE((*m_w)->settings().m_v1CodePage, QStringLiteral("windows-1251"));
    // The lists read the files again in the new code page.
    TrackListView* list = (*m_w)->id3v1List();
    // With windows-1252 the same four bytes would read "Êèíî".
    QCOMPARE(list->model()->cell(rowOfName(list, QStringLiteral("01 cyrillic.mp3")),
                                 SharedColumn::Title),
             u"Кино"_qs);
}

QTEST_MAIN(EncodingRepairCommandsTest)
#include "EncodingRepairCommandsTest.moc"
