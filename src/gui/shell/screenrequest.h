#pragma once

#include <QStringList>

// What a screen hands the screen it opens, beyond the choices kept in AppState: the opened screen
// is made with it, and nothing of it outlives that screen.
struct ScreenRequest
{
    // The lines of a weak-key practice, which the lesson screen types in place of the selected
    // lesson; empty for the lesson itself.
    QStringList practiceLines;
};
