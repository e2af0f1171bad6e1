#pragma once

#include <QHash>
#include <QLabel>

// A label whose text changes with every keystroke (the next letter to type). A plain label draws
// its whole box again on each change, and with it whatever that box overlaps; this one draws
// again only where its old and new text lie.
class LiveLabel : public QLabel
{
    Q_OBJECT
public:
    using QLabel::QLabel;

    void showText(const QString &text);

protected:
    void changeEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QRect textArea(const QString &text);

    // The few texts such a label shows come back again and again: where each lies is measured
    // once for the label's font and size.
    QHash<QString, QRect> m_areas;
};
