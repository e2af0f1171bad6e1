// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fontsubstitutions.h"
#include "twips.h"
#include "wordrow.h"
#include "wordrowlayout.h"

#include <QLabel>
#include <QTest>
#include <QWidget>
#include <climits>
#include <memory>

namespace {

// The frame's left edge in twips: passed as given to each WordRow and converted with twipsToPixels
// where the long line's leftmost word is checked against it.
constexpr int FrameLeft = 2670;

// Puts an empty string first so the words sit at indices 1 and up, matching label(n) from 1; for
// example "سيل تل" becomes { "", "سيل", "تل" }.
QStringList wordsOf(const QString &line)
{
    return QStringList { QString() } + line.split(QLatin1Char(' '));
}

} // namespace

class TestWordRow : public QObject
{
    Q_OBJECT
private:
    // Parent of every row a test makes; the rows are owned by unique_ptr and go away at the end of
    // each test while this widget lives on.
    QWidget m_screen;

    // Every row starts at the lesson anchor at y 375 in bold 12 point, the designed size the tests
    // compare against.
    std::unique_ptr<WordRow> row()
    {
        QFont font(QStringLiteral("Simplified Arabic"));
        font.setBold(true);
        font.setPointSize(12);
        return std::make_unique<WordRow>(
            &m_screen, QPoint(WordRowLayout::LessonAnchorLeft, 375), font, FrameLeft);
    }

    // Smallest x among labels 1 to count; with count 0 the loop never runs and INT_MAX comes back.
    static int leftmost(const WordRow &words, int count)
    {
        int left = INT_MAX;
        for (int n = 1; n <= count; ++n)
            left = std::min(left, words.label(n)->x());
        return left;
    }

private Q_SLOTS:
    void initTestCase() { FontSubstitutions::install(); }

    void shortLineKeepsItsSize()
    {
        auto words = row();
        words->showLine(wordsOf(QStringLiteral("سيل تل ميل كسل")));
        QCOMPARE(words->label(1)->font().pointSizeF(), 12.0);
        // Words run right to left, so the first word lies to the right of the second.
        QVERIFY(words->label(1)->x() > words->label(2)->x());
    }

    void longLineStaysInTheFrame()
    {
        auto words = row();
        // Ten words written twice, twenty in all, which is why the checks below look at labels 1
        // to 20.
        const QString line = QStringLiteral(
            "حب ربح سرج بلح حزم ضم ضب عض حوض عرض حب ربح سرج بلح حزم ضم ضب عض حوض عرض");
        words->showLine(wordsOf(line));
        QVERIFY(words->label(1)->font().pointSizeF() < 12.0);
        // 9 is three quarters of the designed 12, the floor the last test pins exactly.
        QVERIFY(words->label(1)->font().pointSizeF() >= 9.0);
        QVERIFY(leftmost(*words, 20) >= twipsToPixels(FrameLeft));

        // The next, shorter line is set in the designed size again.
        words->showLine(wordsOf(QStringLiteral("سيل تل")));
        QCOMPARE(words->label(1)->font().pointSizeF(), 12.0);
    }

    // Words are measured once a size and the sizes kept: a line comes back laid out as it was
    // the first time, whatever came between, and as a row that never saw the lines between.
    void aLineComesBackAsItWas()
    {
        const QString longLine = QStringLiteral(
            "حب ربح سرج بلح حزم ضم ضب عض حوض عرض حب ربح سرج بلح حزم ضم ضب عض حوض عرض");
        // Collects each label's geometry with its text, so a comparison catches both a moved word
        // and a word in the wrong label.
        const auto geometries = [](const WordRow &words, int count) {
            QVector<QPair<QRect, QString>> placed;
            for (int n = 1; n <= count; ++n)
                placed.append({ words.label(n)->geometry(), words.label(n)->text() });
            return placed;
        };
        auto fresh = row();
        fresh->showLine(wordsOf(longLine));
        auto words = row();
        words->showLine(wordsOf(QStringLiteral("سيل تل ميل كسل حب")));
        words->showLine(wordsOf(longLine));
        const auto first = geometries(*words, 20);
        QCOMPARE(first, geometries(*fresh, 20));
        words->showLine(wordsOf(QStringLiteral("ربح سيل تل")));
        words->showLine(wordsOf(longLine));
        QCOMPARE(geometries(*words, 20), first);
        // Geometry and text alone would not show a word drawn in another size, so the last label's
        // font is compared too.
        QCOMPARE(words->label(20)->font(), fresh->label(20)->font());
    }

    void overlongLineShrinksNoFurtherThanThreeQuarters()
    {
        auto words = row();
        // Three hundred letters with no space make one word, far too wide at any size, so the size
        // stops at 12 times 0.75, that is 9.
        words->showLine(wordsOf(QString(300, QChar(u'ب'))));
        QCOMPARE(words->label(1)->font().pointSizeF(), 9.0);
    }
};

QTEST_MAIN(TestWordRow)
#include "tst_wordrow.moc"
