// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "traineedatabase.h"

#include "attempttables.h"
#include "bidi.h"
#include "caseinsensitivepath.h"
#include "passwordhash.h"
#include "pinsessions.h"
#include "pintable.h"
#include "pupilfunctions.h"
#include "recordsfailuretext.h"
#include "recordsschema.h"
#include "recordsschemasetup.h"
#include "scoretext.h"
#include "scorewrite.h"
#include "traineename.h"
#include "traineetable.h"

#include <QDir>
#include <QMutex>
#include <QSet>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>
#include <QVariant>
#include <cmath>

const QString &TraineeDatabase::FileName = RecordsConnection::FileName;
const QString TraineeDatabase::KeptOnThisComputer = QStringLiteral(
    "لم يُجب خادم سجلات المتدربين، فحُفظت النتيجة على هذا الجهاز، وستُرسل إليه حين يعود الاتصال.");

namespace {

// The value of a write that carries the session the trainee's PIN opened.
const QString SessionValue = QStringLiteral("session");

QString sessionOf(const PendingWrites::Write &write)
{
    return write.values.value(SessionValue).toString();
}

// Whether the server is opened for the first time in this run.
bool firstOpenOfRun(const QString &server)
{
    static QMutex mutex;
    static QSet<QString> opened;
    const QMutexLocker lock(&mutex);
    if (opened.contains(server))
        return false;
    opened.insert(server);
    return true;
}

} // namespace

TraineeDatabase::TraineeDatabase(const QString &appFolder)
    : TraineeDatabase(RecordsLocation::inFolder(appFolder))
{
}

TraineeDatabase::TraineeDatabase(const RecordsLocation &location)
    : m_connection(location)
{
}

TraineeDatabase::~TraineeDatabase() = default;

QString TraineeDatabase::failureMessage() const
{
    return RecordsFailureText(location(), filePath(), serverError(), m_connection.fileErrorCode())
        .arabic(failure());
}

QString TraineeDatabase::teacherFailureMessage() const
{
    const QString words = serverError().section(QLatin1Char('\n'), 0, 0).trimmed();
    if (!m_connection.isServer() || words.isEmpty())
        return failureMessage();
    return failureMessage() + QStringLiteral("\r\n") + Bidi::leftToRight(words);
}

QString TraineeDatabase::englishFailure() const
{
    return RecordsFailureText(location(), filePath(), serverError(), m_connection.fileErrorCode())
        .english(failure());
}

bool TraineeDatabase::openTraineeTable()
{
    m_current = TraineeRecord();
    const bool opened = m_connection.retryWhileBusy([this] { return openOnce(); });
    // A file found wanting is closed again, so no later operation can write to it.
    if (!opened) {
        m_connection.db().close();
        return false;
    }
    m_connection.setOpened();
    if (m_connection.isServer()) {
        // Once a run, what the server refused is offered again: it may have been put right.
        if (firstOpenOfRun(m_connection.location().address().identity())) {
            PendingWrites pending(
                m_connection.location().queuePath(), m_connection.location().address().identity());
            if (!pending.takeBackSetAside())
                qWarning("raqim: %s", qPrintable(pending.errorText()));
        }
        // What this PC kept while the server was away is sent first, so that what is read now
        // includes it. What the server cannot take yet stays in the queue.
        sendPendingWrites();
        // A server that took no write for now (read-only, a standby) had its connection dropped:
        // a new one may reach a server that takes them (a standby promoted meanwhile), and is
        // read from if not.
        if (m_connection.failure() == Failure::Unavailable) {
            if (!m_connection.reconnect())
                return false;
            sendPendingWrites();
            if (m_connection.failure() == Failure::Unavailable && !m_connection.reconnect())
                return false;
        }
        m_connection.clearFailure();
        if (!m_connection.isOpen())
            return fail(Failure::Unreachable);
    }
    return true;
}

