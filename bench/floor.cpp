// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

// The floor: the least a Qt Widgets program does to show what the tutor shows first, one Arabic
// label covering the display. bench_startup measures the tutor's start-up and memory against it.
#include <QApplication>
#include <QLabel>
#include <QScreen>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QLabel label(QStringLiteral("راقم، مدرّب الطباعة باللمس"));
    label.setAlignment(Qt::AlignCenter);
    QFont font = label.font();
    font.setPointSize(28);
    label.setFont(font);
    // Without a window manager a full-screen request alone leaves the window at its size.
    if (const QScreen *display = QGuiApplication::primaryScreen())
        label.setGeometry(display->geometry());
    label.showFullScreen();
    return QApplication::exec();
}
