/*
 * Keeps the directory's name-to-factory table in one function-local static, built on first use, so
 * sections entering screens at start-up never meet it unconstructed.
 */
#include "screendirectory.h"

#include <QHash>

namespace {

QHash<QString, ScreenDirectory::Factory> &factories()
{
    static QHash<QString, ScreenDirectory::Factory> entries;
    return entries;
}

} // namespace

void ScreenDirectory::enter(const QString &name, Factory factory)
{
    factories().insert(name, std::move(factory));
}

void ScreenDirectory::remove(const QString &name)
{
    factories().remove(name);
}

bool ScreenDirectory::contains(const QString &name)
{
    return factories().contains(name);
}

Screen *ScreenDirectory::create(const QString &name, Stage &stage)
{
    const auto entry = factories().constFind(name);
    // An entry holding an empty factory counts as absent, so calling it cannot throw.
    if (entry == factories().constEnd() || !*entry)
        return nullptr;
    return (*entry)(stage);
}
