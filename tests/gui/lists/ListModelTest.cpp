// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/tags/ListColumns.h"
#include "core/tags/TrackStore.h"
#include "gui/lists/TrackListModel.h"
#include "gui/lists/TrackListView.h"
#include "gui/lists/TrackTableView.h"

#include <QBrush>
#include <QHeaderView>
#include <QTest>

// The list models and views over a store built here: titles, row colours and the column
// layout a settings file hands them.
class ListModelTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void headersFollowTheColumnTable();
    void rowColours_data();
    void rowColours();
    void defaultOrderPutsStatusSecond();
    void savedLayoutIsTakenOnlyWhenWhole();
    void sortFollowsRecordsChangedSinceTheLastSort();

private:
    // Shared by all the test functions, some of which change its records or row order; init()
    // fills it afresh before each one.
    TrackStore m_store;
};

void ListModelTest::init() {
    m_store.clear();
    for (int i = 0; i < 4; ++i) {
        Id3v1Record v1;
        v1.title = QStringLiteral("Title %1").arg(i);
        // File 2 lacks the ID3v1 tag and file 0 the ID3v2 tag. Both sit on even rows, so the
        // colour test can show which of the two colourings wins.
        v1.noTag = i == 2 ? 1 : 0;
        Id3v2Record v2;
        v2.noTag = i == 0 ? 1 : 0;
        m_store.appendFile({QStringLiteral("f%1.mp3").arg(i), QStringLiteral("/m/f%1.mp3").arg(i)},
                           v1, v2, {});
    }
    m_store.linkRecords();
}

void ListModelTest::headersFollowTheColumnTable() {
    TrackListModel v1(m_store, TrackList::Id3v1);
    TrackListModel v2(m_store, TrackList::Id3v2);
    QCOMPARE(v1.columnCount(), 23);
    QCOMPARE(v2.columnCount(), 25);
    QCOMPARE(v1.headerData(22, Qt::Horizontal, Qt::DisplayRole).toString(),
             QStringLiteral("Status"));
    // The two lists number their columns differently: 22 is Status in the ID3v1 list but Lyrics in
    // the ID3v2 list, where Status is 24.
    QCOMPARE(v2.headerData(22, Qt::Horizontal, Qt::DisplayRole).toString(),
             QStringLiteral("Lyrics"));
    QCOMPARE(v1.data(v1.index(1, Id3v1Column::Title), Qt::DisplayRole).toString(),
             QStringLiteral("Title 1"));
    QCOMPARE(v1.data(v1.index(2, Id3v1Column::TagInfo), Qt::DisplayRole).toString(),
             QStringLiteral("No ID3v1.1 Tag"));
}

void ListModelTest::rowColours_data() {
    QTest::addColumn<int>("list");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("colours"); // "even", "plain" or "untagged"
    QTest::newRow("v1 row 0 is even") << 0 << 0 << "even";
    QTest::newRow("v1 row 1 is plain") << 0 << 1 << "plain";
    // Row 2 is even and untagged at once; the missing tag takes precedence over the stripe.
    QTest::newRow("v1 untagged even row") << 0 << 2 << "untagged";
    QTest::newRow("v2 untagged row 0") << 1 << 0 << "untagged";
    QTest::newRow("v2 row 2 is even") << 1 << 2 << "even";
}

void ListModelTest::rowColours() {
    QFETCH(int, list);
    QFETCH(int, row);
    QFETCH(QString, colours);
    TrackListModel model(m_store, list == 0 ? TrackList::Id3v1 : TrackList::Id3v2);
    // Every colour differs from the others and from black and white, so a background taken for a
    // text, or one set for another, cannot pass.
    RowColours set;
    set.evenBackground = QColor(1, 2, 3);
    set.evenText = QColor(4, 5, 6);
    set.noTagBackground = QColor(7, 8, 9);
    set.noTagText = QColor(10, 11, 12);
    model.setColours(set);
    const QModelIndex index = model.index(row, 3);
    const QColor back = model.data(index, Qt::BackgroundRole).value<QBrush>().color();
    const QColor text = model.data(index, Qt::ForegroundRole).value<QBrush>().color();
    if (colours == QLatin1String("even")) {
        QCOMPARE(back, set.evenBackground);
        QCOMPARE(text, set.evenText);
    } else if (colours == QLatin1String("untagged")) {
        QCOMPARE(back, set.noTagBackground);
        QCOMPARE(text, set.noTagText);
    } else {
        // No colour was set for odd tagged rows, so they show white and black.
        QCOMPARE(back, QColor(Qt::white));
        QCOMPARE(text, QColor(Qt::black));
    }
}

