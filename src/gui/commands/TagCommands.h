// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/batch/TagOperations.h"
#include "core/tags/TrackStore.h"
#include "gui/commands/CommandFamily.h"

class BatchRunner;
class FormatCommands;
class ICommandContext;
class PreviewRunner;

// Write Tags, the save of an edited page when it is about to show other files, and the
// field commands of the shown page (Correct Case, Empty, Select All, None and Invert).
class TagCommands : public CommandFamily {
    Q_OBJECT
public:
    TagCommands(ICommandContext& context, BatchRunner& batches, const FormatCommands& formats,
                QObject* parent = nullptr);

    QList<Command> commands() const override;
    void run(Command command) override;

    // Writes the shown page's edited and ticked fields, and the name formats' fields, to
    // every selected file of the shown list, as a batch. A track or year no file can hold
    // is refused with one message before any file is touched.
    void writeTags();
    // The page of a list was edited and is about to show other files: writes its edited
    // fields to the files it showed, at once, so that the lists move on with them written.
    // A refused value writes nothing, marks those files failed and says why once.
    void saveEditedFiles(TrackList list, const QStringList& paths);
    // Write Tags with a format in use shows what it will write first, through this.
    void setPreview(PreviewRunner* preview) { m_preview = preview; }

Q_SIGNALS:
    // Write Tags on the Lyrics or the Picture tab, which LyricsPictureCommands runs.
    void writeTagsOnLyricsOrPicture();

private:
    // The reason the page's values cannot be written; empty when they can.
    QString refusal(const FieldWriteInput& input) const;
    // Repaints the file's row in both lists.
    void refreshBothRows(const QString& path);

    ICommandContext& m_context;
    BatchRunner& m_batches;
    const FormatCommands& m_formats;
    PreviewRunner* m_preview = nullptr;
};
