// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "voiceguide.h"

#include "messagebox.h"
#include "speechoutput.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <utility>

namespace {

// What a control is called aloud: its accessible name, else a button's caption.
QString spokenName(const QWidget *widget)
{
    if (!widget->accessibleName().isEmpty())
        return widget->accessibleName();
    if (const auto *button = qobject_cast<const QAbstractButton *>(widget))
        return button->text().remove(QLatin1Char('&'));
    return QString();
}

// Whether field shows something other than what is typed into it (a PIN's dots).
bool hides(const QLineEdit *field)
{
    return field->echoMode() != QLineEdit::Normal;
}

} // namespace

VoiceGuide::VoiceGuide(SpeechOutput &speech, QObject *parent)
    : QObject(parent)
    , m_speech(speech)
{
    qApp->installEventFilter(this);
    connect(qApp, &QApplication::focusChanged, this, &VoiceGuide::focusChanged);
    connect(&m_speech, &SpeechOutput::unavailable, this, &VoiceGuide::tellUnavailable,
        Qt::QueuedConnection);
}

VoiceGuide::~VoiceGuide()
{
    qApp->removeEventFilter(this);
}

void VoiceGuide::setEnabled(bool on)
{
    if (on == m_enabled)
        return;
    m_enabled = on;
    if (!on)
        m_speech.stop();
    Q_EMIT enabledChanged(on);
}

void VoiceGuide::toggle()
{
    const bool on = !m_enabled;
    m_enabled = true;
    speak(VoiceScript::switched(on));
    m_enabled = on;
    // Switched on, the voice says where the pupil is, after saying that it is on.
    if (on && m_screen) {
        for (const Utterance &utterance : VoiceScript::screenOpened(
                 m_screen->accessibleName(), m_screen->accessibleDescription()))
            m_speech.say(utterance.text, Utterance::Delivery::Queue);
    }
    Q_EMIT enabledChanged(on);
}

void VoiceGuide::speak(const VoiceScript::Utterances &utterances)
{
    if (!m_enabled)
        return;
    for (const Utterance &utterance : utterances) {
        if (m_opening)
            m_spokeWhileOpening = true;
        if (utterance.kind == Utterance::Kind::WrongKeySound) {
            // The screen sounds the wrong key itself; no word may cover it.
            m_speech.stop();
            continue;
        }
        const Utterance::Delivery delivery
            = m_opening ? Utterance::Delivery::Queue : utterance.delivery;
        m_speech.say(utterance.text, delivery);
    }
}

void VoiceGuide::screenOpening(QWidget *screen)
{
    m_screen = screen;
    speak(VoiceScript::screenOpened(screen->accessibleName(), screen->accessibleDescription()));
    m_opening = true;
    m_spokeWhileOpening = false;
}

void VoiceGuide::screenOpened(QWidget *focus)
{
    // Still opening: the control follows the title rather than cutting it short.
    if (!m_spokeWhileOpening && focus)
        speak(focused(focus));
    m_opening = false;
}

VoiceScript::Utterances VoiceGuide::focused(QWidget *widget)
{
    if (const auto *field = qobject_cast<const QLineEdit *>(widget)) {
        return VoiceScript::fieldFocused(spokenName(widget),
            hides(field) ? QString() : field->text(), widget->accessibleDescription());
    }
    // As screen readers do, a control without a description is read with its tip: a locked
    // lesson says why it is locked.
    const QString description = widget->accessibleDescription().isEmpty()
        ? widget->toolTip()
        : widget->accessibleDescription();
    return VoiceScript::focusMoved(spokenName(widget), description);
}

void VoiceGuide::watchField(QWidget *widget)
{
    disconnect(m_fieldEdited);
    m_field = qobject_cast<QLineEdit *>(widget);
    m_characterTyped = false;
    if (!m_field)
        return;
    // Only a character the pupil types, in place of a selection or not; neither an erasure nor
    // a text the program sets.
    m_fieldEdited = connect(m_field, &QLineEdit::textEdited, this, [this] {
        const int at = m_field->cursorPosition() - 1;
        if (std::exchange(m_characterTyped, false) && at >= 0)
            speak(VoiceScript::characterEntered(m_field->text().mid(at, 1), hides(m_field)));
    });
}

void VoiceGuide::focusChanged(QWidget *, QWidget *now)
{
    watchField(now);
    // While a screen opens the focus moves as it is set up; the stage says where it ends.
    if (!m_enabled || m_opening || !now)
        return;
    const VoiceScript::Utterances said = focused(now);
    if (m_announcedWindow && now->window() == m_announcedWindow) {
        m_announcedWindow = nullptr;
        for (const Utterance &utterance : said)
            m_speech.say(utterance.text, Utterance::Delivery::Queue);
        return;
    }
    speak(said);
}

void VoiceGuide::announceWindow(QWidget *window)
{
    const auto *dialog = qobject_cast<QDialog *>(window);
    if (!dialog)
        return;
    const auto *box = qobject_cast<const QMessageBox *>(dialog);
    const QString text = box ? box->text() : dialog->accessibleName();
    if (text.trimmed().isEmpty())
        return;
    speak(VoiceScript::message(text));
    m_announcedWindow = window;
}

bool VoiceGuide::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == SwitchKey && key->modifiers() == Qt::NoModifier) {
            if (!key->isAutoRepeat())
                toggle();
            return true;
        }
        if (watched == m_field)
            m_characterTyped = !key->text().isEmpty() && key->text().at(0).isPrint();
    } else if (m_enabled && event->type() == QEvent::Show && watched->isWidgetType()) {
        auto *widget = static_cast<QWidget *>(watched);
        if (widget->isWindow())
            announceWindow(widget);
    }
    return QObject::eventFilter(watched, event);
}

void VoiceGuide::tellUnavailable()
{
    if (m_toldUnavailable)
        return;
    m_toldUnavailable = true;
    MessageBox::tell({ VoiceScript::unavailableNotice() });
}
