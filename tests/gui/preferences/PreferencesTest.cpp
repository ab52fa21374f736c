// SPDX-License-Identifier: GPL-3.0-or-later
#include "GuiTestSupport.h"
#include "core/settings/Settings.h"
#include "core/tags/ColumnIds.h"
#include "gui/controls/ColourSwatch.h"
#include "gui/lists/TrackListModel.h"
#include "gui/pages/Id3v1Page.h"
#include "gui/preferences/ColumnChooser.h"
#include "gui/preferences/ColumnPages.h"
#include "gui/preferences/OptionPages.h"
#include "gui/preferences/PreferencesCaption.h"
#include "gui/preferences/PreferencesDialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QListWidget>
#include <QTimer>
#include <QTreeWidget>
#include <functional>

using namespace guitest;

namespace {
// Gives null when the page is of another type; the callers use the result unchecked, so the id and
// the Page type must match.
template <typename Page> Page* pageOf(PreferencesDialog* dialog, PreferencesPageId id) {
    return qobject_cast<Page*>(dialog->page(id));
}

// Selects the titles in a chooser's list, and only them.
void selectTitles(QListWidget* list, const QStringList& titles) {
    // The old selection is dropped first so that it does not move along. Each title must be in the
    // list, as first() needs a match.
    list->clearSelection();
    for (const QString& title : titles)
        list->findItems(title, Qt::MatchExactly).first()->setSelected(true);
}

// Every page changed as a user would, one change each.
void changeEveryPage(PreferencesDialog* dialog) {
    auto* exportPage = pageOf<ExportColumnsPage>(dialog, PreferencesPageId::Id3v1Export);
    // With the chosen list emptied, both titles are found in the other list and the result is
    // exactly these two.
    exportPage->chooser()->removeAll();
    selectTitles(exportPage->chooser()->otherList(),
                 {QStringLiteral("Title"), QStringLiteral("Artist")});
    exportPage->chooser()->add();
    exportPage->promptBox()->setChecked(false);

    auto* columns = pageOf<ShownColumnsPage>(dialog, PreferencesPageId::Id3v1Columns);
    selectTitles(columns->chooser()->chosenList(), {QStringLiteral("Comment")});
    columns->chooser()->remove();

    // The text of edit 2 ends up in upperWords, where the OK test looks for it.
    pageOf<CaseWordsPage>(dialog, PreferencesPageId::CorrectCase)
        ->edit(2)
        ->setText(QStringLiteral("XYZ"));
    pageOf<ColoursPage>(dialog, PreferencesPageId::Colors)->useNoColours();
    pageOf<CopyTagsPage>(dialog, PreferencesPageId::CopyTags)->fieldBox(0)->setChecked(false);
    auto* misc = pageOf<MiscellaneousPage>(dialog, PreferencesPageId::Miscellaneous);
    misc->preserveTimeBox()->setChecked(true);
    misc->enqueueEdit()->setText(QStringLiteral("mpv --enqueue"));
}
} // namespace

// The preferences dialog: opened at the page of each command, its tree, and what OK and
// Cancel do to the window and the settings file.
class PreferencesTest : public FolderWindowTest {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup() { closeWindow(); }
    void eachCommandOpensItsPage_data();
    void eachCommandOpensItsPage();
    void theTreeHoldsTheTenPages();
    void okAppliesEveryPageToTheWindowAndTheSettingsFile();
    void cancelChangesNothing();
    void upAndDownGoRoundAtTheEnds();

private:
    // Runs a command that opens the dialog and hands the dialog to `act` (which closes it).
    bool withDialog(Command command, const std::function<void(PreferencesDialog*)>& act) {
        // The command does not return while the modal dialog is open, so the timer is set before
        // it and fires in the dialog's own event loop. `act` has to close the dialog, or the
        // command would not come back. When the active window is no PreferencesDialog, `seen`
        // stays false and the caller's QVERIFY fails.
        bool seen = false;
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<PreferencesDialog*>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            seen = true;
            act(dialog);
        });
        (*m_w)->runCommand(command);
        return seen;
    }
    // Closes the window before reading the file, so the file is read as the window leaves it.
    // Checks on the open window must come before this call.
    SettingsValues savedSettings() {
        m_w->window->close();
        AppSettings settings;
        settings.load(m_dir->file(QStringLiteral("brl.ini")));
        return settings;
    }
};

