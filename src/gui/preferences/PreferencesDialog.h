// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/settings/Settings.h"

#include <QDialog>
#include <array>

class PreferencesCaption;
class PreferencesPage;
class QStackedWidget;
class QTreeWidget;
class QTreeWidgetItem;

// The pages of the preferences dialog, in the order of its tree.
enum class PreferencesPageId {
    Id3v1Tab,
    Id3v2Tab,
    Id3v1Export,
    Id3v2Export,
    Id3v1Columns,
    Id3v2Columns,
    CorrectCase,
    Colors,
    CopyTags,
    Miscellaneous,
    Count
};

// The preferences: a tree of the ten pages at the left, the chosen page at the right under
// a caption bar that names it. The pages edit a copy of the settings; OK keeps their
// changes in that copy (values()), Cancel drops them.
class PreferencesDialog : public QDialog {
    Q_OBJECT
public:
    // `listWidths` are the widths of the two lists now, which the default width of a
    // column shown again depends on.
    PreferencesDialog(const SettingsValues& values, std::array<int, 2> listWidths,
                      PreferencesPageId first, QWidget* parent = nullptr);

    const SettingsValues& values() const { return m_values; }

    void showPage(PreferencesPageId id);
    PreferencesPageId currentPage() const;
    PreferencesPage* page(PreferencesPageId id) const { return m_pages[size_t(id)]; }
    QTreeWidget* tree() const { return m_tree; }
    PreferencesCaption* caption() const { return m_caption; }

    void accept() override;

private:
    SettingsValues m_values;
    QTreeWidget* m_tree;
    PreferencesCaption* m_caption;
    QStackedWidget* m_stack;
    std::array<PreferencesPage*, size_t(PreferencesPageId::Count)> m_pages{};
    std::array<QTreeWidgetItem*, size_t(PreferencesPageId::Count)> m_items{};
};
