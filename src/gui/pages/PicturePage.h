// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <QWidget>

class PictureView;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The page behind the "Picture" tab: the attached picture of one picture type of one file
// with its description, the picture type box, and the Open, Load and Remove Picture
// buttons. The page holds the picture it shows (read from the file's tag, or loaded from a
// picture file), which Write Tags attaches to the selected files; LyricsPictureCommands
// fills it and runs its buttons.
class PicturePage : public QWidget {
    Q_OBJECT
public:
    explicit PicturePage(QWidget* parent = nullptr);

    // The 21 picture types in their standard numbering, 0 "Other" to 20.
    static QStringList typeNames();

    // Shows a picture of the chosen type of the file at `path` (empty for no file), or the
    // blank square when `data` is empty. `format` is the MIME type stored with it.
    void showTagPicture(const QString& path, const QByteArray& data, const QString& format,
                        const QString& description);
    // Shows a picture read from a file on disk, to be attached by Write Tags; the type and
    // the description stay. The format is the file's extension (".jpg").
    void showPictureFile(const QString& pictureFile, const QByteArray& data);
    // Back to no picture of type "Other" for the same file.
    void clear();

    // The file whose picture is shown; empty for none.
    const QString& filePath() const { return m_filePath; }
    // The picture file loaded from disk; empty when the picture came from the tag.
    const QString& pictureFile() const { return m_pictureFile; }
    const QByteArray& pictureData() const { return m_data; }
    const QString& pictureFormat() const { return m_format; }
    QString description() const;
    int pictureType() const;
    // Shows a type as chosen in the box; the picture shown stays.
    void choosePictureType(int type);

    PictureView* view() const { return m_view; }
    QComboBox* typeBox() const { return m_typeBox; }
    QLineEdit* descriptionEdit() const { return m_description; }
    // "600 x 600 pixels, 48,213 bytes", or "No picture".
    QLabel* sizeLabel() const { return m_sizeLabel; }

Q_SIGNALS:
    void openRequested();
    void loadRequested();
    void removeRequested();
    // The user picked another picture type.
    void typeChosen(int type);
    // A file was dropped on the page.
    void pictureFileDropped(const QString& pictureFile);

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    QPushButton* makeButton(const char* text, const char* name);
    void showData();

    PictureView* m_view;
    QComboBox* m_typeBox;
    QLineEdit* m_description;
    QLabel* m_sizeLabel;
    QString m_filePath;
    QString m_pictureFile;
    QByteArray m_data;
    QString m_format;
};
