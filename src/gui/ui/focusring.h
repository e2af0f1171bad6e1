#pragma once

class QPainter;
class QRect;

// The ring that shows which control the keyboard is on: a gold band with a navy edge inside the
// control's own rectangle, rounded like the drawn buttons it surrounds.
namespace FocusRing {

void paint(QPainter &painter, const QRect &area);

} // namespace FocusRing
