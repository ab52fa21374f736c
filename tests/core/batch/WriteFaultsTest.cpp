// SPDX-License-Identifier: GPL-3.0-or-later
// Faults during the write paths: a crash at any step, a kill in the middle of a write, read
// errors, two writers on the same files, files with other names, attributes or owners, and
// files the user may not write.

#include "core/base/FileError.h"
#include "core/batch/TagRemoval.h"
#include "core/io/WriteGroup.h"
#include "core/io/WriteLock.h"
#include "core/tags/FolderLoader.h"
#include "core/tags/Id3v1.h"
#include "core/tags/Id3v2Access.h"
#include "support/CrashChild.h"
#include "support/Fixtures.h"
#include "support/TagFixtures.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <cerrno>
#include <csignal>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <sys/stat.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace {

using fixtures::ChildEnd;
using fixtures::readFile;
using fixtures::TempDir;
using fixtures::writeFile;

using Contents = std::map<QString, QByteArray>;

const QByteArray kAudio = fixtures::mpegFrames(20);

// The padding decides which write path a test takes: with spare bytes a longer title can fit in
// place, with 0 the tag has to grow. A picture size above 0 makes the tag itself large.
QByteArray v2File(const QString& title, int padding, int picture = 0) {
    mp3::Id3v2Tag tag;
    tag.text("TIT2", title);
    if (picture > 0)
        tag.picture(picture);
    return tag.padding(padding).bytes() + kAudio;
}

