// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/LocalHttpServer.h"

#include <QCoreApplication>
#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>

// Listens on a free loopback port and works through Qt signals alone, so nothing is answered
// unless the event loop runs. Each connection hands its bytes to readFrom, which collects them per
// socket until the header is complete, records the request, picks a reply by path and closes the
// connection after sending it.
LocalHttpServer::LocalHttpServer() : m_server(std::make_unique<QTcpServer>()) {
    ensureCoreApplication();
    m_server->listen(QHostAddress::LocalHost, 0);
    QObject::connect(m_server.get(), &QTcpServer::newConnection, [this] {
        // One signal can stand for several waiting connections, so the queue is emptied.
        while (QTcpSocket* socket = m_server->nextPendingConnection()) {
            QObject::connect(socket, &QTcpSocket::readyRead, [this, socket] { readFrom(socket); });
            QObject::connect(socket, &QTcpSocket::disconnected, [this, socket] {
                // Dropping the entry keeps a later socket at the same address from inheriting old
                // bytes. The socket is still emitting here, so its deletion has to wait.
                m_pending.remove(socket);
                socket->deleteLater();
            });
        }
    });
}

LocalHttpServer::~LocalHttpServer() {
    // The sockets go with the server and may still tell of their end: while the rest of
    // this object is there to hear it.
    m_server.reset();
}

QUrl LocalHttpServer::base() const {
    return QUrl(QStringLiteral("http://127.0.0.1:%1").arg(m_server->serverPort()));
}

void LocalHttpServer::on(const QByteArray& path, QList<HttpTestReply> replies) {
    // Setting a path again replaces whatever was left of its queue.
    m_replies.insert(path, std::move(replies));
}

void LocalHttpServer::readFrom(QTcpSocket* socket) {
    QByteArray& pending = m_pending[socket];
    pending += socket->readAll();
    const qsizetype end = pending.indexOf("\r\n\r\n");
    // A request may arrive in pieces; the bytes stay in m_pending until the blank line has come.
    if (end < 0)
        return;
    const QList<QByteArray> lines = pending.left(end).split('\n');
    pending.remove(0, end + 4);
    HttpTestRequest request;
    const QList<QByteArray> first = lines.value(0).trimmed().split(' ');
    request.target = first.value(1);
    for (const QByteArray& line : lines.mid(1)) {
        const qsizetype colon = line.indexOf(':');
        // Header names are compared without regard to case, as HTTP demands.
        if (colon > 0 && line.left(colon).trimmed().toLower() == "user-agent")
            request.userAgent = line.mid(colon + 1).trimmed();
    }
    m_requests.append(request);

    const QByteArray path = request.target.split('?').value(0);
    HttpTestReply reply{404, "{\"error\": \"Not Found\"}", {}, false, false};
    // With replies 503 and 200, the first request gets 503 and all later ones 200. An empty list
    // leaves the 404 in place.
    if (auto found = m_replies.find(path); found != m_replies.end() && !found->isEmpty())
        reply = found->size() > 1 ? found->takeFirst() : found->first();
    // The request is already recorded, and the connection stays open, so the client has to give up
    // by itself.
    if (reply.silent)
        return;
    QByteArray answer = "HTTP/1.1 " + QByteArray::number(reply.status) + " Answer\r\n";
    for (const auto& [name, value] : reply.headers)
        answer += name + ": " + value + "\r\n";
    answer += "Content-Length: " + QByteArray::number(reply.body.size()) + "\r\n";
    answer += "Connection: close\r\n\r\n";
    // Content-Length above still tells the full size: of a 10-byte body, 5 bytes are sent.
    answer += reply.cutShort ? reply.body.left(reply.body.size() / 2) : reply.body;
    socket->write(answer);
    // Closes only after the buffered answer has been written.
    socket->disconnectFromHost();
}

void ensureCoreApplication() {
    if (QCoreApplication::instance())
        return;
    // QCoreApplication keeps referring to argc and argv, so they must outlive this call.
    static int argc = 1;
    static char name[] = "tests";
    static char* argv[] = {name, nullptr};
    new QCoreApplication(argc, argv);
}
