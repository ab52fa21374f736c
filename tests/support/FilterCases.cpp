// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/FilterCases.h"

namespace filtercases {

// Supplies five sample files, the filter texts to try on them, and a store built from the samples.
// A case names its files by their position in samples(), and sampleStore adds them in that same
// order, so moving or inserting a sample changes the meaning of the indexes in cases(). samplePath
// and sampleNames turn positions into paths and names, for checks that work on files or on shown
// text. Both tables are built on the first call and shared from then on.
const QList<Sample>& samples() {
    static const QList<Sample> table = {
        {"Björk/Homogenic", "Björk - Jóga.mp3", "Jóga", "Björk", "Homogenic", "1997", 2, true, true,
         true, false, false, "128 kbps"},
        {"ABBA", "abba - waterloo.mp3", "Waterloo", "ABBA", "Waterloo", "1974", 1, true, true,
         false, false, false, "128 kbps"},
        {"Sigur Ros/Takk", "Sigur Rós - Hoppípolla.mp3", "Hoppípolla", "Sigur Rós", "Takk", "2005",
         5, true, true, false, true, false, "192 kbps"},
        {"misc", "untitled.mp3", "", "", "", "", 0, false, false, false, false, false, ""},
        {"Live", "THE END.mp3", "THE END", "The Doors", "Live", "1970", 11, true, true, false,
         false, true, "320 kbps"},
    };
    return table;
}

const QList<Case>& cases() {
    // The expected indexes follow from the sample values. "year:1970..1979" includes both ends and
    // finds 1 (1974) and 4 (1970); starting at 1971 leaves 1. Sample 3 has no year, so
    // "year:<1990" does not show it. In "year:<1972 abba | doors" the "|" binds tighter than the
    // space: {1, 4} from the words, cut to {4} by the year. "path:music" expects all five, so the
    // path of the music folder has to contain "music".
    static const QList<Case> table = {
        // Empty filters hide nothing.
        {"", {0, 1, 2, 3, 4}},
        {"   ", {0, 1, 2, 3, 4}},
        // Words, letter case and accents ignored.
        {"bjork", {0}},
        {"BJÖRK", {0}},
        {"joga", {0}},
        {"HOPPIPOLLA", {2}},
        {"sigur ros", {2}},
        {"\"sigur ros\"", {2}},
        {"\"ros sigur\"", {}},
        {"waterloo", {1}},
        {"nothing-like-this", {}},
        {"12:30", {}},
        {"Artist - Title", {}},
        // Columns: contains and equals, titles in any letter case.
        {"title:water", {1}},
        {"title=waterloo", {1}},
        {"title=water", {}},
        {"TITLE:the", {4}},
        {"artist=\"the doors\"", {4}},
        {"artist:\"sigur rós\"", {2}},
        {"artist:SIGUR", {2}},
        {"filename:abba", {1}},
        {"album:waterloo title:waterloo", {1}},
        {"path:homogenic", {0}},
        {"path:live", {4}},
        {"path:\"sigur ros\"", {2}},
        {"path:music", {0, 1, 2, 3, 4}},
        {"filepath:end", {4}},
        // Numbers, ranges and comparisons.
        {"year:1970..1979", {1, 4}},
        {"year:1971..1979", {1}},
        {"year:<1990", {1, 4}},
        {"year:<=1974", {1, 4}},
        {"year:>1974", {0, 2}},
        {"year:>=2005", {2}},
        {"year:1997", {0}},
        {"year:2000..", {2}},
        {"year:..1970", {4}},
        {"track:>5", {4}},
        {"track:5", {2}},
        {"track:1..2", {0, 1}},
        // Empty values.
        {"missing:year", {3}},
        {"year:\"\"", {3}},
        {"missing:Title", {3}},
        {"-missing:year", {0, 1, 2, 4}},
        // Either, not, groups.
        {"abba | doors", {1, 4}},
        {"abba|doors", {1, 4}},
        {"abba | doors | takk", {1, 2, 4}},
        {"music -abba", {0, 2, 3, 4}},
        {"-(abba | doors)", {0, 2, 3}},
        {"(abba | doors) year:<1972", {4}},
        {"year:<1972 abba | doors", {4}},
        {"--abba", {1}},
        {"-", {0, 1, 2, 3, 4}},
        // Regular expressions, letter case ignored.
        {"title:/^the /", {4}},
        {"title:/^THE/", {4}},
        {"title:/a$/", {0, 2}},
        {"artist:/b.*k/", {0}},
        {"-title:/^the/", {0, 1, 2, 3}},
        {"filename:/\\.mp3$/", {0, 1, 2, 3, 4}},
        // What the tags and the rows hold.
        {"has:v1", {0, 1, 2, 4}},
        {"-has:v1", {3}},
        {"has:v2", {0, 1, 2, 4}, "", false},
        {"has:picture", {0}, "", false},
        {"has:lyrics", {2}, "", false},
        {"lyrics:yes", {2}, "", false},
        {"status:error", {4}, "", false},
        {"status:ok", {0, 1, 2, 3}, "", false},
        {"-status:ok", {4}, "", false},
        {"bitrate:>=256", {4}, "", false},
        {"bitrate:128", {0, 1}, "", false},
        {"bitrate:<200 -has:picture", {1, 2}, "", false},
        // Malformed filters, with their reasons.
        {"\"abba", {}, "a quote is not closed"},
        {"(abba", {}, "'(' is not closed"},
        {"abba)", {}, "')' has no '('"},
        {"()", {}, "'()' holds no term"},
        {"| abba", {}, "'|' needs a term on each side"},
        {"abba |", {}, "'|' needs a term on each side"},
        {"abba || doors", {}, "'|' needs a term on each side"},
        {"artsit:abba", {}, "'artsit' is not a column"},
        {"title:", {}, "'title:' needs a value"},
        {"title:/abc", {}, "not closed with '/'"},
        {"title:/(/", {}, "is malformed"},
        {"year:abc..1979", {}, "needs a whole number"},
        {"year:1980..1970", {}, "starts above its end"},
        {"year:<abc", {}, "needs a whole number"},
        {"year:..", {}, "needs a number on at least one side"},
        {"title:>5", {}, "Title is not a number column"},
        {"has:cover", {}, "'has:cover' is unknown"},
        {"missing:", {}, "'missing:' needs a column"},
        {"missing:colour", {}, "'colour' is not a column"},
    };
    return table;
}

// Sample 1 below "/music" gives "/music/ABBA/abba - waterloo.mp3". The index is not checked here
// and must lie within samples(). The table's texts are UTF-8, hence fromUtf8 for names with
// accents.
QString samplePath(const QString& musicFolder, int sample) {
    const Sample& s = samples()[sample];
    return musicFolder + QLatin1Char('/') + QString::fromUtf8(s.folder) + QLatin1Char('/') +
           QString::fromUtf8(s.fileName);
}

QStringList sampleNames(const QList<int>& indexes) {
    QStringList names;
    // Keeps the order and the duplicates of the indexes, so a caller can compare the names with
    // rows as they are shown.
    for (int i : indexes)
        names.append(QString::fromUtf8(samples()[i].fileName));
    return names;
}

TrackStore sampleStore(const QString& musicFolder) {
    TrackStore store;
    // Adds the samples in table order, which the indexes in cases() count on.
    for (int i = 0; i < samples().size(); ++i) {
        const Sample& s = samples()[i];
        // A generic lambda, because the two record types are distinct but share these field names.
        // Both get the same texts, even for a sample without tags; the noTag flags set below tell
        // them apart.
        const auto fill = [&s](auto& rec) {
            rec.title = QString::fromUtf8(s.title);
            rec.artist = QString::fromUtf8(s.artist);
            rec.album = QString::fromUtf8(s.album);
            rec.year = QString::fromUtf8(s.year);
            // Track 0 stands for none and becomes an empty text rather than "0", so the sample
            // counts as having no track.
            rec.track = s.track ? QString::number(s.track) : QString();
        };
        Id3v1Record v1;
        fill(v1);
        // The table says what a file has while the records say what it lacks, so each flag is
        // turned round: hasV1 true gives noTag 0. The same holds for the ID3v2 tag, the picture
        // and the lyrics.
        v1.noTag = s.hasV1 ? 0 : 1;
        Id3v2Record v2;
        fill(v2);
        v2.noTag = s.hasV2 ? 0 : 1;
        v2.noPicture = s.picture ? 0 : 1;
        v2.noLyrics = s.lyrics ? 0 : 1;
        MpegRecord mpeg;
        // Bitrate is the one MPEG text the samples set. It carries its unit, and "bitrate:128" is
        // expected to find "128 kbps" in samples 0 and 1.
        mpeg.bitrate = QString::fromUtf8(s.bitrate);
        ErrorStatus status;
        // Sample 4 alone is marked failed, which is why "status:error" expects {4} and "status:ok"
        // the other four.
        if (s.failed)
            status.m_cause = 1;
        store.appendFile({QString::fromUtf8(s.fileName), samplePath(musicFolder, i)}, v1, v2, mpeg,
                         status);
    }
    // Runs once, after the last file has been added and before the store is handed out.
    store.linkRecords();
    return store;
}

} // namespace filtercases
