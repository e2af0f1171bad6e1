#pragma once

#include <QString>

// What lies at the trainee file's path before any database engine is let near it, so that a
// file from elsewhere (such as a Jet database) is recognised without being opened for writing.
class TraineeFile
{
public:
    enum class Kind {
        Missing, // nothing there yet: the file is created with its table
        Empty, // a file without a single byte, as left when creating it was interrupted
        Sqlite, // an SQLite database; its table still has to be checked
        Foreign, // anything else: another format, a folder, a damaged or unreadable file
    };

    static Kind classify(const QString &path);
};
