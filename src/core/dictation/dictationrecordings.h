// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>

// Where the recording of a text at a reading speed lies in the media folder: one folder per
// speed, and a file named by the speed's letter and the text's name ("وسط/M3.wav" is passage 3
// read at the normal speed, "بطيء/SExercise.wav" the sentence exercise read slowly). The program
// ships its recordings compressed, under the same names ending in ".opus"; a school that puts
// its own WAV recordings in the media folder under the WAV names is heard instead. The program
// looks recordings up here and the recording step writes them here.
class DictationRecordings
{
public:
    // The values DictationSpeed takes.
    static const QString Slow;
    static const QString Normal;
    static const QString Fast;
    static QStringList speeds() { return { Slow, Normal, Fast }; }

    // The folder and the file-name letter of a speed, as "بطيء/S"; empty for any other value.
    static QString folderAndLetter(const QString &speed);

    // The WAV recording of the text SelectedTest names, read at speed, relative to the media
    // folder and written with "/"; empty when speed is none of the three (there is no recording
    // then).
    static QString relativePath(const QString &speed, const QVariant &selectedTest);

    // The same recording as the program ships it, in Ogg Opus.
    static QString shippedRelativePath(const QString &speed, const QVariant &selectedTest);

    // The recording to play: the WAV file when the media folder holds one, otherwise the shipped
    // one, matched without regard to letter case; empty when there is neither. A relative media
    // folder is taken relative to baseFolder.
    static QString find(const QString &mediaFolder, const QString &baseFolder, const QString &speed,
        const QVariant &selectedTest);

    // While the recordings are being made (by the build, or beside the program that
    // scripts/run.sh starts before them), the maker keeps a marker in the media folder holding
    // its process id, so that a recording not there yet is told as coming rather than missing.
    // A marker left by a maker that was stopped is believed only while a process of its id runs,
    // and for no longer than a making takes.
    static const QString BeingMadeMarker;
    static constexpr int LongestMakingSeconds = 3600;

    // Writes the marker of this process into mediaFolder (a real folder); false when it cannot.
    static bool markBeingMade(const QString &mediaFolder);
    // Removes it; false when a marker stays.
    static bool clearBeingMade(const QString &mediaFolder);
    // Whether the recordings of the media folder (relative to baseFolder, matched without regard
    // to letter case, as find() takes it) are being made now.
    static bool beingMade(const QString &mediaFolder, const QString &baseFolder);
};
