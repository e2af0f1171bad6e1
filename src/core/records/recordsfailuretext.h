// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "recordsfailure.h"
#include "recordslocation.h"

#include <QString>

// What went wrong with the trainee records, told to the user in Arabic and on the command line
// in English, naming the file or the server where the records are kept.
class RecordsFailureText
{
public:
    // path is the file's, empty for a server; serverError the server's own words about the
    // failure, in its language; fileErrorCode the engine's code for a file's failed statement.
    RecordsFailureText(const RecordsLocation &location, const QString &path,
        const QString &serverError, int fileErrorCode = 0);

    // Ends the messages of a server that lacks what this version of the program needs.
    static const QString AskForInitDatabase;

    QString arabic(RecordsFailure failure) const;
    QString english(RecordsFailure failure) const;
    // count writes kept on this PC were refused by the server and set aside, the last one for
    // serverError; those behind them were sent.
    QString setAside(int count, const QString &serverError) const;
    // What the trainee is to do about a write the server refused for good, by the server's words
    // about it (which the trainee is not shown: they go to the log and the teacher's screens).
    static QString adviceFor(const QString &serverError);
    // The server's tables are of an earlier version that this account may not upgrade.
    QString schemaBehind() const;

private:
    QString placeName() const;
    // Why a file would not take a write, in Arabic and in English; empty when the engine gave no
    // reason the user can act on.
    QString whyNotSaved() const;
    QString englishWhyNotSaved() const;

    RecordsLocation m_location;
    QString m_path;
    QString m_serverError;
    int m_fileErrorCode;
};
