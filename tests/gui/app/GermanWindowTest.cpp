// SPDX-License-Identifier: GPL-3.0-or-later
#include "GuiTestSupport.h"
#include "core/base/Translations.h"
#include "core/batch/UndoJournal.h"
#include "core/settings/Settings.h"
#include "core/tags/ColumnIds.h"
#include "gui/commands/CommandTable.h"
#include "gui/commands/FilterCommands.h"
#include "gui/controls/StatusDisplay.h"
#include "gui/formats/FormatOptionsDialog.h"
#include "gui/lists/FilterLine.h"
#include "gui/preferences/ColumnChooser.h"
#include "gui/preferences/ColumnPages.h"
#include "gui/preview/PreviewDialog.h"
#include "support/Id3v2Fixtures.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QRegularExpression>
#include <QStyle>
#include <QTabWidget>
#include <QTableWidget>

using namespace guitest;

// The window as a German user sees it: the program's catalogues are installed for German
// before the window is built, as the program does at start. The filter language and the
// settings keep their English names whatever the language.
class GermanWindowTest : public FolderWindowTest {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup() {
        closeWindow();
        setUndoJournalFolder(QString());
    }
    void menusAreGermanKeepTheirKeysAndHaveUniqueMnemonics();
    void dialogsQuestionsAndMessagesAreGerman();
    void headersAreGermanAndTheFilterKeepsItsEnglishNames();
    void columnPagesStoreTheColumnsTheGermanTitlesStandFor();
    void previewsMarkTheFilesTheyLeaveAlone();
    void theLongerTextsFitAtTheSmallestSize();

private:
    TrackListView* list() const { return (*m_w)->id3v1List(); }
};

namespace {
// The mnemonic letters of these texts ("&&" is a plain ampersand), lower case.
QStringList mnemonics(const QStringList& texts) {
    QStringList letters;
    for (const QString& text : texts) {
        for (qsizetype i = 0; i + 1 < text.size(); ++i) {
            if (text[i] != QLatin1Char('&'))
                continue;
            if (text[i + 1] != QLatin1Char('&'))
                letters.append(text[i + 1].toLower());
            ++i;
        }
    }
    return letters;
}

// The key names a menu text shows after its tab ("F2", "Ctrl+R"), whatever the words
// between them.
QStringList keyNames(const QString& text) {
    static const QRegularExpression key(QStringLiteral("\\b(?:[A-Za-z]+\\+)+\\w+|\\bF\\d+\\b"));
    QStringList keys;
    const qsizetype tab = text.indexOf(QLatin1Char('\t'));
    if (tab < 0)
        return keys;
    for (const QRegularExpressionMatch& m : key.globalMatch(text.mid(tab)))
        keys.append(m.captured());
    return keys;
}

QStringList duplicates(QStringList items) {
    items.sort();
    QStringList twice;
    for (qsizetype i = 1; i < items.size(); ++i) {
        if (items[i] == items[i - 1])
            twice.append(items[i]);
    }
    return twice;
}

// Every menu of the bar with its submenus.
QList<QMenu*> allMenus(QMenuBar* bar) {
    QList<QMenu*> menus;
    for (QAction* top : bar->actions())
        menus.append(top->menu());
    for (qsizetype i = 0; i < menus.size(); ++i) {
        for (QAction* action : menus[i]->actions()) {
            if (action->menu())
                menus.append(action->menu());
        }
    }
    return menus;
}
} // namespace

void GermanWindowTest::initTestCase() {
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    installTranslations({QStringLiteral("quorvel-core"), QStringLiteral("quorvel")});
    QVERIFY2(QCoreApplication::translate("Menus", "&File") != QLatin1String("&File"),
             "the German catalogue of the window is not built into the program");
}

void GermanWindowTest::init() {
    newFolder();
    auto abba = v1("Waterloo", "ABBA", "Waterloo", "1974", 1);
    auto other = v1("Zwei", "Niemand", "Drei", "1999", 2);
    writeMp3(m_dir->file(QStringLiteral("a.mp3")), &abba);
    writeMp3(m_dir->file(QStringLiteral("b.mp3")), &other);
    writeMp3(m_dir->file(QStringLiteral("c.mp3")));
    setUndoJournalFolder(m_dir->file(QStringLiteral("journal")));
    openWindow();
    QCOMPARE(list()->model()->rowCount(), 3);
}

