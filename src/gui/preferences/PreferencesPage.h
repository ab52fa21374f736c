// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/settings/Settings.h"

#include <QWidget>

// One page of the preferences dialog. It shows values of a copy of the settings and puts
// the user's changes back into that copy; the dialog's OK applies the copy to the program.
class PreferencesPage : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;

    virtual void load(const SettingsValues& values) = 0;
    virtual void save(SettingsValues& values) const = 0;
};

// The pages that only group the pages below them in the tree.
class EmptyPreferencesPage : public PreferencesPage {
    Q_OBJECT
public:
    using PreferencesPage::PreferencesPage;
    void load(const SettingsValues&) override {}
    void save(SettingsValues&) const override {}
};
