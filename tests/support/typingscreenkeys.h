// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "typingscreen.h"

#include <QLabel>
#include <QTest>
#include <QTimer>
#include <QWidget>

// Keys as the Arabic keyboard filter delivers them to a typing screen's hidden typing box:
// one key event per character, the character as its text.
namespace TypingScreenKeys {

inline QWidget *typingBox(const QWidget *screen)
{
    return screen->findChild<QWidget *>(QStringLiteral("TxtType"));
}

inline void type(const QWidget *screen, const QString &text)
{
    for (const QChar c : text)
        QTest::sendKeyEvent(
            QTest::Click, typingBox(screen), Qt::Key(c.unicode()), QString(c), Qt::NoModifier);
}

inline void pressEnter(const QWidget *screen)
{
    QTest::keyClick(typingBox(screen), Qt::Key_Return);
}

// The caption of the screen's label of that name (a counter, the clock, the next letter).
inline QString caption(const QWidget *screen, const char *name)
{
    return screen->findChild<QLabel *>(QLatin1String(name))->text();
}

// Whether the screen's one-second clock timer runs.
inline bool clockRuns(const TypingScreen *screen)
{
    return screen->findChild<QTimer *>(QStringLiteral("Timer1"))->isActive();
}

// Moves the running clock on by whole seconds, as its timer would, so that a test decides how
// long the trainee took instead of depending on how fast the machine is.
inline bool tickClock(TypingScreen *screen, int seconds)
{
    if (!clockRuns(screen))
        return false;
    for (int i = 0; i < seconds; ++i)
        screen->clockTick();
    return true;
}

} // namespace TypingScreenKeys
