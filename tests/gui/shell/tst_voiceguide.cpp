// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fakesoundoutput.h"
#include "messagebox.h"
#include "modalanswerer.h"
#include "recordingspeechoutput.h"
#include "spokenforms.h"
#include "teststage.h"
#include "voiceguide.h"
#include "voicescript.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

// A screen with two buttons, the first taking the keys as it opens.
class TwoButtons : public Screen
{
public:
    explicit TwoButtons(Stage &stage)
        : Screen(stage, ScreenId::About, QString())
    {
        first = new QPushButton(QStringLiteral("ابدأ"), this);
        second = new QPushButton(QStringLiteral("خروج"), this);
        second->move(0, 40);
        setTabOrder(first, second);
    }
    void activate() override { first->setFocus(Qt::OtherFocusReason); }

    QPushButton *first;
    QPushButton *second;
};

// What the voice says of itself, as it is sent to the synthesizer.
const QString SwitchedOn = SpokenForms::sentence(QStringLiteral("التوجيه الصوتي مفعّل"));
const QString SwitchedOff = SpokenForms::sentence(QStringLiteral("التوجيه الصوتي متوقف"));

// A screen with a text field, and what it says of its keys.
class NameField : public Screen
{
public:
    static inline const QString Keys = QStringLiteral("F10 للخروج");

    explicit NameField(Stage &stage, QLineEdit::EchoMode echo)
        : Screen(stage, ScreenId::About, QString())
    {
        setAccessibleDescription(Keys);
        button = new QPushButton(QStringLiteral("ابدأ"), this);
        field = new QLineEdit(QStringLiteral("ب"), this);
        field->setAccessibleName(QStringLiteral("الاسم"));
        field->setEchoMode(echo);
        field->move(0, 40);
        setTabOrder(button, field);
    }
    void activate() override { button->setFocus(Qt::OtherFocusReason); }

    QPushButton *button;
    QLineEdit *field;
};

} // namespace

class TestVoiceGuide : public QObject
{
    Q_OBJECT
private:
    FakeSoundOutput m_sound;
    RecordingSpeechOutput m_speech;
    TestStage *m_stage = nullptr;

    TwoButtons *open()
    {
        auto *screen = new TwoButtons(*m_stage);
        m_stage->present(screen, Stage::Opening::Instead);
        return screen;
    }

private Q_SLOTS:
    void init()
    {
        m_speech.said.clear();
        m_stage = new TestStage(&m_sound, &m_speech);
        m_stage->show();
        QVERIFY(QTest::qWaitForWindowActive(m_stage));
    }

    void cleanup() { delete m_stage; }

    // F4, on any screen: the voice says it is on, speaks from then on, says it is off and
    // falls silent.
    void theSwitchKeyTurnsTheVoiceOnAndOff()
    {
        TwoButtons *screen = open();
        QVERIFY(m_speech.take().isEmpty());

        QTest::keyClick(screen->first, Qt::Key_F4);
        QVERIFY(m_stage->voice().enabled());
        QCOMPARE(m_speech.take(), (QStringList { SwitchedOn, QStringLiteral("+ حول البرنامج") }));
        QTest::keyClick(screen->first, Qt::Key_Tab);
        QCOMPARE(m_speech.take(), QStringList { QStringLiteral("خروج") });

        QTest::keyClick(screen->second, Qt::Key_F4);
        QVERIFY(!m_stage->voice().enabled());
        QCOMPARE(m_speech.take(), (QStringList { SwitchedOff }));
        open();
        QVERIFY(m_speech.take().isEmpty());
    }

    // The title cuts in; the control with the keys follows it rather than cutting it short, and
    // a later move of the keys cuts in again.
    void aScreenIsAnnouncedByItsTitleThenItsFocusedControl()
    {
        m_stage->voice().setEnabled(true);
        TwoButtons *screen = open();
        QCOMPARE(m_speech.take(),
            (QStringList { QStringLiteral("حول البرنامج"), QStringLiteral("+ ابدأ") }));
        QTest::keyClick(screen->first, Qt::Key_Tab);
        QCOMPARE(m_speech.take(), QStringList { QStringLiteral("خروج") });
        // A control without a description is read with its tip, as a locked lesson says why.
        screen->first->setToolTip(QStringLiteral("مقفل"));
        QTest::keyClick(screen->second, Qt::Key_Tab);
        QCOMPARE(m_speech.take(), QStringList { QStringLiteral("ابدأ، مقفل") });
    }

    // The box's text cuts in, its lines read as one; its button, once it has the keys, follows.
    void aMessageBoxIsReadThenItsButton()
    {
        m_stage->voice().setEnabled(true);
        open();
        m_speech.take();
        QStringList saidWhileOpen;
        ModalAnswerer answerer;
        answerer.onMessage = [&](const QString &) {
            QTRY_VERIFY(QApplication::focusWidget()
                && QApplication::focusWidget()->window() == QApplication::activeModalWidget());
            saidWhileOpen = m_speech.take();
        };
        MessageBox::tell({ QStringLiteral("لقد انتهى الدرس\r\nأحسنت") });
        QCOMPARE(saidWhileOpen,
            (QStringList { QStringLiteral("لَقَدْ انتهى الدرس، أَحْسَنْتَ"), QStringLiteral("+ حسنا") }));
    }

    // A screen's keys follow its title; a text field is read with what it holds, and each
    // character typed into it is named, but never one of a hidden field (a PIN), nor an erasure.
    void aTextFieldIsReadAndWhatIsTypedIntoIt_data()
    {
        QTest::addColumn<QLineEdit::EchoMode>("echo");
        QTest::addColumn<QStringList>("heard");
        QTest::newRow("shown") << QLineEdit::Normal
                               << QStringList { QStringLiteral("الاسم، باء"),
                                      QStringLiteral("عين") };
        QTest::newRow("hidden") << QLineEdit::Password
                                << QStringList { QStringLiteral("الاسم"), QStringLiteral("نَجْمَة") };
    }
    void aTextFieldIsReadAndWhatIsTypedIntoIt()
    {
        QFETCH(QLineEdit::EchoMode, echo);
        QFETCH(QStringList, heard);
        m_stage->voice().setEnabled(true);
        auto *screen = new NameField(*m_stage, echo);
        m_stage->present(screen, Stage::Opening::Instead);
        QCOMPARE(m_speech.take(),
            (QStringList { QStringLiteral("حول البرنامج"), QStringLiteral("+ ") + NameField::Keys,
                QStringLiteral("+ ابدأ") }));
        // The field's text is selected as the keys come to it: what is typed replaces it.
        QTest::keyClick(screen->button, Qt::Key_Tab);
        QTest::sendKeyEvent(
            QTest::Click, screen->field, Qt::Key_unknown, QStringLiteral("ع"), Qt::NoModifier);
        QCOMPARE(screen->field->text(), QStringLiteral("ع"));
        QTest::keyClick(screen->field, Qt::Key_Backspace);
        QCOMPARE(m_speech.take(), heard);
    }

    // Without a speech service the program says so once, in its message box, and goes on.
    void aMissingServiceIsToldOnce()
    {
        m_stage->voice().setEnabled(true);
        ModalAnswerer answerer;
        m_speech.fail();
        m_speech.fail();
        QTRY_COMPARE(answerer.messages, QStringList { VoiceScript::unavailableNotice() });
        QTest::qWait(50);
        QCOMPARE(answerer.messages.size(), 1);
        QVERIFY(open());
    }
};

QTEST_MAIN(TestVoiceGuide)
#include "tst_voiceguide.moc"
