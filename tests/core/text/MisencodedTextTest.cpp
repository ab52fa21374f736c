// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/text/MisencodedText.h"

#include "core/text/CodePage.h"
#include "core/text/Windows1252.h"

#include <QStringList>
#include <gtest/gtest.h>
#include <iostream>

// Short texts as tags hold them (titles, artists, albums of 3 to 40 characters), each
// written in the code page of its language and read back from those bytes.
namespace {

// Measures how well text stored in the wrong encoding is recognised, and above all that correct
// text is left alone. Tables hold the texts as they should read; each test makes the stored bytes
// or the misread text from them, passes these to findStoredCodePage or findDoubleUtf8, and
// compares the repair with the original. For foreign code pages a missed text is only reported,
// while a wrong repair fails the test. Western text must give no repair at all, and UTF-8 encoded
// twice must be repaired each time.
struct CodePageTexts {
    const char* codePage;
    QStringList texts;
};

// The table is built on the first call and lives until the program ends, so the reference stays
// good. A new text must survive a round trip through its code page and must read differently as
// Windows-1252, or the test fails before it says anything about the detection.
const QList<CodePageTexts>& foreignTexts() {
    // Some texts stand under two pages on purpose of comparison: "Кино" is CA E8 ED EE in
    // windows-1251 and EB C9 CE CF in KOI8-R. Those KOI8-R bytes are also valid windows-1251 and
    // read "лЙОП" there, so valid bytes alone do not settle the page.
    static const QList<CodePageTexts> table = {
        {"windows-1251",
         {u"Кукушка"_qs,
          u"Кино"_qs,
          u"Группа крови"_qs,
          u"Звезда по имени Солнце"_qs,
          u"Земфира"_qs,
          u"Аквариум"_qs,
          u"ДДТ"_qs,
          u"Что такое осень"_qs,
          u"Ария"_qs,
          u"Машина времени"_qs,
          u"Сплин"_qs,
          u"Выхода нет"_qs,
          u"Океан Ельзи"_qs,
          u"Обійми"_qs,
          u"Плине кача"_qs,
          u"Любэ"_qs,
          u"Комбат"_qs,
          u"Алла Пугачёва"_qs,
          u"Миллион алых роз"_qs,
          u"Руки вверх!"_qs,
          u"Ленинград"_qs,
          u"Лучшее"_qs,
          u"Ночь"_qs,
          u"Пачка сигарет"_qs,
          u"Би-2"_qs,
          u"Мой рок-н-ролл"_qs,
          u"КИНО"_qs,
          u"Виктор Цой"_qs,
          u"Песня о друге"_qs,
          u"Владимир Высоцкий"_qs}},
        {"KOI8-R",
         {u"Кукушка"_qs, u"Кино"_qs, u"Группа крови"_qs, u"Звезда по имени Солнце"_qs,
          u"Земфира"_qs, u"Аквариум"_qs, u"Что такое осень"_qs, u"Машина времени"_qs, u"Сплин"_qs,
          u"Выхода нет"_qs, u"Любэ"_qs, u"Миллион алых роз"_qs, u"Ленинград"_qs,
          u"Пачка сигарет"_qs, u"Виктор Цой"_qs}},
        {"windows-1250",
         {u"Żółć"_qs,
          u"Dvořák"_qs,
          u"Czesław Niemen"_qs,
          u"Dziwny jest ten świat"_qs,
          u"Łzy"_qs,
          u"Jolka, Jolka pamiętasz"_qs,
          u"Čechomor"_qs,
          u"Mňága a Žďorp"_qs,
          u"Hej Sokoły"_qs,
          u"Zakochani są wśród nas"_qs,
          u"Šťastný den"_qs,
          u"Kráska a zvíře"_qs,
          u"Łódź"_qs,
          u"Wrocław"_qs,
          u"Bedřich Smetana"_qs,
          u"Leoš Janáček"_qs,
          u"Antonín Dvořák – Rusalka"_qs,
          u"Ewa Bem – Żyj kolorowo"_qs,
          u"Ryszard Rynkowski – Jedzie pociąg z daleka"_qs,
          u"Maanam – Kocham cię"_qs,
          u"Halina Frąckowiak"_qs,
          u"Ördögi kör – Hű társ"_qs}},
        {"windows-1253",
         {u"Καλημέρα"_qs, u"Σ' αγαπώ"_qs, u"Μίκης Θεοδωράκης"_qs, u"Τα παιδιά του Πειραιά"_qs,
          u"Νάνα Μούσχουρη"_qs, u"Ζορμπάς"_qs, u"Άσπρο και μαύρο"_qs, u"ΣΥΡΤΑΚΙ"_qs, u"Έλα"_qs,
          u"Η αγάπη"_qs}},
        {"windows-1254",
         {u"Şarkı Söyle"_qs, u"Tarkan – Şımarık"_qs, u"Barış Akarsu"_qs, u"Kenan Doğulu"_qs,
          u"İstanbul"_qs, u"Ajda Pekkan – Bambaşka biri"_qs, u"Işık"_qs, u"Barış Manço"_qs,
          u"Ayrılık"_qs, u"Kış Güneşi"_qs, u"Aşk"_qs, u"Yağmur"_qs}},
        {"windows-1257",
         {u"Ąžuolas"_qs, u"Žalgiris"_qs, u"Prāta Vētra"_qs, u"Dziesmu svētki"_qs,
          u"Raimonds Pauls – Dāvāja Māriņa"_qs, u"Mūsų daina"_qs, u"Jūrmala"_qs, u"Dainų šventė"_qs,
          u"Ļoti labi"_qs, u"Ēnas"_qs, u"Ūdens"_qs, u"Šaltinis"_qs}},
        {"Shift_JIS",
         {u"さくら"_qs, u"宇多田ヒカル"_qs, u"ありがとう"_qs, u"千と千尋の神隠し"_qs,
          u"夜に駆ける"_qs, u"ドラゴンボール"_qs, u"君の名は"_qs, u"椎名林檎"_qs, u"東京事変"_qs,
          u"スピッツ"_qs, u"チェリー"_qs, u"愛をこめて花束を"_qs, u"上を向いて歩こう"_qs,
          u"浜崎あゆみ"_qs, u"涙そうそう"_qs}},
        {"GBK",
         {u"月亮代表我的心"_qs, u"周杰伦"_qs, u"王菲"_qs, u"后来"_qs, u"甜蜜蜜"_qs, u"邓丽君"_qs,
          u"青花瓷"_qs, u"十年"_qs, u"陈奕迅"_qs, u"童话"_qs, u"老男孩"_qs, u"我的歌声里"_qs,
          u"朋友"_qs, u"小苹果"_qs, u"天空之城"_qs}},
        {"Big5",
         {u"月亮代表我的心"_qs, u"周杰倫"_qs, u"王菲"_qs, u"後來"_qs, u"甜蜜蜜"_qs, u"鄧麗君"_qs,
          u"青花瓷"_qs, u"十年"_qs, u"陳奕迅"_qs, u"童話"_qs, u"我的歌聲裡"_qs, u"朋友"_qs,
          u"夜來香"_qs, u"愛的代價"_qs, u"光輝歲月"_qs}},
        {"EUC-KR",
         {u"사랑해"_qs, u"아리랑"_qs, u"소녀시대"_qs, u"강남스타일"_qs, u"보고 싶다"_qs,
          u"너를 사랑해"_qs, u"첫눈처럼 너에게 가겠다"_qs, u"이별"_qs, u"눈물"_qs, u"나의 노래"_qs,
          u"봄날"_qs, u"그대에게"_qs, u"서태지와 아이들"_qs, u"조용필"_qs,
          u"바람이 불어오는 곳"_qs}},
    };
    return table;
}

// Real Western text as Windows taggers stored it: it must stay exactly as it is.
const QStringList& westernTexts() {
    // Each entry must consist of characters that Windows-1252 has, which the test asserts. Very
    // short entries are the hard ones: "Ñ" is the single byte D1, which windows-1251 reads as the
    // Cyrillic "С", so there is hardly anything to judge by. A few entries are plain ASCII and
    // must be left alone as well.
    static const QStringList texts = {
        u"Café del Mar"_qs,
        u"Mötley Crüe"_qs,
        u"Señor Niño"_qs,
        u"Déjà vu"_qs,
        u"Françoise Hardy"_qs,
        u"Björk"_qs,
        u"Björk Guðmundsdóttir"_qs,
        u"Sigur Rós"_qs,
        u"Ágætis byrjun"_qs,
        u"Motörhead"_qs,
        u"Queensrÿche"_qs,
        u"Blue Öyster Cult"_qs,
        u"Hüsker Dü"_qs,
        u"Beyoncé"_qs,
        u"Sinéad O'Connor"_qs,
        u"Plácido Domingo"_qs,
        u"Jóhann Jóhannsson"_qs,
        u"Für Elise"_qs,
        u"Mägo de Oz"_qs,
        u"Céline Dion"_qs,
        u"Ólafur Arnalds"_qs,
        u"Röyksopp"_qs,
        u"Múm"_qs,
        u"Crème brûlée"_qs,
        u"Ça plane pour moi"_qs,
        u"Die Ärzte"_qs,
        u"Rammstein – Du hast"_qs,
        u"Édith Piaf – Non, je ne regrette rien"_qs,
        u"Los Ángeles"_qs,
        u"Ménage à trois"_qs,
        u"Raphaël"_qs,
        u"Noël"_qs,
        u"Naïve"_qs,
        u"Zoë"_qs,
        u"Hermanos Gutiérrez"_qs,
        u"Mediterráneo"_qs,
        u"Lluís Llach"_qs,
        u"Col·lecció"_qs,
        u"Maná – Oye mi amor"_qs,
        u"Café Tacvba"_qs,
        u"Jürgen Drews"_qs,
        u"Säkert!"_qs,
        u"Kent – Vapen & ammunition"_qs,
        u"Åsa Jinder"_qs,
        u"Mireille Mathieu – Mon crédo"_qs,
        u"Où est la fête?"_qs,
        u"Ærø"_qs,
        u"Ennio Morricone – L'estasi dell'oro"_qs,
        u"Adriano Celentano – Azzurro"_qs,
        u"Lucio Dalla – Caruso"_qs,
        u"Perché"_qs,
        u"Così fan tutte"_qs,
        u"Città"_qs,
        u"João Gilberto"_qs,
        u"Garota de Ipanema"_qs,
        u"Canção do mar"_qs,
        u"Coração"_qs,
        u"Saudade"_qs,
        u"Sérgio Mendes"_qs,
        u"Maria Bethânia"_qs,
        u"Tom Jobim – Águas de março"_qs,
        u"Marisa Monte – Ainda bem"_qs,
        u"Ñu"_qs,
        u"¿Dónde estás?"_qs,
        u"¡Ay, caramba!"_qs,
        u"Julio Iglesias – Soy un truhán"_qs,
        u"Héroes del Silencio"_qs,
        u"Alejandro Sanz – Corazón partío"_qs,
        u"Enrique Iglesias – Bailamos"_qs,
        u"Shakira – Pies descalzos"_qs,
        u"Gloria Estefan – Mi tierra"_qs,
        u"Jacques Brel – Ne me quitte pas"_qs,
        u"Serge Gainsbourg – Je t'aime… moi non plus"_qs,
        u"Indochine – L'aventurier"_qs,
        u"Stromae – Papaoutai"_qs,
        u"Noir Désir – Le vent nous portera"_qs,
        u"Vanessa Paradis – Joe le taxi"_qs,
        u"Les Négresses Vertes"_qs,
        u"Grönemeyer – Männer"_qs,
        u"Nena – 99 Luftballons"_qs,
        u"Die Toten Hosen – Tage wie diese"_qs,
        u"Xavier Naidoo – Dieser Weg"_qs,
        u"Kraftwerk – Autobahn"_qs,
        u"Einstürzende Neubauten"_qs,
        u"Schön"_qs,
        u"Straße"_qs,
        u"Fußball"_qs,
        u"Grüße aus München"_qs,
        u"Über den Wolken"_qs,
        u"Abba – Dancing Queen"_qs,
        u"Lasse Berghagen – Stockholm i mitt hjärta"_qs,
        u"Kaizers Orchestra – Ompa til du dør"_qs,
        u"Gåte – Bendik og Årolilja"_qs,
        u"Mew – Comforting Sounds"_qs,
        u"Efterklang – Caravan"_qs,
        u"Kashmir – Rocket Brothers"_qs,
        u"Dúné"_qs,
        u"Týr – Ormurin langi"_qs,
        u"Eivør – Trøllabundin"_qs,
        u"Nightwish – Ever Dream"_qs,
        u"Eppu Normaali – Murheellisten laulujen maa"_qs,
        u"Hanoi Rocks – Tragedy"_qs,
        u"Ääniä"_qs,
        u"Yö"_qs,
        u"Ystävä"_qs,
        u"Marco Borsato – Dromen zijn bedrog"_qs,
        u"Doe maar – De bom"_qs,
        u"Bløf – Liefs uit Londen"_qs,
        u"Zoë Tauran"_qs,
        u"Daniël Lohues"_qs,
        u"Pokémon"_qs,
        u"Résumé"_qs,
        u"Naïveté"_qs,
        u"Übermensch"_qs,
        u"Track 01 © 1999"_qs,
        u"Live at Montréal, 1997"_qs,
        u"½ Gentlemen/Not Beasts"_qs,
        u"Mozart: Symphonie Nr. 40 – Allegro"_qs,
        u"Wolfgang Amadé Mozart"_qs,
        u"Dvorak – Symphony No. 9 “New World”"_qs,
        u"Ravel – Boléro"_qs,
        u"Saint-Saëns – Le Carnaval des animaux"_qs,
        u"Fauré – Requiem"_qs,
        u"Händel – Messiah"_qs,
        u"Grieg – Peer Gynt: Morgenstemning"_qs,
        u"Sibelius – Finlandia"_qs,
        u"Ángel"_qs,
        u"Íñigo"_qs,
        u"Ñandú"_qs,
        u"Øystein Sunde"_qs,
        u"Cæcilie Norby"_qs,
        u"Ève Angeli"_qs,
        u"Œuvres complètes"_qs,
        u"Chloé"_qs,
        u"Anaïs"_qs,
        u"Mylène Farmer – Désenchantée"_qs,
        u"Daft Punk – Harder, Better, Faster, Stronger"_qs,
        u"Rock ’n’ Roll"_qs,
        u"Dj Ötzi – Hey Baby"_qs,
        u"Ich & Ich – Vom selben Stern"_qs,
        // In capitals, with signs and numbers, and single words.
        u"MÖTLEY CRÜE"_qs,
        u"CAFÉ DEL MAR"_qs,
        u"BJÖRK"_qs,
        u"SIGUR RÓS"_qs,
        u"DÉJÀ VU"_qs,
        u"ÇA PLANE POUR MOI"_qs,
        u"ÆRØ"_qs,
        u"ÉDITH PIAF"_qs,
        u"SEÑOR"_qs,
        u"ÜBER"_qs,
        u"Sound™ – Vol. 2"_qs,
        u"Nº 5"_qs,
        u"Live ’99"_qs,
        u"1º de Maio"_qs,
        u"Mañana • Remix"_qs,
        u"« Je t'aime »"_qs,
        u"20 °C"_qs,
        u"§ 12"_qs,
        u"Côte d’Azur"_qs,
        u"Ça va?"_qs,
        u"Piña Colada"_qs,
        u"Ölüdeniz"_qs,
        u"Æon Flux"_qs,
        u"Œdipe"_qs,
        u"Ÿ"_qs,
        u"é"_qs,
        u"à la carte"_qs,
        u"Årets låt"_qs,
        u"Tú y yo"_qs,
        u"Mí"_qs,
        u"Él"_qs,
        u"Ñ"_qs,
        u"Ça"_qs,
        u"Où"_qs,
        u"Été"_qs,
        u"Ñoño"_qs,
        u"Øre"_qs,
        u"Ådalen"_qs,
        u"Égalité"_qs,
        u"Ève"_qs,
        u"Îles"_qs,
        u"Ôde"_qs,
        u"Ûber"_qs,
        u"Äppelknyckarjazz"_qs,
        u"2ª parte"_qs,
        u"10 m³"_qs,
        u"E=mc²"_qs,
        u"Nª Sra."_qs,
        u"Ó Súilleabháin"_qs,
        u"STRAßE"_qs,
        u"Guns N’ Roses"_qs,
        u"“Heroes”"_qs,
        u"…And Justice for All"_qs,
        u"Ma–Ma–Ma"_qs,
        u"Páll Óskar"_qs,
        u"Hafdís Huld"_qs,
        u"Þú og ég"_qs,
        u"Það er gott"_qs,
        u"Søren Kierkegaard"_qs,
        u"Zürich"_qs,
        u"Genève"_qs,
        u"Curaçao"_qs,
        u"Würzburg"_qs,
    };
    return texts;
}

// UTF-8 bytes read as Windows-1252 once more: "BjÃ¶rk".
const QStringList& doubleUtf8Texts() {
    // Kept in their correct form; the test makes the misread form itself. Cyrillic and Japanese
    // are here because the true text need not fit Windows-1252. "さくら" also has the UTF-8 bytes 81
    // and 8F, which Windows-1252 leaves undefined, so its repair succeeds only if the misreading
    // keeps them.
    static const QStringList texts = {
        u"Björk"_qs,
        u"Mötley Crüe"_qs,
        u"Café del Mar"_qs,
        u"Señor Niño"_qs,
        u"Déjà vu"_qs,
        u"Sigur Rós"_qs,
        u"Кукушка"_qs,
        u"さくら"_qs,
        u"Żółć"_qs,
        u"Françoise Hardy"_qs,
        u"Rammstein – Du hast"_qs,
        u"Beyoncé"_qs,
    };
    return texts;
}

// Results over all code pages together. Each case ends in exactly one group, so cases equals found
// plus wrong plus the number of misses.
struct Tally {
    int cases = 0;
    int found = 0;
    int wrong = 0; // repaired into something else than meant
    // Page and text of each case that got no repair. They are printed and do not fail the test, as
    // such a text merely stays as it was.
    QStringList misses;
};

// The detector sees only the bytes and never the page they were written in. Short texts may be too
// little to decide on, so the test sets no minimum for the hits and insists only that nothing is
// turned into a wrong text.
TEST(MisencodedText, FindsTheCodePageOfShortTexts) {
    Tally tally;
    QStringList perPage;
    for (const CodePageTexts& page : foreignTexts()) {
        const QString codePage = QString::fromLatin1(page.codePage);
        // The tally runs on across the pages, so the hits of this page are the difference from
        // here.
        const int foundBefore = tally.found;
        for (const QString& text : page.texts) {
            const QByteArray bytes = codepage::encode(text, codePage);
            // A letter the page lacks is encoded as a question mark and would not come back. That
            // is a mistake in the table, so the test stops here and does not count it against the
            // detection.
            ASSERT_EQ(codepage::decode(bytes, codePage), text) << page.codePage;
            // Each text is one that Windows-1252 misreads.
            EXPECT_NE(windows1252::decode(bytes), text)
                << page.codePage << " " << text.toStdString();
            ++tally.cases;
            const std::optional<TextRepair> repair = findStoredCodePage(bytes);
            // Only the text has to match. A repair that names another page but gives the same text
            // counts as found, since the reader sees no difference.
            if (repair && repair->text == text) {
                ++tally.found;
            } else if (repair) {
                ++tally.wrong;
                // Does not end the test, so one run lists every wrong repair.
                ADD_FAILURE() << page.codePage << " " << text.toStdString() << " became "
                              << repair->text.toStdString() << " ("
                              << repair->codePage.toStdString() << ")";
            } else {
                // No repair was offered. The page goes in front because the list mixes all pages.
                tally.misses.append(codePage + u": "_qs + text);
            }
        }
        // Gives entries in the form "KOI8-R 12/15". Each arg call fills the lowest marker left,
        // which works in a chain because no page name contains a percent sign.
        perPage.append(
            u"%1 %2/%3"_qs.arg(codePage).arg(tally.found - foundBefore).arg(page.texts.size()));
    }
    // Printed on success too: as misses do not fail the test, this output is the only place where
    // a drop in the hit rate shows.
    std::cout << "detection by code page: " << perPage.join(u", "_qs).toStdString() << "\n";
    std::cout << "detection: " << tally.found << " of " << tally.cases << " found, " << tally.wrong
              << " repaired wrongly; left alone:\n  " << tally.misses.join(u"\n  "_qs).toStdString()
              << "\n";
    EXPECT_EQ(tally.wrong, 0);
}

// The counterpart to the detection test: a rule that finds more foreign texts must not start to
// change correct ones. Both entry points are tried, the bytes and the Unicode text. For "é" the
// second one has only the byte E9 to go back to, which opens a UTF-8 sequence that is never
// completed.
TEST(MisencodedText, LeavesRealWesternTextAlone) {
    int falseRepairs = 0;
    for (const QString& text : westernTexts()) {
        const QByteArray bytes = windows1252::encode(text);
        // A character outside Windows-1252 would not return unchanged, and the case would then
        // test bytes that no longer stand for the text.
        ASSERT_EQ(windows1252::decode(bytes), text);
        const std::optional<TextRepair> repair = findStoredCodePage(bytes);
        if (repair) {
            // Counted for the summary line only; the failure itself is raised per text.
            ++falseRepairs;
            ADD_FAILURE() << text.toStdString() << " would become " << repair->text.toStdString()
                          << " (" << repair->codePage.toStdString() << ")";
        }
        // The same text stored as Unicode is no double UTF-8 either.
        EXPECT_FALSE(findDoubleUtf8(text)) << text.toStdString();
    }
    std::cout << "western: " << westernTexts().size() << " texts, " << falseRepairs
              << " false repairs\n";
}

// Follows each text through the damage and back. The "ö" of "Björk" is C3 B6 in UTF-8, which
// Windows-1252 reads as "Ã¶"; the repair has to turn these two characters into the two bytes again
// and decode them as UTF-8.
TEST(MisencodedText, FindsUtf8EncodedTwice) {
    for (const QString& text : doubleUtf8Texts()) {
        const QByteArray utf8 = text.toUtf8();
        // The second, wrong reading: each UTF-8 byte becomes a character of its own.
        const QString twice = windows1252::decode(utf8);
        const std::optional<TextRepair> repair = findDoubleUtf8(twice);
        // Has to stop the test, because the next lines look into the repair and an empty optional
        // must not be dereferenced.
        ASSERT_TRUE(repair) << twice.toStdString();
        EXPECT_EQ(repair->text, text);
        EXPECT_EQ(repair->codePage, u"UTF-8"_qs);
        // UTF-8 bytes in a frame marked Latin-1 read the same way.
        const std::optional<TextRepair> stored = findStoredCodePage(utf8);
        // The same bytes reach the other function without the detour through Unicode text. It must
        // notice UTF-8 before it settles on a code page, since many of these bytes are letters in
        // those pages too.
        ASSERT_TRUE(stored) << text.toStdString();
        EXPECT_EQ(stored->text, text);
    }
}

// Input that offers no evidence, or evidence of something else, must give no repair instead of a
// best guess.
TEST(MisencodedText, AsciiAndUnknownBytesStayAsTheyAre) {
    // Plain ASCII reads the same in UTF-8 and Windows-1252, so there is nothing to mend.
    EXPECT_FALSE(findStoredCodePage(QByteArray("The Beatles - Let It Be")));
    EXPECT_FALSE(findStoredCodePage(QByteArray()));
    // UTF-16 in a frame marked Latin-1 is no code page's text.
    EXPECT_FALSE(findStoredCodePage(QByteArray("\xFE\xFF")));
    // FF FE marks little-endian UTF-16, and the four bytes after it are the letters "Ки". A
    // QByteArray made from a literal ends at the first zero byte; these letters have none, whereas
    // a Latin "A", 41 00, would cut the sample short.
    EXPECT_FALSE(findStoredCodePage(QByteArray("\xFF\xFE\x1A\x04\x38\x04")));
    EXPECT_FALSE(findDoubleUtf8(u"Plain title"_qs));
    // Characters outside Windows-1252 cannot be UTF-8 read as it.
    EXPECT_FALSE(findDoubleUtf8(u"Кукушка"_qs));
}

} // namespace
