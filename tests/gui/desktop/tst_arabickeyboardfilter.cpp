// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "arabickeyboardfilter.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

namespace {

// Builds a string one UTF-16 unit per QChar, so an entry of two codes, as some shifted keys have,
// gives two characters typed by one key.
QString fromCodes(std::initializer_list<char16_t> codes)
{
    QString text;
    for (char16_t code : codes)
        text += QChar(code);
    return text;
}

// What each physical key of a US-position keyboard types on the Arabic (101) layout,
// written as code points so that this table stands apart from the program's own.
struct PhysicalKey
{
    // The X keycode, sent as the event's native scan code.
    int keycode;
    // Used as the data row's name.
    const char *name;
    QString plain;
    QString shifted;
};

const std::vector<PhysicalKey> &arabicLayout()
{
    // Built once on first use and shared by every data row.
    static const std::vector<PhysicalKey> keys = {
        { 49, "grave", fromCodes({ 0x0630 }), fromCodes({ 0x0651 }) },
        { 10, "1", fromCodes({ 0x31 }), fromCodes({ 0x21 }) },
        { 11, "2", fromCodes({ 0x32 }), fromCodes({ 0x40 }) },
        { 12, "3", fromCodes({ 0x33 }), fromCodes({ 0x23 }) },
        { 13, "4", fromCodes({ 0x34 }), fromCodes({ 0x24 }) },
        { 14, "5", fromCodes({ 0x35 }), fromCodes({ 0x25 }) },
        { 15, "6", fromCodes({ 0x36 }), fromCodes({ 0x5E }) },
        { 16, "7", fromCodes({ 0x37 }), fromCodes({ 0x26 }) },
        { 17, "8", fromCodes({ 0x38 }), fromCodes({ 0x2A }) },
        { 18, "9", fromCodes({ 0x39 }), fromCodes({ 0x29 }) },
        { 19, "0", fromCodes({ 0x30 }), fromCodes({ 0x28 }) },
        { 20, "minus", fromCodes({ 0x2D }), fromCodes({ 0x5F }) },
        { 21, "equal", fromCodes({ 0x3D }), fromCodes({ 0x2B }) },
        { 24, "q", fromCodes({ 0x0636 }), fromCodes({ 0x064E }) },
        { 25, "w", fromCodes({ 0x0635 }), fromCodes({ 0x064B }) },
        { 26, "e", fromCodes({ 0x062B }), fromCodes({ 0x064F }) },
        { 27, "r", fromCodes({ 0x0642 }), fromCodes({ 0x064C }) },
        { 28, "t", fromCodes({ 0x0641 }), fromCodes({ 0x0644, 0x0625 }) },
        { 29, "y", fromCodes({ 0x063A }), fromCodes({ 0x0625 }) },
        { 30, "u", fromCodes({ 0x0639 }), fromCodes({ 0x2018 }) },
        { 31, "i", fromCodes({ 0x0647 }), fromCodes({ 0x00F7 }) },
        { 32, "o", fromCodes({ 0x062E }), fromCodes({ 0x00D7 }) },
        { 33, "p", fromCodes({ 0x062D }), fromCodes({ 0x061B }) },
        { 34, "bracketleft", fromCodes({ 0x062C }), fromCodes({ 0x3C }) },
        { 35, "bracketright", fromCodes({ 0x062F }), fromCodes({ 0x3E }) },
        { 51, "backslash", fromCodes({ 0x5C }), fromCodes({ 0x7C }) },
        { 38, "a", fromCodes({ 0x0634 }), fromCodes({ 0x0650 }) },
        { 39, "s", fromCodes({ 0x0633 }), fromCodes({ 0x064D }) },
        { 40, "d", fromCodes({ 0x064A }), fromCodes({ 0x5D }) },
        { 41, "f", fromCodes({ 0x0628 }), fromCodes({ 0x5B }) },
        { 42, "g", fromCodes({ 0x0644 }), fromCodes({ 0x0644, 0x0623 }) },
        { 43, "h", fromCodes({ 0x0627 }), fromCodes({ 0x0623 }) },
        { 44, "j", fromCodes({ 0x062A }), fromCodes({ 0x0640 }) },
        { 45, "k", fromCodes({ 0x0646 }), fromCodes({ 0x060C }) },
        { 46, "l", fromCodes({ 0x0645 }), fromCodes({ 0x2F }) },
        { 47, "semicolon", fromCodes({ 0x0643 }), fromCodes({ 0x3A }) },
        { 48, "apostrophe", fromCodes({ 0x0637 }), fromCodes({ 0x22 }) },
        { 52, "z", fromCodes({ 0x0626 }), fromCodes({ 0x7E }) },
        { 53, "x", fromCodes({ 0x0621 }), fromCodes({ 0x0652 }) },
        { 54, "c", fromCodes({ 0x0624 }), fromCodes({ 0x7D }) },
        { 55, "v", fromCodes({ 0x0631 }), fromCodes({ 0x7B }) },
        { 56, "b", fromCodes({ 0x0644, 0x0627 }), fromCodes({ 0x0644, 0x0622 }) },
        { 57, "n", fromCodes({ 0x0649 }), fromCodes({ 0x0622 }) },
        { 58, "m", fromCodes({ 0x0629 }), fromCodes({ 0x2019 }) },
        { 59, "comma", fromCodes({ 0x0648 }), fromCodes({ 0x2C }) },
        { 60, "period", fromCodes({ 0x0632 }), fromCodes({ 0x2E }) },
        { 61, "slash", fromCodes({ 0x0638 }), fromCodes({ 0x061F }) },
    };
    return keys;
}

} // namespace

