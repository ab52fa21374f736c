// SPDX-License-Identifier: GPL-3.0-or-later
// Files whose ID3v2 tag header declares a size that runs past the tag's frames and
// padding, as broken taggers leave them: what a write, a write that outgrows the tag and
// Remove Tags report, and that the audio and the ID3v1 tag survive byte for byte.
#include "core/base/FileError.h"
#include "core/tags/Id3v2Access.h"
#include "core/tags/Id3v2Header.h"
#include "core/tags/Id3v2SizeCheck.h"
#include "support/CliCapture.h"
#include "support/Fixtures.h"
#include "support/Id3v2Fixtures.h"
#include "support/Mp3Sample.h"

#include <gtest/gtest.h>

namespace {

using fixtures::readFile;
using fixtures::withDeclaredLength;
using fixtures::writeFile;

// Runs write and remove on one small MP3 while varying the length its tag header declares, and
// checks the printed lines and the bytes left on disk. An Operation picks both the command's
// arguments and the status line expected of it, and a Workspace holds the file and the settings
// path of one run. The second test follows the warning in the listing until a write has cleared
// it. These constants are initialized from top to bottom, so kFile must stay below the three parts
// it joins.
const QByteArray kTag = fixtures::id3v2Tag(
    3, {fixtures::textFrame("TIT2", "Old title"), fixtures::textFrame("TPE1", "Artist")}, 1000);
const QByteArray kAudio = fixtures::patternedAudio(5);
const QByteArray kV1 = fixtures::id3v1Tag({.title = "Old title"});
const QByteArray kFile = kTag + kAudio + kV1;
// Offset of the first audio byte. The declared lengths below are given relative to it and count
// from the start of the file, header included.
const qint64 kTagEnd = kTag.size();

QStringList lines(const CliResult& r) {
    return r.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// dir has to stay the first member, because the initializers of the two paths use it.
struct Workspace {
    fixtures::TempDir dir;
    QString settings = dir.file("brl.ini");
    QString path = dir.file("music/a.mp3");

    CliResult run(QStringList args) const {
        // Index 1 is just behind the command's name: "remove --v2" becomes "remove --settings",
        // the settings path, "--v2" and, last, the file.
        args.insert(1, QStringLiteral("--settings"));
        args.insert(2, settings);
        args.append(path);
        return runCliCaptured(args);
    }
};

enum class Operation { Write, Grow, Remove };

// For both writes the title must stay the last argument, since the test reads it back with last().
QStringList arguments(Operation op) {
    switch (op) {
    case Operation::Write:
        return {"write", "--v2", "--title", "New"};
    case Operation::Grow:
        // Longer than the tag's frames and padding: the tag must move the audio.
        return {"write", "--v2", "--title", QString(3000, QLatin1Char('n'))};
    case Operation::Remove:
        break;
    }
    return {"remove", "--v2"};
}

QString statusLine(Operation op, bool done) {
    const QString name = op == Operation::Remove ? QStringLiteral("Removed All Tags")
                                                 : QStringLiteral("Mass Tagged");
    return done ? QStringLiteral("Status: %1 1 of 1 Files").arg(name)
                : QStringLiteral("Status: %1 0 of 1 Files - none succeeded").arg(name);
}

TEST(CliDeclaredSize, AWriteOrRemovalKeepsTheAudioAndReportsWhatItDid) {
    const QString pastEnd = QStringLiteral("past the end of the file");
    // A v2.4 frame size that is no syncsafe number, and a size into the ID3v1 tag.
    QByteArray unclear = kTag + kV1;
    unclear[3] = 4;
    // The first frame follows the 10-byte header and opens with a four-byte ID, so offset 16 is
    // the third byte of its size. A syncsafe byte has its top bit clear, which 0x80 breaks.
    unclear[10 + 6] = char(0x80);
    // There is no audio in this file, so the ID3v1 tag starts at kTagEnd and the declared size
    // ends two bytes into it.
    unclear = withDeclaredLength(unclear, kTagEnd + 2);
    struct Case {
        const char* what;
        QByteArray file;
    };
    // An ID3v1 tag fills the last 128 bytes, so a length of size() - 126 also ends two bytes into
    // it.
    const Case cases[] = {
        {"inside the tag", withDeclaredLength(kFile, kTagEnd - 300)},
        {"at the padding's end", kFile},
        {"one byte into the first frame", withDeclaredLength(kFile, kTagEnd + 1)},
        {"deep into the audio", withDeclaredLength(kFile, kTagEnd + 1500)},
        {"into the ID3v1 tag", withDeclaredLength(kFile, kFile.size() - 126)},
        {"past the end of the file", withDeclaredLength(kFile, kFile.size() + 200)},
        {"into the ID3v1 tag, frames that cannot be walked", unclear},
    };
    for (const Operation op : {Operation::Write, Operation::Grow, Operation::Remove}) {
        for (const Case& c : cases) {
            // The cut to 30 characters keeps the 3000-letter title of Grow out of the trace.
            SCOPED_TRACE(arguments(op).join(u' ').left(30).toStdString() + ": " + c.what);
            Workspace ws;
            writeFile(ws.path, c.file);
            const CliResult r = ws.run(arguments(op));
            const QByteArray after = readFile(ws.path);

            if (c.file == unclear) {
                const QString why =
                    unclearId3v2SizeText() + (op == Operation::Remove
                                                  ? QStringLiteral(" Nothing was removed.")
                                                  : QStringLiteral(" Nothing was written."));
                EXPECT_EQ(lines(r),
                          QStringList({"ERROR: " + why + " " + ws.path, statusLine(op, false)}));
                EXPECT_EQ(after, c.file);
                continue;
            }
            if (QString::fromUtf8(c.what) == pastEnd) {
                // The removal names the damaged tag, while a write reports the end of the file as
                // its cause. Either way the file keeps its bytes.
                const QString why =
                    op == Operation::Remove
                        ? damagedId3v2Text() + QStringLiteral(" Nothing was removed.")
                        : FileError::causeText(kCauseEndOfFile);
                EXPECT_EQ(lines(r),
                          QStringList({"ERROR: " + why + " " + ws.path, statusLine(op, false)}));
                EXPECT_EQ(r.code, 1);
                EXPECT_EQ(after, c.file);
                continue;
            }
            EXPECT_EQ(lines(r), QStringList({"OK " + ws.path, statusLine(op, true)}));
            EXPECT_EQ(r.code, 0);
            if (op == Operation::Remove) {
                EXPECT_EQ(after, kAudio + kV1);
                continue;
            }
            // The audio and the ID3v1 tag follow the new tag unchanged, and the new tag's
            // header tells its own size.
            if (!after.endsWith(kAudio + kV1)) {
                // This does not abort the test, so the other cases still run. The lengths computed
                // below would mean nothing with a wrong tail.
                ADD_FAILURE() << "the audio or the ID3v1 tag changed";
                continue;
            }
            // The size of everything before the audio. The new tag may end short of that, but then
            // the gap must be all zeros.
            const qint64 lead = after.size() - kAudio.size() - kV1.size();
            EXPECT_LE(fixtures::tagLength(after), lead);
            EXPECT_EQ(after.mid(fixtures::tagLength(after), lead - fixtures::tagLength(after)),
                      QByteArray(lead - fixtures::tagLength(after), '\0'));
            const Id3v2Record v2 = readId3v2Record(ws.path);
            EXPECT_EQ(v2.title, arguments(op).last());
            EXPECT_EQ(v2.artist, QStringLiteral("Artist"));
        }
    }
}

TEST(CliDeclaredSize, TheListWarnsOfTheSizeUntilAWriteSetsItRight) {
    Workspace ws;
    writeFile(ws.path, withDeclaredLength(kFile, kTagEnd + 1500));
    const QStringList list = {"list", "--v2", "--columns", "HeaderPosition,Status",
                              ws.dir.file("music")};
    const QString position = QStringLiteral("\"%1 bytes\"\t").arg(kTagEnd);
    // A warning is no failure: the listing succeeds.
    const CliResult before = runCliCaptured(list);
    EXPECT_EQ(before.code, 0);
    EXPECT_EQ(lines(before).value(1), position + "\"WARNING: " + id3v2SizeRunsOnText() + "\"\r");

    ASSERT_EQ(ws.run(arguments(Operation::Write)).code, 0);
    EXPECT_EQ(lines(runCliCaptured(list)).value(1), position + "\"OK\"\r");
}

} // namespace
