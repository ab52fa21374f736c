// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <initializer_list>

// The SHA-256 hash of the parts one after another: the same 32 bytes QCryptographicHash
// gives, from the system's crypto library, which uses the processor's SHA instructions
// where it has them (several times faster; the journal hashes every file a batch writes).
QByteArray sha256(std::initializer_list<QByteArrayView> parts);
