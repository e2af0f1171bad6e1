#include "appstate.h"

#include "targetspeed.h"

double AppState::targetSpeed() const
{
    return TargetSpeed::fromAnswer(targetLettersPerMinute);
}

AppState &appState()
{
    static AppState state;
    return state;
}
