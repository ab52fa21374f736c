// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/CliHelp.h"

#include "cli/CliCommand.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace {

// Holds the help of each command, batch option, exit status and filter term as static tables of
// English literals, and builds the printed help screens and the option lists from them. The tables
// are built on first use and handed out by reference, so rows, and pointers to them, stay valid
// while the program runs. A command row carries its own options plus a bit set; the bits are
// turned into shared option rows through a parallel array in the header, so both must keep the
// same order. Text goes through translation and then line wrapping only when a screen is built, so
// the tables themselves stay independent of the language.
constexpr const char* kSideOption = "--v1, --v2";
// QT_TRANSLATE_NOOP yields the literal unchanged and only marks it for the translation tools. Its
// context "CliHelp" must equal the one translated() passes, or the lookup finds nothing and the
// English text is shown. Four commands share this text; fix-encoding and lookup print more than
// old and new names in a dry run, so their rows carry their own wording.
constexpr const char* kDryRunText =
    QT_TRANSLATE_NOOP("CliHelp", "print what would be done (old -> new) and change nothing");
// Shared by the commands whose default code page comes from the settings file. The list command
// words its own row, because there the default is windows-1252 whatever the settings say; a change
// here does not reach it.
constexpr const char* kV1CodePageText = QT_TRANSLATE_NOOP(
    "CliHelp",
    "the code page ID3v1.1 tags are read and written in: a name Qt's converters take, such as "
    "windows-1251, koi8-r or shift_jis, in any letter case (default: v1codepage of the settings "
    "file, windows-1252)");
// A complete row, so that a command table takes spelling and text together. The spelling has no
// short form, and cliOptionWords() cuts the argument name off again.
constexpr CliOptionHelp kV1CodePageOption = {"--v1-codepage NAME", kV1CodePageText};
// Used by tag-from-name, which reads names by the format, and by rename, which builds them by it,
// so the wording has to fit both directions.
constexpr const char* kFormatText = QT_TRANSLATE_NOOP(
    "CliHelp",
    "the filename format, for example '<Artist> - <Title>' (default: the chosen format of the "
    "settings file)");
// Used by tag-from-name, rename and move. As with the filename format, the text must hold for
// reading folders as well as for creating them.
constexpr const char* kDirFormatText = QT_TRANSLATE_NOOP(
    "CliHelp",
    "the directory format, for example '~/Music/<Artist>/<Album>' (default: the chosen format "
    "of the settings file)");

// A help text of the tables in the user's language. The tables keep the English texts,
// which the manual pages are made from.
QString translated(const char* text) {
    // The lookup key is the whole English text, so editing a table text by even one character
    // drops its translation until the catalogue is updated. Without a translation the English text
    // comes back as it is. The language is that of the translators installed at the time of the
    // call, which is why this is called while printing and not while the static tables are built.
    return QCoreApplication::translate("CliHelp", text);
}

// Breaks `text` into lines of at most kWidth columns; lines after the first are indented by
// `indent` blanks, as the first one is by what comes before it.
QString wrapped(const QString& text, qsizetype indent) {
    // The limit includes the indent: with an indent of 20, a line has 59 columns left for words.
    constexpr qsizetype kWidth = 79;
    QString result;
    // Counting starts at the indent and not at 0, since the caller has already filled those
    // columns of the first line with the option spelling and blanks.
    qsizetype column = indent;
    // Only blanks separate words, and runs of them count as one, so the spacing of the source text
    // does not survive. An empty text gives no words and an empty result.
    for (const QString& word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        // A column beyond the indent means that the line already holds a word. The 1 is the blank
        // that would come before the next one: at column 70 a word of 8 characters ends at 79 and
        // stays, one of 9 would reach 80 and moves to the next line. Without the first condition,
        // a word too long for a line would leave an empty line before it.
        if (column > indent && column + 1 + word.size() > kWidth) {
            result += QLatin1Char('\n') + QString(indent, QLatin1Char(' '));
            // Back at the indent, the line counts as empty again, so the next word gets no second
            // break and no leading blank.
            column = indent;
        } else if (column > indent) {
            // The blank is added before a word and not after it, so no line ends in one.
            result += QLatin1Char(' ');
            ++column;
        }
        // A word is never split; one longer than the space left after the indent simply runs past
        // the limit on its own line.
        result += word;
        column += word.size();
    }
    return result;
}

// Kept out of the command rows and added by cliAllOptionHelp(), so a new command gets it without
// naming it.
constexpr CliOptionHelp kHelpOption = {
    "-h, --help", QT_TRANSLATE_NOOP("CliHelp", "show this help and do nothing")};

} // namespace

