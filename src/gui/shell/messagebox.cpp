/*
 * Asks through frm_msgbox and stores the answer in the application state.
 */
#include "messagebox.h"

#include "appstate.h"
#include "frm_msgbox.h"

void ShowMessageBox(const QString &prompt, const QString &style)
{
    appState().MessageAnswer = frm_msgbox::ask(prompt, style);
}
