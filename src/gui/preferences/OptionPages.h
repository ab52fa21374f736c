// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "gui/preferences/PreferencesPage.h"

#include <array>

class ColourSwatch;
class QCheckBox;
class QComboBox;
class QLineEdit;

// "Correct Case": the four word lists of case correction, kept as typed.
class CaseWordsPage : public PreferencesPage {
    Q_OBJECT
public:
    explicit CaseWordsPage(QWidget* parent = nullptr);
    void load(const SettingsValues& values) override;
    void save(SettingsValues& values) const override;
    void useDefaults();
    QLineEdit* edit(int index) const { return m_edits[size_t(index)]; }

private:
    void show(const CaseWordLists& lists);
    std::array<QLineEdit*, 4> m_edits{};
};

// "Copy Tags": the fields the copy commands copy, and whether they ask first.
class CopyTagsPage : public PreferencesPage {
    Q_OBJECT
public:
    explicit CopyTagsPage(QWidget* parent = nullptr);
    void load(const SettingsValues& values) override;
    void save(SettingsValues& values) const override;
    QCheckBox* fieldBox(int index) const { return m_fields[size_t(index)]; }
    QCheckBox* promptBox() const { return m_prompt; }

private:
    std::array<QCheckBox*, 7> m_fields{};
    QCheckBox* m_prompt;
};

// "Colors": the row colours of both lists.
class ColoursPage : public PreferencesPage {
    Q_OBJECT
public:
    explicit ColoursPage(QWidget* parent = nullptr);
    void load(const SettingsValues& values) override;
    void save(SettingsValues& values) const override;
    void useDefaults();
    void useNoColours();
    ColourSwatch* swatch(int index) const { return m_swatches[size_t(index)]; }

private:
    void show(const ListColors& v1, const ListColors& v2);
    std::array<ColourSwatch*, 8> m_swatches{};
};

// "Miscellaneous": file times, the start-up load, subfolders, the player command, the
// web search addresses and the code page of ID3v1 tags.
class MiscellaneousPage : public PreferencesPage {
    Q_OBJECT
public:
    explicit MiscellaneousPage(QWidget* parent = nullptr);
    void load(const SettingsValues& values) override;
    void save(SettingsValues& values) const override;
    QCheckBox* preserveTimeBox() const { return m_preserveTime; }
    QLineEdit* enqueueEdit() const { return m_enqueue; }
    QComboBox* v1CodePageBox() const { return m_v1CodePage; }

private:
    QCheckBox* m_preserveTime;
    QCheckBox* m_autoLoad;
    QCheckBox* m_recurse;
    QLineEdit* m_enqueue;
    std::array<QLineEdit*, 3> m_search{};
    QCheckBox* m_preview = nullptr;
    QComboBox* m_v1CodePage = nullptr;
};
