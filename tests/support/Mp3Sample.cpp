// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/Mp3Sample.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

namespace fixtures {

// Makes MP3 samples whose audio bytes are known and examines the files afterwards. makeMp3 keeps
// the audio it wrote in the sample, and the later checks compare the file on disk with that copy.
QByteArray patternedAudio(int frames) {
    const QByteArray frame = mpegFrame();
    QByteArray audio;
    for (int f = 0; f < frames; ++f) {
        QByteArray copy = frame;
        // The four header bytes stay valid. The rest lies in 1 to 250 and shifts per frame: byte 4
        // is 29 in the first frame and 42 in the second.
        for (qsizetype i = 4; i < copy.size(); ++i)
            copy[i] = char(1 + (i * 7 + f * 13) % 250);
        audio += copy;
    }
    return audio;
}

QByteArray Mp3Sample::tail() const {
    const QByteArray now = bytes();
    // Changed audio and a missing tail both give an empty result; audioUnchanged tells them apart.
    return now.startsWith(audio) ? now.mid(audio.size()) : QByteArray();
}

Mp3Sample makeMp3(const TempDir& dir, const QString& name, const QByteArray& tail) {
    Mp3Sample sample{dir.file(name), patternedAudio()};
    writeFile(sample.path, sample.audio + tail);
    return sample;
}

int fileMode(const QString& path) {
    struct stat st {};
    if (::stat(path.toUtf8().constData(), &st) != 0)
        return -1;
    return int(st.st_mode & 07777);
}

void setFileMode(const QString& path, mode_t mode) {
    ASSERT_EQ(::chmod(path.toUtf8().constData(), mode), 0) << path.toStdString();
}

} // namespace fixtures
