#include "screenid.h"

QString screenName(ScreenId id)
{
    switch (id) {
    case ScreenId::MainMenu:
        return QStringLiteral("frm_main");
    case ScreenId::About:
        return QStringLiteral("FrmAbout");
    case ScreenId::Product:
        return QStringLiteral("FrmProduct");
    case ScreenId::SignIn:
        return QStringLiteral("FrmUserState");
    case ScreenId::Hub:
        return QStringLiteral("FrmExplainArabic");
    case ScreenId::Lesson:
        return QStringLiteral("FrmArabicLesson");
    case ScreenId::PassTest:
        return QStringLiteral("FrmArabicTest");
    case ScreenId::Report:
        return QStringLiteral("Form1");
    case ScreenId::Dictation:
        return QStringLiteral("frmArabicTests");
    case ScreenId::DictationSpeed:
        return QStringLiteral("FrmExplainArabicTests");
    case ScreenId::GameLevels:
        return QStringLiteral("FrmExplainArabicGames");
    case ScreenId::PassageChooser:
        return QStringLiteral("FrmTheSpeedLevel");
    case ScreenId::KeyboardParts:
        return QStringLiteral("FrmTestKeyBoard");
    case ScreenId::Fingers:
        return QStringLiteral("FrmTestHand");
    case ScreenId::Game:
        return QStringLiteral("FrmArabicGame");
    case ScreenId::Progress:
        return QStringLiteral("FrmProgress");
    }
    return QString();
}
