// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

// Every test program runs with a home and XDG folders of its own, made when the program
// starts and removed when it ends, so that no test reads or writes the user's settings,
// undo journal, trash or caches, also when a test runs the programs themselves. A program
// whose folders cannot be made does not start.
namespace testhome {

// The private home of this test program: HOME, with .local/share (XDG_DATA_HOME), .config
// (XDG_CONFIG_HOME), .cache (XDG_CACHE_HOME) and runtime (XDG_RUNTIME_DIR) in it.
const std::string& folder();

// Whether the environment still names the private folders.
bool isInUse();

// Whether the environment names folders other than the account's own: the private ones,
// or those a test points it to for a while (as the trash tests do).
bool keepsAwayFromTheUsersFolders();

} // namespace testhome
