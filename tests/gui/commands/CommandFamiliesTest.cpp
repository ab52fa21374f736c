// SPDX-License-Identifier: GPL-3.0-or-later
#include "GuiTestSupport.h"
#include "core/settings/Settings.h"
#include "gui/commands/BatchRunner.h"
#include "gui/commands/CommandContext.h"
#include "gui/commands/FormatCommands.h"
#include "gui/commands/StoreJobRunner.h"
#include "gui/commands/TagCommands.h"
#include "gui/controls/FormatChooser.h"
#include "gui/controls/StatusDisplay.h"
#include "gui/pages/Id3v1Page.h"
#include "gui/pages/Id3v2Page.h"

#include <QCheckBox>
#include <QComboBox>

using namespace guitest;

namespace {
// The window's part that the command families see, without a window: an empty store,
// default settings, both lists and pages, and the shown tab and busy state set by hand.
class FakeContext : public ICommandContext {
public:
    FakeContext() {
        // The index has to equal the value of the TrackList entry, because list() uses that value
        // to index the array.
        m_lists[0] = std::make_unique<TrackListView>(m_store, TrackList::Id3v1, nullptr);
        m_lists[1] = std::make_unique<TrackListView>(m_store, TrackList::Id3v2, nullptr);
        // The list gets a plain pointer, and the context goes on owning the page.
        m_lists[0]->setPage(m_id3v1Page.get());
        m_lists[1]->setPage(m_id3v2Page.get());
    }

    TrackStore& store() override { return m_store; }
    AppSettings& settings() override { return m_settings; }
    INotifier& notifier() override { return m_notifier; }
    StatusDisplay* statusDisplay() const override { return m_status.get(); }
    TrackListView* list(TrackList list) const override { return m_lists[size_t(list)].get(); }
    // Every tab but the first counts as showing the ID3v2 list, so tabs 2 and 3 have a shown list
    // although they have no page.
    TrackListView* shownList() const override { return m_lists[m_tab == 0 ? 0 : 1].get(); }
    int currentTab() const override { return m_tab; }
    // Tabs other than 0 and 1 have no page of fields and give null. The casts bring both pages to
    // one type, which the conditional operator needs.
    TagPage* pageOfTab(int tab) const override {
        return tab == 0   ? static_cast<TagPage*>(m_id3v1Page.get())
               : tab == 1 ? static_cast<TagPage*>(m_id3v2Page.get())
                          : nullptr;
    }
    bool isIdle() const override { return m_idle; }
    // Sets the flag that isIdle() reads, so a test can see whether a command left the context
    // busy.
    void setBusy(bool busy) override { m_idle = !busy; }

    RecordingNotifier m_notifier;
    int m_tab = 0;
    bool m_idle = true;

private:
    // Members are destroyed in reverse order. The lists are declared last and so go first, while
    // the store and the pages they were given still exist.
    TrackStore m_store;
    AppSettings m_settings;
    std::unique_ptr<StatusDisplay> m_status = std::make_unique<StatusDisplay>();
    std::unique_ptr<Id3v1Page> m_id3v1Page = std::make_unique<Id3v1Page>();
    std::unique_ptr<Id3v2Page> m_id3v2Page = std::make_unique<Id3v2Page>();
    std::array<std::unique_ptr<TrackListView>, 2> m_lists;
};
// The tag commands over a stand-in window, with the families they are built on.
struct TagFamily {
    // The order matters: members are built from top to bottom, and each one takes references to
    // those above it. Moving one up would hand it an object that is not built yet.
    FakeContext context;
    StoreJobRunner run{context};
    BatchRunner batches{context, run};
    FormatChooser chooser;
    FormatCommands formats{context, &chooser};
    TagCommands tags{context, batches, formats};
};
} // namespace

// The command families on their own, over a stand-in for the window, and the window's
// routing of the commands that no family runs yet.
class CommandFamiliesTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void fieldCommandsWorkOnTheShownPageOnly();
    void writeTagsOnTheLyricsAndPictureTabsIsHandedOn();
    void savedFormatsThatDoNotParseGiveWayToTheDefault();
};