TraineeDatabase::Step TraineeDatabase::openOnce()
{
    m_connection.db().close();
    m_hasMatchKey = true;
    m_classReadable.reset();
    if (m_connection.isServer())
        return openServer();
    const Step connected = m_connection.connectFile();
    if (connected != Step::Done)
        return connected;
    RecordsSchemaSetup setup(m_connection);
    const Step checked = setup.checkTable();
    m_hasMatchKey = setup.hasMatchKey();
    return checked;
}

TraineeDatabase::Step TraineeDatabase::openServer()
{
    if (!m_connection.location().address().isValid())
        return m_connection.failed(Failure::BadAddress);
    const Step connected = m_connection.connectServer();
    if (connected != Step::Done)
        return connected;
    return RecordsSchemaSetup(m_connection).ensureServerSchema();
}

TraineeDatabase::Lookup TraineeDatabase::findTrainee(const QString &name)
{
    m_current = TraineeRecord();
    if (!m_connection.ready(Failure::CannotRead))
        return Lookup::Failed;
    TraineeTable table(m_connection, m_hasMatchKey);
    // No name the engine can hold is this one.
    if (!table.nameFits(name))
        return Lookup::NotFound;
    Lookup lookup = Lookup::NotFound;
    const std::optional<bool> throughFunctions = readsThroughFunctions();
    if (!throughFunctions)
        return Lookup::Failed;
    if (*throughFunctions) {
        const bool read = m_connection.retryWhileBusy([&] {
            PupilFunctions::Found found;
            const QSqlError error
                = PupilFunctions::find(m_connection.db(), name, pinSession(name), &found);
            if (error.isValid())
                return m_connection.failed(error, Failure::CannotRead);
            lookup = found.found ? Lookup::Found : Lookup::NotFound;
            m_current = found.record;
            return Step::Done;
        });
        return read ? lookup : Lookup::Failed;
    }
    const bool read = m_connection.retryWhileBusy([&] {
        TraineeTable::Match match;
        bool found = false;
        const QSqlError error = table.findFirst(name, &match, &found);
        if (error.isValid())
            return m_connection.failed(error, Failure::CannotRead);
        lookup = found ? Lookup::Found : Lookup::NotFound;
        m_current = match.record;
        return Step::Done;
    });
    return read ? lookup : Lookup::Failed;
}

bool TraineeDatabase::addTrainee(const QString &name)
{
    if (!m_connection.ready(Failure::CannotSave))
        return false;
    TraineeTable table(m_connection, m_hasMatchKey);
    if (!table.nameFits(name))
        return fail(Failure::CannotSave);
    TraineeRecord record;
    if (m_connection.pupilFunctions()) {
        const bool added = m_connection.retryWhileBusy([&] {
            return m_connection.writeTransaction(
                [&] {
                    PupilFunctions::Found found;
                    const QSqlError error = PupilFunctions::add(m_connection.db(), name, &found);
                    record = found.record;
                    return error;
                },
                Failure::CannotSave);
        });
        if (added)
            m_current = record;
        return added;
    }
    const bool added = m_connection.retryWhileBusy([&] {
        return m_connection.writeTransaction(
            [&] {
                // Looked up again under the write lock: two copies of the program adding one
                // new name at the same moment give one record.
                QSqlError error = table.lockTrainee(name);
                if (error.isValid())
                    return error;
                TraineeTable::Match match;
                bool found = false;
                error = table.findFirst(name, &match, &found, true);
                if (error.isValid() || found) {
                    record = match.record;
                    return error;
                }
                error = table.insertRecord(name, 1, 0, QVariant());
                record = TraineeRecord();
                record.name = TraineeName::trimmed(name);
                record.level = 1;
                return error;
            },
            Failure::CannotSave);
    });
    if (added)
        m_current = record;
    return added;
}

bool TraineeDatabase::nameFits(const QString &name)
{
    return TraineeTable(m_connection, m_hasMatchKey).nameFits(name);
}

