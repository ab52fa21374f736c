// SPDX-License-Identifier: GPL-3.0-or-later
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
TagFieldTexts rowTexts(const char* title, const char* artist, const char* album, const char* year,
                       const char* comment, const char* track, const char* genre) {
    // Year, track and genre are text here too, so a test can pass values such as "3/12", "200" or
    // an empty track.
    TagFieldTexts row;
    row[TagField::Title] = QString::fromUtf8(title);
    row[TagField::Artist] = QString::fromUtf8(artist);
    row[TagField::Album] = QString::fromUtf8(album);
    row[TagField::Year] = QString::fromUtf8(year);
    row[TagField::Comment] = QString::fromUtf8(comment);
    row[TagField::Track] = QString::fromUtf8(track);
    row[TagField::Genre] = QString::fromUtf8(genre);
    return row;
}
} // namespace

// The edit pages on their own: field limits, the field boxes and their buttons, the
// locks a name format puts on fields, Empty, and what counts as an edit.
class EditPagesTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void fieldsRefuseTypingPastTheirLimits_data();
    void fieldsRefuseTypingPastTheirLimits();
    void id3v10RowsShowNoTrackAndUnknownGenresAsNumbers();
    void allNoneAndInvertLeaveLockedFieldsAlone();
    void invertFollowsWhetherTheFieldIsEditable();
    void emptyClearsTheFieldsAndCountsAsAnEdit();
    void onlyEditedFieldsAreWrittenUntilTheNextFill();
    void severalRowsShowWhatTheyShare();
    void enterWritesAndCtrlEnterBreaksTheCommentLine();
};

void EditPagesTest::fieldsRefuseTypingPastTheirLimits_data() {
    QTest::addColumn<bool>("id3v1");
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("kept");
    // Longer than any ID3v1 text field, so what is cut off shows the limit.
    const QString forty(40, QLatin1Char('x'));
    QTest::newRow("v1 title 30") << true << int(TagField::Title) << forty << forty.left(30);
    // ID3v1.1 gives up the comment's last two bytes for a track number, which leaves 28. The page
    // accepts the full 30.
    QTest::newRow("v1 comment 30, as ID3v1.0 holds")
        << true << int(TagField::Comment) << forty << forty.left(30);
    // The "a" is refused and 1, 9, 8, 4 fill the field, so the 5 no longer fits.
    QTest::newRow("v1 year 4 digits")
        << true << int(TagField::Year) << QStringLiteral("19a845") << QStringLiteral("1984");
    QTest::newRow("v1 track digits")
        << true << int(TagField::Track) << QStringLiteral("1x2") << QStringLiteral("12");
    QTest::newRow("v2 title free") << false << int(TagField::Title) << forty << forty;
    // Digits, "-", ":" and the "T" between date and time go in; only the "x" is refused.
    QTest::newRow("v2 year takes a date")
        << false << int(TagField::Year) << QStringLiteral("2004-05-06Tx12:30")
        << QStringLiteral("2004-05-06T12:30");
    QTest::newRow("v2 track free")
        << false << int(TagField::Track) << QStringLiteral("3/12") << QStringLiteral("3/12");
}

void EditPagesTest::fieldsRefuseTypingPastTheirLimits() {
    QFETCH(bool, id3v1);
    QFETCH(int, field);
    QFETCH(QString, typed);
    QFETCH(QString, kept);
    std::unique_ptr<TagPage> page;
    if (id3v1)
        page = std::make_unique<Id3v1Page>();
    else
        page = std::make_unique<Id3v2Page>();
    // The row must name a field with a line edit. The ID3v2 comment, for one, is a QPlainTextEdit,
    // and the cast would give null.
    auto* edit = qobject_cast<QLineEdit*>(page->fieldControl(TagField(field)));
    QVERIFY(edit);
    edit->clear();
    // Typed key by key, because setText() would not go through the field's validator.
    QTest::keyClicks(edit, typed);
    QCOMPARE(edit->text(), kept);
}

