// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/lookup/Release.h"
#include "core/lookup/SearchTerms.h"
#include "core/lookup/TrackMatching.h"

#include <QByteArray>
#include <QDialog>
#include <QList>
#include <QStringList>
#include <optional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTableWidget;

// Look Up Album: the search (filled from the files' tags), the releases it found, the
// chosen release's tracks matched to the files (each file's track can be changed in its
// chooser; no two files keep one track) and the front cover. The dialog only shows and
// asks: its owner does the lookups off the interface thread and applies the choice.
class LookupDialog : public QDialog {
    Q_OBJECT
public:
    // The files in the order of their rows, by name.
    LookupDialog(const ReleaseSearchTerms& terms, const QStringList& fileNames,
                 QWidget* parent = nullptr);

    // While a lookup runs: what it does, with Stop; the other controls wait.
    void setWorking(const QString& status);
    // The lookup has ended; `status` says how.
    void setIdle(const QString& status);
    bool isWorking() const { return m_working; }

    void showCandidates(const QList<ReleaseCandidate>& candidates);
    // The release with its tracks matched to the files, and its cover (none when the
    // archive has none or it could not be had; `coverNote` says so).
    void showRelease(const Release& release, const TrackMatch& match,
                     const std::optional<QByteArray>& cover, const QString& coverNote);

    // Each file's track as the user left it, in file order; none: the file is left alone.
    QList<std::optional<TrackPlace>> chosenPlaces() const;
    bool embedCover() const;
    bool replaceCover() const;

    QLineEdit* artistEdit() const { return m_artist; }
    QLineEdit* albumEdit() const { return m_album; }
    QPushButton* searchButton() const { return m_search; }
    QPushButton* stopButton() const { return m_stop; }
    QPushButton* applyButton() const { return m_apply; }
    QTableWidget* candidatesTable() const { return m_candidates; }
    QTableWidget* tracksTable() const { return m_tracks; }
    // The chooser of a file's track.
    QComboBox* trackChooser(int file) const;
    QLabel* statusLabel() const { return m_status; }

    void reject() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

Q_SIGNALS:
    void searchRequested(const QString& artist, const QString& album);
    void releaseRequested(const QString& id);
    void stopRequested();

private:
    void chooseTrack(int file);
    void candidateChosen();
    void askForRelease(int row);
    void updateButtons();

    QLineEdit* m_artist;
    QLineEdit* m_album;
    QPushButton* m_search;
    QTableWidget* m_candidates;
    QTableWidget* m_tracks;
    QLabel* m_cover;
    QCheckBox* m_embedCover;
    QCheckBox* m_replaceCover;
    QProgressBar* m_progress;
    QLabel* m_status;
    QPushButton* m_stop;
    QPushButton* m_apply;
    QList<ReleaseCandidate> m_candidateList;
    QList<TrackPlace> m_places; // the release's tracks in chooser order (after "left alone")
    QString m_releaseId;        // the release the track table shows
    bool m_haveCover = false;
    bool m_working = false;
};
