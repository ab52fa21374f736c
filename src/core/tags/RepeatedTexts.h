// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/tags/TrackFileReader.h"

#include <QSet>
#include <QString>

// Lets the records a load keeps hold each repeated text once: an artist, album, genre or
// year of many files, the ID3v2.x texts equal to the file's ID3v1.1 ones, a frame count. Equal
// texts then share one copy (QString's implicit sharing), which a change of one record's text
// detaches as usual; every text keeps no more room than it fills. Used on one thread.
class RepeatedTexts {
public:
    // Makes the file's texts share the copies of equal texts met before.
    void share(TrackFileRecords& records);

private:
    void share(QString& text);
    static void keepOnly(QString& text);

    QSet<QString> m_seen;
};
