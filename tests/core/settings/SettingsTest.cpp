// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/settings/Settings.h"

#include "support/FileSizeLimit.h"
#include "support/Fixtures.h"
#include "support/SettingsPrinter.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

// Every value differs from its default, and the texts hold what a raw file format must
// carry unchanged: "=", ";", quotes, blanks at both ends, backslashes, non-ASCII.
SettingsValues everyValueChanged() {
    SettingsValues v;
    // Negative coordinates have to survive. None of the six is -1, because that is what a first
    // save stores for them.
    v.m_placement = WindowPlacement{0, 3, -8, -8, 1928, 1088};
    // The two sides get lists of different lengths, so a mix-up between ID3v1 and ID3v2 would
    // show. A width of 0 is a value like others and must not end the list.
    v.m_v1Layout = ListLayout{{0, 22, 2, 1}, {120, 0, 75, 300}};
    v.m_v2Layout = ListLayout{{24, 0}, {10}};
    v.m_currentFolder = QString::fromUtf8("/home/anna/Música = ; \"best\" ");
    v.m_recurse = true;
    v.m_filterIndex = 2;
    v.m_picFolder = QStringLiteral(" /srv/covers");
    v.m_currentTab = 3;
    // The last stored format is empty. Its key alone would not show that it counts, so the stored
    // number of formats has to bring it back.
    v.m_fileFormats = StoredFormats{
        true,
        QStringLiteral("<Track> - <Title> "),
        {QStringLiteral("<Track> - <Title> "), QStringLiteral("<Artist>\\=;\"<Album>\""), {}}};
    v.m_rename = RenameOptions{true, QStringLiteral("00 "), QString(), true, true};
    v.m_dirFormats =
        StoredFormats{true, QStringLiteral("/music/<Genre>/"), {QStringLiteral("/music/<Genre>/")}};
    // Different tags are cleared on the two sides, so reading one side's keys into the other
    // cannot go unnoticed.
    v.m_v1TagBoxes.set(TagField::Artist, false);
    v.m_v1TagBoxes.set(TagField::Track, false);
    v.m_v2TagBoxes.set(TagField::Title, false);
    v.m_v2TagBoxes.set(TagField::Genre, false);
    // The order 3, 0 must be kept, not sorted. Columns 22 and 24 lie just beyond the default
    // lists, which end at 21 and 23, and still have to be accepted.
    v.m_v1Export = ExportOptions{{3, 0, 22}, false};
    v.m_v2Export = ExportOptions{{24}, false};
    v.m_preserveTime = true;
    v.m_autoLoad = true;
    v.m_caseWords = CaseWordLists{QStringLiteral(" ()=;\" "), QStringLiteral("Mc, Mac,"),
                                  QString::fromUtf8("ΑΒΒΑ,DJ"), QString()};
    // The eight colours all differ, so two swapped keys would be found. 0 is among them and must
    // be read as a colour, not as a missing one.
    v.m_v1Colors = ListColors{{0xFFFFFF}, {0x1}, {0x00ABCDEF}, {0}};
    v.m_v2Colors = ListColors{{0x10}, {0xFF0000}, {0x00FF00}, {0x0000FF}};
    v.m_promptCopy = false;
    v.m_copyFields =
        TagFieldSet::none().set(TagField::Title).set(TagField::Album).set(TagField::Comment);
    v.m_enqueueCommand = QStringLiteral("audacious -e");
    v.m_searchArtist = QStringLiteral("https://example.org/a?q={query}&x=1;y");
    // A text the user cleared has to load as empty. If an empty value counted as missing, the
    // default search would come back after each start.
    v.m_searchAlbum = QString();
    v.m_searchTitle = QStringLiteral("https://example.org/t/{query}");
    v.m_readsInFlight = 24;
    return v;
}

// A missing file is not an error. The flag set beforehand shows that load() puts defaults into the
// object instead of leaving its old values.
TEST(Settings, MissingFileGivesTheDefaults) {
    fixtures::TempDir dir;
    AppSettings settings;
    settings.m_autoLoad = true;
    EXPECT_TRUE(settings.load(dir.file(QStringLiteral("brl.ini"))));
    // Compares through the base class, so just the values count and not what AppSettings holds
    // besides them.
    EXPECT_EQ(static_cast<const SettingsValues&>(settings), SettingsValues());
}

