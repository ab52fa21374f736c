// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/CliCommand.h"
#include "core/batch/UndoJournal.h"
#include "core/text/CodePage.h"
#include "support/CliCapture.h"
#include "support/Fixtures.h"
#include "support/FolderSnapshot.h"
#include "support/Id3v2Fixtures.h"
#include "support/Mp3Sample.h"

#include <QDir>
#include <gtest/gtest.h>
#include <optional>

// quorvel-cli fix-encoding and the ID3v1 code page of the commands, on files whose texts
// were written in other code pages than their tags say.
namespace {

using namespace fixtures;

// A text frame marked Latin-1 that holds the bytes of `text` in `codePage`.
RawFrame latin1Frame(const QByteArray& id, const QString& text, const char* codePage) {
    return RawFrame{id,
                    QByteArray(1, '\0') + codepage::encode(text, QString::fromLatin1(codePage))};
}

QByteArray cp1251(const QString& text) {
    return codepage::encode(text, QStringLiteral("windows-1251"));
}

std::optional<RawFrame> frameNamed(const QList<RawFrame>& frames, const QByteArray& id) {
    for (const RawFrame& frame : frames) {
        if (frame.id == id)
            return frame;
    }
    return std::nullopt;
}

QList<QByteArray> framesBut(const QByteArray& file, const QList<QByteArray>& ids) {
    QList<QByteArray> kept;
    for (const RawFrame& frame : tagFrames(file)) {
        if (!ids.contains(frame.id))
            kept.append(frame.id + ':' + frame.body);
    }
    return kept;
}

class FixEncodingCli : public ::testing::Test {
protected:
    void SetUp() override {
        QDir().mkpath(music());
        setUndoJournalFolder(m_dir.file(QStringLiteral("journal")));
        m_audio = patternedAudio(4);
        // ID3v2.3: a Cyrillic title and a Western artist in Latin-1 frames, an album of
        // UTF-8 encoded twice in UTF-16, a Western comment, a picture; an ID3v1 tag in
        // Windows-1251 behind the audio.
        writeFile(cyrillic(),
                  id3v2Tag(3,
                           {latin1Frame("TIT2", u"Кукушка"_qs, "windows-1251"),
                            textFrame("TPE1", u"Mötley Crüe"_qs),
                            textFrame("TALB", u"BjÃ¶rk"_qs, Enc::Utf16),
                            commentFrame({}, u"Café del Mar"_qs), pictureFrame(3, fakePng())},
                           64) +
                      m_audio +
                      id3v1Tag({.title = cp1251(u"Кино"_qs), .artist = cp1251(u"Виктор Цой"_qs)}));
        // ID3v2.4: a Japanese title in a Latin-1 frame.
        writeFile(japanese(), id3v2Tag(4, {latin1Frame("TIT2", u"さくら"_qs, "Shift_JIS"),
                                           textFrame("TPE1", u"Artist"_qs)}) +
                                  m_audio);
        // Real Western text only: nothing to repair.
        writeFile(western(), id3v2Tag(3, {textFrame("TIT2", u"Déjà vu"_qs),
                                          textFrame("TPE1", u"Señor Niño"_qs),
                                          textFrame("TALB", u"Françoise"_qs)}) +
                                 m_audio);
    }
    void TearDown() override { setUndoJournalFolder(QString()); }

    QString music() const { return m_dir.file(QStringLiteral("music")); }
    QString cyrillic() const { return music() + QStringLiteral("/01 cyrillic.mp3"); }
    QString japanese() const { return music() + QStringLiteral("/02 japanese.mp3"); }
    QString western() const { return music() + QStringLiteral("/03 western.mp3"); }
    QString settings() const { return m_dir.file(QStringLiteral("brl.ini")); }

    CliResult run(QStringList args, const QString& path = {}) const {
        args << QStringLiteral("--settings") << settings() << (path.isEmpty() ? music() : path);
        return runCliCaptured(args);
    }