QSqlError TraineeDatabase::ensureTrainee(
    QSqlDatabase &db, const QString &name, QString *stored, bool *added)
{
    *added = false;
    *stored = TraineeName::trimmed(name);
    // A teacher's role, like a lab PC's, adds trainees only through the server's function.
    if (m_connection.pupilFunctions()) {
        PupilFunctions::Found found;
        QSqlError error = PupilFunctions::find(db, name, QString(), &found);
        if (error.isValid())
            return error;
        if (!found.found) {
            error = PupilFunctions::add(db, name, &found);
            *added = !error.isValid();
        }
        if (found.found)
            *stored = TraineeName::trimmed(found.record.name);
        return error;
    }
    TraineeTable table(m_connection, m_hasMatchKey);
    QSqlError error = table.lockTrainee(name);
    if (error.isValid())
        return error;
    TraineeTable::Match match;
    bool found = false;
    error = table.findFirst(name, &match, &found, true);
    if (error.isValid())
        return error;
    if (found) {
        *stored = TraineeName::trimmed(match.record.name);
        return QSqlError();
    }
    error = table.insertRecord(name, 1, 0, QVariant());
    *added = !error.isValid();
    return error;
}

bool TraineeDatabase::rememberSignIn()
{
    if (!m_connection.isServer() || m_current.name.isEmpty())
        return false;
    const bool kept = KnownTrainees(
        m_connection.location().queuePath(), m_connection.location().address().identity())
                          .remember(m_current.name, readTraineeLevel(), readTestScores());
    if (!kept) {
        qWarning("raqim: what this PC knows of a trainee could not be kept in %s",
            qPrintable(QDir::toNativeSeparators(m_connection.location().queuePath())));
    }
    return kept;
}

std::optional<KnownTrainees::Known> TraineeDatabase::lastKnown(const QString &name) const
{
    if (!m_connection.isServer())
        return std::nullopt;
    return KnownTrainees(
        m_connection.location().queuePath(), m_connection.location().address().identity())
        .recall(name);
}

int TraineeDatabase::readTraineeLevel() const
{
    return m_current.level;
}

bool TraineeDatabase::recordTestScore(const QString &name, int lesson, double score,
    const LessonProgress &progress, const Attempt *attempt)
{
    m_queued = false;
    if (lesson < 1 || lesson > TraineeRecord::TestCount || !std::isfinite(score)
        || !TraineeTable(m_connection, m_hasMatchKey).nameFits(name))
        return fail(Failure::CannotSave);

    // The score as stored decides the pass, so the record never shows a failing score beside
    // a raised level.
    ScoreWrite write { name, lesson, std::round(score * 100.0) / 100.0, std::nullopt };
    if (attempt)
        write.attempt = AttemptTables::toWrite(name, *attempt);
    // Only a server's scores may wait in the queue, or be sent twice: they carry a key.
    if (m_connection.isServer())
        return sendToServer(
            write.toWrite(QUuid::createUuid().toString(QUuid::WithoutBraces)), progress);
    if (!m_connection.ready(Failure::CannotSave))
        return false;
    return m_connection.retryWhileBusy(
        [&] { return writeScore(write, progress, QString(), QString()); });
}

bool TraineeDatabase::keep(const PendingWrites::Write &write)
{
    return keep(write, LessonCatalogue::progress());
}

bool TraineeDatabase::keep(const PendingWrites::Write &write, const LessonProgress &progress)
{
    m_queued = false;
    if (m_connection.isServer())
        return sendToServer(write, progress);
    if (!m_connection.ready(Failure::CannotSave))
        return false;
    return m_connection.retryWhileBusy([&] { return applyWrite(write, progress); });
}

