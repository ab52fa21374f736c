// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QGroupBox>
#include <QStringList>
#include <array>

class QCheckBox;
class QComboBox;
class QPushButton;

// The two kinds of name format: of the file name, and of the folders above it.
enum class FormatKind { Filename, Directory };
inline constexpr std::array<FormatKind, 2> kFormatKinds = {FormatKind::Filename,
                                                           FormatKind::Directory};

// The group "Choose the Custom Format for Write Tags / Rename Files": for each kind of
// format a box that puts it in use and a list of the stored formats to choose from
// (enabled only while the box is ticked), and the "Format Options" button.
class FormatChooser : public QGroupBox {
    Q_OBJECT
public:
    explicit FormatChooser(QWidget* parent = nullptr);

    QCheckBox* useBox(FormatKind kind) const { return m_useBoxes[size_t(kind)]; }
    QComboBox* formatList(FormatKind kind) const { return m_lists[size_t(kind)]; }
    QPushButton* optionsButton() const { return m_options; }

    bool isInUse(FormatKind kind) const;
    // Ticks or clears the box and enables its list to match.
    void setInUse(FormatKind kind, bool on);
    QString chosenFormat(FormatKind kind) const;
    // Fills a list with the stored formats and selects the entry equal to `chosen`,
    // ignoring case (none when no entry is equal).
    void setFormats(FormatKind kind, const QStringList& formats, const QString& chosen);
    QStringList formats(FormatKind kind) const;

private:
    std::array<QCheckBox*, 2> m_useBoxes{};
    std::array<QComboBox*, 2> m_lists{};
    QPushButton* m_options = nullptr;
};
