// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/batch/ExportFile.h"

#include "core/base/FileError.h"
#include "support/CrashChild.h"
#include "support/FileSizeLimit.h"
#include "support/Fixtures.h"

#include <QDir>
#include <QFile>
#include <cerrno>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Saves export text as a UTF-8 file and checks what is on disk afterwards, both when the save
// succeeds and when it fails. A name of the wrong type is answered with a result value, while an
// input or output failure is thrown as FileError with its cause. The failure tests provoke real or
// injected errors and then look at the whole folder, because an earlier export must survive them.
TEST(ExportFile, WritesUtf8OnlyForTxtNames) {
    fixtures::TempDir dir;
    const QString text = QStringLiteral("\"FileName\"\t\"Title\"\r\n\"Björk.mp3\"\t\"Jóga\"\r\n");
    // The upper-case ending is accepted, so the check of the name ignores case.
    EXPECT_EQ(saveExportFile(dir.file("list.TXT"), text), ExportSaveResult::Written);
    EXPECT_EQ(fixtures::readFile(dir.file("list.TXT")), text.toUtf8());

    EXPECT_EQ(saveExportFile(dir.file("list.csv"), text), ExportSaveResult::NotTxt);
    EXPECT_FALSE(QFile::exists(dir.file("list.csv")));
}

TEST(ExportFile, ReplacesAnEarlierFileWhole) {
    fixtures::TempDir dir;
    // The old file is far longer than the new five bytes, so any remainder of it would show.
    fixtures::writeFile(dir.file("out.txt"), QByteArray(5000, 'x'));
    saveExportFile(dir.file("out.txt"), QStringLiteral("\"A\"\r\n"));
    EXPECT_EQ(fixtures::readFile(dir.file("out.txt")), QByteArray("\"A\"\r\n"));
}

TEST(ExportFile, UnwritablePlaceThrowsAndLeavesNothing) {
    fixtures::TempDir dir;
    fixtures::writeFile(dir.file("plain"), "not a folder");
    // A plain file stands where the folder should be, and in the next call the folder does not
    // exist; it is not created on demand.
    EXPECT_THROW(saveExportFile(dir.file("plain/out.txt"), QStringLiteral("x")), FileError);
    EXPECT_THROW(saveExportFile(dir.file("missing/out.txt"), QStringLiteral("x")), FileError);
    EXPECT_EQ(fixtures::readFile(dir.file("plain")), QByteArray("not a folder"));
}

// An export that cannot be written whole is a failure that says why ("Disk full" for a
// full disk or a file-size limit), also when it is smaller than any write buffer; the
// earlier file stays and nothing is left beside it.
TEST(ExportFile, ACutShortExportFailsWithItsCauseAndKeepsTheEarlierFile) {
    // Each save sets up its own limit or fault inside the function, so it has ended before the
    // folder is checked.
    struct Case {
        const char* name;
        std::function<void(const QString&, const QString&)> save;
        int cause;
    };
    const Case cases[] = {
        {"file-size limit",
         [](const QString& path, const QString& text) {
             // The text is 12075 ASCII characters, so 12075 bytes in UTF-8, and passes the limit
             // of 8192 by 3883 bytes.
             fixtures::FileSizeLimit limit(8192);
             saveExportFile(path, text);
         },
         kCauseDiskFull},
        {"full disk",
         [](const QString& path, const QString& text) {
             fixtures::InjectedFault fault(IoStep::Write, 1, ENOSPC);
             saveExportFile(path, text);
         },
         kCauseDiskFull},
        {"failing sync",
         [](const QString& path, const QString& text) {
             // Here the failure comes from the sync and not from a write; the export must still
             // count as failed and leave the earlier file in place.
             fixtures::InjectedFault fault(IoStep::Sync, 1, EIO);
             saveExportFile(path, text);
         },
         kCauseHardIO},
    };
    const QString text(12075, QLatin1Char('x'));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fixtures::TempDir dir;
        fixtures::writeFile(dir.file("out.txt"), "earlier");
        // Caught by hand, since the cause inside the exception has to be compared as well as its
        // type.
        try {
            c.save(dir.file("out.txt"), text);
            ADD_FAILURE() << "no failure";
        } catch (const FileError& e) {
            EXPECT_EQ(e.m_cause, c.cause) << e.what();
        }
        EXPECT_EQ(fixtures::readFile(dir.file("out.txt")), QByteArray("earlier"));
        // Hidden entries are listed too, so a temporary file left under a dot name would be
        // noticed.
        EXPECT_EQ(
            QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
            QStringList{QStringLiteral("out.txt")});
    }
}

} // namespace
