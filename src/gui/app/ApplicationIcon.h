// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>

// The program's icon in every size built into it (the PNGs of res/icons).
QIcon applicationIcon();
