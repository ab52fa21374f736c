// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/batch/EncodingRepair.h"

#include "core/batch/OperationNames.h"
#include "core/io/RawFile.h"
#include "core/io/WriteLock.h"
#include "core/tags/Id3v1.h"
#include "core/tags/Id3v2StoredTexts.h"
#include "core/text/CodePage.h"
#include "core/text/Id3v1CodePage.h"
#include "core/text/MisencodedText.h"
#include "core/text/Windows1252.h"

namespace {

// Finds text stored under the wrong encoding and works out what it was meant to say. Each ID3v2
// frame yields a finding with a part to show and a rewrite, while ID3v1 fields yield the part to
// show alone. A Latin-1 frame is turned back into its bytes and decoded in a forced or detected
// code page; other frames are checked for UTF-8 encoded twice. The chosen repairs start from
// earlier findings instead, and decode their stored values again in the picked code page. The two
// job builders wrap these paths for a batch.
constexpr int kLatin1 = 0;

bool hasByteBeyondAscii(const QByteArray& bytes) {
    return std::any_of(bytes.begin(), bytes.end(), [](char b) { return (b & 0x80) != 0; });
}

// The values of a Latin-1 frame (one character per byte) in another code page; none
// when one of them is not text in it.
std::optional<QStringList> decodedValues(const QStringList& values, const QString& codePage) {
    QStringList decoded;
    for (const QString& value : values) {
        // toLatin1 gives back the stored bytes, since each character stands for one byte. The
        // characters U+00CF U+00F0 become the bytes CF F0, which windows-1251 reads as "Пр".
        const QByteArray bytes = value.toLatin1();
        // A pure ASCII value is kept undecoded, so it cannot make the whole frame fail.
        if (!hasByteBeyondAscii(bytes)) {
            decoded.append(value);
            continue;
        }
        std::optional<QString> text = codePage == codepage::kUtf8
                                          ? std::optional<QString>(QString::fromUtf8(bytes))
                                          : codepage::decodeStrictly(bytes, codePage);
        // fromUtf8 does not fail on malformed bytes but puts U+FFFD in their place, so that
        // character is what marks a failed UTF-8 reading. One failing value rejects the frame,
        // which keeps its values from ending up partly decoded.
        if (!text || (codePage == codepage::kUtf8 && text->contains(QChar(0xFFFD))))
            return std::nullopt;
        decoded.append(*text);
    }
    return decoded;
}

// The values of a Unicode frame with UTF-8 read as Windows-1252 undone.
std::optional<QStringList> undoneDoubleUtf8(const QStringList& values, bool forced) {
    QStringList meant;
    bool changed = false;
    for (const QString& value : values) {
        std::optional<TextRepair> repair = findDoubleUtf8(value);
        // When UTF-8 is forced, a value the detection passes over is tried as well. "Ã©" encodes
        // to the bytes C3 A9, which read as UTF-8 give "é".
        if (!repair && forced) {
            const QByteArray bytes = windows1252::encode(value);
            // The round trip proves that Windows-1252 can hold every character of the value.
            // Without it, a character lost in encoding would be lost from the repaired text too.
            if (windows1252::decode(bytes) == value && hasByteBeyondAscii(bytes)) {
                const QString text = QString::fromUtf8(bytes);
                if (!text.contains(QChar(0xFFFD)))
                    repair = TextRepair{codepage::kUtf8, text, 0};
            }
        }
        // Values without a repair are carried over unchanged, so the list keeps its length and
        // order and can replace the frame's values as a whole.
        meant.append(repair ? repair->text : value);
        changed = changed || repair.has_value();
    }
    if (!changed)
        return std::nullopt;
    return meant;
}

// Frames of numbers, dates and times: text in no language, whatever their bytes.
bool holdsNumbers(const QByteArray& frameId) {
    static const QList<QByteArray> kNumeric = {"TYER", "TDAT", "TIME", "TRCK", "TPOS",
                                               "TBPM", "TLEN", "TSIZ", "TORY", "TDRC",
                                               "TDOR", "TDRL", "TDEN", "TDTG", "TDLY"};
    return kNumeric.contains(frameId);
}

// What one frame gives: the finding for display and the rewrite that carries it out, built
// together from the same stored values so that they cannot disagree.
struct FrameFinding {
    FieldRepair shown;
    Id3v2TextRewrite rewrite;
};

// Gives a finding only when the repaired values differ from the stored ones. Number frames,
// ASCII-only Latin-1 frames and frames with no fitting code page give none.
std::optional<FrameFinding> findInFrame(const Id3v2StoredText& frame,
                                        const EncodingRepairOptions& options) {
    const QString& forced = options.forcedCodePage;
    if (holdsNumbers(frame.frameId))
        return std::nullopt;
    std::optional<QStringList> repaired;
    QString codePage;
    if (frame.encoding == kLatin1) {
        QByteArray joined;
        // The values are judged together, so that detection has more text to go by and the whole
        // frame gets one code page. The space after each value keeps neighbours apart; the last
        // one is chopped off again.
        for (const QString& value : frame.values)
            joined += value.toLatin1() + ' ';
        joined.chop(1);
        if (!hasByteBeyondAscii(joined))
            return std::nullopt;
        if (!forced.isEmpty()) {
            codePage = forced;
        } else if (const std::optional<TextRepair> found = findStoredCodePage(joined)) {
            codePage = found->codePage;
        } else {
            return std::nullopt;
        }
        repaired = decodedValues(frame.values, codePage);
    } else if (forced.isEmpty() || forced == codepage::kUtf8) {
        codePage = codepage::kUtf8;
        repaired = undoneDoubleUtf8(frame.values, !forced.isEmpty());
    }
    // A decoding that changes nothing is no finding; otherwise the frame would be rewritten with
    // the values it has.
    if (!repaired || *repaired == frame.values)
        return std::nullopt;
    // A Latin-1 value is shown as the program reads it, in Windows-1252.
    const auto shownValue = [&](const QString& value) {
        return frame.encoding == kLatin1 ? windows1252::decode(value.toLatin1()) : value;
    };
    QStringList stored;
    for (const QString& value : frame.values)
        stored.append(shownValue(value));
    QString field = QString::fromLatin1(frame.frameId);
    if (!frame.description.isEmpty())
        field += QStringLiteral(" (%1)").arg(frame.description);
    // The stored values go into both parts in their raw form, not as shown, because a later repair
    // compares them with the frame in the file.
    return FrameFinding{FieldRepair{field, stored.join(QStringLiteral(" / ")),
                                    repaired->join(QStringLiteral(" / ")), codePage, false,
                                    frame.frameId, frame.occurrence, frame.encoding == kLatin1,
                                    frame.values},
                        Id3v2TextRewrite{frame.frameId, frame.occurrence, frame.values, *repaired}};
}

QList<FrameFinding> findInTag(const QString& path, const EncodingRepairOptions& options) {
    QList<FrameFinding> findings;
    for (const Id3v2StoredText& frame : readId3v2StoredTexts(path)) {
        if (std::optional<FrameFinding> finding = findInFrame(frame, options))
            findings.append(std::move(*finding));
    }
    return findings;
}

// The ID3v1 fields, when the tag is read in Windows-1252 (whose bytes the texts give
// back one for one); a chosen code page is the user's own answer already.
QList<FieldRepair> findInId3v1(const QString& path, const EncodingRepairOptions& options) {
    if (id3v1text::codePage() != codepage::kWindows1252)
        return {};
    const Id3v1Record rec = id3v1::readTag(path);
    if (rec.noTag)
        return {};
    // The pointers lead into rec, which has to outlive this array.
    const std::pair<const char*, const QString*> fields[] = {{"title", &rec.title},
                                                             {"artist", &rec.artist},
                                                             {"album", &rec.album},
                                                             {"comment", &rec.comment}};
    QList<FieldRepair> found;
    for (const auto& [name, text] : fields) {
        const QByteArray bytes = windows1252::encode(*text);
        if (!hasByteBeyondAscii(bytes))
            continue;
        std::optional<TextRepair> repair;
        if (!options.forcedCodePage.isEmpty()) {
            // decodedValues expects one character per byte, hence fromLatin1. When the forced code
            // page cannot read the bytes, repair stays empty and the field is not reported.
            if (std::optional<QStringList> decoded =
                    decodedValues({QString::fromLatin1(bytes)}, options.forcedCodePage))
                repair = TextRepair{options.forcedCodePage, decoded->first(), 0};
        } else {
            repair = findStoredCodePage(bytes);
        }
        // The frame details stay at their empty defaults, and the id3v1 flag makes valuesIn refuse
        // the finding, so it can never turn into a rewrite.
        if (repair && repair->text != *text)
            found.append({QStringLiteral("ID3v1 ") + QLatin1String(name),
                          *text,
                          repair->text,
                          repair->codePage,
                          true,
                          {},
                          -1,
                          false,
                          {}});
    }
    return found;
}

QList<FieldRepair> shownOf(const QList<FrameFinding>& findings, const QList<FieldRepair>& v1) {
    QList<FieldRepair> shown;
    for (const FrameFinding& finding : findings)
        shown.append(finding.shown);
    return shown + v1;
}

} // namespace

