/*
 * Chooses one scale factor for the whole program from the primary screen's size, before the real
 * application is built, by setting QT_SCALE_FACTOR. A factor the user has set already is left
 * alone.
 */
#include "displayscaling.h"

#include <QGuiApplication>
#include <QScreen>
#include <QtGlobal>
#include <algorithm>

double DisplayScaling::factorFor(const QSize &displaySize)
{
    if (displaySize.isEmpty())
        return 1.0;
    // The smaller of the two ratios is used, so the design fits both across and down. The result
    // never drops below 0.5, and an empty size gives 1.0.
    const double factor = std::min(
        double(displaySize.width()) / DesignWidth, double(displaySize.height()) / DesignHeight);
    return std::max(factor, 0.5);
}

void DisplayScaling::applyBeforeApplication(int &argc, char **argv)
{
    if (qEnvironmentVariableIsSet("QT_SCALE_FACTOR"))
        return;
    QSize displaySize;
    {
        // The probe application is gone at the end of this block, before the real one is made, and
        // the variable is set before that real one reads it.
        QGuiApplication probe(argc, argv);
        if (const QScreen *screen = QGuiApplication::primaryScreen())
            displaySize = screen->size();
    }
    const double factor = factorFor(displaySize);
    if (qFuzzyCompare(factor, 1.0))
        return;
    qputenv("QT_SCALE_FACTOR", QByteArray::number(factor, 'f', 4));
}
