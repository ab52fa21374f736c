#pragma once

#include <QGroupBox>
#include <QStringList>

class QCheckBox;
class QComboBox;
class QPushButton;

// The group "Choose the Custom Format for Write Tags / Rename Files": the two format
// boxes, the stored formats to choose from and the "Format Options" button. Each list is
// enabled only while its box is ticked.
class FormatChooser : public QGroupBox {
    Q_OBJECT
public:
    explicit FormatChooser(QWidget* parent = nullptr);

    QCheckBox* filenameBox() const { return m_useFilename; }
    QCheckBox* dirBox() const { return m_useDir; }
    QComboBox* filenameList() const { return m_filenameFormats; }
    QComboBox* dirList() const { return m_dirFormats; }
    QPushButton* optionsButton() const { return m_options; }

    bool useFilenameFormat() const;
    bool useDirFormat() const;
    QString chosenFilenameFormat() const;
    QString chosenDirFormat() const;

    // Fills a list with the stored formats and selects the entry equal to `chosen`,
    // ignoring case (none when no entry is equal).
    void setFilenameFormats(const QStringList& formats, const QString& chosen);
    void setDirFormats(const QStringList& formats, const QString& chosen);
    QStringList filenameFormats() const;
    QStringList dirFormats() const;
    void setUseFilenameFormat(bool on);
    void setUseDirFormat(bool on);

private:
    QCheckBox* m_useFilename;
    QCheckBox* m_useDir;
    QComboBox* m_filenameFormats;
    QComboBox* m_dirFormats;
    QPushButton* m_options;
};
