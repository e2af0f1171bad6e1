#pragma once

#include <QWidget>

struct KeyDefinition;

// The red picture of one key, shown over the drawn keyboard when the trainee must press it.
class KeyPicture : public QWidget
{
    Q_OBJECT
public:
    KeyPicture(const KeyDefinition &key, const QRect &geometry, QWidget *parent);

    int keyIndex() const { return m_index; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int m_index;
};
