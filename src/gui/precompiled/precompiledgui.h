#pragma once

// The QtGui and QtWidgets headers the screens and widgets include most, added to the core's
// (precompiledcore.h) in the precompiled header that every target under src/gui, the program,
// its modules and the widget tests reuse. Each file still includes what it uses; this list only
// saves parsing it again.

#include <QAbstractButton>
#include <QApplication>
#include <QColor>
#include <QDialog>
#include <QEvent>
#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QWidget>
