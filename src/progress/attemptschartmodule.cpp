/*
 * Supplies the progress-chart factory, either from a module library loaded once per run or from
 * one linked in. The factory is kept in a function-local static, filled on the first call by
 * searching the program's folder and then the module folder beneath it. useLinkedIn overwrites it
 * through the returned reference. create returns null when there is no factory.
 */
#include "attemptschartmodule.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>

CreateAttemptsChart &AttemptsChartModule::entryPoint()
{
    static CreateAttemptsChart create = [] {
        const QString program = QCoreApplication::applicationDirPath();
        const QStringList folders = { program,
            QDir::cleanPath(program + QLatin1Char('/') + QStringLiteral(RAQIM_MODULE_DIR)) };
        QStringList errors;
        for (const QString &folder : folders) {
            // The library stays loaded for the rest of the run: the charts' code lives in it.
            QLibrary module(folder + QStringLiteral("/libraqimcharts.so"));
            if (const auto entry
                = reinterpret_cast<CreateAttemptsChart>(module.resolve(CreateAttemptsChartSymbol)))
                return entry;
            errors << module.errorString();
        }
        qWarning("No progress chart: the charts module could not be loaded (%s)",
            qUtf8Printable(errors.join(QStringLiteral("; "))));
        // A failed search is kept as a null factory, so the search and its warning happen only
        // once.
        return CreateAttemptsChart(nullptr);
    }();
    return create;
}

AttemptsChart *AttemptsChartModule::create(QWidget *parent)
{
    const CreateAttemptsChart create = entryPoint();
    return create ? create(parent) : nullptr;
}

// Calling this first still runs the library search once, since the static is initialised before it
// is overwritten.
void AttemptsChartModule::useLinkedIn(CreateAttemptsChart create)
{
    entryPoint() = create;
}
