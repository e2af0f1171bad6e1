// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "struckkeymark.h"

#include "keycappainter.h"
#include "keytable.h"
#include "theme.h"

#include <QTimer>

StruckKeyMark::StruckKeyMark(QWidget *keyboard)
    : LitOverlay(QStringLiteral("ImgStruckKey"), QRect(), keyboard)
    , m_fade(new QTimer(this))
{
    m_fade->setSingleShot(true);
    m_fade->setInterval(ShownFor);
    connect(m_fade, &QTimer::timeout, this, [this] { setLit(false); });
}

void StruckKeyMark::strike(int keyIndex, const QRect &geometry)
{
    if (keyIndex != m_index || geometry != this->geometry()) {
        m_index = keyIndex;
        setGeometry(geometry);
        prepare();
        update();
    }
    // Named as the key it shows, for those who cannot see its colour.
    setAccessibleName(KeyTable::key(keyIndex).unshifted);
    raise();
    setLit(true);
    m_fade->start();
}

void StruckKeyMark::paintLook(QPainter &painter) const
{
    if (m_index >= 0)
        KeyCapPainter::paint(painter, rect(), KeyTable::key(m_index), Theme::StruckKey);
}
