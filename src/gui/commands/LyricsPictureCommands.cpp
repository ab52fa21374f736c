// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/commands/LyricsPictureCommands.h"

#include "core/base/ErrorStatus.h"
#include "core/base/FileError.h"
#include "core/batch/BatchCommands.h"
#include "core/io/AtomicFile.h"
#include "core/naming/Notifier.h"
#include "core/settings/Settings.h"
#include "core/tags/Id3v2Access.h"
#include "gui/commands/BatchRunner.h"
#include "gui/commands/CommandContext.h"
#include "gui/commands/RemovalQuestion.h"
#include "gui/lists/TrackListView.h"
#include "gui/pages/LyricsPage.h"
#include "gui/pages/PicturePage.h"
#include "gui/pages/PictureView.h"

#include <QDesktopServices>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QImageReader>
#include <QMimeDatabase>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QUrl>

namespace {
QString noPictureText() {
    return LyricsPictureCommands::tr(
        "There is no picture: choose one with \"Load Picture\" first.");
}
} // namespace

LyricsPictureCommands::LyricsPictureCommands(ICommandContext& context, BatchRunner& batches,
                                             QTabWidget* tabs, LyricsPage* lyrics,
                                             PicturePage* picture, QWidget* window)
    : QObject(window), m_context(context), m_batches(batches), m_lyrics(lyrics), m_picture(picture),
      m_window(window) {
    connect(m_context.list(TrackList::Id3v2), &TrackListView::currentRowShown, this, [this] {
        const int tab = m_context.currentTab();
        if (tab == kLyricsTab || tab == kPictureTab)
            showCurrentRow();
    });
    // The window's tab change runs first, so the ID3v2.x list already has the file.
    connect(tabs, &QTabWidget::currentChanged, this, &LyricsPictureCommands::showCurrentRow);
    connect(m_lyrics, &LyricsPage::workStarting, this, &LyricsPictureCommands::saveEditedLyrics);
    connect(m_picture, &PicturePage::openRequested, this, &LyricsPictureCommands::openPicture);
    connect(m_picture, &PicturePage::loadRequested, this, &LyricsPictureCommands::loadPicture);
    connect(m_picture, &PicturePage::removeRequested, this, &LyricsPictureCommands::removePicture);
    connect(m_picture, &PicturePage::pictureFileDropped, this,
            &LyricsPictureCommands::loadPictureFile);
    // A type the user picks is shown as it is, so that a picture of it can be loaded.
    connect(m_picture, &PicturePage::typeChosen, this,
            [this] { showPictureOf(m_picture->filePath(), PictureChoice::ChosenTypeOnly); });
    m_window->installEventFilter(this);
}

// Defined here because `QTemporaryDir` is only declared in the header, and destroying the
// `unique_ptr` needs the full type. It also removes the directory of pictures written for viewing.
LyricsPictureCommands::~LyricsPictureCommands() = default;

bool LyricsPictureCommands::eventFilter(QObject* watched, QEvent* event) {
    // A close while work runs waits for the work; the window closes again afterwards.
    if (watched == m_window && event->type() == QEvent::Close && m_context.isIdle())
        saveEditedLyrics();
    // The close event goes on to the window whether or not the lyrics could be saved.
    return QObject::eventFilter(watched, event);
}

QString LyricsPictureCommands::currentPath() const {
    const TrackListView* list = m_context.list(TrackList::Id3v2);
    return list->rowPath(list->m_currentRow);
}

void LyricsPictureCommands::showCurrentRow() {
    // Saving has to come first: filling the page replaces both the text and the path that the save
    // needs. On tabs other than these two, saving is all that happens.
    saveEditedLyrics();
    const int tab = m_context.currentTab();
    if (tab == kLyricsTab)
        showLyricsOf(currentPath());
    else if (tab == kPictureTab)
        showPictureOf(currentPath());
}

// The page is given the path even when nothing could be read, and an empty path with empty lyrics
// when there is no current file.
void LyricsPictureCommands::showLyricsOf(const QString& path) {
    QString lyrics;
    try {
        if (!path.isEmpty())
            lyrics = readId3v2Lyrics(path);
    } catch (...) {
        // A file that cannot be read shows no lyrics; its row says why once it is written.
    }
    m_lyrics->showLyrics(path, lyrics);
}

void LyricsPictureCommands::showPictureOf(const QString& path, PictureChoice choice) {
    std::optional<Id3v2PictureData> picture;
    try {
        if (!path.isEmpty())
            picture = readId3v2Picture(path, m_picture->pictureType());
        // A file without a picture of the type last chosen shows its first one, and the
        // type box says which type that is.
        if (!path.isEmpty() && !picture && choice == PictureChoice::FirstWhenNone)
            picture = readId3v2Picture(path, kAnyPictureType);
    } catch (...) {
        // As for lyrics: an unreadable file shows no picture.
    }
    if (picture) {
        m_picture->choosePictureType(picture->type);
        m_picture->showTagPicture(path, picture->data, picture->mimeType, picture->description);
    } else
        m_picture->showTagPicture(path, {}, {}, {});
}

