// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/app/StartupOptions.h"
#include "manual/ManualPage.h"
#include "manual/Manuals.h"

// Built like cliManualPage(), with the options and arguments taken from StartupOptions and the
// rest written by hand.
QString windowManualPage() {
    ManualPage page(QStringLiteral("quorvel"), 1,
                    QStringLiteral("Quorvel Tag Editor " QUORVEL_VERSION));
    page.heading(QStringLiteral("Name"));
    page.paragraph(QStringLiteral("quorvel - edit the tags and names of MP3 files"));
    page.heading(QStringLiteral("Synopsis"));
    // The options in this line are typed in, unlike those listed further down, so a new startup
    // option has to be added here as well. The arguments' syntax is put in capitals to match FILE
    // and FOLDER.
    page.boldLine(QStringLiteral("quorvel [--settings FILE] [--journal FOLDER] ") +
                  StartupOptions::argumentsSyntax().toUpper());

    page.heading(QStringLiteral("Description"));
    page.paragraph(QStringLiteral(
        "Quorvel Tag Editor lists the MP3 files of a folder with their ID3v1.1 and ID3v2 tags "
        "and fixes their tags and names in bulk: it edits one file or many, fills tags from "
        "file and folder names by templates such as \"<Artist> - <Title>\", renames and moves "
        "files from their tags, corrects letter case, copies and synchronises the two tags, "
        "removes tags and exports the lists as text."));
    page.paragraph(QStringLiteral("F1 or Help in the window opens the user guide."));

    page.heading(QStringLiteral("Options"));
    // Help and version are written out ahead of the loop, so commandLineOptions() must not list
    // them too, or they would appear twice.
    page.item(QStringLiteral("-h, --help"),
              QStringLiteral("Displays help on commandline options."));
    page.item(QStringLiteral("-v, --version"), QStringLiteral("Displays version information."));
    for (const QCommandLineOption& option : StartupOptions::commandLineOptions()) {
        QStringList names;
        for (const QString& name : option.names())
            names.append((name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name);
        QString term = names.join(QStringLiteral(", "));
        // An option that is a plain switch has no value name and ends with its names.
        if (!option.valueName().isEmpty())
            term += QStringLiteral(" <%1>").arg(option.valueName());
        page.item(term, option.description());
    }
    page.heading(QStringLiteral("Arguments"));
    page.item(StartupOptions::argumentsSyntax(), StartupOptions::argumentsDescription());

    page.heading(QStringLiteral("Files"));
    // The same two paths stand in cliManualPage(), with texts of their own; keep the places alike
    // in both.
    page.item(QStringLiteral("~/.config/Quorvel/brl.ini"),
              QStringLiteral("the settings, read at start and written whole when the window "
                             "closes; a brl.ini beside the program, in a folder it may write, "
                             "is used instead (a portable install)"));
    page.item(QStringLiteral("~/.local/share/Quorvel/undo"),
              QStringLiteral("the undo journal: the batches the window and quorvel-cli "
                             "recorded, which Edit > Undo puts back; --journal names another "
                             "folder"));
    page.heading(QStringLiteral("See also"));
    page.paragraph(QStringLiteral("quorvel-cli(1)"));
    return page.text();
}