void EditPagesTest::id3v10RowsShowNoTrackAndUnknownGenresAsNumbers() {
    Id3v1Page page;
    page.fillFromRow(rowTexts("T", "A", "Al", "1999", "a comment of thirty characters", "", "200"));
    auto* track = qobject_cast<QLineEdit*>(page.fieldControl(TagField::Track));
    auto* genre = qobject_cast<QComboBox*>(page.fieldControl(TagField::Genre));
    QCOMPARE(track->text(), QString());
    // 200 is not in the genre list, so nothing is selected and the number appears only as the
    // placeholder. It stays visible without becoming a value that could be written.
    QCOMPARE(genre->currentIndex(), -1);
    QCOMPARE(genre->placeholderText(), QStringLiteral("200"));
    // Written only when the user picks a genre.
    QVERIFY(!page.writeInput().ticked.has(TagField::Genre));
}

void EditPagesTest::allNoneAndInvertLeaveLockedFieldsAlone() {
    Id3v2Page page;
    page.setFormatLock(TagField::Artist, true); // as "<Artist>" in a format takes it
    // Ticking all fields must pass over the locked one.
    page.setAllFieldChecks(true);
    QVERIFY(!page.fieldCheck(TagField::Artist)->isChecked());
    QVERIFY(!page.fieldControl(TagField::Artist)->isEnabled());
    page.setAllFieldChecks(false);
    QVERIFY(!page.fieldCheck(TagField::Title)->isChecked());
    QVERIFY(!page.fieldControl(TagField::Title)->isEnabled());
    // Title was unticked by the call before and comes back. Artist stays off, as the lock outranks
    // Invert just as it outranks All.
    page.invertFieldChecks();
    QVERIFY(page.fieldCheck(TagField::Title)->isChecked());
    QVERIFY(!page.fieldCheck(TagField::Artist)->isChecked());
    QVERIFY(!page.isFieldWritten(TagField::Artist));
    page.setFormatLock(TagField::Artist, false);
    // Lifting the lock is enough to make the field written and editable again, even though None
    // was applied while it was locked.
    QVERIFY(page.isFieldWritten(TagField::Artist));
    QVERIFY(page.fieldControl(TagField::Artist)->isEnabled());
}

void EditPagesTest::invertFollowsWhetherTheFieldIsEditable() {
    Id3v1Page page;
    // Shown so that the check box has its place and size when the mouse click is sent.
    page.show();
    // The fields start out ticked, so this click turns Year off and disables its box.
    QTest::mouseClick(page.fieldCheck(TagField::Year), Qt::LeftButton);
    QVERIFY(!page.fieldControl(TagField::Year)->isEnabled());
    page.invertFieldChecks();
    QVERIFY(page.isFieldWritten(TagField::Year));
    QVERIFY(page.fieldControl(TagField::Year)->isEnabled());
    // Title had never been touched, so Invert turns it off while Year comes back on.
    QVERIFY(!page.isFieldWritten(TagField::Title));
    QVERIFY(!page.fieldControl(TagField::Title)->isEnabled());
}

void EditPagesTest::emptyClearsTheFieldsAndCountsAsAnEdit() {
    Id3v1Page v1page;
    v1page.fillFromRow(rowTexts("T", "A", "Al", "1999", "C", "5", "Jazz"));
    // The ID3v1 page keeps the genre as its number in the ID3v1 list, where Jazz is 8.
    QCOMPARE(v1page.m_genre, 8);
    v1page.emptyFields();
    // Called before the m_ members are read, so that they match the emptied controls.
    v1page.storeFields();
    QCOMPARE(v1page.m_title, QString());
    QCOMPARE(v1page.m_track, QString());
    // Empty sets the genre to Other, number 12, and not to a blank.
    QCOMPARE(v1page.m_genre, 12);
    QCOMPARE(qobject_cast<QComboBox*>(v1page.fieldControl(TagField::Genre))->currentText(),
             QStringLiteral("Other"));
    QVERIFY(v1page.hasEdits());
    // Emptying counts as an edit of every field, so a write after it clears them all in the file.
    QCOMPARE(v1page.writeInput().ticked, TagFieldSet::all());

    Id3v2Page v2page;
    v2page.fillFromRow(rowTexts("T", "A", "Al", "1999", "C", "3/12", "Trip Rock"));
    v2page.emptyFields();
    v2page.storeFields();
    QCOMPARE(v2page.m_track, QString());
    // The ID3v2 page keeps the genre as text, which lets it hold names such as "Trip Rock" that a
    // list may not have.
    QCOMPARE(v2page.m_genre, QStringLiteral("Other"));
}