// The order of the rows is also the order in which cliCommandsTaking() names the commands.
// findCliCommandHelp() hands out pointers into this list, so it must stay constant once built.
const QList<CliCommandHelp>& cliCommandHelp() {
    // Each row gives name, summary, own options, batch option bits and example, in the order of
    // the struct's fields. The list and undo commands set no bits although they take options
    // spelled like batch options: their own rows explain these differently. Setting the bit as
    // well would print the option twice in their help. The summaries and option texts must be
    // marked for translation; names, spellings and examples are typed literally and stay unmarked.
    static const QList<CliCommandHelp> table = {
        {"list",
         QT_TRANSLATE_NOOP(
             "CliHelp",
             "Loads a folder as the window does and prints the rows of its ID3v1.1 list (or its "
             "ID3v2.x list) in the export text format, tab-delimited with a header line."),
         {
             {"-r, --recursive",
              QT_TRANSLATE_NOOP("CliHelp", "also list the MP3 files of every subfolder")},
             {"--v2",
              QT_TRANSLATE_NOOP("CliHelp", "print the ID3v2.x list instead of the ID3v1.1 list")},
             {"--columns TITLE,...",
              QT_TRANSLATE_NOOP("CliHelp", "print only these columns, by their titles")},
             {"--json",
              QT_TRANSLATE_NOOP("CliHelp", "print one JSON object per row, keyed by column title")},
             {"--filter EXPR",
              QT_TRANSLATE_NOOP("CliHelp",
                                "print only the rows the filter shows, as the window's filter line "
                                "does ('quorvel-cli "
                                "help filter' gives the language)")},
             {"--v1-codepage NAME",
              QT_TRANSLATE_NOOP(
                  "CliHelp",
                  "the code page ID3v1.1 tags are read in: a name Qt's converters take, such as "
                  "windows-1251, koi8-r or shift_jis, in any letter case (default: windows-1252)")},
             {"--reads N",
              QT_TRANSLATE_NOOP(
                  "CliHelp",
                  "read N files at once, 1 to 256 (default: the settings file's nReadsInFlight, "
                  "or one per core and at least 16); more help on a network share, fewer save a "
                  "little "
                  "CPU on a local disk")},
             {"--settings FILE",
              QT_TRANSLATE_NOOP(
                  "CliHelp", "take nReadsInFlight from FILE instead of the user's settings file")},
         },
         kNoBatchOptions,
         "quorvel-cli list -r --columns FileName,Artist,Title ~/Music"},
        {"write",
         QT_TRANSLATE_NOOP(
             "CliHelp",
             "Writes the given fields into the ID3v2.x tag (or the ID3v1.1 tag) of each file; the "
             "other fields stay as they are."),
         {
             {kSideOption,
              QT_TRANSLATE_NOOP("CliHelp",
                                "write the ID3v1.1 tag or the ID3v2.x tag (default: --v2)")},
             {"--title T", QT_TRANSLATE_NOOP("CliHelp", "the title")},
             {"--artist A", QT_TRANSLATE_NOOP("CliHelp", "the artist")},
             {"--album A", QT_TRANSLATE_NOOP("CliHelp", "the album")},
             {"--year Y", QT_TRANSLATE_NOOP("CliHelp", "the year")},
             {"--comment C", QT_TRANSLATE_NOOP("CliHelp", "the comment")},
             {"--track N", QT_TRANSLATE_NOOP("CliHelp", "the track number (ID3v1.1: 0 to 255)")},
             {"--genre G",
              QT_TRANSLATE_NOOP("CliHelp", "the genre (ID3v1.1: a name of the genre table)")},
             kV1CodePageOption,
         },
         kRecursiveOption | kPreserveTimesOption | kJournalOption | kFilterOption,
         "quorvel-cli write --v1 --album 'Polar Nights' --year 2019 ~/Music/Polar"},
        {"tag-from-name",
         QT_TRANSLATE_NOOP(
             "CliHelp",
             "Fills tags from each file's name by the filename format and from its folders by the "
             "directory format."),
         {
             {kSideOption,
              QT_TRANSLATE_NOOP("CliHelp",
                                "write the ID3v1.1 tag or the ID3v2.x tag (default: --v2)")},
             {"--format F", kFormatText},
             {"--dir-format D", kDirFormatText},
             {"--dry-run", kDryRunText},
         },
         kRecursiveOption | kPreserveTimesOption | kSettingsOption | kJournalOption | kFilterOption,
         "quorvel-cli tag-from-name --format '<Track> - <Artist> - <Title>' ~/Music/Album"},
        {"rename",
         QT_TRANSLATE_NOOP("CliHelp", "Renames each file after its tags by the filename format, "
                                      "and moves it into the folders "
                                      "that the directory format builds from its tags."),
         {
             {kSideOption,
              QT_TRANSLATE_NOOP(
                  "CliHelp",
                  "take the tags of the ID3v1.1 list or the ID3v2.x list (default: --v2)")},
             {"--format F", kFormatText},
             {"--dir-format D", kDirFormatText},
             {"--lead-zero[=P1,P2]",
              QT_TRANSLATE_NOOP("CliHelp",
                                "put a prefix before track numbers: P1 before 1 to 9, P2 before 10 "
                                "to 99 (at most 3 "
                                "characters each; default: those of the settings file)")},
             {"--append-bitrate",
              QT_TRANSLATE_NOOP("CliHelp", "append \" - \" and the bitrate to each name")},
             {"--append-mode",
              QT_TRANSLATE_NOOP("CliHelp", "append \" - \" and the channel mode to each name")},
             {"--dry-run", kDryRunText},
         },
         kRecursiveOption | kSettingsOption | kJournalOption | kFilterOption,
         "quorvel-cli rename --dry-run --format '<Artist> - <Title>' ~/Music/Album"},
        {"move",
         QT_TRANSLATE_NOOP(
             "CliHelp",
             "Moves each file into the chain of folders that the directory format builds from its "
             "tags, creating the folders."),
         {
             {kSideOption,
              QT_TRANSLATE_NOOP(
                  "CliHelp",
                  "take the tags of the ID3v1.1 list or the ID3v2.x list (default: --v2)")},
             {"--dir-format D", kDirFormatText},
             {"--dry-run", kDryRunText},
         },
         kRecursiveOption | kSettingsOption | kJournalOption | kFilterOption,
         "quorvel-cli move --dir-format '~/Music/<Artist>/<Album>' ~/Downloads"},
        {"clean-names",
         QT_TRANSLATE_NOOP(
             "CliHelp",
             "Tidies file names without looking at the tags: underscores and \"%20\" become "
             "blanks, blanks are trimmed and collapsed, the case of the words is corrected and the "
             "extension is made lower case."),
         {
             {"--dry-run", kDryRunText},
         },
         kRecursiveOption | kSettingsOption | kJournalOption | kFilterOption,
         "quorvel-cli clean-names --dry-run ~/Music"},
        {"case",
         QT_TRANSLATE_NOOP(
             "CliHelp",
             "Corrects the letter case of the tag fields by the word lists of the settings file."),
         {
             {kSideOption,
              QT_TRANSLATE_NOOP("CliHelp",
                                "correct the ID3v1.1 tag or the ID3v2.x tag (default: --v2)")},
             kV1CodePageOption,
         },
         kRecursiveOption | kPreserveTimesOption | kSettingsOption | kJournalOption | kFilterOption,
         "quorvel-cli case --v1 -r ~/Music"},
        {"copy",
         QT_TRANSLATE_NOOP("CliHelp",
                           "Copies the fields of one tag into the other tag of each file."),
         {
             {"--v1-to-v2",
              QT_TRANSLATE_NOOP("CliHelp", "copy the ID3v1.1 fields into the ID3v2.x tag")},
             {"--v2-to-v1",
              QT_TRANSLATE_NOOP("CliHelp", "copy the ID3v2.x fields into the ID3v1.1 tag")},
             {"--fields NAME,...",
              QT_TRANSLATE_NOOP(
                  "CliHelp",
                  "copy only these of title, artist, album, year, comment, genre, track (default: "
                  "those of the settings file)")},
             kV1CodePageOption,
         },
         kRecursiveOption | kPreserveTimesOption | kSettingsOption | kJournalOption | kFilterOption,
         "quorvel-cli copy --v1-to-v2 --v1-codepage windows-1251 ~/Music"},
        {"sync",
         QT_TRANSLATE_NOOP(
             "CliHelp",
             "Synchronises the two tags of each file: each empty field of one tag is filled from "
             "the other."),
         {kV1CodePageOption},
         kRecursiveOption | kPreserveTimesOption | kJournalOption | kFilterOption,
         "quorvel-cli sync -r ~/Music"},
        {"fix-encoding",
         QT_TRANSLATE_NOOP(
             "CliHelp",
             "Finds tag text that was written in another code page than the tag says (Cyrillic, "
             "Central European, Greek, Turkish, Baltic, Japanese, Chinese or Korean bytes in ID3v2 "
             "frames marked Latin-1, and UTF-8 encoded twice in any frame) and rewrites those "
             "frames "
             "as Unicode (UTF-16 in ID3v2.3, UTF-8 in ID3v2.4); nothing else in the file changes. "
             "Text that reads as real Western text is left alone. ID3v1.1 fields are reported but "
             "keep their bytes: read them with --v1-codepage."),
         {
             {"--dry-run",
              QT_TRANSLATE_NOOP("CliHelp", "print, per file and field, the text as stored and as "
                                           "repaired with its code page, "
                                           "and change nothing")},
             {"--from CODEPAGE",
              QT_TRANSLATE_NOOP(
                  "CliHelp",
                  "read every Latin-1 frame beyond ASCII in this code page instead of finding one, "
                  "such as windows-1251, shift_jis or utf-8")},
         },
         kRecursiveOption | kPreserveTimesOption | kJournalOption | kFilterOption,
         "quorvel-cli fix-encoding --dry-run -r ~/Music"},
        {"remove",
         QT_TRANSLATE_NOOP("CliHelp", "Removes one kind of tag data from each file."),
         {
             {"--v1", QT_TRANSLATE_NOOP("CliHelp", "the ID3v1.1 tag")},
             {"--v2", QT_TRANSLATE_NOOP("CliHelp",
                                        "the ID3v2 tag and anything else in front of the audio")},
             {"--lyrics", QT_TRANSLATE_NOOP("CliHelp", "the lyrics frames of the ID3v2 tag")},
             {"--pictures", QT_TRANSLATE_NOOP("CliHelp", "the pictures of the ID3v2 tag")},
             {"--non-id3",
              QT_TRANSLATE_NOOP(
                  "CliHelp", "the tags other than ID3v1 behind the audio (Lyrics3, MusicMatch)")},
         },
         kRecursiveOption | kPreserveTimesOption | kJournalOption | kFilterOption,
         "quorvel-cli remove --non-id3 -r ~/Music"},
        {"clean-v1",
         QT_TRANSLATE_NOOP(
             "CliHelp",
             "Tidies the ID3v1.1 tags: fields padded with spaces are padded with zeros."),
         {},
         kRecursiveOption | kPreserveTimesOption | kJournalOption | kFilterOption,
         "quorvel-cli clean-v1 ~/Music"},
        {"lyrics",
         QT_TRANSLATE_NOOP(
             "CliHelp",
             "Writes lyrics from a text file into the ID3v2 tag of each file, or removes them."),
         {
             {"--file F", QT_TRANSLATE_NOOP("CliHelp", "the lyrics, a UTF-8 text file")},
             {"--remove", QT_TRANSLATE_NOOP("CliHelp", "remove the lyrics instead")},
         },
         kRecursiveOption | kPreserveTimesOption | kJournalOption | kFilterOption,
         "quorvel-cli lyrics --file words.txt ~/Music/Album/01.mp3"},
        {"picture",
         QT_TRANSLATE_NOOP(
             "CliHelp",
             "Attaches a picture to the ID3v2 tag of each file; or embeds the front cover found "
             "beside each file; or writes each folder's front cover to a picture file beside its "
             "files."),
         {
             {"--file F", QT_TRANSLATE_NOOP("CliHelp", "the picture, a JPEG or PNG file")},
             {"--type N",
              QT_TRANSLATE_NOOP("CliHelp",
                                "the picture type, 0 to 20 (default: 3, the front cover)")},
             {"--description D", QT_TRANSLATE_NOOP("CliHelp", "the picture's description")},
             {"--from-folder",
              QT_TRANSLATE_NOOP(
                  "CliHelp",
                  "embed as front cover the picture beside each file: cover, folder or front "
                  "(.jpg, "
                  ".jpeg or .png, in any letter case), else the largest JPEG or PNG file there")},
             {"--extract",
              QT_TRANSLATE_NOOP(
                  "CliHelp",
                  "write each folder's front cover to cover.jpg (cover.png for a PNG) beside its "
                  "files; an existing file is never replaced and the MP3 files do not change")},
         },
         kRecursiveOption | kPreserveTimesOption | kJournalOption | kFilterOption,
         "quorvel-cli picture --file cover.jpg ~/Music/Album"},
        {"lookup",
         QT_TRANSLATE_NOOP(
             "CliHelp",
             "Fills the tags of an album's files from a MusicBrainz release, with its front cover "
             "from the Cover Art Archive, as one batch that undo takes back; or searches for "
             "releases. Files are matched to tracks by disc and track numbers, else by titles and "
             "play times, else by their order; a file that matches no track is left alone. "
             "Written: title, artist, album, album artist, year (the date in ID3v2.4), track and "
             "disc as n/total, and the MusicBrainz ids. The addresses default to the settings "
             "keys musicbrainzserver and coverartserver, the contact the requests name to "
             "lookupcontact. A failed lookup writes nothing."),
         {
             {"--release ID",
              QT_TRANSLATE_NOOP("CliHelp", "apply the release of this MusicBrainz id")},
             {"--search",
              QT_TRANSLATE_NOOP(
                  "CliHelp", "print the releases found: score, id, artist - title, date, tracks")},
             {"--artist A",
              QT_TRANSLATE_NOOP("CliHelp", "search for this artist (default: the files' artist)")},
             {"--album B",
              QT_TRANSLATE_NOOP("CliHelp",
                                "search for this album title (default: the files' album)")},
             {"--server URL",
              QT_TRANSLATE_NOOP("CliHelp",
                                "the MusicBrainz server (default: https://musicbrainz.org)")},
             {"--cover-server URL",
              QT_TRANSLATE_NOOP(
                  "CliHelp",
                  "the Cover Art Archive server (default: https://coverartarchive.org)")},
             {"--no-cover", QT_TRANSLATE_NOOP("CliHelp", "write no front cover")},
             {"--replace-cover",
              QT_TRANSLATE_NOOP("CliHelp", "also replace a front cover a file has already")},
             {"--dry-run",
              QT_TRANSLATE_NOOP(
                  "CliHelp",
                  "print each file's track and the values it would get; change nothing")},
         },
         kRecursiveOption | kPreserveTimesOption | kSettingsOption | kJournalOption | kFilterOption,
         "quorvel-cli lookup --release 5b11f4ce-a62d-471e-81fc-a69a8278c7da ~/Music/Album"},
        {"export",
         QT_TRANSLATE_NOOP(
             "CliHelp",
             "Writes the rows of the ID3v1.1 list (or the ID3v2.x list) into a tab-delimited text "
             "file."),
         {
             {"--v2",
              QT_TRANSLATE_NOOP("CliHelp", "export the ID3v2.x list instead of the ID3v1.1 list")},
             {"--columns TITLE,...",
              QT_TRANSLATE_NOOP("CliHelp", "export only these columns, by their titles")},
             {"-o, --output FILE.txt", QT_TRANSLATE_NOOP("CliHelp", "the text file to write")},
             kV1CodePageOption,
         },
         kRecursiveOption | kFilterOption,
         "quorvel-cli export -r -o tracks.txt ~/Music"},
        {"trash",
         QT_TRANSLATE_NOOP("CliHelp", "Moves each file to the desktop's trash."),
         {},
         kRecursiveOption | kFilterOption,
         "quorvel-cli trash ~/Music/Album/duplicate.mp3"},
        {"undo",
         QT_TRANSLATE_NOOP(
             "CliHelp",
             "Puts back what a batch command changed (tags, names, folders), file by file, and "
             "removes it from the undo journal: the newest batch that changed files in or under "
             "the given folders or the given files, or without paths the newest batch of all; it "
             "first says which (its number, time, command, files and folders). A second undo takes "
             "the batch before it. A batch whose files later batches changed since is refused "
             "with their numbers: undo those first. A file changed since its batch is left as it "
             "is and reported. The journal keeps the last 20 batches within 256 MiB, in the "
             "user's data folder (Quorvel/undo under $XDG_DATA_HOME, by default ~/.local/share)."),
         {
             {"--journal FOLDER",
              QT_TRANSLATE_NOOP("CliHelp",
                                "undo from the journal in FOLDER instead of the user's own")},
             {"--list",
              QT_TRANSLATE_NOOP("CliHelp",
                                "print the batches (of the given paths) newest first, "
                                "tab-delimited with a header "
                                "line: number, time, command, files and folders; undo nothing")},
             {"--batch N",
              QT_TRANSLATE_NOOP("CliHelp", "undo the batch numbered N (as --list shows it)")},
         },
         kNoBatchOptions,
         "quorvel-cli undo ~/Music/Album && quorvel-cli list ~/Music/Album"},
    };
    // A reference avoids copying the whole table on each call, and it makes addresses of rows
    // usable after the call.
    return table;
}

