// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "arabickeyboardfilter.h"

#include "keytable.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

// The name of the window property that eventFilter reads from the window of the key's target.
const char ArabicKeyboardFilter::DesktopLayoutProperty[] = "desktopKeyboardLayout";

ArabicKeyboardFilter::ArabicKeyboardFilter(QObject *parent)
    : QObject(parent)
{
}

void ArabicKeyboardFilter::setMode(Mode mode)
{
    // modeChanged is emitted only on a real change, so setting the current mode again is silent.
    if (m_mode == mode)
        return;
    m_mode = mode;
    Q_EMIT modeChanged(mode);
}

void ArabicKeyboardFilter::toggleMode()
{
    setMode(m_mode == Mode::Arabic ? Mode::Desktop : Mode::Arabic);
}

QString ArabicKeyboardFilter::splitLamAlefForms(const QString &text)
{
    // Each isolated or final lam-alef form becomes lam followed by its alef, so one character
    // turns into two: U+FEFB gives "لا". Every other character is copied as it is.
    QString result;
    result.reserve(text.size() + 1);
    for (const QChar c : text) {
        switch (c.unicode()) {
        case 0xFEF5:
        case 0xFEF6:
            result += QStringLiteral("لآ");
            break;
        case 0xFEF7:
        case 0xFEF8:
            result += QStringLiteral("لأ");
            break;
        case 0xFEF9:
        case 0xFEFA:
            result += QStringLiteral("لإ");
            break;
        case 0xFEFB:
        case 0xFEFC:
            result += QStringLiteral("لا");
            break;
        default:
            result += c;
        }
    }
    return result;
}

bool ArabicKeyboardFilter::isModeToggle(const QKeyEvent &event)
{
    const Qt::KeyboardModifiers modifiers = event.modifiers();
    // Covers both orders of pressing: Alt then Shift arrives as Key_Shift with Alt held, and Shift
    // then Alt arrives as Key_Alt with Shift held.
    return (event.key() == Qt::Key_Shift && (modifiers & Qt::AltModifier))
        || (event.key() == Qt::Key_Alt && (modifiers & Qt::ShiftModifier));
}

QString ArabicKeyboardFilter::translatedText(const QKeyEvent &event) const
{
    // The checks run in order. A key with no scan code keeps its text, and so does a key pressed
    // with Ctrl, Alt or Meta. Otherwise, in Arabic mode, a character key found by its X keycode
    // types the table's text, with or without Shift.
    if (event.nativeScanCode() == 0)
        return event.text();
    if (event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return event.text();
    if (m_mode == Mode::Arabic) {
        const KeyDefinition *key = KeyTable::keyForXKeycode(int(event.nativeScanCode()));
        if (key && key->isCharacterKey())
            return KeyTable::typedText(*key, event.modifiers() & Qt::ShiftModifier);
    }
    // Desktop mode, and any key the table does not know or that types no character, falls back to
    // the desktop's text with lam-alef forms split.
    return splitLamAlefForms(event.text());
}

bool ArabicKeyboardFilter::eventFilter(QObject *watched, QEvent *event)
{
    // Only key presses are changed. m_forwarding lets the replacement sent below pass through
    // without being translated a second time.
    if (event->type() != QEvent::KeyPress || m_forwarding)
        return false;
    auto *keyEvent = static_cast<QKeyEvent *>(event);
    if (isModeToggle(*keyEvent)) {
        toggleMode();
        // The toggling press itself is still delivered unchanged.
        return false;
    }
    // A window that asks for the desktop's layout gets its text, as in the Desktop mode. A key
    // reaches the window before its focus widget.
    const QWidget *widget = qobject_cast<QWidget *>(watched);
    if (!widget)
        widget = QApplication::focusWidget();
    const QString text = widget && widget->window()->property(DesktopLayoutProperty).toBool()
        ? splitLamAlefForms(keyEvent->text())
        : translatedText(*keyEvent);
    // When nothing changes, the original event goes on as it is.
    if (text == keyEvent->text())
        return false;

    // QKeyEvent's text cannot be changed in place: deliver a copy that carries the new text
    // and swallow the original. Qt's key code of a character key is its upper-case code point.
    const int key = text.isEmpty() ? keyEvent->key() : int(text.at(0).toUpper().unicode());
    QKeyEvent replacement(keyEvent->type(), key, keyEvent->modifiers(), keyEvent->nativeScanCode(),
        keyEvent->nativeVirtualKey(), keyEvent->nativeModifiers(), text, keyEvent->isAutoRepeat(),
        ushort(keyEvent->count()));
    // sendEvent delivers at once, so the flag covers exactly the nested delivery of the
    // replacement.
    m_forwarding = true;
    QCoreApplication::sendEvent(watched, &replacement);
    m_forwarding = false;
    event->accept();
    // Returning true swallows the original press, so the target sees only the replacement.
    return true;
}
