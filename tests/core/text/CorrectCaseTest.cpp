// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/text/CorrectCase.h"

#include <gtest/gtest.h>

namespace {

// Runs correctCase and parseWordList over tables of examples. One group keeps the default word
// lists and varies the text, another varies the lists, and the last checks how a list setting is
// split into words. Each group has its own example struct, a PrintTo for readable failures and a
// parameterised test that the tables below it feed.
struct CaseExample {
    const char* input;
    const char* expected;
};

// GoogleTest finds this through the argument's type, so it must stay in the namespace of
// CaseExample. Without it a failing case is shown as raw bytes, which here are only pointers.
void PrintTo(const CaseExample& example, std::ostream* os) {
    *os << '"' << example.input << '"';
}

class CorrectCaseDefaults : public testing::TestWithParam<CaseExample> {};

TEST_P(CorrectCaseDefaults, GivesTitleCaseWithTheDefaultWordLists) {
    const QString input = QString::fromUtf8(GetParam().input);
    EXPECT_EQ(correctCase(input, CaseWordLists{}), QString::fromUtf8(GetParam().expected));
}

// Several rules can meet in one text: in "o'neil and mcdonald's" the apostrophe after "o" and the
// prefix "mc" each call for a capital, the one before the final "s" does not, and "and" stays
// small. "feat." and "vs." stay small with their full stop attached.
INSTANTIATE_TEST_SUITE_P(
    Words, CorrectCaseDefaults,
    testing::Values(CaseExample{"hello WORLD", "Hello World"},
                    CaseExample{"old mcdonald", "Old McDonald"}, CaseExample{"o'neil", "O'Neil"},
                    CaseExample{"o'neil and mcdonald's", "O'Neil and McDonald's"},
                    CaseExample{"rock AND roll", "Rock and Roll"},
                    // The first character is a capital whatever the lists say.
                    CaseExample{"AND then", "And Then"},
                    CaseExample{"dj shadow feat. mc lyte", "DJ Shadow feat. MC Lyte"},
                    CaseExample{"ub40", "UB40"}, CaseExample{"2pac", "2Pac"},
                    CaseExample{"3d", "3D"}, CaseExample{"hip-hop", "Hip-Hop"},
                    CaseExample{"ac/dc", "Ac/Dc"},
                    // A word no longer than a prefix is left to the other rules.
                    CaseExample{"mc", "MC"},
                    CaseExample{"(live at the bbc) [remix]", "(Live At The Bbc) [Remix]"},
                    CaseExample{"track 01 vs. track 02", "Track 01 vs. Track 02"}));

// Underscores and "%20" count as spaces before runs are collapsed and the ends trimmed, so
// "_%20__" becomes four spaces and then nothing. A tab inside the text is kept and does not start
// a new word: "text" after it stays small, while the "b" in "a\t b" follows a space and gets its
// capital.
INSTANTIATE_TEST_SUITE_P(Spacing, CorrectCaseDefaults,
                         testing::Values(CaseExample{"some_file%20name", "Some File Name"},
                                         CaseExample{"two   spaces", "Two Spaces"},
                                         CaseExample{"  padded\ttext \t", "Padded\ttext"},
                                         // Only a run that begins with a space collapses.
                                         CaseExample{"a \t b", "A B"},
                                         CaseExample{"a\t b", "A\t B"}, CaseExample{"", ""},
                                         CaseExample{"   ", ""}, CaseExample{"_%20__", ""},
                                         CaseExample{"-/-", "-/-"}, CaseExample{" ( ) ", "( )"}));

// The rest of a word is made small, so capitals in the input do not survive: "ÉCOLE" gives
// "École". The Deseret letter takes two UTF-16 units in a QString, and changing the case of one
// unit alone would do nothing.
INSTANTIATE_TEST_SUITE_P(
    NonAscii, CorrectCaseDefaults,
    testing::Values(CaseExample{"élan vital", "Élan Vital"},
                    CaseExample{"ÉCOLE DES BEAUX-ARTS", "École Des Beaux-Arts"},
                    CaseExample{"STRASSE der NACHT", "Strasse Der Nacht"},
                    CaseExample{"straße der nacht", "Straße Der Nacht"},
                    // A capital is made one character at a time, and "ß" has no
                    // single-character capital; it must not turn into "SS".
                    CaseExample{"ßtest", "ßtest"}, CaseExample{"καλημέρα κόσμε", "Καλημέρα Κόσμε"},
                    CaseExample{"ΑΘΗΝΑ-ΠΑΤΡΑ", "Αθηνα-Πατρα"},
                    // A letter outside the basic plane (Deseret) is capitalised whole.
                    CaseExample{"\xF0\x90\x90\xA8\xF0\x90\x90\xAF",
                                "\xF0\x90\x90\x80\xF0\x90\x90\xAF"}));

struct ListsExample {
    const char* name;
    CaseWordLists lists;
    const char* input;
    const char* expected;
};

// Prints the name, because the input alone does not tell which lists a case used.
void PrintTo(const ListsExample& example, std::ostream* os) {
    *os << example.name;
}

// Starts from the default lists, so a case changes only what it names. The parameter is a plain
// function pointer, which a lambda converts to only while it captures nothing.
CaseWordLists with(void (*change)(CaseWordLists&)) {
    CaseWordLists lists;
    change(lists);
    return lists;
}

class CorrectCaseLists : public testing::TestWithParam<ListsExample> {};

TEST_P(CorrectCaseLists, FollowsTheGivenWordLists) {
    const ListsExample& example = GetParam();
    EXPECT_EQ(correctCase(QString::fromUtf8(example.input), example.lists),
              QString::fromUtf8(example.expected));
}

// When a word is in both lists capitals win, so "dj" gives "DJ" although it was made a lower word.
// Prefixes add up: "Mac" raises the "a" after it and "MacA" the "b", which turns "macabre" into
// "MacABre".
INSTANTIATE_TEST_SUITE_P(
    Custom, CorrectCaseLists,
    testing::Values(
        ListsExample{"EmptyLowerWords", with([](CaseWordLists& l) { l.lowerWords.clear(); }),
                     "rock and roll", "Rock And Roll"},
        // An empty prefix entry capitalises the first letter of every word, also after
        // a separator that is not a case symbol.
        ListsExample{"EmptyPrefixEntry", with([](CaseWordLists& l) {
                         // With no symbols left, the hyphen no longer asks for a capital. The
                         // second "H" can then come only from the empty entry between the two
                         // commas.
                         l.caseSymbols.clear();
                         l.prefixWords = QStringLiteral("x,,y");
                     }),
                     "hip-hop", "Hip-Hop"},
        ListsExample{"NoSymbolsButSpace", with([](CaseWordLists& l) {
                         // Spaces alone name no symbol, so neither the hyphen nor the digit raises
                         // the next letter; with the defaults "2pac" would give "2Pac".
                         l.caseSymbols = QStringLiteral("   ");
                         l.prefixWords = QStringLiteral("Mc");
                     }),
                     "hip-hop 2pac", "Hip-hop 2pac"},
        ListsExample{"BothListsEndInCapitals",
                     with([](CaseWordLists& l) { l.lowerWords = QStringLiteral("dj"); }), "the dj",
                     "The DJ"},
        ListsExample{"EntriesTrimmedAndMatchedIgnoringCase", with([](CaseWordLists& l) {
                         // A whole word in capitals may grow: "ß" becomes "SS" here, unlike the
                         // first letter of a word in title case.
                         l.upperWords = QStringLiteral(",, rem , Straße ,");
                         l.lowerWords = QStringLiteral(" OF ");
                     }),
                     "heart of rem straße", "Heart of REM STRASSE"},
        ListsExample{"EveryMatchingPrefixApplies",
                     with([](CaseWordLists& l) { l.prefixWords = QStringLiteral("Mac,MacA"); }),
                     "macabre", "MacABre"},
        ListsExample{"NonAsciiPrefix",
                     with([](CaseWordLists& l) { l.prefixWords = QStringLiteral("Ö'"); }),
                     "die ö'berg", "Die Ö'Berg"}));

struct ParseExample {
    const char* setting;
    QStringList expected;
};

void PrintTo(const ParseExample& example, std::ostream* os) {
    *os << '"' << example.setting << '"';
}

class WordListParsing : public testing::TestWithParam<ParseExample> {};

TEST_P(WordListParsing, SplitsAtCommasKeepingEmptyPieces) {
    EXPECT_EQ(parseWordList(QString::fromUtf8(GetParam().setting)), GetParam().expected);
}

// Commas at both ends are dropped first, then the rest is split and each piece trimmed. In " a , b
// c ,\t" the tab shields the last comma, so an empty piece remains at the end. A setting of commas
// alone still gives one empty piece, not an empty list.
INSTANTIATE_TEST_SUITE_P(Pieces, WordListParsing,
                         testing::Values(ParseExample{"and,aka,vs,feat",
                                                      {"and", "aka", "vs", "feat"}},
                                         ParseExample{"", {""}}, ParseExample{",,,", {""}},
                                         ParseExample{",,a,,b,,", {"a", "", "b"}},
                                         ParseExample{" a , b c ,\t", {"a", "b c", ""}},
                                         ParseExample{" ,Mc", {"", "Mc"}}));

} // namespace
