// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/naming/DirectoryFormat.h"
#include "core/naming/FilenameFormat.h"
#include "gui/commands/CommandFamily.h"
#include "gui/controls/FormatChooser.h"

class AppSettings;
class ICommandContext;
class TagPage;

// The name formats of Write Tags and Rename Files: Use Filename Format and Use Directory
// Format, the chosen format of each kind, and the fields of the shown page that a format
// in use takes from the user.
class FormatCommands : public CommandFamily {
    Q_OBJECT
public:
    FormatCommands(ICommandContext& context, FormatChooser* chooser, QObject* parent = nullptr);

    QList<Command> commands() const override;
    void run(Command command) override;

    bool isInUse(FormatKind kind) const { return m_chooser->isInUse(kind); }
    bool isAnyInUse() const;
    const FilenameFormat& filenameFormat() const { return m_filenameFormat; }
    const DirectoryFormat& dirFormat() const { return m_dirFormat; }
    QStringList storedList(FormatKind kind) const { return m_chooser->formats(kind); }
    QString chosenText(FormatKind kind) const { return m_chooser->chosenFormat(kind); }

    // A page that is shown gives up the fields the formats in use fill and starts with no
    // field ticked (`lock`); a page that is hidden gets them back, with every field
    // ticked. Nothing happens while no format is in use, or for no page.
    void lockPage(TagPage* page, bool lock);

    // The formats of the settings file: a current format that is empty or does not parse
    // falls back to the default; stored formats that do not parse are dropped after the
    // parser has said why.
    void restore(const AppSettings& settings);
    // The stored formats and the chosen one of a kind as Format Options left them: the
    // shown page gives up the fields of the old format and those of the new one are taken.
    void setStoredFormats(FormatKind kind, const QStringList& stored, const QString& chosen);
    void save(AppSettings& settings) const;

private:
    void onBoxClicked(FormatKind kind);
    void onFormatChosen(FormatKind kind);
    // Takes the fields the current format of a kind fills from the page, or gives them back.
    void lockFields(TagPage* page, FormatKind kind, bool lock);
    // Whether a format text of a kind parses (the parser tells the user why not); one that
    // parses becomes the kind's current format when `keep`.
    bool parse(FormatKind kind, const QString& text, bool keep);

    ICommandContext& m_context;
    FormatChooser* m_chooser;
    FilenameFormat m_filenameFormat;
    DirectoryFormat m_dirFormat;
};