// Guards the pairing of reading and writing: a value that is saved under one key but read from
// another, or that loses blanks or quotes on the way, makes the comparison fail.
TEST(Settings, EveryValueSurvivesASaveAndLoad) {
    fixtures::TempDir dir;
    const QString path = dir.file(QStringLiteral("brl.ini"));
    AppSettings saved;
    // Assigns through the base class, which replaces the values and leaves the rest of the object
    // as it was constructed.
    static_cast<SettingsValues&>(saved) = everyValueChanged();
    // Guards the test itself: with values equal to the defaults, a load that ignored the file
    // would pass too.
    ASSERT_NE(static_cast<const SettingsValues&>(saved), SettingsValues());
    ASSERT_TRUE(saved.save(path));

    AppSettings loaded;
    ASSERT_TRUE(loaded.load(path));
    EXPECT_EQ(static_cast<const SettingsValues&>(loaded), everyValueChanged());

    // Saving what was loaded writes the same file (the window's close box saves twice).
    const QByteArray first = fixtures::readFile(path);
    // Saves from the loaded object, so a value that changes its spelling from one round to the
    // next would be caught here.
    ASSERT_TRUE(loaded.save(path));
    EXPECT_EQ(fixtures::readFile(path), first);
}

// One key of a first save. The text is the exact spelling in the file, so the test covers the
// format as well as the value.
struct StoredKey {
    const char* section;
    const char* key;
    QString text;
};

void PrintTo(const StoredKey& stored, std::ostream* os) {
    *os << '[' << stored.section << "] " << stored.key;
}

class SettingsFirstSave : public testing::TestWithParam<StoredKey> {};

// A first run saves every key with its default, in the file's own encodings.
TEST_P(SettingsFirstSave, WritesEveryKeyWithItsDefault) {
    fixtures::TempDir dir;
    const QString path = dir.file(QStringLiteral("brl.ini"));
    // Saves an object that never loaded anything, as on a first run.
    ASSERT_TRUE(AppSettings().save(path));
    IniFile file;
    ASSERT_TRUE(file.read(path));
    // A key that was not written gives no value at all, which differs from an empty text, so a
    // forgotten key fails even where an empty text is expected.
    EXPECT_EQ(
        file.value(QString::fromLatin1(GetParam().section), QString::fromLatin1(GetParam().key)),
        GetParam().text);
}

// Builds the list form the file uses, with a comma after the last number as well: numbersUpTo(2)
// gives "0,1,2,". That last comma matters, since the reader drops a number that has none behind
// it.
QString numbersUpTo(int last) {
    QString text;
    for (int i = 0; i <= last; ++i)
        text += QString::number(i) + u',';
    return text;
}

