// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "typingexercise.h"
#include "voicescript.h"

#include <QTest>

namespace {

// An utterance as the tests write it: "text" cuts in, "+ text" is queued, "sound" is the
// wrong-key sound.
QStringList written(const VoiceScript::Utterances &utterances)
{
    QStringList lines;
    for (const Utterance &utterance : utterances) {
        if (utterance.kind == Utterance::Kind::WrongKeySound)
            lines << QStringLiteral("sound");
        else if (utterance.delivery == Utterance::Delivery::Queue)
            lines << QStringLiteral("+ ") + utterance.text;
        else
            lines << utterance.text;
    }
    return lines;
}

} // namespace

class TestVoiceScript : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // A short lesson typed key by key, with the engine's own results: what the trainee hears at
    // each key, from the first line to the end. A tab in keys is the pupil pausing.
    void typedLesson_data()
    {
        QTest::addColumn<QStringList>("sentences");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QStringList>("heard");

        // A drill line is spelled; at pace each key is named alone, its finger only after a
        // pause or a wrong key, which is named first. The lam-alef pair is one key.
        QTest::newRow("right keys, a pause, a wrong key, Enter")
            << QStringList { QStringLiteral("شلا") } << QStringLiteral("ش\tشلا\r")
            << QStringList { QStringLiteral("شين لام أَلِف"), QStringLiteral("+ شين"),
                   QStringLiteral("لا"), QStringLiteral("+ لام أَلِف، سَبّابَة اليَدِ اليُسْرى"),
                   QStringLiteral("sound"), QStringLiteral("+ شين بَدَل لام أَلِف، سَبّابَة اليَدِ اليُسْرى"),
                   QStringLiteral("أَلِف"), QStringLiteral("إدخال") };
        // The next line's first key comes from the line, not from the Enter still lit.
        QTest::newRow("a mark and the next line")
            << QStringList { QStringLiteral("بَ"), QStringLiteral("لا") } << QStringLiteral("بَ\t\r")
            << QStringList { QStringLiteral("باء فتحة"), QStringLiteral("+ باء"),
                   QStringLiteral("فتحة"), QStringLiteral("إدخال"),
                   QStringLiteral("+ إدخال، خِنْصَر اليَدِ اليُمْنى"), QStringLiteral("لام أَلِف"),
                   QStringLiteral("+ لا") };
        QTest::newRow("a line begun by a space")
            << QStringList { QStringLiteral(" ب") } << QStringLiteral("\t")
            << QStringList { QStringLiteral("باء"), QStringLiteral("+ مسافة"),
                   QStringLiteral("+ مسافة، إِبْهام اليَدِ اليُسْرى") };
        // Brief names where the full one is too long to be heard between two keys.
        QTest::newRow("hamza seats and a tanween")
            << QStringList { QStringLiteral("أإ ؤئً") } << QStringLiteral("أإ ؤئ\t")
            << QStringList { QStringLiteral("أَلِف عليها همزة أَلِف تحتها همزة، واو عليها همزة "
                                            "ياء عليها همزة تنوين الفتح"),
                   QStringLiteral("+ أَلِف فَوْق"), QStringLiteral("أَلِف كَسْر"), QStringLiteral("مسافة"),
                   QStringLiteral("واو فَوْق"), QStringLiteral("نَبْرَة"), QStringLiteral("فتحتين"),
                   QStringLiteral("+ تنوين الفتح، بِنْصَر اليَدِ اليُسْرى") };
        // Words that read as words are read; the signs in them are named.
        QTest::newRow("a sentence with signs")
            << QStringList { QStringLiteral("قال تعالى: (قل هو الله)") } << QString()
            << QStringList { QStringLiteral("قال تعالى نُقْطَتان فتح قوس قل هو الله إغلاق قوس"),
                   QStringLiteral("+ قاف") };
    }
    void typedLesson()
    {
        QFETCH(QStringList, sentences);
        QFETCH(QString, keys);
        QFETCH(QStringList, heard);

        // Each line typed once, so that Enter brings the next.
        TypingExercise exercise(TypingVariant::dictation());
        exercise.start(sentences);
        QStringList said = written(VoiceScript::lineStarted(exercise.text().line));
        for (const QChar key : keys) {
            if (key == QLatin1Char('\t')) {
                said << written(VoiceScript::paused(exercise.guidance(), exercise.text().line));
                continue;
            }
            const KeystrokeResult result = exercise.keystroke(key);
            said << written(
                VoiceScript::keystroke(result, key, exercise.guidance(), exercise.text().line));
        }
        QCOMPARE(said, heard);
    }

    // The verdict comes as the screen's message; the last Enter itself says nothing.
    void finishedExerciseSaysNothing()
    {
        TypingExercise exercise(TypingVariant::dictation());
        exercise.start({ QStringLiteral("ب") });
        exercise.keystroke(QChar(u'ب'));
        const KeystrokeResult last = exercise.keystroke(QChar(13));
        QVERIFY(last.exerciseFinished);
        QVERIFY(VoiceScript::keystroke(last, QChar(13), exercise.guidance(), exercise.text().line)
                    .isEmpty());
    }

    void gameAndMessages_data()
    {
        QTest::addColumn<QStringList>("said");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("falling word queued")
            << written(VoiceScript::wordFalling(QStringLiteral("قلم")))
            << QStringList { QStringLiteral("+ قلم") };
        // A sign is named in Arabic, a pair of letters spelled.
        QTest::newRow("falling sign") << written(VoiceScript::wordFalling(QStringLiteral("#")))
                                      << QStringList { QStringLiteral("+ علامة الرقم") };
        QTest::newRow("falling pair") << written(VoiceScript::wordFalling(QStringLiteral("7ر")))
                                      << QStringList { QStringLiteral("+ سَبْعَة راء") };
        QTest::newRow("caught") << written(VoiceScript::wordCaught(QStringLiteral("قلم")))
                                << QStringList { QStringLiteral("أَحْسَنْتَ، قلم") };
        QTest::newRow("missed") << written(VoiceScript::wordMissed(QStringLiteral("؟")))
                                << QStringList { QStringLiteral("فاتَتْكَ، علامة استفهام") };
        QTest::newRow("message lines")
            << written(VoiceScript::message(QStringLiteral("لقد نجحت\r\nأحسنت")))
            << QStringList { QStringLiteral("لَقَدْ نجحت، أَحْسَنْتَ") };
        QTest::newRow("unnamed control")
            << written(VoiceScript::focusMoved(QString())) << QStringList();
        QTest::newRow("control and its keys")
            << written(VoiceScript::focusMoved(QStringLiteral("الدرس 2"), QStringLiteral("مغلق")))
            << QStringList { QStringLiteral("الدرس 2، مغلق") };
        QTest::newRow("screen and its keys")
            << written(VoiceScript::screenOpened(QStringLiteral("الإملاء"), QStringLiteral("F10")))
            << QStringList { QStringLiteral("الإملاء"), QStringLiteral("+ F10") };
        // A field's text is read as a word: a number or a letter spelled.
        QTest::newRow("field with its text")
            << written(
                   VoiceScript::fieldFocused(QStringLiteral("السرعة"), QStringLiteral("25"), {}))
            << QStringList { QStringLiteral("السرعة، اثنان خَمْسَة") };
        QTest::newRow("empty field")
            << written(VoiceScript::fieldFocused(QStringLiteral("الاسم"), QString(), {}))
            << QStringList { QStringLiteral("الاسم") };
        QTest::newRow("character typed")
            << written(VoiceScript::characterEntered(QStringLiteral("ع"), false))
            << QStringList { QStringLiteral("عين") };
        // A PIN's digits are never said.
        QTest::newRow("hidden character typed")
            << written(VoiceScript::characterEntered(QStringLiteral("7"), true))
            << QStringList { QStringLiteral("نَجْمَة") };
    }
    void gameAndMessages()
    {
        QFETCH(QStringList, said);
        QFETCH(QStringList, expected);
        QCOMPARE(said, expected);
    }
};

QTEST_GUILESS_MAIN(TestVoiceScript)
#include "tst_voicescript.moc"
