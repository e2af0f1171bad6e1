// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QHostAddress>
#include <QMetaObject>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>
#include <atomic>

// The network between the program and its records server, in the test's hands: a TCP relay on
// 127.0.0.1 to the server's port, run on a thread of its own (the program's calls block the
// test's thread while they wait for the server). It can go down (every connection cut, new ones
// refused, as when a lab's switch is turned off) and come back on the same port, and it can lose
// the answer to the next COMMIT: the server commits, the program hears nothing but a closed
// connection. It can also freeze, as a server whose machine hangs: connections stay open and
// new ones are taken, but nothing goes either way until it thaws.
class ServerProxy : public QThread
{
public:
    explicit ServerProxy(quint16 serverPort)
        : m_serverPort(serverPort)
    {
        m_worker.moveToThread(this);
        start();
        QMetaObject::invokeMethod(
            &m_worker, [this] { m_worker.listen(0); }, Qt::BlockingQueuedConnection);
    }
    ~ServerProxy() override
    {
        quit();
        wait();
    }

    quint16 port() const { return m_worker.port; }

    void setDown(bool down)
    {
        QMetaObject::invokeMethod(
            &m_worker, [this, down] { m_worker.setDown(down); }, Qt::BlockingQueuedConnection);
    }
    // The connection that next sends COMMIT is cut once the COMMIT has gone to the server, and
    // then, with down, the relay goes down.
    void loseNextCommitAnswer(bool thenDown)
    {
        m_worker.thenDown = thenDown;
        m_worker.cutAfterCommit = true;
    }
    void setFrozen(bool frozen)
    {
        QMetaObject::invokeMethod(
            &m_worker, [this, frozen] { m_worker.setFrozen(frozen); },
            Qt::BlockingQueuedConnection);
    }
    // How many COMMITs had their answer lost.
    int answersLost() const { return m_worker.answersLost; }

protected:
    void run() override
    {
        exec();
        // The worker's sockets belong to this thread: they go with it.
        m_worker.stop();
        m_worker.moveToThread(nullptr);
    }

private:
    class Worker : public QObject
    {
    public:
        explicit Worker(quint16 serverPort)
            : m_serverPort(serverPort)
        {
        }

        std::atomic<quint16> port { 0 };
        std::atomic<bool> cutAfterCommit { false };
        std::atomic<bool> thenDown { false };
        std::atomic<int> answersLost { 0 };

        void listen(quint16 wanted)
        {
            if (!m_listener) {
                m_listener = new QTcpServer(this);
                connect(m_listener, &QTcpServer::newConnection, this, &Worker::accept);
            }
            m_listener->listen(QHostAddress::LocalHost, wanted);
            port = m_listener->serverPort();
        }

        void setDown(bool down)
        {
            if (!down) {
                listen(port);
                return;
            }
            m_listener->close();
            closeAll();
        }

        void setFrozen(bool frozen)
        {
            m_frozen = frozen;
            // What came while frozen waits in the sockets: it goes on now.
            if (!frozen) {
                for (QTcpSocket *socket : findChildren<QTcpSocket *>())
                    emit socket->readyRead();
            }
        }

        // Once the thread's events have stopped.
        void stop()
        {
            delete m_listener;
            m_listener = nullptr;
            for (QTcpSocket *socket : findChildren<QTcpSocket *>())
                socket->abort();
            qDeleteAll(findChildren<QTcpSocket *>());
        }

        // From the sockets' own handlers too: they go once the handler has returned.
        void closeAll()
        {
            for (QTcpSocket *socket : findChildren<QTcpSocket *>()) {
                socket->abort();
                socket->deleteLater();
            }
        }

    private:
        void accept()
        {
            while (QTcpSocket *client = m_listener->nextPendingConnection()) {
                client->setParent(this);
                auto *server = new QTcpSocket(this);
                server->connectToHost(QHostAddress::LocalHost, m_serverPort);
                QPointer<QTcpSocket> clientSide = client;
                QPointer<QTcpSocket> serverSide = server;
                auto cut = std::make_shared<bool>(false);
                connect(client, &QTcpSocket::readyRead, this, [=] {
                    if (m_frozen)
                        return;
                    const QByteArray bytes = client->readAll();
                    server->write(bytes);
                    if (cutAfterCommit && bytes.contains(QByteArray("COMMIT\0", 7))) {
                        cutAfterCommit = false;
                        *cut = true;
                        server->flush();
                        ++answersLost;
                        client->abort();
                        if (thenDown)
                            setDown(true);
                    }
                });
                connect(server, &QTcpSocket::readyRead, this, [=] {
                    if (m_frozen)
                        return;
                    const QByteArray bytes = server->readAll();
                    // The server's answer to the COMMIT goes nowhere; then the server is let go.
                    if (*cut || !clientSide) {
                        server->disconnectFromHost();
                        return;
                    }
                    client->write(bytes);
                });
                connect(client, &QTcpSocket::disconnected, this, [=] {
                    // A cut connection stays open to the server until its answer came.
                    if (serverSide && !*cut)
                        serverSide->disconnectFromHost();
                    client->deleteLater();
                });
                connect(server, &QTcpSocket::disconnected, this, [=] {
                    if (clientSide)
                        clientSide->disconnectFromHost();
                    server->deleteLater();
                });
            }
        }

        quint16 m_serverPort;
        QTcpServer *m_listener = nullptr;
        bool m_frozen = false;
    };

    quint16 m_serverPort;
    Worker m_worker { m_serverPort };
};