// Goes through the table from the top and compares whole names with regard to letter case, so
// "List" or an abbreviation finds nothing.
const CliCommandHelp* findCliCommandHelp(const QString& name) {
    for (const CliCommandHelp& help : cliCommandHelp()) {
        // The loop variable is a reference, so the address returned is that of the row in the
        // static table. With a copy in its place, the caller would get a pointer to a local object
        // that is gone.
        if (name == QLatin1String(help.name))
            return &help;
    }
    // An unknown name gives null, which callers have to test before they use the result, as
    // cliCommandHelpText() does.
    return nullptr;
}

// The position of a row here is its meaning for the other overload: row i belongs to
// kBatchOptionBits[i]. Moving a row without moving its bit would show commands the wrong options.
const QList<CliOptionHelp>& cliBatchOptionHelp() {
    // A new batch option needs a row here, an enum bit and an entry at the same place in
    // kBatchOptionBits. The selecting loop runs to the size of this list, so a missing entry in
    // the array would be read past its end.
    static const QList<CliOptionHelp> options = {
        {"-r, --recursive",
         QT_TRANSLATE_NOOP("CliHelp", "a folder gives the MP3 files of every subfolder too")},
        {"--preserve-times",
         QT_TRANSLATE_NOOP("CliHelp",
                           "keep the modification time of each file whose tags are rewritten")},
        {"--settings FILE",
         QT_TRANSLATE_NOOP(
             "CliHelp",
             "read formats, word lists and options from FILE instead of the user's settings file")},
        {"--journal FOLDER",
         QT_TRANSLATE_NOOP(
             "CliHelp",
             "record the batch in the undo journal in FOLDER instead of the user's own, for "
             "'quorvel-cli undo --journal FOLDER' to undo")},
        {"--filter EXPR",
         QT_TRANSLATE_NOOP(
             "CliHelp",
             "work only on the files the filter shows, as the window's filter line does: "
             "'year:<1990 -has:picture', 'artist:abba | artist:bjork' ('quorvel-cli help filter' "
             "gives the language); a malformed filter is refused with its reason and exit status "
             "2")},
    };
    return options;
}

