// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "appstate.h"
#include "arabickeyboardfilter.h"
#include "mainmenuscreen.h"
#include "productscreen.h"
#include "shellscreens.h"
#include "teststage.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPaintEvent>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>

namespace {

// Presses a button of the next modal dialog once it is open; records the text of its label.
void answerNextDialog(const QString &button, QString *labelText = nullptr,
    const QString &typed = QString(), bool type = false)
{
    // The lambda runs on the first pass of the event loop, which is inside the nested loop of the
    // modal dialog that the caller opens next. It captures everything by value, so the arguments
    // outlive this function; the labelText pointer must still be valid when the lambda runs.
    QTimer::singleShot(0, [=] {
        QWidget *dialog = QApplication::activeModalWidget();
        // A failing QVERIFY here returns from the lambda only. The failure is recorded, but the
        // dialog stays open and the caller keeps waiting.
        QVERIFY(dialog);
        if (labelText) {
            // If the dialog has no Label1, the recorded text stays as it was. In speedAnswers that
            // leaves the refusal empty, so its comparison fails.
            if (auto *label = dialog->findChild<QLabel *>(QStringLiteral("Label1")))
                *labelText = label->text();
        }
        // With type false, the dialog keeps the text it proposed. With type true, the InputText
        // field must exist, because the result of findChild is not checked.
        if (type)
            dialog->findChild<QLineEdit *>(QStringLiteral("InputText"))->setText(typed);
        // Clicking the button ends the dialog's modal loop, so the caller's blocking call returns.
        dialog->findChild<QPushButton *>(button)->click();
    });
}

void typeCharacter(QWidget *target, QChar c)
{
    // The key is the character's code point cast to Qt::Key, and the event's text carries the
    // character itself, so letters without their own Qt key constant still arrive as typed.
    QTest::sendKeyEvent(QTest::Click, target, Qt::Key(c.unicode()), QString(c), Qt::NoModifier);
}

} // namespace

// Each test gets a new keyboard filter, stage and main menu from init(). The temporary program
// folder and its main.ini are shared by the whole run.
class TestMainMenu : public QObject
{
    Q_OBJECT
private:
    // The temporary program folder holds main.ini, written once in initTestCase(). The folder is
    // removed when the test object is destroyed.
    QTemporaryDir m_program;
    // The filter is handed to the stage in init() and deleted by cleanup() after the stage.
    ArabicKeyboardFilter *m_keyboard = nullptr;
    TestStage *m_stage = nullptr;

    // This is null whenever the current screen is not a MainMenuScreen, so QVERIFY(menu()) checks
    // that a menu is what the stage shows.
    MainMenuScreen *menu() const { return qobject_cast<MainMenuScreen *>(m_stage->current()); }

private Q_SLOTS:
    void initTestCase()
    {
        QFile ini(m_program.filePath(QStringLiteral("main.ini")));
        QVERIFY(ini.open(QIODevice::WriteOnly));
        // MediaFolder is a relative folder name with a CRLF line end. It names no folder that
        // exists yet, so the product page is missing unless a test creates it.
        ini.write("MediaFolder=media\r\n");
    }

    // Order matters here. The filter must exist before the stage takes it, and the program folder
    // and screens must be in place before the menu is opened.
    void init()
    {
        m_keyboard = new ArabicKeyboardFilter;
        m_stage = new TestStage(nullptr, nullptr, m_keyboard);
        m_stage->setProgramFolder(m_program.path());
        ShellScreens::enterInto(m_stage->directory());
        // The menu opens the sign-in screen by its id; a stand-in counts how often it does.
        m_stage->standIn({ ScreenId::SignIn });
        m_stage->open(ScreenId::MainMenu, Stage::Opening::Instead);
        QVERIFY(menu());
    }

    void cleanup()
    {
        // The stage is deleted first. The filter is then taken off the application before it is
        // deleted, so qApp keeps no pointer to a deleted filter.
        delete m_stage;
        qApp->removeEventFilter(m_keyboard);
        delete m_keyboard;
    }

