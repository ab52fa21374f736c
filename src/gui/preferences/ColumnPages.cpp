// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/preferences/ColumnPages.h"

#include "core/tags/ListColumns.h"
#include "gui/lists/ColumnTitles.h"
#include "gui/preferences/ColumnChooser.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

namespace {
// Two preference pages wrap a ColumnChooser and translate between the column numbers kept in the
// settings and the titles the user sees. The track list given to a page's constructor picks the
// half of the settings it works on, through exportOf or layoutOf. load turns numbers into titles
// and shares them out over the chooser's two lists; save turns the titles back into numbers with
// shownColumnIndex, so a title has to stand for one column within its track list.
template <typename Values> auto& exportOf(Values& values, TrackList list) {
    return list == TrackList::Id3v1 ? values.m_v1Export : values.m_v2Export;
}
// Values is deduced as const in load and as non-const in save, so the one helper returns a
// read-only or a writable layout.
template <typename Values> auto& layoutOf(Values& values, TrackList list) {
    return list == TrackList::Id3v1 ? values.m_v1Layout : values.m_v2Layout;
}

// A group box holding the chooser, its explanation and what else the page has.
QVBoxLayout* framedPage(QWidget* page, const QString& title, ColumnChooser* chooser,
                        const QString& explanation) {
    auto* group = new QGroupBox(title, page);
    auto* inner = new QVBoxLayout(group);
    inner->addWidget(chooser, 1);
    auto* text = new QLabel(explanation, group);
    text->setWordWrap(true);
    inner->addWidget(text);
    auto* outer = new QVBoxLayout(page);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(group);
    // The inner layout is returned so that a page can add widgets below the explanation, as the
    // export page does with its prompt box.
    return inner;
}
} // namespace

ExportColumnsPage::ExportColumnsPage(TrackList list, QWidget* parent)
    : PreferencesPage(parent), m_list(list),
      m_chooser(new ColumnChooser(tr("Selected Columns"), tr("Available Columns"), this)),
      m_prompt(
          new QCheckBox(tr("Prompt me for Preferences every time Export Tags is used"), this)) {
    m_prompt->setObjectName(QStringLiteral("exportPromptBox"));
    QVBoxLayout* box =
        framedPage(this, tr("Select Columns to Export"), m_chooser,
                   tr("Use Add or Remove Buttons to add the list columns you would like to "
                      "export. To change the order of the exported columns highlight an item "
                      "and use the Up and Down buttons."));
    box->addWidget(m_prompt);
}

void ExportColumnsPage::load(const SettingsValues& values) {
    const ExportOptions& options = exportOf(values, m_list);
    m_prompt->setChecked(options.prompt);
    // Starts with the titles of all columns in column order; the loop below takes the chosen ones
    // out, and what remains fills the other list.
    QStringList available;
    for (int column = 0; column < columnCount(m_list); ++column)
        available.append(shownColumnTitle(m_list, column));
    QStringList chosen;
    // Numbers outside the list's columns are skipped. A repeated number is dropped too, since its
    // title has already left the available ones: with four columns, 2, 0, 2, -1 gives 2 and 0 as
    // chosen, 1 and 3 as available.
    for (int column : options.columns) {
        if (column < 0 || column >= columnCount(m_list))
            continue;
        const QString title = shownColumnTitle(m_list, column);
        if (available.removeOne(title))
            chosen.append(title);
    }
    m_chooser->setColumns(chosen, available);
}

void ExportColumnsPage::save(SettingsValues& values) const {
    ExportOptions& options = exportOf(values, m_list);
    options.prompt = m_prompt->isChecked();
    // The columns are rebuilt from the chooser, so numbers that load skipped are gone after a
    // save.
    options.columns.clear();
    for (const QString& title : m_chooser->chosen())
        options.columns.append(shownColumnIndex(m_list, title));
}

ShownColumnsPage::ShownColumnsPage(TrackList list, int listWidth, QWidget* parent)
    : PreferencesPage(parent), m_list(list), m_listWidth(listWidth),
      m_chooser(new ColumnChooser(tr("Show Columns"), tr("Hide Columns"), this)) {
    framedPage(this, tr("Select Columns to Show/Hide"), m_chooser,
               tr("Use Add or Remove Buttons to add the list columns you would like "
                  "to Show/Hide. To change the order of the columns shown, highlight "
                  "an item and use the Up and Down buttons."));
}

void ShownColumnsPage::load(const SettingsValues& values) {
    const ListLayout& layout = layoutOf(values, m_list);
    QStringList shown;
    QStringList hidden;
    for (int column : layout.order) {
        // A width of 0 means hidden; a column past the end of the stored widths counts as shown.
        // With widths 80, 0 and order 2, 1, 0, columns 2 and 0 are shown and 1 is hidden.
        const bool visible = column >= layout.widths.size() || layout.widths[column] != 0;
        (visible ? shown : hidden).append(shownColumnTitle(m_list, column));
    }
    // Hidden titles are offered alphabetically, not in their stored order.
    hidden.sort(Qt::CaseInsensitive);
    m_chooser->setColumns(shown, hidden);
}

void ShownColumnsPage::save(SettingsValues& values) const {
    ListLayout& layout = layoutOf(values, m_list);
    // Makes room for each column's width before the loops below index by column number.
    layout.widths.resize(columnCount(m_list));
    layout.order.clear();
    for (const QString& title : m_chooser->chosen()) {
        const int column = shownColumnIndex(m_list, title);
        // Only a width of 0 is replaced, so a column that was already visible keeps the width it
        // had.
        if (layout.widths[column] == 0)
            layout.widths[column] = defaultColumnWidth(m_list, column, m_listWidth);
        layout.order.append(column);
    }
    // Hidden columns follow the shown ones in the order. With 2 and 0 chosen and 1 and 3 hidden,
    // the order becomes 2, 0, 1, 3. Setting the width to 0 loses the old one, which is why showing
    // the column later needs a default.
    for (const QString& title : m_chooser->others()) {
        const int column = shownColumnIndex(m_list, title);
        layout.widths[column] = 0;
        layout.order.append(column);
    }
}
