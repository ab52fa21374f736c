// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/tags/LeadingTagCut.h"

#include "core/base/InputError.h"
#include "core/io/FileBytes.h"
#include "core/tags/Id3v2Header.h"
#include "core/tags/Id3v2SizeCheck.h"

#include <QCoreApplication>
#include <algorithm>

namespace {

// The position of the first byte from `pos` on that is not zero; the file's size when
// there is none.
qint64 skipZeros(FileBytes& bytes, qint64 pos) {
    while (pos < bytes.fileSize()) {
        const QByteArrayView block = bytes.from(pos, FileBytes::kBlockSize);
        if (block.isEmpty())
            return pos;
        const auto nonZero =
            std::find_if(block.begin(), block.end(), [](char c) { return c != 0; });
        // A block of zeros alone moves pos by the block's whole length, so padding longer than one
        // block is crossed piece by piece.
        pos += nonZero - block.begin();
        if (nonZero != block.end())
            return pos;
    }
    return pos;
}

} // namespace

LeadingTagCut measureLeadingTagCut(FileBytes& bytes) {
    LeadingTagCut cut;
    for (;;) {
        const Id3v2Extent tag = locateId3v2Tag(
            bytes.from(cut.bytes, kId3v2HeaderSize).toByteArray().left(kId3v2HeaderSize));
        // A tag that ends exactly at the file's end is still whole: 500 bytes from position 0 pass
        // in a 500-byte file, but not in one of 499.
        const bool whole =
            tag.kind == Id3v2Extent::Kind::Valid && cut.bytes + tag.length <= bytes.fileSize();
        if (!whole) {
            // Once a tag has been taken, a broken header behind it only ends the cut and stays in
            // the file.
            cut.damaged = cut.bytes == 0 && tag.kind != Id3v2Extent::Kind::None;
            return cut;
        }
        const Id3v2SizeCheck own = checkId3v2Size(bytes, cut.bytes);
        if (own.verdict == Id3v2SizeCheck::Verdict::Unclear) {
            if (cut.bytes == 0)
                throw InputError(unclearId3v2SizeText() +
                                 QCoreApplication::translate("Id3v2", " Nothing was removed."));
            return cut;
        }
        if (own.verdict == Id3v2SizeCheck::Verdict::RunsOn) {
            cut.bytes += own.ownLength;
            return cut;
        }
        // The next header is looked for behind the padding: a 100-byte tag and 20 zeros put the
        // next search at 120. The zeros count as cut even when no tag follows.
        cut.bytes = skipZeros(bytes, cut.bytes + tag.length);
    }
}
