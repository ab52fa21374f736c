// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/settings/Settings.h"

#include "core/settings/ValueEncoding.h"

#include <algorithm>
#include <type_traits>

namespace {

// The orders the settings file keeps: the tag boxes' keys, and the seven digits of the
// copy fields.
constexpr TagField kTagBoxKeyOrder[] = {TagField::Artist, TagField::Title,   TagField::Album,
                                        TagField::Year,   TagField::Comment, TagField::Genre,
                                        TagField::Track};
// Digit i of the stored text belongs to entry i, so "1000000" ticks Title alone. Reordering the
// entries would change the meaning of files already saved.
constexpr std::array<TagField, kTagFieldCount> kCopyDigitOrder = {
    TagField::Title,   TagField::Artist, TagField::Album, TagField::Year,
    TagField::Comment, TagField::Genre,  TagField::Track};

// A corrupt count must not make the program read (and later report) millions of
// empty formats.
constexpr int kMaxStoredFormats = 1000;

// Both directions walk the sections and keys in the same order (the order a new file
// is written in), so every key that is read is also written.
template <class Values, class Visitor> void visitSettings(Values& v, Visitor& visit) {
    // A section call holds for all visits up to the next one, so a visit moved under another
    // section call would look for its value in the wrong place. The visitor picks its overload by
    // the type of the member, and a new kind of value therefore needs one in both Reader and
    // Writer.
    visit.section("Version 1.2");
    visit("flags", v.m_placement.flags);
    visit("showCmd", v.m_placement.showCmd);
    visit("x1", v.m_placement.left);
    visit("y1", v.m_placement.top);
    visit("x2", v.m_placement.right);
    visit("y2", v.m_placement.bottom);

    visit.section("ID3v1ColOrder");
    visit("ColOrder", v.m_v1Layout.order);
    visit.section("ID3v1ColWidth");
    visit("ColWidth", v.m_v1Layout.widths);
    visit.section("ID3v2ColOrder");
    visit("ColOrder", v.m_v2Layout.order);
    visit.section("ID3v2ColWidth");
    visit("ColWidth", v.m_v2Layout.widths);

    visit.section("OpenDlg");
    visit("InitialPath", v.m_currentFolder);
    visit("Recursesubdir", v.m_recurse);
    visit("InitialPicPath", v.m_picFolder);
    visit("nFilterIndex", v.m_filterIndex);
    // The count key gives the number of entries, and the entries follow as the prefix plus an
    // index from 0: RecentPath0, RecentPath1 and so on.
    visit.storedFormats("RecentPathCount", "RecentPath", v.m_recentFolders);

    visit.section("CurrentTab");
    visit("nTab", v.m_currentTab);

    visit.section("CustomFormat");
    visit("CFChk", v.m_fileFormats.inUse);
    visit("FilenameFormat", v.m_fileFormats.current);
    visit.storedFormats("FFlistcount", "FF", v.m_fileFormats.stored);
    visit("bUseLZero", v.m_rename.leadZeros);
    visit("leadzero1", v.m_rename.leadZero1);
    visit("leadzero2", v.m_rename.leadZero2);
    visit("bappendbit", v.m_rename.appendBitrate);
    visit("bappendmode", v.m_rename.appendMode);
    visit("DFChk", v.m_dirFormats.inUse);
    visit("DirFormat", v.m_dirFormats.current);
    visit.storedFormats("DFlistcount", "DF", v.m_dirFormats.stored);

    visit.section("TagBoxes");
    // Both tag box sets share this section, and only the digit at the end of the key keeps them
    // apart.
    for (auto [boxes, digit] : {std::pair{&v.m_v1TagBoxes, "1"}, std::pair{&v.m_v2TagBoxes, "2"}}) {
        // "Title1", "Artist2", ...: the field's key name and the list's digit.
        for (TagField field : kTagBoxKeyOrder) {
            // The set offers its fields through has and set, so a local bool stands in for the
            // visitor to read or fill. It starts at the present state, which therefore survives
            // when the key is missing.
            bool ticked = boxes->has(field);
            visit(QLatin1String(tagFieldSpec(field).keyName) + QLatin1String(digit), ticked);
            // When saving, Values is const and this call would not compile, so it is left out at
            // compile time.
            if constexpr (!std::is_const_v<Values>)
                boxes->set(field, ticked);
        }
    }

    visit.section("Preferences");
    visit.exportOptions("ID3v1", v.m_v1Export, Id3v1Column::Count);
    visit.exportOptions("ID3v2", v.m_v2Export, Id3v2Column::Count);
    visit("bTime", v.m_preserveTime);
    visit("bAutoLoad", v.m_autoLoad);
    visit("casesymbols", v.m_caseWords.caseSymbols);
    visit("prefixwords", v.m_caseWords.prefixWords);
    visit("upperwords", v.m_caseWords.upperWords);
    visit("lowerwords", v.m_caseWords.lowerWords);
    visit("crv1FClr", v.m_v1Colors.evenBackground);
    visit("crv1FTxtClr", v.m_v1Colors.evenText);
    visit("crv1NoTagClr", v.m_v1Colors.noTagBackground);
    visit("crv1NoTagTxtClr", v.m_v1Colors.noTagText);
    visit("crv2NoTagTxtClr", v.m_v2Colors.noTagText);
    visit("crv2NoTagClr", v.m_v2Colors.noTagBackground);
    visit("crv2FTxtClr", v.m_v2Colors.evenText);
    visit("crv2FClr", v.m_v2Colors.evenBackground);
    visit("bpromptcopy", v.m_promptCopy);
    visit.copyFields("arCopyTag", v.m_copyFields);
    visit("enqueuecmd", v.m_enqueueCommand);
    visit("websearchartist", v.m_searchArtist);
    visit("websearchalbum", v.m_searchAlbum);
    visit("websearchtitle", v.m_searchTitle);
    visit("bPreview", v.m_preview);
    visit("musicbrainzserver", v.m_musicBrainzServer);
    visit("coverartserver", v.m_coverArtServer);
    visit("lookupcontact", v.m_lookupContact);
    visit("v1codepage", v.m_v1CodePage);
    visit("nReadsInFlight", v.m_readsInFlight);
    visit("bShowFolders", v.m_showFolders);
}

// The loading side of visitSettings. Values arrive holding their defaults, and most overloads
// overwrite one only when the file has usable text for it. The document is held by reference and
// must outlive the reader.
class Reader {
public:
    explicit Reader(const IniFile& file) : m_file(file) {}