QStringList entries(const QString& folder) {
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

// Keyed by name, so comparing two results with == checks both which files exist and every byte in
// them.
Contents contentsOf(const QString& folder) {
    Contents contents;
    for (const QString& name : entries(folder))
        contents[name] = readFile(folder + QLatin1Char('/') + name);
    return contents;
}

void put(const QString& folder, const Contents& contents) {
    for (const auto& [name, bytes] : contents)
        writeFile(folder + QLatin1Char('/') + name, bytes);
}

// The next run over the folder: a load, which puts back what an interrupted write left.
void loadAgain(const QString& folder) {
    // The store is thrown away; the load is run only for what it does to the files in the folder.
    TrackStore store;
    loadTracks(store, folder);
}

void link(const QString& from, const QString& to) {
    ASSERT_EQ(::link(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()), 0);
}

// A write that can be repeated: started from the same files it must give the same bytes each time,
// since the crash test compares its later runs with a first, undisturbed one.
struct WriteCase {
    const char* name;
    Contents files;
    std::function<void(const QString& folder)> write;
    const char* linkName = nullptr; // a second name of a.mp3
};

QString in(const QString& folder, const char* name) {
    return folder + QLatin1Char('/') + QLatin1String(name);
}

std::vector<WriteCase> writeCases() {
    const QByteArray v1 = fixtures::id3v1Tag({"Old title", "Old artist", "Old album", "1999"});
    return {
        {"large tag rewritten in place",
         {{"a.mp3", v2File("Alpha", 2048, 360 * 1024)}},
         [](const QString& d) { writeId3v2Field(in(d, "a.mp3"), TagField::Title, "Bravo"); }},
        {"tag that grows",
         {{"a.mp3", v2File("Alpha", 0)}},
         [](const QString& d) {
             // The tag has no padding, so 300 letters in place of "Alpha" cannot fit and the audio
             // behind the tag has to move.
             writeId3v2Field(in(d, "a.mp3"), TagField::Title, QString(300, QLatin1Char('b')));
         }},
        {"growing tag of a file with two names",
         {{"a.mp3", v2File("Alpha", 0)}},
         [](const QString& d) {
             // Here a.mp3 and b.mp3 are one file. Renaming a new file over a.mp3 would leave b.mp3
             // with the old content, so the growth has to reach both names.
             writeId3v2Field(in(d, "a.mp3"), TagField::Title, QString(300, QLatin1Char('b')));
         },
         "b.mp3"},
        {"several ID3v1 fields",
         {{"a.mp3", kAudio + v1}},
         [](const QString& d) {
             id3v1::Id3v1Edit edit;
             edit.setText(TagField::Title, QStringLiteral("New title"));
             edit.setText(TagField::Artist, QStringLiteral("New artist"));
             edit.setText(TagField::Year, QStringLiteral("2024"));
             id3v1::writeFields(in(d, "a.mp3"), edit);
         }},
        {"ID3v1 tag added",
         {{"a.mp3", kAudio}},
         [](const QString& d) {
             id3v1::Id3v1Edit edit;
             edit.setText(TagField::Title, QStringLiteral("New title"));
             id3v1::writeFields(in(d, "a.mp3"), edit);
         }},
        {"ID3v1 tag removed",
         {{"a.mp3", kAudio + v1}},
         [](const QString& d) { id3v1::removeTag(in(d, "a.mp3")); }},
        {"ID3v2 tag removed",
         {{"a.mp3", v2File("Alpha", 100)}},
         [](const QString& d) { cutLeadingBytes(in(d, "a.mp3")); }},
        {"foreign tags removed",
         {{"a.mp3", kAudio + fixtures::apeTag(2000, "x", true) + v1}},
         [](const QString& d) { removeNonId3Tags(in(d, "a.mp3")); }},
        {"group of files, in place and growing",
         {{"a.mp3", v2File("Alpha", 2048)}, {"b.mp3", v2File("Alpha", 0)}, {"c.mp3", kAudio + v1}},
         [](const QString& d) {
             // The write calls below are not handed the group; it only has to be alive while they
             // run. What became of their files comes back from commit, so the errors are looked at
             // there.
             WriteGroup group;
             writeId3v2Field(in(d, "a.mp3"), TagField::Artist, "Artist");
             writeId3v2Field(in(d, "b.mp3"), TagField::Artist, QString(200, QLatin1Char('x')));
             id3v1::Id3v1Edit edit;
             edit.setText(TagField::Album, QStringLiteral("New album"));
             id3v1::writeFields(in(d, "c.mp3"), edit);
             // commit reports a failure in its results, so it is turned into an exception here to
             // make this case fail as the single writes do.
             for (const ReplacementResult& r : group.commit()) {
                 if (r.error != 0)
                     throw FileError::fromErrno(r.error, r.target);
             }
         }},
    };
}

void setUp(const QString& folder, const WriteCase& c) {
    // Clearing the folder first removes leftovers of the previous step and also parts linked
    // names: with b.mp3 still there, link would fail, and writing a.mp3 would change b.mp3 as
    // well.
    for (const QString& name : entries(folder))
        QFile::remove(folder + QLatin1Char('/') + name);
    put(folder, c.files);
    if (c.linkName)
        link(in(folder, "a.mp3"), in(folder, c.linkName));
}

// Ends the writer before each of its steps in turn, then loads the folder again: every
// file is then old or new and whole, and nothing else is left in the folder.
TEST(WriteFaults, ACrashAtAnyStepLeavesEachFileOldOrNew) {
    TempDir dir;
    for (const WriteCase& c : writeCases()) {
        SCOPED_TRACE(c.name);
        setUp(dir.path(), c);
        const Contents old = contentsOf(dir.path());
        // An undisturbed run gives the reference for "new"; the folder is set up afresh before
        // every crash.
        c.write(dir.path());
        const Contents done = contentsOf(dir.path());
        // If the write changed nothing, old and new would be equal and the checks below would
        // prove little.
        ASSERT_NE(done, old);
        const QStringList doneNames = entries(dir.path());
        int crashes = 0;
        bool sawMix = false;
        // The loop normally ends when the child gets through all its steps; 500 only keeps a
        // writer that never finishes from running on for good.
        for (int step = 1; step < 500; ++step) {
            setUp(dir.path(), c);
            const ChildEnd end = fixtures::runUntilStep(step, [&] { c.write(dir.path()); });
            ASSERT_NE(end, ChildEnd::Failed) << "step " << step;
            loadAgain(dir.path());
            const Contents now = contentsOf(dir.path());
            // Comparing the names first also protects the lookups below, because at() throws for a
            // name that is not in the map.
            ASSERT_EQ(entries(dir.path()), doneNames) << "step " << step;
            for (const auto& [name, bytes] : now) {
                EXPECT_TRUE(bytes == old.at(name) || bytes == done.at(name))
                    << name.toStdString() << " is a mix after a crash at step " << step;
            }
            // A mix here concerns the folder as a whole: each file is whole, but, say, a.mp3 is
            // new while b.mp3 is still old.
            sawMix = sawMix || (now != old && now != done);
            if (end == ChildEnd::Finished) {
                EXPECT_EQ(now, done);
                break;
            }
            ++crashes;
        }
        // A write that finished at once would pass the loop without a single crash, so at least
        // three are asked for.
        EXPECT_GT(crashes, 2);
        // Only a group of several files may stop halfway. The case with two names counts as one
        // file here, so a.mp3 new beside b.mp3 old would fail it.
        if (c.files.size() == 1) {
            EXPECT_FALSE(sawMix);
        }
    }
}

// A real kill in the middle of rewriting a large tag in place (the kernel stops a large
// write between pages) must not leave the front of the tag new and the rest old.
TEST(WriteFaults, AKillDuringALargeInPlaceRewriteLeavesTheTagWhole) {
    TempDir dir;
    const QString path = dir.file("a.mp3");
    const QByteArray alpha = v2File("Alpha", 2048, 360 * 1024);
    writeFile(path, alpha);
    // The expected new content is made by the writer itself, from the same start as the trials.
    writeId3v2Field(path, TagField::Title, "Bravo");
    const QByteArray bravo = readFile(path);
    for (int trial = 0; trial < 24; ++trial) {
        writeFile(path, alpha);
        const pid_t pid = ::fork();
        // The child never leaves this loop and so never returns into the test; only the kill ends
        // it. It starts from "Alpha", so round 0 writes "Bravo", round 1 "Alpha" again, and each
        // round really changes the title.
        if (pid == 0) {
            for (int i = 0;; ++i)
                writeId3v2Field(path, TagField::Title, i % 2 ? "Alpha" : "Bravo");
        }
        ::usleep(useconds_t(QRandomGenerator::global()->bounded(500, 20000)));
        ::kill(pid, SIGKILL);
        ::waitpid(pid, nullptr, 0);
        // The child has been waited for by now, so nothing writes any more while the load repairs
        // the folder.
        loadAgain(dir.path());
        const QByteArray now = readFile(path);
        ASSERT_TRUE(now == alpha || now == bravo) << "torn after a kill in trial " << trial;
        ASSERT_EQ(entries(dir.path()), QStringList{"a.mp3"});
    }
}

struct ReadCase {
    const char* name;
    QByteArray file;
    std::function<void(const QString& path)> write;
};

// An I/O error on any read of a write fails the write with that cause and leaves the file
// as it was.
TEST(WriteFaults, AReadErrorFailsTheWrite) {
    const QByteArray v1 = fixtures::id3v1Tag({"Old title"});
    const ReadCase cases[] = {
        {"field in place", v2File("Alpha", 2048),
         [](const QString& p) { writeId3v2Field(p, TagField::Title, "Bravo"); }},
        {"growing field", v2File("Alpha", 0),
         [](const QString& p) { writeId3v2Field(p, TagField::Title, QString(300, 'b')); }},
        {"ID3v1 fields", kAudio + v1,
         [](const QString& p) {
             id3v1::Id3v1Edit edit;
             edit.setText(TagField::Title, QStringLiteral("New"));
             id3v1::writeFields(p, edit);
         }},
        {"remove ID3v2", v2File("Alpha", 100), [](const QString& p) { cutLeadingBytes(p); }},
        {"remove foreign tags", kAudio + fixtures::apeTag(2000, "x", true) + v1,
         [](const QString& p) { removeNonId3Tags(p); }},
        {"lyrics", v2File("Alpha", 0), [](const QString& p) { writeId3v2Lyrics(p, "La la"); }},
    };
    TempDir dir;
    const QString path = dir.file("a.mp3");
    for (const ReadCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Fails the first read, then the second, and so on, until a write makes fewer than n
        // reads. With five reads, n = 1 to 5 must throw and n = 6 goes through with the fault
        // unused, which ends the loop.
        for (int n = 1;; ++n) {
            SCOPED_TRACE(n);
            writeFile(path, c.file);
            fixtures::InjectedFault fault(IoStep::Read, n, EIO);
            try {
                c.write(path);
            } catch (const FileError& e) {
                // The fault must have been met; a FileError for some other reason would otherwise
                // pass as the expected one.
                ASSERT_TRUE(fault.fired()) << e.what();
                EXPECT_EQ(e.m_cause, kCauseHardIO);
                EXPECT_EQ(readFile(path), c.file);
                EXPECT_EQ(entries(dir.path()), QStringList{"a.mp3"});
                continue;
            }
            // No exception was thrown, so the fault must not have been met: if it was, the write
            // swallowed a read error.
            ASSERT_FALSE(fault.fired()) << "a write reported success after a read error";
            // n is one more than the number of reads, so n = 3 stands for two reads, the least
            // accepted.
            EXPECT_GT(n, 2) << "the write read less than twice";
            break;
        }
    }
}

// Two processes writing different fields to the same files, in opposite orders and in
// groups, both succeed for every file and neither edit is lost.
TEST(WriteFaults, TwoWritersOnTheSameFilesLoseNoEdit) {
    TempDir dir;
    constexpr int kFiles = 40;
    QStringList paths;
    for (int i = 0; i < kFiles; ++i) {
        paths.append(dir.file(QStringLiteral("%1.mp3").arg(i, 2, 10, QLatin1Char('0'))));
        // Even files have room for the new fields and odd ones have none, so both writers meet
        // in-place and growing writes side by side.
        writeFile(paths.last(), v2File("Song", i % 2 ? 0 : 4096));
    }
    const auto writeAll = [&](TagField field, const QString& text, bool backwards) {
        int failed = 0;
        WriteGroup group;
        for (int k = 0; k < kFiles; ++k) {
            // Backwards, k = 0 is file 39 and k = 39 is file 0, so the two processes come towards
            // each other and want the same files in opposite orders.
            const QString& path = paths[backwards ? kFiles - 1 - k : k];
            try {
                writeId3v2Field(path, field, text);
            } catch (const FileError&) {
                ++failed;
            }
            // Commits in batches of eight, at k = 7, 15 and so on, so that a writer has several
            // files pending at once.
            if (k % 8 == 7) {
                for (const ReplacementResult& r : group.commit())
                    failed += r.error != 0;
            }
        }
        // With 40 files the commit at k = 39 was already the last; this one takes the rest if
        // kFiles is no multiple of eight.
        for (const ReplacementResult& r : group.commit())
            failed += r.error != 0;
        return failed;
    };
    const pid_t pid = ::fork();
    // The child leaves through _exit, so it neither runs the rest of the test nor destroys its
    // copy of the temporary folder object. Its count of failures travels back as the exit status.
    if (pid == 0)
        ::_exit(writeAll(TagField::Album, QStringLiteral("The Album"), true));
    EXPECT_EQ(writeAll(TagField::Artist, QStringLiteral("The Artist"), false), 0);
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    // The exit status means something only if the child ended by itself, not by a signal.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "files the other writer failed";
    for (const QString& path : paths) {
        const Id3v2Record record = readId3v2Record(path);
        EXPECT_EQ(record.artist, QStringLiteral("The Artist")) << path.toStdString();
        EXPECT_EQ(record.album, QStringLiteral("The Album")) << path.toStdString();
        EXPECT_TRUE(readFile(path).endsWith(kAudio));
    }
    EXPECT_EQ(entries(dir.path()).size(), kFiles);
}

// A program that does not take the lock and changes a file between its read and its
// write: the write fails with its own cause instead of undoing that change.
TEST(WriteFaults, AFileChangedBetweenReadAndWriteIsNotOverwritten) {
    TempDir dir;
    const QString path = dir.file("a.mp3");
    // A 100-letter title fits into 4096 bytes of padding but not into none, so the change is tried
    // against both kinds of write.
    for (const int padding : {4096, 0}) {
        SCOPED_TRACE(padding);
        writeFile(path, v2File("Alpha", padding));
        std::vector<ReplacementResult> results;
        {
            // The open group holds the write back until commit, which makes the gap in which the
            // other program can change the file.
            WriteGroup group;
            writeId3v2Field(path, TagField::Title, QString(100, QLatin1Char('n')));
            QFile other(path);
            ASSERT_TRUE(other.open(QIODevice::ReadWrite));
            other.seek(other.size());
            other.write("more");
            // Closing flushes the appended bytes, so they are in the file before the commit looks
            // at it.
            other.close();
            results = group.commit();
        }
        ASSERT_EQ(results.size(), 1u);
        EXPECT_EQ(FileError::fromErrno(results[0].error, path).m_cause, kCauseChangedElsewhere);
        // The other program's four bytes are kept and the title is still the old one.
        EXPECT_EQ(readFile(path), v2File("Alpha", padding) + "more");
        EXPECT_EQ(entries(dir.path()), QStringList{"a.mp3"});
    }
}

QByteArray attribute(const QString& path, const char* name) {
    QByteArray value(4096, '\0');
    // A missing attribute, one that cannot be read and one longer than 4096 bytes all make
    // getxattr return -1 and so give an empty array.
    const ssize_t n = ::getxattr(QFile::encodeName(path).constData(), name, value.data(), 4096);
    return n < 0 ? QByteArray() : value.left(n);
}

// An access ACL giving user 1234 read access, as the kernel stores it.
QByteArray aclGivingARead() {
    // Two 16-bit fields and a 32-bit one fill 8 bytes without a gap, so the array can be copied
    // out as it lies: 4 bytes of version and five entries make 44 bytes.
    struct Entry {
        quint16 tag, perm;
        quint32 id;
    };
    const Entry entries[] = {
        {0x01, 6, quint32(-1)}, {0x02, 4, 1234},        {0x04, 4, quint32(-1)},
        {0x10, 4, quint32(-1)}, {0x20, 0, quint32(-1)},
    };
    const quint32 version = 2;
    return QByteArray(reinterpret_cast<const char*>(&version), 4) +
           QByteArray(reinterpret_cast<const char*>(entries), sizeof entries);
}

TEST(WriteFaults, AGrowingWriteKeepsHardLinksAndExtendedAttributes) {
    TempDir dir;
    const QString path = dir.file("a.mp3");
    const QString other = dir.file("other name.mp3");
    const QString title(300, QLatin1Char('t'));

    writeFile(path, v2File("Alpha", 0));
    link(path, other);
    writeId3v2Field(path, TagField::Title, title);
    // Reading through the second name shows that the write went to the shared file and did not
    // part the two names.
    EXPECT_EQ(readId3v2Record(other).title, title);
    EXPECT_EQ(readFile(other), readFile(path));
    EXPECT_TRUE(readFile(path).endsWith(kAudio));
    // The second half needs a file with one name, and the final listing expects a.mp3 alone.
    QFile::remove(other);

    writeFile(path, v2File("Alpha", 0));
    const QByteArray native = QFile::encodeName(path);
    // Some file systems take no user attributes. The hard link checks above have run by then, so
    // only the rest is skipped.
    if (::setxattr(native.constData(), "user.quorvel.note", "kept", 4, 0) != 0)
        GTEST_SKIP() << "no extended attributes here";
    // The ACL is optional: where it cannot be set, the test goes on with the plain attribute
    // alone.
    const bool acl =
        ::setxattr(native.constData(), "system.posix_acl_access", aclGivingARead().constData(),
                   size_t(aclGivingARead().size()), 0) == 0;
    // Read back before the write, so that the later comparison is between two answers of the
    // kernel and not with the bytes built by hand.
    const QByteArray aclBefore = attribute(path, "system.posix_acl_access");
    writeId3v2Field(path, TagField::Title, title);
    EXPECT_EQ(readId3v2Record(path).title, title);
    EXPECT_EQ(attribute(path, "user.quorvel.note"), QByteArray("kept"));
    if (acl) {
        EXPECT_EQ(attribute(path, "system.posix_acl_access"), aclBefore);
    }
    EXPECT_EQ(entries(dir.path()), QStringList{"a.mp3"});
}

// Runs `work` in a child as an ordinary user (nobody); its FileError cause, 0 when it
// went through, or -1 when it could not run.
int causeAsOtherUser(const std::function<void()>& work) {
    // The identity is given up in a child because a process that has dropped root this way cannot
    // take it back, and the test still needs it.
    const pid_t pid = ::fork();
    if (pid == 0) {
        // The group goes first: after setuid the process would no longer have the right to change
        // it. Exit codes from 100 up mean that the work gave no usable answer, so the causes have
        // to stay below that.
        if (::setgid(65534) != 0 || ::setuid(65534) != 0)
            ::_exit(100);
        try {
            work();
        } catch (const FileError& e) {
            ::_exit(e.m_cause);
        } catch (...) {
            ::_exit(101);
        }
        ::_exit(0);
    }
    int status = 0;
    // A child ended by a signal also gives -1, which no test takes for a cause or for success.
    if (::waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) >= 100)
        return -1;
    return WEXITSTATUS(status);
}

