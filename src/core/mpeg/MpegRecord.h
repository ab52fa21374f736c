// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The MPEG facts of a file as the lists show them: one text per column.
struct MpegRecord {
    QString fileSize;
    QString headerPosition;
    QString length;
    QString mpegVersion;
    QString bitrate;
    QString frames;
    QString frequency;
    QString mode;
    QString crc;
    QString copyright;
    QString original;
    QString emphasis;
    QString invalid;
};
