// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/text/Id3v1CodePage.h"

#include "core/text/CodePage.h"
#include "core/text/MisencodedText.h"
#include "core/text/Windows1252.h"

#include <atomic>
#include <list>
#include <mutex>

namespace id3v1text {

namespace {

// Empty (null) while the code page is Windows-1252, the fast path of every load.
// A chosen name is kept for the life of the process; it is chosen once or twice.
std::atomic<const QString*> g_chosen{nullptr};
std::mutex g_namesLock;
std::list<QString> g_names; // owns what g_chosen points to; its nodes never move

const QString* keptName(const QString& name) {
    const std::lock_guard lock(g_namesLock);
    for (const QString& kept : g_names) {
        if (kept == name)
            return &kept;
    }
    return &g_names.emplace_back(name);
}

} // namespace

QString codePage() {
    const QString* chosen = g_chosen.load(std::memory_order_acquire);
    return chosen ? *chosen : codepage::kWindows1252;
}

bool setCodePage(const QString& name) {
    const QString canonical = codepage::canonicalName(name);
    if (canonical.isEmpty())
        return false;
    if (canonical == codepage::kWindows1252)
        g_chosen.store(nullptr, std::memory_order_release);
    else
        g_chosen.store(keptName(canonical), std::memory_order_release);
    return true;
}

QStringList codePageChoices() {
    QStringList choices{codepage::kWindows1252};
    for (const QString& codePage : candidateCodePages()) {
        if (codePage != codepage::kUtf8)
            choices.append(codePage);
    }
    return choices;
}

QString decode(QByteArrayView bytes) {
    const QString* chosen = g_chosen.load(std::memory_order_acquire);
    return chosen ? codepage::decode(bytes, *chosen) : windows1252::decode(bytes);
}

QByteArray encode(QStringView text, qsizetype maxBytes) {
    const QString* chosen = g_chosen.load(std::memory_order_acquire);
    return chosen ? codepage::encode(text, *chosen, maxBytes) : windows1252::encode(text, maxBytes);
}

} // namespace id3v1text
