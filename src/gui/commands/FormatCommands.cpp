// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/commands/FormatCommands.h"

#include "core/naming/DirectoryFormatParser.h"
#include "core/naming/FilenameFormatParser.h"
#include "core/naming/TagPlaceholders.h"
#include "core/settings/Settings.h"
#include "gui/commands/CommandContext.h"
#include "gui/pages/TagPage.h"

#include <QCheckBox>
#include <QComboBox>

namespace {
// The edit-page field a format placeholder fills, if any. The genre is not one of them:
// its box stays open to the user while a format is in use.
std::optional<TagField> fieldOfToken(const QString& token) {
    // A token without a field gives an empty optional. That never equals TagField::Genre, so it is
    // returned unchanged.
    const std::optional<TagField> field = tagFieldOfPlaceholder(tagCode(token));
    return field == TagField::Genre ? std::nullopt : field;
}

QString defaultFormat(FormatKind kind) {
    return kind == FormatKind::Filename ? QStringLiteral("<Artist> - <Title>")
                                        : QStringLiteral("<Current Folder>/<Artist>/<Album>/");
}

// Where the settings keep the formats of a kind.
constexpr StoredFormats SettingsValues::*storedFormats(FormatKind kind) {
    // A pointer to member lets restore read and save write the same setting through one function.
    return kind == FormatKind::Filename ? &SettingsValues::m_fileFormats
                                        : &SettingsValues::m_dirFormats;
}

// Whether a format text parses (the parser tells the user why not); the parsed format goes
// to `out` when given.
template <typename Parser, typename Format>
bool parseInto(const QString& text, INotifier& notifier, Format* out) {
    Parser parser(text, notifier);
    if (!parser.parse())
        return false;
    // A failed parse has returned by now, so the caller's format keeps its old value when the text
    // is bad.
    if (out)
        *out = parser.m_parsed;
    return true;
}

Command commandOf(FormatKind kind) {
    return kind == FormatKind::Filename ? Command::UseFilenameFormat : Command::UseDirFormat;
}
} // namespace

FormatCommands::FormatCommands(ICommandContext& context, FormatChooser* chooser, QObject* parent)
    : CommandFamily(parent), m_context(context), m_chooser(chooser) {
    // Both signals come only from the user's own action, so restore and setStoredFormats can fill
    // the controls without running these handlers.
    for (FormatKind kind : kFormatKinds) {
        connect(m_chooser->useBox(kind), &QCheckBox::clicked, this,
                [this, kind] { onBoxClicked(kind); });
        connect(m_chooser->formatList(kind), &QComboBox::activated, this,
                [this, kind] { onFormatChosen(kind); });
    }
}

QList<Command> FormatCommands::commands() const {
    return {commandOf(FormatKind::Filename), commandOf(FormatKind::Directory)};
}

void FormatCommands::run(Command command) {
    // The menu item toggles the box as a click on it does.
    for (FormatKind kind : kFormatKinds) {
        if (command == commandOf(kind)) {
            // toggle() does not emit clicked, so the handler connected in the constructor stays
            // silent and is called here.
            m_chooser->useBox(kind)->toggle();
            onBoxClicked(kind);
        }
    }
}

bool FormatCommands::isAnyInUse() const {
    return isInUse(FormatKind::Filename) || isInUse(FormatKind::Directory);
}

void FormatCommands::lockFields(TagPage* page, FormatKind kind, bool lock) {
    if (!page)
        return;
    // The tokens come from the parsed formats kept in the members. A caller that replaces a format
    // must therefore give its fields back before it parses the new one.
    QStringList tokens;
    if (kind == FormatKind::Filename) {
        tokens = m_filenameFormat.m_tags;
    } else {
        for (const FilenameFormat& level : m_dirFormat.m_levels)
            tokens += level.m_tags;
    }
    for (const QString& token : tokens) {
        if (const std::optional<TagField> field = fieldOfToken(token))
            page->setFormatLock(*field, lock);
    }
}

void FormatCommands::lockPage(TagPage* page, bool lock) {
    for (FormatKind kind : kFormatKinds) {
        if (isInUse(kind))
            lockFields(page, kind, lock);
    }
    if (isAnyInUse() && page)
        page->setAllFieldChecks(!lock);
}

void FormatCommands::onBoxClicked(FormatKind kind) {
    const bool on = isInUse(kind);
    m_chooser->formatList(kind)->setEnabled(on);
    TagPage* page = m_context.shownPage();
    if (!on) {
        lockFields(page, kind, false);
        // This ticks the fields for the case that no format is left in use; if the other kind
        // still is, lockPage below unticks them again.
        if (page)
            page->setAllFieldChecks(true);
    }
    // Both kinds may fill the same field. With <Artist> in both formats, switching off the
    // filename format gives the artist back although the directory format still fills it, so the
    // fields of the kinds in use are taken once more.
    lockPage(page, true);
}

void FormatCommands::onFormatChosen(FormatKind kind) {
    TagPage* page = m_context.shownPage();
    // The member still holds the old format here; after parse its fields could no longer be found.
    lockFields(page, kind, false);
    parse(kind, m_chooser->chosenFormat(kind), true);
    lockPage(page, true);
}

bool FormatCommands::parse(FormatKind kind, const QString& text, bool keep) {
    if (kind == FormatKind::Filename)
        return parseInto<FilenameFormatParser>(text, m_context.notifier(),
                                               keep ? &m_filenameFormat : nullptr);
    return parseInto<DirectoryFormatParser>(text, m_context.notifier(),
                                            keep ? &m_dirFormat : nullptr);
}

void FormatCommands::restore(const AppSettings& settings) {
    for (FormatKind kind : kFormatKinds) {
        const StoredFormats& formats = settings.*storedFormats(kind);
        QString current = formats.current;
        // An empty text skips the parser, so a format that was never set falls back to the default
        // without a message.
        if (current.isEmpty() || !parse(kind, current, true)) {
            current = defaultFormat(kind);
            // The default is parsed as well, so that the kind's format member agrees with the text
            // shown in the list.
            parse(kind, current, true);
        }
        QStringList stored;
        for (const QString& format : formats.stored) {
            // This parse is only a test: `keep` is false, so the current format set above is not
            // overwritten.
            if (parse(kind, format, false))
                stored.append(format);
        }
        m_chooser->setFormats(kind, stored, current);
        m_chooser->setInUse(kind, formats.inUse);
    }
}

void FormatCommands::save(AppSettings& settings) const {
    // The values are assigned by position, so their order here has to follow the order of the
    // members in StoredFormats.
    for (FormatKind kind : kFormatKinds)
        settings.*storedFormats(kind) = {isInUse(kind), m_chooser->chosenFormat(kind),
                                         m_chooser->formats(kind)};
}

void FormatCommands::setStoredFormats(FormatKind kind, const QStringList& stored,
                                      const QString& chosen) {
    TagPage* page = m_context.shownPage();
    // A kind that is not in use has taken no fields, so there is nothing to give back.
    if (isInUse(kind))
        lockFields(page, kind, false);
    m_chooser->setFormats(kind, stored, chosen);
    // The text is read back from the chooser, so the parsed format is the one the list now shows.
    parse(kind, m_chooser->chosenFormat(kind), true);
    lockPage(page, true);
}