// Each test gets a fresh filter installed on the whole application and a shown line edit, so every
// key press passes through the filter before reaching the edit.
class TestArabicKeyboardFilter : public QObject
{
    Q_OBJECT
private:
    ArabicKeyboardFilter *m_filter = nullptr;
    QLineEdit *m_edit = nullptr;

    // A key press as the X server delivers it: the desktop's text plus the physical keycode.
    void press(
        int keycode, const QString &desktopText, Qt::KeyboardModifiers modifiers = {}, int key = 0)
    {
        // Without an explicit key, the key is the upper-cased first character, so "x" gives 'X',
        // the code of Qt::Key_X; empty text gives 0.
        const int qtKey
            = key ? key : (desktopText.isEmpty() ? 0 : desktopText.at(0).toUpper().unicode());
        // The keycode is passed as the native scan code; native virtual key and native modifiers
        // are 0.
        QKeyEvent event(QEvent::KeyPress, qtKey, modifiers, quint32(keycode), 0, 0, desktopText);
        // sendEvent runs the application's event filters first, so m_filter sees the press.
        QApplication::sendEvent(m_edit, &event);
    }

private Q_SLOTS:
    // Runs before every test and row, so the filter always starts in its initial mode.
    void init()
    {
        m_filter = new ArabicKeyboardFilter;
        qApp->installEventFilter(m_filter);
        m_edit = new QLineEdit;
        // Shown so that the edit has a window to become active, as
        // aWindowThatAsksForTheDesktopLayoutGetsIt needs.
        m_edit->show();
    }

    void cleanup()
    {
        // The edit is deleted first, while its filter still exists.
        delete m_edit;
        delete m_filter;
    }

    void everyKeyTypesItsArabicCharacter_data()
    {
        QTest::addColumn<int>("keycode");
        QTest::addColumn<bool>("shift");
        QTest::addColumn<QString>("expected");
        // Two rows per key, plain and shifted: 94 rows for the 47 keys.
        for (const PhysicalKey &key : arabicLayout()) {
            QTest::addRow("%s", key.name) << key.keycode << false << key.plain;
            QTest::addRow("shift+%s", key.name) << key.keycode << true << key.shifted;
        }
    }

    void everyKeyTypesItsArabicCharacter()
    {
        QFETCH(int, keycode);
        QFETCH(bool, shift);
        QFETCH(QString, expected);
        // The desktop's own layout would have typed a Latin letter here.
        press(keycode, QStringLiteral("x"), shift ? Qt::ShiftModifier : Qt::NoModifier);
        QCOMPARE(m_edit->text(), expected);
    }

