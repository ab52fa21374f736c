// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/lookup/HttpGet.h"

#include "core/base/Progress.h"
#include "core/lookup/LookupError.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

namespace {

// Fetches one web address by GET and blocks the calling thread until the answer is complete,
// refused or stopped. get() checks the address and walks the redirects itself, while getOnce()
// makes a single request in a local event loop and reports a redirect target through its out
// parameter. Inside that loop the timeout, the size limit and the cancel flag each set a flag and
// abort the reply, and the flags are turned into LookupError after the loop ends.
constexpr int kMostRedirects = 5;

bool isRedirect(int status) {
    return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

QString megabytes(qint64 bytes) {
    return QString::number(double(bytes) / (1024 * 1024), 'f', 0);
}

} // namespace

bool isWebAddress(const QUrl& url) {
    const QString scheme = url.scheme().toLower();
    return url.isValid() && (scheme == QLatin1String("http") || scheme == QLatin1String("https")) &&
           !url.host().isEmpty();
}

// The check is made between neighbouring hops: http to https is allowed, and from then on a step
// back to http is refused.
bool isFollowableRedirect(const QUrl& from, const QUrl& to) {
    if (!isWebAddress(to))
        return false;
    return !(from.scheme().toLower() == QLatin1String("https") &&
             to.scheme().toLower() == QLatin1String("http"));
}

QString lookupStoppedText() {
    return QCoreApplication::translate("Lookup", "The lookup was stopped.");
}

HttpGet::HttpGet(QByteArray userAgent, qint64 timeoutMs, const CancelFlag* cancel)
    : m_userAgent(std::move(userAgent)), m_timeoutMs(timeoutMs), m_cancel(cancel),
      m_manager(std::make_unique<QNetworkAccessManager>()) {}

// Defined here because the header only forward-declares QNetworkAccessManager, and destroying the
// unique_ptr needs the complete type.
HttpGet::~HttpGet() = default;

HttpAnswer HttpGet::get(const QUrl& url, qint64 maxBytes, const QString& service) {
    if (!isWebAddress(url))
        throw LookupError(QCoreApplication::translate(
                              "Lookup", "%1 has the address %2, which is no http or https "
                                        "address.")
                              .arg(service, url.toDisplayString()));
    QUrl current = url;
    // An empty `next` marks a final answer, since getOnce() fills it for redirects only. Hops
    // count from 0, so a redirect in the answer at hops 5 throws: five redirects are followed,
    // with six requests at most.
    for (int hops = 0;; ++hops) {
        QUrl next;
        HttpAnswer answer = getOnce(current, maxBytes, service, &next);
        if (next.isEmpty())
            return answer;
        if (!isFollowableRedirect(current, next))
            throw LookupError(QCoreApplication::translate(
                                  "Lookup", "%1 sent the lookup to %2, which is no http or "
                                            "https address of the same safety; it was not "
                                            "followed.")
                                  .arg(service, next.toDisplayString()));
        if (hops == kMostRedirects)
            throw LookupError(QCoreApplication::translate(
                                  "Lookup", "%1 redirected the lookup more than %2 times.")
                                  .arg(service)
                                  .arg(kMostRedirects));
        current = next;
    }
}

HttpAnswer HttpGet::getOnce(const QUrl& url, qint64 maxBytes, const QString& service,
                            QUrl* redirect) {
    // Tested before every hop, so a stop between two redirects starts no further request.
    if (m_cancel && m_cancel->isCancelled())
        throw LookupError(lookupStoppedText());
    QNetworkRequest request(url);
    // Qt must not follow redirects by itself, or the checks and the hop limit in get() would be
    // passed over.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::ManualRedirectPolicy);
    request.setHeader(QNetworkRequest::UserAgentHeader, m_userAgent);
    request.setRawHeader("Accept", "application/json, image/*;q=0.9, */*;q=0.5");
    // The reply is declared before the loop, so it is destroyed after it. The connections use the
    // loop as their context and end with it, so no handler can run on locals that are already
    // gone.
    std::unique_ptr<QNetworkReply> reply(m_manager->get(request));

    QByteArray body;
    bool tooLarge = false;
    bool timedOut = false;
    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    QObject::connect(&timer, &QTimer::timeout, &loop, [&] {
        timedOut = true;
        reply->abort();
    });
    const auto take = [&] {
        body += reply->readAll();
        // A body of exactly `maxBytes` is accepted. The flag is set before abort(), which emits
        // signals at once and may lead back into these handlers.
        if (body.size() > maxBytes && !tooLarge) {
            tooLarge = true;
            reply->abort();
        }
    };
    // A declared length over the limit ends the request before the body is read; an answer that
    // declares none is caught by `take` as it grows.
    QObject::connect(reply.get(), &QNetworkReply::metaDataChanged, &loop, [&] {
        const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
        if (length.isValid() && length.toLongLong() > maxBytes && !tooLarge) {
            tooLarge = true;
            reply->abort();
        }
    });
    QObject::connect(reply.get(), &QNetworkReply::readyRead, &loop, take);
    QObject::connect(reply.get(), &QNetworkReply::finished, &loop, &QEventLoop::quit);
    // A stop is looked for a few times a second; the flag cannot wake the loop itself.
    bool stopped = false;
    QTimer stopCheck;
    QObject::connect(&stopCheck, &QTimer::timeout, &loop, [&] {
        if (m_cancel && m_cancel->isCancelled() && !stopped) {
            stopped = true;
            reply->abort();
        }
    });
    if (m_cancel)
        stopCheck.start(50);
    timer.start(int(m_timeoutMs));
    // A finished signal that was already sent would not come again to end the loop.
    if (!reply->isFinished())
        loop.exec();
    timer.stop();
    stopCheck.stop();
    // Collects what arrived after the last readyRead. It can still set `tooLarge`, so that flag is
    // tested only afterwards.
    if (!tooLarge && !timedOut && !stopped)
        take();

    // These flags come before the reply's own error: abort() leaves OperationCanceledError (5),
    // which the test for a broken answer below would otherwise report.
    if (stopped)
        throw LookupError(lookupStoppedText());
    if (timedOut)
        throw LookupError(
            QCoreApplication::translate("Lookup", "%1 did not answer within %2 seconds.")
                .arg(service)
                .arg(double(m_timeoutMs) / 1000));
    if (tooLarge)
        throw LookupError(QCoreApplication::translate(
                              "Lookup", "%1 sent an answer larger than %2 MiB; it was not used.")
                              .arg(service, megabytes(maxBytes)));
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    // Errors of the connection or the protocol, an answer cut off among them; those that
    // stand for an HTTP status (4xx, 5xx; Qt files 400 among the protocol's) are the
    // caller's to read.
    const int error = int(reply->error());
    if (!status.isValid())
        throw LookupError(QCoreApplication::translate("Lookup", "%1 could not be reached: %2")
                              .arg(service, reply->errorString()));
    // A status can arrive before the connection fails, so having one does not prove the body
    // whole. A plain 404 carries ContentNotFoundError (203) and passes.
    if ((error > 0 && error < 200) || error == QNetworkReply::ProtocolUnknownError ||
        error == QNetworkReply::ProtocolFailure)
        throw LookupError(QCoreApplication::translate("Lookup", "The answer of %1 broke off: %2")
                              .arg(service, reply->errorString()));
    HttpAnswer answer{status.toInt(), body, reply->rawHeader("Retry-After")};
    if (isRedirect(answer.status)) {
        const QUrl location = QUrl(QString::fromUtf8(reply->rawHeader("Location")));
        if (location.isEmpty() || !location.isValid())
            throw LookupError(QCoreApplication::translate(
                                  "Lookup", "%1 sent a redirect without a usable address.")
                                  .arg(service));
        *redirect = url.resolved(location);
    }
    return answer;
}
