// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdio>

// True when both streams write to one file or terminal (as after 2>&1), so that a line
// meant for each would be seen twice.
bool sameOutput(FILE* a, FILE* b);
