// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/lookup/LookupClient.h"

#include "core/base/Progress.h"
#include "core/lookup/HttpGet.h"
#include "core/lookup/LookupError.h"
#include "core/lookup/ReleaseJson.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QJsonDocument>
#include <QJsonObject>
#include <QThread>
#include <stdexcept>

namespace {

// Asks MusicBrainz for releases and the Cover Art Archive for covers, and keeps the good answers
// in memory. Searches and release requests build a URL and pass through askMusicBrainz(), which
// looks in the cache, spaces the requests, retries a busy service and returns the raw body for the
// JSON parsers. Covers go straight to the shared HttpGet, with a cache of their own and no spacing
// or retry. The waits and the HTTP requests watch the same cancel flag.
const QString kMusicBrainz = QStringLiteral("MusicBrainz");
const QString kCoverArt = QStringLiteral("The Cover Art Archive");

// The base address with `path` after its own path ("http://host:port/base" + "/ws/2/...").
QUrl below(const QUrl& base, const QString& path) {
    // Trailing slashes of the base are dropped because `path` brings its own: "/base/" and
    // "/ws/2/release" give "/base/ws/2/release".
    QUrl url = base;
    QString basePath = url.path();
    while (basePath.endsWith(QLatin1Char('/')))
        basePath.chop(1);
    url.setPath(basePath + path);
    return url;
}

QString escapedPhrase(const QString& text) {
    QString escaped = text;
    // Backslashes go first; done second, this would double the ones just added before quotes. The
    // text a"b becomes "a\"b" with its outer quotes.
    escaped.replace(QLatin1String("\\"), QLatin1String("\\\\"));
    escaped.replace(QLatin1String("\""), QLatin1String("\\\""));
    return QLatin1Char('"') + escaped + QLatin1Char('"');
}

// The reason an error answer of the service gives ({"error": "..."}), shortened, after
// ": "; empty when it gives none.
QString serviceErrorText(const QByteArray& body) {
    // A body that is not JSON, or whose "error" is no string, ends up as empty text here, so the
    // caller's message simply goes without a reason.
    const QJsonValue error = QJsonDocument::fromJson(body).object().value(QLatin1String("error"));
    const QString text = error.toString().simplified();
    return text.isEmpty() ? QString() : QStringLiteral(": ") + text.left(200);
}

// Looks at the leading signature only; the image is not decoded.
bool isImage(const QByteArray& data) {
    return data.startsWith("\xFF\xD8\xFF") || data.startsWith("\x89PNG\r\n\x1A\n");
}

} // namespace

QUrl LookupServices::defaultMusicBrainzServer() {
    return QUrl(QStringLiteral("https://musicbrainz.org"));
}

QUrl LookupServices::defaultCoverArtServer() {
    return QUrl(QStringLiteral("https://coverartarchive.org"));
}

LookupClient::LookupClient(LookupServices services, LookupTiming timing)
    : m_services(std::move(services)), m_timing(std::move(timing)) {}

LookupClient::~LookupClient() = default;

QByteArray LookupClient::userAgent() const {
    // simplified() also turns line breaks into spaces, which keeps the contact on one header line.
    const QString contact = m_services.contact.trimmed().isEmpty()
                                ? QStringLiteral("https://quorvel.org/")
                                : m_services.contact.simplified();
    return QStringLiteral("Quorvel/" QUORVEL_VERSION " ( %1 )").arg(contact).toUtf8();
}

// The user agent, timeout and cancel flag are handed over once, at creation. The network manager
// inside belongs to the thread that made it, so later requests must come from that same thread.
HttpGet& LookupClient::http() {
    // Made at the first request, on the thread that asks.
    if (!m_http)
        m_http = std::make_unique<HttpGet>(userAgent(), m_timing.timeoutMs, m_timing.cancel);
    return *m_http;
}

// Only differences between two values mean anything: the built-in clock counts from its first use,
// not from a date.
qint64 LookupClient::now() const {
    if (m_timing.clockMs)
        return m_timing.clockMs();
    static QElapsedTimer clock;
    if (!clock.isValid())
        clock.start();
    return clock.elapsed();
}