// Pairs each exit status with its meaning. The numbers come from the named constants, so the help
// follows them if a value changes.
const QList<CliExitStatusHelp>& cliExitStatusHelp() {
    // The texts are stored in English, so whoever prints them in the user's language has to
    // translate them in the context "CliHelp".
    static const QList<CliExitStatusHelp> statuses = {
        {kExitOk, QT_TRANSLATE_NOOP("CliHelp", "every file was done")},
        {kExitFailures,
         QT_TRANSLATE_NOOP(
             "CliHelp",
             "a file failed, a path was not an MP3 file or folder, or the run was interrupted")},
        {kExitUsage, QT_TRANSLATE_NOOP("CliHelp", "the command line was wrong; nothing was done")},
    };
    return statuses;
}

// The reference is to a constant of this source file that lives as long as the program, so callers
// may keep it.
const CliOptionHelp& cliHelpOptionHelp() {
    return kHelpOption;
}

// Filters the shared rows by the command's bits and returns a new list in table order, whatever
// order the bits were combined in. A command without bits gives an empty list.
QList<CliOptionHelp> cliBatchOptionHelp(const CliCommandHelp& help) {
    QList<CliOptionHelp> options;
    // The index is needed because it walks two parallel sequences, the option rows and their bits.
    // For move the bits are 1 + 4 + 8 + 16 = 29, so rows 0, 2, 3 and 4 are taken and row 1,
    // --preserve-times, is left out.
    for (qsizetype i = 0; i < cliBatchOptionHelp().size(); ++i) {
        // Each entry of the array has a single bit set, so a nonzero result means that the command
        // takes just this option.
        if (help.batchOptions & kBatchOptionBits[i])
            options.append(cliBatchOptionHelp()[i]);
    }
    return options;
}

