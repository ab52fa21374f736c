/*
 * Drives Id3v1Page and Id3v2Page without a main window: text and checks are changed through the
 * controls or the page's own methods, and the outcome is read from the controls, the page's
 * members and its signals. storeFields() either takes the texts over into the members or refuses
 * them. checkModified() uses up the edit it reports, so the tests depend on the order of these
 * calls.
 */
#include "GuiTestSupport.h"
#include "gui/pages/Id3v1Page.h"
#include "gui/pages/Id3v2Page.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalSpy>

using namespace guitest;

namespace {
// A row's texts as a list hands them to its page.
PageFieldTexts rowTexts(const char* title, const char* artist, const char* album, const char* year,
                        const char* comment, const char* track, const char* genre) {
    // The arguments are read as UTF-8, and the track is passed as text because the two pages take
    // different forms of it, "5" and "3/12".
    PageFieldTexts row;
    row[PageField::Title] = QString::fromUtf8(title);
    row[PageField::Artist] = QString::fromUtf8(artist);
    row[PageField::Album] = QString::fromUtf8(album);
    row[PageField::Year] = QString::fromUtf8(year);
    row[PageField::Comment] = QString::fromUtf8(comment);
    row[PageField::Track] = QString::fromUtf8(track);
    row[PageField::Genre] = QString::fromUtf8(genre);
    return row;
}
} // namespace

// The edit pages on their own: field limits, the field boxes and their buttons, the
// locks a name format puts on fields, Empty, and what counts as an edit.
class EditPagesTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void id3v1FieldsRefuseTypingPastTheirLimits_data();
    void id3v1FieldsRefuseTypingPastTheirLimits();
    void aTrackAbove255IsRefusedAndTheOldValueKept();
    void allNoneAndInvertLeaveLockedFieldsAlone();
    void invertFollowsWhetherTheFieldIsEditable();
    void emptyClearsTheFieldsAndCountsAsAnEdit();
    void checkModifiedReportsEditsOnceAndIgnoresThemAfterAFill();
    void enterWritesAndCtrlEnterBreaksTheCommentLine();
};

void EditPagesTest::id3v1FieldsRefuseTypingPastTheirLimits_data() {
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("kept");
    const QString forty(40, QLatin1Char('x'));
    QTest::newRow("title 30") << int(FieldTitle) << forty << forty.left(30);
    QTest::newRow("comment 28") << int(FieldComment) << forty << forty.left(28);
    // The letter is dropped and the fifth digit refused, so typing 1, 9, a, 8, 4, 5 leaves 1984.
    QTest::newRow("year 4 digits")
        << int(FieldYear) << QStringLiteral("19a845") << QStringLiteral("1984");
    QTest::newRow("track digits") << int(FieldTrack) << QStringLiteral("1x2")
                                  << QStringLiteral("12");
}

void EditPagesTest::id3v1FieldsRefuseTypingPastTheirLimits() {
    QFETCH(int, field);
    QFETCH(QString, typed);
    QFETCH(QString, kept);
    Id3v1Page page;
    auto* edit = qobject_cast<QLineEdit*>(page.fieldControl(EditField(field)));
    edit->clear();
    // Single key events reach the field as a user's typing would, so each key is accepted or
    // refused on its own; setText() would bypass an input validator.
    QTest::keyClicks(edit, typed);
    QCOMPARE(edit->text(), kept);
}

void EditPagesTest::aTrackAbove255IsRefusedAndTheOldValueKept() {
    RecordingNotifier notifier;
    Id3v1Page page;
    page.setNotifier(&notifier);
    auto* track = qobject_cast<QLineEdit*>(page.fieldControl(FieldTrack));
    track->setText(QStringLiteral("7"));
    QVERIFY(page.storeFields());
    QCOMPARE(page.m_track, 7);
    // 256 gets into the box because setText() is not checked the way typing is, so storeFields()
    // has to refuse it: it returns false, leaves m_track at 7 and sends one message.
    track->setText(QStringLiteral("256"));
    QVERIFY(!page.storeFields());
    QCOMPARE(page.m_track, 7);
    QCOMPARE(notifier.messages.size(), 1);
}

void EditPagesTest::allNoneAndInvertLeaveLockedFieldsAlone() {
    Id3v2Page page;
    page.setFormatLock(1, true); // the artist, as "<Artist>" in a format takes it
    // Setting the checks must pass over the locked artist: its box stays unchecked and its control
    // disabled.
    page.setAllFieldChecks(true);
    QVERIFY(!page.fieldCheck(FieldArtist)->isChecked());
    QVERIFY(!page.fieldControl(FieldArtist)->isEnabled());
    page.setAllFieldChecks(false);
    QVERIFY(!page.fieldCheck(FieldTitle)->isChecked());
    QVERIFY(!page.fieldControl(FieldTitle)->isEnabled());
    page.invertFieldChecks();
    QVERIFY(page.fieldCheck(FieldTitle)->isChecked());
    QVERIFY(!page.fieldCheck(FieldArtist)->isChecked());
    QVERIFY(!page.isFieldWritten(FieldArtist));
    // Releasing the lock brings the artist back as a written field, even though none and invert
    // ran while it was locked.
    page.setFormatLock(1, false);
    QVERIFY(page.isFieldWritten(FieldArtist));
    QVERIFY(page.fieldControl(FieldArtist)->isEnabled());
    // Genre and "<Ignore>" are never locked.
    page.setFormatLock(0, true);
    QVERIFY(page.fieldCheck(FieldGenre)->isEnabled());
}