// With nothing to wait for, the stop is still checked. A wait of 250 ms sleeps 100, 100 and 50; a
// `waitMs` function gets the whole time in one call, and a stop is then noticed after it returns.
void LookupClient::wait(qint64 ms) {
    const auto stopped = [this] { return m_timing.cancel && m_timing.cancel->isCancelled(); };
    if (ms > 0 && m_timing.waitMs) {
        m_timing.waitMs(ms);
    } else {
        // In slices, so that a stop does not wait for the end.
        for (qint64 left = ms; left > 0 && !stopped(); left -= 100)
            QThread::msleep(quint64(qMin<qint64>(left, 100)));
    }
    if (stopped())
        throw LookupError(lookupStoppedText());
}

void LookupClient::keepSpacing() {
    // With the last request at 5000, a spacing of 1000 and the clock at 5300, this waits 700 ms. A
    // negative result means enough time has passed.
    if (m_lastRequest)
        wait(*m_lastRequest + m_timing.spacingMs - now());
    // Taken after the wait and before the request is sent, so the spacing runs from start to
    // start, whatever the answer takes.
    m_lastRequest = now();
}

QByteArray LookupClient::askMusicBrainz(const QUrl& url, const QString& notFound) {
    // The full encoded URL is the key, so searches with different queries stay apart. Only bodies
    // with status 200 are stored; after a failure the next call asks again.
    const QString key = url.toString(QUrl::FullyEncoded);
    if (auto cached = m_answers.constFind(key); cached != m_answers.cend())
        return *cached;
    for (int attempt = 0;; ++attempt) {
        keepSpacing();
        const HttpAnswer answer = http().get(url, kMaxAnswerBytes, kMusicBrainz);
        if (answer.status == 200) {
            m_answers.insert(key, answer.body);
            return answer.body;
        }
        if (answer.status == 404)
            throw LookupError(notFound);
        if (answer.status != 503)
            throw LookupError(
                QCoreApplication::translate("Lookup", "MusicBrainz answered with HTTP status %1%2.")
                    .arg(answer.status)
                    .arg(serviceErrorText(answer.body)));
        // Attempts count from 0, so 3 retries allow four requests, and the message then says 4
        // times.
        if (attempt == m_timing.retries)
            throw LookupError(
                QCoreApplication::translate(
                    "Lookup", "MusicBrainz is busy (HTTP status 503, %1 times); try again later.")
                    .arg(attempt + 1));
        const qint64 pause = retryAfterMs(answer.retryAfter, QDateTime::currentMSecsSinceEpoch())
                                 .value_or(m_timing.spacingMs);
        // A longer wait is refused rather than cut short, since asking sooner would ignore what
        // the service asked for.
        if (pause > m_timing.longestRetryWaitMs)
            throw LookupError(
                QCoreApplication::translate(
                    "Lookup", "MusicBrainz is busy and asks to wait %1 seconds; try again later.")
                    .arg(pause / 1000));
        if (m_timing.notice)
            m_timing.notice(QCoreApplication::translate(
                                "Lookup", "MusicBrainz is busy; asking again in %1 seconds.")
                                .arg(double(pause) / 1000));
        // keepSpacing() still applies on the next turn, so a Retry-After of 0 does not lead to an
        // immediate request.
        wait(pause);
    }
}

QList<ReleaseCandidate> LookupClient::searchReleases(const QString& artist, const QString& album) {
    // Both blank would give an empty query. This is a caller's mistake, hence not a LookupError.
    if (artist.trimmed().isEmpty() && album.trimmed().isEmpty())
        throw std::invalid_argument("a release search needs an artist or an album");
    QUrl url = below(m_services.musicBrainz, QStringLiteral("/ws/2/release"));
    // Encoded by hand: a "+" or "&" in a name must not reach the service as a separator.
    url.setQuery(
        QStringLiteral("query=") +
            QString::fromLatin1(QUrl::toPercentEncoding(releaseSearchQuery(artist, album))) +
            QStringLiteral("&limit=25&fmt=json"),
        QUrl::StrictMode);
    return parseReleaseSearchJson(askMusicBrainz(
        url, QCoreApplication::translate("Lookup", "MusicBrainz found no release search here.")));
}

