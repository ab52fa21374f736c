// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/batch/PlanReview.h"

#include "support/Fixtures.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <gtest/gtest.h>

namespace {

ErrorStatus systemError(int err) {
    ErrorStatus status;
    status.m_systemError = quint32(err);
    return status;
}

QList<PlanVerdict> verdicts(const QList<PlanReview>& reviews) {
    QList<PlanVerdict> out;
    for (const PlanReview& r : reviews)
        out.append(r.verdict);
    return out;
}

// Files whose own plans are each fine, but which would end under one name, all conflict;
// only a file with a target of its own is safe.
TEST(PlanReview, FilesPlannedToOneNameAllConflict) {
    fixtures::TempDir dir;
    const QString same = dir.file("Band - Song.mp3");
    const QList<PlannedFile> files = {
        {dir.file("1.mp3"), same, {}},
        {dir.file("2.mp3"), dir.file("Other.mp3"), {}},
        {dir.file("3.mp3"), same, {}},
        {dir.file("4.mp3"), dir.file("4.mp3"), {}},
    };
    const QList<PlanReview> reviews = reviewPlans(files);
    EXPECT_EQ(verdicts(reviews),
              (QList<PlanVerdict>{PlanVerdict::Conflict, PlanVerdict::Changes,
                                  PlanVerdict::Conflict, PlanVerdict::Unchanged}));
    EXPECT_TRUE(reviews[0].reason.contains(QStringLiteral("2 files")));
    EXPECT_TRUE(reviews[1].isSafe());
    EXPECT_FALSE(reviews[3].isSafe());
}

// Each failure of a file's own dry run says why in the user's terms.
TEST(PlanReview, FailedPlansSayWhyInTheUsersTerms) {
    fixtures::TempDir dir;
    struct Case {
        int err;
        PlanVerdict verdict;
        const char* says;
    };
    const Case cases[] = {
        {EEXIST, PlanVerdict::Conflict, "exists"},
        {ENOTDIR, PlanVerdict::Conflict, "cannot be made"},
        {ENOENT, PlanVerdict::Error, "no name"},
        {ENAMETOOLONG, PlanVerdict::Error, "too long"},
        {EACCES, PlanVerdict::Error, "ERROR: "},
    };
    for (const Case& c : cases) {
        const QList<PlanReview> reviews =
            reviewPlans({{dir.file("a.mp3"), QString(), systemError(c.err)}});
        ASSERT_EQ(reviews.size(), 1);
        EXPECT_EQ(reviews[0].verdict, c.verdict) << c.err;
        EXPECT_TRUE(reviews[0].reason.contains(QLatin1String(c.says))) << c.err;
    }
    ErrorStatus refused;
    refused.m_reason = QStringLiteral("The file name does not match the filename format.");
    EXPECT_EQ(reviewPlans({{dir.file("a.mp3"), QString(), refused}})[0].reason,
              QStringLiteral("ERROR: The file name does not match the filename format."));
}

// A move below a folder that is a file, or into a folder nobody may write in, cannot
// succeed however the names are chosen.
TEST(PlanReview, TargetsWhoseFolderCannotBeMadeConflict) {
    fixtures::TempDir dir;
    fixtures::writeFile(dir.file("Blocked"), "a file");
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("Locked")));
    QFile::setPermissions(dir.file("Locked"), QFile::ReadOwner | QFile::ExeOwner);
    const QList<PlannedFile> files = {
        {dir.file("a.mp3"), dir.file("Blocked/Album/a.mp3"), {}},
        {dir.file("b.mp3"), dir.file("Locked/New/b.mp3"), {}},
        {dir.file("c.mp3"), dir.file("Fresh/Album/c.mp3"), {}},
    };
    const bool root = QFileInfo(dir.file("Locked")).isWritable();
    const QList<PlanReview> reviews = reviewPlans(files);
    QFile::setPermissions(dir.file("Locked"),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_EQ(reviews[0].verdict, PlanVerdict::Conflict);
    if (!root) { // permissions do not stop the superuser
        EXPECT_EQ(reviews[1].verdict, PlanVerdict::Conflict);
    }
    EXPECT_EQ(reviews[2].verdict, PlanVerdict::Changes);
}

} // namespace
