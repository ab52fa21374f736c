// SPDX-License-Identifier: GPL-3.0-or-later
// The three routes a write of a file's contents takes (in place, replace by rename, copy
// then overwrite), each proven by the order of its steps, for a file written alone (a
// group of one) and in a group that a batch opened.

#include "core/base/FileError.h"
#include "core/io/IoFaults.h"
#include "core/io/RawFile.h"
#include "core/io/SafeWrite.h"
#include "core/io/WriteGroup.h"
#include "support/CrashChild.h"
#include "support/Fixtures.h"

#include <QDir>
#include <QFile>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using fixtures::readFile;
using fixtures::TempDir;
using fixtures::writeFile;

// The steps seen, one letter each: Create (a file beside), Read, Write, Sync, Name
// (rename), Folder sync.
std::string g_steps;

int recordStep(IoStep step) {
    switch (step) {
    case IoStep::Read:
        g_steps += 'R';
        break;
    case IoStep::Write:
        g_steps += 'W';
        break;
    case IoStep::Sync:
        g_steps += 'S';
        break;
    case IoStep::Rename:
        g_steps += 'N';
        break;
    case IoStep::FolderSync:
        g_steps += 'F';
        break;
    case IoStep::Create:
        g_steps += 'C';
        break;
    }
    return 0;
}

struct StepRecorder {
    StepRecorder() {
        g_steps.clear();
        setIoFaultHook(recordStep);
    }
    ~StepRecorder() { setIoFaultHook(nullptr); }
};

ino_t inodeOf(const QString& path) {
    struct stat st {};
    EXPECT_EQ(::stat(QFile::encodeName(path).constData(), &st), 0);
    return st.st_ino;
}

QStringList entries(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                                  QDir::Name);
}

const QByteArray kOld = QByteArray("HEADER--") + QByteArray(4000, 'a');

struct RouteCase {
    const char* name;
    // A second name of the file: a new file could not stand for both.
    bool hardLink;
    std::function<void(const QString& path)> write;
    QByteArray expected;
    bool sameInode;
    // The steps in order. In place: the recovery record created, written (the old bytes read from
    // the file) and synced, its folder synced, then the file written and synced, and the
    // folder synced once the record is gone. By rename: the new file written, synced,
    // renamed over the old, and the folder synced. Copy then overwrite: the new file made
    // whole beside the old, then copied over it in place.
    const char* steps;
};

std::vector<RouteCase> routeCases() {
    const auto writeAt = [](const QString& path) {
        RawFile file(path, RawFile::Mode::ReadWrite);
        writeInPlace(path, file.descriptor(), 0, "NEWHEAD-");
    };
    const auto cut = [](const QString& path) {
        RawFile file(path, RawFile::Mode::ReadWrite);
        cutInPlace(path, file.descriptor(), 8);
    };
    const auto grow = [](const QString& path) {
        replaceLeadingBytes(path, 8, QByteArray("A LONGER HEADER-"));
    };
    return {
        {"in place", false, writeAt, QByteArray("NEWHEAD-") + kOld.sliced(8), true, "CWRWWSFWSF"},
        {"cut in place", false, cut, kOld.first(8), true, "CWRWWSFSF"},
        {"replace by rename", false, grow, QByteArray("A LONGER HEADER-") + kOld.sliced(8), false,
         "CWRWSNF"},
        {"copy then overwrite", true, grow, QByteArray("A LONGER HEADER-") + kOld.sliced(8), true,
         "CWRWCWRWWSFRWSF"},
    };
}

void runCase(const RouteCase& c, bool inGroup) {
    TempDir dir;
    const QString path = dir.file("a.mp3");
    writeFile(path, kOld);
    if (c.hardLink) {
        ASSERT_EQ(::link(QFile::encodeName(path).constData(),
                         QFile::encodeName(dir.file("b.mp3")).constData()),
                  0);
    }
    const QStringList names = entries(dir.path());
    const ino_t before = inodeOf(path);
    {
        StepRecorder recorder;
        if (inGroup) {
            WriteGroup group;
            c.write(path);
            // Nothing is carried out before the group commits.
            EXPECT_EQ(readFile(path), kOld);
            for (const ReplacementResult& r : group.commit())
                EXPECT_EQ(r.error, 0);
        } else {
            c.write(path);
        }
        EXPECT_EQ(g_steps, c.steps);
    }
    EXPECT_EQ(readFile(path), c.expected);
    EXPECT_EQ(inodeOf(path) == before, c.sameInode);
    EXPECT_EQ(entries(dir.path()), names) << "nothing is left beside the file";
}

TEST(WriteRoutes, EachWriteTakesItsRouteInTheSameStepsAloneAndInAGroup) {
    for (const RouteCase& c : routeCases()) {
        SCOPED_TRACE(c.name);
        {
            SCOPED_TRACE("alone");
            runCase(c, false);
        }
        {
            SCOPED_TRACE("in a group");
            runCase(c, true);
        }
    }
}

// A write alone fails as a group's file does: every failing sync or rename is reported
// with its cause, the file is left old and whole, and nothing is left beside it.
TEST(WriteRoutes, AWriteAloneReportsEachFailingStepAndLeavesTheFileOld) {
    struct Fault {
        IoStep step;
        int n;
        int error;
        int cause;
    };
    const Fault faults[] = {
        {IoStep::Sync, 1, EIO, kCauseHardIO},
        {IoStep::Sync, 2, ENOSPC, kCauseDiskFull},
        {IoStep::Write, 1, ENOSPC, kCauseDiskFull},
        {IoStep::Rename, 1, EACCES, kCauseAccessDenied},
        {IoStep::Create, 1, ENOSPC, kCauseDiskFull},
    };
    for (const RouteCase& c : routeCases()) {
        SCOPED_TRACE(c.name);
        for (const Fault& f : faults) {
            const char letter = f.step == IoStep::Sync     ? 'S'
                                : f.step == IoStep::Write  ? 'W'
                                : f.step == IoStep::Create ? 'C'
                                                           : 'N';
            if (std::count(c.steps, c.steps + std::strlen(c.steps), letter) < f.n)
                continue;
            SCOPED_TRACE(int(f.step) * 10 + f.n);
            TempDir dir;
            const QString path = dir.file("a.mp3");
            writeFile(path, kOld);
            if (c.hardLink) {
                ASSERT_EQ(::link(QFile::encodeName(path).constData(),
                                 QFile::encodeName(dir.file("b.mp3")).constData()),
                          0);
            }
            const QStringList names = entries(dir.path());
            try {
                fixtures::InjectedFault fault(f.step, f.n, f.error);
                c.write(path);
                ADD_FAILURE() << "no failure";
            } catch (const FileError& e) {
                EXPECT_EQ(e.m_cause, f.cause) << e.what();
            }
            EXPECT_EQ(readFile(path), kOld);
            EXPECT_EQ(entries(dir.path()), names);
        }
    }
}

} // namespace
