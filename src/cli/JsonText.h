// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QStringView>

// Appends `text` as a JSON string in quotes, byte for byte as QJsonDocument writes it:
// '"', '\' and the control characters escaped (\b \f \n \r \t, else \u00XX), the rest as
// UTF-8, and a lone surrogate as \uXXXX. Made for a line per file without a document each.
void appendJsonString(QByteArray& out, QStringView text);
