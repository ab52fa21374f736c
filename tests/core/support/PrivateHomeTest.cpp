// SPDX-License-Identifier: GPL-3.0-or-later
#include "PrivateHome.h"

#include "core/batch/UndoJournal.h"
#include "core/settings/SettingsLocation.h"

#include <QDir>
#include <QStandardPaths>
#include <gtest/gtest.h>
#include <pwd.h>
#include <unistd.h>

namespace {

// Where the programs would keep the user's settings, journal, trash and caches lies in the
// test program's own home, which is not the account's.
TEST(PrivateHome, EveryUserFolderIsTheTestPrograms) {
    ASSERT_TRUE(testhome::isInUse());
    ASSERT_TRUE(testhome::keepsAwayFromTheUsersFolders());
    const QString home = QString::fromStdString(testhome::folder());
    ASSERT_TRUE(QDir(home).exists());
    if (const struct passwd* account = ::getpwuid(::getuid())) {
        EXPECT_NE(QDir(home).canonicalPath(),
                  QDir(QString::fromLocal8Bit(account->pw_dir)).canonicalPath());
    }
    const QString under = home + QLatin1Char('/');
    for (const QString& folder :
         {defaultUndoJournalFolder(), userConfigFolder(), resolveSettingsPath(), QDir::homePath(),
          QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation),
          QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation),
          QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation),
          QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation)})
        EXPECT_TRUE((folder + QLatin1Char('/')).startsWith(under)) << folder.toStdString();
}

} // namespace
