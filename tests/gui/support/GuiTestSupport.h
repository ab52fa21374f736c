// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "PrivateHome.h"
#include "core/naming/Notifier.h"
#include "gui/app/MainWindow.h"
#include "gui/commands/UndoResultDialog.h"
#include "gui/lists/TrackListModel.h"
#include "gui/lists/TrackListView.h"
#include "gui/lists/TrackTableView.h"
#include "gui/pages/Id3v1Page.h"
#include "support/Fixtures.h"

#include <QApplication>
#include <QCheckBox>
#include <QContextMenuEvent>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

// Pieces the window tests share: MP3 files made on the spot, a notifier that records
// instead of showing boxes, and a window started on a folder with its own settings file.
namespace guitest {

class RecordingNotifier : public INotifier {
public:
    void message(const QString& text) override { messages.append(text); }
    QStringList messages;
};

// A small MP3 file: a few audio frames and, when given, an ID3v1.1 tag behind them.
inline void writeMp3(const QString& path, const fixtures::V1Fields* tag = nullptr, int frames = 3) {
    QByteArray bytes = fixtures::mpegFrames(frames);
    if (tag)
        bytes += fixtures::id3v1Tag(*tag);
    fixtures::writeFile(path, bytes);
}

inline fixtures::V1Fields v1(const char* title, const char* artist, const char* album,
                             const char* year, int track = 0, int genre = 12) {
    fixtures::V1Fields f;
    f.title = title;
    f.artist = artist;
    f.album = album;
    f.year = year;
    f.track = track;
    f.genre = genre;
    return f;
}

// Clicks a row of a list as a user would, with Ctrl or Shift held when given.
inline void clickRow(TrackListView* list, int row, Qt::KeyboardModifiers modifiers = {}) {
    TrackTableView* table = list->table();
    const QModelIndex index = list->model()->index(row, 0);
    table->scrollTo(index);
    QTest::mouseClick(table->viewport(), Qt::LeftButton, modifiers,
                      table->visualRect(index).center());
}

// The row of a list that shows a file name.
inline int rowOfName(TrackListView* list, const QString& name) {
    for (int row = 0; row < list->model()->rowCount(); ++row) {
        if (list->model()->cell(row, 0) == name)
            return row;
    }
    return -1;
}

// Handles the next modal dialog of type T the window opens, as a user would, once it is
// up (within a few seconds); what `handle` saw is for the test to check afterwards.
template <typename T> void onNextDialog(std::function<void(T*)> handle) {
    auto* timer = new QTimer;
    auto ticks = std::make_shared<int>(0);
    QObject::connect(timer, &QTimer::timeout, [timer, ticks, handle] {
        T* dialog = qobject_cast<T*>(QApplication::activeModalWidget());
        if (!dialog && ++*ticks < 500)
            return;
        timer->stop();
        timer->deleteLater();
        if (dialog)
            handle(dialog);
    });
    timer->start(10);
}

// Chooses `path` in one of Qt's own file dialogs as a user does, by typing it into the
// name box. selectFile() leaves that box alone once it has the focus, which it may already
// have when the dialog is first seen, so the dialog would answer with the name it started
// with.
inline void typeIntoFileDialog(QFileDialog* dialog, const QString& path) {
    auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    QVERIFY(name);
    name->setText(path);
}

// Keys as the user types them into the window, to `target` or else to the widget that has
// the focus. The window is made active first: a closed message box may have left it
// inactive, and the window's keys work only in the active window.
inline void pressKeys(QWidget* window, const QKeySequence& keys, QWidget* target = nullptr) {
    if (!window->isActiveWindow()) {
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
    }
    if (!target)
        target = QApplication::focusWidget() ? QApplication::focusWidget() : window;
    QTest::keySequence(target, keys);
}

// Presses a button of the next question box; returns where its text will be.
inline std::shared_ptr<QString> answerNextBox(QMessageBox::StandardButton button) {
    auto text = std::make_shared<QString>();
    onNextDialog<QMessageBox>([text, button](QMessageBox* box) {
        *text = box->text();
        box->button(button)->click();
    });
    return text;
}

// A right click on a row: the press makes it current, then the menu is asked for.
inline void rightClickRow(TrackListView* list, int row) {
    TrackTableView* table = list->table();
    const QModelIndex index = list->model()->index(row, 0);
    table->scrollTo(index);
    const QPoint at = table->visualRect(index).center();
    QTest::mouseClick(table->viewport(), Qt::RightButton, {}, at);
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, table->viewport()->mapToGlobal(at));
    QApplication::sendEvent(table->viewport(), &event);
}

