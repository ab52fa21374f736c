// SPDX-License-Identifier: GPL-3.0-or-later
#include "GuiTestSupport.h"
#include "gui/help/UserGuideWindow.h"

#include <QImage>
#include <QTextBrowser>

using namespace guitest;

// F1 and Help > View HomePage open the user guide built into the program.
class UserGuideTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void f1OpensTheGuide();
    void theHelpMenuOpensTheSameWindow();
};

namespace {
// Searches the window's descendants by object name and gives null when no guide has been made,
// which is how the tests tell "not yet opened" from "open".
UserGuideWindow* guideOf(MainWindow* window) {
    return window->findChild<UserGuideWindow*>(QStringLiteral("userGuideWindow"));
}
} // namespace

void UserGuideTest::f1OpensTheGuide() {
    fixtures::TempDir dir;
    Window w;
    w.open(dir.file("brl.ini"));
    // Checked before the key press, so that finding the guide afterwards proves F1 made it and
    // that it did not come with the main window.
    QVERIFY(!guideOf(w.window.get()));
    QVERIFY(QTest::qWaitForWindowExposed(w.window.get()));
    QTest::keyClick(w.window.get(), Qt::Key_F1);

    UserGuideWindow* guide = guideOf(w.window.get());
    QVERIFY(guide);
    QVERIFY(guide->isVisible());
    // The guide is found as a child of the main window, yet it has to be a window of its own and
    // not a widget laid out inside its parent.
    QVERIFY(guide->isWindow());
    const QString text = guide->browser()->toPlainText();
    for (const char* heading :
         {"Quorvel Tag Editor user guide", "Loading a folder", "Editing tags",
          "Lyrics and pictures", "Preferences", "Format fields", "Renaming and moving files",
          "Case correction", "Copying and synchronising tags", "Removing tags",
          "Album lookup and covers", "Exporting", "Keys", "The settings file", "The command line"})
        QVERIFY2(text.contains(QLatin1String(heading)), heading);
    // Shown as a document, not as its Markdown source.
    QVERIFY(!text.contains(QLatin1String("## ")));
    // The separator row of a Markdown table would show up in the plain text if tables were not
    // turned into real ones.
    QVERIFY(!text.contains(QLatin1String("|---|")));
    // The screenshots beside the guide are built in with it.
    for (const char* name : {"screenshot.png", "picture-page.png", "preferences.png",
                             "lookup-dialog.png", "dark-palette.png"}) {
        const QVariant picture =
            guide->browser()->loadResource(QTextDocument::ImageResource, QUrl(QLatin1String(name)));
        // The resource may come as raw bytes or as a decoded picture. A cast to the type it does
        // not hold gives an empty value, so one filled result is enough.
        QVERIFY2(!qvariant_cast<QByteArray>(picture).isEmpty() ||
                     !qvariant_cast<QImage>(picture).isNull(),
                 name);
    }
    QVERIFY(w.notifier.messages.isEmpty());
}

void UserGuideTest::theHelpMenuOpensTheSameWindow() {
    fixtures::TempDir dir;
    Window w;
    w.open(dir.file("brl.ini"));
    QAction* homePage = w->action(Command::HomePage);
    QCOMPARE(homePage->text(), QStringLiteral("&View HomePage\tF1"));
    homePage->trigger();
    UserGuideWindow* first = guideOf(w.window.get());
    QVERIFY(first && first->isVisible());
    // QWidget::close only hides a widget unless WA_DeleteOnClose is set. The checks below rely on
    // that: the second trigger has to show this same object again, and the pointer has to stay
    // valid.
    first->close();
    homePage->trigger();
    QCOMPARE(guideOf(w.window.get()), first);
    QVERIFY(first->isVisible());
}

QTEST_MAIN(UserGuideTest)
#include "UserGuideTest.moc"
