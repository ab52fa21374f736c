// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QWidget>

class QPlainTextEdit;

// The page behind the "Lyrics" tab: the unsynchronised lyrics of one file in an edit of
// several lines, where Enter starts a new line. It remembers the file it was filled from
// and whether the user has changed the text since; Esc in a changed text puts back what
// was shown instead of reaching the window. LyricsPictureCommands fills it and writes it.
class LyricsPage : public QWidget {
    Q_OBJECT
public:
    explicit LyricsPage(QWidget* parent = nullptr);

    // Shows the lyrics of the file at `path` (empty path and text for no file); the text
    // counts as unedited afterwards.
    void showLyrics(const QString& path, const QString& lyrics);

    QString lyrics() const;
    // The file the page was filled from; empty for none.
    const QString& filePath() const { return m_filePath; }
    // Whether the user changed the text since it was shown.
    bool isEdited() const;
    void setEdited(bool edited);

    QPlainTextEdit* editor() const { return m_edit; }

Q_SIGNALS:
    // The page is being disabled because a load or a batch starts: its edits must go to
    // their file first.
    void workStarting();

protected:
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPlainTextEdit* m_edit;
    QString m_filePath;
    QString m_shownLyrics; // as the page was filled
};