// The reverse question to the batch option list of one command: it looks only at the bits. For
// kSettingsOption it gives tag-from-name, rename, move, clean-names, case, copy and lookup. The
// list command is not among them, because its --settings is one of its own options.
QStringList cliCommandsTaking(CliBatchOption option) {
    QStringList names;
    for (const CliCommandHelp& help : cliCommandHelp()) {
        // A combination of bits would match a command that has at least one of them, and
        // kNoBatchOptions matches none, since anything masked with 0 is 0.
        if (help.batchOptions & option)
            names.append(QString::fromUtf8(help.name));
    }
    return names;
}

// The common source for the help screen and the completion words, so an option added to a row or a
// bit reaches both. The order is the one the user sees: the command's own options first, then the
// shared ones, help last.
QList<CliOptionHelp> cliAllOptionHelp(const CliCommandHelp& help) {
    // The sum is a new list, so the append that follows changes neither the command's row nor the
    // batch table.
    QList<CliOptionHelp> options = help.options + cliBatchOptionHelp(help);
    options.append(kHelpOption);
    return options;
}

// Reduces the spellings meant for reading to the bare words a user types, without argument names,
// brackets or alternatives. The result keeps the order of the help screen.
QStringList cliOptionWords(const CliCommandHelp& help) {
    // "-r, --recursive" gives two words; "--lead-zero[=P1,P2]" and "--format F" one each.
    static const QRegularExpression word(QStringLiteral("(--?[a-z0-9][a-z0-9-]*)"));
    // Holds each word once, at its first place, even if two rows of a command spell the same
    // option.
    QStringList words;
    for (const CliOptionHelp& option : cliAllOptionHelp(help)) {
        const QString spelling = QString::fromUtf8(option.spelling);
        // The separator is a comma with a blank after it. That splits "--v1, --v2" and "-o,
        // --output FILE.txt" in two, while the commas in "--columns TITLE,..." and
        // "--lead-zero[=P1,P2]" have no blank after them and stay inside their part.
        for (const QString& part : spelling.split(QStringLiteral(", "))) {
            // The match runs as far as lower case letters, digits and dashes go:
            // "--lead-zero[=P1,P2]" stops at the bracket, "--format F" at the blank, and
            // "--v1-codepage NAME" gives the full option and not just --v1. An option with a
            // capital letter would need a wider pattern to be found in full.
            const QRegularExpressionMatch match = word.match(part);
            // The pattern is not anchored and could match a dash in the middle of a part, so the
            // start must be 0: only a part that begins with an option counts.
            if (match.hasMatch() && match.capturedStart() == 0 && !words.contains(match.captured()))
                words.append(match.captured());
        }
    }
    return words;
}

