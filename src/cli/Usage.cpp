#include "cli/Usage.h"

QString cliUsage() {
    return QStringLiteral("Quorvel Tag Editor " QUORVEL_VERSION "\n"
                          "usage: quorvel-cli COMMAND [OPTIONS] PATH...\n");
}
