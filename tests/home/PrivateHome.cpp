// SPDX-License-Identifier: GPL-3.0-or-later
#include "PrivateHome.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <pwd.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace testhome {
namespace {

// `under` is appended to the home as it stands, so it starts with a slash, or is empty for the
// home itself.
struct Variable {
    const char* name;
    const char* under; // the folder in the home
};

constexpr Variable kVariables[] = {
    {"HOME", ""},
    {"XDG_DATA_HOME", "/.local/share"},
    {"XDG_CONFIG_HOME", "/.config"},
    {"XDG_CACHE_HOME", "/.cache"},
    {"XDG_RUNTIME_DIR", "/runtime"},
};

// Whether the environment names the folders of `home`.
bool namesHome(const std::string& home) {
    // Compares the paths as text, so another spelling of the same folder does not count. One
    // variable that is unset or different is enough for false.
    for (const Variable& variable : kVariables) {
        const char* value = std::getenv(variable.name);
        if (!value || value != home + variable.under)
            return false;
    }
    return true;
}

// _Exit() runs no destructors, so a caller that has already made folders must remove them first,
// as `fail` does.
[[noreturn]] void refuse(const std::string& why) {
    std::fprintf(stderr, "test program: %s; it does not run with the user's own folders\n",
                 why.c_str());
    std::_Exit(70);
}

// Made before main, and so before any test or Qt looks at the environment.
class PrivateHome {
public:
    PrivateHome() : m_owner(::getpid()) {
        const char* tmp = std::getenv("TMPDIR");
        // An empty TMPDIR counts as unset. mkdtemp() replaces the XXXXXX in place, so afterwards
        // `pattern` is the path of the new folder.
        std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/quorvel-test-home-XXXXXX";
        if (!::mkdtemp(pattern.data()))
            refuse("cannot make a private home in " + pattern + ": " + std::strerror(errno));
        m_folder = pattern;
        // What was made goes with the refusal.
        const auto fail = [this](const std::string& why) {
            // The error_code form does not throw, so a failed removal cannot keep the real reason
            // from being reported.
            std::error_code error;
            std::filesystem::remove_all(m_folder, error);
            refuse(why);
        };
        for (const Variable& variable : kVariables) {
            const std::string path = m_folder + variable.under;
            std::error_code error;
            std::filesystem::create_directories(path, error);
            if (error || ::chmod(path.c_str(), 0700) != 0)
                fail("cannot make " + path);
            // The last argument, 1, overwrites the value the user's environment came with.
            if (::setenv(variable.name, path.c_str(), 1) != 0)
                fail(std::string("cannot set ") + variable.name);
        }
        if (!namesHome(m_folder))
            fail("the environment does not name the private home " + m_folder);
    }

    ~PrivateHome() {
        // Only the process that made it removes it (not a child forked by a test).
        if (::getpid() != m_owner)
            return;
        std::error_code error;
        std::filesystem::remove_all(m_folder, error);
    }

    const std::string& folder() const { return m_folder; }

private:
    pid_t m_owner;
    std::string m_folder;
};

// The static is built on the first call, so code that asks for the folder before s_made is
// initialised gets a finished home too.
const PrivateHome& privateHome() {
    static const PrivateHome home;
    return home;
}

// Makes the home when the program starts, whether or not anything asks for it first.
[[maybe_unused]] const bool s_made = (privateHome(), true);

} // namespace

const std::string& folder() {
    return privateHome().folder();
}

bool isInUse() {
    return namesHome(folder());
}

// The account's home comes from the password database, since HOME has been replaced by now.
bool keepsAwayFromTheUsersFolders() {
    const struct passwd* account = ::getpwuid(::getuid());
    const std::string home = account && account->pw_dir ? account->pw_dir : "";
    for (const Variable& variable : kVariables) {
        const char* value = std::getenv(variable.name);
        // An unset or empty variable counts as unsafe to run with, because programs then fall back
        // to default folders.
        if (!value || !*value)
            return false;
        // The runtime folder lies outside the home: for user id 1000 it is /run/user/1000.
        const std::string accounts = std::string(variable.name) == "XDG_RUNTIME_DIR"
                                         ? "/run/user/" + std::to_string(::getuid())
                                         : home + variable.under;
        // The text comparison also works for a folder that does not exist; equivalent() finds the
        // same folder behind a link or another spelling.
        std::error_code error;
        if (value == accounts || (std::filesystem::exists(accounts, error) &&
                                  std::filesystem::equivalent(value, accounts, error)))
            return false;
    }
    return true;
}

} // namespace testhome
