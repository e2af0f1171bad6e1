#include "recordsscreens.h"

#include "form1.h"
#include "frmclassoverview.h"
#include "frmuserstate.h"
#include "screendirectory.h"

void RecordsScreens::enterInto(ScreenDirectory &directory)
{
    directory.enter<FrmUserState>(ScreenId::SignIn);
    directory.enter<Form1>(ScreenId::Report);
    directory.enter<FrmClassOverview>(ScreenId::ClassOverview);
}
