// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/lookup/LookupDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// Lets the user search for a release, choose one and match its tracks to a fixed list of files,
// asking for each lookup through a signal. Search emits searchRequested and the answer enters
// through showCandidates; selecting a candidate emits releaseRequested and the answer enters
// through showRelease. Entry 0 of a file's chooser leaves the file alone and entry n stands for
// m_places[n - 1], so the choosers and m_places must be refilled together. setWorking and setIdle
// bracket a lookup, and updateButtons derives what can be pressed from m_working, m_haveCover,
// m_releaseId and the choosers. The result is read back through chosenPlaces, embedCover and
// replaceCover.
constexpr int kCoverSide = 160;

// A negative length counts as unknown and gives an empty text, which makes showRelease leave out
// the brackets as well.
QString lengthText(qint64 ms) {
    if (ms < 0)
        return QString();
    // Adding half a second rounds to the nearest second: 185500 ms becomes 186 s and shows as
    // 3:06. Minutes are not split into hours, so 3661 s shows as 61:01.
    const qint64 seconds = (ms + 500) / 1000;
    return QStringLiteral("%1:%2").arg(seconds / 60).arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

// The table has no parent yet; it gets one when the dialog's layout takes it in.
QTableWidget* newTable(const QStringList& titles, const QString& name, const QString& accessible) {
    auto* table = new QTableWidget(0, int(titles.size()));
    table->setObjectName(name);
    table->setAccessibleName(accessible);
    table->setHorizontalHeaderLabels(titles);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->verticalHeader()->hide();
    table->horizontalHeader()->setStretchLastSection(true);
    return table;
}

} // namespace

