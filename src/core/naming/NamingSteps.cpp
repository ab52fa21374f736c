// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/naming/NamingSteps.h"

#include "core/base/ErrorStatus.h"
#include "core/io/FileAttributes.h"
#include "core/io/PathCodec.h"
#include "core/io/RawFile.h"
#include "core/naming/NameText.h"
#include "core/naming/PathText.h"
#include "core/text/CorrectCase.h"
#include "core/text/Windows1252.h"

#include <cerrno>
#include <limits>

namespace {

// Works out where one MP3 file should go and, in the functions that do not just plan, carries that
// out through applyMove. The overloads for the two tag versions share the templates planRename and
// planMove, and the word-list overloads of the cleaning step wrap their lists in a corrector and
// use the general one. Every planner first checks the path, and the later cutting of the extension
// relies on that check. Renaming and cleaning plan first, then call clearAttributes, then apply,
// so a rejected path throws before the file is touched.
const QChar kSlash = QLatin1Char('/');
// Switches off the character limit of cutToFit, leaving the byte limit alone to decide.
constexpr qsizetype kAnyLength = std::numeric_limits<qsizetype>::max();
// The extension is ASCII, so this one number serves both as UTF-16 units to chop and as bytes in
// the length sums.
constexpr qsizetype kExtensionSize = 4; // ".mp3"

// Only absolute paths of MP3 files are ever renamed or moved.
void requireMp3Path(const QString& path) {
    if (!path.startsWith(kSlash) || !hasMp3Extension(path))
        throw SystemError(EINVAL);
}

// isDotsOnly is false for an empty text, hence the separate test.
bool isUsableBase(const QString& base) {
    return !base.isEmpty() && !isDotsOnly(base);
}

// Bitrate comes before mode: "192" and "Stereo" give " - 192 - Stereo". With both options off the
// result is empty, and finishedFileName then adds nothing.
QString appendixOf(const MpegRecord& mpeg, const RenameOptions& options) {
    QString appendix;
    if (options.appendBitrate)
        appendix += QStringLiteral(" - ") + mpeg.bitrate;
    if (options.appendMode)
        appendix += QStringLiteral(" - ") + mpeg.mode;
    return appendix;
}

// A built "<base>.mp3" with the appendix put before the extension, cleaned, and cut so
// that the whole name fits the byte limit; the tag text gives way to the appendix first.
QString finishedFileName(const QString& built, const QString& appendix) {
    const QString extension = built.right(kExtensionSize);
    QString base = built.chopped(kExtensionSize);
    if (!appendix.isEmpty()) {
        // An appendix of " - 192" takes 6 bytes, which leaves 255 - 4 - 6 = 245 for the tag text.
        // An appendix longer than the limit would make this negative, so it is raised to 0 below
        // and the cut after cleaning shortens the appendix itself.
        const qsizetype room = kMaxNameBytes - kExtensionSize - appendix.toUtf8().size();
        base = trimmedEnd(cutToFit(base, kAnyLength, qMax<qsizetype>(room, 0))) + appendix;
    }
    // Cleaned after joining because the appendix is new text that has not been through the name
    // rules. With the extension attached, blanks at the end of the base survive this call, and the
    // trimmedEnd that follows takes them off.
    base = cleanFileName(base + extension).chopped(kExtensionSize);
    // Without an appendix this is the only cut here. It leaves 251 bytes for the base, and
    // trimming after it removes a blank that the cut may have exposed.
    base = trimmedEnd(cutToFit(base, kAnyLength, kMaxNameBytes - kExtensionSize));
    // Dots-only names must be refused before the dots are replaced, or "..." would pass as "___".
    // The replacement swaps one byte for one byte, so the limit still holds.
    return isUsableBase(base) ? withoutLeadingDots(base) + extension : QString();
}

template <typename Record>
PlannedMove planRename(const QString& path, const Record& record, const MpegRecord& mpeg,
                       const NamingEngine& engine, const RenameOptions& options) {
    requireMp3Path(path);
    PlannedMove plan;
    plan.source = path;
    // An empty result is not handed to finishedFileName, which takes four characters off the end.
    // The target then stays empty, which is how the plan says that no name could be built.
    const QString built = engine.fileNameFor(record, options);
    const QString name =
        built.isEmpty() ? QString() : finishedFileName(built, appendixOf(mpeg, options));
    if (!name.isEmpty())
        plan.target = folderOf(path) + name;
    return plan;
}

template <typename Record>
PlannedMove planMove(const QString& path, const Record& record, const NamingEngine& engine,
                     const RenameOptions& options) {
    requireMp3Path(path);
    const QStringList chain = engine.folderChainFor(engine.dirFormat(), record, path, options);
    PlannedMove plan;
    plan.source = path;
    // folderChainOf puts the starting folder first, so first() is valid. Stripping and adding back
    // a slash gives the same form for both kinds of start: "" becomes "/" and "/a/" stays "/a/".
    QString folder = withoutTrailingSlashes(chain.first()) + kSlash;
    for (qsizetype i = 1; i < chain.size(); ++i) {
        // An empty level adds no folder, and skipping it avoids a double slash. The chain "",
        // "music", "", "Rock" gives the folders "/music" and "/music/Rock", so the file lands in
        // "/music/Rock/".
        if (chain[i].isEmpty())
            continue;
        folder += chain[i];
        // Recorded before the slash is added and in chain order, so each parent precedes its
        // subfolders.
        plan.folders.append(folder);
        folder += kSlash;
    }
    plan.target = folder + fileNameOf(path);
    return plan;
}

} // namespace

