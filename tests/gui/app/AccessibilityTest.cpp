// SPDX-License-Identifier: GPL-3.0-or-later
#include "GuiTestSupport.h"
#include "gui/app/MessageBoxNotifier.h"
#include "gui/commands/ListCommands.h"
#include "gui/commands/RemovalQuestion.h"
#include "gui/formats/FormatOptionsDialog.h"
#include "gui/help/UserGuideWindow.h"
#include "gui/lookup/LookupDialog.h"
#include "gui/preferences/PreferencesDialog.h"
#include "gui/preview/EncodingRepairDialog.h"
#include "gui/preview/PreviewDialog.h"

#include <QAbstractItemModel>
#include <QAccessible>
#include <QHash>
#include <QMenuBar>
#include <QRegularExpression>

using namespace guitest;

namespace {
// The roles a user acts on, which a screen reader must be able to name.
bool isInteractive(QAccessible::Role role) {
    switch (role) {
    case QAccessible::PushButton:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::ButtonMenu:
    case QAccessible::ButtonDropDown:
    case QAccessible::EditableText:
    case QAccessible::ComboBox:
    case QAccessible::SpinBox:
    case QAccessible::List:
    case QAccessible::Table:
    case QAccessible::Tree:
    case QAccessible::Slider:
    case QAccessible::PageTab:
    case QAccessible::PageTabList:
        return true;
    // Other roles, such as plain containers, need no name themselves, but collectUnnamed() still
    // walks their children.
    default:
        return false;
    }
}

// Item views name their rows and columns through their models; their cells are not
// walked one by one.
bool isItemView(QAccessible::Role role) {
    return role == QAccessible::List || role == QAccessible::Table || role == QAccessible::Tree;
}

QString describe(QAccessibleInterface* iface) {
    QObject* object = iface->object();
    QString path;
    // Climbs from the control to its topmost parent and prepends each step, so the path reads from
    // the outside in. A class name stands in where no object name is set. An interface without an
    // object leaves the path empty and is told apart by its role alone.
    for (QObject* o = object; o; o = o->parent())
        path.prepend(QLatin1Char('/') + (o->objectName().isEmpty()
                                             ? QString::fromLatin1(o->metaObject()->className())
                                             : o->objectName()));
    return QStringLiteral("%1 (role %2)").arg(path).arg(int(iface->role()));
}

// Every interactive control under `iface` without a name, described by its path.
void collectUnnamed(QAccessibleInterface* iface, QStringList& unnamed) {
    if (!iface)
        return;
    const QAccessible::Role role = iface->role();
    if (isInteractive(role)) {
        // Blank text counts as no name, hence the trimming here and below.
        bool named = !iface->text(QAccessible::Name).trimmed().isEmpty();
        // Controls that show no text of their own get a name set for them; a label
        // beside them is not enough for every reader.
        auto* widget = qobject_cast<QWidget*>(iface->object());
        // The interface's name may come from a neighbouring label, so for an edit field, a box or
        // a list the widget's own accessibleName() must be set as well. Buttons, check boxes and
        // tabs are exempt because their visible text serves as the name. Interfaces that belong to
        // no widget are judged by the first test alone.
        if (widget && role != QAccessible::PushButton && role != QAccessible::CheckBox &&
            role != QAccessible::RadioButton && role != QAccessible::PageTab &&
            role != QAccessible::PageTabList)
            named = named && !widget->accessibleName().trimmed().isEmpty();
        if (!named)
            unnamed.append(describe(iface));
    }
    // The view or combo box itself has been judged by now; stopping here keeps its cells, or the
    // parts inside the box, from being reported as unnamed controls.
    if (isItemView(role) || role == QAccessible::ComboBox)
        return;
    for (int i = 0; i < iface->childCount(); ++i)
        collectUnnamed(iface->child(i), unnamed);
}

QStringList unnamedControls(QWidget* top) {
    QStringList unnamed;
    // The walk starts at the top widget itself, so a dialog needs no list of its controls here: a
    // control added later is checked as soon as it is reachable as a child.
    collectUnnamed(QAccessible::queryAccessibleInterface(top), unnamed);
    return unnamed;
}

// The mnemonic letter of a menu text, lower case; empty when it has none.
QString mnemonicOf(const QString& text) {
    // Text after a tab is the shortcut and is cut off first, so "&Open\tCtrl+O" gives "o". A
    // doubled "&&" is a literal ampersand: in "Cut && &Paste" the first sign is followed by
    // another and the second is preceded by one, so the match is "P", returned as "p".
    const QRegularExpressionMatch match =
        QRegularExpression(QStringLiteral("(?<!&)&([^&])")).match(text.section(u'\t', 0, 0));
    return match.hasMatch() ? match.captured(1).toLower() : QString();
}

// The entries of a menu (and of its submenus, each on its own) whose mnemonic an earlier
// entry of the same menu already has.
void collectClashes(QMenu* menu, QStringList& clashes) {
    // A fresh table for each call, so the recursion below compares a submenu's entries only with
    // each other.
    QHash<QString, bool> seen;
    for (QAction* action : menu->actions()) {
        if (action->isSeparator())
            continue;
        const QString mnemonic = mnemonicOf(action->text());
        // exchange() returns the old value while storing true: the first entry with "o" gets false
        // and passes, a second one gets true and is listed. Entries without a mnemonic are skipped
        // before the table is touched.
        if (!mnemonic.isEmpty() && std::exchange(seen[mnemonic], true))
            clashes.append(menu->title() + QStringLiteral(" > ") + action->text());
        if (action->menu())
            collectClashes(action->menu(), clashes);
    }
}
} // namespace

