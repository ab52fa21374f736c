// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/io/Sha256.h"

#include <QCryptographicHash>
#include <memory>
#include <openssl/evp.h>

namespace {

struct ContextFree {
    void operator()(EVP_MD_CTX* context) const { EVP_MD_CTX_free(context); }
};

// Fetched once: a fetch for every hash would cost more than hashing a small tag.
const EVP_MD* sha256Method() {
    // Initialised once, even when threads race for it, and never freed. A failed fetch is kept
    // too, as null, so every later hash takes the Qt path.
    static const EVP_MD* const method = EVP_MD_fetch(nullptr, "SHA256", nullptr);
    return method;
}

QByteArray qtSha256(std::initializer_list<QByteArrayView> parts) {
    QCryptographicHash hash(QCryptographicHash::Sha256);
    for (const QByteArrayView part : parts)
        hash.addData(part);
    return hash.result();
}

} // namespace

// If an OpenSSL step fails, qtSha256 hashes the whole list again from the first part, so nothing
// half-fed reaches the result and the caller has no error to handle.
QByteArray sha256(std::initializer_list<QByteArrayView> parts) {
    const std::unique_ptr<EVP_MD_CTX, ContextFree> context(EVP_MD_CTX_new());
    if (!context || !sha256Method() ||
        EVP_DigestInit_ex(context.get(), sha256Method(), nullptr) != 1)
        return qtSha256(parts);
    for (const QByteArrayView part : parts)
        if (EVP_DigestUpdate(context.get(), part.data(), size_t(part.size())) != 1)
            return qtSha256(parts);
    // Sized for the largest digest OpenSSL has, then cut to the length it reports, 32 bytes here.
    QByteArray digest(EVP_MAX_MD_SIZE, Qt::Uninitialized);
    unsigned int length = 0;
    if (EVP_DigestFinal_ex(context.get(), reinterpret_cast<unsigned char*>(digest.data()),
                           &length) != 1)
        return qtSha256(parts);
    digest.truncate(qsizetype(length));
    return digest;
}
