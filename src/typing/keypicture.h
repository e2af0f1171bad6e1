#pragma once

#include "overlaypicture.h"

#include <QWidget>

struct KeyDefinition;

// The red picture of one key, shown over the drawn keyboard when the trainee must press it. Its
// picture is prepared when the screen opens, so that lighting it costs a copy.
class KeyPicture : public QWidget
{
    Q_OBJECT
public:
    KeyPicture(const KeyDefinition &key, const QRect &geometry, QWidget *parent);

    int keyIndex() const { return m_index; }

    // Renders the picture for where the key lies now.
    void prepare();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void paintKey(QPainter &painter) const;

    int m_index;
    OverlayPicture m_picture;
};
