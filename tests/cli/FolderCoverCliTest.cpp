// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/CliCommand.h"
#include "core/batch/FolderCovers.h"
#include "core/batch/UndoJournal.h"
#include "core/io/PathCodec.h"
#include "core/tags/Id3v2Access.h"
#include "support/CliCapture.h"
#include "support/Fixtures.h"
#include "support/FolderSnapshot.h"
#include "support/Id3v2Fixtures.h"

#include <QDir>
#include <QFile>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Tests how a folder's cover picture is found, embedded into the MP3 files beside it and extracted
// from them. The lookup is called directly, while embedding and extracting go through the picture
// command on a temporary music tree. Snapshots of that tree, taken before a batch and after its
// undo, show that nothing else was touched. The pictures are a fake image start plus filler, so
// their length alone tells them apart.
QByteArray jpegOf(int size) {
    return fixtures::fakeJpeg() + QByteArray(size, 'j');
}
QByteArray pngOf(int size) {
    return fixtures::fakePng() + QByteArray(size, 'p');
}

// The journal folder is set by a free function and so outlives the fixture. It is pointed into the
// temporary folder for each test, which lets a plain "undo" find the batch just run, and reset
// afterwards.
class FolderCoverCli : public ::testing::Test {
protected:
    void SetUp() override { setUndoJournalFolder(m_dir.file(QStringLiteral("journal"))); }
    void TearDown() override { setUndoJournalFolder(QString()); }

    QString root() const { return m_dir.file(QStringLiteral("music")); }
    QString at(const QString& name) const { return root() + u'/' + name; }

    // Without a cover the tag gets no picture frame at all. The frame says image/jpeg whatever the
    // data is, so a PNG passed in here is mislabelled.
    void addMp3(const QString& name, const QByteArray& cover = {}) {
        QList<fixtures::RawFrame> frames = {fixtures::textFrame("TIT2", name)};
        if (!cover.isEmpty())
            frames.append(fixtures::pictureFrame(3, cover, "image/jpeg"));
        fixtures::writeFile(at(name), fixtures::id3v2Tag(3, frames) + fixtures::mpegFrames(3));
    }

    CliResult run(const QString& how) const {
        return runCliCaptured(
            {"picture", how, "-r", "--settings", m_dir.file(QStringLiteral("brl.ini")), root()});
    }

    fixtures::TempDir m_dir;
};