void GermanWindowTest::menusAreGermanKeepTheirKeysAndHaveUniqueMnemonics() {
    QMenuBar* bar = (*m_w)->menuBar();
    QStringList titles;
    for (QAction* top : bar->actions())
        titles.append(top->text());
    QCOMPARE(titles, (QStringList{QStringLiteral("&Datei"), QStringLiteral("&Bearbeiten"),
                                  QStringLiteral("&Ansicht"), QStringLiteral("E&xtras"),
                                  QStringLiteral("&Optionen"), QStringLiteral("&Hilfe")}));
    QVERIFY2(duplicates(mnemonics(titles)).isEmpty(), qPrintable(titles.join(u' ')));

    const std::pair<Command, const char*> samples[] = {
        {Command::OpenDirectory, "Ordner &öffnen...\tCtrl+O"},
        {Command::WriteTags, "Tags &schreiben\tF3 oder Ctrl+W"},
        {Command::CopyV1ToV2, "ID3v1.1----> ID3v&2.x kopieren\tF6"},
        {Command::Preferences, "&Programmeinstellungen..."},
    };
    for (const auto& [command, text] : samples)
        QCOMPARE((*m_w)->action(command)->text(), QString::fromUtf8(text));

    // Each menu's letters are its own, and every item shows the keys it had in English.
    for (QMenu* menu : allMenus(bar)) {
        QStringList texts;
        for (QAction* action : menu->actions())
            texts.append(action->text());
        const QStringList twice = duplicates(mnemonics(texts));
        QVERIFY2(twice.isEmpty(),
                 qPrintable(menu->title() + QStringLiteral(": ") + twice.join(u' ')));
    }
    for (const CommandEntry& entry : commandTable()) {
        const QString shown = (*m_w)->action(entry.command)->text();
        QVERIFY2(keyNames(shown) == keyNames(QString::fromUtf8(entry.text)), qPrintable(shown));
    }
}

void GermanWindowTest::dialogsQuestionsAndMessagesAreGerman() {
    // The format options: the dialog, its tabs and the buttons of a page.
    FormatOptionsDialog formats({}, m_w->notifier, m_w->window.get());
    QCOMPARE(formats.windowTitle(), QStringLiteral("Optionen der eigenen Formate"));
    auto* tabs = formats.findChild<QTabWidget*>();
    QVERIFY(tabs);
    QCOMPARE(tabs->tabText(0), QStringLiteral("Dateinamenformat"));
    QWidget* filenamePage = tabs->widget(0);
    QCOMPARE(filenamePage->findChild<QPushButton*>(QStringLiteral("storeFormatButton"))->text(),
             QStringLiteral("Format &speichern"));
    // The buttons of each page answer to letters of their own.
    for (int t = 0; t < tabs->count(); ++t) {
        QStringList texts;
        for (QAbstractButton* button : tabs->widget(t)->findChildren<QAbstractButton*>())
            texts.append(button->text());
        QVERIFY2(duplicates(mnemonics(texts)).isEmpty(), qPrintable(texts.join(u' ')));
    }

    // The preview before a rename: its header and its own button.
    PreviewDialog preview(
        QStringLiteral("Dateien umbenennen"), QStringLiteral("Neuer Name"),
        {{QStringLiteral("a.mp3"), QStringLiteral("b.mp3"), {PlanVerdict::Changes, {}}}},
        m_w->window.get());
    QCOMPARE(preview.table()->horizontalHeaderItem(0)->text(), QStringLiteral("Datei"));
    QCOMPARE(preview.applyButton()->text(), QStringLiteral("Übernehmen"));
    QCOMPARE(preview.findChild<QLabel*>(QStringLiteral("previewSummary"))->text(),
             QStringLiteral("1 von 1 Dateien werden geändert."));

    // A question the window composes from its parts, and a message it gives.
    (*m_w)->runCommand(Command::ViewID3v1);
    (*m_w)->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_w->window.get()));
    clickRow(list(), 0);
    const auto question = answerNextBox(QMessageBox::Cancel);
    (*m_w)->runCommand(Command::RemoveTags);
    QCOMPARE(*question, QStringLiteral("Das ID3v1.1-Tag aus 1 Datei entfernen?"));
    (*m_w)->runCommand(Command::CreateDirectory);
    QCOMPARE(m_w->notifier.messages.value(m_w->notifier.messages.size() - 1),
             QStringLiteral("Bitte ein Ordnerformat angeben und das Feld Ordnerformat ankreuzen"));

    // Undo names the batch by its name as the user reads it; the journal keeps it English.
    QVERIFY(m_w->writeOneField(TagField::Comment, QStringLiteral("neu")));
    QTRY_COMPARE((*m_w)->action(Command::Undo)->text(),
                 QStringLiteral("&Rückgängig: Tags geschrieben (1 Datei)\tCtrl+Z"));
}