PlannedMove planRenameByFormat(const QString& path, const Id3v1Record& record,
                               const MpegRecord& mpeg, const NamingEngine& engine,
                               const RenameOptions& options) {
    return planRename(path, record, mpeg, engine, options);
}

PlannedMove planRenameByFormat(const QString& path, const Id3v2Record& record,
                               const MpegRecord& mpeg, const NamingEngine& engine,
                               const RenameOptions& options) {
    return planRename(path, record, mpeg, engine, options);
}

QString renameFileByFormat(const QString& path, const Id3v1Record& record, const MpegRecord& mpeg,
                           const NamingEngine& engine, const RenameOptions& options) {
    const PlannedMove plan = planRename(path, record, mpeg, engine, options);
    clearAttributes(path);
    return applyMove(plan);
}

QString renameFileByFormat(const QString& path, const Id3v2Record& record, const MpegRecord& mpeg,
                           const NamingEngine& engine, const RenameOptions& options) {
    const PlannedMove plan = planRename(path, record, mpeg, engine, options);
    clearAttributes(path);
    return applyMove(plan);
}

PlannedMove planMoveByDirFormat(const QString& path, const Id3v1Record& record,
                                const NamingEngine& engine, const RenameOptions& options) {
    return planMove(path, record, engine, options);
}

PlannedMove planMoveByDirFormat(const QString& path, const Id3v2Record& record,
                                const NamingEngine& engine, const RenameOptions& options) {
    return planMove(path, record, engine, options);
}

QString moveByDirFormat(const QString& path, const Id3v1Record& record, const NamingEngine& engine,
                        const RenameOptions& options) {
    return applyMove(planMove(path, record, engine, options));
}

QString moveByDirFormat(const QString& path, const Id3v2Record& record, const NamingEngine& engine,
                        const RenameOptions& options) {
    return applyMove(planMove(path, record, engine, options));
}

namespace {

// A name whose bytes are not all UTF-8 was most likely written on Windows in its Western
// code page: each such byte is read as that character, giving a valid UTF-8 name. The five
// bytes the code page leaves undefined become "_".
QString withBytesAsWindows1252(const QString& name) {
    QString text;
    text.reserve(name.size());
    for (QChar c : name) {
        if (!isEscapedByte(c)) {
            text += c;
            continue;
        }
        const QString decoded = windows1252::decode(QByteArray(1, char(escapedByte(c))));
        // In this code page every defined character for a byte from 0x80 up lies at U+00A0 or
        // above: 0x80 is U+20AC and 0xE9 is U+00E9. A lower result therefore marks an undefined
        // byte.
        text += decoded.at(0).unicode() < 0xA0 ? QString(u'_') : decoded;
    }
    return text;
}

} // namespace

PlannedMove planCleanOneFileName(const QString& path, const CaseCorrector& correctCase) {
    requireMp3Path(path);
    const QString fileName = fileNameOf(path);
    // Stray bytes are decoded before the correction so that it sees real letters, and the
    // extension is kept away from the case rules.
    QString base = correctCase(withBytesAsWindows1252(fileName.chopped(kExtensionSize)));
    // Case rules only change letters and blanks, but a word list must not move a file.
    base.remove(kSlash);
    // A NUL would end the path early once it is passed to the system as a C string.
    base.remove(QChar(0));
    PlannedMove plan;
    plan.source = path;
    // The fallback is the whole old path, so changesPath() is false and even an upper-case
    // extension stays. Otherwise "song.MP3" becomes "song.mp3" although its base is unchanged.
    plan.target = isUsableBase(base)
                      ? folderOf(path) + base + fileName.right(kExtensionSize).toLower()
                      : path;
    return plan;
}

QString cleanOneFileName(const QString& path, const CaseCorrector& correctCase) {
    const PlannedMove plan = planCleanOneFileName(path, correctCase);
    clearAttributes(path);
    return applyMove(plan);
}

namespace {

// The lists are captured by reference, so the corrector must not outlive them; both callers below
// use it within a single call.
CaseCorrector correctorOf(const CaseWordLists& lists) {
    return [&lists](const QString& text) { return correctCase(text, lists); };
}

} // namespace

PlannedMove planCleanOneFileName(const QString& path, const CaseWordLists& lists) {
    return planCleanOneFileName(path, correctorOf(lists));
}

QString cleanOneFileName(const QString& path, const CaseWordLists& lists) {
    // The corrector argument selects the CaseCorrector overload, so this does not call itself.
    return cleanOneFileName(path, correctorOf(lists));
}