bool TraineeDatabase::tableExists(const QString &table, bool *exists)
{
    *exists = false;
    if (!m_connection.ready(Failure::CannotRead))
        return false;
    // The schema of the pupils' functions has every table, which a lab's role cannot see.
    const std::optional<bool> throughFunctions = readsThroughFunctions();
    if (!throughFunctions)
        return false;
    if (*throughFunctions) {
        *exists = true;
        return true;
    }
    return m_connection.retryWhileBusy([&] {
        QSqlError error;
        *exists = !m_connection.tableColumns(table, &error).isEmpty();
        return error.isValid() ? m_connection.failed(error, Failure::CannotRead) : Step::Done;
    });
}

bool TraineeDatabase::exists() const
{
    return m_connection.isServer()
        || CaseInsensitivePath::resolve(FileName, m_connection.location().folder()).exists;
}

TraineeDatabase::Step TraineeDatabase::writeScore(const ScoreWrite &score,
    const LessonProgress &progress, const QString &writeKey, const QString &session)
{
    // The server applies its own rules, the same as progress's for a lesson reached.
    if (m_connection.pupilFunctions()) {
        return m_connection.writeTransaction(
            [&] { return PupilFunctions::storeScore(m_connection.db(), score, writeKey, session); },
            Failure::CannotSave);
    }
    bool historyKept = true;
    const Step step = m_connection.writeTransaction(
        [&] {
            const QSqlError stored
                = TraineeTable(m_connection, m_hasMatchKey).storeScore(score, progress, writeKey);
            if (stored.isValid() || !score.attempt)
                return stored;
            // A server at an earlier version has no history: the score is kept without it, and
            // the attempt set aside on this PC for when the server has been brought up to date.
            QSqlError error;
            historyKept = !m_connection.tableColumns(AttemptTables::AttemptTable, &error).isEmpty();
            if (error.isValid() || !historyKept)
                return error;
            return AttemptTables::apply(m_connection.db(), *score.attempt);
        },
        Failure::CannotSave);
    if (step == Step::Done && !historyKept && m_connection.isServer()) {
        m_refusal
            = QStringLiteral("relation \"%1\" does not exist").arg(AttemptTables::AttemptTable);
        setAside(*score.attempt, false);
    }
    return step;
}

TraineeDatabase::Step TraineeDatabase::applyWrite(
    const PendingWrites::Write &write, const LessonProgress &progress)
{
    if (write.kind == ScoreWrite::Kind) {
        const std::optional<ScoreWrite> score = ScoreWrite::from(write);
        if (!score)
            return m_connection.failed(Failure::CannotSave);
        // Only a server's writes may be sent twice; a file keeps no keys.
        return writeScore(
            *score, progress, m_connection.isServer() ? write.key : QString(), sessionOf(write));
    }
    if (write.kind == AttemptTables::WriteKind && m_connection.pupilFunctions()) {
        return m_connection.writeTransaction(
            [&] {
                return PupilFunctions::appendAttempt(m_connection.db(), write, sessionOf(write));
            },
            Failure::CannotSave);
    }
    if (write.kind == AttemptTables::WriteKind) {
        return m_connection.writeTransaction(
            [&] {
                const QSqlError locked
                    = TraineeTable(m_connection, m_hasMatchKey)
                          .lockTrainee(write.values.value(QStringLiteral("trainee")).toString());
                return locked.isValid() ? locked : AttemptTables::apply(m_connection.db(), write);
            },
            Failure::CannotSave);
    }
    // Kept by a later version of the program, which will send it.
    return m_connection.failed(Failure::CannotSave);
}