    void section(const char* name) { m_section = QString::fromLatin1(name); }

    // A key that is present with nothing after the "=" does replace the default with an empty
    // string; only a missing key keeps it.
    void operator()(const QString& key, QString& value) {
        if (const std::optional<QString> stored = read(key))
            value = *stored;
    }
    // When the text yields no number, value_or puts the present value back.
    void operator()(const QString& key, int& value) {
        value = parseIniInt(text(key)).value_or(value);
    }
    // Every number other than 0 counts as true, so 2 reads the same as 1.
    void operator()(const QString& key, bool& value) {
        if (const std::optional<int> number = parseIniInt(text(key)))
            value = *number != 0;
    }
    void operator()(const QString& key, ColorRef& value) {
        value.value = parseIniHex(text(key)).value_or(value.value);
    }
    // Unlike the overloads above, this one assigns without a condition, so the result of
    // parseNumberList replaces the list even when the key is missing.
    void operator()(const QString& key, QList<int>& value) { value = parseNumberList(text(key)); }

    // The list is replaced only when the text holds all the numbers its count names,
    // each naming a column of the list.
    void exportOptions(const char* prefix, ExportOptions& value, int columnCount) {
        const QString p = QString::fromLatin1(prefix);
        // A missing count becomes 0, which fails the test below and so keeps the present columns.
        const int count = parseIniInt(text(p + QStringLiteral("nExport"))).value_or(0);
        const QList<int> numbers = parseNumberList(text(p + QStringLiteral("Export")));
        // The size is compared before the range is formed, since begin() + count would otherwise
        // run past the end. With a count of 3, five numbers give the first three, while two
        // numbers leave the present columns alone. The prompt flag is read in either case.
        const bool valid = count > 0 && numbers.size() >= count &&
                           std::all_of(numbers.begin(), numbers.begin() + count,
                                       [&](int c) { return c >= 0 && c < columnCount; });
        if (valid)
            value.columns = numbers.first(count);
        (*this)(QStringLiteral("bprompt") + p, value.prompt);
    }

    // Seven digits of which only the lowest bit counts; any other text keeps all seven.
    void copyFields(const char* key, TagFieldSet& value) {
        const QString digits = text(QString::fromLatin1(key));
        if (digits.size() != qsizetype(kCopyDigitOrder.size()) ||
            !std::all_of(digits.begin(), digits.end(), isAsciiDigit))
            return;
        // Masking with 1 keeps the lowest bit, so "3" ticks the field and "2" clears it.
        for (size_t i = 0; i < kCopyDigitOrder.size(); ++i)
            value.set(kCopyDigitOrder[i], (digits[qsizetype(i)].unicode() - u'0') & 1);
    }

    // A count of -1 (or none) keeps the default list; a key missing below the count
    // reads as an empty format, which the caller's parser then rejects.
    void storedFormats(const char* countKey, const char* prefix, QStringList& value) {
        const int count = parseIniInt(text(QString::fromLatin1(countKey))).value_or(-1);
        // A count of 0 passes this test and empties the list, which is how a user's empty list
        // differs from one never saved.
        if (count < 0)
            return;
        value.clear();
        for (int i = 0; i < std::min(count, kMaxStoredFormats); ++i)
            value.append(text(QString::fromLatin1(prefix) + QString::number(i)));
    }

private:
    // Limited to "0" to "9" because copyFields subtracts the code of "0", which would give
    // nonsense for the digits of other scripts.
    static bool isAsciiDigit(QChar c) { return c >= u'0' && c <= u'9'; }
    std::optional<QString> read(const QString& key) const { return m_file.value(m_section, key); }
    // Merges a missing key with an empty value; callers that must tell them apart use read.
    QString text(const QString& key) const { return read(key).value_or(QString()); }

