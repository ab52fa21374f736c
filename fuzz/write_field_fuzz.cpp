// SPDX-License-Identifier: GPL-3.0-or-later
// Writes one field into a damaged file and checks what a write reported as done left:
// for an ID3v2 write every byte behind the leading tag (audio, appended tags, the ID3v1
// tag; behind its own frames and padding when its declared size runs into the audio or
// an appended tag), for an ID3v1.1 write every byte in front of the ID3v1.1 tag. ID3v2
// writes are repeated with audio planted behind the tag and the declared size running
// into it, which must survive. The input's first two bytes choose the tag, the field and
// the text's length; the rest is the file.
#include "FieldWriteCheck.h"

#include <QDir>
#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static QTemporaryDir dir(QDir::tempPath() + QStringLiteral("/write_field_fuzz-XXXXXX"));
    if (size < 2 || !dir.isValid())
        return 0;
    const FieldWriteCase write =
        FieldWriteCase::fromInput(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    const QString failure = checkFieldWrite(dir.filePath(QStringLiteral("fuzz.mp3")), write);
    if (!failure.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(failure));
        std::abort();
    }
    return 0;
}