Release LookupClient::release(const QString& id) {
    // The id goes into the path as it is, so it is checked before the URL is built.
    if (!isMusicBrainzId(id))
        throw std::invalid_argument("not a MusicBrainz id");
    QUrl url = below(m_services.musicBrainz, QStringLiteral("/ws/2/release/") + id);
    // Here "+" is meant as the separator between the `inc` values, so the query is not
    // percent-encoded as the search text is.
    url.setQuery(QStringLiteral("inc=recordings+artist-credits+release-groups&fmt=json"),
                 QUrl::StrictMode);
    return parseReleaseJson(
        askMusicBrainz(
            url, QCoreApplication::translate("Lookup", "MusicBrainz has no release %1.").arg(id)),
        id);
}

std::optional<QByteArray> LookupClient::frontCover(const QString& releaseId) {
    if (!isMusicBrainzId(releaseId))
        throw std::invalid_argument("not a MusicBrainz id");
    // An entry holding no cover means the archive was asked and has none, which differs from a
    // missing entry.
    if (auto cached = m_covers.constFind(releaseId); cached != m_covers.cend())
        return *cached;
    const QUrl url = below(m_services.coverArt, QStringLiteral("/release/%1/front").arg(releaseId));
    const HttpAnswer answer = http().get(url, kMaxCoverBytes, kCoverArt);
    std::optional<QByteArray> cover;
    if (answer.status == 200) {
        if (!isImage(answer.body))
            throw LookupError(QCoreApplication::translate(
                "Lookup",
                "The Cover Art Archive sent a front cover that is no JPEG or PNG image."));
        cover = answer.body;
    } else if (answer.status != 404) {
        throw LookupError(QCoreApplication::translate(
                              "Lookup", "The Cover Art Archive answered with HTTP status %1.")
                              .arg(answer.status));
    }
    // Reached for 200 and 404 only. The other outcomes throw above and are not remembered, so a
    // later call tries again.
    m_covers.insert(releaseId, cover);
    return cover;
}

std::optional<qint64> retryAfterMs(const QByteArray& header, qint64 nowMsSinceEpoch) {
    const QByteArray text = header.trimmed();
    if (text.isEmpty())
        return std::nullopt;
    bool ok = false;
    // "120" gives 120000; a negative number counts as no usable header.
    const qint64 seconds = text.toLongLong(&ok);
    if (ok)
        return seconds < 0 ? std::nullopt : std::optional<qint64>(seconds * 1000);
    // An HTTP date ends in "GMT", which Qt's reader of such dates wants as an offset.
    QString date = QString::fromLatin1(text);
    if (date.endsWith(QLatin1String(" GMT")))
        date = date.chopped(4) + QStringLiteral(" +0000");
    const QDateTime when = QDateTime::fromString(date, Qt::RFC2822Date);
    if (!when.isValid())
        return std::nullopt;
    // A date already past gives 0 rather than a negative wait.
    return qMax<qint64>(0, when.toMSecsSinceEpoch() - nowMsSinceEpoch);
}

// Blank parts are left out, so an album alone gives just release:"...". Artist Abc and album Say
// "Hi" give artist:"Abc" AND release:"Say \"Hi\"".
QString releaseSearchQuery(const QString& artist, const QString& album) {
    QStringList parts;
    if (!artist.trimmed().isEmpty())
        parts.append(QStringLiteral("artist:") + escapedPhrase(artist.trimmed()));
    if (!album.trimmed().isEmpty())
        parts.append(QStringLiteral("release:") + escapedPhrase(album.trimmed()));
    return parts.join(QStringLiteral(" AND "));
}
