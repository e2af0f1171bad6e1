#pragma once

#include <QString>

// Shows prompt in the program's modal message box and waits; the answer is left in
// appState().messageAnswer. The style "YesNo" gives Yes and No buttons, any other an OK button.
void ShowMessageBox(const QString &prompt, const QString &style);
