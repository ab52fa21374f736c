#pragma once

#include "core/tags/TrackStore.h"
#include "gui/commands/CommandFamily.h"

class BatchRunner;
class FormatCommands;
class ICommandContext;

// Write Tags, the save of an edited page when the user leaves its row, and the field
// commands of the shown page (Correct Case, Empty, Select All, None and Invert).
class TagCommands : public CommandFamily {
    Q_OBJECT
public:
    TagCommands(ICommandContext& context, BatchRunner& batches, const FormatCommands& formats,
                QObject* parent = nullptr);

    QList<Command> commands() const override;
    void run(Command command) override;

    // Writes the shown page's ticked fields, or the name formats' fields, to every
    // selected file of the shown list, as a batch.
    void writeTags();
    // The page of a list was edited and the user leaves this row: writes the page to the
    // row's file at once. The ID3v2.x list saves only while its page is shown.
    void saveEditedRow(TrackList list, qsizetype row);

Q_SIGNALS:
    // Write Tags on the Lyrics or the Picture tab, which LyricsPictureCommands runs.
    void writeTagsOnLyricsOrPicture();

private:
    // Repaints the file's row in both lists.
    void refreshBothRows(const QString& path);

    ICommandContext& m_context;
    BatchRunner& m_batches;
    const FormatCommands& m_formats;
};
