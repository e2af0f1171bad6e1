// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "screentitle.h"

// Titles come from a switch over the ids with no default branch, so each id with a case returns at
// once; the Screen constructor sets the title as the screen's accessible name, which assistive
// tools announce.
QString screenTitle(ScreenId id)
{
    switch (id) {
    case ScreenId::MainMenu:
        return QStringLiteral("القائمة الرئيسية");
    case ScreenId::About:
        return QStringLiteral("حول البرنامج");
    // The product screen also gives this title to its page browser, so the page is read out under
    // the same name as the screen.
    case ScreenId::Product:
        return QStringLiteral("إصداراتنا");
    case ScreenId::SignIn:
        return QStringLiteral("تسجيل الدخول");
    case ScreenId::Hub:
        return QStringLiteral("اللغة العربية");
    case ScreenId::Lesson:
        return QStringLiteral("الدرس");
    case ScreenId::PassTest:
        return QStringLiteral("اختبار النجاح");
    case ScreenId::Report:
        return QStringLiteral("تقارير الطلاب");
    case ScreenId::Dictation:
        return QStringLiteral("الإملاء");
    case ScreenId::DictationSpeed:
        return QStringLiteral("اختبارات");
    case ScreenId::GameLevels:
        return QStringLiteral("ألعاب");
    case ScreenId::PassageChooser:
        return QStringLiteral("اختيار النص");
    case ScreenId::KeyboardParts:
        return QStringLiteral("أساسيات لوحة المفاتيح");
    case ScreenId::Fingers:
        return QStringLiteral("أصابع اليدين");
    case ScreenId::Game:
        return QStringLiteral("لعبة الكلمات");
    case ScreenId::Progress:
        return QStringLiteral("تقدمي");
    case ScreenId::Settings:
        return QStringLiteral("الإعدادات");
    case ScreenId::ClassOverview:
        return QStringLiteral("نظرة على الصف");
    case ScreenId::ClassRoster:
        return QStringLiteral("الصفوف");
    }
    // Any id without a case above reaches this line and is titled with an empty string.
    return QString();
}