// Uses the option struct for another purpose: the spelling is an example term to type in a filter,
// not a command line option. That lets the filter help lay out its terms in two columns as command
// help does its options.
const QList<CliOptionHelp>& cliFilterTermHelp() {
    // Backslashes are doubled for C++, so the reader sees \" and \/ in the descriptions. The terms
    // are printed as they stand and only the descriptions are translated, so an example word used
    // in a description, such as bjork, has to match its term.
    static const QList<CliOptionHelp> terms = {
        {"bjork",
         QT_TRANSLATE_NOOP(
             "CliHelp",
             "the word occurs in some column of the row; letter case and accents are ignored, so "
             "bjork finds Björk")},
        {"\"sigur ros\"",
         QT_TRANSLATE_NOOP("CliHelp",
                           "quotes keep blanks in a word or a value (\\\" for a quote)")},
        {"artist:abba", QT_TRANSLATE_NOOP("CliHelp", "the column contains the text")},
        {"artist=\"abba\"", QT_TRANSLATE_NOOP("CliHelp", "the column equals the text")},
        {"path:live",
         QT_TRANSLATE_NOOP("CliHelp", "the folder part of FilePath contains the text")},
        {"year:1970..1979",
         QT_TRANSLATE_NOOP(
             "CliHelp",
             "a number column lies in the range (1990.. or ..1979 leave an end open); Year, Track, "
             "FileSize, HeaderPosition, Bitrate and Frames are number columns")},
        {"year:<1990",
         QT_TRANSLATE_NOOP("CliHelp", "also <=, > and >=; year:1979 is exactly that number")},
        {"missing:year", QT_TRANSLATE_NOOP("CliHelp", "the column is empty; so is year:\"\"")},
        {"has:picture",
         QT_TRANSLATE_NOOP("CliHelp", "also has:lyrics, has:v1, has:v2: the file has one")},
        {"status:error",
         QT_TRANSLATE_NOOP("CliHelp", "the file's row shows an error (status:ok: none)")},
        {"title:/^the /",
         QT_TRANSLATE_NOOP(
             "CliHelp",
             "the column matches the regular expression, letter case ignored (\\/ for a slash)")},
        {"-live", QT_TRANSLATE_NOOP("CliHelp", "a dash before any term negates it")},
        {"a | b",
         QT_TRANSLATE_NOOP(
             "CliHelp",
             "either of the two; | binds closer than side by side, so x a | b means x (a | b)")},
        {"(a b) | c", QT_TRANSLATE_NOOP("CliHelp", "parentheses group terms")},
    };
    return terms;
}

