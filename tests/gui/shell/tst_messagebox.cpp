// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "messagebox.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>

// Buttons must be a registered metatype to serve as a QTest data column.
Q_DECLARE_METATYPE(MessageBox::Buttons)

namespace {

// Filled in by whenBoxOpens() and checked by the test after the box has closed.
struct SeenBox
{
    QString name;
    QStringList visibleButtons;
    QString focused;
    QString label;
    Qt::Alignment alignment;
    bool modal = false;
};

// Looks at the box once it is open, then presses one of its buttons. What it saw is checked by
// the test afterwards: a failed check in here would leave the box open and the test waiting.
void whenBoxOpens(SeenBox *seen, const QString &buttonToPress)
{
    // Only the pointer is captured. The SeenBox must outlive the box, which holds because ask()
    // and tell() block until a button is pressed.
    QTimer::singleShot(0, [seen, buttonToPress] {
        QWidget *box = QApplication::activeModalWidget();
        // With no modal widget, nothing is pressed and SeenBox stays empty, so the test's
        // comparisons fail instead of hanging.
        if (!box)
            return;
        seen->name = box->objectName();
        seen->modal = box->isModal();
        // All three buttons must exist in every box; hidden ones are skipped. The fixed order yes,
        // no, ok sets the order of visibleButtons.
        for (const char *name : { "cmdyes", "cmdno", "cmdok" }) {
            auto *button = box->findChild<QPushButton *>(QLatin1String(name));
            if (button->isVisible())
                seen->visibleButtons << button->objectName();
        }
        if (QWidget *focus = box->focusWidget())
            seen->focused = focus->objectName();
        auto *label = box->findChild<QLabel *>(QStringLiteral("Label1"));
        seen->label = label->text();
        seen->alignment = label->alignment();
        // The click closes the box and lets ask() or tell() return.
        box->findChild<QPushButton *>(buttonToPress)->click();
    });
}

} // namespace

