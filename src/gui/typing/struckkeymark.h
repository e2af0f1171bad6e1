// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "litoverlay.h"

class QTimer;

// The key the trainee struck instead of the red one, shown over the drawn keyboard for a moment
// in a colour of its own: the pupil sees the key they hit beside the key they were asked for.
// One mark serves every key, moved to the one struck.
class StruckKeyMark : public LitOverlay
{
    Q_OBJECT
public:
    // How long the struck key stays shown, in milliseconds.
    static constexpr int ShownFor = 700;

    explicit StruckKeyMark(QWidget *keyboard);

    // Shows the key of the table at keyIndex, drawn at geometry (in the keyboard's coordinates).
    void strike(int keyIndex, const QRect &geometry);
    // The key shown, or -1 while none is.
    int shownKey() const { return isLit() ? m_index : -1; }

protected:
    void paintLook(QPainter &painter) const override;

private:
    int m_index = -1;
    QTimer *m_fade;
};