void CommandFamiliesTest::fieldCommandsWorkOnTheShownPageOnly() {
    TagFamily family;
    FakeContext& context = family.context;

    context.m_tab = 1;
    // With tab 1 shown this clears the boxes of the ID3v2 page. The Title box of the other page
    // has to keep the tick it started with.
    family.tags.run(Command::SelectNoFields);
    QVERIFY(!context.pageOfTab(1)->fieldCheck(TagField::Title)->isChecked());
    QVERIFY(context.pageOfTab(0)->fieldCheck(TagField::Title)->isChecked());
    // Tab 2 has no page, so there is nothing to invert. Had the command fallen back to the ID3v2
    // page, its cleared Title box would be ticked again.
    context.m_tab = 2;
    family.tags.run(Command::InvertFields);
    QVERIFY(!context.pageOfTab(1)->fieldCheck(TagField::Title)->isChecked());
    QVERIFY(context.pageOfTab(0)->fieldCheck(TagField::Title)->isChecked());
}

void CommandFamiliesTest::writeTagsOnTheLyricsAndPictureTabsIsHandedOn() {
    TagFamily family;
    FakeContext& context = family.context;
    // A signal is all that TagCommands gives for these tabs, so the spy stands in for whoever does
    // the writing.
    QSignalSpy handedOn(&family.tags, &TagCommands::writeTagsOnLyricsOrPicture);
    for (int tab : {2, 3}) {
        context.m_tab = tab;
        family.tags.run(Command::WriteTags);
    }
    // One signal for each of the two tabs.
    QCOMPARE(handedOn.size(), 2);
    // The command has to end with the signal: no message, no busy state and no job started.
    QVERIFY(context.m_notifier.messages.isEmpty());
    QVERIFY(context.isIdle());
    QVERIFY(!family.run.isRunning());
}

void CommandFamiliesTest::savedFormatsThatDoNotParseGiveWayToTheDefault() {
    FakeContext context;
    FormatChooser chooser;
    FormatCommands formats(context, &chooser);
    AppSettings saved;
    // The values are whether the format is in use, the current format and the stored ones.
    // "<Artist><Title>" has no text between its tags, and "<Bogus>" is no known tag, so just
    // "<Title>" can be kept.
    saved.m_fileFormats = {true,
                           QStringLiteral("<Artist><Title>"),
                           {QStringLiteral("<Title>"), QStringLiteral("<Bogus>")}};
    saved.m_dirFormats = {false, QString(), {QStringLiteral("<Artist>/<Album>/")}};
    formats.restore(saved);

    // The parser says why each text is refused; the current one falls back to the default.
    QCOMPARE(context.m_notifier.messages,
             (QStringList{QStringLiteral("A Null(empty) Separator has been used"),
                          QStringLiteral("Invalid Format"), QStringLiteral("Invalid Format")}));
    // The refused "<Bogus>" is dropped, and the good format next to it stays.
    QCOMPARE(chooser.formats(FormatKind::Filename), QStringList{QStringLiteral("<Title>")});
    // The chooser shows no chosen format, yet filenameFormat() still gives a usable one: the
    // default, with the artist and the title.
    QCOMPARE(chooser.chosenFormat(FormatKind::Filename), QString());
    QCOMPARE(formats.filenameFormat().m_tags,
             (QStringList{QStringLiteral("<Artist>"), QStringLiteral("<Title>")}));
    // Refusing the text does not switch the format off. The in-use mark is restored by itself, and
    // the list of formats is enabled or disabled by it.
    QVERIFY(chooser.isInUse(FormatKind::Filename));
    QVERIFY(chooser.formatList(FormatKind::Filename)->isEnabled());
    QVERIFY(!chooser.formatList(FormatKind::Directory)->isEnabled());
    // No current directory format: the default, "<Current Folder>/<Artist>/<Album>/".
    QCOMPARE(formats.dirFormat().m_levels.size(), 2);
    // The current folder does not count as a level, so the artist is level 0 and the album level
    // 1.
    QCOMPARE(formats.dirFormat().m_levels[1].m_tags, QStringList{QStringLiteral("<Album>")});

    // Saved back as the chooser shows them.
    AppSettings after;
    // Writes into new settings, so nothing can be left over from the saved ones: the refused
    // format is gone, and the directory formats come back unchanged.
    formats.save(after);
    QCOMPARE(after.m_fileFormats.stored, QStringList{QStringLiteral("<Title>")});
    QVERIFY(after.m_fileFormats.inUse);
    QCOMPARE(after.m_dirFormats.stored, saved.m_dirFormats.stored);
    QVERIFY(!after.m_dirFormats.inUse);
}

QTEST_MAIN(CommandFamiliesTest)
#include "CommandFamiliesTest.moc"
