// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "gui/commands/CommandFamily.h"

#include <QElapsedTimer>
#include <QPointer>
#include <memory>

class BatchRunner;
class ICommandContext;
class LookupDialog;
class PreviewRunner;
class StoreJobRunner;
class QWidget;
struct LookupServices;

// The Tools commands that fill albums from elsewhere: Look Up Album (MusicBrainz and the
// Cover Art Archive, in LookupDialog) and the front covers kept beside the files (Embed
// Folder Covers, Extract Front Covers, previewed as the other batches are). The lookups
// run on the window's runner, one at a time, with Stop; Apply is one batch, undone as one.
class LookupCommands : public CommandFamily {
    Q_OBJECT
public:
    // `preview` is the window's preview of batches; `window` owns the family.
    LookupCommands(ICommandContext& context, StoreJobRunner& runner, BatchRunner& batches,
                   PreviewRunner& preview, QWidget* window);
    ~LookupCommands() override;

    QList<Command> commands() const override;
    void run(Command command) override;

Q_SIGNALS:
    // The Look Up Album dialog is open.
    void lookupShown(LookupDialog* dialog);

private:
    // The open dialog an answer goes to, or null when it was closed meanwhile or the
    // answer failed (the dialog then shows `error` and is idle again).
    LookupDialog* dialogForAnswer(const QString& error);
    void lookUpAlbum();
    void folderCovers(Command command);
    void search(const QString& artist, const QString& album);
    void fetchRelease(const QString& id);
    void apply();
    LookupServices services() const;
    // How long a request must still wait to keep to one a second.
    qint64 spacingLeftMs() const;

    ICommandContext& m_context;
    StoreJobRunner& m_runner;
    BatchRunner& m_batches;
    PreviewRunner& m_preview;
    QElapsedTimer m_lastRequest; // when the service last answered
    struct Session;
    std::unique_ptr<Session> m_session; // while the dialog is open
    struct Answers;
    std::unique_ptr<Answers> m_answers; // what the services answered, kept for the session
};