    TempDir m_dir;
    QByteArray m_audio;
};

TEST_F(FixEncodingCli, DryRunShowsEachFieldAndChangesNothing) {
    const FolderSnapshot before = snapshotFolder(music());
    const CliResult r = run({"fix-encoding", "--dry-run"});
    EXPECT_EQ(r.code, kExitOk) << r.err.toStdString();
    EXPECT_EQ(snapshotFolder(music()), before);
    const QString out = r.out;
    EXPECT_TRUE(out.contains(cyrillic() + u"\n  TIT2: Êóêóøêà -> Кукушка (windows-1251)\n"_qs))
        << out.toStdString();
    EXPECT_TRUE(out.contains(u"  TALB: BjÃ¶rk -> Björk (UTF-8)\n"_qs)) << out.toStdString();
    EXPECT_TRUE(out.contains(u"  ID3v1 title: Êèíî -> Кино (windows-1251; ID3v1 stays as it is: "
                             "read it with --v1-codepage windows-1251)"_qs))
        << out.toStdString();
    EXPECT_TRUE(out.contains(japanese() + u"\n  TIT2: "_qs)) << out.toStdString();
    EXPECT_TRUE(out.contains(u" -> さくら (Shift_JIS)\n"_qs)) << out.toStdString();
    // Western text is never offered, and a file with nothing to repair is not named.
    EXPECT_FALSE(out.contains(u"TPE1"_qs)) << out.toStdString();
    EXPECT_FALSE(out.contains(u"COMM"_qs)) << out.toStdString();
    EXPECT_FALSE(out.contains(western())) << out.toStdString();
}

TEST_F(FixEncodingCli, RepairRewritesOnlyFlaggedFramesAndUndoRestoresEveryByte) {
    const FolderSnapshot before = snapshotFolder(music());
    const QByteArray cyrillicBefore = readFile(cyrillic());
    const QByteArray japaneseBefore = readFile(japanese());

    const CliResult r = run({"fix-encoding"});
    ASSERT_EQ(r.code, kExitOk) << r.err.toStdString();
    EXPECT_TRUE(r.out.contains(u"OK "_qs + cyrillic() + u"\n  TIT2: Êóêóøêà -> Кукушка"_qs))
        << r.out.toStdString();

    // v2.3: the flagged frames are UTF-16 now; every other frame keeps its bytes, and so do
    // the audio and the ID3v1 tag behind it.
    const QByteArray cyrillicAfter = readFile(cyrillic());
    const QList<RawFrame> frames = tagFrames(cyrillicAfter);
    const std::optional<RawFrame> title = frameNamed(frames, "TIT2");
    ASSERT_TRUE(title);
    EXPECT_EQ(frameEncoding(*title), Enc::Utf16);
    EXPECT_EQ(frameText(*title), u"Кукушка"_qs);
    const std::optional<RawFrame> album = frameNamed(frames, "TALB");
    ASSERT_TRUE(album);
    EXPECT_EQ(frameText(*album), u"Björk"_qs);
    EXPECT_EQ(framesBut(cyrillicAfter, {"TIT2", "TALB"}),
              framesBut(cyrillicBefore, {"TIT2", "TALB"}));
    EXPECT_EQ(cyrillicAfter.mid(tagLength(cyrillicAfter)),
              cyrillicBefore.mid(tagLength(cyrillicBefore)));

    // v2.4: UTF-8.
    const QByteArray japaneseAfter = readFile(japanese());
    const std::optional<RawFrame> japaneseTitle = frameNamed(tagFrames(japaneseAfter), "TIT2");
    ASSERT_TRUE(japaneseTitle);
    EXPECT_EQ(frameEncoding(*japaneseTitle), Enc::Utf8);
    EXPECT_EQ(frameText(*japaneseTitle), u"さくら"_qs);
    EXPECT_EQ(framesBut(japaneseAfter, {"TIT2"}), framesBut(japaneseBefore, {"TIT2"}));
    EXPECT_EQ(japaneseAfter.mid(tagLength(japaneseAfter)),
              japaneseBefore.mid(tagLength(japaneseBefore)));

    EXPECT_EQ(readFile(western()), before.value(u"03 western.mp3"_qs));

    // A second run finds nothing more.
    const CliResult again = run({"fix-encoding", "--dry-run"});
    EXPECT_FALSE(again.out.contains(u"TIT2"_qs)) << again.out.toStdString();

    const CliResult undo = runCliCaptured({"undo"});
    EXPECT_EQ(undo.code, kExitOk) << undo.err.toStdString();
    EXPECT_EQ(snapshotFolder(music()), before);
}

TEST_F(FixEncodingCli, FromForcesTheCodePage) {
    // KOI8-R bytes read as Windows-1251 are Cyrillic too, but not what was meant: forced,
    // the frame is read as asked.
    writeFile(cyrillic(), id3v2Tag(3, {latin1Frame("TIT2", u"Ночь"_qs, "KOI8-R")}) + m_audio);
    const CliResult r = run({"fix-encoding", "--from", "KOI8-r"}, cyrillic());
    ASSERT_EQ(r.code, kExitOk) << r.err.toStdString();
    EXPECT_TRUE(r.out.contains(u"-> Ночь (KOI8-R)"_qs)) << r.out.toStdString();
    EXPECT_EQ(frameText(*frameNamed(tagFrames(readFile(cyrillic())), "TIT2")), u"Ночь"_qs);

    const QByteArray unchanged = readFile(western());
    const CliResult bad = run({"fix-encoding", "--from", "no-such-page"}, western());
    EXPECT_EQ(bad.code, kExitUsage);
    EXPECT_TRUE(bad.err.contains(u"'no-such-page' is not a code page"_qs)) << bad.err.toStdString();
    EXPECT_EQ(readFile(western()), unchanged);
}

TEST_F(FixEncodingCli, Id3v1CodePageReadsWritesAndCopies) {
    // Listed in its code page.
    const CliResult listed = runCliCaptured(
        {"list", "--v1-codepage", "Windows-1251", "--columns", "FileName,Title,Artist", music()});
    EXPECT_EQ(listed.code, kExitOk) << listed.err.toStdString();
    EXPECT_TRUE(listed.out.contains(u"Кино"_qs)) << listed.out.toStdString();
    EXPECT_TRUE(listed.out.contains(u"Виктор Цой"_qs)) << listed.out.toStdString();
    const CliResult western1252 = runCliCaptured({"list", "--columns", "Title", music()});
    EXPECT_TRUE(western1252.out.contains(u"Êèíî"_qs)) << western1252.out.toStdString();
    EXPECT_EQ(runCliCaptured({"list", "--v1-codepage", "nonsense", music()}).code, kExitUsage);

    // Copied into Unicode ID3v2 frames.
    const CliResult copied =
        run({"copy", "--v1-to-v2", "--fields", "title,artist", "--v1-codepage", "windows-1251"},
            cyrillic());
    ASSERT_EQ(copied.code, kExitOk) << copied.err.toStdString();
    const QList<RawFrame> frames = tagFrames(readFile(cyrillic()));
    EXPECT_EQ(frameText(*frameNamed(frames, "TIT2")), u"Кино"_qs);
    EXPECT_EQ(frameEncoding(*frameNamed(frames, "TIT2")), Enc::Utf16);
    EXPECT_EQ(frameText(*frameNamed(frames, "TPE1")), u"Виктор Цой"_qs);

    // Written in its code page, cut to the field by bytes; the settings file's key is
    // the default.
    writeFile(settings(), "[Preferences]\r\nv1codepage=koi8-r\r\n");
    ASSERT_EQ(run({"write", "--v1", "--album", u"Группа крови"_qs}, western()).code, kExitOk);
    const QByteArray tail = readFile(western()).right(128);
    EXPECT_EQ(tail.mid(63, 12), codepage::encode(u"Группа крови"_qs, u"KOI8-R"_qs));
    const CliResult shown =
        run({"export", "-o", m_dir.file(u"out.txt"_qs), "--columns", "Album"}, western());
    ASSERT_EQ(shown.code, kExitOk) << shown.err.toStdString();
    EXPECT_TRUE(
        QString::fromUtf8(readFile(m_dir.file(u"out.txt"_qs))).contains(u"Группа крови"_qs));

    // Commands without the option read the key too: names built from the ID3v1 list.
    writeFile(settings(), "[Preferences]\r\nv1codepage=windows-1251\r\n");
    const CliResult renamed =
        run({"rename", "--v1", "--dry-run", "--format", "<Title> - <Artist>"}, cyrillic());
    EXPECT_TRUE(renamed.out.contains(u"Кино - Виктор Цой.mp3"_qs)) << renamed.out.toStdString();
}

} // namespace