// The starting states of the buttons and boxes are set by hand here, because updateButtons needs
// m_apply, which stays null until the button box creates it.
LookupDialog::LookupDialog(const ReleaseSearchTerms& terms, const QStringList& fileNames,
                           QWidget* parent)
    : QDialog(parent), m_artist(new QLineEdit(terms.artist)), m_album(new QLineEdit(terms.album)),
      m_search(new QPushButton(tr("&Search"))),
      m_candidates(newTable({tr("Score"), tr("Artist"), tr("Title"), tr("Date"), tr("Tracks")},
                            QStringLiteral("candidatesTable"), tr("Releases found"))),
      m_tracks(newTable({tr("File"), tr("Track")}, QStringLiteral("tracksTable"),
                        tr("Tracks of the files"))),
      m_cover(new QLabel), m_embedCover(new QCheckBox(tr("&Embed the front cover"))),
      m_replaceCover(new QCheckBox(tr("&Replace a front cover the files have"))),
      m_progress(new QProgressBar), m_status(new QLabel), m_stop(new QPushButton(tr("S&top"))),
      m_apply(nullptr) {
    setObjectName(QStringLiteral("lookupDialog"));
    setWindowTitle(tr("Look Up Album"));

    m_artist->setObjectName(QStringLiteral("lookupArtistEdit"));
    m_artist->setAccessibleName(tr("Artist"));
    m_album->setObjectName(QStringLiteral("lookupAlbumEdit"));
    m_album->setAccessibleName(tr("Album"));
    m_search->setObjectName(QStringLiteral("lookupSearchButton"));
    m_search->setAccessibleName(tr("Search"));
    // Enter in the artist or album box presses this button.
    m_search->setDefault(true);
    auto* artistLabel = new QLabel(tr("&Artist:"));
    artistLabel->setBuddy(m_artist);
    auto* albumLabel = new QLabel(tr("Al&bum:"));
    albumLabel->setBuddy(m_album);
    auto* searchRow = new QHBoxLayout;
    searchRow->addWidget(artistLabel);
    searchRow->addWidget(m_artist, 1);
    searchRow->addWidget(albumLabel);
    searchRow->addWidget(m_album, 1);
    searchRow->addWidget(m_search);

    auto* candidatesLabel = new QLabel(tr("Re&leases found:"));
    candidatesLabel->setBuddy(m_candidates);

    m_tracks->setRowCount(int(fileNames.size()));
    for (int row = 0; row < fileNames.size(); ++row) {
        auto* item = new QTableWidgetItem(fileNames[row]);
        item->setToolTip(fileNames[row]);
        m_tracks->setItem(row, 0, item);
        auto* chooser = new QComboBox;
        chooser->setObjectName(QStringLiteral("trackChooser%1").arg(row));
        chooser->setAccessibleName(tr("Track of %1").arg(fileNames[row]));
        chooser->addItem(tr("(left alone)"));
        chooser->setEnabled(false);
        // Connected only after the first entry is added: that insertion changes the index from -1
        // to 0 and would run chooseTrack before the chooser is in its cell and before m_apply
        // exists.
        connect(chooser, &QComboBox::currentIndexChanged, this, [this, row] { chooseTrack(row); });
        m_tracks->setCellWidget(row, 1, chooser);
    }
    // Replaces the single selection set by newTable; a file's choice lives in its chooser, not in
    // a selected row.
    m_tracks->setSelectionMode(QAbstractItemView::NoSelection);
    m_tracks->resizeColumnToContents(0);
    auto* tracksLabel = new QLabel(tr("&Tracks of the files:"));
    tracksLabel->setBuddy(m_tracks);

    m_cover->setObjectName(QStringLiteral("lookupCover"));
    m_cover->setAccessibleName(tr("Front cover"));
    m_cover->setFixedSize(kCoverSide, kCoverSide);
    m_cover->setAlignment(Qt::AlignCenter);
    m_cover->setFrameShape(QFrame::StyledPanel);
    m_cover->setWordWrap(true);
    m_embedCover->setObjectName(QStringLiteral("embedCoverBox"));
    m_embedCover->setAccessibleName(tr("Embed the front cover"));
    m_embedCover->setEnabled(false);
    m_replaceCover->setObjectName(QStringLiteral("replaceCoverBox"));
    m_replaceCover->setAccessibleName(tr("Replace a front cover the files have"));
    m_replaceCover->setEnabled(false);
    // The replace box can only be used while embedding is ticked, so each toggle has to work out
    // the enabled states again.
    connect(m_embedCover, &QCheckBox::toggled, this, &LookupDialog::updateButtons);
    auto* coverColumn = new QVBoxLayout;
    coverColumn->addWidget(m_cover);
    coverColumn->addWidget(m_embedCover);
    coverColumn->addWidget(m_replaceCover);
    coverColumn->addStretch(1);

    auto* middle = new QGridLayout;
    middle->addWidget(candidatesLabel, 0, 0, 1, 2);
    middle->addWidget(m_candidates, 1, 0, 1, 2);
    middle->addWidget(tracksLabel, 2, 0);
    middle->addWidget(m_tracks, 3, 0);
    middle->addLayout(coverColumn, 3, 1);
    middle->setRowStretch(1, 1);
    middle->setRowStretch(3, 2);
    middle->setColumnStretch(0, 1);

    m_progress->setObjectName(QStringLiteral("lookupProgress"));
    m_progress->setAccessibleName(tr("Lookup progress"));
    m_progress->setTextVisible(false);
    m_progress->setRange(0, 1);
    m_progress->hide();
    m_status->setObjectName(QStringLiteral("lookupStatus"));
    m_status->setAccessibleName(tr("Lookup status"));
    m_status->setWordWrap(true);
    m_status->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_stop->setObjectName(QStringLiteral("lookupStopButton"));
    m_stop->setAccessibleName(tr("Stop"));
    m_stop->setEnabled(false);
    // Takes the focus while a lookup runs; Enter must not stop it.
    m_stop->setAutoDefault(false);
    auto* statusRow = new QHBoxLayout;
    statusRow->addWidget(m_status, 1);
    statusRow->addWidget(m_progress);
    statusRow->addWidget(m_stop);

    auto* buttons = new QDialogButtonBox;
    m_apply = buttons->addButton(tr("&Apply"), QDialogButtonBox::AcceptRole);
    m_apply->setObjectName(QStringLiteral("applyButton"));
    m_apply->setAccessibleName(tr("Apply"));
    m_apply->setEnabled(false);
    QPushButton* cancel = buttons->addButton(QDialogButtonBox::Cancel);
    cancel->setObjectName(QStringLiteral("cancelButton"));
    cancel->setAccessibleName(tr("Cancel"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    // Connected to the override, so that Cancel stops a running lookup in the same way as Esc.
    connect(buttons, &QDialogButtonBox::rejected, this, &LookupDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(searchRow);
    layout->addLayout(middle, 1);
    layout->addLayout(statusRow);
    layout->addWidget(buttons);

    connect(m_search, &QPushButton::clicked, this,
            [this] { Q_EMIT searchRequested(m_artist->text(), m_album->text()); });
    connect(m_stop, &QPushButton::clicked, this, &LookupDialog::stopRequested);
    connect(m_candidates, &QTableWidget::itemSelectionChanged, this,
            &LookupDialog::candidateChosen);
    // A double click or Enter asks again, after a failure too. Enter is taken here, so that
    // it does not go on to press a button of the dialog as well.
    connect(m_candidates, &QTableWidget::cellDoubleClicked, this,
            [this](int row) { askForRelease(row); });
    // The filter sees the table's key presses before the table does; eventFilter picks out Enter
    // from them.
    m_candidates->installEventFilter(this);
    resize(760, 560);
}

// Gives null for a row outside the table. The callers here use the result unchecked, so they must
// keep to rows below rowCount().
QComboBox* LookupDialog::trackChooser(int file) const {
    return qobject_cast<QComboBox*>(m_tracks->cellWidget(file, 1));
}

void LookupDialog::setWorking(const QString& status) {
    m_working = true;
    m_status->setText(status);
    m_progress->setRange(0, 0); // the service says nothing of how long it takes
    m_progress->show();
    // Stop is enabled before the other controls are disabled, so that it can already take the
    // focus when the control holding it goes dead.
    m_stop->setEnabled(true);
    for (QWidget* w :
         std::initializer_list<QWidget*>{m_artist, m_album, m_search, m_candidates, m_tracks})
        w->setEnabled(false);
    // Has to come after m_working is set, since the states of Apply and the cover boxes are
    // derived from it.
    updateButtons();
}

void LookupDialog::setIdle(const QString& status) {
    m_working = false;
    m_status->setText(status);
    m_progress->setRange(0, 1);
    m_progress->hide();
    m_stop->setEnabled(false);
    // Enabling the track table does not wake choosers that were disabled themselves, so before the
    // first release they stay disabled even though their table is enabled again.
    for (QWidget* w :
         std::initializer_list<QWidget*>{m_artist, m_album, m_search, m_candidates, m_tracks})
        w->setEnabled(true);
    updateButtons();
}

// Row n of the table is entry n of m_candidateList, which is how a selected row is turned into a
// release id. The tracks and cover of a release shown earlier stay as they are.
void LookupDialog::showCandidates(const QList<ReleaseCandidate>& candidates) {
    m_candidateList = candidates;
    // Replacing the rows under a selection could otherwise run candidateChosen and ask for a
    // release that nobody picked.
    const QSignalBlocker blocker(m_candidates);
    m_candidates->clearContents();
    m_candidates->setRowCount(int(candidates.size()));
    for (int row = 0; row < candidates.size(); ++row) {
        const ReleaseCandidate& c = candidates[row];
        const QStringList cells = {QString::number(c.score), c.artist, c.title, c.date,
                                   QString::number(c.trackCount)};
        for (int column = 0; column < cells.size(); ++column) {
            auto* item = new QTableWidgetItem(cells[column]);
            item->setToolTip(cells[column]);
            // Score and track count are numbers, so they line up on the right.
            if (column == 0 || column == 4)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            m_candidates->setItem(row, column, item);
        }
    }
    m_candidates->resizeColumnsToContents();
}

// Unlike candidateChosen, this also asks for the release already shown, which makes a retry
// possible. A current row of -1, as in an empty table, asks for nothing.
void LookupDialog::askForRelease(int row) {
    if (!m_working && row >= 0 && row < m_candidateList.size())
        Q_EMIT releaseRequested(m_candidateList[row].id);
}

bool LookupDialog::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_candidates && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            askForRelease(m_candidates->currentRow());
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void LookupDialog::candidateChosen() {
    const QList<QTableWidgetItem*> chosen = m_candidates->selectedItems();
    if (chosen.isEmpty())
        return;
    // Only one row can be selected, so any of its cells gives the row. The release already shown
    // is skipped, so that selecting it again does not overwrite the tracks the user has changed.
    const int row = chosen.first()->row();
    if (row < 0 || row >= m_candidateList.size() || m_candidateList[row].id == m_releaseId)
        return;
    Q_EMIT releaseRequested(m_candidateList[row].id);
}

// Flattens the tracks of all media into one list, offers that list in every chooser with the
// matched track preselected, then shows the cover or the reason there is none.
void LookupDialog::showRelease(const Release& release, const TrackMatch& match,
                               const std::optional<QByteArray>& cover, const QString& coverNote) {
    m_releaseId = release.id;
    m_places.clear();
    QStringList names;
    const bool discs = release.media.size() > 1;
    for (qsizetype m = 0; m < release.media.size(); ++m) {
        const ReleaseMedium& medium = release.media[m];
        for (qsizetype t = 0; t < medium.tracks.size(); ++t) {
            const ReleaseTrack& track = medium.tracks[t];
            // Kept in step with names. With discs of 10 and 8 tracks, the third track of the
            // second disc is place {1, 2}, lands at m_places[12] and is chooser entry 13.
            m_places.append({m, t});
            // The title is filled in last, so a "%1" inside it is not taken for a placeholder. The
            // disc is named only when there are several.
            QString name = discs ? tr("Disc %1, %2. %3")
                                       .arg(medium.position)
                                       .arg(track.position)
                                       .arg(track.title)
                                 : tr("%1. %2").arg(track.position).arg(track.title);
            if (const QString length = lengthText(track.lengthMs); !length.isEmpty())
                name += QStringLiteral(" (%1)").arg(length);
            // The track's artist is added only where it differs from the release's, as on a
            // compilation.
            if (track.artist.text != release.artist.text)
                name += QStringLiteral(" - ") + track.artist.text;
            names.append(name);
        }
    }
    for (int file = 0; file < m_tracks->rowCount(); ++file) {
        QComboBox* chooser = trackChooser(file);
        // Refilling would otherwise run chooseTrack for rows that are half old and half new. With
        // signals blocked nothing here resolves a track matched to two files, so the match must
        // give each track to one file at most.
        const QSignalBlocker blocker(chooser);
        chooser->clear();
        chooser->addItem(tr("(left alone)"));
        chooser->addItems(names);
        int index = 0;
        if (file < match.places.size() && match.places[file]) {
            // A file beyond the end of the match, without a place, or with a place not in this
            // release falls back to entry 0.
            const qsizetype at = m_places.indexOf(*match.places[file]);
            index = at < 0 ? 0 : int(at + 1);
        }
        chooser->setCurrentIndex(index);
        chooser->setEnabled(true);
    }
    m_tracks->resizeColumnToContents(0);

    m_haveCover = false;
    QPixmap picture;
    // Bytes that do not decode as an image are treated like a missing cover, so embedding is not
    // offered for them.
    if (cover && picture.loadFromData(*cover)) {
        m_cover->setPixmap(
            picture.scaled(kCoverSide, kCoverSide, Qt::KeepAspectRatio, Qt::SmoothTransformation));
        m_haveCover = true;
    } else {
        m_cover->setPixmap(QPixmap());
        m_cover->setText(coverNote.isEmpty() ? tr("No front cover") : coverNote);
    }
    m_embedCover->setEnabled(m_haveCover);
    // A cover is embedded unless the user unticks it, while replacing starts unticked for each
    // release. m_haveCover must be set by now, because the toggle runs updateButtons.
    m_embedCover->setChecked(m_haveCover);
    m_replaceCover->setEnabled(m_haveCover);
    m_replaceCover->setChecked(false);
    updateButtons();
}

// If file 0 has entry 3 and the user picks entry 3 for file 2, file 0 goes back to entry 0. The
// blocker keeps that change from calling this method again.
void LookupDialog::chooseTrack(int file) {
    // A track goes to one file: the one that had it is left alone now.
    const int index = trackChooser(file)->currentIndex();
    if (index > 0) {
        for (int other = 0; other < m_tracks->rowCount(); ++other) {
            QComboBox* chooser = trackChooser(other);
            if (other != file && chooser->currentIndex() == index) {
                const QSignalBlocker blocker(chooser);
                chooser->setCurrentIndex(0);
            }
        }
    }
    updateButtons();
}

// Gives one entry per file row, so positions match the file names passed to the constructor.
// Chooser entry 3 yields m_places[2].
QList<std::optional<TrackPlace>> LookupDialog::chosenPlaces() const {
    QList<std::optional<TrackPlace>> places;
    for (int file = 0; file < m_tracks->rowCount(); ++file) {
        const int index = trackChooser(file)->currentIndex();
        if (index > 0 && index <= m_places.size())
            places.append(m_places[index - 1]);
        else
            places.append(std::nullopt);
    }
    return places;
}

bool LookupDialog::embedCover() const {
    return m_haveCover && m_embedCover->isChecked();
}

// The replace box can stay ticked while disabled, so its tick counts only together with
// embedCover().
bool LookupDialog::replaceCover() const {
    return embedCover() && m_replaceCover->isChecked();
}

// Changes only what is enabled and never a tick, so the choices survive a lookup. Apply needs a
// shown release and at least one file with a track; a cover alone is not enough.
void LookupDialog::updateButtons() {
    m_replaceCover->setEnabled(!m_working && m_haveCover && m_embedCover->isChecked());
    m_embedCover->setEnabled(!m_working && m_haveCover);
    bool anyTrack = false;
    for (const auto& place : chosenPlaces())
        anyTrack = anyTrack || place.has_value();
    m_apply->setEnabled(!m_working && !m_releaseId.isEmpty() && anyTrack);
}

void LookupDialog::reject() {
    // Esc and Cancel stop a running lookup first; the next one closes the dialog.
    if (m_working) {
        // This only asks: m_working stays true until setIdle is called, and until then the dialog
        // stays open.
        Q_EMIT stopRequested();
        return;
    }
    QDialog::reject();
}
