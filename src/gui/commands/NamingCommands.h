// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "gui/commands/CommandFamily.h"

#include <array>
#include <functional>
#include <memory>

class StoreJobRunner;
class BatchRunner;
class FormatCommands;
class ICommandContext;
class InPlaceRename;
class PreviewRunner;
class TrackListView;
struct BatchJob;
struct PreviewRequest;

// The commands that name files: Rename Files (by the formats in use, or by editing the
// current row's name in place when none is), Create Directory, Clean Filenames and
// Format Options. Each runs on the worker, after a preview unless the user turned the
// preview off (setting "bPreview").
class NamingCommands : public CommandFamily {
    Q_OBJECT
public:
    NamingCommands(ICommandContext& context, StoreJobRunner& runner, BatchRunner& batches,
                   FormatCommands& formats, QObject* parent = nullptr);
    ~NamingCommands() override;

    QList<Command> commands() const override;
    void run(Command command) override;

    // The preview that Write Tags with a format in use shares.
    PreviewRunner* preview() const { return m_preview; }

    void renameFiles();
    void createDirectories();
    void cleanFilenames();
    // Opens Format Options; `afterOk` runs once the user confirmed it.
    void openFormatOptions(std::function<void()> afterOk = {});

private:
    // Runs a naming job over the shown list's selection, previewed first when asked.
    void runOnSelection(const QString& title, std::function<BatchJob(bool dryRun)> job,
                        std::function<void()> again);
    void renameInPlace(TrackListView* list, qsizetype row, const QString& name);

    ICommandContext& m_context;
    BatchRunner& m_batches;
    FormatCommands& m_formats;
    PreviewRunner* m_preview;
    std::array<InPlaceRename*, 2> m_inPlace{};
};
