#pragma once

#include <QString>

// The text printed for --help and after a usage error.
QString cliUsage();
