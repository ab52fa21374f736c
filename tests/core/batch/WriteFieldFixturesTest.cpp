// SPDX-License-Identifier: GPL-3.0-or-later
// The writer fuzz target's findings and a few hand-made damaged files: a field written
// into each, and what a write reported as done must have kept (FieldWriteCheck).
#include "FieldWriteCheck.h"
#include "support/Fixtures.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

TEST(WriteFieldFixtures, SuccessfulWritesKeepTheAudioAndAppendedTags) {
    const QDir folder(QStringLiteral(QUORVEL_WRITE_FIELD_FIXTURES));
    const QStringList names = folder.entryList(QDir::Files, QDir::Name);
    ASSERT_FALSE(names.isEmpty());
    fixtures::TempDir dir;
    for (const QString& name : names) {
        SCOPED_TRACE(name.toStdString());
        QFile input(folder.filePath(name));
        ASSERT_TRUE(input.open(QIODevice::ReadOnly));
        const FieldWriteCase write = FieldWriteCase::fromInput(input.readAll());
        EXPECT_EQ(checkFieldWrite(dir.file(QStringLiteral("f.mp3")), write), QString());
    }
}

} // namespace