// The entry of an open menu (or of one of its submenus) with this text; null when none.
inline QAction* menuEntry(QMenu* menu, const QString& text) {
    if (!menu)
        return nullptr;
    for (QAction* action : menu->actions()) {
        if (action->text() == text)
            return action;
        if (QAction* inner = action->menu() ? menuEntry(action->menu(), text) : nullptr)
            return inner;
    }
    return nullptr;
}

struct Window {
    RecordingNotifier notifier;
    std::unique_ptr<MainWindow> window;

    // Opens the window on a folder (none when empty) and waits for its load to end.
    void open(const QString& settingsFile, const QString& folder = {}) {
        // The window keeps its journal and settings in the test program's own home.
        QVERIFY2(testhome::keepsAwayFromTheUsersFolders(),
                 "the test program's home and XDG folders are the user's own");
        StartupOptions options;
        options.settingsFile = settingsFile;
        options.folder = folder;
        window = std::make_unique<MainWindow>(options, &notifier);
        QSignalSpy loaded(window.get(), &MainWindow::loadFinished);
        window->show();
        if (!folder.isEmpty())
            QVERIFY(loaded.wait(30000));
    }
    MainWindow* operator->() const { return window.get(); }

    // Runs a command that starts a batch and waits for the batch to end.
    bool runBatch(Command command) {
        QSignalSpy done(window.get(), &MainWindow::batchFinished);
        window->runCommand(command);
        return done.wait(30000);
    }

    // Write Tags of the ID3v1.1 page over the selected files, as the user does it with one
    // field ticked and typed in; false when the page has no such box or the batch did not end.
    bool writeOneField(TagField field, const QString& text) {
        Id3v1Page* page = window->id3v1Page();
        page->setAllFieldChecks(false);
        QTest::mouseClick(page->fieldCheck(field), Qt::LeftButton);
        auto* edit = qobject_cast<QLineEdit*>(page->fieldControl(field));
        if (!edit)
            return false;
        edit->clear();
        QTest::keyClicks(edit, text);
        return runBatch(Command::WriteTags);
    }
};

// Edit > Undo as the user runs it: the question answered with Undo, then the folder read
// again when something was put back. Returns what the result dialog said (its headline,
// then its lines), or the message when there was no dialog, and closes the dialog.
// `asked`, when given, gets the question.
inline QString undoInWindow(Window& w, QString* asked = nullptr) {
    QSignalSpy reloaded(w.window.get(), &MainWindow::loadFinished);
    const qsizetype messages = w.notifier.messages.size();
    const std::shared_ptr<QString> question = answerNextBox(QMessageBox::Yes);
    w->runCommand(Command::Undo);
    UndoResultDialog* dialog = nullptr;
    const bool ended = QTest::qWaitFor(
        [&] {
            dialog = w->findChild<UndoResultDialog*>();
            return (dialog && dialog->isVisible()) || w.notifier.messages.size() > messages;
        },
        30000);
    if (asked)
        *asked = *question;
    if (!ended || !dialog)
        return w.notifier.messages.value(messages);
    const QStringList lines = dialog->lines();
    const QString text = (QStringList{dialog->headline()} + lines).join(QLatin1Char('\n'));
    dialog->okButton()->click();
    delete dialog;
    // The lists read the folder again once something was put back.
    if (!lines.filter(QStringLiteral("Put back: ")).isEmpty() && reloaded.isEmpty())
        (void)reloaded.wait(30000);
    return text;
}

// The base of the tests that each run on a fresh folder with a window over it: init
// makes the folder (newFolder), writes the test's files into it and opens the window
// (openWindow); cleanup closes the window before the folder goes (closeWindow).
class FolderWindowTest : public QObject {
protected:
    void newFolder() { m_dir = std::make_unique<fixtures::TempDir>(); }
    // A window with its settings file in the folder, which it loads at start unless
    // `loadFolder` is false.
    void openWindow(const QString& settingsFile = QStringLiteral("brl.ini"),
                    bool loadFolder = true) {
        m_w = std::make_unique<Window>();
        m_w->open(m_dir->file(settingsFile), loadFolder ? m_dir->path() : QString());
    }
    void closeWindow() {
        m_w.reset();
        m_dir.reset();
    }

    std::unique_ptr<fixtures::TempDir> m_dir;
    std::unique_ptr<Window> m_w;
};

} // namespace guitest