    void keysOutsideTheTablePassThrough_data()
    {
        QTest::addColumn<int>("keycode");
        QTest::addColumn<QString>("desktopText");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("expected");
        // Keycode 0 means the event carries no scan code, so its text is kept.
        QTest::newRow("synthetic event without scan code")
            << 0 << QStringLiteral("q") << 0 << QStringLiteral("q");
        QTest::newRow("space bar") << 65 << QStringLiteral(" ") << 0 << QStringLiteral(" ");
        QTest::newRow("key left of Z on 102-key boards")
            << 94 << QStringLiteral("<") << 0 << QStringLiteral("<");
        // Ctrl with no text: nothing may be typed.
        QTest::newRow("control shortcut keeps its text")
            << 38 << QString() << int(Qt::ControlModifier) << QString();
        // Keycode 94 is not in the table, yet a presentation form in the desktop's text is still
        // replaced by its two letters.
        QTest::newRow("presentation form from a desktop layout")
            << 94 << fromCodes({ 0xFEFB }) << 0 << QStringLiteral("لا");
        // The same key, 0x5e being 94: eight forms come out as eight two-letter pairs, sixteen
        // characters in all.
        QTest::newRow("all eight presentation forms")
            << 0x5e << fromCodes({ 0xFEF5, 0xFEF6, 0xFEF7, 0xFEF8, 0xFEF9, 0xFEFA, 0xFEFB, 0xFEFC })
            << 0 << QStringLiteral("لآلآلألألإلإلالا");
    }

    void keysOutsideTheTablePassThrough()
    {
        QFETCH(int, keycode);
        QFETCH(QString, desktopText);
        QFETCH(int, modifiers);
        QFETCH(QString, expected);
        // Rows with empty text get Qt::Key_A, since press would otherwise send key 0.
        press(keycode, desktopText, Qt::KeyboardModifiers(modifiers),
            desktopText.isEmpty() ? Qt::Key_A : 0);
        QCOMPARE(m_edit->text(), expected);
    }

    void aWindowThatAsksForTheDesktopLayoutGetsIt()
    {
        // The export's file dialog: a file name is typed as the desktop types it, also when the
        // key comes, as from the X server, to the window first.
        m_edit->setProperty(ArabicKeyboardFilter::DesktopLayoutProperty, true);
        // Keycode 38 types the desktop's "a", not the table's letter.
        press(38, QStringLiteral("a"));
        // A presentation form is split into its two letters even under the desktop layout.
        press(56, fromCodes({ 0xFEFB }));
        // The window must be active before a key is sent to its window handle.
        QVERIFY(QTest::qWaitForWindowActive(m_edit));
        QKeyEvent toWindow(QEvent::KeyPress, Qt::Key_S, {}, 39, 0, 0, QStringLiteral("s"));
        QApplication::sendEvent(m_edit->windowHandle(), &toWindow);
        QCOMPARE(m_edit->text(), QStringLiteral("aلاs"));
        // The property changes only how this window types; the filter's mode stays Arabic.
        QCOMPARE(m_filter->mode(), ArabicKeyboardFilter::Mode::Arabic);

        // Any other window keeps the Arabic layout.
        m_edit->setProperty(ArabicKeyboardFilter::DesktopLayoutProperty, false);
        // With the property off, keycode 38 types the table's plain character again.
        press(38, QStringLiteral("a"));
        QCOMPARE(m_edit->text(), QStringLiteral("aلاsش"));
    }

    void desktopLayoutTypesItsOwnText()
    {
        QSignalSpy modes(m_filter, &ArabicKeyboardFilter::modeChanged);
        // Alt+Shift, with Shift as the key pressed, switches to the desktop layout and emits
        // modeChanged once.
        press(64, QString(), Qt::AltModifier | Qt::ShiftModifier, Qt::Key_Shift);
        QCOMPARE(m_filter->mode(), ArabicKeyboardFilter::Mode::Desktop);
        QCOMPARE(modes.count(), 1);

        press(38, QStringLiteral("a"));
        press(56, fromCodes({ 0xFEFB })); // a desktop Arabic layout's lam-alef
        QCOMPARE(m_edit->text(), QStringLiteral("aلا"));

        // The same pair in the other order, with Alt as the key pressed, switches back to Arabic.
        press(50, QString(), Qt::AltModifier | Qt::ShiftModifier, Qt::Key_Alt);
        QCOMPARE(m_filter->mode(), ArabicKeyboardFilter::Mode::Arabic);
        press(38, QStringLiteral("a"));
        QCOMPARE(m_edit->text(), QStringLiteral("aلاش"));
    }
};

// QTEST_MAIN creates a QApplication, which the line edit needs.
QTEST_MAIN(TestArabicKeyboardFilter)
#include "tst_arabickeyboardfilter.moc"
