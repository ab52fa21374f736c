/*
 * Opens the window on a temporary folder and checks which entries become rows, in what order, and
 * what the status line then says. The .mp3 ending counts in any mix of letter case, but only at
 * the end of a file's name.
 */
#include "GuiTestSupport.h"
#include "gui/controls/StatusDisplay.h"
#include "gui/lists/TrackListModel.h"
#include "gui/lists/TrackListView.h"

#include <QPushButton>

using namespace guitest;

class LoadingTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void listsEveryMp3FileSortedByName();
};

void LoadingTest::listsEveryMp3FileSortedByName() {
    fixtures::TempDir dir;
    const auto tagA = v1("Alpha", "Artist", "Album", "2001");
    // Written in the order c, A, b, so the expected rows can't come from the order of creation.
    writeMp3(dir.file("c.Mp3"), &tagA);
    writeMp3(dir.file("A.MP3"));
    writeMp3(dir.file("b.mp3"), &tagA);
    fixtures::writeFile(dir.file("d.mp3.txt"), "not audio");
    fixtures::writeFile(dir.file("x.mp3/inner.txt"), "a folder named like a file");

    Window w;
    w.open(dir.file("brl.ini"), dir.path());
    TrackListModel* model = w->id3v1List()->model();
    QCOMPARE(model->rowCount(), 3);
    QCOMPARE(model->cell(0, 0), QStringLiteral("A.MP3"));
    QCOMPARE(model->cell(1, 0), QStringLiteral("b.mp3"));
    QCOMPARE(model->cell(2, 0), QStringLiteral("c.Mp3"));
    QCOMPARE(w->id3v2List()->model()->rowCount(), 3);
    QCOMPARE(w->statusDisplay()->statusLine(), QStringLiteral("Status: 3 Files"));
    QVERIFY(w->isIdle());
}

QTEST_MAIN(LoadingTest)
#include "LoadingTest.moc"
