// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "keypicture.h"

#include "keycappainter.h"
#include "keytable.h"

namespace {

// What assistive tools call the key: its letter, or what the key is, as the keyboard screen
// names it.
QString keyName(const KeyDefinition &key)
{
    switch (key.kind) {
    case KeyDefinition::Kind::Enter:
        return QStringLiteral("مفتاح الإدخال");
    case KeyDefinition::Kind::RightShift:
    case KeyDefinition::Kind::LeftShift:
        return QStringLiteral("مفتاح العالي");
    case KeyDefinition::Kind::Character:
        break;
    }
    // The key that types a lam-alef pair stands for no single character.
    return key.unshifted.isEmpty() ? QStringLiteral("لا") : key.unshifted;
}

} // namespace

KeyPicture::KeyPicture(const KeyDefinition &key, const QRect &geometry, QWidget *parent)
    : LitOverlay(QStringLiteral("ImgTypePress%1").arg(key.index), geometry, parent)
    , m_index(key.index)
{
    setAccessibleName(keyName(key));
}

void KeyPicture::paintLook(QPainter &painter) const
{
    KeyCapPainter::paint(painter, rect(), KeyTable::key(m_index), KeyCapPainter::Look::Lit);
}
