// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>

class QKeyEvent;

// Makes every key of the keyboard type the character of the Arabic (101) layout, whatever layout
// the desktop uses. Installed on the application, it recognises the physical key by its X keycode
// and replaces the text of the key press. The trainee can switch to the desktop's own layout
// (to type a Latin name) and back with Alt+Shift or through setMode().
class ArabicKeyboardFilter : public QObject
{
    Q_OBJECT
public:
    enum class Mode { Arabic, Desktop };
    Q_ENUM(Mode)

    // A window with this property set to true is typed in with the desktop's own layout, as
    // the desktop's own dialogs are (a file name, a path).
    static const char DesktopLayoutProperty[];

    explicit ArabicKeyboardFilter(QObject *parent = nullptr);

    Mode mode() const { return m_mode; }
    void setMode(Mode mode);
    void toggleMode();

    // The text a key press should carry. Keys without a scan code (sent by the program itself)
    // and shortcuts keep their text; lam-alef presentation forms become their two letters.
    QString translatedText(const QKeyEvent &event) const;

    // U+FEF5 to U+FEFC are the lam-alef ligatures of a desktop Arabic layout.
    static QString splitLamAlefForms(const QString &text);

    static bool isModeToggle(const QKeyEvent &event);

Q_SIGNALS:
    void modeChanged(ArabicKeyboardFilter::Mode mode);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    Mode m_mode = Mode::Arabic;
    bool m_forwarding = false;
};
