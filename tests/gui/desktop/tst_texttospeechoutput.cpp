// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "texttospeechoutput.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

// The voice's speech output loads its module on the first word. Without the module (a
// packaging fault, a folder copied without it) the program goes on silent and is told once.
class TestTextToSpeechOutput : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void withoutItsModuleIsUnavailableAndSaysSoOnce()
    {
        QTemporaryDir empty;
        TextToSpeechOutput speech(
            nullptr, QStringLiteral("speechd"), TextToSpeechOutput::DefaultRate, { empty.path() });
        QSignalSpy told(&speech, &SpeechOutput::unavailable);
        QVERIFY(speech.available());
        speech.say(QStringLiteral("شين"), Utterance::Delivery::Interrupt);
        QVERIFY(!speech.available());
        QVERIFY(told.wait(1000));
        speech.say(QStringLiteral("سين"), Utterance::Delivery::Queue);
        speech.stop();
        QTest::qWait(50);
        QCOMPARE(told.count(), 1);
    }
};

QTEST_MAIN(TestTextToSpeechOutput)
#include "tst_texttospeechoutput.moc"
