// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/filter/TrackFilter.h"
#include "core/tags/ListColumns.h"
#include "gui/lists/TrackListModel.h"
#include "support/FilterCases.h"

#include <QTest>

// The rows a filter leaves in a list model: the store's row order holds the shown files,
// the model brings the hidden ones back in their places, sorted along, and a row dropped
// meanwhile stays away.
class FilteredRowsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void showOnlyKeepsTheShownFilesInTheirOrder();
    void hiddenRowsComeBackSortedAsTheShownOnes();
    void aRowDroppedWhileFilteredStaysAway();
    void flagsForAnotherStoreAreIgnored();

private:
    // Makes one flag for each store element, indexed by element number and not by row, because
    // rows move with sorting. The length has to equal elementCount(), or showOnly ignores the
    // flags.
    static std::vector<bool> shownBy(const TrackStore& store, const QString& text) {
        std::vector<bool> shown(size_t(store.elementCount()), false);
        const TrackFilter filter = TrackFilter::parse(text);
        for (qsizetype e = 0; e < store.elementCount(); ++e)
            shown[size_t(e)] = filter.matches(store, TrackList::Id3v1, e);
        return shown;
    }
    // Reads the order from the store itself, so the tests see what the model wrote there, as
    // element numbers.
    static QList<qsizetype> order(const TrackStore& store) {
        QList<qsizetype> elements;
        for (qsizetype element : store.rowOrder(TrackList::Id3v1))
            elements.append(element);
        return elements;
    }
};

void FilteredRowsTest::showOnlyKeepsTheShownFilesInTheirOrder() {
    TrackStore store = filtercases::sampleStore();
    TrackListModel model(store, TrackList::Id3v1);
    model.sortBy(Id3v1Column::Year, true); // 3 (none), 1970, 1974, 1997, 2005
    QCOMPARE(order(store), (QList<qsizetype>{3, 4, 1, 0, 2}));
    model.showOnly(shownBy(store, QStringLiteral("abba | doors | takk")));
    QVERIFY(model.isFiltered());
    QCOMPARE(model.rowCount(), 3);
    // Elements 3 and 0 drop out of 3, 4, 1, 0, 2 and the rest keep their year order; filtering
    // does not sort again.
    QCOMPARE(order(store), (QList<qsizetype>{4, 1, 2}));
    // allRows() still counts the hidden files, unlike rowCount().
    QCOMPARE(model.allRows().size(), 5);
    model.showAll();
    QVERIFY(!model.isFiltered());
    QCOMPARE(order(store), (QList<qsizetype>{3, 4, 1, 0, 2}));
}

void FilteredRowsTest::hiddenRowsComeBackSortedAsTheShownOnes() {
    TrackStore store = filtercases::sampleStore();
    TrackListModel model(store, TrackList::Id3v1);
    model.showOnly(shownBy(store, QStringLiteral("year:<2000")));
    model.sortBy(Id3v1Column::Year, false);
    QCOMPARE(order(store), (QList<qsizetype>{0, 1, 4}));
    model.showAll();
    // The sort ran while 2 (2005) and 3 (no year) were hidden. Descending, 2 belongs before 0
    // (1997) and 3 after 4 (1970), so they must return to those places and not at the end.
    QCOMPARE(order(store), (QList<qsizetype>{2, 0, 1, 4, 3}));
}

void FilteredRowsTest::aRowDroppedWhileFilteredStaysAway() {
    TrackStore store = filtercases::sampleStore();
    TrackListModel model(store, TrackList::Id3v1);
    model.showOnly(shownBy(store, QStringLiteral("abba | doors")));
    // As the trash does with the files it moved away.
    store.removeFileRows(1);
    // The flags cover every element by number, and the remaining files keep their numbers after
    // the removal. The model must therefore leave out element 1 whatever its flag says, both here
    // and in showAll().
    model.showOnly(shownBy(store, QStringLiteral("music")));
    QCOMPARE(order(store), (QList<qsizetype>{0, 2, 3, 4}));
    model.showAll();
    QCOMPARE(order(store), (QList<qsizetype>{0, 2, 3, 4}));
}

void FilteredRowsTest::flagsForAnotherStoreAreIgnored() {
    TrackStore store = filtercases::sampleStore();
    TrackListModel model(store, TrackList::Id3v1);
    // Three flags for five elements: the whole set is refused, and the first three are not applied
    // in part.
    model.showOnly(std::vector<bool>(3, true));
    QVERIFY(!model.isFiltered());
    QCOMPARE(model.rowCount(), 5);
}

QTEST_MAIN(FilteredRowsTest)
#include "FilteredRowsTest.moc"