// "xyz song" has one word for the capitals list and one for plain casing; b.mp3 has no tag.
void PreferencesTest::init() {
    newFolder();
    const auto a = v1("xyz song", "Artist", "Album", "2001", 1);
    writeMp3(m_dir->file("a.mp3"), &a);
    writeMp3(m_dir->file("b.mp3"));
    openWindow();
}

// The tab is added to Command::ViewID3v1 to pick the view: 0 is ID3v1, 2 Lyrics and 3 Picture. The
// last two have no pages of their own and lead to the ID3v2.x ones.
void PreferencesTest::eachCommandOpensItsPage_data() {
    QTest::addColumn<Command>("command");
    QTest::addColumn<int>("tab");
    QTest::addColumn<QString>("caption");
    QTest::newRow("export, ID3v1.1") << Command::ExportTagsOptions << 0 << "ID3v1.1 Export Tags";
    QTest::newRow("export, Lyrics") << Command::ExportTagsOptions << 2 << "ID3v2.x Export Tags";
    QTest::newRow("case") << Command::CorrectCaseOptions << 1 << "Correct Case";
    QTest::newRow("copy") << Command::CopyTagsOptions << 0 << "Copy Tags";
    QTest::newRow("preferences, ID3v1.1")
        << Command::Preferences << 0 << "ID3v1.1 Show/Hide Columns";
    QTest::newRow("preferences, Picture")
        << Command::Preferences << 3 << "ID3v2.x Show/Hide Columns";
}

void PreferencesTest::eachCommandOpensItsPage() {
    QFETCH(Command, command);
    QFETCH(int, tab);
    QFETCH(QString, caption);
    (*m_w)->runCommand(Command(int(Command::ViewID3v1) + tab));
    // The texts are copied out and compared once the dialog has closed. A failing QCOMPARE inside
    // the callback would leave only the callback, before reject(), and the dialog would stay open.
    QString shown;
    QString selected;
    QVERIFY(withDialog(command, [&](PreferencesDialog* dialog) {
        shown = dialog->caption()->text();
        selected = dialog->tree()->currentItem()->text(0);
        dialog->reject();
    }));
    QCOMPARE(shown, caption);
    QCOMPARE(selected, caption);
    QVERIFY(m_w->notifier.messages.isEmpty());
}

void PreferencesTest::theTreeHoldsTheTenPages() {
    // Flattens the tree in display order, with two spaces before a child, so one comparison covers
    // names, order and nesting.
    QStringList tree;
    QVERIFY(withDialog(Command::Preferences, [&](PreferencesDialog* dialog) {
        for (int i = 0; i < dialog->tree()->topLevelItemCount(); ++i) {
            QTreeWidgetItem* item = dialog->tree()->topLevelItem(i);
            tree.append(item->text(0));
            for (int c = 0; c < item->childCount(); ++c)
                tree.append(QStringLiteral("  ") + item->child(c)->text(0));
        }
        dialog->reject();
    }));
    QCOMPARE(tree,
             (QStringList{"ID3v1.1 Tab", "  ID3v1.1 Export Tags", "  ID3v1.1 Show/Hide Columns",
                          "ID3v2.x Tab", "  ID3v2.x Export Tags", "  ID3v2.x Show/Hide Columns",
                          "Correct Case", "Colors", "Copy Tags", "Miscellaneous"}));
}

