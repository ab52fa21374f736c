#pragma once

#include <QString>

// Options of the File Rename page; track prefixes apply to "<Track>" in file and folder
// names alike.
struct RenameOptions {
    bool m_bUseLZero = false;
    QString m_strLeadZero1 = QStringLiteral("0"); // before tracks 1 to 9
    QString m_strLeadZero2 = QStringLiteral("0"); // before tracks 10 to 99
    bool m_bAppendBit = false;
    bool m_bAppendMode = false;
};
