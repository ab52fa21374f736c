// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

// The four texts that steer case correction, kept exactly as the user typed them; they
// are settings, edited on the "Correct Case" preferences page.
struct CaseWordLists {
    QString caseSymbols = defaultCaseSymbols(); // characters after which a capital follows
    QString prefixWords = QStringLiteral("Mc,O',N',3D");
    QString upperWords = QStringLiteral("DJ,MC,ABBA,MLTR,TLC,LL,II,UB40");
    QString lowerWords = QStringLiteral("and,aka,vs,feat");

    // The brackets, the digits and the punctuation of a US keyboard, without the
    // apostrophe (so "o'neil" stays one word) and without the space.
    static QString defaultCaseSymbols();

    friend bool operator==(const CaseWordLists&, const CaseWordLists&) = default;
};

// The entries of a comma-separated word list: leading and trailing commas are dropped,
// each piece is trimmed, and empty pieces stay (an empty prefix capitalises every word).
QStringList parseWordList(const QString& setting);