QList<FieldRepair> findEncodingRepairs(const QString& path, const EncodingRepairOptions& options) {
    if (!hasMp3Extension(path))
        return {};
    return shownOf(findInTag(path, options), findInId3v1(path, options));
}

// Does the same search as findEncodingRepairs, then hands all rewrites over in one call. The
// result lists the frame findings first and the ID3v1 fields after them.
QList<FieldRepair> repairEncodings(const QString& path, const EncodingRepairOptions& options) {
    if (!hasMp3Extension(path))
        return {};
    // Found and written under one lock, so that no other program's write falls between.
    const WriteLock lock(path);
    const QList<FrameFinding> findings = findInTag(path, options);
    QList<Id3v2TextRewrite> rewrites;
    for (const FrameFinding& finding : findings)
        rewrites.append(finding.rewrite);
    rewriteId3v2Texts(path, rewrites);
    return shownOf(findings, findInId3v1(path, options));
}

namespace {

// A finding's values read in a code page: a Latin-1 frame's bytes decoded, UTF-8 encoded
// twice undone.
std::optional<QStringList> valuesIn(const FieldRepair& finding, const QString& codePage) {
    // Findings without an ID3v2 frame behind them have nothing that could be rewritten.
    if (finding.id3v1 || finding.frameId.isEmpty())
        return std::nullopt;
    if (finding.latin1)
        return decodedValues(finding.storedValues, codePage);
    if (codePage != codepage::kUtf8)
        return std::nullopt;
    // Always forced here: the user has picked UTF-8, so the reading is tried even where detection
    // alone would find nothing.
    return undoneDoubleUtf8(finding.storedValues, true);
}

} // namespace

