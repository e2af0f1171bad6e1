// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>
#include <QString>
#include <QWidget>

class QLabel;

// A status bar divided into panels laid side by side from the left, each found by its key.
// A panel's text is its accessible name, so assistive tools read the bar panel by panel; a click
// reports the clicked panel. The panels fill the bar's contents (its margins stay bare): the last
// one takes what the others leave.
class KeyedStatusBar : public QWidget
{
    Q_OBJECT
public:
    struct Panel
    {
        // Empty for a panel that is never addressed, such as a spacer.
        QString key;
        QString text;
        // In pixels.
        int width;
    };

    KeyedStatusBar(const QString &name, const QList<Panel> &panels, QWidget *parent);

    int count() const { return int(m_panels.size()); }
    // The panel of that key, or nullptr; its index is 1 for the leftmost.
    QLabel *panel(const QString &key) const;
    QLabel *panel(int index) const;

    // New widths for the panels from the left, as in Panel::width.
    void setPanelWidths(const QList<int> &widths);

    QString text(const QString &key) const;
    void setText(const QString &key, const QString &text);

Q_SIGNALS:
    // index: 1 for the leftmost panel.
    void panelClick(int index);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    int panelAt(const QPoint &position) const;
    void placePanels();

    QList<QLabel *> m_panels;
    QList<int> m_widths;
    int m_pressedPanel = 0;
};