void ListModelTest::defaultOrderPutsStatusSecond() {
    TrackListView v1(m_store, TrackList::Id3v1, nullptr);
    TrackListView v2(m_store, TrackList::Id3v2, nullptr);
    QCOMPARE(v1.columnOrder().mid(0, 4), (QList<int>{0, 22, 1, 2}));
    QCOMPARE(v2.columnOrder().mid(0, 4), (QList<int>{0, 24, 1, 2}));
    // Status, column 22, has moved to second place, which leaves 21 as the last one.
    QCOMPARE(v1.columnOrder().last(), 21);
}

void ListModelTest::savedLayoutIsTakenOnlyWhenWhole() {
    TrackListView list(m_store, TrackList::Id3v1, nullptr);
    const QList<int> defaults = list.columnOrder();
    const QList<int> widths = list.columnWidths();
    // Too short, or a column twice: the default order stays; widths as far as given.
    list.restoreColumns({1, 0, 2}, {50, 60});
    QCOMPARE(list.columnOrder(), defaults);
    // Order and widths are judged apart: the refused order does not stop the two given widths from
    // being applied, and the third keeps its old value.
    QCOMPARE(list.columnWidths().mid(0, 3), (QList<int>{50, 60, widths[2]}));
    QList<int> doubled = defaults;
    // The default order starts 0, 22, 1, so this makes it 0, 0, 1. The length is still 23, but
    // column 22 is missing, so a check of the length alone would let it through.
    doubled[1] = 0;
    list.restoreColumns(doubled, {});
    QCOMPARE(list.columnOrder(), defaults);
    QList<int> reversed;
    // Runs from 22 down to 0 so that each of the 23 columns appears exactly once, which is what
    // makes an order acceptable.
    for (int c = 22; c >= 0; --c)
        reversed.append(c);
    list.restoreColumns(reversed, {});
    QCOMPARE(list.columnOrder(), reversed);
}

// The model keeps each column's sort keys between sorts; every kind of change it hears of
// makes the next sort see the new records.
void ListModelTest::sortFollowsRecordsChangedSinceTheLastSort() {
    TrackListModel model(m_store, TrackList::Id3v1);
    // Reads through the model at each call, so the result follows the row order of the latest
    // sort.
    auto titles = [&] {
        QStringList out;
        for (int row = 0; row < model.rowCount(); ++row)
            out.append(model.cell(row, Id3v1Column::Title));
        return out;
    };
    model.sortBy(Id3v1Column::Title, false);
    QCOMPARE(titles(), (QStringList{"Title 3", "Title 2", "Title 1", "Title 0"}));

    m_store.id3v1(0).title = QStringLiteral("Z");
    // The store is addressed by element and the model by row. After the descending sort element 0
    // stands in row 3, so 3 names the record just changed; 0 would announce "Title 3" instead.
    model.rowChanged(3);
    model.sortBy(Id3v1Column::Title, false);
    QCOMPARE(titles().first(), QStringLiteral("Z"));

    m_store.id3v1(1).title = QStringLiteral("ZZ");
    // Names no row, so the keys of every record have to be made again.
    model.allRowsChanged();
    model.sortBy(Id3v1Column::Title, false);
    QCOMPARE(titles().first(), QStringLiteral("ZZ"));

    // The record is changed between the two calls, as with Qt's own model reset: begin before the
    // store changes, end once it is complete.
    model.beginStoreReset();
    m_store.id3v1(2).title = QStringLiteral("ZZZ");
    model.endStoreReset();
    model.sortBy(Id3v1Column::Title, false);
    // The order shows all three changes together. A longer run of Z sorts after a shorter one, so
    // descending it comes first, and the untouched "Title 3" comes last.
    QCOMPARE(titles(), (QStringList{"ZZZ", "ZZ", "Z", "Title 3"}));
}

QTEST_MAIN(ListModelTest)
#include "ListModelTest.moc"
