// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/base/ErrorStatus.h"
#include "core/tags/TrackStore.h"

#include <QObject>
#include <functional>
#include <memory>

class BatchRunner;
class ICommandContext;
class LyricsPage;
class PicturePage;
class QTabWidget;
class QTemporaryDir;
class QWidget;

// The Lyrics and Picture tabs: fills their pages from the current row of the ID3v2.x list
// while they are shown, saves edited lyrics to the file they were shown from when the user
// leaves it (another row, another tab, a load or a batch starting, the window closing),
// runs Write Tags on these tabs and the Picture page's buttons.
class LyricsPictureCommands : public QObject {
    Q_OBJECT
public:
    // The tab index of each page.
    static constexpr int kLyricsTab = 2;
    static constexpr int kPictureTab = 3;

    // `window` parents the dialogs; its closing saves edited lyrics.
    LyricsPictureCommands(ICommandContext& context, BatchRunner& batches, QTabWidget* tabs,
                          LyricsPage* lyrics, PicturePage* picture, QWidget* window);
    ~LyricsPictureCommands() override;

    // Write Tags on the Lyrics or Picture tab: the page's lyrics, or its picture, to every
    // selected file of the ID3v2.x list, as a batch.
    void writeTags();
    // Fills the shown page from the ID3v2.x list's current row, after saving edited lyrics.
    void showCurrentRow();
    // Writes the Lyrics page to the file it was filled from when the user edited it.
    void saveEditedLyrics();

    // The Picture page's buttons. Load Picture takes the picture file chosen in a dialog;
    // Remove Picture asks first, then takes a picture of the chosen type out of every
    // selected file as a batch (recorded in the undo journal like the others).
    void openPicture();
    void loadPicture();
    void loadPictureFile(const QString& pictureFile);
    void removePicture();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showLyricsOf(const QString& path);
    // Which picture a file shows when it has none of the chosen type.
    enum class PictureChoice { FirstWhenNone, ChosenTypeOnly };
    void showPictureOf(const QString& path, PictureChoice choice = PictureChoice::FirstWhenNone);
    QString currentPath() const;

    ICommandContext& m_context;
    BatchRunner& m_batches;
    LyricsPage* m_lyrics;
    PicturePage* m_picture;
    QWidget* m_window;
    std::unique_ptr<QTemporaryDir> m_viewerDir;
    int m_viewerCount = 0;
};
