// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/lookup/Release.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QUrl>
#include <functional>
#include <memory>
#include <optional>

class CancelFlag;
class HttpGet;

// Where the lookup asks and who it says it is.
struct LookupServices {
    QUrl musicBrainz = defaultMusicBrainzServer();
    QUrl coverArt = defaultCoverArtServer();
    QString contact; // an address the service can write to; the program's home page when empty

    static QUrl defaultMusicBrainzServer();
    static QUrl defaultCoverArtServer();
};

// The pace of the requests. The defaults keep to the MusicBrainz rules: one request a
// second, a 503 retried after the wait it asks for, at most three times. Tests give a
// clock and a wait of their own.
struct LookupTiming {
    qint64 spacingMs = 1000;
    qint64 timeoutMs = 30000;
    int retries = 3;
    qint64 longestRetryWaitMs = 60000;  // a service asking for more is given up on
    std::function<qint64()> clockMs;    // a steady clock; the process's own when empty
    std::function<void(qint64)> waitMs; // blocks the thread; sleeps when empty
    // Told before a wait for a busy service, with a message for the user.
    std::function<void(const QString&)> notice;
    // A stop asked for here ends a request or a wait at once with LookupError.
    const CancelFlag* cancel = nullptr;
};

// The client of the MusicBrainz web service (version 2, JSON) and the Cover Art Archive.
// Each call waits for its answer on the calling thread; every answer is checked before it
// is given (see ReleaseJson.h) and kept for the client's life, so asking again costs no
// request. Failures throw LookupError with a message for the user.
class LookupClient {
public:
    explicit LookupClient(LookupServices services, LookupTiming timing = {});
    ~LookupClient();
    LookupClient(const LookupClient&) = delete;
    LookupClient& operator=(const LookupClient&) = delete;

    // Releases by artist and album title (either may be empty, not both).
    QList<ReleaseCandidate> searchReleases(const QString& artist, const QString& album);
    // A release with its media, tracks, recordings, artist credits and release group.
    // The id must be a MusicBrainz id (std::invalid_argument otherwise).
    Release release(const QString& id);
    // The release's front cover, a JPEG or PNG image; none when the archive has none.
    std::optional<QByteArray> frontCover(const QString& releaseId);

    // "Quorvel/VERSION ( contact )", as the service asks programs to say who they are.
    QByteArray userAgent() const;

    // The most a cover and a service answer may hold.
    static constexpr qint64 kMaxCoverBytes = qint64(16) << 20;
    static constexpr qint64 kMaxAnswerBytes = qint64(4) << 20;

private:
    QByteArray askMusicBrainz(const QUrl& url, const QString& notFound);
    HttpGet& http();
    qint64 now() const;
    void wait(qint64 ms);
    void keepSpacing();

    LookupServices m_services;
    LookupTiming m_timing;
    std::unique_ptr<HttpGet> m_http;
    QHash<QString, QByteArray> m_answers;
    QHash<QString, std::optional<QByteArray>> m_covers;
    std::optional<qint64> m_lastRequest;
};

// The Retry-After header in milliseconds (seconds or an HTTP date); none when it is
// neither.
std::optional<qint64> retryAfterMs(const QByteArray& header, qint64 nowMsSinceEpoch);

// A search query of the service's syntax: artist:"..." AND release:"...", quotes and
// backslashes escaped.
QString releaseSearchQuery(const QString& artist, const QString& album);
