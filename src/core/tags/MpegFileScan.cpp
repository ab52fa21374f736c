#include "core/tags/MpegFileScan.h"

#include "core/base/FileError.h"
#include "core/io/FileBytes.h"
#include "core/io/RawFile.h"
#include "core/tags/LeadingTags.h"

#include <QFileInfo>

MpegScanner scanMpegFile(const QString& path, ReadErrors errors) {
    MpegScanner scanner;
    if (!hasMp3Extension(path))
        return scanner;
    try {
        const RawFile file(path, RawFile::Mode::Read);
        FileBytes bytes(file.size(), file.readUpTo(0, FileBytes::kBlockSize), 0,
                        [&file](qint64 pos, qint64 length) { return file.readUpTo(pos, length); });
        scanner.findFirstFrame(bytes, measureLeadingTags(bytes).bytes, errors);
    } catch (const FileError&) {
        if (errors == ReadErrors::Throw)
            throw;
        const QFileInfo info(path);
        scanner = MpegScanner::withoutFrame(info.isFile() ? info.size() : 0);
    }
    return scanner;
}
