#pragma once

#include <QColor>
#include <QHash>
#include <QPixmap>
#include <QPoint>
#include <QRect>
#include <QVector>
#include <QWidget>

// The drawn Arabic keyboard of the typing screens, painted from the key table so that its labels
// always match the layout. Keys sit where the key table's design positions, moved by the
// screen's offset, put them; the red key pictures use the same positions.
class ArabicKeyboardView : public QWidget
{
    Q_OBJECT
public:
    // offsetTwips moves every key from its design position, in the parent's coordinates.
    ArabicKeyboardView(const QPoint &offsetTwips, QWidget *parent);

    // Colours keys in place of their usual cap, as a map of the keys does: keys of the table by
    // index, and the space bar. Keys without a colour keep their usual cap.
    void setKeyColours(const QHash<int, QColor> &keys, const QColor &spaceBar = QColor());

    // Where key index of the table lies on the parent, in pixels.
    static QRect keyRect(int index, const QPoint &offsetTwips);
    // The space bar, on the parent.
    static QRect spaceBarRect(const QPoint &offsetTwips);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    struct PlainKey
    {
        QRect twips;
        QString caption;
    };
    static const QVector<PlainKey> &plainKeys();
    static QRect placed(const QRect &twips, const QPoint &offsetTwips);

    void drawKeyboard(QPainter &painter) const;

    QPoint m_offset;
    QPixmap m_picture;
    QHash<int, QColor> m_keyColours;
    QColor m_spaceBarColour;
};
