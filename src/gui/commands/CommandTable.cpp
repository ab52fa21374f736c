// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/commands/CommandTable.h"

#include <QtGlobal>

namespace {
// Menu titles and texts are kept untranslated here, in the context "Menus"; the window
// translates them where it makes its menus and actions.
const char* const kFile = QT_TRANSLATE_NOOP("Menus", "&File");
// The ampersand marks the letter that opens a menu with Alt. The six top-level titles use F, E, V,
// T, O and H, so a new or renamed title needs a letter outside these to stay reachable with one
// key press.
const char* const kEdit = QT_TRANSLATE_NOOP("Menus", "&Edit");
// The first four entries of this menu show the tabs, in tab order. Their keys count from 1 while
// ICommandContext::currentTab() counts from 0: Ctrl+3 belongs to Lyrics, which is tab 2.
const char* const kView = QT_TRANSLATE_NOOP("Menus", "&View");
// The one menu here with a nested menu: its Allmusic entries name kAllmusic as their submenu, and
// its other entries pass null and sit in the menu itself.
const char* const kTools = QT_TRANSLATE_NOOP("Menus", "&Tools");
// None of this menu's entries has a key, so they are reached through the menu alone as far as this
// table goes.
const char* const kOptions = QT_TRANSLATE_NOOP("Menus", "&Options");
// The menu an entry sits in says nothing about who runs it: AppCommands runs both entries of this
// menu and also Exit, which is under File. Moving an entry to another menu therefore needs no
// change in its command family.
const char* const kHelp = QT_TRANSLATE_NOOP("Menus", "&Help");
// A submenu title, not a top-level one: it goes into the third field of an entry, after the menu
// that contains it. The artist, album and title entries share this constant, so a change of
// wording here reaches all three at once.
const char* const kAllmusic = QT_TRANSLATE_NOOP("Menus", "&View Allmusic Info for");

// For a key pressed without modifiers. Qt::Key is an unscoped enum and converts to int, so
// key(Qt::Key_F2) gives the sequence F2.
QKeySequence key(int combination) {
    return QKeySequence(combination);
}
// The bitwise or joins modifier and key into one combination, so ctrl(Qt::Key_O) is a single press
// of Ctrl+O and not two presses in a row.
QKeySequence ctrl(Qt::Key k) {
    return QKeySequence(Qt::CTRL | k);
}
// Qt reports keys of the numeric pad with KeypadModifier set, so Ctrl+1 typed there is another
// combination than Ctrl+1 on the main row. Entries that should answer to both list both, as the
// tab commands do. Play also needs two different key codes: the main key is Key_Return, the one on
// the pad is Key_Enter.
QKeySequence ctrlPad(Qt::Key k) {
    return QKeySequence(QKeyCombination(Qt::ControlModifier | Qt::KeypadModifier, k));
}
} // namespace

