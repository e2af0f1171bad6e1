#pragma once

// The screens name their fonts as they were designed ("Simplified Arabic", "Arial", ...);
// this maps each name once to a font that Debian ships.
class FontSubstitutions
{
public:
    static void install();
};
