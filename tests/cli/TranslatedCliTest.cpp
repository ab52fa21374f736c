// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/ProgressLine.h"
#include "core/base/StatusText.h"
#include "core/batch/OperationNames.h"
#include "support/Fixtures.h"
#include "support/GermanCatalogues.h"
#include "support/Mp3Sample.h"

#include <QDir>
#include <QProcess>
#include <gtest/gtest.h>

namespace {

using namespace fixtures;

struct Output {
    int status = -1;
    QString out;
    QString err;
};

// The language variables of one run; an empty value is left out of the environment.
struct Language {
    const char* name;
    const char* language; // LANGUAGE
    const char* lcAll;    // LC_ALL
    const char* lang;     // LANG
    bool german;
};

// The built quorvel-cli in the language's environment, its journal and settings in `dir`.
Output runCli(const TempDir& dir, const Language& language, const QStringList& arguments) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_DATA_HOME"), dir.file(QStringLiteral("data")));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), dir.file(QStringLiteral("config")));
    const std::pair<const char*, const char*> variables[] = {
        {"LANGUAGE", language.language}, {"LC_ALL", language.lcAll}, {"LANG", language.lang}};
    for (const auto& [name, value] : variables) {
        env.remove(QLatin1String(name));
        if (*value)
            env.insert(QLatin1String(name), QLatin1String(value));
    }
    env.remove(QStringLiteral("LC_MESSAGES"));
    QProcess process;
    process.setProcessEnvironment(env);
    process.start(QStringLiteral(QUORVEL_CLI_PATH), arguments);
    if (!process.waitForFinished(30000))
        return {};
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

// LANGUAGE alone chooses German even where the locale is C.UTF-8; LANG does too, with no
// German locale installed (Qt reads the variables itself); without either it is English.
const Language kLanguages[] = {
    {"LANGUAGE over C.UTF-8", "de", "C.UTF-8", "C.UTF-8", true},
    {"LANG alone", "", "", "de_DE.UTF-8", true},
    {"C.UTF-8 alone", "", "C.UTF-8", "", false},
};

// What a user reads is in the chosen language: the usage, a command's help, the filter's
// help, a refused option and a missing folder, a batch's failure reason and its status
// line. What scripts read stays English: the per-file markers, the journal's command
// names and everything --json and the list's header print.
TEST(TranslatedCli, MessagesFollowTheLanguageAndMachineOutputStaysEnglish) {
    for (const Language& language : kLanguages) {
        SCOPED_TRACE(language.name);
        const bool de = language.german;
        TempDir dir;
        const QString music = dir.file(QStringLiteral("music"));
        ASSERT_TRUE(QDir().mkpath(music));
        const QString song = makeMp3(dir, QStringLiteral("music/a.mp3")).path;
        const QString missing = music + QStringLiteral("/gone.mp3");

        const Output usage = runCli(dir, language, {QStringLiteral("--help")});
        EXPECT_EQ(usage.status, 0);
        EXPECT_TRUE(usage.out.contains(de ? QStringLiteral("\nBefehle:\n")
                                          : QStringLiteral("\ncommands:\n")))
            << usage.out.toStdString();
        const Output help = runCli(dir, language, {QStringLiteral("write"), QStringLiteral("-h")});
        EXPECT_TRUE(help.out.contains(de ? QStringLiteral("  --title T           der Titel\n")
                                         : QStringLiteral("  --title T           the title\n")))
            << help.out.toStdString();
        const Output filter =
            runCli(dir, language, {QStringLiteral("help"), QStringLiteral("filter")});
        EXPECT_TRUE(
            filter.out.contains(de ? QStringLiteral("Beispiele:") : QStringLiteral("examples:")));

        const Output refused =
            runCli(dir, language, {QStringLiteral("write"), QStringLiteral("--bogus"), song});
        EXPECT_EQ(refused.status, 2);
        EXPECT_TRUE(refused.err.startsWith(
            de ? QStringLiteral("quorvel-cli write: unbekannte Option '--bogus'\n"
                                "Aufruf: quorvel-cli write [")
               : QStringLiteral("quorvel-cli write: unknown option '--bogus'\n"
                                "usage: quorvel-cli write [")))
            << refused.err.toStdString();
        const Output noFolder = runCli(dir, language, {QStringLiteral("list"), missing});
        EXPECT_EQ(noFolder.err, QStringLiteral("quorvel-cli list: '%1' %2\n")
                                    .arg(missing, de ? QStringLiteral("ist kein Ordner")
                                                     : QStringLiteral("is not a folder")));

        const Output batch = runCli(dir, language,
                                    {QStringLiteral("write"), QStringLiteral("--title"),
                                     QStringLiteral("Eins"), song, missing});
        EXPECT_EQ(batch.status, 1);
        EXPECT_EQ(batch.out,
                  QStringLiteral("OK %1\nERROR: %2 %3\n%4\n")
                      .arg(song,
                           de ? QStringLiteral("Datei wurde nicht gefunden.")
                              : QStringLiteral("file was not found."),
                           missing,
                           de ? QStringLiteral("Status: Tags geschrieben: 1 von 2 Dateien")
                              : QStringLiteral("Status: Mass Tagged 1 of 2 Files")));
        const Output journal =
            runCli(dir, language, {QStringLiteral("undo"), QStringLiteral("--list")});
        EXPECT_TRUE(
            journal.out.startsWith(QStringLiteral("Batch\tTime\tCommand\tFiles\tFolders\n")));
        EXPECT_TRUE(journal.out.contains(QStringLiteral("\tMass Tagged\t1\t")))
            << journal.out.toStdString();

        const Output json =
            runCli(dir, language, {QStringLiteral("list"), QStringLiteral("--json"), music});
        EXPECT_EQ(json.status, 0);
        for (const char* english :
             {"\"FileName\":\"a.mp3\"", "\"Title\":\"\"", "\"TagInfo\":\"No ID3v1.1 Tag\"",
              "\"Status\":\"OK\"", "\"Mode\":\"Joint Stereo\""})
            EXPECT_TRUE(json.out.contains(QLatin1String(english)))
                << english << " in " << json.out.toStdString();
        const Output listed = runCli(dir, language, {QStringLiteral("list"), music});
        EXPECT_TRUE(listed.out.startsWith(QStringLiteral("\"FileName\"\t\"Title\"\t")))
            << listed.out.toStdString();
    }
}

// The progress line finds the count at the end of a translated status as it does in
// English, so a narrow terminal cuts the operation's name and keeps the count; a run's
// first line gets its count in the same words.
TEST(TranslatedCli, TheProgressLineKeepsATranslatedCountWhole) {
    const GermanCatalogues german({"quorvel-core", "quorvel-cli"});
    const QString status = stepStatusText(OperationName::copiedTags(), 3, 10);
    EXPECT_EQ(status, QStringLiteral("Status: Tags kopiert: 3 von 10 Dateien"));
    EXPECT_EQ(progressLine(ProgressReport{3, 10, status, 30}, 34, std::nullopt),
              QStringLiteral("Status: T... 3 von 10 Dateien 30%"));
    EXPECT_EQ(progressLine(ProgressReport{0, 1, beginStatusText(), 0}, 80, std::nullopt),
              QStringLiteral("Status: 0 von 1 Datei [########################################] 0%")
                  .replace(QLatin1Char('#'), QLatin1Char('-')));
}

} // namespace
