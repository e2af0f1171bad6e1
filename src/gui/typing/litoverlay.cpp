#include "litoverlay.h"

#include <QPainter>

LitOverlay::LitOverlay(const QString &name, const QRect &geometry, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(name);
    setGeometry(geometry);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void LitOverlay::setLit(bool lit)
{
    if (lit == m_lit)
        return;
    m_lit = lit;
    update();
}

void LitOverlay::prepare()
{
    m_picture.prepare(*this, [this](QPainter &painter) { paintLook(painter); });
}

void LitOverlay::paintEvent(QPaintEvent *)
{
    if (!m_lit)
        return;
    QPainter painter(this);
    m_picture.draw(painter, *this, [this](QPainter &target) { paintLook(target); });
}
