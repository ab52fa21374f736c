// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/filter/TrackFilter.h"

#include "core/filter/FoldedText.h"
#include "support/FilterCases.h"

#include <gtest/gtest.h>

namespace {

using filtercases::Case;

// The store's files again and again, `times` over, in the same order.
TrackStore repeated(const TrackStore& store, int times) {
    TrackStore many;
    for (int t = 0; t < times; ++t) {
        for (qsizetype e = 0; e < store.elementCount(); ++e)
            many.appendFile(store.file(e), store.id3v1(e), store.id3v2(e), store.mpeg(e),
                            store.status(e));
    }
    many.linkRecords();
    return many;
}

// The element indexes a filter shows in a list, with the folded texts or without.
QList<int> shownElements(const TrackFilter& filter, const TrackStore& store, TrackList list,
                         const FilterTextIndex* index = nullptr) {
    QList<int> shown;
    for (qsizetype row : filter.shownRows(store, list, nullptr, index))
        shown.append(int(store.elementAtRow(list, row)));
    return shown;
}

// The sample indexes a filter shows in a list of the sample store (load order). The
// folded texts must give the same, and so must a store of the samples over and over, large
// enough to be filtered in pieces on several threads.
QList<int> shownSamples(const TrackFilter& filter, TrackList list) {
    static const TrackStore store = filtercases::sampleStore();
    static const FilterTextIndex index(store);
    static const TrackStore many = repeated(store, 1000);
    static const FilterTextIndex manyIndex(many);
    const QList<int> shown = shownElements(filter, store, list);
    EXPECT_EQ(shownElements(filter, store, list, &index), shown) << filter.text().toStdString();
    QList<int> expected;
    for (int t = 0; t < 1000; ++t) {
        for (int sample : shown)
            expected.append(t * int(store.elementCount()) + sample);
    }
    for (const FilterTextIndex* with : {static_cast<const FilterTextIndex*>(nullptr), &manyIndex})
        EXPECT_EQ(shownElements(filter, many, list, with), expected) << filter.text().toStdString();
    return shown;
}

class TrackFilterCases : public ::testing::TestWithParam<Case> {};

// Every case of the shared table, in both lists: the same files, or the same reason.
TEST_P(TrackFilterCases, ShowsTheRightFilesInBothLists) {
    const Case& c = GetParam();
    const TrackFilter filter = TrackFilter::parse(QString::fromUtf8(c.filter));
    if (*c.error) {
        EXPECT_FALSE(filter.isValid());
        EXPECT_TRUE(filter.errorText().contains(QString::fromUtf8(c.error)))
            << filter.errorText().toStdString();
        EXPECT_TRUE(filter.showsEverything());
        // A malformed filter filters nothing.
        EXPECT_EQ(shownSamples(filter, TrackList::Id3v1), (QList<int>{0, 1, 2, 3, 4}));
        return;
    }
    ASSERT_TRUE(filter.isValid()) << filter.errorText().toStdString();
    EXPECT_EQ(shownSamples(filter, TrackList::Id3v1), c.shown);
    EXPECT_EQ(shownSamples(filter, TrackList::Id3v2), c.shown);
}

INSTANTIATE_TEST_SUITE_P(Language, TrackFilterCases, ::testing::ValuesIn(filtercases::cases()),
                         [](const ::testing::TestParamInfo<Case>& info) {
                             return "case" + std::to_string(info.index);
                         });

// A word is looked for in the Status column as it reads: a file with a warning shows
// "WARNING: ...", not "OK", with the folded texts and without.
TEST(TrackFilter, AWordFindsAStatusAsItReads) {
    TrackStore store;
    ErrorStatus warned;
    warned.m_warning = QStringLiteral("its size runs into the audio");
    store.appendFile({QStringLiteral("a.mp3"), QStringLiteral("/m/a.mp3")}, {}, {}, {}, {});
    store.appendFile({QStringLiteral("b.mp3"), QStringLiteral("/m/b.mp3")}, {}, {}, {}, warned);
    store.linkRecords();
    const FilterTextIndex index(store);
    for (const FilterTextIndex* folded : {static_cast<const FilterTextIndex*>(nullptr), &index}) {
        for (const TrackList list : {TrackList::Id3v1, TrackList::Id3v2}) {
            EXPECT_EQ(shownElements(TrackFilter::parse(QStringLiteral("ok")), store, list, folded),
                      QList<int>{0});
            EXPECT_EQ(
                shownElements(TrackFilter::parse(QStringLiteral("audio")), store, list, folded),
                QList<int>{1});
            // A warning is no failure.
            EXPECT_EQ(
                shownElements(TrackFilter::parse(QStringLiteral("status:ok")), store, list, folded),
                (QList<int>{0, 1}));
        }
    }
}

TEST(TrackFilter, EmptyFilterIsEmptyAndValid) {
    const TrackFilter none;
    EXPECT_TRUE(none.isEmpty());
    EXPECT_TRUE(none.isValid());
    EXPECT_TRUE(TrackFilter::parse(QStringLiteral(" \t ")).showsEverything());
    EXPECT_FALSE(TrackFilter::parse(QStringLiteral("abba")).showsEverything());
}

// Rows come back in the list's row order, not in load order.
TEST(TrackFilter, ShownRowsFollowTheRowOrder) {
    TrackStore store = filtercases::sampleStore();
    auto& order = store.rowOrder(TrackList::Id3v1);
    for (qsizetype i = 0; i < order.size(); ++i)
        order[i] = order.size() - 1 - i;
    const TrackFilter filter = TrackFilter::parse(QStringLiteral("abba | doors"));
    const QList<qsizetype> rows = filter.shownRows(store, TrackList::Id3v1);
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(store.elementAtRow(TrackList::Id3v1, rows[0]), 4);
    EXPECT_EQ(store.elementAtRow(TrackList::Id3v1, rows[1]), 1);
}

// A cancelled filtering stops at once.
TEST(TrackFilter, CancelledFilteringStops) {
    const TrackStore store = filtercases::sampleStore();
    CancelFlag cancel;
    cancel.cancel();
    EXPECT_TRUE(TrackFilter::parse(QStringLiteral("music"))
                    .shownRows(store, TrackList::Id3v1, &cancel)
                    .isEmpty());
}

// A regular expression that backtracks without end is bounded by the expression engine's
// own limit: the filtering ends.
TEST(TrackFilter, RunawayRegularExpressionEnds) {
    TrackStore store;
    Id3v1Record v1;
    v1.title = QString(40, QLatin1Char('a')) + QLatin1Char('!');
    store.appendFile({QStringLiteral("a.mp3"), QStringLiteral("/m/a.mp3")}, v1, {}, {});
    store.linkRecords();
    const TrackFilter filter = TrackFilter::parse(QStringLiteral("title:/^(a|a)*$/"));
    ASSERT_TRUE(filter.isValid());
    EXPECT_TRUE(filter.shownRows(store, TrackList::Id3v1).isEmpty());
    const TrackFilter tooLong =
        TrackFilter::parse(QStringLiteral("title:/%1/").arg(QString(600, QLatin1Char('a'))));
    EXPECT_FALSE(tooLong.isValid());
}

// Texts that UTF-8 cannot keep apart (an undecodable byte of a path, a lone surrogate, a
// pair, a replacement character, a zero) are found in the folded texts exactly as in the
// records.
TEST(FilterTextIndex, FindsWhatTheRecordsHold) {
    TrackStore store;
    const QString odd[] = {QStringLiteral("caf") + QChar(0xDCE9), // the byte 0xE9 of a path
                           QStringLiteral("x") + QChar(0xD800) + QStringLiteral("y"),
                           QStringLiteral("smile \U0001F600 end"),
                           QStringLiteral("repl") + QChar::ReplacementCharacter,
                           QStringLiteral("nul") + QChar(0) + QStringLiteral("byte"),
                           QStringLiteral("Ünïcödé ?")};
    for (const QString& text : odd) {
        Id3v1Record v1;
        v1.title = text;
        Id3v2Record v2;
        v2.comment = text;
        MpegRecord mpeg;
        mpeg.mode = text;
        store.appendFile({text + QStringLiteral(".mp3"), QStringLiteral("/m/") + text + ".mp3"}, v1,
                         v2, mpeg);
    }
    store.linkRecords();
    const FilterTextIndex index(store);
    ASSERT_TRUE(index.covers(store.elementCount()));
    const QStringList words = {QStringLiteral("?"),
                               QStringLiteral("caf"),
                               QString(QChar::ReplacementCharacter),
                               QStringLiteral("\U0001F600"),
                               QStringLiteral("xy"),
                               QStringLiteral("\"") + QStringLiteral("nul") + QChar(0) +
                                   QStringLiteral("byte\""),
                               QStringLiteral("nulbyte"),
                               QStringLiteral("unicode"),
                               QStringLiteral("mp3"),
                               QStringLiteral("no"),
                               QStringLiteral("ok"),
                               QStringLiteral("\"\"")};
    for (const QString& word : words) {
        const TrackFilter filter = TrackFilter::parse(word);
        ASSERT_TRUE(filter.isValid()) << word.toStdString();
        for (TrackList list : {TrackList::Id3v1, TrackList::Id3v2})
            EXPECT_EQ(shownElements(filter, store, list, &index),
                      shownElements(filter, store, list))
                << word.toStdString();
    }
    // An index of another store is not used.
    EXPECT_FALSE(index.covers(store.elementCount() + 1));
}

TEST(FoldedText, DropsAccentsAndCase) {
    const QList<QPair<QString, QString>> table = {
        {QStringLiteral("Björk"), QStringLiteral("bjork")},
        {QStringLiteral("Sigur Rós"), QStringLiteral("sigur ros")},
        {QStringLiteral("Æther"), QStringLiteral("aether")},
        {QStringLiteral("Straße"), QStringLiteral("strasse")},
        {QStringLiteral("Øresund"), QStringLiteral("oresund")},
        {QStringLiteral("Łódź"), QStringLiteral("lodz")},
        {QStringLiteral("ﬁne"), QStringLiteral("fine")},
        {QStringLiteral("ПРИВЕТ"), QStringLiteral("привет")},
        {QStringLiteral("ABC 123"), QStringLiteral("abc 123")},
        {QString(), QString()},
    };
    for (const auto& [text, folded] : table)
        EXPECT_EQ(foldedText(text), folded) << text.toStdString();
    EXPECT_TRUE(containsFolded(u"Björk", QStringLiteral("jor")));
    EXPECT_TRUE(containsFolded(u"ABBA", QStringLiteral("bb")));
    EXPECT_FALSE(containsFolded(u"ABBA", QStringLiteral("ö")));
    EXPECT_TRUE(equalsFolded(u"Jóga", QStringLiteral("joga")));
    EXPECT_FALSE(equalsFolded(u"Jóga!", QStringLiteral("joga")));
}

TEST(FilterColumn, NamesAndNumbers) {
    ASSERT_TRUE(filterColumnNamed(u"bitrate"));
    EXPECT_TRUE(isNumberColumn(*filterColumnNamed(u"bitrate")));
    EXPECT_FALSE(isNumberColumn(*filterColumnNamed(u"Title")));
    EXPECT_EQ(filterColumnNamed(u"PATH")->kind, FilterColumn::Kind::Folder);
    EXPECT_EQ(filterColumnNamed(u"status")->kind, FilterColumn::Kind::Status);
    EXPECT_FALSE(filterColumnNamed(u"colour"));
    EXPECT_EQ(cellNumber(u"3,363,450"), 3363450);
    EXPECT_EQ(cellNumber(u" 128 kbps"), 128);
    EXPECT_FALSE(cellNumber(u""));
    EXPECT_FALSE(cellNumber(u"n/a"));
}

} // namespace

