// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/SettingsPrinter.h"

// Has writeSettings fill an IniFile and prints its bytes, beginning on a fresh line.
void PrintTo(const SettingsValues& values, std::ostream* os) {
    IniFile file;
    writeSettings(values, file);
    *os << '\n' << file.toBytes().toStdString();
}
