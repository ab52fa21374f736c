// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/tags/TrackStore.h"
#include "gui/preferences/PreferencesPage.h"

class ColumnChooser;
class QCheckBox;

// "ID3v1.1 Export Tags" and "ID3v2.x Export Tags": the columns Export Data writes, in
// order, and whether it asks first.
class ExportColumnsPage : public PreferencesPage {
    Q_OBJECT
public:
    explicit ExportColumnsPage(TrackList list, QWidget* parent = nullptr);
    void load(const SettingsValues& values) override;
    void save(SettingsValues& values) const override;
    ColumnChooser* chooser() const { return m_chooser; }
    QCheckBox* promptBox() const { return m_prompt; }

private:
    TrackList m_list;
    ColumnChooser* m_chooser;
    QCheckBox* m_prompt;
};

// "ID3v1.1 Show/Hide Columns" and "ID3v2.x Show/Hide Columns": which columns the list
// shows, in which order. A hidden column has width 0 and comes after the shown ones; a
// column shown again gets its default width for the list's width now.
class ShownColumnsPage : public PreferencesPage {
    Q_OBJECT
public:
    ShownColumnsPage(TrackList list, int listWidth, QWidget* parent = nullptr);
    void load(const SettingsValues& values) override;
    void save(SettingsValues& values) const override;
    ColumnChooser* chooser() const { return m_chooser; }

private:
    TrackList m_list;
    int m_listWidth;
    ColumnChooser* m_chooser;
};
