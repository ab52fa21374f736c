// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/batch/JournalSummaryCache.h"

#include "core/batch/BatchCommands.h"
#include "core/batch/BatchRefresh.h"
#include "core/batch/UndoBatch.h"
#include "core/tags/FolderLoader.h"
#include "support/Fixtures.h"
#include "support/FolderSnapshot.h"
#include "support/QtPrint.h"

#include <QDir>
#include <gtest/gtest.h>

namespace {

// Real tagging batches are run over two folders with the undo journal on, and after each change
// the kept summaries are compared with ones read afresh from the journal. Each call of tagFolder
// loads one folder and runs one batch, which should add one batch to the journal. The journal
// folder is a setting shared by the whole process, so it has to be set before the first batch and
// cleared at the end.
void tagFolder(const QString& folder, const QString& comment) {
    TrackStore store;
    loadTracks(store, folder);
    FieldWriteInput input{TagSide::Id3v2, TagFieldSet().set(TagField::Comment), {}};
    input.values[TagField::Comment] = comment;
    BatchHooks hooks;
    hooks.refresh = refreshFileRecords;
    runBatch(store, TrackList::Id3v2, allRows(store, TrackList::Id3v2), massTagJob(input), hooks);
}

QList<qint64> numbersOf(const QList<JournalBatchSummary>& batches) {
    QList<qint64> numbers;
    for (const JournalBatchSummary& batch : batches)
        numbers.append(batch.number);
    return numbers;
}

// The kept summaries follow the journal as batches come and go, and say what reading the
// whole journal again would say.
TEST(JournalSummaryCache, FollowsTheJournalAsBatchesComeAndGo) {
    fixtures::TempDir root;
    const QString a = root.file(QStringLiteral("a"));
    const QString b = root.file(QStringLiteral("b"));
    const QString journalFolder = root.file(QStringLiteral("journal"));
    for (const QString& folder : {a, b}) {
        QDir().mkpath(folder);
        writeUndoFolder(folder, 3);
    }
    // The batches are never handed a journal: runBatch finds it through this setting, while the
    // journal object and the cache are given the same folder by hand.
    setUndoJournalFolder(journalFolder);
    struct Reset {
        // A destructor clears the setting even when an ASSERT leaves the test early. Declared
        // after root, it runs before the temporary folder goes, so later tests do not record into
        // a folder that no longer exists.
        ~Reset() { setUndoJournalFolder(QString()); }
    } reset;
    UndoJournal journal(journalFolder);
    JournalSummaryCache cache;
    EXPECT_TRUE(cache.update(journalFolder).isEmpty());

    // Returns the number of kept batches, so that each caller can also check how many there should
    // be; two lists that agree could both be wrong.
    auto matchesTheJournal = [&] {
        const QList<JournalBatchSummary> fresh = summarizeJournal(journal);
        const QList<JournalBatchSummary>& kept = cache.update(journalFolder);
        EXPECT_EQ(numbersOf(kept), numbersOf(fresh));
        // EXPECT_EQ on the numbers does not stop the test, so the shorter list bounds the loop
        // when the sizes differ.
        for (qsizetype i = 0; i < std::min(kept.size(), fresh.size()); ++i) {
            EXPECT_EQ(kept[i].operation, fresh[i].operation);
            EXPECT_EQ(kept[i].files, fresh[i].files);
            EXPECT_EQ(kept[i].folders, fresh[i].folders);
            EXPECT_EQ(kept[i].time, fresh[i].time);
        }
        return kept.size();
    };
    tagFolder(a, QStringLiteral("one"));
    EXPECT_EQ(matchesTheJournal(), 1);
    tagFolder(b, QStringLiteral("two"));
    EXPECT_EQ(matchesTheJournal(), 2);
    EXPECT_EQ(cache.batches().last().folders, QStringList{b + QLatin1Char('/')});
    const qint64 newest = cache.batches().last().number;
    // ASSERT, because the next line reads through the pointer.
    ASSERT_NE(cache.find(newest), nullptr);
    EXPECT_EQ(cache.find(newest)->files, 3);

    EXPECT_TRUE(undoLastBatch(journal).succeeded());
    EXPECT_EQ(matchesTheJournal(), 1);
    // An undone batch leaves the journal, so its number must no longer be found in the cache.
    EXPECT_EQ(cache.find(newest), nullptr);
    tagFolder(a, QStringLiteral("three"));
    // Two and not three: "two" was undone, which leaves "one" and "three", both of folder a.
    EXPECT_EQ(matchesTheJournal(), 2);

    // Another journal, or none, is looked at afresh.
    EXPECT_TRUE(cache.update(root.file(QStringLiteral("other"))).isEmpty());
    EXPECT_TRUE(cache.update(QString()).isEmpty());
    // Having looked at another journal and at none must not lose this one: the same two batches
    // are found again.
    EXPECT_EQ(cache.update(journalFolder).size(), 2);
}

} // namespace