// Every control of the window and of its dialogs can be reached by name with a screen
// reader, and the menus' mnemonics lead to one entry each.
class AccessibilityTest : public FolderWindowTest {
    Q_OBJECT
private Q_SLOTS:
    void init() {
        newFolder();
        const auto tag = v1("Title", "Artist", "Album", "2001", 1);
        writeMp3(m_dir->file("a.mp3"), &tag);
        // A second file, without a tag, gives the lists a second row, whose header
        // theListsNameTheirColumns() reads.
        writeMp3(m_dir->file("b.mp3"));
        openWindow();
    }
    void cleanup() { closeWindow(); }

    void everyControlOfTheWindowHasAName();
    void everyControlOfTheDialogsHasAName();
    void theProgramsMessageBoxesNameTheirButtons();
    void theListsNameTheirColumns();
    void eachMenusMnemonicsAreUnique();
};

void AccessibilityTest::everyControlOfTheWindowHasAName() {
    const QStringList unnamed = unnamedControls(m_w->window.get());
    QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(QLatin1Char('\n'))));
}

void AccessibilityTest::everyControlOfTheDialogsHasAName() {
    RecordingNotifier notifier;
    // The dialogs are built with sample contents, so that controls which depend on rows or formats
    // have something to show. They are walked without being opened.
    PreferencesDialog preferences(SettingsValues(), {700, 700}, PreferencesPageId::Id3v1Tab);
    FormatOptionsDialog formats(FormatOptionsValues{{QStringLiteral("<Artist> - <Title>")},
                                                    QString(),
                                                    {QStringLiteral("<Artist>/")},
                                                    QString(),
                                                    RenameOptions()},
                                notifier);
    PreviewRow preview{QStringLiteral("a.mp3"), QStringLiteral("b.mp3"), {}};
    PreviewDialog previewDialog(QStringLiteral("Rename Files"), QStringLiteral("New name"),
                                {preview});
    LookupDialog lookup({QStringLiteral("Artist"), QStringLiteral("Album")},
                        {QStringLiteral("a.mp3"), QStringLiteral("b.mp3")});
    EncodingRepairRow repair;
    repair.path = m_dir->file("a.mp3");
    repair.finding.field = QStringLiteral("TIT2");
    // The sample is one consistent misreading: the bytes C0 E1 E2 are À á â in Latin-1, and the
    // Cyrillic letters А б в in windows-1251.
    repair.finding.stored = QStringLiteral("\u00c0\u00e1\u00e2");
    repair.finding.repaired = QStringLiteral("\u0410\u0431\u0432");
    repair.finding.codePage = QStringLiteral("windows-1251");
    EncodingRepairDialog encodings({repair});
    UserGuideWindow guide;
    for (QWidget* dialog : std::initializer_list<QWidget*>{&preferences, &formats, &previewDialog,
                                                           &lookup, &encodings, &guide}) {
        const QStringList unnamed = unnamedControls(dialog);
        QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(QLatin1Char('\n'))));
    }
}

void AccessibilityTest::theProgramsMessageBoxesNameTheirButtons() {
    QStringList unnamed;
    int boxes = 0;
    // Shared by the three boxes below. Closing the box with done() ends its modal loop, so that
    // the call which opened it can return.
    auto walk = [&](QMessageBox* box) {
        ++boxes;
        unnamed += unnamedControls(box);
        box->done(QMessageBox::Cancel);
    };
    // Set up before the box opens, because the call that shows it does not return until the box is
    // closed. The same order holds for the next two.
    onNextDialog<QMessageBox>(walk);
    MessageBoxNotifier(m_w->window.get()).message(QStringLiteral("A message."));
    onNextDialog<QMessageBox>(walk);
    confirmRemoval(m_w->window.get(), QStringLiteral("Remove the tags of 1 file?"));
    onNextDialog<QMessageBox>(walk);
    (*m_w)->runCommand(Command::About);
    // Without this count, a box that never appeared would leave the list of unnamed controls empty
    // and the test would pass.
    QCOMPARE(boxes, 3);
    QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(QLatin1Char('\n'))));
}

void AccessibilityTest::theListsNameTheirColumns() {
    // A reader announces a cell with its column's title and its row's number.
    for (TrackListView* list : {(*m_w)->id3v1List(), (*m_w)->id3v2List()}) {
        const QAbstractItemModel* model = list->model();
        for (int column = 0; column < model->columnCount(); ++column)
            QVERIFY(
                !model->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString().isEmpty());
        // Row headers count from 1, so index 1 reads "2".
        QCOMPARE(model->headerData(1, Qt::Vertical, Qt::DisplayRole).toString(),
                 QStringLiteral("2"));
    }
}

void AccessibilityTest::eachMenusMnemonicsAreUnique() {
    QStringList clashes;
    // The titles in the menu bar are compared among themselves, apart from the entries inside each
    // menu, which collectClashes() handles.
    QHash<QString, bool> titles;
    for (QAction* top : (*m_w)->menuBar()->actions()) {
        const QString mnemonic = mnemonicOf(top->text());
        if (!mnemonic.isEmpty() && std::exchange(titles[mnemonic], true))
            clashes.append(top->text());
        if (top->menu())
            collectClashes(top->menu(), clashes);
    }
    // The lists' context menu too.
    rightClickRow((*m_w)->id3v1List(), 0);
    // The menu exists only once the right click has opened it, and its entries are collected
    // before it is closed again.
    QMenu* context = (*m_w)->listCommands()->openMenu();
    QVERIFY(context);
    collectClashes(context, clashes);
    context->close();
    QVERIFY2(clashes.isEmpty(), qPrintable(clashes.join(QLatin1Char('\n'))));
}

QTEST_MAIN(AccessibilityTest)
#include "AccessibilityTest.moc"