TEST_F(FolderCoverCli, FindsTheCoverBesideTheFiles) {
    struct Case {
        const char* name;
        QList<QPair<QString, QByteArray>> pictures;
        const char* found; // none: nullptr
    };
    // A known name beats size: Folder.jpg wins over the much larger big.png. Among the names,
    // cover goes before front. Size decides only when no name fits, as with 50 filler bytes
    // against 10.
    const Case cases[] = {
        {"named in any case",
         {{"big.png", pngOf(900)}, {"Folder.jpg", jpegOf(5)}, {"FRONT.PNG", pngOf(5)}},
         "Folder.jpg"},
        {"cover first", {{"front.jpeg", jpegOf(1)}, {"cover.png", pngOf(1)}}, "cover.png"},
        {"else the largest", {{"scan1.png", pngOf(10)}, {"scan2.jpg", jpegOf(50)}}, "scan2.jpg"},
        {"no image", {{"notes.txt", "text"}}, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A folder for each case, since pictures left from the one before would join the choice.
        fixtures::TempDir folder;
        for (const auto& [name, data] : c.pictures)
            fixtures::writeFile(folder.file(name), data);
        const std::optional<QString> found = folderCoverFile(folder.path());
        if (c.found)
            EXPECT_EQ(found, folder.file(QLatin1String(c.found)));
        else
            EXPECT_EQ(found, std::nullopt);
    }
}

// Names that are not UTF-8, of the folder and of the pictures in it.
TEST_F(FolderCoverCli, FindsTheCoverInAFolderOfRawNames) {
    const QByteArray folder = QFile::encodeName(m_dir.path()) + "/caf\xE9";
    // The POSIX calls take the name's bytes as they are, with no conversion from QString that
    // could alter them.
    ASSERT_EQ(::mkdir(folder.constData(), 0755), 0);
    for (const QByteArray& name : {QByteArray("scan\xFF.png"), QByteArray("front\xFF.jpg")}) {
        const int fd = ::open((folder + '/' + name).constData(), O_WRONLY | O_CREAT, 0644);
        ASSERT_GE(fd, 0);
        // The extra byte keeps "front\xFF" from counting as the name front, so size decides and
        // the scan, with 90 filler bytes, must win.
        const QByteArray data = pngOf(name.startsWith("scan") ? 90 : 10);
        ASSERT_EQ(::write(fd, data.constData(), size_t(data.size())), data.size());
        ::close(fd);
    }
    EXPECT_EQ(folderCoverFile(decodePath(folder)), decodePath(folder + "/scan\xFF.png"));
}

TEST_F(FolderCoverCli, EmbedsEachFoldersCoverAsOneUndoableBatch) {
    addMp3("a/1.mp3", jpegOf(3)); // its old cover is replaced
    addMp3("a/2.mp3");
    fixtures::writeFile(at("a/Cover.JPG"), jpegOf(20));
    addMp3("b/1.mp3");
    fixtures::writeFile(at("b/scan.png"), pngOf(20));
    addMp3("c/1.mp3");
    // The name fits but the content is no image, so this folder must fail rather than embed the
    // text.
    fixtures::writeFile(at("c/cover.jpg"), "not a picture at all");
    addMp3("d/1.mp3");
    const FolderSnapshot original = snapshotFolder(root());

    const CliResult r = run("--from-folder");
    // The failures in c and d set the exit code, yet the files in a and b are still written.
    EXPECT_EQ(r.code, kExitFailures);
    EXPECT_EQ(readId3v2Picture(at("a/1.mp3"), 3)->data, jpegOf(20));
    EXPECT_EQ(readId3v2Picture(at("a/2.mp3"), 3)->data, jpegOf(20));
    EXPECT_EQ(readId3v2Picture(at("b/1.mp3"), 3)->data, pngOf(20));
    // Follows the picture embedded, here a PNG.
    EXPECT_EQ(readId3v2Picture(at("b/1.mp3"), 3)->mimeType, "image/png");
    EXPECT_TRUE(r.out.contains("is no JPEG or PNG image")) << r.out.toStdString();
    EXPECT_TRUE(r.out.contains("There is no cover picture beside the file"));
    EXPECT_EQ(fixtures::readFile(at("c/1.mp3")), original.value("c/1.mp3"));
    EXPECT_EQ(fixtures::readFile(at("d/1.mp3")), original.value("d/1.mp3"));

    EXPECT_EQ(runCliCaptured({"undo"}).code, kExitOk);
    EXPECT_EQ(snapshotFolder(root()), original);
}

TEST_F(FolderCoverCli, ExtractsEachFoldersFrontCoverAndNeverReplacesAFile) {
    addMp3("a/1.mp3");
    // This cover and the next differ in length, so the check below can tell that the first one
    // found was extracted.
    addMp3("a/2.mp3", jpegOf(7));
    addMp3("a/3.mp3", jpegOf(9)); // the folder has its cover from the file before
    addMp3("b/1.mp3", jpegOf(7));
    fixtures::writeFile(at("b/cover.jpg"), "the user's own");
    // PNG data in a frame marked image/jpeg: the extracted file is still expected to be called
    // cover.png.
    addMp3("c/1.mp3", pngOf(7));
    addMp3("d/1.mp3");
    const FolderSnapshot original = snapshotFolder(root());

    const CliResult r = run("--extract");
    EXPECT_EQ(r.code, kExitFailures); // a/1.mp3 and d/1.mp3 have no cover
    EXPECT_EQ(fixtures::readFile(at("a/cover.jpg")), jpegOf(7));
    EXPECT_EQ(fixtures::readFile(at("b/cover.jpg")), "the user's own");
    EXPECT_EQ(fixtures::readFile(at("c/cover.png")), pngOf(7));
    EXPECT_FALSE(QFile::exists(at("d/cover.jpg")));
    EXPECT_TRUE(r.err.contains(at("b/cover.jpg") + " was there already and was kept as it is."))
        << r.err.toStdString();
    EXPECT_TRUE(r.out.contains("The file has no front cover to extract."));

    // The MP3 files are as they were, and nothing else is in the folders.
    FolderSnapshot now = snapshotFolder(root());
    // With the two extracted covers taken out, the rest must equal the tree from before the batch.
    now.remove("a/cover.jpg");
    now.remove("c/cover.png");
    EXPECT_EQ(now, original);

    // Undo takes the files the batch wrote, except one changed since; the user's own
    // cover.jpg stays.
    fixtures::writeFile(at("c/cover.png"), pngOf(8));
    const CliResult undone = runCliCaptured({"undo"});
    EXPECT_EQ(undone.code, kExitFailures);
    EXPECT_TRUE(
        undone.err.contains("Not undone: " + at("c/cover.png") + ": changed since the batch"))
        << undone.err.toStdString();
    // a/cover.jpg is gone again, while c/cover.png stays with its new content, as undo must not
    // discard a later change.
    FolderSnapshot expected = original;
    expected.insert("c/cover.png", pngOf(8));
    EXPECT_EQ(snapshotFolder(root()), expected);
}

TEST_F(FolderCoverCli, TakesOneSourceOfPicture) {
    // Gives the command an existing music folder, so a missing one cannot be the reason for the
    // refusal.
    addMp3("a/1.mp3");
    const QString ini = m_dir.file(QStringLiteral("brl.ini"));
    // The last entry has a single source, but extraction is for the front cover and does not go
    // with another picture type.
    for (const QStringList& args : QList<QStringList>{
             {"picture", "--from-folder", "--extract"},
             {"picture", "--file", ini, "--from-folder"},
             {"picture", "--extract", "--type", "4"},
         }) {
        SCOPED_TRACE(args.join(' ').toStdString());
        EXPECT_EQ(runCliCaptured(args + QStringList{root()}).code, kExitUsage);
    }
}

} // namespace
