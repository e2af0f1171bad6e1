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
    // each key, from the first line to the end.
    void typedLesson_data()
    {
        QTest::addColumn<QStringList>("sentences");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QStringList>("heard");

        // The lam-alef pair is one key, named as such.
        QTest::newRow("right keys, a wrong key, Enter")
            << QStringList { QStringLiteral("شلا") } << QStringLiteral("شxلا\r")
            << QStringList { QStringLiteral("شلا"), QStringLiteral("+ شين، خنصر اليد اليسرى"),
                   QStringLiteral("لام أَلِف، سبابة اليد اليسرى"), QStringLiteral("sound"),
                   QStringLiteral("+ لام أَلِف، سبابة اليد اليسرى"),
                   QStringLiteral("أَلِف، سبابة اليد اليمنى"),
                   QStringLiteral("مفتاح الإدخال، خنصر اليد اليمنى") };
        // The next line's first key comes from the line, not from the Enter still lit.
        QTest::newRow("a mark and the next line")
            << QStringList { QStringLiteral("بَ"), QStringLiteral("لا") } << QStringLiteral("بَ\r")
            << QStringList { QStringLiteral("بَ"), QStringLiteral("+ باء، سبابة اليد اليسرى"),
                   QStringLiteral("فتحة، خنصر اليد اليسرى"),
                   QStringLiteral("مفتاح الإدخال، خنصر اليد اليمنى"), QStringLiteral("لا"),
                   QStringLiteral("+ لام أَلِف، سبابة اليد اليسرى") };
        QTest::newRow("a line begun by a space")
            << QStringList { QStringLiteral(" ب") } << QString()
            << QStringList { QStringLiteral(" ب"), QStringLiteral("+ مسافة، إبهام اليد اليسرى") };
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
            const KeystrokeResult result = exercise.keystroke(key);
            said << written(
                VoiceScript::keystroke(result, exercise.guidance(), exercise.text().line));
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
        QVERIFY(VoiceScript::keystroke(last, exercise.guidance(), exercise.text().line).isEmpty());
    }

    void gameAndMessages_data()
    {
        QTest::addColumn<QStringList>("said");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("falling word queued")
            << written(VoiceScript::wordFalling(QStringLiteral("قلم")))
            << QStringList { QStringLiteral("+ قلم") };
        QTest::newRow("caught") << written(VoiceScript::wordCaught(QStringLiteral("قلم")))
                                << QStringList { QStringLiteral("أحسنت، قلم") };
        QTest::newRow("missed") << written(VoiceScript::wordMissed(QStringLiteral("قلم")))
                                << QStringList { QStringLiteral("فاتتك، قلم") };
        QTest::newRow("message lines")
            << written(VoiceScript::message(QStringLiteral("لقد نجحت\r\nأحسنت")))
            << QStringList { QStringLiteral("لقد نجحت، أحسنت") };
        QTest::newRow("unnamed control")
            << written(VoiceScript::focusMoved(QString())) << QStringList();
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