// Returns the English text, not a translated one; cliFilterHelpText() translates it when printing.
const char* cliFilterSummary() {
    // The column titles are written out by hand within one translatable text. A column added or
    // renamed elsewhere has to be changed here too, and that also changes the key under which the
    // translation is found.
    return QT_TRANSLATE_NOOP(
        "CliHelp",
        "A filter picks the files a command lists or touches, the same way the window's "
        "filter line picks the rows it shows. Terms side by side must all hold. A column is "
        "named by its title in the lists, in any letter case (FileName, Title, Artist, Album, "
        "Year, Comment, Track, Genre, FilePath, TagInfo, FileSize, HeaderPosition, Length, "
        "MPEGVersion, Bitrate, Frequency, Mode, Frames, CRC, Copyright, Original, Emphasis, "
        "Lyrics, Picture, Status), or path. A word whose part before ':' holds anything but "
        "letters, such as 12:30, is an ordinary word. Words and columns read the list the "
        "command works on (--v1 or --v2). A malformed filter is refused with its reason and "
        "exit status 2; nothing is done.");
}

// Builds the screen in four parts: usage line, summary, term table and examples. Each part brings
// its own line breaks, so the order of the appends is the layout.
QString cliFilterHelpText() {
    // The widest term sets the left column for all rows, which takes a pass over the table before
    // anything is printed. The widest is year:1970..1979 with 15 characters, so the descriptions
    // start after 19 columns.
    qsizetype width = 0;
    for (const CliOptionHelp& term : cliFilterTermHelp())
        width = qMax(width, QString::fromUtf8(term.spelling).size());
    // The summary begins at the left margin, hence the indent of 0. This usage line is a text of
    // its own and does not go through cliUsageLine(), so it has a separate translation.
    QString text =
        QCoreApplication::translate("CliHelp", "usage: quorvel-cli COMMAND --filter EXPR PATH...") +
        QStringLiteral("\n\n%1\n\n").arg(wrapped(translated(cliFilterSummary()), 0));
    // The negative field width pads the term with blanks on its right. The indent for wrapping is
    // the width plus 4, the two blanks before the term and the two after it; if the row pattern
    // changes, this 4 must change with it, or continued lines no longer line up with the first.
    for (const CliOptionHelp& term : cliFilterTermHelp())
        text += QStringLiteral("  %1  %2\n")
                    .arg(QString::fromUtf8(term.spelling), -int(width))
                    .arg(wrapped(translated(term.text), width + 4));
    // Only the heading is translated. The command lines are appended outside the translated text
    // and unwrapped, so they can be copied as they are in each language.
    text +=
        QLatin1Char('\n') + QCoreApplication::translate("CliHelp", "examples:") +
        QStringLiteral(
            "\n"
            "  quorvel-cli list -r --filter 'missing:year' ~/Music\n"
            "  quorvel-cli write --genre Jazz --filter 'path:\"blue note\" year:1955..1965' -r "
            "~/Music\n"
            "  quorvel-cli rename --dry-run --filter 'bitrate:>=256 -has:picture' -r ~/Music\n");
    return text;
}

