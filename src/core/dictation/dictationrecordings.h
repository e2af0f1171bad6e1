#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>

// Where the recording of a text at a reading speed lies in the media folder: one folder per
// speed, and a file named by the speed's letter and the text's name ("وسط/M3.wav" is passage 3
// read at the normal speed, "بطيء/SExercise.wav" the sentence exercise read slowly). The program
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

    // The recording of the text SelectedTest names, read at speed, relative to the media folder
    // and written with "/"; empty when speed is none of the three (there is no recording then).
    static QString relativePath(const QString &speed, const QVariant &selectedTest);
};
