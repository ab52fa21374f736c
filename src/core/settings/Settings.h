// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/settings/IniFile.h"
#include "core/tags/ColumnIds.h"
#include "core/tags/TagField.h"
#include "core/text/CaseWordLists.h"

#include <QDir>
#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

// Everything the program remembers between runs. The values start at their defaults;
// the settings file (brl.ini) replaces those it holds. The sections and keys each value
// is stored under are listed in Settings.cpp.

// A colour as the file stores it: 0x00BBGGRR, blue in the high byte.
struct ColorRef {
    quint32 value = 0;

    // The same colour as 0xAARRGGBB (opaque), the order Qt's QRgb uses.
    constexpr quint32 toRgb() const {
        return 0xFF000000u | (value & 0xFFu) << 16 | (value & 0xFF00u) | (value >> 16 & 0xFFu);
    }
    static constexpr ColorRef fromRgb(quint32 rgb) {
        return ColorRef{(rgb & 0xFFu) << 16 | (rgb & 0xFF00u) | (rgb >> 16 & 0xFFu)};
    }
    friend bool operator==(ColorRef, ColorRef) = default;
};

// The normal (restored) window rectangle and its state; -1 means "not stored".
struct WindowPlacement {
    int flags = -1;
    int showCmd = -1;
    int left = -1;
    int top = -1;
    int right = -1;
    int bottom = -1;

    // The stored placement is applied only when all six values are there.
    bool isComplete() const;
    friend bool operator==(const WindowPlacement&, const WindowPlacement&) = default;
};

// Display order and widths of a list's columns; empty when never saved. The order is by
// display position, the widths by column index.
struct ListLayout {
    QList<int> order;
    QList<int> widths;
    friend bool operator==(const ListLayout&, const ListLayout&) = default;
};

// The row colours of one list.
struct ListColors {
    ColorRef evenBackground{0xFFF5E7};  // background of even rows
    ColorRef evenText{0x000000};        // text of even rows
    ColorRef noTagBackground{0xE8E8E8}; // background of untagged files
    ColorRef noTagText{0x5063AF};       // text of untagged files
    friend bool operator==(const ListColors&, const ListColors&) = default;
};

// Columns that Export Data writes, in export order, and whether it asks first.
struct ExportOptions {
    QList<int> columns;
    bool prompt = true;

    // Every column in index order except "Status".
    static QList<int> allButStatus(int columnCount);
    friend bool operator==(const ExportOptions&, const ExportOptions&) = default;
};

// One side of the name formats: whether the main window uses it, the chosen format and
// the stored ones. The chosen text is kept as stored; empty or invalid means the default
// format, which only the caller's parser can tell.
struct StoredFormats {
    bool inUse = false;
    QString current;
    QStringList stored;
    friend bool operator==(const StoredFormats&, const StoredFormats&) = default;
};

// Options of Rename Files.
struct RenameOptions {
    bool leadZeros = false;
    QString leadZero1 = QStringLiteral("0"); // in front of tracks 1 to 9
    QString leadZero2 = QStringLiteral("0"); // in front of tracks 10 to 99
    bool appendBitrate = false;
    bool appendMode = false;
    friend bool operator==(const RenameOptions&, const RenameOptions&) = default;
};

// In a web search address the percent-encoded query takes the place of this marker.
inline constexpr char16_t kWebSearchQueryMarker[] = u"{query}";

struct SettingsValues {
    WindowPlacement m_placement;
    ListLayout m_v1Layout;
    ListLayout m_v2Layout;

    QString m_currentFolder = QDir::homePath(); // the folder listed last
    bool m_recurse = false;                     // list subfolders too
    int m_filterIndex = 1;                      // of the Directory command's file dialog
    QStringList m_recentFolders;                // the folders loaded last, the newest first
    QString m_picFolder = QDir::homePath();     // last folder of Load Picture
    int m_currentTab = 0;                       // 0 ID3v1.1, 1 ID3v2.x, 2 Lyrics, 3 Picture

    StoredFormats m_fileFormats{false, QString(), {QStringLiteral("<Artist> - <Title>")}};
    RenameOptions m_rename;
    StoredFormats m_dirFormats{
        false, QString(), {QStringLiteral("<Current Folder>/<Artist>/<Album>/")}};

    TagFieldSet m_v1TagBoxes = TagFieldSet::all(); // fields ticked for writing on the ID3v1.1 page
    TagFieldSet m_v2TagBoxes = TagFieldSet::all(); // and on the ID3v2.x page

    ExportOptions m_v1Export{ExportOptions::allButStatus(Id3v1Column::Count)};
    ExportOptions m_v2Export{ExportOptions::allButStatus(Id3v2Column::Count)};
    bool m_preserveTime = false; // keep the modification time when rewriting files
    bool m_autoLoad = false;     // list m_currentFolder at start
    CaseWordLists m_caseWords;
    ListColors m_v1Colors;
    ListColors m_v2Colors;
    bool m_promptCopy = true; // show the copy options before copying tags
    TagFieldSet m_copyFields = TagFieldSet::all();

    // The player command that Enqueue runs for each file (without a shell), and the web
    // search addresses of View Info, with kWebSearchQueryMarker where the query goes.
    QString m_enqueueCommand = QStringLiteral("vlc --one-instance --playlist-enqueue");
    QString m_searchArtist = QStringLiteral("https://www.allmusic.com/search/artists/{query}");
    QString m_searchAlbum = QStringLiteral("https://www.allmusic.com/search/albums/{query}");
    QString m_searchTitle = QStringLiteral("https://www.allmusic.com/search/songs/{query}");
    // Where Look Up Album asks (base addresses) and the contact address its requests
    // name; an empty contact names the program's home page.
    QString m_musicBrainzServer = QStringLiteral("https://musicbrainz.org");
    QString m_coverArtServer = QStringLiteral("https://coverartarchive.org");
    QString m_lookupContact;
    // Show what Rename Files, Create Directory, Clean Filenames and Write Tags with a
    // format would do, and let the user apply the safe files only, before anything changes.
    bool m_preview = true;
    // The code page of ID3v1 tags' bytes, as Qt's converters name it.
    QString m_v1CodePage = QStringLiteral("windows-1252");
    // Files a load reads at once; 0 (or less): the loader's default (one per core, at
    // least 16). Storage that answers each read late, such as a network share, lists
    // faster with more.
    int m_readsInFlight = 0;
    // The folder pane beside the lists is shown.
    bool m_showFolders = false;

    friend bool operator==(const SettingsValues&, const SettingsValues&) = default;
};

// Reads the values a settings document holds; a missing key or a value that is not of
// the key's kind keeps its default.
SettingsValues readSettings(const IniFile& file);
// Stores every value into the document, keeping whatever else it holds.
void writeSettings(const SettingsValues& values, IniFile& file);

// The settings with the file they came from, so that a save keeps the keys and lines
// this program does not know (those of a newer or older version).
class AppSettings : public SettingsValues {
public:
    // Reads the file once. A missing file gives the defaults; false (and the defaults)
    // when it exists but cannot be read.
    bool load(const QString& path, QString* error = nullptr);

    // Writes the whole file at once; on failure the old file stays as it was and false
    // is returned.
    bool save(const QString& path, QString* error = nullptr) const;

private:
    IniFile m_file;
};
