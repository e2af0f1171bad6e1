#include "statementwatch.h"

#include <QSqlDriver>
#include <QVariant>
#include <chrono>
#include <dlfcn.h>
#include <sys/socket.h>

namespace {

// The socket of a PostgreSQL connection, from the client library the driver has loaded; -1 for
// any other connection.
int serverSocket(const QSqlDatabase &db)
{
    if (!db.isOpen() || !db.driver())
        return -1;
    const QVariant handle = db.driver()->handle();
    if (qstrcmp(handle.typeName(), "PGconn*") != 0)
        return -1;
    void *connection = *static_cast<void *const *>(handle.constData());
    using SocketOf = int (*)(const void *);
    static const auto socketOf = reinterpret_cast<SocketOf>(dlsym(RTLD_DEFAULT, "PQsocket"));
    return socketOf && connection ? socketOf(connection) : -1;
}

} // namespace

StatementWatch::StatementWatch(const QSqlDatabase &db, int limitMs)
{
    const int socket = serverSocket(db);
    if (socket < 0 || limitMs <= 0)
        return;
    m_watcher = std::thread([this, socket, limitMs] {
        std::unique_lock<std::mutex> lock(m_mutex);
        if (m_ended.wait_for(lock, std::chrono::milliseconds(limitMs), [this] { return m_over; }))
            return;
        m_cut = true;
        // The socket stays the library's to close; shut, it wakes the wait on it.
        ::shutdown(socket, SHUT_RDWR);
    });
}

StatementWatch::~StatementWatch()
{
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_over = true;
    }
    m_ended.notify_all();
    if (m_watcher.joinable())
        m_watcher.join();
}