class TestMessageBox : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void answersAndButtons_data()
    {
        QTest::addColumn<bool>("question");
        QTest::addColumn<QString>("press");
        QTest::addColumn<QStringList>("buttons");
        QTest::addColumn<bool>("yes");
        QTest::newRow("ok") << false << QStringLiteral("cmdok")
                            << QStringList { QStringLiteral("cmdok") } << false;
        QTest::newRow("yes") << true << QStringLiteral("cmdyes")
                             << QStringList { QStringLiteral("cmdyes"), QStringLiteral("cmdno") }
                             << true;
        QTest::newRow("no") << true << QStringLiteral("cmdno")
                            << QStringList { QStringLiteral("cmdyes"), QStringLiteral("cmdno") }
                            << false;
    }

    void answersAndButtons()
    {
        QFETCH(bool, question);
        QFETCH(QString, press);
        QFETCH(QStringList, buttons);
        QFETCH(bool, yes);
        SeenBox seen;
        whenBoxOpens(&seen, press);
        const QStringList lines { QStringLiteral("هل تريد الخروج؟") };
        // The answer stays false for tell(), which is why the ok row expects false.
        bool answer = false;
        if (question)
            answer = MessageBox::ask(lines);
        else
            MessageBox::tell(lines);
        QCOMPARE(seen.name, QStringLiteral("frm_msgbox"));
        QVERIFY(seen.modal);
        QCOMPARE(seen.visibleButtons, buttons);
        // The first visible button in tab order has the focus.
        QCOMPARE(seen.focused, buttons.first());
        QCOMPARE(answer, yes);
    }

    void eachBoxStartsAfresh()
    {
        SeenBox yesNo;
        whenBoxOpens(&yesNo, QStringLiteral("cmdyes"));
        // A yes-no box is shown first; the check that follows is that the next OK box shows no
        // buttons left over from it.
        QVERIFY(MessageBox::ask({ QStringLiteral("أولى") }));

        SeenBox ok;
        whenBoxOpens(&ok, QStringLiteral("cmdok"));
        MessageBox::tell({ QStringLiteral("ثانية") });
        QCOMPARE(ok.visibleButtons, QStringList { QStringLiteral("cmdok") });
    }

    void closingWithoutAButtonAnswersNo()
    {
        // Closing the box with no button pressed must make ask() return false.
        QTimer::singleShot(0, [] { QApplication::activeModalWidget()->close(); });
        QVERIFY(!MessageBox::ask({ QStringLiteral("سؤال") }));
    }

    void linesOfAPromptAreCentred()
    {
        SeenBox seen;
        whenBoxOpens(&seen, QStringLiteral("cmdok"));
        MessageBox::tell({ QStringLiteral("السطر الأول"), QStringLiteral("السطر الثاني") });
        // The lines are joined by a newline into the one label.
        QCOMPARE(seen.label, QStringLiteral("السطر الأول\nالسطر الثاني"));
        QVERIFY(seen.alignment & Qt::AlignHCenter);
    }

    void longLineWidensTheBoxBeforeWrapping()
    {
        // The box is built but never shown, so setLines() must lay it out without exec().
        MessageBox box(MessageBox::Buttons::Ok);
        const int designWidth = box.width();
        const int designHeight = box.height();
        box.setLines({ QStringLiteral("أحسنت ، لقد حصلت على نسبة 100 بالمئة"),
            QStringLiteral("تستطيع الآن الإنتقال إلى المرحلة التالية") });
        QVERIFY(box.width() > designWidth);
        QVERIFY(box.width() <= 760);
        auto *label = box.findChild<QLabel *>(QStringLiteral("Label1"));
        // Each of the two lines stays whole.
        QVERIFY(
            label->heightForWidth(label->width()) < 3 * QFontMetrics(label->font()).lineSpacing());
        // Widening alone was enough, so the height stays as designed.
        QCOMPARE(box.height(), designHeight);
        auto *ok = box.findChild<QPushButton *>(QStringLiteral("cmdok"));
        // The button keeps its designed place about the middle (a few pixels right of it).
        QVERIFY(qAbs(ok->geometry().center().x() - box.width() / 2) <= 6);
    }

    void longPromptGrowsTheBoxInsteadOfBeingCut()
    {
        MessageBox box(MessageBox::Buttons::Ok);
        const int designHeight = box.height();
        box.setLines({ QStringLiteral("تعذّرت قراءة ملف الإعدادات"),
            QStringLiteral("/a/very/long/path").repeated(12) + QStringLiteral("/main.ini") });
        QVERIFY(box.height() > designHeight);
        QVERIFY(box.width() <= 760);
        auto *label = box.findChild<QLabel *>(QStringLiteral("Label1"));
        // The label must be tall enough for its wrapped text, or lines would be cut.
        QVERIFY(label->height() >= label->heightForWidth(label->width()));
        auto *ok = box.findChild<QPushButton *>(QStringLiteral("cmdok"));
        // As designed, the buttons may touch the label's last pixel row, never its text.
        QVERIFY(ok->geometry().top() >= label->geometry().bottom() - 2);
        // The button's bottom edge must still lie inside the box.
        QVERIFY(ok->geometry().bottom() < box.height());
    }

    // Each caption whole inside its button, in the face that stands in for the designed one,
    // and the two buttons of a question apart.
    void buttonsFitTheirCaptions_data()
    {
        QTest::addColumn<MessageBox::Buttons>("buttons");
        QTest::newRow("OK") << MessageBox::Buttons::Ok;
        QTest::newRow("Yes and No") << MessageBox::Buttons::YesNo;
    }

    void buttonsFitTheirCaptions()
    {
        QFETCH(MessageBox::Buttons, buttons);
        // The button set is fixed when the box is constructed.
        MessageBox box(buttons);
        box.setLines({ QStringLiteral("سؤال") });
        QList<QRect> shown;
        for (QPushButton *button : box.findChildren<QPushButton *>()) {
            // isVisibleTo() is used because the box is never shown, and isVisible() would be false
            // for every button.
            if (!button->isVisibleTo(&box))
                continue;
            const int caption = button->fontMetrics().horizontalAdvance(button->text());
            // Each button must be at least as wide as its size hint and as the caption's advance
            // in its own font.
            QVERIFY2(button->width() >= std::max(button->sizeHint().width(), caption),
                qPrintable(button->text()));
            // Every visible button is checked against each one already seen, so no two overlap.
            for (const QRect &other : std::as_const(shown))
                QVERIFY(!other.intersects(button->geometry()));
            shown << button->geometry();
        }
        // This guards against a loop that checked nothing.
        QVERIFY(!shown.isEmpty());
    }
};

QTEST_MAIN(TestMessageBox)
#include "tst_messagebox.moc"
