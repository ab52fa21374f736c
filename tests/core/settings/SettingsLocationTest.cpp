// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/settings/SettingsLocation.h"

#include "support/Fixtures.h"

#include <QDir>
#include <QStandardPaths>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

// Checks which settings file is chosen: an explicit path first, then a brl.ini beside the
// executable, and otherwise the one in the configuration folder. SetUp() creates the executable's
// folder inside a temporary one, and resolve() hands both fixture folders to the function under
// test, so a case has just to arrange files before calling it. The ownership case needs root and
// the permission case an ordinary user, so a single run skips one of them.
class SettingsLocation : public testing::Test {
protected:
    QString exeFolder() const { return m_dir.file(QStringLiteral("bin")); }
    QString configFolder() const { return m_dir.file(QStringLiteral("config")); }
    QString portableFile() const { return exeFolder() + QStringLiteral("/brl.ini"); }
    QString configFile() const { return configFolder() + QStringLiteral("/brl.ini"); }
    // A null explicit path stands for none given.
    QString resolve(const QString& explicitPath = QString()) const {
        return resolveSettingsPath(explicitPath, exeFolder(), configFolder());
    }

    void SetUp() override { ASSERT_TRUE(QDir().mkpath(exeFolder())); }

    fixtures::TempDir m_dir;
};

TEST_F(SettingsLocation, PortableFileBesideTheExecutableIsUsed) {
    fixtures::writeFile(portableFile(), "[Preferences]\n");
    EXPECT_EQ(resolve(), portableFile());
}

TEST_F(SettingsLocation, WithoutAPortableFileTheConfigFolderIsUsed) {
    EXPECT_EQ(resolve(), configFile());
    // Creates a folder named brl.ini; existing is not enough, it must be a file.
    ASSERT_TRUE(QDir().mkpath(portableFile()));
    EXPECT_EQ(resolve(), configFile());
}

TEST_F(SettingsLocation, ExplicitFileWins) {
    fixtures::writeFile(portableFile(), "[Preferences]\n");
    const QString other = m_dir.file(QStringLiteral("other.ini"));
    EXPECT_EQ(resolve(other), other);
    // A relative path is taken from the current folder, and the file need not exist.
    EXPECT_EQ(resolve(QStringLiteral("relative.ini")), QDir::current().filePath("relative.ini"));
}

// A brl.ini that another user put into the executable's folder names the commands this
// program runs, so it is not trusted.
TEST_F(SettingsLocation, PortableFileOfAnotherUserIsIgnored) {
    fixtures::writeFile(portableFile(), "[Preferences]\n");
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root can give a file to another user";
    const uid_t nobody = 65534;
    ASSERT_EQ(::chown(QFile::encodeName(portableFile()).constData(), nobody, nobody), 0);
    EXPECT_EQ(resolve(), configFile());
}

TEST_F(SettingsLocation, UnwritableExecutableFolderIsNotUsed) {
    fixtures::writeFile(portableFile(), "[Preferences]\n");
    if (::geteuid() == 0)
        GTEST_SKIP() << "root may write into every folder";
    ASSERT_TRUE(QFile::setPermissions(exeFolder(), QFile::ReadOwner | QFile::ExeOwner));
    EXPECT_EQ(resolve(), configFile());
    // Files in a folder can be deleted only with write permission on it, so cleaning up needs this
    // back. EXPECT_EQ does not end the test, so this runs after a failure too.
    QFile::setPermissions(exeFolder(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

TEST(SettingsLocationDefault, ConfigFolderIsQuorvelInTheUsersConfiguration) {
    // Test mode is global to the process, so it is switched off again below for the tests that
    // follow.
    QStandardPaths::setTestModeEnabled(true);
    EXPECT_EQ(userConfigFolder(),
              QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
                  QStringLiteral("/Quorvel"));
    QStandardPaths::setTestModeEnabled(false);
}

} // namespace
