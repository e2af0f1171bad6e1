// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPixmap>
#include <QWidget>

// A picture control: SVG artwork drawn to fill the control. It keeps its rendered picture while
// it is shown.
class SvgImage : public QWidget
{
    Q_OBJECT
public:
    SvgImage(const QString &name, const QString &resource, const QRect &geometry, QWidget *parent);

protected:
    void paintEvent(QPaintEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    QString m_resource;
    QPixmap m_picture;
};
