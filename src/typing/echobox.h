#pragma once

#include <QLineEdit>

// Shows what the trainee has typed of the current line, right to left; it takes no input,
// focus or mouse.
class EchoBox : public QLineEdit
{
    Q_OBJECT
public:
    EchoBox(const QRect &geometry, QWidget *parent);

    void showTyped(const QString &typed);
};
