// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/tags/TrackStore.h"

#include <array>

class AppSettings;
class INotifier;
class StatusDisplay;
class TagPage;
class TrackListView;

// What the window lends its commands: the store and the settings, the lists, pages and
// status line the commands work on, the shown tab, and whether work is running. The main
// window implements it; a command family holds this instead of the window.
class ICommandContext {
public:
    virtual ~ICommandContext() = default;

    virtual TrackStore& store() = 0;
    // The settings as they are now; the file is written from them when the window closes.
    virtual AppSettings& settings() = 0;
    // Where messages for the user go.
    virtual INotifier& notifier() = 0;
    virtual StatusDisplay* statusDisplay() const = 0;

    virtual TrackListView* list(TrackList list) const = 0;
    // The list shown with the current tab: ID3v1.1 on the first tab, ID3v2.x on the others.
    virtual TrackListView* shownList() const = 0;
    // The shown tab: 0 ID3v1.1, 1 ID3v2.x, 2 Lyrics, 3 Picture.
    virtual int currentTab() const = 0;
    // The edit page of a tab; null for a tab without one.
    virtual TagPage* pageOfTab(int tab) const = 0;

    // False while a load or a batch runs: lists and pages take no input then and every
    // command is refused.
    virtual bool isIdle() const = 0;
    virtual void setBusy(bool busy) = 0;

    std::array<TrackListView*, 2> lists() const {
        return {list(TrackList::Id3v1), list(TrackList::Id3v2)};
    }
    TagPage* pageOf(TrackList list) const { return pageOfTab(list == TrackList::Id3v1 ? 0 : 1); }
    std::array<TagPage*, 2> pages() const {
        return {pageOf(TrackList::Id3v1), pageOf(TrackList::Id3v2)};
    }
    TagPage* shownPage() const { return pageOfTab(currentTab()); }
};