void GermanWindowTest::headersAreGermanAndTheFilterKeepsItsEnglishNames() {
    QAbstractItemModel* model = list()->model();
    QCOMPARE(model->headerData(Id3v1Column::FileName, Qt::Horizontal).toString(),
             QStringLiteral("Dateiname"));
    QCOMPARE(model->headerData(Id3v1Column::Artist, Qt::Horizontal).toString(),
             QStringLiteral("Interpret"));
    QCOMPARE(model->headerData(Id3v1Column::Artist, Qt::Horizontal, Qt::ToolTipRole).toString(),
             QStringLiteral("Im Filter: artist"));

    // The filter knows the column by its English name, and not by its German title.
    QLineEdit* edit = (*m_w)->filterLine()->edit();
    edit->setFocus();
    QTest::keyClicks(edit, "artist:abba");
    QTRY_VERIFY(!(*m_w)->filterCommands()->isFiltering());
    QCOMPARE(model->rowCount(), 1);
    QCOMPARE((*m_w)->statusDisplay()->statusLine(),
             QStringLiteral("Status: 1 von 3 Dateien angezeigt"));
    edit->selectAll();
    QTest::keyClicks(edit, "interpret:abba");
    QTRY_VERIFY(!(*m_w)->filterCommands()->isFiltering());
    QCOMPARE(model->rowCount(), 3);
    QVERIFY((*m_w)->filterLine()->message()->text().startsWith(
        QStringLiteral("Fehlerhafter Filter: ")));
}

void GermanWindowTest::columnPagesStoreTheColumnsTheGermanTitlesStandFor() {
    SettingsValues values;
    values.m_v2Export.columns = {Id3v2Column::Artist, Id3v2Column::Lyrics};
    ExportColumnsPage exportPage(TrackList::Id3v2);
    exportPage.load(values);
    QCOMPARE(exportPage.chooser()->chosen(),
             (QStringList{QStringLiteral("Interpret"), QStringLiteral("Liedtext")}));
    SettingsValues exported;
    exportPage.save(exported);
    QCOMPARE(exported.m_v2Export.columns, values.m_v2Export.columns);

    const int count = Id3v1Column::Count;
    values.m_v1Layout.order.clear();
    values.m_v1Layout.widths = QList<int>(count, 50);
    for (int c = count - 1; c >= 0; --c)
        values.m_v1Layout.order.append(c);
    values.m_v1Layout.widths[Id3v1Column::Comment] = 0;
    ShownColumnsPage shownPage(TrackList::Id3v1, 800);
    shownPage.load(values);
    QVERIFY(shownPage.chooser()->others().contains(QStringLiteral("Kommentar")));
    QVERIFY(shownPage.chooser()->chosen().contains(QStringLiteral("Dateigröße")));
    SettingsValues shown = values;
    shownPage.save(shown);
    // The hidden column comes last; the shown ones keep their order and widths.
    QList<int> order = values.m_v1Layout.order;
    order.removeOne(Id3v1Column::Comment);
    order.append(Id3v1Column::Comment);
    QCOMPARE(shown.m_v1Layout.order, order);
    QCOMPARE(shown.m_v1Layout.widths, values.m_v1Layout.widths);
}

