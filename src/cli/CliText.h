// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// A path or message as one line of the command's output: a byte of the name that is not
// UTF-8 is shown as \xNN, and so is a control character (a newline in a name would
// otherwise split the file's line in two); \t, \n and \r read as such.
QString cliPathText(const QString& text);
