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
    // failure, in its language.
    RecordsFailureText(
        const RecordsLocation &location, const QString &path, const QString &serverError);

    QString arabic(RecordsFailure failure) const;
    QString english(RecordsFailure failure) const;

private:
    QString placeName() const;

    RecordsLocation m_location;
    QString m_path;
    QString m_serverError;
};
