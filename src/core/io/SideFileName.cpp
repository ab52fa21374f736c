// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/io/SideFileName.h"

#include "core/io/PathCodec.h"

#include <QFileInfo>
#include <algorithm>
#include <cstring>

namespace {

constexpr qsizetype kRandomLength = 6; // mkostemp's XXXXXX
// In encoded bytes: with the dot and six X's, this leaves 48 of the 255 for the mark.
constexpr qsizetype kNameRoom = 200;

} // namespace

QByteArray sideFileTemplate(const QString& target, const char* mark) {
    const QFileInfo info(target);
    QByteArray name = encodePath(info.fileName());
    if (name.size() > kNameRoom) {
        qsizetype cut = kNameRoom;
        // Steps back over UTF-8 continuation bytes (10xxxxxx): a three-byte character starting at
        // 199 is dropped whole, leaving 199 bytes.
        while (cut > 0 && (uchar(name[cut]) & 0xC0) == 0x80)
            --cut;
        name.truncate(cut);
    }
    return encodePath(info.absolutePath()) + "/." + name + mark + QByteArray(kRandomLength, 'X');
}

bool isSideFileName(const QByteArray& name, const char* mark) {
    const qsizetype markLength = qsizetype(std::strlen(mark));
    const qsizetype markAt = name.size() - kRandomLength - markLength;
    // At least one byte must stand between dot and mark; a name too short gives a negative markAt
    // and stops before name[0] is read.
    if (markAt < 2 || name[0] != '.' || name.mid(markAt, markLength) != mark)
        return false;
    return std::all_of(name.end() - kRandomLength, name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    });
}
