// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/tags/MpegFileScan.h"

#include "core/base/FileError.h"
#include "core/io/FileBytes.h"
#include "core/io/PathCodec.h"
#include "core/io/RawFile.h"
#include "core/tags/LeadingTags.h"

#include <sys/stat.h>

// Opens the file once, measures its leading tags and starts the search for the first audio frame
// behind them.
MpegScanner scanMpegFile(const QString& path, ReadErrors errors) {
    MpegScanner scanner;
    if (!hasMp3Extension(path))
        return scanner;
    try {
        const RawFile file(path, RawFile::Mode::Read);
        // The reader refers to `file`, which must therefore outlive `bytes`; the declaration order
        // sees to that.
        FileBytes bytes(file.size(), file.readUpTo(0, FileBytes::kBlockSize), 0,
                        [&file](qint64 pos, qint64 length) { return file.readUpTo(pos, length); });
        scanner.findFirstFrame(bytes, measureLeadingTags(bytes).bytes, errors);
    } catch (const FileError&) {
        if (errors == ReadErrors::Throw)
            throw;
        struct stat st {};
        const bool regular = ::stat(encodePath(path).constData(), &st) == 0 && S_ISREG(st.st_mode);
        // Without a frame the size is still reported, but 0 for a directory or a path that stat
        // cannot reach.
        scanner = MpegScanner::withoutFrame(regular ? st.st_size : 0);
    }
    return scanner;
}
