// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QIODevice>
#include <QString>

class QSaveFile;

// The files of a user's own records in the user's data folder: only that user may read them,
// whatever the system's default for new files. A folder is made (with any folder above it that
// is missing) for its owner alone, 0700, as the XDG base directories ask; a file is made empty
// for its owner alone, 0600, so that what is then written into it never stands open, and the
// database engine gives its journals the same.
class PrivateFiles
{
public:
    // Makes folder and the folders above it that are missing. A folder that is there already is
    // closed to others: an earlier version of the program left it open.
    bool makeFolder(const QString &folder);
    // Makes the file, empty, when it is not there; one that is there is left as it is.
    bool makeFile(const QString &path);
    // Opens file to be saved: a file that is not there yet is made for its owner alone (a class's
    // export, a pupil's printout), one that is there keeps the mode its owner gave it. False,
    // with the file's errorString(), when it cannot be opened or closed to others.
    static bool openForOwner(QSaveFile &file, QIODevice::OpenMode mode);
    // What went wrong last, in English, naming the path.
    QString errorText() const { return m_error; }

private:
    bool failed(const QString &what, const QString &path);

    QString m_error;
};