bool TraineeDatabase::sendToServer(const PendingWrites::Write &made, const LessonProgress &progress)
{
    // The session the trainee's PIN opened goes with the write, also into the queue: it expires
    // on the server after some hours, where a PIN would not.
    PendingWrites::Write write = made;
    const QString session = pinSession(write.values.value(QStringLiteral("trainee")).toString());
    if (!session.isEmpty() && !write.values.contains(SessionValue))
        write.values.insert(SessionValue, session);
    // Opening failed a moment ago because the server did not answer: the score waits on this PC
    // without a second wait for the same server.
    if (!m_connection.isOpen() && !serverUnavailable() && !m_connection.wasOpened())
        openTraineeTable();
    if (!m_connection.isOpen() && m_connection.wasOpened() && !serverUnavailable())
        m_connection.reconnect();
    if (!m_connection.isOpen())
        return serverUnavailable() ? queue(write) : false;
    // While earlier scores of this PC still wait, this one waits behind them.
    if (!sendPendingWrites(progress))
        return queue(write);
    if (m_connection.retryWhileBusy([&] { return applyWrite(write, progress); }))
        return true;
    if (serverUnavailable())
        return queue(write);
    // Held by another PC too long: the trainee may try again.
    if (failure() == Failure::Busy)
        return false;
    m_refusal = serverError();
    return setAside(write, false) && fail(Failure::SetAside);
}

bool TraineeDatabase::setAside(const PendingWrites::Write &write, bool queued)
{
    PendingWrites pending(
        m_connection.location().queuePath(), m_connection.location().address().identity());
    if ((!queued && !pending.add(write)) || !pending.setAside(write.key, m_refusal)) {
        qWarning("raqim: %s", qPrintable(pending.errorText()));
        return fail(Failure::CannotQueue);
    }
    qWarning("raqim: the server %s refused a write of this PC (%s), which is kept aside in %s: %s",
        qPrintable(m_connection.location().address().displayName()), qPrintable(write.key),
        qPrintable(QDir::toNativeSeparators(pending.path())), qPrintable(m_refusal));
    return true;
}

bool TraineeDatabase::queue(const PendingWrites::Write &write)
{
    PendingWrites pending(
        m_connection.location().queuePath(), m_connection.location().address().identity());
    if (!pending.add(write)) {
        qWarning("raqim: %s", qPrintable(pending.errorText()));
        return fail(Failure::CannotQueue);
    }
    // A sign-in before the server answers again opens what this result opens.
    if (const std::optional<ScoreWrite> score = ScoreWrite::from(write)) {
        KnownTrainees known(
            m_connection.location().queuePath(), m_connection.location().address().identity());
        KnownTrainees::Known trainee
            = known.recall(score->trainee).value_or(KnownTrainees::Known {});
        trainee.scores.resize(TraineeRecord::TestCount);
        trainee.scores[score->lesson - 1] = ScoreText::fromNumber(score->score);
        trainee.level = LessonCatalogue::progress().storedLevelAfter(
            score->lesson, score->score, trainee.level);
        // Only a sign-in while the server is away would miss it: the score itself is queued.
        if (!known.remember(score->trainee, trainee.level, trainee.scores))
            qWarning("raqim: what this PC knows of a trainee could not be kept in %s",
                qPrintable(QDir::toNativeSeparators(pending.path())));
    }
    m_connection.clearFailure();
    m_queued = true;
    return true;
}

bool TraineeDatabase::sendPendingWrites(const LessonProgress &progress)
{
    if (!m_connection.isServer())
        return true;
    PendingWrites pending(
        m_connection.location().queuePath(), m_connection.location().address().identity());
    for (;;) {
        PendingWrites::Write write;
        bool found = false;
        if (!pending.first(&write, &found)) {
            // A queue that cannot be read holds nothing that could be sent; later writes go to
            // the server as they come.
            qWarning("raqim: %s", qPrintable(pending.errorText()));
            return true;
        }
        if (!found)
            return true;
        if (!m_connection.isOpen())
            return false;
        if (!m_connection.retryWhileBusy([&] { return applyWrite(write, progress); })) {
            // Away, or holding the record for another PC: it stays first, for the next try.
            if (serverUnavailable() || failure() == Failure::Busy)
                return false;
            // Refused for good: kept, out of the way of the writes behind it.
            m_refusal = serverError();
            if (!setAside(write, true))
                return false;
            ++m_setAside;
            m_connection.clearFailure();
            continue;
        }
        // Should forgetting it fail, the next try finds its key on the server.
        if (!pending.remove(write.key)) {
            qWarning("raqim: %s", qPrintable(pending.errorText()));
            return false;
        }
    }
}