// Flags are stored as 0 or 1 and the tags to copy as seven digits, one for each field. An export
// list goes with a count of its entries, so the numbers 0 to 21 need the count 22; changing a list
// here means changing its count too. The home folder is asked from Qt because it depends on who
// runs the test.
INSTANTIATE_TEST_SUITE_P(
    Keys, SettingsFirstSave,
    testing::Values(
        StoredKey{"Version 1.2", "flags", "-1"}, StoredKey{"Version 1.2", "showCmd", "-1"},
        StoredKey{"Version 1.2", "x1", "-1"}, StoredKey{"Version 1.2", "y1", "-1"},
        StoredKey{"Version 1.2", "x2", "-1"}, StoredKey{"Version 1.2", "y2", "-1"},
        StoredKey{"ID3v1ColOrder", "ColOrder", ""}, StoredKey{"ID3v1ColWidth", "ColWidth", ""},
        StoredKey{"ID3v2ColOrder", "ColOrder", ""}, StoredKey{"ID3v2ColWidth", "ColWidth", ""},
        StoredKey{"OpenDlg", "InitialPath", QDir::homePath()},
        StoredKey{"OpenDlg", "Recursesubdir", "0"},
        StoredKey{"OpenDlg", "InitialPicPath", QDir::homePath()},
        StoredKey{"OpenDlg", "nFilterIndex", "1"}, StoredKey{"OpenDlg", "RecentPathCount", "0"},
        StoredKey{"CurrentTab", "nTab", "0"}, StoredKey{"CustomFormat", "CFChk", "0"},
        StoredKey{"CustomFormat", "FilenameFormat", ""},
        StoredKey{"CustomFormat", "FFlistcount", "1"},
        StoredKey{"CustomFormat", "FF0", "<Artist> - <Title>"},
        StoredKey{"CustomFormat", "bUseLZero", "0"}, StoredKey{"CustomFormat", "leadzero1", "0"},
        StoredKey{"CustomFormat", "leadzero2", "0"}, StoredKey{"CustomFormat", "bappendbit", "0"},
        StoredKey{"CustomFormat", "bappendmode", "0"}, StoredKey{"CustomFormat", "DFChk", "0"},
        StoredKey{"CustomFormat", "DirFormat", ""}, StoredKey{"CustomFormat", "DFlistcount", "1"},
        StoredKey{"CustomFormat", "DF0", "<Current Folder>/<Artist>/<Album>/"},
        StoredKey{"TagBoxes", "Artist1", "1"}, StoredKey{"TagBoxes", "Title1", "1"},
        StoredKey{"TagBoxes", "Album1", "1"}, StoredKey{"TagBoxes", "Year1", "1"},
        StoredKey{"TagBoxes", "Comment1", "1"}, StoredKey{"TagBoxes", "Genre1", "1"},
        StoredKey{"TagBoxes", "Track1", "1"}, StoredKey{"TagBoxes", "Artist2", "1"},
        StoredKey{"TagBoxes", "Title2", "1"}, StoredKey{"TagBoxes", "Album2", "1"},
        StoredKey{"TagBoxes", "Year2", "1"}, StoredKey{"TagBoxes", "Comment2", "1"},
        StoredKey{"TagBoxes", "Genre2", "1"}, StoredKey{"TagBoxes", "Track2", "1"},
        StoredKey{"Preferences", "ID3v1Export", numbersUpTo(21)},
        StoredKey{"Preferences", "ID3v1nExport", "22"},
        StoredKey{"Preferences", "bpromptID3v1", "1"},
        StoredKey{"Preferences", "ID3v2Export", numbersUpTo(23)},
        StoredKey{"Preferences", "ID3v2nExport", "24"},
        StoredKey{"Preferences", "bpromptID3v2", "1"}, StoredKey{"Preferences", "bTime", "0"},
        StoredKey{"Preferences", "bAutoLoad", "0"},
        StoredKey{"Preferences", "casesymbols", "()[]{}0123456789.~`!@#$%^&*-_+=|\\:;\"<>,?/"},
        StoredKey{"Preferences", "prefixwords", "Mc,O',N',3D"},
        StoredKey{"Preferences", "upperwords", "DJ,MC,ABBA,MLTR,TLC,LL,II,UB40"},
        StoredKey{"Preferences", "lowerwords", "and,aka,vs,feat"},
        // Colours in lower-case hexadecimal without leading zeros.
        StoredKey{"Preferences", "crv1FClr", "fff5e7"},
        StoredKey{"Preferences", "crv1FTxtClr", "0"},
        StoredKey{"Preferences", "crv1NoTagClr", "e8e8e8"},
        StoredKey{"Preferences", "crv1NoTagTxtClr", "5063af"},
        StoredKey{"Preferences", "crv2NoTagTxtClr", "5063af"},
        StoredKey{"Preferences", "crv2NoTagClr", "e8e8e8"},
        StoredKey{"Preferences", "crv2FTxtClr", "0"},
        StoredKey{"Preferences", "crv2FClr", "fff5e7"},
        StoredKey{"Preferences", "bpromptcopy", "1"},
        StoredKey{"Preferences", "arCopyTag", "1111111"},
        StoredKey{"Preferences", "enqueuecmd", "vlc --one-instance --playlist-enqueue"},
        StoredKey{"Preferences", "websearchartist",
                  "https://www.allmusic.com/search/artists/{query}"},
        StoredKey{"Preferences", "websearchalbum",
                  "https://www.allmusic.com/search/albums/{query}"},
        StoredKey{"Preferences", "websearchtitle", "https://www.allmusic.com/search/songs/{query}"},
        StoredKey{"Preferences", "bPreview", "1"},
        StoredKey{"Preferences", "musicbrainzserver", "https://musicbrainz.org"},
        StoredKey{"Preferences", "coverartserver", "https://coverartarchive.org"},
        StoredKey{"Preferences", "lookupcontact", ""},
        StoredKey{"Preferences", "v1codepage", "windows-1252"},
        StoredKey{"Preferences", "nReadsInFlight", "0"}));

