// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "litoverlay.h"

struct KeyDefinition;

// The red picture of one key, lit over the drawn keyboard when the trainee must press it.
class KeyPicture : public LitOverlay
{
    Q_OBJECT
public:
    KeyPicture(const KeyDefinition &key, const QRect &geometry, QWidget *parent);

    int keyIndex() const { return m_index; }

protected:
    void paintLook(QPainter &painter) const override;

private:
    int m_index;
};
