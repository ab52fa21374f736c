// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The files made at build time from the programs' own command tables, so that they never
// disagree with --help: the two manual pages and the bash completion of quorvel-cli.
QString cliManualPage();
QString windowManualPage();
QString cliBashCompletion();