QString TraineeDatabase::setAsideMessage() const
{
    if (m_setAside == 0)
        return {};
    return RecordsFailureText(location(), filePath(), serverError())
        .setAside(m_setAside, m_refusal);
}

int TraineeDatabase::keptAsideCount() const
{
    if (!m_connection.isServer())
        return 0;
    PendingWrites pending(
        m_connection.location().queuePath(), m_connection.location().address().identity());
    return pending.setAsideCount();
}

QString TraineeDatabase::schemaBehindMessage() const
{
    return RecordsFailureText(location(), filePath(), serverError()).schemaBehind();
}

int TraineeDatabase::pendingWriteCount() const
{
    if (!m_connection.isServer())
        return 0;
    PendingWrites pending(
        m_connection.location().queuePath(), m_connection.location().address().identity());
    return pending.count();
}

QStringList TraineeDatabase::readTestScores() const
{
    QStringList texts;
    for (const QVariant &score : m_current.scores)
        texts << ScoreText::from(score);
    return texts;
}

bool TraineeDatabase::write(const Statements &change)
{
    if (!m_connection.ready(Failure::CannotSave))
        return false;
    return m_connection.retryWhileBusy([&] {
        return m_connection.writeTransaction(
            [&] { return change(m_connection.db()); }, Failure::CannotSave);
    });
}

bool TraineeDatabase::read(const Statements &query)
{
    if (!m_connection.ready(Failure::CannotRead))
        return false;
    return m_connection.retryWhileBusy([&] {
        const QSqlError error = query(m_connection.db());
        return error.isValid() ? m_connection.failed(error, Failure::CannotRead) : Step::Done;
    });
}

bool TraineeDatabase::mayReadWholeClass()
{
    const std::optional<bool> may = classReadable();
    return may && *may;
}

std::optional<bool> TraineeDatabase::classReadable()
{
    if (!m_connection.isServer())
        return true;
    if (m_classReadable)
        return m_classReadable;
    if (!m_connection.ready(Failure::CannotRead))
        return std::nullopt;
    bool may = false;
    const bool asked = m_connection.retryWhileBusy([&] {
        QSqlQuery query(m_connection.db());
        // The trainees' table stands for the class: a teacher's role reads it, a lab PC's not.
        if (!query.prepare(QStringLiteral("SELECT has_table_privilege(?, 'SELECT')")))
            return m_connection.failed(query.lastError(), Failure::CannotRead);
        query.addBindValue(RecordsSchema::quoted(RecordsSchema::TraineeTable));
        if (!query.exec() || !query.next())
            return m_connection.failed(query.lastError(), Failure::CannotRead);
        may = query.value(0).toBool();
        return Step::Done;
    });
    if (!asked)
        return std::nullopt;
    m_classReadable = may;
    return may;
}

std::optional<bool> TraineeDatabase::readsThroughFunctions()
{
    if (!m_connection.isServer() || !m_connection.pupilFunctions())
        return false;
    const std::optional<bool> readable = classReadable();
    if (!readable)
        return std::nullopt;
    return !*readable;
}

bool TraineeDatabase::readsThroughPupilFunctions()
{
    return readsThroughFunctions().value_or(false);
}

QString TraineeDatabase::pinSession(const QString &name) const
{
    if (!m_connection.isServer())
        return {};
    return PinSessions::of(m_connection.location().address().identity(), name);
}

bool TraineeDatabase::prepareServer()
{
    if (!m_connection.isServer() || !m_connection.ready(Failure::CannotCreate))
        return fail(Failure::CannotCreate);
    return m_connection.retryWhileBusy(
        [&] { return RecordsSchemaSetup(m_connection).prepareServer(); });
}

