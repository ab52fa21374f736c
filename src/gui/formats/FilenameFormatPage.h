// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "gui/formats/FormatPage.h"

#include <array>

class QCheckBox;

// The "Filename Format" page: a box per placeholder, ticked while the format holds it
// (ticking one inserts it at the cursor, clearing one removes its first occurrence).
class FilenameFormatPage : public FormatPage {
    Q_OBJECT
public:
    explicit FilenameFormatPage(INotifier& notifier, QWidget* parent = nullptr);

    QCheckBox* placeholderBox(int i) const { return m_boxes[size_t(i)]; }
    static constexpr int kBoxCount = 6;

protected:
    bool parses(const QString& text) override;
    QList<FormatShortcut> shortcuts() const override;
    void textShown(const QStringList& placeholdersTyped) override;

private:
    void onBoxClicked(int i);

    std::array<QCheckBox*, kBoxCount> m_boxes{};
};