    const IniFile& m_file;
    QString m_section;
};

// The saving side of visitSettings, with the same calls as Reader so that one walk serves both.
// Each value goes through IniFile::setValue, which changes an existing key where it stands, so the
// walk's order shapes only what is newly added.
class Writer {
public:
    explicit Writer(IniFile& file) : m_file(file) {}

    void section(const char* name) { m_section = QString::fromLatin1(name); }

    void operator()(const QString& key, const QString& value) { write(key, value); }
    void operator()(const QString& key, const int& value) { write(key, formatIniInt(value)); }
    void operator()(const QString& key, const bool& value) { write(key, formatIniInt(value)); }
    void operator()(const QString& key, const ColorRef& value) {
        write(key, formatIniHex(value.value));
    }
    void operator()(const QString& key, const QList<int>& value) {
        write(key, formatNumberList(value));
    }

    // The column count is unused when writing; the parameter is there because the shared walk
    // passes it to both visitors.
    void exportOptions(const char* prefix, const ExportOptions& value, int) {
        const QString p = QString::fromLatin1(prefix);
        write(p + QStringLiteral("Export"), formatNumberList(value.columns));
        write(p + QStringLiteral("nExport"), formatIniInt(int(value.columns.size())));
        write(QStringLiteral("bprompt") + p, formatIniInt(value.prompt));
    }

    void copyFields(const char* key, const TagFieldSet& value) {
        QString digits;
        for (TagField field : kCopyDigitOrder)
            digits += value.has(field) ? u'1' : u'0';
        write(QString::fromLatin1(key), digits);
    }

    // Entries beyond the count that an earlier save wrote stay in the file, unread.
    void storedFormats(const char* countKey, const char* prefix, const QStringList& value) {
        // An empty list is written as the count 0, so it reads back empty and not as the default
        // formats.
        write(QString::fromLatin1(countKey), formatIniInt(int(value.size())));
        for (qsizetype i = 0; i < value.size(); ++i)
            write(QString::fromLatin1(prefix) + QString::number(i), value[i]);
    }

private:
    void write(const QString& key, const QString& value) { m_file.setValue(m_section, key, value); }

    IniFile& m_file;
    QString m_section;
};

// Directory levels are separated by "/" here; a file from Windows has "\".
QString withSlashes(QString format) {
    return format.replace(u'\\', u'/');
}

} // namespace

bool WindowPlacement::isComplete() const {
    // A field whose key was missing still holds -1, so a single gap rejects the whole placement.
    return flags != -1 && showCmd != -1 && left != -1 && top != -1 && right != -1 && bottom != -1;
}

QList<int> ExportOptions::allButStatus(int columnCount) {
    QList<int> columns;
    // Stops one short of the end, which relies on the status column having the highest index: a
    // count of 5 gives 0, 1, 2, 3. A count of 1 or less gives an empty list.
    for (int c = 0; c + 1 < columnCount; ++c)
        columns.append(c);
    return columns;
}

SettingsValues readSettings(const IniFile& file) {
    SettingsValues values;
    Reader reader(file);
    visitSettings(values, reader);

    // The number parsed from the file may be anything, so one outside the four pages falls back to
    // the default page.
    if (values.m_currentTab < 0 || values.m_currentTab > 3)
        values.m_currentTab = SettingsValues().m_currentTab;
    // Done after the walk because the reader treats formats as plain strings: "<Artist>\<Album>\"
    // becomes "<Artist>/<Album>/". File name formats are left as they were read.
    values.m_dirFormats.current = withSlashes(values.m_dirFormats.current);
    for (QString& format : values.m_dirFormats.stored)
        format = withSlashes(format);
    return values;
}

void writeSettings(const SettingsValues& values, IniFile& file) {
    Writer writer(file);
    visitSettings(values, writer);
}

bool AppSettings::load(const QString& path, QString* error) {
    const bool ok = m_file.read(path, error);
    // The cast assigns the base part only, leaving m_file untouched. This runs after a failed read
    // too: the document is then empty, so the values return to their defaults instead of keeping
    // those of an earlier load.
    static_cast<SettingsValues&>(*this) = readSettings(m_file);
    return ok;
}

bool AppSettings::save(const QString& path, QString* error) const {
    // The values go into a copy, so m_file stays as loaded and every save starts from that same
    // document, with its unknown keys and lines.
    IniFile file = m_file;
    writeSettings(*this, file);
    return file.write(path, error);
}
