#pragma once

#include <QIcon>

// The program's icon in every size built into it (the PNGs of res/icons).
QIcon applicationIcon();
