#pragma once
// A small HTTP server on 127.0.0.1 that publishes files by path, as the archive site does; it
// answers from the same event loop the download waits in.
#include <QByteArray>
#include <QMap>
#include <QTcpServer>
#include <QTcpSocket>
#include <sys/socket.h>

struct ServerPubblicato
{
    struct Risposta
    {
        QByteArray stato = "200 OK";
        QByteArray corpo;
        // When not empty, the whole answer as it goes on the wire (status line, headers, body),
        // for answers a good server never gives: a body cut short, a broken compressed stream.
        QByteArray grezza = {};
        // Ends the connection with a reset instead of a close, as a failing network does.
        bool reset = false;
    };
    QTcpServer server;
    QMap<QByteArray, Risposta> percorsi;   // anything else: 404
    int richieste = 0;

    ServerPubblicato()
    {
        server.listen(QHostAddress::LocalHost);
        QObject::connect(&server, &QTcpServer::newConnection, [this] {
            QTcpSocket *s = server.nextPendingConnection();
            QObject::connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
            QObject::connect(s, &QTcpSocket::readyRead, s, [this, s] {
                const QByteArray percorso = s->readAll().split(' ').value(1);
                ++richieste;
                const Risposta r = percorsi.value(percorso, Risposta{"404 Not Found", "non trovato"});
                if (!r.grezza.isEmpty())
                    s->write(r.grezza);
                else
                    s->write("HTTP/1.1 " + r.stato + "\r\nContent-Length: " + QByteArray::number(r.corpo.size()) +
                             "\r\nConnection: close\r\n\r\n" + r.corpo);
                if (r.reset) {
                    s->waitForBytesWritten(1000);
                    linger l{1, 0};
                    setsockopt(int(s->socketDescriptor()), SOL_SOCKET, SO_LINGER, &l, sizeof l);
                    s->abort();
                    s->deleteLater();
                    return;
                }
                s->disconnectFromHost();
            });
        });
    }
    // host:port, as the setting "HostArchivio" holds it.
    QString host() const { return QStringLiteral("127.0.0.1:%1").arg(server.serverPort()); }
};