void EditPagesTest::onlyEditedFieldsAreWrittenUntilTheNextFill() {
    Id3v2Page page;
    page.fillFromRow(rowTexts("T", "A", "Al", "1999", "C", "5", "Jazz"));
    QVERIFY(!page.hasEdits());
    // All check boxes are ticked at this point, yet nothing would be written: a field has to be
    // both ticked and edited.
    QVERIFY(page.writeInput().ticked.isEmpty());

    auto* title = qobject_cast<QLineEdit*>(page.fieldControl(TagField::Title));
    // The cursor stands at the end after a fill, so "T" becomes "Tx".
    QTest::keyClicks(title, "x");
    // A genre typed counts as much as one picked from the list.
    auto* genre = qobject_cast<QComboBox*>(page.fieldControl(TagField::Genre));
    QTest::keyClicks(genre->lineEdit(), "z");
    page.storeFields();
    const FieldWriteInput input = page.writeInput();
    QCOMPARE(input.ticked, TagFieldSet().set(TagField::Title).set(TagField::Genre));
    QCOMPARE(input.values[TagField::Title], QStringLiteral("Tx"));
    QCOMPARE(input.values[TagField::Genre], QStringLiteral("Jazzz"));

    // An unticked field stays out even when edited.
    page.fieldCheck(TagField::Title)->click();
    QVERIFY(!page.writeInput().ticked.has(TagField::Title));

    page.fillFromRow(rowTexts("T", "A", "Al", "1999", "C", "5", "Jazz"));
    // A new fill forgets the earlier edits, so values typed for one file are not written to the
    // next.
    QVERIFY(!page.hasEdits());
    Id3v1Page v1page;
    auto* v1genre = qobject_cast<QComboBox*>(v1page.fieldControl(TagField::Genre));
    // Sent by hand because QComboBox emits activated() only when a user picks an entry, not when
    // the index is set from code.
    Q_EMIT v1genre->activated(v1genre->findText(QStringLiteral("Blues")));
    QVERIFY(v1page.isEdited(TagField::Genre));
    QCOMPARE(v1page.m_genre, 0);
}

void EditPagesTest::severalRowsShowWhatTheyShare() {
    Id3v2Page page;
    page.fillFromRows({rowTexts("One", "Band", "LP", "1999", "", "1", "Jazz"),
                       rowTexts("Two", "Band", "LP", "2000", "", "2", "Jazz")});
    auto* title = qobject_cast<QLineEdit*>(page.fieldControl(TagField::Title));
    auto* artist = qobject_cast<QLineEdit*>(page.fieldControl(TagField::Artist));
    QCOMPARE(title->text(), QString());
    // A placeholder and not text, so the words "(different values)" can never be written to a file
    // as a title.
    QCOMPARE(title->placeholderText(), QStringLiteral("(different values)"));
    QCOMPARE(artist->text(), QStringLiteral("Band"));
    QCOMPARE(artist->placeholderText(), QString());
    // Shared values are shown for reading; showing them is not an edit.
    QVERIFY(page.writeInput().ticked.isEmpty());

    page.fillFromRow(rowTexts("One", "Band", "LP", "1999", "", "1", "Jazz"));
    // The hint has to go when a single row is shown next, or an empty field would seem to differ
    // between files.
    QCOMPARE(title->placeholderText(), QString());
}

void EditPagesTest::enterWritesAndCtrlEnterBreaksTheCommentLine() {
    Id3v2Page page;
    page.show();
    QSignalSpy writes(&page, &TagPage::writeRequested);
    auto* comment = qobject_cast<QPlainTextEdit*>(page.fieldControl(TagField::Comment));
    QTest::keyClicks(comment, "one");
    // Ctrl+Enter goes into the text as a line break and must not ask for a write, which the count
    // of 0 below confirms.
    QTest::keyClick(comment, Qt::Key_Return, Qt::ControlModifier);
    QTest::keyClicks(comment, "two");
    QCOMPARE(comment->toPlainText(), QStringLiteral("one\ntwo"));
    QCOMPARE(writes.count(), 0);
    // Enter alone asks for the write, though a QPlainTextEdit would by itself start a new line.
    QTest::keyClick(comment, Qt::Key_Return);
    QCOMPARE(writes.count(), 1);
    QTest::keyClick(page.fieldControl(TagField::Title), Qt::Key_Return);
    // The spy keeps counting, so 2 means one more request, this time from a single-line field.
    QCOMPARE(writes.count(), 2);
}

QTEST_MAIN(EditPagesTest)
#include "EditPagesTest.moc"
