// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "keyedstatusbar.h"

#include <QAccessible>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>

class TestKeyedStatusBar : public QObject
{
    Q_OBJECT
private:
    // Four panels in order; each entry gives a key, its starting text and a number that matches
    // the widths the layout test sets. The second entry has an empty key, and the lookups below
    // show that an empty key finds no panel even though one carries it.
    static QList<KeyedStatusBar::Panel> panels()
    {
        return { { QStringLiteral("Exit"), QStringLiteral("خروج"), 40 },
            { QString(), QString(), 100 }, { QStringLiteral("Count"), QStringLiteral("0"), 30 },
            { QStringLiteral("Caption"), QStringLiteral("العدد"), 50 } };
    }

private Q_SLOTS:
    void panelsAreFoundByKeyAndReadByName()
    {
        KeyedStatusBar bar(QStringLiteral("Bar"), panels(), nullptr);
        QCOMPARE(bar.count(), 4);
        // Panels are numbered from 1. "Count" is the third entry, so it is panel(3), while 0 and 5
        // fall outside 1..4 and give null.
        QCOMPARE(bar.panel(QStringLiteral("Count")), bar.panel(3));
        QCOMPARE(bar.panel(QString()), nullptr);
        QCOMPARE(bar.panel(QStringLiteral("Missing")), nullptr);
        QCOMPARE(bar.panel(0), nullptr);
        QCOMPARE(bar.panel(5), nullptr);
        bar.setText(QStringLiteral("Count"), QStringLiteral("12"));
        QCOMPARE(bar.text(QStringLiteral("Count")), QStringLiteral("12"));
        // The accessible name follows the text that was set, so assistive tools read the new
        // value.
        QCOMPARE(QAccessible::queryAccessibleInterface(bar.panel(3))->text(QAccessible::Name),
            QStringLiteral("12"));
        // An unknown key changes nothing.
        bar.setText(QStringLiteral("Missing"), QStringLiteral("x"));
        QCOMPARE(bar.text(QStringLiteral("Missing")), QString());
    }

    void thePanelsFillTheBarInsideItsMargins()
    {
        KeyedStatusBar bar(QStringLiteral("Bar"), panels(), nullptr);
        bar.resize(300, 24);
        bar.setContentsMargins(20, 0, 0, 0);
        // Panels are laid out from the left margin: 20, then 20+40=60, then 60+100=160, then
        // 160+30=190. The last width given, 50, gives way to what is left of the 300, which is
        // 110.
        bar.setPanelWidths({ 40, 100, 30, 50 });
        QCOMPARE(bar.panel(1)->geometry(), QRect(20, 0, 40, 24));
        QCOMPARE(bar.panel(3)->geometry(), QRect(160, 0, 30, 24));
        // The last panel takes the rest.
        QCOMPARE(bar.panel(4)->geometry(), QRect(190, 0, 110, 24));
    }

    void aClickReportsItsPanel()
    {
        KeyedStatusBar bar(QStringLiteral("Bar"), panels(), nullptr);
        bar.resize(300, 24);
        QSignalSpy clicks(&bar, &KeyedStatusBar::panelClick);
        QTest::mouseClick(bar.panel(1), Qt::LeftButton);
        QTest::mouseClick(bar.panel(2), Qt::LeftButton);
        QCOMPARE(clicks.size(), 2);
        // The signal's first argument is the 1-based number of the panel that was clicked.
        QCOMPARE(clicks.at(0).at(0).toInt(), 1);
        QCOMPARE(clicks.at(1).at(0).toInt(), 2);

        // Pressed on one panel and released on another is no click; nor is the right button.
        QTest::mousePress(&bar, Qt::LeftButton, {}, bar.panel(1)->geometry().center());
        // The press lands on panel 1 and the release on panel 3, and the click count must not
        // change.
        QTest::mouseRelease(&bar, Qt::LeftButton, {}, bar.panel(3)->geometry().center());
        QTest::mouseClick(bar.panel(1), Qt::RightButton);
        QCOMPARE(clicks.size(), 2);
    }
};

QTEST_MAIN(TestKeyedStatusBar)
#include "tst_keyedstatusbar.moc"