// The superuser plays two users: the files are root's, the writer is nobody, who may
// write the folder.
class OtherUserTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (::geteuid() != 0)
            GTEST_SKIP() << "needs the superuser to act as another user";
        // Anyone may now create and rename files in the folder, so a refusal has to come from the
        // permissions of the file itself.
        ASSERT_EQ(::chmod(QFile::encodeName(m_dir.path()).constData(), 0777), 0);
    }

    TempDir m_dir;
};

TEST_F(OtherUserTest, ARewriteOfAFileTheUserMayNotWriteIsRefused) {
    const QString path = m_dir.file("a.mp3");
    const QByteArray v1 = fixtures::id3v1Tag({"Old title"});
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"remove --v2", [&] { cutLeadingBytes(path); }},
        {"remove --non-id3", [&] { removeNonId3Tags(path); }},
        {"growing write", [&] { writeId3v2Field(path, TagField::Title, QString(300, 'x')); }},
        {"write in place", [&] { writeId3v2Field(path, TagField::Title, "x"); }},
    };
    for (const auto& [name, work] : cases) {
        SCOPED_TRACE(name);
        // The bytes hold an ID3v2 tag, a foreign tag and an ID3v1 tag, so each removal in the
        // table has something to take away.
        const QByteArray bytes = v2File("Alpha", 100) + fixtures::apeTag(2000, "x", true) + v1;
        writeFile(path, bytes);
        // Only root may write the file, yet the open folder would let nobody put a new file in its
        // place by a rename. The writer has to refuse that way round too.
        ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0644), 0);
        EXPECT_EQ(causeAsOtherUser(work), kCauseAccessDenied);
        EXPECT_EQ(readFile(path), bytes);
        struct stat st {};
        ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &st), 0);
        // A file made by the child would belong to nobody, so root as owner shows that the file
        // was not replaced.
        EXPECT_EQ(st.st_uid, 0u);
        EXPECT_EQ(entries(m_dir.path()), QStringList{"a.mp3"});
    }
}

TEST_F(OtherUserTest, AGrowingWriteKeepsAnOwnerTheWriterCannotGiveAway) {
    const QString path = m_dir.file("a.mp3");
    writeFile(path, v2File("Alpha", 0));
    // Now nobody may write the file itself, but still cannot create one that belongs to root.
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0666), 0);
    const QString title(300, QLatin1Char('t'));
    EXPECT_EQ(causeAsOtherUser([&] { writeId3v2Field(path, TagField::Title, title); }), 0);
    EXPECT_EQ(readId3v2Record(path).title, title);
    EXPECT_TRUE(readFile(path).endsWith(kAudio));
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &st), 0);
    // Only root can give a file to root, so this owner means that the grown content went into the
    // existing file.
    EXPECT_EQ(st.st_uid, 0u);
    // The mask drops the file type bits from st_mode and leaves the permissions, which must still
    // be the 0666 set above.
    EXPECT_EQ(st.st_mode & 07777, 0666u);
    EXPECT_EQ(entries(m_dir.path()), QStringList{"a.mp3"});
}

} // namespace