// A file as the Windows program leaves it, edited by hand here and there.
TEST(Settings, ReadsAWindowsFileUnchanged) {
    // Mixes what a reader must cope with: section and key names in other cases, blanks around a
    // name and a number, backslashes in directory formats, and colours with leading zeros or
    // capital digits.
    const QByteArray text = "[Version 1.2]\r\n"
                            "flags=0\r\nshowCmd=1\r\nx1=10\r\ny1=20\r\nx2=810\r\ny2=620\r\n"
                            "[ID3v1ColOrder]\r\nColOrder=0,22,1,2,\r\n"
                            "[openDLG]\r\n"
                            "InitialPath=D:\\My Music\\ \r\n"
                            "  recursesubdir = 1 \r\n"
                            "[CustomFormat]\r\n"
                            "FilenameFormat=<Artist> - <Title> \r\n"
                            "FFlistcount=2\r\n"
                            "FF0=<Artist> - <Title> \r\n"
                            "FF1=<Track>. \"<Title>\";x=y\r\n"
                            "DirFormat=<Current Folder>\\<Artist>\\<Album>\\\r\n"
                            "DFlistcount=1\r\n"
                            "DF0=<Current Folder>\\<Artist>\\<Album>\\\r\n"
                            "[Preferences]\r\n"
                            "casesymbols=()=;\"' \r\n"
                            "BTIME=1\r\n"
                            "crv1FClr=00fff5e7\r\n"
                            "crv2FClr=00ABCDEF\r\n"
                            "arCopyTag=1010101\r\n";
    // Works on parsed text alone, so neither a file nor an AppSettings object is needed.
    const SettingsValues v = readSettings(IniFile::fromBytes(text));

    EXPECT_EQ(v.m_placement, (WindowPlacement{0, 1, 10, 20, 810, 620}));
    // Complete because each of the six placement keys holds a number; one unusable number is
    // enough to lose this.
    EXPECT_TRUE(v.m_placement.isComplete());
    EXPECT_EQ(v.m_v1Layout.order, (QList<int>{0, 22, 1, 2}));
    // The blank at the end is part of the path. Texts are taken as they stand, while the number on
    // the next line of the file, " 1 ", is read without regard to its blanks.
    EXPECT_EQ(v.m_currentFolder, QStringLiteral("D:\\My Music\\ "));
    EXPECT_TRUE(v.m_recurse);
    EXPECT_EQ(v.m_fileFormats.current, QStringLiteral("<Artist> - <Title> "));
    // The second format holds quotes, ";" and "=", none of which may be taken as syntax.
    EXPECT_EQ(v.m_fileFormats.stored, (QStringList{QStringLiteral("<Artist> - <Title> "),
                                                   QStringLiteral("<Track>. \"<Title>\";x=y")}));
    // Directory levels are separated by "/" here.
    EXPECT_EQ(v.m_dirFormats.current, QStringLiteral("<Current Folder>/<Artist>/<Album>/"));
    // The stored formats need the same change of separator as the current one, or the two would no
    // longer compare as equal.
    EXPECT_EQ(v.m_dirFormats.stored,
              QStringList{QStringLiteral("<Current Folder>/<Artist>/<Album>/")});
    EXPECT_EQ(v.m_caseWords.caseSymbols, QStringLiteral("()=;\"' "));
    // Found although the file spells the key "BTIME".
    EXPECT_TRUE(v.m_preserveTime);
    EXPECT_EQ(v.m_v1Colors.evenBackground, ColorRef{0xFFF5E7});
    EXPECT_EQ(v.m_v2Colors.evenBackground, ColorRef{0xABCDEF});
    // A stored colour has red in its lowest byte: 0xABCDEF is blue AB, green CD, red EF. toRgb()
    // turns the order round and adds full opacity, giving 0xFFEFCDAB.
    EXPECT_EQ(v.m_v2Colors.evenBackground.toRgb(), 0xFFEFCDABu);
    // The four ones in "1010101" select four fields; the zeros leave out artist, year and genre.
    EXPECT_EQ(v.m_copyFields, TagFieldSet::none()
                                  .set(TagField::Title)
                                  .set(TagField::Album)
                                  .set(TagField::Comment)
                                  .set(TagField::Track));
    // Keys the file does not hold keep their defaults.
    EXPECT_EQ(v.m_picFolder, QDir::homePath());
    // There is no "[TagBoxes]" section in the text, and a missing box counts as ticked.
    EXPECT_EQ(v.m_v1TagBoxes, TagFieldSet::all());
}

