// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/commands/CommandTable.h"

namespace {
QKeySequence key(int combination) {
    return QKeySequence(combination);
}
QKeySequence ctrl(Qt::Key k) {
    return QKeySequence(Qt::CTRL | k);
}
QKeySequence ctrlPad(Qt::Key k) {
    return QKeySequence(QKeyCombination(Qt::ControlModifier | Qt::KeypadModifier, k));
}
} // namespace

// The table reads as the menus do, one item per entry.
// clang-format off
const QList<CommandEntry>& commandTable() {
    static const QList<CommandEntry> table = {
        {Command::OpenDirectory, "&File", nullptr, "&Open Directory...\tCtrl+O",
         "openDirectoryAction", {ctrl(Qt::Key_O)}},
        {Command::IncludeSubfolders, "&File", nullptr, "Include &Subfolders",
         "includeSubfoldersAction", {}},
        {Command::Play, "&File", nullptr, "&Play\tCtrl+Enter", "playAction",
         {ctrl(Qt::Key_Return), ctrlPad(Qt::Key_Enter)}},
        {Command::Enqueue, "&File", nullptr, "En&queue in Player\tCtrl+Q", "enqueueAction",
         {ctrl(Qt::Key_Q)}},
        {Command::OpenFileLocation, "&File", nullptr, "Open File &Location\tCtrl+L",
         "openFileLocationAction", {ctrl(Qt::Key_L)}},
        {Command::RenameFile, "&File", nullptr, "&Rename File\tF2 or Ctrl+R", "renameFileAction",
         {key(Qt::Key_F2), ctrl(Qt::Key_R)}, true},
        {Command::DeleteFile, "&File", nullptr, "&Delete File\tF9", "deleteFileAction",
         {key(Qt::Key_F9)}},
        {Command::Exit, "&File", nullptr, "&Exit\t Alt+F4", "exitAction", {}, true},

        {Command::Undo, "&Edit", nullptr, "&Undo\tCtrl+Z", "undoAction", {ctrl(Qt::Key_Z)}},
        {Command::WriteTags, "&Edit", nullptr, "&Write Tags\tF3 or Ctrl+W", "writeTagsAction",
         {key(Qt::Key_F3), ctrl(Qt::Key_W)}},
        {Command::RemoveTags, "&Edit", nullptr, "Re&move Tags\tCtrl+Del", "removeTagsAction",
         {ctrl(Qt::Key_Delete)}},
        {Command::CorrectCase, "&Edit", nullptr, "Correct &Case", "correctCaseAction", {}, true},
        {Command::EmptyFields, "&Edit", nullptr, "&Empty", "emptyFieldsAction", {}},
        {Command::SelectAllFields, "&Edit", nullptr, "Select &All Fields", "selectAllFieldsAction",
         {}},
        {Command::SelectNoFields, "&Edit", nullptr, "Select &None of the Fields",
         "selectNoFieldsAction", {}},
        {Command::InvertFields, "&Edit", nullptr, "&Invert Field Selection",
         "invertFieldsAction", {}},
        {Command::SelectAllFiles, "&Edit", nullptr, "Select All Files\tCtrl+A",
         "selectAllFilesAction", {ctrl(Qt::Key_A)}, true},
        {Command::InvertSelection, "&Edit", nullptr, "Invert Selection\tCtrl+I",
         "invertSelectionAction", {ctrl(Qt::Key_I)}},

        {Command::ViewID3v1, "&View", nullptr, "ID3v&1.1\tCtrl+1", "viewId3v1Action",
         {ctrl(Qt::Key_1), ctrlPad(Qt::Key_1)}},
        {Command::ViewID3v2, "&View", nullptr, "ID3v&2.x\tCtrl+2", "viewId3v2Action",
         {ctrl(Qt::Key_2), ctrlPad(Qt::Key_2)}},
        {Command::ViewLyrics, "&View", nullptr, "&Lyrics\tCtrl+3", "viewLyricsAction",
         {ctrl(Qt::Key_3), ctrlPad(Qt::Key_3)}},
        {Command::ViewFourth, "&View", nullptr, "&Picture\tCtrl+4", "viewFourthAction",
         {ctrl(Qt::Key_4), ctrlPad(Qt::Key_4)}},
        {Command::SwitchFocus, "&View", nullptr, "Switch Window Focus\tF4", "switchFocusAction",
         {key(Qt::Key_F4)}, true},
        {Command::Refresh, "&View", nullptr, "&Refresh\tF5", "refreshAction", {key(Qt::Key_F5)}},
        {Command::ViewFolders, "&View", nullptr, QT_TRANSLATE_NOOP("CommandTable", "&Folders"),
         "viewFoldersAction", {}, true},

        {Command::CopyV1ToV2, "&Tools", nullptr, "Copy ID3v1.1----> ID3v&2.x\tF6",
         "copyV1ToV2Action", {key(Qt::Key_F6)}},
        {Command::CopyV2ToV1, "&Tools", nullptr, "Copy ID3v&1.1<---- ID3v2.x\tF7",
         "copyV2ToV1Action", {key(Qt::Key_F7)}},
        {Command::SynchronizeTags, "&Tools", nullptr, "&Synchronize Tags\tF8",
         "synchronizeTagsAction", {key(Qt::Key_F8)}},
        {Command::CleanFilenames, "&Tools", nullptr, "C&lean Filenames\tCtrl+N",
         "cleanFilenamesAction", {ctrl(Qt::Key_N)}, true},
        {Command::CorrectCaseOfTags, "&Tools", nullptr, "Correct Case of &Tags\tCtrl+T",
         "correctCaseOfTagsAction", {ctrl(Qt::Key_T)}},
        {Command::CleanID3v1Tags, "&Tools", nullptr, "Clean ID3v1.1 Tags\tCtrl+K",
         "cleanId3v1TagsAction", {ctrl(Qt::Key_K)}},
        {Command::RepairTextEncodings, "&Tools", nullptr, "&Repair Text Encodings...",
         "repairTextEncodingsAction", {}},
        {Command::CreateDirectory, "&Tools", nullptr, "&Create Directory",
         "createDirectoryAction", {}},
        {Command::ExportData, "&Tools", nullptr, "&Export Data...", "exportDataAction", {}, true},
        {Command::AllmusicArtist, "&Tools", "&View Allmusic Info for", "&Artist",
         "allmusicArtistAction", {}},
        {Command::AllmusicAlbum, "&Tools", "&View Allmusic Info for", "Al&bum",
         "allmusicAlbumAction", {}},
        {Command::AllmusicTitle, "&Tools", "&View Allmusic Info for", "&Title/Song",
         "allmusicTitleAction", {}},
        {Command::removeNonId3Tags, "&Tools", nullptr,
         "Remove All &Non-ID3 Tags\tCtrl+Shift+Del", "removeNonId3TagsAction",
         {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Delete)}, true},
        {Command::LookUpAlbum, "&Tools", nullptr, "Look Up &Album...", "lookUpAlbumAction", {},
         true},
        {Command::EmbedFolderCovers, "&Tools", nullptr, "Embed &Folder Covers",
         "embedFolderCoversAction", {}},
        {Command::ExtractFrontCovers, "&Tools", nullptr, "E&xtract Front Covers",
         "extractFrontCoversAction", {}},

        {Command::UseFilenameFormat, "&Options", nullptr, "Use &Filename Format",
         "useFilenameFormatAction", {}},
        {Command::UseDirFormat, "&Options", nullptr, "Use &Directory Format",
         "useDirFormatAction", {}},
        {Command::FormatOptions, "&Options", nullptr, "Format &Options", "formatOptionsAction",
         {}},
        {Command::ExportTagsOptions, "&Options", nullptr, "&Export Tags Options",
         "exportTagsOptionsAction", {}, true},
        {Command::CorrectCaseOptions, "&Options", nullptr, "&Correct Case Options",
         "correctCaseOptionsAction", {}},
        {Command::CopyTagsOptions, "&Options", nullptr, "Copy &Tags Options",
         "copyTagsOptionsAction", {}},
        {Command::Preferences, "&Options", nullptr, "Program &Preferences...",
         "preferencesAction", {}, true},

        {Command::HomePage, "&Help", nullptr, "&View HomePage\tF1", "homePageAction",
         {key(Qt::Key_F1)}},
        {Command::About, "&Help", nullptr, "&About Quorvel Tag Editor", "aboutAction", {}},
    };
    return table;
}
// clang-format on
