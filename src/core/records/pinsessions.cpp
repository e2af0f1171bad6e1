// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "pinsessions.h"

#include "traineename.h"

#include <QHash>
#include <QMutex>

namespace {

// Guards the hash for keep, of and forget, which may be called from more than one thread.
QMutex mutex;
QHash<QString, QString> sessions;

// The server and the name's match key joined by a newline, so two spellings matchKey makes one
// share an entry, and one name on two servers keeps two.
QString entry(const QString &server, const QString &name)
{
    return server + QLatin1Char('\n') + TraineeName::matchKey(name);
}

} // namespace

void PinSessions::keep(const QString &server, const QString &name, const QString &session)
{
    const QMutexLocker lock(&mutex);
    // A new session replaces the one kept before for that key.
    sessions.insert(entry(server, name), session);
}

QString PinSessions::of(const QString &server, const QString &name)
{
    const QMutexLocker lock(&mutex);
    return sessions.value(entry(server, name));
}

void PinSessions::forget(const QString &server, const QString &name)
{
    const QMutexLocker lock(&mutex);
    // Forgetting a key not kept does nothing.
    sessions.remove(entry(server, name));
}