// A save changes values inside the text that was loaded instead of replacing the file with the
// known keys. Otherwise settings made by another program version, and comments added by hand,
// would be lost.
TEST(Settings, KeysThisProgramDoesNotKnowSurviveASave) {
    fixtures::TempDir dir;
    const QString path = dir.file(QStringLiteral("brl.ini"));
    fixtures::writeFile(path, "; kept comment\r\n"
                              "[Preferences]\r\n"
                              "bTime=0\r\n"
                              "newOption=a=b; \"c\" \r\n"
                              "[FutureSection]\r\n"
                              "key=value\r\n"
                              "[CustomFormat]\r\n"
                              "FFlistcount=1\r\nFF0=<Title>\r\nFF1=<Album>\r\n");
    AppSettings settings;
    ASSERT_TRUE(settings.load(path));
    // Makes the save alter one key, so the checks below cover a file that was really changed.
    settings.m_preserveTime = true;
    ASSERT_TRUE(settings.save(path));

    IniFile file;
    ASSERT_TRUE(file.read(path));
    // The new value takes the place of the old "0"; a second key added behind it would be found
    // too late, since the first one wins.
    EXPECT_EQ(file.value(QStringLiteral("Preferences"), QStringLiteral("bTime")), u"1");
    // The neighbour of the changed key keeps its "=", quotes and final blank.
    EXPECT_EQ(file.value(QStringLiteral("Preferences"), QStringLiteral("newOption")),
              QStringLiteral("a=b; \"c\" "));
    EXPECT_EQ(file.value(QStringLiteral("FutureSection"), QStringLiteral("key")), u"value");
    // A stored format beyond the count stays in the file, unread.
    EXPECT_EQ(file.value(QStringLiteral("CustomFormat"), QStringLiteral("FF1")), u"<Album>");
    // The comment stood before the first section and must stay there. Its CR LF has become LF.
    EXPECT_TRUE(fixtures::readFile(path).startsWith("; kept comment\n"));
}

// A settings file's text and a check of the values read from it.
struct ValueCase {
    const char* name;
    QByteArray text;
    // A function instead of an expected value, because each case looks at a different member. The
    // lambdas capture nothing, so they fit this one type.
    std::function<void(const SettingsValues&)> check;
};
using BadValue = ValueCase; // a value the program cannot use
using OddValue = ValueCase; // a value that means other than it seems

void PrintTo(const ValueCase& c, std::ostream* os) {
    *os << c.name;
}

class SettingsBadValue : public testing::TestWithParam<BadValue> {};

// Reads from bytes and leaves the verdict to the case. Unusable values must not stop the reading:
// the result is a full set of values with the default in the doubtful place.
TEST_P(SettingsBadValue, ReadsAsTheDefault) {
    GetParam().check(readSettings(IniFile::fromBytes(GetParam().text)));
}

// At namespace scope, so the lambdas below can use it without a capture.
const SettingsValues kDefaults;

