// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QHash>
#include <QObject>
#include <functional>

class QWidget;

// A caption that tells what lies under the pointer: resting on a watched area, or the keyboard
// arriving on it, shows that area's caption. Moving onto the bare background of the screen either
// clears the caption or keeps the last one, as the screen wants; other controls leave it as it is.
class HoverCaption : public QObject
{
    Q_OBJECT
public:
    enum class OnBackground { Clear, Keep };
    using Show = std::function<void(const QString &caption)>;

    HoverCaption(QWidget *screen, Show show, OnBackground onBackground);

    void watch(QWidget *area, const QString &caption);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *m_screen;
    Show m_show;
    OnBackground m_onBackground;
    QHash<QObject *, QString> m_captions;
};