    void startupShowsTheBackdropAndTheMenu()
    {
        QVERIFY(m_stage->isVisible());
        QVERIFY(appState().startupDone);
        QCOMPARE(menu()->parentWidget(), m_stage);
        // Activation gives the hot spots the hand cursor.
        auto *exit = menu()->findChild<QAbstractButton *>(QStringLiteral("ImgExitClick"));
        // The exit hot spot's cursor is a bitmap cursor with its hot spot at (12, 1), not a
        // standard Qt shape.
        QCOMPARE(exit->cursor().shape(), Qt::BitmapCursor);
        QCOMPARE(exit->cursor().hotSpot(), QPoint(12, 1));
        // Image2 stays hidden until the hidden key sequence is typed.
        QVERIFY(!menu()->findChild<QWidget *>(QStringLiteral("Image2"))->isVisible());
    }

    void theKeyboardAloneReachesEveryButtonInReadingOrder()
    {
        m_stage->activateWindow();
        // Focus and key events only reach the widgets once the stage is the active window.
        QVERIFY(QTest::qWaitForWindowActive(m_stage));
        QCOMPARE(QApplication::focusWidget(), menu());
        QCOMPARE(menu()->accessibleName(), QStringLiteral("القائمة الرئيسية"));
        const QStringList order { "ImgArabicClick", "ImgBasicClick", "ImgAboutClick",
            "ImgProductClick", "ImgExitClick", "ImgSettingsClick" };
        QStringList visited;
        for (int i = 0; i < order.size(); ++i) {
            // Each Tab is sent to whatever holds the focus at that moment, starting from the menu
            // itself. Six presses therefore visit six widgets, in the order the menu sets.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            visited << QApplication::focusWidget()->objectName();
        }
        QCOMPARE(visited, order);
        // The arrows go up and down the column of the four.
        auto *basic = menu()->findChild<QWidget *>(QStringLiteral("ImgBasicClick"));
        basic->setFocus(Qt::TabFocusReason);
        // Down from Basic lands on About, the next of the four in the column Arabic, Basic, About,
        // Product.
        QTest::keyClick(basic, Qt::Key_Down);
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("ImgAboutClick"));
        // Enter presses the button the keys are on.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(m_stage->current()->id(), ScreenId::About);
    }

    // The menu draws no mark of its own when it holds the keys, so taking them and handing them
    // to a button repaints the button alone, not the picture of the whole screen.
    void takingTheKeysRepaintsNothingOfTheScreen()
    {
        m_stage->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_stage));
        // The window must be exposed, or no paint events would arrive and the count would be zero
        // whatever the menu did.
        QVERIFY(QTest::qWaitForWindowExposed(m_stage));
        // Sums the area of every rectangle in each paint event the menu receives. Returning false
        // lets painting go ahead as usual.
        struct PaintedArea : QObject
        {
            qint64 pixels = 0;
            bool eventFilter(QObject *, QEvent *event) override
            {
                if (event->type() == QEvent::Paint) {
                    for (const QRect &rect : static_cast<QPaintEvent *>(event)->region())
                        pixels += qint64(rect.width()) * rect.height();
                }
                return false;
            }
        } painted;
        // Paints still pending from activation are flushed before the filter is installed, so they
        // are not counted.
        QCoreApplication::processEvents();
        menu()->installEventFilter(&painted);
        auto *basic = menu()->findChild<QWidget *>(QStringLiteral("ImgBasicClick"));
        for (QWidget *to :
            { static_cast<QWidget *>(menu()), basic, static_cast<QWidget *>(menu()) }) {
            to->setFocus(Qt::OtherFocusReason);
            QCOMPARE(QApplication::focusWidget(), to);
            // Each focus change is flushed into its paint events while the filter is still
            // installed.
            QCoreApplication::processEvents();
        }
        // The expected total is two button rectangles, one for each move that involves the button.
        // Any repaint of the menu's own area would go past it, and qint64 keeps the products from
        // overflowing.
        QCOMPARE(painted.pixels, qint64(basic->width()) * basic->height() * 2);
        // The filter is taken off before the stack object painted goes out of scope.
        menu()->removeEventFilter(&painted);
    }

    void theHiddenSequenceStillCountsWhileAButtonHasTheKeys()
    {
        auto *arabic = menu()->findChild<QWidget *>(QStringLiteral("ImgArabicClick"));
        // The keys go to a button, not the menu, so the sequence must be counted even while a
        // child holds the focus.
        arabic->setFocus(Qt::TabFocusReason);
        for (QChar c : MainMenuScreen::HiddenKeySequence)
            typeCharacter(arabic, c);
        const auto *picture = menu()->findChild<QLabel *>(QStringLiteral("Image2"));
        QVERIFY(picture->isVisible());
        // Rendered as it shows, not with the menu.
        QVERIFY(!picture->pixmap().isNull());
    }

    void speedAnswers_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("accepted");
        // From these rows: whole numbers from 100 up are accepted, 99 and decimals are refused,
        // surrounding spaces are tolerated, and letters or empty input are refused.
        QTest::newRow("100") << QStringLiteral("100") << true;
        QTest::newRow("120") << QStringLiteral("120") << true;
        QTest::newRow("99") << QStringLiteral("99") << false;
        QTest::newRow("99.9") << QStringLiteral("99.9") << false;
        QTest::newRow(" 150 ") << QStringLiteral(" 150 ") << true;
        QTest::newRow("letters") << QStringLiteral("سريع") << false;
        QTest::newRow("empty") << QString() << false;
    }

    void speedAnswers()
    {
        QFETCH(QString, answer);
        QFETCH(bool, accepted);
        QString refusal;
        // Only a refused answer raises a message box, so the OK press is queued only then. Queued
        // for an accepted answer, it would find no modal widget and fail.
        if (!accepted)
            answerNextDialog(QStringLiteral("cmdok"), &refusal);
        menu()->acceptSpeedAnswer(answer);
        // The stage's opened record counts how often each screen id was opened.
        QCOMPARE(m_stage->opened.count(ScreenId::SignIn), accepted ? 1 : 0);
        QCOMPARE(m_stage->current()->id(), accepted ? ScreenId::SignIn : ScreenId::MainMenu);
        // For an accepted answer, refusal stays a null QString, which compares equal to QString().
        QCOMPARE(refusal, accepted ? QString() : MainMenuScreen::SpeedRefusal);
        // The answer is kept as typed, also when refused.
        QCOMPARE(appState().targetLettersPerMinute, answer);
    }

    void speedDialogProposes120AndCancelIsRefused()
    {
        QString proposed;
        // This outer lambda first reads the proposed text. It then queues the OK press for the
        // refusal box before pressing Cancel, because that box opens inside Cancel's handling and
        // needs its own later loop pass.
        QTimer::singleShot(0, [&proposed] {
            QWidget *dialog = QApplication::activeModalWidget();
            proposed = dialog->findChild<QLineEdit *>(QStringLiteral("InputText"))->text();
            answerNextDialog(QStringLiteral("cmdok"));
            dialog->findChild<QPushButton *>(QStringLiteral("InputCancel"))->click();
        });
        menu()->findChild<QAbstractButton *>(QStringLiteral("ImgArabicClick"))->click();
        QCOMPARE(proposed, QStringLiteral("120"));
        QCOMPARE(m_stage->opened.count(ScreenId::SignIn), 0);
        // Cancel stores nothing, unlike a refused typed answer, which is still kept.
        QCOMPARE(appState().targetLettersPerMinute, QString());

        // The typed answer is in Arabic-Indic digits and is accepted, leading to sign-in.
        answerNextDialog(QStringLiteral("InputOk"), nullptr, QStringLiteral("١٥٠"), true);
        menu()->findChild<QAbstractButton *>(QStringLiteral("ImgArabicClick"))->click();
        QCOMPARE(m_stage->opened.count(ScreenId::SignIn), 1);
    }

    void hiddenPictureNeedsTheFirstTenKeys()
    {
        for (QChar c : MainMenuScreen::HiddenKeySequence)
            typeCharacter(menu(), c);
        QVERIFY(menu()->findChild<QWidget *>(QStringLiteral("Image2"))->isVisible());

        // A later menu starts with the picture hidden, and no sequence can show it again.
        m_stage->present(new MainMenuScreen(*m_stage), Stage::Opening::Instead);
        // Queued events from the replacement run before the keys are typed.
        QCoreApplication::processEvents();
        for (QChar c : MainMenuScreen::HiddenKeySequence)
            typeCharacter(menu(), c);
        QVERIFY(!menu()->findChild<QWidget *>(QStringLiteral("Image2"))->isVisible());
    }

    void hiddenPictureUnreachableAfterAnotherFirstKey()
    {
        // One other letter is typed first, so the sequence no longer starts at the first key and
        // can never match after that.
        typeCharacter(menu(), QChar(u'ش'));
        for (QChar c : MainMenuScreen::HiddenKeySequence)
            typeCharacter(menu(), c);
        QVERIFY(!menu()->findChild<QWidget *>(QStringLiteral("Image2"))->isVisible());
    }

    void hiddenSequenceTypedOnPhysicalKeys()
    {
        // f v k h l [ v h r l on a US keyboard are ب ر ن ا م ج ر ا ق م on the Arabic one.
        for (int keycode : { 41, 55, 45, 43, 46, 34, 55, 43, 27, 46 }) {
            // Every event carries Key_A and the text "a", and only the native scan code differs.
            // The characters stored therefore come from the keyboard filter installed on the
            // application, which sendEvent still passes through.
            QKeyEvent press(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, quint32(keycode), 0, 0,
                QStringLiteral("a"));
            QApplication::sendEvent(menu(), &press);
        }
        QCOMPARE(appState().keyBuffer, MainMenuScreen::HiddenKeySequence);
        QVERIFY(menu()->findChild<QWidget *>(QStringLiteral("Image2"))->isVisible());
    }

    void aboutLeadsBackToANewMenu()
    {
        // A QPointer turns null once its widget is deleted, which shows the old menu is gone
        // rather than merely hidden.
        QPointer<QWidget> first = menu();
        menu()->findChild<QAbstractButton *>(QStringLiteral("ImgAboutClick"))->click();
        QCOMPARE(m_stage->current()->id(), ScreenId::About);
        // Deletions that were deferred with deleteLater are forced to run now, so the QPointer
        // check that follows is meaningful.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(first.isNull());
        // Image1 on the About screen returns to a newly built menu.
        m_stage->current()->findChild<QAbstractButton *>(QStringLiteral("Image1"))->click();
        QVERIFY(menu());
        QVERIFY(appState().startupDone);
    }

    void basicsOpensTheKeyboardPartsInPlaceOfTheMenu()
    {
        // This replaces the keyboard-parts screen for this test only; init() builds a fresh stage
        // for the next one.
        m_stage->standIn({ ScreenId::KeyboardParts });
        QPointer<QWidget> first = menu();
        menu()->findChild<QAbstractButton *>(QStringLiteral("ImgBasicClick"))->click();
        QCOMPARE(m_stage->current()->id(), ScreenId::KeyboardParts);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(first.isNull());
    }

    void productPageMissingShowsTheTriedPath()
    {
        // No media folder exists, so the page is missing and the product screen shows the path it
        // tried instead.
        menu()->findChild<QAbstractButton *>(QStringLiteral("ImgProductClick"))->click();
        Screen *product = m_stage->current();
        QCOMPARE(product->id(), ScreenId::Product);
        const QString shown
            = product->findChild<QTextBrowser *>(QStringLiteral("WebBrowser1"))->toPlainText();
        QVERIFY2(shown.contains(QStringLiteral("MEDIA/mirdex/index.htm")), qPrintable(shown));
        // Command1 leads back from the product screen to a menu.
        product->findChild<QPushButton *>(QStringLiteral("Command1"))->click();
        QVERIFY(menu());
    }

    void productPageOfAHugeMediaFolder_data()
    {
        QTest::addColumn<QString>("mediaFolder");
        QTest::addColumn<QString>("pageFolder"); // as resolved, relative to the program
        // Both rows name over a megabyte of path. The first is one folder name of 1 << 20 letters
        // with a trailing slash. The second is 1 << 19 backslash-separated folders, expected back
        // as slashes with the trailing separator dropped.
        const QString name(1 << 20, QLatin1Char('A'));
        QTest::newRow("one long name") << name + QLatin1Char('/') << name;
        QTest::newRow("many folders") << QStringLiteral("A\\").repeated(1 << 19)
                                      << QStringLiteral("A/").repeated(1 << 19).chopped(1);
    }

    void productPageOfAHugeMediaFolder()
    {
        QFETCH(QString, mediaFolder);
        QFETCH(QString, pageFolder);
        // A main.ini naming a megabyte of path: the product screen opens and names it briefly.
        appState().mediaFolder = mediaFolder;
        const QString page
            = QDir(m_program.path()).filePath(pageFolder) + QStringLiteral("/mirdex/index.htm");
        // pagePath() resolves the media folder against the program folder and appends
        // mirdex/index.htm.
        QCOMPARE(ProductScreen::pagePath(), page);
        menu()->findChild<QAbstractButton *>(QStringLiteral("ImgProductClick"))->click();
        Screen *product = m_stage->current();
        QCOMPARE(product->id(), ScreenId::Product);
        const QString shown
            = product->findChild<QTextBrowser *>(QStringLiteral("WebBrowser1"))->toPlainText();
        // The shown text stays under 1000 characters, yet keeps both the first 100 characters of
        // the path and its tail, so the shortening happens somewhere in the middle.
        QVERIFY2(shown.size() < 1000, qPrintable(shown.left(1000)));
        QVERIFY(shown.contains(page.left(100)));
        QVERIFY(shown.contains(QStringLiteral("A/mirdex/index.htm")));
        product->findChild<QPushButton *>(QStringLiteral("Command1"))->click();
        QVERIFY(menu());
    }

    void productPageFoundWithoutRegardToCase()
    {
        // The folder and file names differ in case from those configured and expected (media,
        // mirdex, index.htm), yet the page must still be found.
        QVERIFY(QDir(m_program.path()).mkpath(QStringLiteral("Media/MirDex")));
        QFile page(m_program.filePath(QStringLiteral("Media/MirDex/INDEX.HTM")));
        QVERIFY(page.open(QIODevice::WriteOnly));
        page.write("<html dir='rtl'><body><p>صفحة الإصدارات</p></body></html>");
        page.close();
        menu()->findChild<QAbstractButton *>(QStringLiteral("ImgProductClick"))->click();
        QWidget *product = m_stage->current();
        // toPlainText() yields only the paragraph's text, which proves the file itself was loaded.
        QCOMPARE(product->findChild<QTextBrowser *>(QStringLiteral("WebBrowser1"))->toPlainText(),
            QStringLiteral("صفحة الإصدارات"));
        product->findChild<QAbstractButton *>(QStringLiteral("Image1"))->click();
        QVERIFY(menu());
        // The page is removed so the program folder again holds only main.ini.
        QDir(m_program.filePath(QStringLiteral("Media"))).removeRecursively();
    }
};

QTEST_MAIN(TestMainMenu)
#include "tst_mainmenuscreen.moc"
