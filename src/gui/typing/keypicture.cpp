#include "keypicture.h"

#include "keycappainter.h"
#include "keytable.h"

KeyPicture::KeyPicture(const KeyDefinition &key, const QRect &geometry, QWidget *parent)
    : LitOverlay(QStringLiteral("ImgTypePress%1").arg(key.index), geometry, parent)
    , m_index(key.index)
{
}

void KeyPicture::paintLook(QPainter &painter) const
{
    KeyCapPainter::paint(painter, rect(), KeyTable::key(m_index), KeyCapPainter::Look::Lit);
}
