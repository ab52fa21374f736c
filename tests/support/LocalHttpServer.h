// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QPair>
#include <QUrl>
#include <memory>

class QTcpServer;
class QTcpSocket;

// What the test server answers to one request.
struct HttpTestReply {
    int status = 200;
    QByteArray body;
    QList<QPair<QByteArray, QByteArray>> headers; // besides Content-Length
    bool silent = false;                          // never answers (a slow server)
    bool cutShort = false; // announces the whole body, sends half of it and hangs up
};

// A request as the server saw it.
struct HttpTestRequest {
    QByteArray target; // path and query, as sent
    QByteArray userAgent;
};

// A small HTTP/1.1 server on 127.0.0.1 and a free port, in the test's own thread: it
// answers while the client waits in its event loop. Each path (without the query) has a
// queue of replies; the last one repeats. A path without replies gets 404.
class LocalHttpServer {
public:
    LocalHttpServer();
    ~LocalHttpServer();

    QUrl base() const; // http://127.0.0.1:PORT
    void on(const QByteArray& path, QList<HttpTestReply> replies);
    const QList<HttpTestRequest>& requests() const { return m_requests; }

private:
    void readFrom(QTcpSocket* socket);

    std::unique_ptr<QTcpServer> m_server;
    QHash<QByteArray, QList<HttpTestReply>> m_replies;
    QHash<QTcpSocket*, QByteArray> m_pending;
    QList<HttpTestRequest> m_requests;
};

// A QCoreApplication for tests that need Qt's event loop, made once for the process.
void ensureCoreApplication();
