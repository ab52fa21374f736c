// SPDX-License-Identifier: GPL-3.0-or-later
#include "GuiTestSupport.h"
#include "core/settings/IniFile.h"
#include "core/tags/ListColumns.h"

#include <QHeaderView>

using namespace guitest;

// The FilePath column dragged next to FileName in each list stays there after the window
// closes and a new one opens on the same settings.
class FilePathPlaceTest : public FolderWindowTest {
    Q_OBJECT
private Q_SLOTS:
    // QTestLib runs this after the test function even when a check has returned early, so a
    // failure does not skip closing the window.
    void cleanup() { closeWindow(); }
    void filePathMovedNextToFileNameStaysThere();
};

void FilePathPlaceTest::filePathMovedNextToFileNameStaysThere() {
    newFolder();
    writeMp3(m_dir->file(QStringLiteral("song.mp3")));
    openWindow();
    for (TrackListView* list : {(*m_w)->id3v1List(), (*m_w)->id3v2List()}) {
        QHeaderView* header = list->table()->horizontalHeader();
        // moveSection works from code even where the user may not drag, so the permission to drag
        // needs its own check.
        QVERIFY(header->sectionsMovable());
        // As a drag of its header does.
        header->moveSection(header->visualIndex(SharedColumn::FilePath),
                            header->visualIndex(kColFileName) + 1);
        // Both arguments of moveSection are visual positions, not column numbers. With FileName at
        // 0, FilePath lands at 1.
        QCOMPARE(header->visualIndex(SharedColumn::FilePath),
                 header->visualIndex(kColFileName) + 1);
    }
    m_w->window->close();
    IniFile file;
    QVERIFY(file.read(m_dir->file(QStringLiteral("brl.ini"))));
    // The saved order lists column numbers from left to right: FileName is 0 and FilePath is 8.
    // Reading the file here separates a fault in saving from one in restoring, which the second
    // window shows.
    for (const char* section : {"ID3v1ColOrder", "ID3v2ColOrder"})
        QVERIFY2(file.value(section, "ColOrder", {}).startsWith(QStringLiteral("0,8,")), section);

    openWindow();
    for (TrackListView* list : {(*m_w)->id3v1List(), (*m_w)->id3v2List()}) {
        QHeaderView* header = list->table()->horizontalHeader();
        QCOMPARE(header->visualIndex(kColFileName), 0);
        QCOMPARE(header->visualIndex(SharedColumn::FilePath), 1);
        QCOMPARE(header->logicalIndex(1), int(SharedColumn::FilePath));
        // Cells are addressed by column number, so moving the header section must not change which
        // column holds the path.
        QCOMPARE(list->model()->cell(0, SharedColumn::FilePath),
                 m_dir->file(QStringLiteral("song.mp3")));
    }
}

QTEST_MAIN(FilePathPlaceTest)
#include "FilePathPlaceTest.moc"