void EditPagesTest::invertFollowsWhetherTheFieldIsEditable() {
    Id3v1Page page;
    page.show();
    // The click switches the year off and leaves the title on, so a single inversion has to move
    // the two in opposite directions.
    QTest::mouseClick(page.fieldCheck(FieldYear), Qt::LeftButton);
    QVERIFY(!page.fieldControl(FieldYear)->isEnabled());
    page.invertFieldChecks();
    QVERIFY(page.isFieldWritten(FieldYear));
    QVERIFY(page.fieldControl(FieldYear)->isEnabled());
    QVERIFY(!page.isFieldWritten(FieldTitle));
    QVERIFY(!page.fieldControl(FieldTitle)->isEnabled());
}

void EditPagesTest::emptyClearsTheFieldsAndCountsAsAnEdit() {
    Id3v1Page v1page;
    v1page.fillFromRow(rowTexts("T", "A", "Al", "1999", "C", "5", "Jazz"));
    QCOMPARE(v1page.m_genre, 8);
    // Turned off by hand so that checkModified() below sees the emptying as an edit, although the
    // page was filled from a row just before.
    v1page.m_ignoreChanges = false;
    v1page.emptyFields();
    QVERIFY(v1page.storeFields());
    QCOMPARE(v1page.m_title, QString());
    QCOMPARE(v1page.m_track, 0);
    // An emptied genre is stored as 12, the ID3v1 number of Other, since 0 would mean Blues. For
    // the track, 0 is the empty value.
    QCOMPARE(v1page.m_genre, 12);
    QCOMPARE(qobject_cast<QComboBox*>(v1page.fieldControl(FieldGenre))->currentText(),
             QStringLiteral("Other"));
    QVERIFY(v1page.checkModified());

    Id3v2Page v2page;
    v2page.fillFromRow(rowTexts("T", "A", "Al", "1999", "C", "3/12", "Trip Rock"));
    v2page.emptyFields();
    QVERIFY(v2page.storeFields());
    // This page stores track and genre as strings, so an emptied track is an empty string instead
    // of 0, while the genre still falls back to Other.
    QCOMPARE(v2page.m_track, QString());
    QCOMPARE(v2page.m_genre, QStringLiteral("Other"));
}

void EditPagesTest::checkModifiedReportsEditsOnceAndIgnoresThemAfterAFill() {
    Id3v1Page page;
    auto* title = qobject_cast<QLineEdit*>(page.fieldControl(FieldTitle));
    // Ignored: the first check after start.
    QTest::keyClicks(title, "x");
    // This check uses up the "x", so only the later "y" is reported, and another check without
    // typing in between returns false again.
    QVERIFY(!page.checkModified());
    QTest::keyClicks(title, "y");
    QVERIFY(page.checkModified());
    QVERIFY(!page.checkModified());
    // A fill from a row is not an edit; a genre picked from the list is.
    page.fillFromRow(rowTexts("T", "A", "Al", "1999", "C", "5", "Jazz"));
    QVERIFY(!page.checkModified());
    auto* genre = qobject_cast<QComboBox*>(page.fieldControl(FieldGenre));
    // Emitting activated() does not itself move the box's current item, so the index of Blues
    // reaches the page as the signal's argument, and m_genre must become 0.
    Q_EMIT genre->activated(genre->findText(QStringLiteral("Blues")));
    QVERIFY(page.checkModified());
    QCOMPARE(page.m_genre, 0);
}

void EditPagesTest::enterWritesAndCtrlEnterBreaksTheCommentLine() {
    Id3v2Page page;
    page.show();
    QSignalSpy writes(&page, &TagPage::writeRequested);
    auto* comment = qobject_cast<QPlainTextEdit*>(page.fieldControl(FieldComment));
    QTest::keyClicks(comment, "one");
    // With Ctrl the key goes into the text as a line break and asks for no write; the same key
    // without Ctrl emits writeRequested() once.
    QTest::keyClick(comment, Qt::Key_Return, Qt::ControlModifier);
    QTest::keyClicks(comment, "two");
    QCOMPARE(comment->toPlainText(), QStringLiteral("one\ntwo"));
    QCOMPARE(writes.count(), 0);
    QTest::keyClick(comment, Qt::Key_Return);
    QCOMPARE(writes.count(), 1);
    QTest::keyClick(page.fieldControl(FieldTitle), Qt::Key_Return);
    QCOMPARE(writes.count(), 2);
}

QTEST_MAIN(EditPagesTest)
#include "EditPagesTest.moc"
