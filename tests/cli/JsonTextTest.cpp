// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/JsonText.h"

#include "support/CliCapture.h"
#include "support/Fixtures.h"
#include "support/Id3v2Fixtures.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>
#include <gtest/gtest.h>

// list --json writes its lines by hand; they must stay byte for byte what a QJsonDocument
// per row wrote before.

namespace {

// Holds a hand-written JSON string writer and the lines of list --json to the bytes QJsonDocument
// gives. byQt and byHand turn one text into its quoted form, through a one-key object and through
// appendJsonString, and the first test compares the two over chosen and random texts. The second
// test runs the command on two files and rebuilds each line as an object.
QByteArray byQt(const QString& text) {
    QJsonObject object;
    object.insert(QStringLiteral("k"), text);
    const QByteArray document = QJsonDocument(object).toJson(QJsonDocument::Compact);
    // The prefix up to the colon is 5 bytes and the closing brace is 1. For the text a, the 9
    // bytes {"k":"a"} leave the 3 bytes "a", quotes included.
    return document.mid(5, document.size() - 6); // {"k":...}
}

QByteArray byHand(const QString& text) {
    QByteArray out;
    appendJsonString(out, text);
    return out;
}

TEST(JsonText, WritesStringsAsQtDoes) {
    QString everyAscii;
    for (char16_t c = 0; c < 0x80; ++c)
        everyAscii += QChar(c);
    const QString cases[] = {
        QString(),
        everyAscii,
        QStringLiteral("Björk – Jóga ♫ 日本"),
        QString::fromUcs4(U"\U0001F3B5 emoji"),
        QString(QChar(0xD800)) + QStringLiteral("lone high"),
        QStringLiteral("lone low") + QChar(0xDC00),
        QStringLiteral("end ") + QChar(0xDBFF),
        QString(QChar(0xDC00)) + QChar(0xD800),
        QString(QChar(0xFFFE)) + QChar(0xFFFF) + QChar(0xFEFF) + QChar(0x7FF) + QChar(0x800),
    };
    for (const QString& text : cases)
        EXPECT_EQ(byHand(text), byQt(text)) << text.toStdString();

    // Random runs of units, surrogates and controls included.
    QRandomGenerator random(32);
    // These units lie where the output changes form: controls, quote and backslash, the steps in
    // UTF-8 length at 0x80 and 0x800, and both ends of the surrogates. Two units in three come
    // from here on average, since evenly spread ones would seldom hit them.
    const char16_t picks[] = {0x0,   0x1F,   0x22,   0x5C,   0x41,   0x7F,   0x80,   0xE9,  0x7FF,
                              0x800, 0xD7FF, 0xD800, 0xDBFF, 0xDC00, 0xDFFF, 0xE000, 0xFFFF};
    for (int round = 0; round < 2000; ++round) {
        QString text;
        const int length = int(random.bounded(12));
        for (int i = 0; i < length; ++i)
            text += QChar(random.bounded(3) == 0 ? char16_t(random.bounded(0x10000))
                                                 : picks[random.bounded(int(std::size(picks)))]);
        // The generator's seed is fixed, so a round number in a failure leads to the same text on
        // the next run.
        ASSERT_EQ(byHand(text), byQt(text)) << "round " << round;
    }
}

TEST(JsonText, ListLinesAreThoseOfADocumentPerRow) {
    fixtures::TempDir dir;
    fixtures::writeFile(dir.file("b \"quoted\".mp3"),
                        fixtures::id3v2Tag(3, {fixtures::textFrame("TIT2", "Tab\there")}, 32) +
                            fixtures::mpegFrames(3));
    fixtures::writeFile(dir.file("a.mp3"),
                        fixtures::mpegFrames(3) + fixtures::id3v1Tag({"Title", "Artist"}));
    // Titles out of order and one twice: the object's keys are sorted and unique.
    const CliResult r = runCliCaptured(
        {"list", "--json", "--v2", "--columns", "Title,FileName,Artist,Title,Status", dir.path()});
    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    const QStringList lines = r.out.split(u'\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 2);
    // Each row holds name, artist, title and status. a.mp3 has only an ID3v1 tag, so under --v2
    // its title and artist are empty.
    const QString expected[][4] = {{"a.mp3", "", "", "OK"},
                                   {"b \"quoted\".mp3", "", "Tab\there", "OK"}};
    for (int row = 0; row < 2; ++row) {
        QJsonObject object;
        object.insert("Title", expected[row][2]);
        object.insert("FileName", expected[row][0]);
        object.insert("Artist", expected[row][1]);
        object.insert("Status", expected[row][3]);
        EXPECT_EQ(lines[row].toUtf8(), QJsonDocument(object).toJson(QJsonDocument::Compact));
    }
}

} // namespace
