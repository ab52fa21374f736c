// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/settings/Settings.h"

#include <ostream>

// Shows settings in a failed expectation as the file text they would be saved as.
void PrintTo(const SettingsValues& values, std::ostream* os);
