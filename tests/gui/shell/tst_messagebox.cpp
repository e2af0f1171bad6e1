#include "appstate.h"
#include "messagebox.h"
#include "showmessagebox.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>

namespace {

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
    QTimer::singleShot(0, [seen, buttonToPress] {
        QWidget *box = QApplication::activeModalWidget();
        if (!box)
            return;
        seen->name = box->objectName();
        seen->modal = box->isModal();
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
        box->findChild<QPushButton *>(buttonToPress)->click();
    });
}

} // namespace

class TestMessageBox : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init() { appState() = AppState(); }

    void answersAndButtons_data()
    {
        QTest::addColumn<QString>("style");
        QTest::addColumn<QString>("press");
        QTest::addColumn<QStringList>("buttons");
        QTest::addColumn<MessageBoxAnswer>("answer");
        QTest::newRow("ok") << QStringLiteral("ok") << QStringLiteral("cmdok")
                            << QStringList { QStringLiteral("cmdok") } << MessageBoxAnswer::None;
        QTest::newRow("yes") << QStringLiteral("YesNo") << QStringLiteral("cmdyes")
                             << QStringList { QStringLiteral("cmdyes"), QStringLiteral("cmdno") }
                             << MessageBoxAnswer::Yes;
        QTest::newRow("no") << QStringLiteral("YesNo") << QStringLiteral("cmdno")
                            << QStringList { QStringLiteral("cmdyes"), QStringLiteral("cmdno") }
                            << MessageBoxAnswer::No;
        QTest::newRow("style compared with case")
            << QStringLiteral("yesno") << QStringLiteral("cmdok")
            << QStringList { QStringLiteral("cmdok") } << MessageBoxAnswer::None;
        QTest::newRow("any other style")
            << QString() << QStringLiteral("cmdok") << QStringList { QStringLiteral("cmdok") }
            << MessageBoxAnswer::None;
    }

    void answersAndButtons()
    {
        QFETCH(QString, style);
        QFETCH(QString, press);
        QFETCH(QStringList, buttons);
        QFETCH(MessageBoxAnswer, answer);
        SeenBox seen;
        whenBoxOpens(&seen, press);
        ShowMessageBox(QStringLiteral("هل تريد الخروج؟"), style);
        QCOMPARE(seen.name, QStringLiteral("frm_msgbox"));
        QVERIFY(seen.modal);
        QCOMPARE(seen.visibleButtons, buttons);
        // The first visible button in tab order has the focus.
        QCOMPARE(seen.focused, buttons.first());
        QCOMPARE(appState().messageAnswer, answer);
    }

    void eachBoxStartsAfresh()
    {
        SeenBox yesNo;
        whenBoxOpens(&yesNo, QStringLiteral("cmdyes"));
        ShowMessageBox(QStringLiteral("أولى"), QStringLiteral("YesNo"));
        QCOMPARE(appState().messageAnswer, MessageBoxAnswer::Yes);

        SeenBox ok;
        whenBoxOpens(&ok, QStringLiteral("cmdok"));
        ShowMessageBox(QStringLiteral("ثانية"), QStringLiteral("ok"));
        QCOMPARE(ok.visibleButtons, QStringList { QStringLiteral("cmdok") });
        QCOMPARE(appState().messageAnswer, MessageBoxAnswer::None);
    }

    void closingWithoutAButtonLeavesNoAnswer()
    {
        appState().messageAnswer = MessageBoxAnswer::Yes;
        QTimer::singleShot(0, [] { QApplication::activeModalWidget()->close(); });
        ShowMessageBox(QStringLiteral("سؤال"), QStringLiteral("YesNo"));
        QCOMPARE(appState().messageAnswer, MessageBoxAnswer::None);
    }

    void linesOfAPromptAreCentred()
    {
        SeenBox seen;
        whenBoxOpens(&seen, QStringLiteral("cmdok"));
        ShowMessageBox(
            QStringLiteral("السطر الأول") + QStringLiteral("\r\n") + QStringLiteral("السطر الثاني"),
            QStringLiteral("ok"));
        QCOMPARE(seen.label, QStringLiteral("السطر الأول\nالسطر الثاني"));
        QVERIFY(seen.alignment & Qt::AlignHCenter);
    }

    void longLineWidensTheBoxBeforeWrapping()
    {
        MessageBox box;
        const int designWidth = box.width();
        const int designHeight = box.height();
        box.setPrompt(QStringLiteral("أحسنت ، لقد حصلت على نسبة 100 بالمئة\r\nتستطيع الآن الإنتقال "
                                     "إلى المرحلة التالية"));
        QVERIFY(box.width() > designWidth);
        QVERIFY(box.width() <= 760);
        auto *label = box.findChild<QLabel *>(QStringLiteral("Label1"));
        // Each of the two lines stays whole.
        QVERIFY(
            label->heightForWidth(label->width()) < 3 * QFontMetrics(label->font()).lineSpacing());
        QCOMPARE(box.height(), designHeight);
        auto *ok = box.findChild<QPushButton *>(QStringLiteral("cmdok"));
        // The button keeps its designed place about the middle (a few pixels right of it).
        QVERIFY(qAbs(ok->geometry().center().x() - box.width() / 2) <= 6);
    }

    void longPromptGrowsTheBoxInsteadOfBeingCut()
    {
        MessageBox box;
        const int designHeight = box.height();
        box.setPrompt(QStringLiteral("تعذّرت قراءة ملف الإعدادات\r\n")
            + QStringLiteral("/a/very/long/path").repeated(12) + QStringLiteral("/main.ini"));
        QVERIFY(box.height() > designHeight);
        QVERIFY(box.width() <= 760);
        auto *label = box.findChild<QLabel *>(QStringLiteral("Label1"));
        QVERIFY(label->height() >= label->heightForWidth(label->width()));
        auto *ok = box.findChild<QPushButton *>(QStringLiteral("cmdok"));
        // As designed, the buttons may touch the label's last pixel row, never its text.
        QVERIFY(ok->geometry().top() >= label->geometry().bottom() - 2);
        QVERIFY(ok->geometry().bottom() < box.height());
    }
};

QTEST_MAIN(TestMessageBox)
#include "tst_messagebox.moc"