QStringList codePagesFor(const FieldRepair& finding) {
    QStringList pages;
    for (const QString& codePage : candidateCodePages()) {
        // A code page that leaves the values as they are is no choice worth offering.
        if (const std::optional<QStringList> values = valuesIn(finding, codePage);
            values && *values != finding.storedValues)
            pages.append(codePage);
    }
    // The code page the finding came with may not be among the candidates, for example when it was
    // forced. It then goes in front, provided the values can be read in it.
    if (!finding.codePage.isEmpty() && !pages.contains(finding.codePage) &&
        valuesIn(finding, finding.codePage))
        pages.prepend(finding.codePage);
    return pages;
}

std::optional<QString> repairedIn(const FieldRepair& finding, const QString& codePage) {
    const std::optional<QStringList> values = valuesIn(finding, codePage);
    if (!values)
        return std::nullopt;
    return values->join(QStringLiteral(" / "));
}

void repairChosenEncodings(const QString& path, const QList<ChosenRepair>& chosen) {
    if (!hasMp3Extension(path))
        return;
    QList<Id3v2TextRewrite> rewrites;
    for (const ChosenRepair& one : chosen) {
        const std::optional<QStringList> values = valuesIn(one.finding, one.codePage);
        // A choice that cannot be decoded, or that changes nothing, is skipped without an error,
        // and the file's other choices still go ahead.
        if (!values || *values == one.finding.storedValues)
            continue;
        rewrites.append(Id3v2TextRewrite{one.finding.frameId, one.finding.occurrence,
                                         one.finding.storedValues, *values});
    }
    // Leaves before the lock is taken, so a file with nothing to rewrite is neither locked nor
    // written.
    if (rewrites.isEmpty())
        return;
    const WriteLock lock(path);
    rewriteId3v2Texts(path, rewrites);
}

BatchJob repairChosenEncodingsJob(std::shared_ptr<const ChosenRepairs> chosen) {
    return BatchJob{OperationName::repairedTextEncodings(),
                    [chosen](BatchFile& f) {
                        // The lookup is by the path the file has when the job reaches it, so the
                        // keys must match that path exactly.
                        const auto found = chosen->constFind(f.path);
                        if (found != chosen->constEnd())
                            repairChosenEncodings(f.path, *found);
                    },
                    BatchAfter::RereadFile};
}

BatchJob repairEncodingsJob(const EncodingRepairOptions& options, bool dryRun,
                            std::shared_ptr<EncodingRepairLog> log) {
    // Both kinds of run fill the log in the same form. The dry run asks for nothing afterwards,
    // while the real one has the file read again, because its tag may have changed.
    if (dryRun) {
        return BatchJob{OperationName::repairedTextEncodings(),
                        [options, log](BatchFile& f) {
                            log->insert(f.path, findEncodingRepairs(f.path, options));
                        },
                        BatchAfter::Nothing};
    }
    return BatchJob{
        OperationName::repairedTextEncodings(),
        [options, log](BatchFile& f) { log->insert(f.path, repairEncodings(f.path, options)); },
        BatchAfter::RereadFile};
}
