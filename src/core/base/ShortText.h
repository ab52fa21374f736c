// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <algorithm>
#include <charconv>
#include <cstring>

// A short Latin-1 text put together on the stack and made a QString with one allocation.
// For the texts a load builds for every file, where snprintf's format parsing costs more
// than the rest of the text.
class ShortText {
public:
    ShortText& operator<<(const char* text) {
        const size_t n = std::min(std::strlen(text), size_t(kRoom - m_length));
        std::memcpy(m_chars + m_length, text, n);
        m_length += int(n);
        return *this;
    }
    // As printf's "%lld".
    ShortText& operator<<(long long value) {
        const auto result = std::to_chars(m_chars + m_length, m_chars + kRoom, value);
        if (result.ec == std::errc())
            m_length = int(result.ptr - m_chars);
        return *this;
    }
    // As printf's "%02lld".
    ShortText& twoDigits(long long value) {
        if (value >= 0 && value < 10)
            *this << "0";
        return *this << value;
    }

    QString toString() const { return QString::fromLatin1(m_chars, m_length); }

private:
    static constexpr int kRoom = 64;
    char m_chars[kRoom];
    int m_length = 0;
};
