#pragma once

#include <QString>

class QSqlDatabase;
class QSqlError;

// The engine's check that a trainee file is sound, made before the first write of a run into it:
// nothing is written into a damaged file. What the program writes itself keeps the file sound,
// so a file that passed is not checked again in the run.
class FileDamageCheck
{
public:
    static bool passed(const QString &canonicalPath);
    static void markPassed(const QString &canonicalPath);
    // Checks the file open on db; sound tells the result when the check could be made.
    static QSqlError run(QSqlDatabase &db, bool *sound);
};
