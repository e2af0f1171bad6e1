// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fingernames.h"

#include "finger.h"

// The int is cast to Finger so the switch can name each of the ten fingers. A value that matches
// no case falls through to the empty text below.
QString FingerNames::arabic(int finger)
{
    switch (Finger(finger)) {
    case Finger::LeftLittle:
        return QStringLiteral("خنصر اليد اليسرى");
    case Finger::LeftRing:
        return QStringLiteral("بنصر اليد اليسرى");
    case Finger::LeftMiddle:
        return QStringLiteral("وسطى اليد اليسرى");
    case Finger::LeftIndex:
        return QStringLiteral("سبابة اليد اليسرى");
    case Finger::LeftThumb:
        return QStringLiteral("إبهام اليد اليسرى");
    case Finger::RightThumb:
        return QStringLiteral("إبهام اليد اليمنى");
    case Finger::RightIndex:
        return QStringLiteral("سبابة اليد اليمنى");
    case Finger::RightMiddle:
        return QStringLiteral("وسطى اليد اليمنى");
    case Finger::RightRing:
        return QStringLiteral("بنصر اليد اليمنى");
    case Finger::RightLittle:
        return QStringLiteral("خنصر اليد اليمنى");
    }
    // This is reached for any value no case names, so the caller gets an empty name rather than
    // some other finger's name.
    return QString();
}