bool TraineeDatabase::isPinForm(const QString &pin)
{
    if (pin.size() != 4)
        return false;
    for (const QChar digit : pin) {
        if (digit < QLatin1Char('0') || digit > QLatin1Char('9'))
            return false;
    }
    return true;
}

TraineeDatabase::PinCheck TraineeDatabase::checkPin(const QString &name, const QString &pin)
{
    if (!m_connection.ready(Failure::CannotRead))
        return PinCheck::Failed;
    if (!m_connection.isServer()) {
        bool kept = false;
        if (!tableExists(PinTable::Table, &kept))
            return PinCheck::Failed;
        // A file from before PINs that could not be given the table.
        if (!kept)
            return PinCheck::NotSet;
        PinTable::State state = PinTable::State::NotSet;
        if (!write([&](QSqlDatabase &db) {
                return PinTable::check(db, name, pin, m_clock(), PinTries, PinLockSeconds, &state);
            }))
            return PinCheck::Failed;
        switch (state) {
        case PinTable::State::Accepted:
            return PinCheck::Accepted;
        case PinTable::State::NotSet:
            return PinCheck::NotSet;
        case PinTable::State::Wrong:
            return PinCheck::Wrong;
        case PinTable::State::Locked:
            return PinCheck::Locked;
        }
        return PinCheck::Failed;
    }
    // A server of an earlier version keeps no PINs.
    if (!m_connection.pupilFunctions())
        return PinCheck::NotSet;
    PupilFunctions::PinAnswer answer = PupilFunctions::PinAnswer::Wrong;
    QString session;
    if (!write([&](QSqlDatabase &db) {
            return PupilFunctions::checkPin(db, name, pin, &answer, &session);
        }))
        return PinCheck::Failed;
    switch (answer) {
    case PupilFunctions::PinAnswer::Accepted:
        PinSessions::keep(m_connection.location().address().identity(), name, session);
        return PinCheck::Accepted;
    case PupilFunctions::PinAnswer::NotSet:
        return PinCheck::NotSet;
    case PupilFunctions::PinAnswer::Wrong:
        return PinCheck::Wrong;
    case PupilFunctions::PinAnswer::Locked:
        return PinCheck::Locked;
    }
    return PinCheck::Failed;
}

bool TraineeDatabase::setPin(const QString &name, const QString &pin)
{
    if (!isPinForm(pin) || (m_connection.isServer() && !m_connection.pupilFunctions()))
        return fail(Failure::CannotSave);
    if (!m_connection.ready(Failure::CannotSave))
        return false;
    if (m_connection.isServer()) {
        QString session;
        if (!write(
                [&](QSqlDatabase &db) { return PupilFunctions::setPin(db, name, pin, &session); }))
            return false;
        if (session.isEmpty())
            return fail(Failure::CannotSave);
        PinSessions::keep(m_connection.location().address().identity(), name, session);
        return true;
    }
    // Hashed before the file is locked: the hash takes a moment on purpose.
    const QString hash = PasswordHash::make(pin);
    if (hash.isEmpty())
        return fail(Failure::CannotSave);
    bool set = false;
    if (!write([&](QSqlDatabase &db) { return PinTable::set(db, name, hash, &set); }))
        return false;
    return set || fail(Failure::CannotSave);
}

bool TraineeDatabase::resetPin(const QString &name)
{
    if (m_connection.isServer()) {
        if (!m_connection.pupilFunctions())
            return m_connection.ready(Failure::CannotSave);
        if (!write([&](QSqlDatabase &db) { return PupilFunctions::resetPin(db, name); }))
            return false;
        PinSessions::forget(m_connection.location().address().identity(), name);
        return true;
    }
    bool kept = false;
    if (!tableExists(PinTable::Table, &kept))
        return false;
    return !kept || write([&](QSqlDatabase &db) { return PinTable::reset(db, name); });
}
