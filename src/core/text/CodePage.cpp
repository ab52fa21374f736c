// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/text/CodePage.h"

#include "core/text/Windows1252.h"

#include <QStringDecoder>
#include <QStringEncoder>

namespace codepage {

namespace {

bool isWindows1252(const QString& codePage) {
    return codePage.compare(kWindows1252, Qt::CaseInsensitive) == 0;
}

// A character that says the bytes were not text in the code page: the converters'
// replacement and substitution characters, and the private-use area that some code pages
// give their user-defined bytes.
bool isStrayCharacter(char16_t c) {
    return c == 0xFFFD || c == 0x001A || (c >= 0xE000 && c <= 0xF8FF);
}

} // namespace

QString canonicalName(const QString& name) {
    const QString trimmed = name.trimmed();
    if (trimmed.isEmpty())
        return QString();
    if (isWindows1252(trimmed) ||
        trimmed.compare(QLatin1String("cp1252"), Qt::CaseInsensitive) == 0)
        return kWindows1252;
    const QByteArray latin1 = trimmed.toLatin1();
    QStringDecoder decoder(latin1.constData());
    if (!decoder.isValid() || !decoder.name())
        return QString();
    const QString canonical = QString::fromLatin1(decoder.name());
    return isWindows1252(canonical) ? kWindows1252 : canonical;
}

QString decode(QByteArrayView bytes, const QString& codePage) {
    if (isWindows1252(codePage))
        return windows1252::decode(bytes);
    QStringDecoder decoder(codePage.toLatin1().constData(), QStringConverter::Flag::Stateless);
    if (!decoder.isValid())
        return windows1252::decode(bytes);
    return decoder.decode(bytes);
}

std::optional<QString> decodeStrictly(QByteArrayView bytes, const QString& codePage) {
    if (isWindows1252(codePage))
        return windows1252::decode(bytes);
    QStringDecoder decoder(codePage.toLatin1().constData(), QStringConverter::Flag::Stateless);
    if (!decoder.isValid())
        return std::nullopt;
    QString text = decoder.decode(bytes);
    if (decoder.hasError())
        return std::nullopt;
    for (const QChar c : text) {
        // A substitution character the bytes hold themselves (0x1A) is kept as text.
        if (c.unicode() != 0x001A && isStrayCharacter(c.unicode()))
            return std::nullopt;
    }
    return text;
}

QByteArray encode(QStringView text, const QString& codePage, qsizetype maxBytes) {
    if (isWindows1252(codePage))
        return windows1252::encode(text, maxBytes);
    const QByteArray name = codePage.toLatin1();
    if (!QStringEncoder(name.constData()).isValid())
        return windows1252::encode(text, maxBytes);
    const QString composed = text.toString().normalized(QString::NormalizationForm_C);
    QByteArray bytes;
    // One character at a time, so that the cut falls between characters. A character
    // the code page lacks becomes '?': the converter's own substitute (0x1A, or a
    // look-alike letter) is told by the bytes not reading back as the character.
    for (qsizetype i = 0; i < composed.size();) {
        const qsizetype length = composed.at(i).isHighSurrogate() && i + 1 < composed.size() &&
                                         composed.at(i + 1).isLowSurrogate()
                                     ? 2
                                     : 1;
        const QStringView character = QStringView(composed).sliced(i, length);
        QStringEncoder encoder(name.constData(), QStringConverter::Flag::Stateless);
        QByteArray one = encoder.encode(character);
        QStringDecoder decoder(name.constData(), QStringConverter::Flag::Stateless);
        if (encoder.hasError() || one.isEmpty() || QString(decoder.decode(one)) != character)
            one = QByteArrayLiteral("?");
        if (bytes.size() + one.size() > maxBytes)
            break;
        bytes += one;
        i += length;
    }
    return bytes;
}

} // namespace codepage
