// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/naming/TagPlaceholders.h"

#include <array>

namespace {

// Translates between placeholder texts and tag codes through one table in which an entry's index
// is its code, so the order here must match the TagCode values.
const std::array<QString, 8> kPlaceholders = {
    QStringLiteral("<Ignore>"), QStringLiteral("<Artist>"), QStringLiteral("<Title>"),
    QStringLiteral("<Album>"),  QStringLiteral("<Year>"),   QStringLiteral("<Comment>"),
    QStringLiteral("<Track>"),  QStringLiteral("<Genre>"),
};

} // namespace

int tagCode(const QString& placeholder) {
    for (std::size_t i = 0; i < kPlaceholders.size(); ++i) {
        if (kPlaceholders[i] == placeholder)
            return int(i);
    }
    return -1;
}

QString placeholderText(int code) {
    // Tested before the cast below, where a negative code would become a huge index.
    if (code < 0 || code >= int(kPlaceholders.size()))
        return {};
    return kPlaceholders[std::size_t(code)];
}