// The table reads as the menus do, one item per entry.
// clang-format off
const QList<CommandEntry>& commandTable() {
    // Built on the first call and constant from then on. The keys after the tab in a text are for
    // display only; the list in braces is what binds them, so a changed key must be changed in
    // both places. Exit shows Alt+F4 but has an empty list, so the table binds nothing for it. No
    // combination appears in two entries, and a new one must keep to that: Qt treats a shortcut
    // shared by two active actions as ambiguous and triggers neither. The trailing true asks for a
    // separator above the entry; left out, it is false.
    static const QList<CommandEntry> table = {
        {Command::OpenDirectory, kFile, nullptr,
         QT_TRANSLATE_NOOP("Menus", "&Open Directory...\tCtrl+O"), "openDirectoryAction",
         {ctrl(Qt::Key_O)}},
        {Command::IncludeSubfolders, kFile, nullptr,
         QT_TRANSLATE_NOOP("Menus", "Include &Subfolders"), "includeSubfoldersAction", {}},
        {Command::Play, kFile, nullptr, QT_TRANSLATE_NOOP("Menus", "&Play\tCtrl+Enter"),
         "playAction", {ctrl(Qt::Key_Return), ctrlPad(Qt::Key_Enter)}},
        {Command::Enqueue, kFile, nullptr, QT_TRANSLATE_NOOP("Menus", "En&queue in Player\tCtrl+Q"),
         "enqueueAction", {ctrl(Qt::Key_Q)}},
        {Command::OpenFileLocation, kFile, nullptr,
         QT_TRANSLATE_NOOP("Menus", "Open File &Location\tCtrl+L"), "openFileLocationAction",
         {ctrl(Qt::Key_L)}},
        {Command::RenameFile, kFile, nullptr,
         QT_TRANSLATE_NOOP("Menus", "&Rename File\tF2 or Ctrl+R"), "renameFileAction",
         {key(Qt::Key_F2), ctrl(Qt::Key_R)}, true},
        {Command::DeleteFile, kFile, nullptr, QT_TRANSLATE_NOOP("Menus", "&Delete File\tF9"),
         "deleteFileAction", {key(Qt::Key_F9)}},
        {Command::Exit, kFile, nullptr, QT_TRANSLATE_NOOP("Menus", "&Exit\t Alt+F4"), "exitAction",
         {}, true},

        {Command::Undo, kEdit, nullptr, QT_TRANSLATE_NOOP("Menus", "&Undo\tCtrl+Z"), "undoAction",
         {ctrl(Qt::Key_Z)}},
        {Command::WriteTags, kEdit, nullptr,
         QT_TRANSLATE_NOOP("Menus", "&Write Tags\tF3 or Ctrl+W"), "writeTagsAction",
         {key(Qt::Key_F3), ctrl(Qt::Key_W)}},
        {Command::RemoveTags, kEdit, nullptr, QT_TRANSLATE_NOOP("Menus", "Re&move Tags\tCtrl+Del"),
         "removeTagsAction", {ctrl(Qt::Key_Delete)}},
        {Command::CorrectCase, kEdit, nullptr, QT_TRANSLATE_NOOP("Menus", "Correct &Case"),
         "correctCaseAction", {}, true},
        {Command::EmptyFields, kEdit, nullptr, QT_TRANSLATE_NOOP("Menus", "&Empty"),
         "emptyFieldsAction", {}},
        {Command::SelectAllFields, kEdit, nullptr, QT_TRANSLATE_NOOP("Menus", "Select &All Fields"),
         "selectAllFieldsAction", {}},
        {Command::SelectNoFields, kEdit, nullptr,
         QT_TRANSLATE_NOOP("Menus", "Select &None of the Fields"), "selectNoFieldsAction", {}},
        {Command::InvertFields, kEdit, nullptr,
         QT_TRANSLATE_NOOP("Menus", "&Invert Field Selection"), "invertFieldsAction", {}},
        {Command::SelectAllFiles, kEdit, nullptr,
         QT_TRANSLATE_NOOP("Menus", "Select All Files\tCtrl+A"), "selectAllFilesAction",
         {ctrl(Qt::Key_A)}, true},
        {Command::InvertSelection, kEdit, nullptr,
         QT_TRANSLATE_NOOP("Menus", "Invert Selection\tCtrl+I"), "invertSelectionAction",
         {ctrl(Qt::Key_I)}},

        {Command::ViewID3v1, kView, nullptr, QT_TRANSLATE_NOOP("Menus", "ID3v&1.1\tCtrl+1"),
         "viewId3v1Action", {ctrl(Qt::Key_1), ctrlPad(Qt::Key_1)}},
        {Command::ViewID3v2, kView, nullptr, QT_TRANSLATE_NOOP("Menus", "ID3v&2.x\tCtrl+2"),
         "viewId3v2Action", {ctrl(Qt::Key_2), ctrlPad(Qt::Key_2)}},
        {Command::ViewLyrics, kView, nullptr, QT_TRANSLATE_NOOP("Menus", "&Lyrics\tCtrl+3"),
         "viewLyricsAction", {ctrl(Qt::Key_3), ctrlPad(Qt::Key_3)}},
        {Command::ViewFourth, kView, nullptr, QT_TRANSLATE_NOOP("Menus", "&Picture\tCtrl+4"),
         "viewFourthAction", {ctrl(Qt::Key_4), ctrlPad(Qt::Key_4)}},
        {Command::SwitchFocus, kView, nullptr,
         QT_TRANSLATE_NOOP("Menus", "Switch Window Focus\tF4"), "switchFocusAction",
         {key(Qt::Key_F4)}, true},
        {Command::Refresh, kView, nullptr, QT_TRANSLATE_NOOP("Menus", "&Refresh\tF5"),
         "refreshAction", {key(Qt::Key_F5)}},
        {Command::ViewFolders, kView, nullptr, QT_TRANSLATE_NOOP("Menus", "&Folders"),
         "viewFoldersAction", {}, true},

        {Command::CopyV1ToV2, kTools, nullptr,
         QT_TRANSLATE_NOOP("Menus", "Copy ID3v1.1----> ID3v&2.x\tF6"), "copyV1ToV2Action",
         {key(Qt::Key_F6)}},
        {Command::CopyV2ToV1, kTools, nullptr,
         QT_TRANSLATE_NOOP("Menus", "Copy ID3v&1.1<---- ID3v2.x\tF7"), "copyV2ToV1Action",
         {key(Qt::Key_F7)}},
        {Command::SynchronizeTags, kTools, nullptr,
         QT_TRANSLATE_NOOP("Menus", "&Synchronize Tags\tF8"), "synchronizeTagsAction",
         {key(Qt::Key_F8)}},
        {Command::CleanFilenames, kTools, nullptr,
         QT_TRANSLATE_NOOP("Menus", "C&lean Filenames\tCtrl+N"), "cleanFilenamesAction",
         {ctrl(Qt::Key_N)}, true},
        {Command::CorrectCaseOfTags, kTools, nullptr,
         QT_TRANSLATE_NOOP("Menus", "Correct Case of &Tags\tCtrl+T"), "correctCaseOfTagsAction",
         {ctrl(Qt::Key_T)}},
        {Command::CleanID3v1Tags, kTools, nullptr,
         QT_TRANSLATE_NOOP("Menus", "Clean ID3v1.1 Tags\tCtrl+K"), "cleanId3v1TagsAction",
         {ctrl(Qt::Key_K)}},
        {Command::RepairTextEncodings, kTools, nullptr,
         QT_TRANSLATE_NOOP("Menus", "&Repair Text Encodings..."), "repairTextEncodingsAction", {}},
        {Command::CreateDirectory, kTools, nullptr, QT_TRANSLATE_NOOP("Menus", "&Create Directory"),
         "createDirectoryAction", {}},
        {Command::ExportData, kTools, nullptr, QT_TRANSLATE_NOOP("Menus", "&Export Data..."),
         "exportDataAction", {}, true},
        {Command::AllmusicArtist, kTools, kAllmusic, QT_TRANSLATE_NOOP("Menus", "&Artist"),
         "allmusicArtistAction", {}},
        {Command::AllmusicAlbum, kTools, kAllmusic, QT_TRANSLATE_NOOP("Menus", "Al&bum"),
         "allmusicAlbumAction", {}},
        {Command::AllmusicTitle, kTools, kAllmusic, QT_TRANSLATE_NOOP("Menus", "&Title/Song"),
         "allmusicTitleAction", {}},
        {Command::removeNonId3Tags, kTools, nullptr,
         QT_TRANSLATE_NOOP("Menus", "Remove All &Non-ID3 Tags\tCtrl+Shift+Del"),
         "removeNonId3TagsAction", {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Delete)}, true},
        {Command::LookUpAlbum, kTools, nullptr, QT_TRANSLATE_NOOP("Menus", "Look Up &Album..."),
         "lookUpAlbumAction", {}, true},
        {Command::EmbedFolderCovers, kTools, nullptr,
         QT_TRANSLATE_NOOP("Menus", "Embed &Folder Covers"), "embedFolderCoversAction", {}},
        {Command::ExtractFrontCovers, kTools, nullptr,
         QT_TRANSLATE_NOOP("Menus", "E&xtract Front Covers"), "extractFrontCoversAction", {}},

        {Command::UseFilenameFormat, kOptions, nullptr,
         QT_TRANSLATE_NOOP("Menus", "Use &Filename Format"), "useFilenameFormatAction", {}},
        {Command::UseDirFormat, kOptions, nullptr,
         QT_TRANSLATE_NOOP("Menus", "Use &Directory Format"), "useDirFormatAction", {}},
        {Command::FormatOptions, kOptions, nullptr, QT_TRANSLATE_NOOP("Menus", "Format &Options"),
         "formatOptionsAction", {}},
        {Command::ExportTagsOptions, kOptions, nullptr,
         QT_TRANSLATE_NOOP("Menus", "&Export Tags Options"), "exportTagsOptionsAction", {}, true},
        {Command::CorrectCaseOptions, kOptions, nullptr,
         QT_TRANSLATE_NOOP("Menus", "&Correct Case Options"), "correctCaseOptionsAction", {}},
        {Command::CopyTagsOptions, kOptions, nullptr,
         QT_TRANSLATE_NOOP("Menus", "Copy &Tags Options"), "copyTagsOptionsAction", {}},
        {Command::Preferences, kOptions, nullptr,
         QT_TRANSLATE_NOOP("Menus", "Program &Preferences..."), "preferencesAction", {}, true},

        {Command::HomePage, kHelp, nullptr, QT_TRANSLATE_NOOP("Menus", "&View HomePage\tF1"),
         "homePageAction", {key(Qt::Key_F1)}},
        {Command::About, kHelp, nullptr, QT_TRANSLATE_NOOP("Menus", "&About Quorvel Tag Editor"),
         "aboutAction", {}},
    };
    // The reference stays valid until the program ends, as the list is a static local, and so do
    // the text pointers, which refer to string literals. The texts are also the keys by which
    // translations are found: rewording one here leaves its entry untranslated until the
    // translation files follow.
    return table;
}
// clang-format on