void PreferencesTest::okAppliesEveryPageToTheWindowAndTheSettingsFile() {
    QVERIFY(withDialog(Command::Preferences, [](PreferencesDialog* dialog) {
        changeEveryPage(dialog);
        dialog->accept();
    }));

    // In the window at once: the hidden column, the colours, the case words.
    TrackListView* list = (*m_w)->id3v1List();
    // A hidden column keeps its entry in the widths, with width 0, and goes to the end of the
    // column order.
    QCOMPARE(list->columnWidths()[Id3v1Column::Comment], 0);
    QCOMPARE(list->columnOrder().last(), int(Id3v1Column::Comment));
    QCOMPARE(list->model()->colours().evenBackground, QColor(Qt::white));
    QCOMPARE(list->model()->colours().noTagText, QColor(Qt::black));
    // The page has to show a.mp3 before its fields can be corrected: "xyz song" becomes "XYZ Song"
    // because XYZ is now in the capitals list.
    clickRow(list, rowOfName(list, "a.mp3"));
    (*m_w)->id3v1Page()->correctCaseOfFields();
    QCOMPARE(qobject_cast<QLineEdit*>((*m_w)->id3v1Page()->fieldControl(TagField::Title))->text(),
             QStringLiteral("XYZ Song"));

    const SettingsValues saved = savedSettings();
    // Remove All>> put Artist above Title; the lower of two added titles ends on top.
    QCOMPARE(saved.m_v1Export.columns, (QList<int>{Id3v1Column::Title, Id3v1Column::Artist}));
    QVERIFY(!saved.m_v1Export.prompt);
    QCOMPARE(saved.m_v1Layout.widths[Id3v1Column::Comment], 0);
    QCOMPARE(saved.m_caseWords.upperWords, QStringLiteral("XYZ"));
    // 0xFFFFFF is white and 0 is black, as in the list above. One is checked in the ID3v2 colours
    // and the other in the ID3v1 colours, so the page has to reach both sets.
    QCOMPARE(saved.m_v2Colors.evenBackground, ColorRef{0xFFFFFF});
    QCOMPARE(saved.m_v1Colors.noTagText, ColorRef{0});
    QVERIFY(!saved.m_copyFields.has(TagField::Title));
    QVERIFY(saved.m_copyFields.has(TagField::Artist));
    QVERIFY(saved.m_preserveTime);
    QCOMPARE(saved.m_enqueueCommand, QStringLiteral("mpv --enqueue"));
}

void PreferencesTest::cancelChangesNothing() {
    // These are copies taken before the dialog opens, so later changes in the window cannot alter
    // them.
    const SettingsValues before = (*m_w)->settings();
    const QList<int> widths = (*m_w)->id3v1List()->columnWidths();
    const RowColours colours = (*m_w)->id3v1List()->model()->colours();
    QVERIFY(withDialog(Command::Preferences, [](PreferencesDialog* dialog) {
        // The same changes as in the OK test, so a page that applied its change before OK would
        // show up here.
        changeEveryPage(dialog);
        dialog->reject();
    }));
    QCOMPARE((*m_w)->id3v1List()->columnWidths(), widths);
    QCOMPARE((*m_w)->id3v1List()->model()->colours().evenBackground, colours.evenBackground);
    const SettingsValues saved = savedSettings();
    QCOMPARE(saved.m_v1Export, before.m_v1Export);
    QCOMPARE(saved.m_caseWords, before.m_caseWords);
    QCOMPARE(saved.m_v1Colors, before.m_v1Colors);
    QCOMPARE(saved.m_copyFields, before.m_copyFields);
    QCOMPARE(saved.m_preserveTime, before.m_preserveTime);
    QCOMPARE(saved.m_enqueueCommand, before.m_enqueueCommand);
}

void PreferencesTest::upAndDownGoRoundAtTheEnds() {
    ColumnChooser chooser(QStringLiteral("Selected"), QStringLiteral("Available"));
    const QStringList abcd{"A", "B", "C", "D"};
    chooser.setColumns(abcd, {});
    selectTitles(chooser.chosenList(), {"A"});
    chooser.moveUp();
    // A is at the top, so moving up takes it round to the bottom: A B C D becomes B C D A.
    QCOMPARE(chooser.chosen(), (QStringList{"B", "C", "D", "A"}));
    // A is still selected, now at the bottom, so moving down takes it round to the top again.
    chooser.moveDown();
    QCOMPARE(chooser.chosen(), abcd);
    selectTitles(chooser.chosenList(), {"B", "C"});
    chooser.moveUp();
    // B and C pass A as a block, keep their order and do not go round.
    QCOMPARE(chooser.chosen(), (QStringList{"B", "C", "A", "D"}));
    chooser.moveDown();
    QCOMPARE(chooser.chosen(), abcd);
}

// QTEST_MAIN supplies main() with the application object. The .moc file is included after it
// because a class with Q_OBJECT is declared in this source file.
QTEST_MAIN(PreferencesTest)
#include "PreferencesTest.moc"