// A value is taken whole or not at all: "3x" does not become 3, and an export list of three
// entries with the count 5 is dropped entirely. The default is not the same as off:
// "bpromptcopy=no" stays true, because that flag is true by default. The colour 123456789 is
// hexadecimal, and its nine digits do not fit into 32 bits. "10x0101" has the right length for the
// copy fields but holds a letter, and a single empty coordinate makes the whole placement
// incomplete.
INSTANTIATE_TEST_SUITE_P(
    Values, SettingsBadValue,
    testing::Values(
        BadValue{"TabNotANumber", "[CurrentTab]\nnTab=abc\n",
                 [](const SettingsValues& v) { EXPECT_EQ(v.m_currentTab, 0); }},
        BadValue{"TabOutOfRange", "[CurrentTab]\nnTab=7\n",
                 [](const SettingsValues& v) { EXPECT_EQ(v.m_currentTab, 0); }},
        BadValue{"TrailingLetters", "[OpenDlg]\nnFilterIndex=3x\n",
                 [](const SettingsValues& v) { EXPECT_EQ(v.m_filterIndex, 1); }},
        BadValue{"ReadsInFlightNotANumber", "[Preferences]\nnReadsInFlight=many\n",
                 [](const SettingsValues& v) { EXPECT_EQ(v.m_readsInFlight, 0); }},
        BadValue{"FlagNotANumber", "[Preferences]\nbpromptcopy=no\n",
                 [](const SettingsValues& v) { EXPECT_TRUE(v.m_promptCopy); }},
        BadValue{"EmptyPlacementValue",
                 "[Version 1.2]\nflags=0\nshowCmd=1\nx1=\ny1=0\nx2=5\ny2=5\n",
                 [](const SettingsValues& v) { EXPECT_FALSE(v.m_placement.isComplete()); }},
        BadValue{"ColourNotHex", "[Preferences]\ncrv1NoTagClr=zz\n",
                 [](const SettingsValues& v) { EXPECT_EQ(v.m_v1Colors, kDefaults.m_v1Colors); }},
        BadValue{"ColourTooLarge", "[Preferences]\ncrv2FTxtClr=123456789\n",
                 [](const SettingsValues& v) { EXPECT_EQ(v.m_v2Colors, kDefaults.m_v2Colors); }},
        BadValue{"CopyTagWrongLength", "[Preferences]\narCopyTag=10\n",
                 [](const SettingsValues& v) { EXPECT_EQ(v.m_copyFields, TagFieldSet::all()); }},
        BadValue{"CopyTagNotDigits", "[Preferences]\narCopyTag=10x0101\n",
                 [](const SettingsValues& v) { EXPECT_EQ(v.m_copyFields, TagFieldSet::all()); }},
        BadValue{"ExportCountAboveEntries", "[Preferences]\nID3v1Export=0,2,3,\nID3v1nExport=5\n",
                 [](const SettingsValues& v) { EXPECT_EQ(v.m_v1Export, kDefaults.m_v1Export); }},
        BadValue{"ExportColumnOutOfRange", "[Preferences]\nID3v2Export=0,25,\nID3v2nExport=2\n",
                 [](const SettingsValues& v) { EXPECT_EQ(v.m_v2Export, kDefaults.m_v2Export); }},
        BadValue{"ExportCountNotANumber", "[Preferences]\nID3v1Export=0,2,\nID3v1nExport=two\n",
                 [](const SettingsValues& v) { EXPECT_EQ(v.m_v1Export, kDefaults.m_v1Export); }},
        BadValue{"FormatCountNotANumber", "[CustomFormat]\nFFlistcount=x\nFF0=<Title>\n",
                 [](const SettingsValues& v) {
                     // The default list has to return, although the file holds a usable FF0:
                     // without a count there is no telling how many keys to read.
                     EXPECT_EQ(v.m_fileFormats.stored, kDefaults.m_fileFormats.stored);
                 }}));

class SettingsOddValue : public testing::TestWithParam<OddValue> {};

// Unlike the cases above, these values are accepted, so each check names the exact result and not
// the default.
TEST_P(SettingsOddValue, ReadsAsTheFileMeansIt) {
    GetParam().check(readSettings(IniFile::fromBytes(GetParam().text)));
}

