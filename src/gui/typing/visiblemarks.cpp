// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "visiblemarks.h"

namespace {

const QChar DottedCircle(0x25CC);

bool isMark(QChar c)
{
    return c.category() == QChar::Mark_NonSpacing;
}

} // namespace

QString VisibleMarks::forDisplay(const QString &text)
{
    QString shown;
    shown.reserve(text.size() + 4);
    QChar previous;
    for (const QChar c : text) {
        // A mark gets the circle only when nothing it could sit on comes before it: at the start
        // of the text, or after a space or a digit. A run of marks shares one base, whether that
        // is a letter or a circle.
        if (isMark(c) && !previous.isLetter() && !isMark(previous))
            shown += DottedCircle;
        shown += c;
        previous = c;
    }
    return shown;
}
