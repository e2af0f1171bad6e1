/*
 * Draws one key in its lit look for the widget's OverlayPicture: both prepare and every paint hand
 * paintKey to that picture as the way to render the key.
 */
#include "keypicture.h"

#include "keycappainter.h"
#include "keytable.h"

#include <QPainter>

KeyPicture::KeyPicture(const KeyDefinition &key, const QRect &geometry, QWidget *parent)
    : QWidget(parent)
    , m_index(key.index)
{
    // The name carries the key's index (index 5 gives ImgTypePress5); the widget lets clicks
    // through and starts hidden.
    setObjectName(QStringLiteral("ImgTypePress%1").arg(key.index));
    setGeometry(geometry);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hide();
}

void KeyPicture::paintKey(QPainter &painter) const
{
    // The key is looked up again by index in KeyTable rather than kept from the constructor's
    // definition.
    KeyCapPainter::paint(painter, rect(), KeyTable::key(m_index), KeyCapPainter::Look::Lit);
}

void KeyPicture::prepare()
{
    m_picture.prepare(*this, [this](QPainter &painter) { paintKey(painter); });
}

void KeyPicture::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    m_picture.draw(painter, *this, [this](QPainter &target) { paintKey(target); });
}
