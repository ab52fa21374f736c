// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/lists/FilterLine.h"

#include "GuiTestSupport.h"
#include "core/tags/Id3v1.h"
#include "gui/commands/FilterCommands.h"
#include "gui/controls/StatusDisplay.h"
#include "gui/pages/Id3v1Page.h"
#include "support/FilterCases.h"
#include "support/FolderSnapshot.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>

using namespace guitest;

// The filter line as a user works with it: typing filters the list shown, Select All and
// a write then reach the shown files only, a malformed filter says why and hides nothing,
// Ctrl+F and Esc, the tab switch and a new load. The files are the samples of the filter
// language's cases, below a music folder loaded with its subfolders.
class FilterLineTest : public FolderWindowTest {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup() { closeWindow(); }
    void typingShowsTheRowsTheLanguageTableSays();
    void selectAllThenWriteChangesOnlyTheShownFiles();
    void aMalformedFilterShowsItsReasonAndHidesNothing();
    void ctrlFFocusesTheLineAndEscClearsIt();
    void theFilterStaysOnATabSwitchAndANewLoadClearsIt();
    void aWordFindsTheTextsOfAWriteJustMade();

private:
    QString music() const { return m_dir->file(QStringLiteral("music")); }
    FilterLine* line() const { return (*m_w)->filterLine(); }
    TrackListView* list() const { return (*m_w)->id3v1List(); }
    // Types the text into the filter line over what it holds, and waits for the lists.
    void typeFilter(const QString& text);
    // The file names the list shows, sorted.
    static QStringList shownNames(TrackListView* list);
};

void FilterLineTest::init() {
    newFolder();
    for (int i = 0; i < filtercases::samples().size(); ++i) {
        const filtercases::Sample& s = filtercases::samples()[i];
        if (!s.hasV1) {
            writeMp3(filtercases::samplePath(music(), i));
            continue;
        }
        auto tag = v1("", "", "", s.year, s.track);
        tag.title = QString::fromUtf8(s.title).toLatin1();
        tag.artist = QString::fromUtf8(s.artist).toLatin1();
        tag.album = QString::fromUtf8(s.album).toLatin1();
        writeMp3(filtercases::samplePath(music(), i), &tag);
    }
    fixtures::writeFile(m_dir->file(QStringLiteral("brl.ini")), "[OpenDlg]\nRecursesubdir=1\n");
    m_w = std::make_unique<Window>();
    m_w->open(m_dir->file(QStringLiteral("brl.ini")), music());
    QCOMPARE(list()->model()->rowCount(), 5);
}

void FilterLineTest::typeFilter(const QString& text) {
    QLineEdit* edit = line()->edit();
    edit->setFocus();
    edit->selectAll();
    bool ascii = true;
    for (QChar c : text)
        ascii = ascii && c.unicode() < 0x80;
    if (text.isEmpty())
        QTest::keyClick(edit, Qt::Key_Backspace);
    else if (ascii)
        QTest::keyClicks(edit, text);
    else
        edit->insert(text); // as an input method puts in what the keys cannot

    QCOMPARE(edit->text(), text);
    QTRY_VERIFY(!(*m_w)->filterCommands()->isFiltering());
}

QStringList FilterLineTest::shownNames(TrackListView* list) {
    QStringList names;
    for (int row = 0; row < list->model()->rowCount(); ++row)
        names.append(list->model()->cell(row, 0));
    names.sort();
    return names;
}

void FilterLineTest::typingShowsTheRowsTheLanguageTableSays() {
    for (const filtercases::Case& c : filtercases::cases()) {
        if (!c.onDisk || *c.error)
            continue;
        const QString text = QString::fromUtf8(c.filter);
        typeFilter(text);
        QStringList expected = filtercases::sampleNames(c.shown);
        expected.sort();
        QVERIFY2(shownNames(list()) == expected, c.filter);
        QVERIFY2(line()->message()->isHidden(), c.filter);
        if (!text.trimmed().isEmpty())
            QCOMPARE((*m_w)->statusDisplay()->statusLine(),
                     QStringLiteral("Status: %1 of 5 Files shown").arg(c.shown.size()));
    }
    typeFilter(QString());
    QCOMPARE(list()->model()->rowCount(), 5);
    QCOMPARE((*m_w)->statusDisplay()->statusLine(), QStringLiteral("Status: 5 Files"));
}

void FilterLineTest::selectAllThenWriteChangesOnlyTheShownFiles() {
    typeFilter(QStringLiteral("year:1970..1979"));
    QCOMPARE(shownNames(list()),
             (QStringList{QStringLiteral("THE END.mp3"), QStringLiteral("abba - waterloo.mp3")}));
    (*m_w)->runCommand(Command::SelectAllFiles);
    QCOMPARE(list()->selectedRows().size(), 2);
    // Invert Selection works on the shown rows too: nothing is left, then all come back.
    (*m_w)->runCommand(Command::InvertSelection);
    QVERIFY(list()->selectedRows().isEmpty());
    (*m_w)->runCommand(Command::InvertSelection);
    QCOMPARE(list()->selectedRows().size(), 2);

    const FolderSnapshot before = snapshotFolder(music());
    QVERIFY(m_w->writeOneField(TagField::Comment, QStringLiteral("seventies")));
    QCOMPARE((*m_w)->statusDisplay()->statusLine(),
             QStringLiteral("Status: Mass Tagged 2 of 2 Files"));

    // Read back from disk: the shown files have the comment, the hidden ones every byte.
    const FolderSnapshot after = snapshotFolder(music());
    for (int i = 0; i < filtercases::samples().size(); ++i) {
        const QString path = filtercases::samplePath(music(), i);
        const QString relative = path.mid(music().size() + 1);
        if (i == 1 || i == 4) {
            QCOMPARE(id3v1::readTag(path).comment, QStringLiteral("seventies"));
        } else {
            QVERIFY2(after.value(relative) == before.value(relative), qPrintable(relative));
        }
    }
    // The filter still holds; emptied, every file is back.
    QCOMPARE(list()->model()->rowCount(), 2);
    typeFilter(QString());
    QCOMPARE(list()->model()->rowCount(), 5);
}

