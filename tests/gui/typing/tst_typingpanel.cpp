// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "twips.h"
#include "typingbox.h"
#include "typingguidance.h"
#include "typinglayout.h"
#include "typingpanel.h"

#include <QLabel>
#include <QTest>
#include <QWidget>

// Builds a TypingPanel on a bare 800 by 600 widget and checks it through child widgets found by
// object name ("LblErrors", "Text2", "Label3" and the like) and through the panel's own accessors,
// so these tests depend on those object names staying as written here.
class TestTypingPanel : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Two layouts times four counters times five values gives forty rows; the values run from one
    // digit to six, so most rows show numbers far wider than the 3 shown again at the end.
    void countersStayInTheirWells_data()
    {
        QTest::addColumn<bool>("passTest");
        QTest::addColumn<QString>("counter");
        QTest::addColumn<int>("value");
        for (const bool passTest : { false, true }) {
            // These strings are object names, looked up with findChild in the test below, not
            // captions.
            for (const char *counter : { "LblErrors", "LblNumberSentence", "LblSpeedLetterPerMin",
                     "LblSpeedWordPerMin" }) {
                for (const int value : { 7, 999, 12345, 99999, 123456 }) {
                    QTest::addRow("%s, %s, %d", passTest ? "pass test" : "lesson", counter, value)
                        << passTest << QString::fromLatin1(counter) << value;
                }
            }
        }
    }

    void countersStayInTheirWells()
    {
        QFETCH(bool, passTest);
        QFETCH(QString, counter);
        QFETCH(int, value);
        // The layout decides where each counter's well lies; its counterWell size is in twips and
        // is converted below.
        const TypingLayout layout = passTest ? TypingLayout::passTest() : TypingLayout::lesson();
        QWidget screen;
        screen.resize(800, 600);
        TypingPanel panel(&screen, layout, QFont());
        auto *label = screen.findChild<QLabel *>(counter);
        QVERIFY(label);
        // Read before any value is shown, so the last check can prove that a small number brings
        // back exactly this size.
        const qreal designedSize = label->font().pointSizeF();

        TypingGuidance guidance;
        // Maps the counter's object name to the guidance field it displays; any name but the first
        // three falls to wordsPerMinute, which is right only for "LblSpeedWordPerMin".
        int *shown = counter == QLatin1String("LblErrors")     ? &guidance.errors
            : counter == QLatin1String("LblNumberSentence")    ? &guidance.completedLines
            : counter == QLatin1String("LblSpeedLetterPerMin") ? &guidance.lettersPerMinute
                                                               : &guidance.wordsPerMinute;
        *shown = value;
        panel.show(guidance);

        QCOMPARE(label->text(), QString::number(value));
        // The well is anchored at the label's own top-left, so the contains check below only holds
        // if the label's width and height fit the well's twips size converted to pixels.
        const QRect well(label->pos(),
            QSize(twipsToPixels(layout.counterWell.width()),
                twipsToPixels(layout.counterWell.height())));
        QVERIFY2(well.contains(label->geometry()),
            qPrintable(QStringLiteral("%1 outside %2")
                           .arg(QDebug::toString(label->geometry()), QDebug::toString(well))));

        // Back to a small number, the counter takes its designed size again.
        *shown = 3;
        // Showing the same guidance object again with 3 in the same field is the only change
        // between the two checks.
        panel.show(guidance);
        QCOMPARE(label->font().pointSizeF(), designedSize);
        QVERIFY(well.contains(label->geometry()));
    }

    // What a screen reader reads of the exercise is the design's own text: a lone mark is drawn
    // on a dotted circle, but read without it.
    void assistiveToolsReadTheLineTheTypedPartAndTheNextKey()
    {
        QWidget screen;
        screen.resize(800, 600);
        TypingPanel panel(&screen, TypingLayout::lesson(), QFont());
        const QString fatha(QChar(0x064E));
        // The first list is the line as drawn, the second the text read aloud; the lone fatha is
        // passed as a bare mark and expected back in the accessible name exactly as given, two
        // spaces included.
        panel.showLine({ fatha, QStringLiteral("بت") }, fatha + QStringLiteral("  بت"));
        QCOMPARE(panel.lineForAssistiveTools()->accessibleName(), fatha + QStringLiteral("  بت"));
        QCOMPARE(
            panel.lineForAssistiveTools()->accessibleDescription(), TypingPanel::LineDescription);

        // "Text2" is the typed echo: before any guidance is shown its accessible name is the fixed
        // TypedDescription, and after show() it becomes the typed text itself.
        auto *echo = screen.findChild<QWidget *>(QStringLiteral("Text2"));
        QCOMPARE(echo->accessibleName(), TypingPanel::TypedDescription);
        TypingGuidance guidance;
        guidance.typedText = fatha;
        guidance.nextLetterCaption = QStringLiteral("ب");
        // With dot 7 the next-key hint is expected to name the right index finger, as the second
        // argument of the hint below shows.
        guidance.fingerDot = 7;
        panel.show(guidance);
        QCOMPARE(echo->accessibleName(), fatha);
        QCOMPARE(screen.findChild<QLabel *>(QStringLiteral("Label3"))->accessibleName(),
            QStringLiteral("ب"));
        QCOMPARE(panel.typingBox()->accessibleDescription(),
            TypingPanel::NextKeyHint.arg(QStringLiteral("ب"), QStringLiteral("سبابة اليد اليمنى")));
        // Only checked to be non-empty, since the box's name text is not pinned down by this test.
        QVERIFY(!panel.typingBox()->accessibleName().isEmpty());
    }
};

// QTEST_MAIN supplies the application object that the widgets in both tests need.
QTEST_MAIN(TestTypingPanel)
#include "tst_typingpanel.moc"
