// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QUrl>

// The file: address of a path, made from its exact bytes: a name that is not UTF-8 keeps
// its bytes percent-encoded, where QUrl::fromLocalFile would put U+FFFD in their place and
// the desktop would open another file, or none.
QUrl localFileUrl(const QString& path);