// Lists have two different rules. An export list is cut by its count, so "4,2,3," with 2 gives 4
// and 2. A column list ends at the first gap or at a number without a comma, so "100,50,,7," gives
// 100 and 50, and "1,0" gives 1. A format count of 0 is valid and leaves the list empty, while
// 2000000000 is limited to 1000, so a damaged count cannot demand a huge list.
INSTANTIATE_TEST_SUITE_P(
    Values, SettingsOddValue,
    testing::Values(
        OddValue{"CopyTagLowestBitCounts", "[Preferences]\narCopyTag=3210987\n",
                 [](const SettingsValues& v) {
                     // Just the lowest bit of each digit counts: 3, 1, 9 and 7 are odd and 2, 0
                     // and 8 even, so "3210987" means the same as "1010101".
                     EXPECT_EQ(v.m_copyFields, TagFieldSet::none()
                                                   .set(TagField::Title)
                                                   .set(TagField::Album)
                                                   .set(TagField::Comment)
                                                   .set(TagField::Track));
                 }},
        OddValue{"ReadsInFlightAsStored", "[Preferences]\nnReadsInFlight=48\n",
                 [](const SettingsValues& v) { EXPECT_EQ(v.m_readsInFlight, 48); }},
        OddValue{"OneTagBoxCleared", "[TagBoxes]\nYear2=0\n",
                 [](const SettingsValues& v) {
                     // The 2 in "Year2" names the ID3v2 side. The ID3v1 boxes, and the six ID3v2
                     // boxes without a key, stay ticked.
                     TagFieldSet expected = TagFieldSet::all();
                     expected.set(TagField::Year, false);
                     EXPECT_EQ(v.m_v2TagBoxes, expected);
                     EXPECT_EQ(v.m_v1TagBoxes, TagFieldSet::all());
                 }},
        OddValue{"ColourWithPrefixAndBlanks", "[Preferences]\ncrv1FClr= 0x00123456 \n",
                 [](const SettingsValues& v) {
                     // Blanks around the number, the "0x" and the leading zeros are accepted and
                     // do not change the value.
                     EXPECT_EQ(v.m_v1Colors.evenBackground, ColorRef{0x123456});
                 }},
        OddValue{"ExportCountBelowEntries", "[Preferences]\nID3v1Export=4,2,3,\nID3v1nExport=2\n",
                 [](const SettingsValues& v) {
                     EXPECT_EQ(v.m_v1Export.columns, (QList<int>{4, 2}));
                 }},
        OddValue{"ColumnListStopsAtFirstGap", "[ID3v2ColWidth]\nColWidth=100,50,,7,\n",
                 [](const SettingsValues& v) {
                     EXPECT_EQ(v.m_v2Layout.widths, (QList<int>{100, 50}));
                 }},
        OddValue{"ColumnListNeedsTheLastComma", "[ID3v2ColOrder]\nColOrder=1,0\n",
                 [](const SettingsValues& v) { EXPECT_EQ(v.m_v2Layout.order, QList<int>{1}); }},
        // A key missing below the count reads as an empty format, for the parser to drop.
        OddValue{"FormatCountAboveKeys", "[CustomFormat]\nFFlistcount=3\nFF0=a\nFF2=c\n",
                 [](const SettingsValues& v) {
                     // The gap keeps its place, so "c" stays the third entry and does not move up
                     // to the second.
                     EXPECT_EQ(v.m_fileFormats.stored,
                               (QStringList{QStringLiteral("a"), QString(), QStringLiteral("c")}));
                 }},
        OddValue{"FormatCountZero", "[CustomFormat]\nDFlistcount=0\nDF0=x\n",
                 [](const SettingsValues& v) { EXPECT_TRUE(v.m_dirFormats.stored.isEmpty()); }},
        OddValue{"FormatCountHuge", "[CustomFormat]\nFFlistcount=2000000000\n",
                 [](const SettingsValues& v) { EXPECT_EQ(v.m_fileFormats.stored.size(), 1000); }}));

// Two ways to fail: the write itself breaks off, or the file cannot be created. In both the caller
// must get false with a message, and what was on the disk must be unchanged.
TEST(Settings, FailedSaveReportsItAndLeavesTheOldFile) {
    fixtures::TempDir dir;
    const QString path = dir.file(QStringLiteral("brl.ini"));
    const QByteArray old = "[Preferences]\nbTime=1\n";
    fixtures::writeFile(path, old);
    AppSettings settings;
    ASSERT_TRUE(settings.load(path));

    QString error;
    {
        // The limit applies for the life of this object, so the braces keep it to the one save.
        // The checks after them run without it.
        fixtures::FileSizeLimit limit(64);
        EXPECT_FALSE(settings.save(path, &error));
    }
    EXPECT_FALSE(error.isEmpty());
    // The old content must be there in full, so a save may not cut the existing file before the
    // new text is complete.
    EXPECT_EQ(fixtures::readFile(path), old);
    // Hidden files are listed too, so a temporary file left behind by the failed save would be
    // noticed whatever its name.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("brl.ini")});

    const QString blocker = dir.file(QStringLiteral("plain"));
    // A plain file stands where the path needs a folder, so brl.ini cannot be created below it,
    // not even by root.
    fixtures::writeFile(blocker, "x");
    // Without this the message of the first failure would satisfy the check below.
    error.clear();
    EXPECT_FALSE(settings.save(blocker + QStringLiteral("/brl.ini"), &error));
    EXPECT_FALSE(error.isEmpty());
    // The save may not remove or replace the file that is in its way.
    EXPECT_EQ(fixtures::readFile(blocker), QByteArray("x"));
}

} // namespace
