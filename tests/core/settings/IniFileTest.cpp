// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/settings/IniFile.h"

#include "support/Fixtures.h"

#include <QDir>
#include <gtest/gtest.h>
#include <optional>

namespace {

// Written the way people edit brl.ini on Windows: CR LF, a byte order mark, comments,
// blank lines, indentation and blanks around names.
const QByteArray kHandWritten = "\xEF\xBB\xBF; Quorvel settings\r\n"
                                "\r\n"
                                "  [ Preferences ]  \r\n"
                                "casesymbols=()=;\"' \r\n"
                                "  lowerwords  =and, \"aka\" ;vs  \r\n"
                                "quoted=\"c:\\music\"\r\n"
                                "empty=\r\n"
                                "no equals sign here\r\n"
                                "[CustomFormat]\r\n"
                                "FF0=<Artist> = <Title>\r\n"
                                "ff0=a later duplicate\r\n"
                                "[preferences]\r\n"
                                "bTime=1\r\n"
                                "[OpenDlg]\r\n"
                                "InitialPath=D:\\My Music\\";

// One question to the hand-written file above: section and key as a caller would spell them, and
// the answer expected.
struct Lookup {
    const char* section;
    const char* key;
    // std::nullopt stands for a key that was not found. A key that is there without text, such as
    // "empty=", gives an empty string, and callers rely on that difference to choose between a
    // default and a cleared value.
    std::optional<QString> expected;
};

void PrintTo(const Lookup& lookup, std::ostream* os) {
    *os << '[' << lookup.section << "] " << lookup.key;
}

class IniFileLookup : public testing::TestWithParam<Lookup> {};

// The bytes are parsed anew for each case, so no lookup can depend on an earlier one.
TEST_P(IniFileLookup, ReadsHandWrittenWindowsFileUnchanged) {
    const IniFile file = IniFile::fromBytes(kHandWritten);
    EXPECT_EQ(file.value(QString::fromUtf8(GetParam().section), QString::fromUtf8(GetParam().key)),
              GetParam().expected);
}

// Names are compared without regard to case or to the blanks around them, so "[ Preferences ]"
// answers to "PREFERENCES". The cut is at the first "=": "FF0=<Artist> = <Title>" keeps the second
// one in its value. Of two equal keys the first wins, so the later "ff0" has no effect. The last
// line has no line end and must still be read.
INSTANTIATE_TEST_SUITE_P(Values, IniFileLookup,
                         testing::Values(
                             // The value is everything after the first "=", trailing blanks and
                             // quotes included.
                             Lookup{"Preferences", "casesymbols", QStringLiteral("()=;\"' ")},
                             Lookup{"Preferences", "lowerwords",
                                    QStringLiteral("and, \"aka\" ;vs  ")},
                             Lookup{"Preferences", "quoted", QStringLiteral("\"c:\\music\"")},
                             Lookup{"Preferences", "empty", QString()},
                             Lookup{"PREFERENCES", "CaseSymbols", QStringLiteral("()=;\"' ")},
                             Lookup{"CustomFormat", "FF0", QStringLiteral("<Artist> = <Title>")},
                             // A later section of the same name is not searched, as on Windows.
                             Lookup{"Preferences", "bTime", std::nullopt},
                             Lookup{"OpenDlg", "InitialPath", QStringLiteral("D:\\My Music\\")},
                             Lookup{"Preferences", "no equals sign here", std::nullopt},
                             Lookup{"Preferences", "missing", std::nullopt},
                             Lookup{"Missing", "casesymbols", std::nullopt}));

// Section "a" and key "X" find the existing "[A]" and "x", whose spelling in the file stays. The
// new key "z" goes behind the last line of its section, after the comment ";c", and the unknown
// section "C" is added at the end.
TEST(IniFile, WritesChangesInPlaceAndKeepsEverythingElse) {
    IniFile file = IniFile::fromBytes("; top\r\n[A]\r\nx=1\r\n;c\r\n[B]\r\ny=2 \r\n");
    file.setValue(QStringLiteral("a"), QStringLiteral("X"), QStringLiteral("3"));
    file.setValue(QStringLiteral("A"), QStringLiteral("z"), QStringLiteral("4"));
    file.setValue(QStringLiteral("C"), QStringLiteral("k"), QStringLiteral("v=w;"));
    // Output uses LF and puts a blank line before each section, whatever the input had. The blank
    // after "y=2" belongs to the value and stays.
    EXPECT_EQ(file.toBytes(),
              QByteArray("; top\n\n[A]\nx=3\n;c\nz=4\n\n[B]\ny=2 \n\n[C]\nk=v=w;\n"));
}

// A value must fit on one line, or its text could add keys of its own. Each line break character
// becomes one blank: CR LF gives two, the single LF gives one.
TEST(IniFile, LineBreakInValueCannotStartAnotherKeyOrSection) {
    IniFile file;
    file.setValue(QStringLiteral("A"), QStringLiteral("k"), QStringLiteral("a\r\nb=c\n[Evil]"));
    const IniFile reread = IniFile::fromBytes(file.toBytes());
    EXPECT_EQ(reread.value(QStringLiteral("A"), QStringLiteral("k")),
              QStringLiteral("a  b=c [Evil]"));
    EXPECT_EQ(reread.value(QStringLiteral("A"), QStringLiteral("b")), std::nullopt);
    // The object must also equal its own text read back, so memory and file may not disagree about
    // the replaced characters.
    EXPECT_EQ(reread, file);
}

// The bytes are a value as it stands in the file, and expected is the text it must decode to; name
// is just the label of the case.
struct Encoding {
    const char* name;
    QByteArray bytes;
    QString expected;
};

void PrintTo(const Encoding& encoding, std::ostream* os) {
    *os << encoding.name;
}

class IniFileEncoding : public testing::TestWithParam<Encoding> {};

// The value is set between plain ASCII, so it alone decides which encoding the file is taken for.
TEST_P(IniFileEncoding, DecodesUtf8OrElseWindows1252) {
    const IniFile file = IniFile::fromBytes("[S]\nk=" + GetParam().bytes + "\n");
    EXPECT_EQ(file.value(QStringLiteral("S"), QStringLiteral("k")), GetParam().expected);
}

// Bytes that are not valid UTF-8 make the reader fall back: 0xFA followed by "s" is no UTF-8
// sequence, so it becomes "ú". A sequence cut short counts as invalid too, which is why the lone
// 0xC3 at the end reads as "Ã" and is not lost.
INSTANTIATE_TEST_SUITE_P(
    Bytes, IniFileEncoding,
    testing::Values(Encoding{"Utf8", "M\xC3\xBAsica \xE2\x82\xAC", QString::fromUtf8("Música €")},
                    Encoding{"Windows1252", "M\xFAsica \x80\x93\x9F",
                             QString::fromUtf8("Música €“Ÿ")},
                    // Bytes that Windows-1252 leaves unassigned survive as the control characters
                    // of the same number.
                    Encoding{"Unassigned1252", "\x81\xE9\x8D", QStringLiteral(u"\u0081é\u008D")},
                    Encoding{"TruncatedUtf8", "ab\xC3", QString::fromUtf8("abÃ")}));

// The input is Windows-1252 with CR LF, the saved file UTF-8 with LF. A file is therefore
// converted by its first save, after which it must read back as equal.
TEST(IniFile, SavesAsUtf8AndReadsBack) {
    fixtures::TempDir dir;
    const QString path = dir.file(QStringLiteral("sub/brl.ini"));
    IniFile file = IniFile::fromBytes("[S]\r\nk=M\xFAsica\r\n");
    ASSERT_TRUE(file.write(path));
    EXPECT_EQ(fixtures::readFile(path), QByteArray("[S]\nk=M\xC3\xBAsica\n"));

    IniFile reread;
    ASSERT_TRUE(reread.read(path));
    EXPECT_EQ(reread, file);
}

// No file is a success, not an error, as on a first run. The object starts with a key in it to
// show that read() replaces the old content instead of leaving it.
TEST(IniFile, MissingFileReadsAsEmpty) {
    fixtures::TempDir dir;
    IniFile file = IniFile::fromBytes("[S]\nk=v\n");
    EXPECT_TRUE(file.read(dir.file(QStringLiteral("none.ini"))));
    EXPECT_EQ(file, IniFile());
}

// A folder exists but cannot be read as a file, so unlike a missing file it must fail and say why.
TEST(IniFile, UnreadableFileReportsFailure) {
    fixtures::TempDir dir;
    IniFile file;
    QString error;
    EXPECT_FALSE(file.read(dir.path(), &error));
    EXPECT_FALSE(error.isEmpty());
}

} // namespace
