#include "captionpanel.h"

#include "markcolours.h"

#include <QPainter>

namespace {

constexpr int Across = 8;
constexpr int Down = 4;
constexpr qreal Radius = 16;

} // namespace

CaptionPanel::CaptionPanel(const QString &name, QWidget *caption)
    : QWidget(caption->parentWidget())
{
    setObjectName(name);
    setGeometry(caption->geometry().adjusted(-Across, -Down, Across, Down));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_TranslucentBackground);
    stackUnder(caption);
    hide();
}

void CaptionPanel::showFor(const QString &text)
{
    setVisible(!text.isEmpty());
}

void CaptionPanel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(MarkColours::CaptionPanelEdge, 1));
    painter.setBrush(MarkColours::CaptionPanelFill);
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), Radius, Radius);
}