void FilterLineTest::aMalformedFilterShowsItsReasonAndHidesNothing() {
    typeFilter(QStringLiteral("abba"));
    QCOMPARE(list()->model()->rowCount(), 1);
    const QColor normal = line()->edit()->palette().color(QPalette::Text);
    typeFilter(QStringLiteral("(abba"));
    QVERIFY(line()->message()->isVisible());
    QVERIFY2(line()->message()->text().contains(QStringLiteral("'(' is not closed")),
             qPrintable(line()->message()->text()));
    QCOMPARE(list()->model()->rowCount(), 5);
    QVERIFY(line()->edit()->palette().color(QPalette::Text) != normal);
    QCOMPARE(line()->edit()->palette().color(QPalette::Text), errorTextColour(line()->palette()));
    // A long reason leaves the edit most of the line, and shows whole in its tooltip.
    typeFilter(QStringLiteral("artsit:x"));
    QTRY_VERIFY(line()->edit()->width() >= line()->width() / 2);
    QCOMPARE(line()->message()->toolTip(), line()->message()->text());
    // Mended, it filters again and the reason goes.
    typeFilter(QStringLiteral("(abba)"));
    QVERIFY(line()->message()->isHidden());
    QCOMPARE(list()->model()->rowCount(), 1);
    QCOMPARE(line()->edit()->palette().color(QPalette::Text), normal);
}

void FilterLineTest::ctrlFFocusesTheLineAndEscClearsIt() {
    clickRow(list(), 0);
    QVERIFY(list()->table()->hasFocus());
    pressKeys(m_w->window.get(), QKeySequence(Qt::CTRL | Qt::Key_F));
    QVERIFY(line()->edit()->hasFocus());
    QTest::keyClicks(line()->edit(), "doors");
    QTRY_VERIFY(!(*m_w)->filterCommands()->isFiltering());
    QCOMPARE(shownNames(list()), QStringList{QStringLiteral("THE END.mp3")});
    pressKeys(m_w->window.get(), QKeySequence(Qt::Key_Escape), line()->edit());
    QVERIFY(line()->edit()->text().isEmpty());
    QCOMPARE(list()->model()->rowCount(), 5);
    // The window's own Esc did not close it.
    QVERIFY(m_w->window->isVisible());
}

void FilterLineTest::theFilterStaysOnATabSwitchAndANewLoadClearsIt() {
    typeFilter(QStringLiteral("filename:abba"));
    QCOMPARE(list()->model()->rowCount(), 1);
    QCOMPARE((*m_w)->id3v2List()->model()->rowCount(), 1);
    (*m_w)->runCommand(Command::ViewID3v2);
    QCOMPARE((*m_w)->currentTab(), 1);
    QCOMPARE(line()->edit()->text(), QStringLiteral("filename:abba"));
    QCOMPARE(shownNames((*m_w)->id3v2List()), QStringList{QStringLiteral("abba - waterloo.mp3")});
    (*m_w)->runCommand(Command::ViewID3v1);

    QSignalSpy loaded(m_w->window.get(), &MainWindow::loadFinished);
    (*m_w)->runCommand(Command::Refresh);
    QVERIFY(loaded.wait(30000));
    QVERIFY(line()->edit()->text().isEmpty());
    QCOMPARE(list()->model()->rowCount(), 5);
    QCOMPARE((*m_w)->id3v2List()->model()->rowCount(), 5);
}

// The folded texts a word is looked for in are made again after a write: a word typed
// next finds the new text and no longer the old one, after a batch and after the page's
// edit written on leaving the row.
void FilterLineTest::aWordFindsTheTextsOfAWriteJustMade() {
    typeFilter(QStringLiteral("waterloo"));
    QCOMPARE(shownNames(list()), QStringList{QStringLiteral("abba - waterloo.mp3")});
    (*m_w)->runCommand(Command::SelectAllFiles);
    QVERIFY(m_w->writeOneField(TagField::Comment, QStringLiteral("glorpish")));
    typeFilter(QStringLiteral("glorp"));
    QCOMPARE(shownNames(list()), QStringList{QStringLiteral("abba - waterloo.mp3")});

    // The page's edit of the shown file, written when another row is chosen.
    typeFilter(QString());
    clickRow(list(), rowOfName(list(), QStringLiteral("THE END.mp3")));
    auto* comment = qobject_cast<QLineEdit*>((*m_w)->id3v1Page()->fieldControl(TagField::Comment));
    QVERIFY(comment);
    comment->clear();
    QTest::keyClicks(comment, "zubble");
    clickRow(list(), rowOfName(list(), QStringLiteral("untitled.mp3")));
    QCOMPARE(id3v1::readTag(filtercases::samplePath(music(), 4)).comment, QStringLiteral("zubble"));
    typeFilter(QStringLiteral("zubble"));
    QCOMPARE(shownNames(list()), QStringList{QStringLiteral("THE END.mp3")});
    typeFilter(QStringLiteral("glorp"));
    QCOMPARE(shownNames(list()), QStringList{QStringLiteral("abba - waterloo.mp3")});
}

QTEST_MAIN(FilterLineTest)
#include "FilterLineTest.moc"
