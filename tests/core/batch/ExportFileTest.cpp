/*
 * Saves export text into a temporary folder and reads the bytes back, covering the name check, the
 * replacing of an older file and paths that cannot be written.
 */
#include "core/batch/ExportFile.h"

#include "core/base/FileError.h"
#include "support/Fixtures.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

TEST(ExportFile, WritesUtf8OnlyForTxtNames) {
    fixtures::TempDir dir;
    const QString text = QStringLiteral("\"FileName\"\t\"Title\"\r\n\"Björk.mp3\"\t\"Jóga\"\r\n");
    // The ending is matched without regard to case. Equality with toUtf8() also means that no byte
    // order mark is written.
    EXPECT_EQ(saveExportFile(dir.file("list.TXT"), text), ExportSaveResult::Written);
    EXPECT_EQ(fixtures::readFile(dir.file("list.TXT")), text.toUtf8());

    EXPECT_EQ(saveExportFile(dir.file("list.csv"), text), ExportSaveResult::NotTxt);
    EXPECT_FALSE(QFile::exists(dir.file("list.csv")));
}

TEST(ExportFile, ReplacesAnEarlierFileWhole) {
    fixtures::TempDir dir;
    // The new text has 5 bytes; writing over the old file without truncating it would leave 4995
    // of the x bytes behind.
    fixtures::writeFile(dir.file("out.txt"), QByteArray(5000, 'x'));
    saveExportFile(dir.file("out.txt"), QStringLiteral("\"A\"\r\n"));
    EXPECT_EQ(fixtures::readFile(dir.file("out.txt")), QByteArray("\"A\"\r\n"));
}

TEST(ExportFile, UnwritablePlaceThrowsAndLeavesNothing) {
    fixtures::TempDir dir;
    fixtures::writeFile(dir.file("plain"), "not a folder");
    EXPECT_THROW(saveExportFile(dir.file("plain/out.txt"), QStringLiteral("x")), FileError);
    EXPECT_THROW(saveExportFile(dir.file("missing/out.txt"), QStringLiteral("x")), FileError);
    EXPECT_EQ(fixtures::readFile(dir.file("plain")), QByteArray("not a folder"));
}

} // namespace
