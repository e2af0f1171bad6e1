/*
 * Builds a read-only, right-to-left line that echoes the trainee's typing. showTyped replaces the
 * whole text each time and scrolls to its end.
 */
#include "echobox.h"

EchoBox::EchoBox(const QRect &geometry, QWidget *parent)
    : QLineEdit(parent)
{
    setObjectName(QStringLiteral("Text2"));
    setGeometry(geometry);
    setReadOnly(true);
    setFocusPolicy(Qt::NoFocus);
    // Mouse events pass through to the widgets beneath, and with no focus and no input method the
    // box never takes keystrokes away from the widget that has them.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_InputMethodEnabled, false);
    setLayoutDirection(Qt::RightToLeft);
    // AlignAbsolute keeps AlignRight on the right edge under the right-to-left direction instead
    // of mirroring it.
    setAlignment(Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignVCenter);
    setFrame(false);
    QFont font(QStringLiteral("Simplified Arabic"));
    font.setPointSize(12);
    font.setBold(true);
    setFont(font);
    setStyleSheet(QStringLiteral("QLineEdit { background: transparent; color: black; }"));
}

void EchoBox::showTyped(const QString &typed)
{
    setText(typed);
    // Keep the newest letter in view on a line longer than the box.
    setCursorPosition(int(typed.size()));
}