// Previews of files a command leaves alone: Extract Front Covers where the folder has its
// cover already, Correct Case of Tags on tags cased right. Each file is marked as left
// alone, though the core words that plan in German.
void GermanWindowTest::previewsMarkTheFilesTheyLeaveAlone() {
    fixtures::writeFile(m_dir->file(QStringLiteral("d.mp3")),
                        fixtures::id3v2Tag(3, {fixtures::pictureFrame(3, fixtures::fakePng())}) +
                            fixtures::mpegFrames(3));
    fixtures::writeFile(m_dir->file(QStringLiteral("cover.png")), fixtures::fakePng());
    QSignalSpy reloaded(m_w->window.get(), &MainWindow::loadFinished);
    (*m_w)->runCommand(Command::Refresh);
    QVERIFY(reloaded.wait(30000));

    const struct {
        Command command;
        Command tab;
        const char* file;
        const char* title;
    } cases[] = {
        {Command::ExtractFrontCovers, Command::ViewID3v2, "d.mp3", "Front-Cover extrahieren"},
        {Command::CorrectCaseOfTags, Command::ViewID3v1, "b.mp3",
         "Groß-/Kleinschreibung der Tags korrigieren"},
    };
    for (const auto& c : cases) {
        (*m_w)->runCommand(c.tab);
        TrackListView* shown = c.tab == Command::ViewID3v1 ? list() : (*m_w)->id3v2List();
        clickRow(shown, rowOfName(shown, QString::fromUtf8(c.file)));
        (*m_w)->runCommand(c.command);
        PreviewDialog* preview = nullptr;
        QTRY_VERIFY((preview = (*m_w)->findChild<PreviewDialog*>()) && preview->isVisible());
        QCOMPARE(preview->windowTitle(), QString::fromUtf8(c.title));
        QCOMPARE(preview->table()->rowCount(), 1);
        QCOMPARE(preview->table()->item(0, PreviewDialog::Mark)->text(),
                 QStringLiteral("unverändert"));
        QVERIFY(!preview->applyButton()->isEnabled());
        preview->reject();
        QTRY_VERIFY(!(*m_w)->findChild<PreviewDialog*>());
    }
}

// German texts are longer: at the window's smallest size every button and box of the
// window and of each tab page still has room for its whole text.
void GermanWindowTest::theLongerTextsFitAtTheSmallestSize() {
    (*m_w)->resize(1, 1);
    QTRY_COMPARE((*m_w)->size(), (*m_w)->minimumSize());
    auto* tabs = (*m_w)->findChild<QTabWidget*>(QStringLiteral("tabControl"));
    for (int tab = 0; tab < tabs->count(); ++tab) {
        tabs->setCurrentIndex(tab);
        for (QAbstractButton* button : (*m_w)->findChildren<QAbstractButton*>()) {
            if (!button->isVisible() || button->text().isEmpty())
                continue;
            const QStyle* style = button->style();
            const int text = button->fontMetrics().horizontalAdvance(
                QString(button->text()).remove(QRegularExpression(QStringLiteral("&(?!&)"))));
            const int frame =
                qobject_cast<QPushButton*>(button)
                    ? style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button) +
                          2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, button)
                    : style->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, button) +
                          style->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, button);
            QVERIFY2(button->width() >= text + frame,
                     qPrintable(button->text() + QStringLiteral(" on tab ") + tabs->tabText(tab)));
        }
        // The status group's title is the status line, which may be long in any language.
        for (QGroupBox* group : (*m_w)->findChildren<QGroupBox*>()) {
            if (group->isVisible() && group != (*m_w)->statusDisplay())
                QVERIFY2(group->width() >= group->fontMetrics().horizontalAdvance(group->title()),
                         qPrintable(group->title()));
        }
    }
}

QTEST_MAIN(GermanWindowTest)
#include "GermanWindowTest.moc"