void LyricsPictureCommands::saveEditedLyrics() {
    const QString path = m_lyrics->filePath();
    if (!m_lyrics->isEdited() || path.isEmpty())
        return;
    m_lyrics->setEdited(false);
    // A batch of one file, so that Undo can put the old lyrics back.
    BatchJob job = lyricsJob(m_lyrics->lyrics());
    job.preserveTimes = m_context.settings().m_preserveTime;
    const ErrorStatus status = m_batches.runOnFile(TrackList::Id3v2, path, job);
    if (!status.isOk())
        m_context.notifier().message(path + QStringLiteral("\n") + status.text());
}

void LyricsPictureCommands::writeTags() {
    const bool lyrics = m_context.currentTab() == kLyricsTab;
    if (!lyrics && m_picture->pictureData().isEmpty()) {
        m_context.notifier().message(noPictureText());
        return;
    }
    BatchJob job;
    if (lyrics) {
        job = lyricsJob(m_lyrics->lyrics());
    } else {
        PictureWriteInput input;
        input.data = m_picture->pictureData();
        input.format = m_picture->pictureFormat();
        input.type = m_picture->pictureType();
        input.description = m_picture->description();
        job = pictureJob(input);
    }
    job.preserveTimes = m_context.settings().m_preserveTime;
    TrackListView* list = m_context.list(TrackList::Id3v2);
    // The batch writes the edited lyrics; the start of work must not save them first.
    if (lyrics && !list->selectedRows().isEmpty())
        m_lyrics->setEdited(false);
    m_batches.startOnSelection(list, job);
}

void LyricsPictureCommands::openPicture() {
    const QByteArray& data = m_picture->pictureData();
    if (data.isEmpty()) {
        m_context.notifier().message(noPictureText());
        return;
    }
    QString file = m_picture->pictureFile();
    if (file.isEmpty()) {
        // The tag's picture goes to a file of the program's own, removed when it ends.
        if (!m_viewerDir)
            m_viewerDir = std::make_unique<QTemporaryDir>();
        QString suffix = QMimeDatabase().mimeTypeForData(data).preferredSuffix();
        if (suffix.isEmpty())
            suffix = QStringLiteral("img");
        file =
            m_viewerDir->filePath(QStringLiteral("picture-%1.%2").arg(++m_viewerCount).arg(suffix));
        bool written = m_viewerDir->isValid();
        try {
            if (written)
                writeFileAtomically(file, data);
        } catch (const FileError&) {
            written = false;
        }
        if (!written) {
            m_context.notifier().message(
                tr("The picture could not be written to a temporary file."));
            return;
        }
    }
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(file)))
        m_context.notifier().message(file + tr("\nNo program could open this picture."));
}

void LyricsPictureCommands::loadPicture() {
    QStringList patterns;
    for (const QByteArray& format : QImageReader::supportedImageFormats())
        patterns.append(QStringLiteral("*.") + QString::fromLatin1(format));
    const QString file = QFileDialog::getOpenFileName(
        m_window, tr("Load Picture"), m_context.settings().m_picFolder,
        tr("Pictures (%1);;All Files (*)").arg(patterns.join(QLatin1Char(' '))));
    if (!file.isEmpty())
        loadPictureFile(file);
}

// Serves both the dialog and a dropped file. It fills the page without writing a tag; a file that
// cannot be read leaves the page and the remembered folder as they were.
void LyricsPictureCommands::loadPictureFile(const QString& pictureFile) {
    PictureWriteInput input;
    try {
        input = readPictureInput(pictureFile, m_picture->pictureType(), m_picture->description());
    } catch (...) {
        const ErrorStatus status = ErrorStatus::fromException(std::current_exception());
        m_context.notifier().message(pictureFile + QStringLiteral("\n") + status.text());
        return;
    }
    m_context.settings().m_picFolder = QFileInfo(pictureFile).absolutePath();
    m_picture->showPictureFile(pictureFile, input.data);
}

void LyricsPictureCommands::removePicture() {
    TrackListView* list = m_context.list(TrackList::Id3v2);
    const qsizetype selected = list->selectedRows().size();
    const int type = m_picture->pictureType();
    if (selected > 0) {
        const QString question =
            removalQuestion(tr("Remove the picture of type \"%2\" from %1"), selected)
                .arg(PicturePage::typeNames().value(type));
        if (!confirmRemoval(m_window, question)) {
            list->focusList();
            return;
        }
    }
    BatchJob job = removePictureJob(type);
    job.preserveTimes = m_context.settings().m_preserveTime;
    // Once the files are read again the page starts over on the first type, showing what
    // is left of it in the current file.
    auto showFirstType = [this] {
        m_picture->choosePictureType(0);
        showPictureOf(currentPath(), PictureChoice::ChosenTypeOnly);
    };
    if (m_batches.startOnSelection(list, job))
        connect(&m_batches, &BatchRunner::finished, this, showFirstType, Qt::SingleShotConnection);
    else
        showFirstType();
}