namespace {

// Letters typed at the end of a last word narrow the filter; anything else may widen it.
TEST(TrackFilter, NarrowsOnlyWhenLettersEndAnOpenWord) {
    struct Step {
        const char* before;
        const char* after;
        bool narrows;
    };
    const QList<Step> table = {
        {"riv", "river", true},
        {"blue riv", "blue rive", true},
        {"artist:riv", "artist:rive", true},
        {"a | riv", "a | rive", true},
        {"-riv", "-rive", false},       // a negated word widens
        {"-(a riv", "-(a rive", false}, // malformed after
        {"artist=riv", "artist=rive", false},
        {"\"riv\"", "\"riv\"x", false},
        {"year:19", "year:197", false},
        {"riv", "riv ", false},
        {"riv", "riv|", false},
        {"riv", "riv:", false},
        {"riv", "rIv", false},
        {"", "r", false},
        {"(riv", "(rive", false},
        {"riv", "riv", false},
        {"title:/ri/", "title:/ri/x", false},
    };
    for (const Step& step : table) {
        const TrackFilter before = TrackFilter::parse(QString::fromUtf8(step.before));
        const TrackFilter after = TrackFilter::parse(QString::fromUtf8(step.after));
        EXPECT_EQ(after.narrows(before), step.narrows) << step.before << " -> " << step.after;
    }
}

// Where it narrows, the rows of the wider filter give the same rows as all of them.
TEST(TrackFilter, NarrowedFilteringGivesTheSameRows) {
    TrackStore store = filtercases::sampleStore();
    const TrackFilter before = TrackFilter::parse(QStringLiteral("o"));
    const TrackFilter after = TrackFilter::parse(QStringLiteral("oo"));
    ASSERT_TRUE(after.narrows(before));
    const QList<qsizetype> all = after.shownRows(store, TrackList::Id3v1);
    QList<qsizetype> wider;
    for (qsizetype row : before.shownRows(store, TrackList::Id3v1))
        wider.append(store.elementAtRow(TrackList::Id3v1, row));
    TrackStore narrowed = store;
    narrowed.rowOrder(TrackList::Id3v1) = {};
    for (qsizetype element : wider)
        narrowed.rowOrder(TrackList::Id3v1).append(element);
    QList<qsizetype> fromWider;
    for (qsizetype row : after.shownRows(narrowed, TrackList::Id3v1))
        fromWider.append(narrowed.elementAtRow(TrackList::Id3v1, row));
    QList<qsizetype> fromAll;
    for (qsizetype row : all)
        fromAll.append(store.elementAtRow(TrackList::Id3v1, row));
    EXPECT_EQ(fromWider, fromAll);
    EXPECT_FALSE(fromAll.isEmpty());
}

} // namespace

