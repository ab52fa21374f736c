// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/commands/UndoResultDialog.h"

#include "GuiTestSupport.h"

#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollBar>

using namespace guitest;

// The result of an undo over many files stays within the screen with its OK button in
// reach, and a short one is not blown up; the list scrolls instead.
class UndoResultDialogTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void staysWithinTheScreen_data();
    void staysWithinTheScreen();
};

// Each row gives the number of result lines and the padding added to each. No lines covers the
// hidden list, three lines of 59 characters (19 of text plus 40) must fit without scrolling, and
// 600 lines of over 900 characters would outgrow a screen if the dialog sized itself to its text.
void UndoResultDialogTest::staysWithinTheScreen_data() {
    QTest::addColumn<int>("lines");
    QTest::addColumn<int>("width");
    QTest::newRow("none") << 0 << 10;
    QTest::newRow("a few") << 3 << 40;
    QTest::newRow("hundreds of long ones") << 600 << 900;
}

void UndoResultDialogTest::staysWithinTheScreen() {
    QFETCH(int, lines);
    QFETCH(int, width);
    QStringList text;
    for (int i = 0; i < lines; ++i)
        text.append(QStringLiteral("Put back: /music/%1/").arg(i) +
                    QString(width, QLatin1Char('x')));
    QWidget window;
    window.resize(400, 300);
    window.show();
    UndoResultDialog dialog(
        QStringLiteral("Undo of \"Mass Tagged\": %1 file(s) put back.").arg(lines), text, &window);
    dialog.show();
    // The frame and button geometry read below is settled only once the window system has shown
    // the dialog.
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    const QRect screen = dialog.screen()->availableGeometry();
    QVERIFY(dialog.frameGeometry().width() <= screen.width());
    QVERIFY(dialog.frameGeometry().height() <= screen.height());
    QPushButton* ok = dialog.okButton();
    QVERIFY(ok->isVisible());
    // The button's position is relative to its parent, so it is mapped into the dialog first.
    // Containing the whole rectangle rules out a button that is visible but partly cut off.
    QVERIFY(dialog.rect().contains(QRect(ok->mapTo(&dialog, QPoint(0, 0)), ok->size())));
    QCOMPARE(dialog.lines(), text);
    auto* list = dialog.findChild<QPlainTextEdit*>();
    // findChild also finds hidden children, so the list is there to ask even when it has no lines.
    QCOMPARE(list->isVisible(), lines > 0);
    QVERIFY(!list->accessibleName().isEmpty());
    if (lines > 100)
        QVERIFY(list->verticalScrollBar()->maximum() > 0);
    else if (lines > 0)
        QCOMPARE(list->verticalScrollBar()->maximum(), 0);
}

QTEST_MAIN(UndoResultDialogTest)
#include "UndoResultDialogTest.moc"
