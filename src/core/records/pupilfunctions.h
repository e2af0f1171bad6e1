// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "pendingwrites.h"
#include "traineerecord.h"

#include <QSqlError>
#include <QString>
#include <QStringList>

class QSqlDatabase;
struct ScoreWrite;

// What a pupil's PC may do on a server, as functions of the server's own (schema version 4):
// find a trainee by the name's key, add one, read that one trainee's record and attempts, store
// a pass-test score by the course's rules, append an attempt, check or set a PIN; and, from
// schema version 5, read the classes that one trainee is in. They run as
// the tables' owner (SECURITY DEFINER) with the search path pinned to the tables' schema, so that
// the lab's role needs no right on any table: it cannot list the class, change another's record,
// forge a level, or touch the schema's version. They keep no state in the session, and so work
// on any pooled connection.
//
// A trainee with a PIN is read or written only with a session the PIN opened: raqim_check_pin
// and raqim_set_pin hand out a random token, kept on the server as its hash for SessionHours,
// which the later calls carry (PinSessions keeps it for the run; a write queued on this PC keeps
// it with the write, never the PIN).
class PupilFunctions
{
public:
    static constexpr int Version = 4;
    static constexpr int SessionHours = 12;

    // The functions, made or made again in schema (the tables' own), with pgcrypto's functions
    // called in cryptoSchema; each callable by its owner alone until ServerRoles grants it.
    static QStringList definitions(const QString &schema, const QString &cryptoSchema);
    // The signatures of the functions a pupil's PC calls, and of the teacher's own.
    static QStringList pupilSignatures();
    static QStringList teacherSignatures();
    // Every function made, those the others call within included.
    static QStringList allSignatures();

    struct Found
    {
        bool found = false;
        // False for a trainee with a PIN, without a session it opened: the name only.
        bool readable = false;
        TraineeRecord record;
    };
    static QSqlError find(
        QSqlDatabase &db, const QString &name, const QString &session, Found *found);
    static QSqlError add(QSqlDatabase &db, const QString &name, Found *found);
    // In the caller's transaction, with the attempt when the score carries one.
    static QSqlError storeScore(
        QSqlDatabase &db, const ScoreWrite &score, const QString &writeKey, const QString &session);
    static QSqlError appendAttempt(
        QSqlDatabase &db, const PendingWrites::Write &attempt, const QString &session);

    enum class PinAnswer { Accepted, NotSet, Wrong, Locked };
    // session is the token a PIN accepted opens.
    static QSqlError checkPin(QSqlDatabase &db, const QString &name, const QString &pin,
        PinAnswer *answer, QString *session);
    // session is empty when the PIN was not set (one set already, no such trainee).
    static QSqlError setPin(
        QSqlDatabase &db, const QString &name, const QString &pin, QString *session);
    static QSqlError resetPin(QSqlDatabase &db, const QString &name);

    // The sources a trainee's reads take in place of the tables: the attempts with their keys
    // (the columns of attempt_history, then expected_char, typed_char, times), and the keys
    // added up; each with two bound parameters, the name key and the session.
    static QString attemptsSource();
    static QString keyTotalsSource();
};