namespace {

// An expression anchored at the start is tried only on texts that can start as it asks;
// every other row gets the expression's own answer.
TEST(TrackFilter, AnchoredExpressionsMatchAsTheExpressionDoes) {
    const QStringList titles = {QStringLiteral("The Wall"),
                                QStringLiteral("the end"),
                                QStringLiteral("There"),
                                QStringLiteral("Th"),
                                QStringLiteral("\u212Aing"),
                                QStringLiteral("king"),
                                QStringLiteral("xyz"),
                                QStringLiteral("ab]c"),
                                QStringLiteral("ac"),
                                QStringLiteral("b"),
                                QString()};
    TrackStore store;
    for (const QString& title : titles) {
        Id3v1Record v1;
        v1.title = title;
        store.appendFile({title + QStringLiteral(".mp3"), QStringLiteral("/m/x.mp3")}, v1, {}, {});
    }
    store.linkRecords();
    const QStringList patterns = {
        QStringLiteral("^the "),     QStringLiteral("^the"),      QStringLiteral("^th*"),
        QStringLiteral("^the?"),     QStringLiteral("^ther{0}"),  QStringLiteral("^king"),
        QStringLiteral("^x|wall"),   QStringLiteral("^(x|wall)"), QStringLiteral("^a[]|]|b"),
        QStringLiteral("^a[^]|]c"),  QStringLiteral("^a\\|b|c"),  QStringLiteral("^ab\\]c"),
        QStringLiteral("^a(?#|)c"),  QStringLiteral("^th+e"),     QStringLiteral("^"),
        QStringLiteral("^(?-i)The"), QStringLiteral("^ac|^b"),
    };
    for (const QString& pattern : patterns) {
        const TrackFilter filter = TrackFilter::parse(QStringLiteral("title:/%1/").arg(pattern));
        ASSERT_TRUE(filter.isValid()) << pattern.toStdString();
        const QRegularExpression expected(pattern,
                                          QRegularExpression::CaseInsensitiveOption |
                                              QRegularExpression::UseUnicodePropertiesOption);
        QList<int> want;
        for (int i = 0; i < titles.size(); ++i) {
            if (expected.match(titles[i]).hasMatch())
                want.append(i);
        }
        EXPECT_EQ(shownElements(filter, store, TrackList::Id3v1), want) << pattern.toStdString();
    }
}

} // namespace
