// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QUrl>
#include <memory>

class CancelFlag;
class QNetworkAccessManager;

// What a web server answered: the HTTP status, the body and the Retry-After header.
struct HttpAnswer {
    int status = 0;
    QByteArray body;
    QByteArray retryAfter;
};

// Plain GET requests on the calling thread, which waits for each in an event loop of its
// own. A redirect is followed when it leads to http or https (from https to https only),
// at most five times; the
// answer must come within the timeout and hold at most `maxBytes`. A server that cannot
// be reached, a redirect elsewhere, a late or oversized answer throw LookupError naming
// `service`; an HTTP error status is an answer like any other. A stop asked for through
// the cancel flag ends the request at once, with LookupError too.
class HttpGet {
public:
    HttpGet(QByteArray userAgent, qint64 timeoutMs, const CancelFlag* cancel = nullptr);
    ~HttpGet();
    HttpGet(const HttpGet&) = delete;
    HttpGet& operator=(const HttpGet&) = delete;

    HttpAnswer get(const QUrl& url, qint64 maxBytes, const QString& service);

private:
    HttpAnswer getOnce(const QUrl& url, qint64 maxBytes, const QString& service, QUrl* redirect);

    QByteArray m_userAgent;
    qint64 m_timeoutMs;
    const CancelFlag* m_cancel;
    std::unique_ptr<QNetworkAccessManager> m_manager;
};

// The message of a stopped lookup.
QString lookupStoppedText();

// Whether an address may be asked: http or https with a host.
bool isWebAddress(const QUrl& url);
// Whether a redirect from one address to the other may be followed: to a web address,
// and never from https down to plain http.
bool isFollowableRedirect(const QUrl& from, const QUrl& to);
