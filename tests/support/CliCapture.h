// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

// Runs quorvel-cli in this process and keeps what it printed.
struct CliResult {
    int code = -1;
    QString out;
    QString err;
};

CliResult runCliCaptured(const QStringList& arguments);
