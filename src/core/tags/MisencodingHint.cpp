// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/tags/MisencodingHint.h"

#include "core/text/CodePage.h"
#include "core/text/Id3v1CodePage.h"
#include "core/text/MisencodedText.h"
#include "core/text/Windows1252.h"

#include <QCoreApplication>
#include <algorithm>
#include <optional>

namespace {

// Looks for the first tag text that seems to be in the wrong code page and turns it into a warning
// naming that page. Title, artist, album and comment are tried in this order, those of the ID3v2
// tag before those of the ID3v1 tag, and the first hit ends the search. Texts of ASCII alone are
// passed over before the costlier tests.
bool beyondAscii(const QString& text) {
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c.unicode() > 0x7F; });
}

bool fitsLatin1(const QString& text) {
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() <= 0xFF; });
}

// An ID3v2 text as TagLib and the frame walker give it: a Latin-1 frame one character per
// byte, so that its bytes come back whole; any frame may hold UTF-8 encoded twice.
std::optional<QString> id3v2CodePage(const QString& text) {
    if (!beyondAscii(text))
        return std::nullopt;
    // A character above U+00FF cannot be turned back into a single Latin-1 byte, so such a text
    // goes straight to the double UTF-8 test. A Latin-1 text without a finding goes there too.
    if (fitsLatin1(text)) {
        if (const std::optional<TextRepair> found = findStoredCodePage(text.toLatin1()))
            return found->codePage;
    }
    if (const std::optional<TextRepair> found = findDoubleUtf8(text))
        return found->codePage;
    return std::nullopt;
}

std::optional<QString> id3v1CodePage(const QString& text) {
    if (!beyondAscii(text))
        return std::nullopt;
    // Encoding undoes the windows-1252 reading to regain the stored bytes, so the text must have
    // been read that way; misencodedTagsWarning() checks this before it calls.
    if (const std::optional<TextRepair> found = findStoredCodePage(windows1252::encode(text)))
        return found->codePage;
    return std::nullopt;
}

QString warningText(const QString& codePage) {
    return QCoreApplication::translate(
               "MisencodingHint", "text looks written in %1; see Tools > Repair Text Encodings")
        .arg(codePage);
}

} // namespace

QString misencodedTagsWarning(const Id3v1Record& v1, const Id3v2Record& v2) {
    const QString* v2Texts[] = {&v2.title, &v2.artist, &v2.album, &v2.comment};
    const QString* v1Texts[] = {&v1.title, &v1.artist, &v1.album, &v1.comment};
    const auto anyBeyondAscii = [](const auto& texts) {
        return std::any_of(std::begin(texts), std::end(texts),
                           [](const QString* text) { return beyondAscii(*text); });
    };
    // A record without a tag is left out whatever its texts hold.
    const bool checkV2 = !v2.noTag && anyBeyondAscii(v2Texts);
    const bool checkV1 = !v1.noTag && anyBeyondAscii(v1Texts);
    if (!checkV2 && !checkV1)
        return {};
    if (checkV2) {
        for (const QString* text : v2Texts) {
            if (const std::optional<QString> codePage = id3v2CodePage(*text))
                return warningText(*codePage);
        }
    }
    if (checkV1 && id3v1text::codePage() == codepage::kWindows1252) {
        for (const QString* text : v1Texts) {
            if (const std::optional<QString> codePage = id3v1CodePage(*text))
                return warningText(*codePage);
        }
    }
    return {};
}
