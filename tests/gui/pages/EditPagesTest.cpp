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
    const QString forty(40, QLatin1Char('x'));
    QTest::newRow("v1 title 30") << true << int(FieldTitle) << forty << forty.left(30);
    QTest::newRow("v1 comment 30, as ID3v1.0 holds")
        << true << int(FieldComment) << forty << forty.left(30);
    QTest::newRow("v1 year 4 digits")
        << true << int(FieldYear) << QStringLiteral("19a845") << QStringLiteral("1984");
    QTest::newRow("v1 track digits")
        << true << int(FieldTrack) << QStringLiteral("1x2") << QStringLiteral("12");
    QTest::newRow("v2 title free") << false << int(FieldTitle) << forty << forty;
    QTest::newRow("v2 year takes a date")
        << false << int(FieldYear) << QStringLiteral("2004-05-06Tx12:30")
        << QStringLiteral("2004-05-06T12:30");
    QTest::newRow("v2 track free")
        << false << int(FieldTrack) << QStringLiteral("3/12") << QStringLiteral("3/12");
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
    auto* edit = qobject_cast<QLineEdit*>(page->fieldControl(EditField(field)));
    QVERIFY(edit);
    edit->clear();
    QTest::keyClicks(edit, typed);
    QCOMPARE(edit->text(), kept);
}

void EditPagesTest::id3v10RowsShowNoTrackAndUnknownGenresAsNumbers() {
    Id3v1Page page;
    page.fillFromRow(rowTexts("T", "A", "Al", "1999", "a comment of thirty characters", "", "200"));
    auto* track = qobject_cast<QLineEdit*>(page.fieldControl(FieldTrack));
    auto* genre = qobject_cast<QComboBox*>(page.fieldControl(FieldGenre));
    QCOMPARE(track->text(), QString());
    QCOMPARE(genre->currentIndex(), -1);
    QCOMPARE(genre->placeholderText(), QStringLiteral("200"));
    // Written only when the user picks a genre.
    QVERIFY(!page.writeInput().ticked.has(PageField::Genre));
}

void EditPagesTest::allNoneAndInvertLeaveLockedFieldsAlone() {
    Id3v2Page page;
    page.setFormatLock(1, true); // the artist, as "<Artist>" in a format takes it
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
    v1page.emptyFields();
    v1page.storeFields();
    QCOMPARE(v1page.m_title, QString());
    QCOMPARE(v1page.m_track, QString());
    QCOMPARE(v1page.m_genre, 12);
    QCOMPARE(qobject_cast<QComboBox*>(v1page.fieldControl(FieldGenre))->currentText(),
             QStringLiteral("Other"));
    QVERIFY(v1page.hasEdits());
    QCOMPARE(v1page.writeInput().ticked, PageFieldSet::all());

    Id3v2Page v2page;
    v2page.fillFromRow(rowTexts("T", "A", "Al", "1999", "C", "3/12", "Trip Rock"));
    v2page.emptyFields();
    v2page.storeFields();
    QCOMPARE(v2page.m_track, QString());
    QCOMPARE(v2page.m_genre, QStringLiteral("Other"));
}

void EditPagesTest::onlyEditedFieldsAreWrittenUntilTheNextFill() {
    Id3v2Page page;
    page.fillFromRow(rowTexts("T", "A", "Al", "1999", "C", "5", "Jazz"));
    QVERIFY(!page.hasEdits());
    QVERIFY(page.writeInput().ticked.isEmpty());

    auto* title = qobject_cast<QLineEdit*>(page.fieldControl(FieldTitle));
    QTest::keyClicks(title, "x");
    // A genre typed counts as much as one picked from the list.
    auto* genre = qobject_cast<QComboBox*>(page.fieldControl(FieldGenre));
    QTest::keyClicks(genre->lineEdit(), "z");
    page.storeFields();
    const FieldWriteInput input = page.writeInput();
    QCOMPARE(input.ticked, PageFieldSet().set(PageField::Title).set(PageField::Genre));
    QCOMPARE(input.values[PageField::Title], QStringLiteral("Tx"));
    QCOMPARE(input.values[PageField::Genre], QStringLiteral("Jazzz"));

    // An unticked field stays out even when edited.
    page.fieldCheck(FieldTitle)->click();
    QVERIFY(!page.writeInput().ticked.has(PageField::Title));

    page.fillFromRow(rowTexts("T", "A", "Al", "1999", "C", "5", "Jazz"));
    QVERIFY(!page.hasEdits());
    Id3v1Page v1page;
    auto* v1genre = qobject_cast<QComboBox*>(v1page.fieldControl(FieldGenre));
    Q_EMIT v1genre->activated(v1genre->findText(QStringLiteral("Blues")));
    QVERIFY(v1page.isEdited(FieldGenre));
    QCOMPARE(v1page.m_genre, 0);
}

void EditPagesTest::severalRowsShowWhatTheyShare() {
    Id3v2Page page;
    page.fillFromRows({rowTexts("One", "Band", "LP", "1999", "", "1", "Jazz"),
                       rowTexts("Two", "Band", "LP", "2000", "", "2", "Jazz")});
    auto* title = qobject_cast<QLineEdit*>(page.fieldControl(FieldTitle));
    auto* artist = qobject_cast<QLineEdit*>(page.fieldControl(FieldArtist));
    QCOMPARE(title->text(), QString());
    QCOMPARE(title->placeholderText(), QStringLiteral("(different values)"));
    QCOMPARE(artist->text(), QStringLiteral("Band"));
    QCOMPARE(artist->placeholderText(), QString());
    QVERIFY(page.writeInput().ticked.isEmpty());

    page.fillFromRow(rowTexts("One", "Band", "LP", "1999", "", "1", "Jazz"));
    QCOMPARE(title->placeholderText(), QString());
}

void EditPagesTest::enterWritesAndCtrlEnterBreaksTheCommentLine() {
    Id3v2Page page;
    page.show();
    QSignalSpy writes(&page, &TagPage::writeRequested);
    auto* comment = qobject_cast<QPlainTextEdit*>(page.fieldControl(FieldComment));
    QTest::keyClicks(comment, "one");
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
