// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/tags/FoundFiles.h"

#include "core/io/PathCodec.h"

#include <algorithm>
#include <stdexcept>

namespace {

// An empty name counts as ASCII. The cast matters where char is signed: there a byte such as 0xC3
// is negative and would pass as ASCII.
bool isAscii(QByteArrayView bytes) {
    for (const char c : bytes) {
        if (static_cast<unsigned char>(c) >= 0x80)
            return false;
    }
    return true;
}

// Folds down to lower case, not up: '_' (0x5F) then sorts before the letters, as it does when
// QString folds.
char foldAscii(char c) {
    return c >= 'A' && c <= 'Z' ? char(c + 0x20) : c;
}

// The FileName column's rule on two plain ASCII names: folded A-Z, then shorter first.
bool asciiLess(const char* a, qsizetype lengthA, const char* b, qsizetype lengthB) {
    const qsizetype n = std::min(lengthA, lengthB);
    for (qsizetype i = 0; i < n; ++i) {
        const char ca = foldAscii(a[i]);
        const char cb = foldAscii(b[i]);
        if (ca != cb)
            return ca < cb;
    }
    return lengthA < lengthB;
}

} // namespace

void FoundFiles::add(const QString& prefix, QByteArrayView rawName) {
    // Compares buffer addresses, not texts. The copy in m_folders keeps that buffer alive, so
    // another folder's path cannot turn up at the same address.
    if (m_folders.empty() || m_folders.back().constData() != prefix.constData())
        m_folders.push_back(prefix);
    if (rawName.size() > 0xFFFF || qsizetype(m_names.size()) + rawName.size() > 0xFFFFFFFFLL ||
        m_folders.size() > 0xFFFFFFFFULL)
        throw std::length_error("too many files in one load");
    // The offset is the buffer's size before the name is appended, so the entry must come first:
    // "a.mp3" then "bc.mp3" get offsets 0 and 5.
    m_entries.push_back(Entry{quint32(m_folders.size() - 1), quint32(m_names.size()),
                              quint16(rawName.size()), isAscii(rawName)});
    m_names.append(rawName);
}

// Wraps the bytes in m_names without copying, so the result must not outlive the next add().
QByteArray FoundFiles::rawName(const Entry& e) const {
    return QByteArray::fromRawData(m_names.constData() + e.offset, e.length);
}

QString FoundFiles::name(qsizetype i) const {
    return decodePath(rawName(m_entries[size_t(i)]));
}

QString FoundFiles::path(qsizetype i) const {
    const Entry& e = m_entries[size_t(i)];
    return m_folders[e.folder] + decodePath(rawName(e));
}

bool FoundFiles::nameLess(const Entry& a, const Entry& b) const {
    // Both branches must order names alike, since one sort mixes them; a single non-ASCII name
    // sends the pair to the slower decoding compare.
    if (a.ascii && b.ascii)
        return asciiLess(m_names.constData() + a.offset, a.length, m_names.constData() + b.offset,
                         b.length);
    // The column compares the decoded names, folded unit by unit as QString folds them.
    return QStringView(decodePath(rawName(a)))
               .compare(decodePath(rawName(b)), Qt::CaseInsensitive) < 0;
}

void FoundFiles::sortByName() {
    std::stable_sort(m_entries.begin(), m_entries.end(),
                     [this](const Entry& a, const Entry& b) { return nameLess(a, b); });
}
