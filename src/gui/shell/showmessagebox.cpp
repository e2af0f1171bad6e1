/*
 * Asks MessageBox for an answer to prompt and stores it in the shared application state.
 */
#include "showmessagebox.h"

#include "appstate.h"
#include "messagebox.h"

void ShowMessageBox(const QString &prompt, const QString &style)
{
    appState().messageAnswer = MessageBox::ask(prompt, style);
}