// Joins two sources: the synopsis from the command's info and the rest from the help table. The
// synopsis is cut at the first run of three blanks, and one without such a run is kept whole.
QString cliCommandHelpText(const QString& name) {
    // Both lookups are made before any text is built, since a command must be known to both tables
    // to have a help screen.
    const CliCommandInfo* info = findCliCommand(name);
    const CliCommandHelp* help = findCliCommandHelp(name);
    // Returns an empty string and prints nothing, so the caller can tell an unknown command by an
    // empty result and report it itself.
    if (!info || !help)
        return QString();
    // The synopsis of the usage text, without a description after it.
    const QString synopsis = QString::fromUtf8(info->synopsis).section(QStringLiteral("   "), 0, 0);
    // Kept in a variable because the list is made anew on each call and is gone through twice,
    // once to measure and once to print.
    const QList<CliOptionHelp> options = cliAllOptionHelp(*help);
    // Counts bytes, which equals characters as long as the spellings are plain ASCII. For
    // clean-names the widest is "--journal FOLDER" with 16, so all descriptions start after 20
    // columns.
    qsizetype width = 0;
    for (const CliOptionHelp& option : options)
        width = qMax(width, qsizetype(qstrlen(option.spelling)));

    // The summary is put in by a single arg() with no other after it. That matters for
    // clean-names, whose summary contains "%20": a further arg() on the result would take this for
    // a place marker and replace it.
    QString text = cliUsageLine(synopsis) +
                   QStringLiteral("\n\n%1\n").arg(wrapped(translated(help->summary), 0));
    // The heading is translated apart from the rows below it. There is no case for an empty list,
    // since -h is in it for every command.
    text +=
        QLatin1Char('\n') + QCoreApplication::translate("CliHelp", "options:") + QLatin1Char('\n');
    // The description goes in last for the same reason as the summary: a percent sign in it is not
    // looked at again. The spelling is padded to the common width first, and the wrapping indent
    // of width plus 4 matches the blanks in the pattern.
    for (const CliOptionHelp& option : options)
        text += QStringLiteral("  %1  %2\n")
                    .arg(QString::fromUtf8(option.spelling), -int(width))
                    .arg(wrapped(translated(option.text), width + 4));
    // The example is neither translated nor wrapped: a line break inside it would split the
    // command when it is pasted into a shell.
    text += QLatin1Char('\n') + QCoreApplication::translate("CliHelp", "example:") +
            QStringLiteral("\n  %1\n").arg(QString::fromUtf8(help->example));
    return text;
}

// Makes one line without a line break at its end, so the caller decides what follows;
// cliCommandHelpText() adds an empty line and the summary.
QString cliUsageLine(const QString& synopsis) {
    // The text is translated with %1 still in it and filled afterwards. The other order would look
    // up a different key for each command and find no translation, and the marker lets a
    // translation put the synopsis where its grammar needs it.
    return QCoreApplication::translate("CliHelp", "usage: quorvel-cli %1").arg(synopsis);
}
