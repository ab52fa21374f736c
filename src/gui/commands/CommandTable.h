// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QKeySequence>
#include <QList>

// Every command of the menu bar and the keys, in menu order.
enum class Command {
    OpenDirectory,
    IncludeSubfolders,
    Play,
    Enqueue,
    OpenFileLocation,
    RenameFile,
    DeleteFile,
    Exit,
    Undo,
    WriteTags,
    RemoveTags,
    CorrectCase,
    EmptyFields,
    SelectAllFields,
    SelectNoFields,
    InvertFields,
    SelectAllFiles,
    InvertSelection,
    ViewID3v1,
    ViewID3v2,
    ViewLyrics,
    ViewFourth,
    SwitchFocus,
    Refresh,
    ViewFolders,
    CopyV1ToV2,
    CopyV2ToV1,
    SynchronizeTags,
    CleanFilenames,
    CorrectCaseOfTags,
    CleanID3v1Tags,
    RepairTextEncodings,
    CreateDirectory,
    ExportData,
    AllmusicArtist,
    AllmusicAlbum,
    AllmusicTitle,
    removeNonId3Tags,
    LookUpAlbum,
    EmbedFolderCovers,
    ExtractFrontCovers,
    UseFilenameFormat,
    UseDirFormat,
    FormatOptions,
    ExportTagsOptions,
    CorrectCaseOptions,
    CopyTagsOptions,
    Preferences,
    HomePage,
    About,
    CommandCount
};

struct CommandEntry {
    Command command;
    const char* menu;    // top-level menu title; null for a key without a menu item
    const char* submenu; // null when the item sits in the menu itself
    const char* text;    // the item's text, the keys shown after the tab; menu, submenu and
                         // text are untranslated, in the context "Menus"
    const char* name;    // the action's objectName
    QList<QKeySequence> keys;
    bool separatorBefore = false;
};

const QList<CommandEntry>& commandTable();
