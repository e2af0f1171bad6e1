// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "teacheraccess.h"

#include "passwordhash.h"
#include "postgresaddress.h"
#include "postgresdriver.h"
#include "sqldialect.h"
#include "teacherpasswordfile.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QUrl>
#include <atomic>
#include <utility>

const QString TeacherAccess::ServerRole = QStringLiteral("raqim_teacher");

namespace {

std::atomic<int> checkSerial { 0 };

} // namespace

TeacherAccess::Kind TeacherAccess::kindFor(const QString &serverAddress)
{
    if (!serverAddress.trimmed().isEmpty())
        return Kind::ServerRole;
    return TeacherPasswordFile::hash().isEmpty() ? Kind::None : Kind::MachinePassword;
}

QString TeacherAccess::refusal(Outcome outcome)
{
    switch (outcome) {
    case Outcome::SignedIn:
        return {};
    case Outcome::WrongPassword:
        return QStringLiteral("كلمة سرّ المعلّم غير صحيحة.");
    case Outcome::Unreachable:
        break;
    }
    return QStringLiteral("تعذّر الاتصال بخادم السجلات لدخول المعلّم.");
}

QString TeacherAccess::asTeacher(const QString &serverAddress)
{
    QUrl url(serverAddress.trimmed(), QUrl::StrictMode);
    url.setUserName(ServerRole);
    return url.toString(QUrl::FullyEncoded);
}

TeacherAccess::Outcome TeacherAccess::signIn(const QString &serverAddress, const QString &password)
{
    Outcome outcome = Outcome::WrongPassword;
    switch (kindFor(serverAddress)) {
    case Kind::None:
        outcome = Outcome::SignedIn;
        break;
    case Kind::MachinePassword:
        if (!password.isEmpty() && PasswordHash::matches(TeacherPasswordFile::hash(), password))
            outcome = Outcome::SignedIn;
        break;
    case Kind::ServerRole:
        if (!password.isEmpty())
            outcome = tryServer(asTeacher(serverAddress), password);
        break;
    }
    if (outcome != Outcome::SignedIn)
        return outcome;
    m_signedIn = true;
    // A server's teacher connections are opened again during the run (each thread its own), so
    // its password is kept; a machine's hash, once matched, needs nothing more. The copy is a
    // buffer of its own, so that signing out can wipe it whatever the caller does with theirs.
    wipePassword();
    if (kindFor(serverAddress) == Kind::ServerRole)
        m_password = QString(password.constData(), password.size());
    return outcome;
}

TeacherAccess::Outcome TeacherAccess::tryServer(
    const QString &teacherAddress, const QString &password)
{
    const PostgresAddress address = PostgresAddress::parse(teacherAddress);
    if (!address.isValid())
        return Outcome::Unreachable;
    const QString name = QStringLiteral("teacher-check-%1").arg(++checkSerial);
    Outcome outcome = Outcome::SignedIn;
    {
        QSqlDatabase db = PostgresDriver::addDatabase(address, name);
        // Handed to the driver alone: the connection keeps no copy of it.
        if (!db.open(address.user(), password)) {
            // The server's own words stay unsaid: only whether it refused the role or did not
            // answer.
            const SqlDialect dialect(SqlDialect::Engine::Postgres);
            outcome = dialect.classifyConnection(db.lastError()) == SqlDialect::Fault::Refused
                ? Outcome::WrongPassword
                : Outcome::Unreachable;
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    return outcome;
}

void TeacherAccess::signOut()
{
    m_signedIn = false;
    wipePassword();
}

TeacherAccess::~TeacherAccess()
{
    wipePassword();
}

TeacherAccess::TeacherAccess(TeacherAccess &&other) noexcept
    : m_signedIn(std::exchange(other.m_signedIn, false))
    , m_password(std::move(other.m_password))
{
}

TeacherAccess &TeacherAccess::operator=(TeacherAccess &&other) noexcept
{
    if (this != &other) {
        wipePassword();
        m_signedIn = std::exchange(other.m_signedIn, false);
        m_password = std::move(other.m_password);
        other.m_password.clear();
    }
    return *this;
}

void TeacherAccess::wipePassword()
{
    // Overwritten in place only while no copy shares the buffer: filling a shared one would
    // make a new buffer and leave the password where it was. A copy handed out for a
    // connection lives as long as that operation; the last one to let go frees it.
    if (m_password.isDetached())
        m_password.fill(QChar());
    m_password.clear();
}

bool TeacherAccess::admits(const QString &serverAddress) const
{
    return m_signedIn || kindFor(serverAddress) == Kind::None;
}

QString TeacherAccess::readingAddress(const QString &serverAddress) const
{
    if (!m_signedIn || serverAddress.trimmed().isEmpty())
        return serverAddress;
    return asTeacher(serverAddress);
}
