#pragma once

#include "recordslocation.h"

#include <QString>

// Writes every attempt of every trainee in the trainee records (the file of a records folder,
// or a lab's server: the whole class) to a CSV file (AttemptCsv). The file is replaced whole or
// not at all: a failure leaves what was there. Nothing is written to the records: without a
// trainee file there are no attempts, and the CSV holds its column names alone.
class AttemptExport
{
public:
    struct Result
    {
        bool done = false;
        int attempts = 0;
        // What went wrong, naming the file: in Arabic for the program's screens, in English for
        // the command line. Empty when done.
        QString message;
        QString englishMessage;
    };

    static Result toFile(const RecordsLocation &records, const QString &csvPath);
    static Result toFile(const QString &recordsFolder, const QString &csvPath);
};
