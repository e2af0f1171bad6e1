// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "letternames.h"

#include <QHash>

namespace {

// For an entry found in the table, brief is never empty, because a missing brief falls back to
// full. Only the default entry returned for unknown text has both fields empty.
struct Name
{
    QString full;
    // What a keystroke's cue says: short enough to be heard whole before the next key at two
    // letters a second, where the full name is not.
    QString brief;
};

// Keys are whole texts: one character, a two-character lam-alef pair, " " for the space bar and
// "\r" (13) for Enter, which matches KeyTable's Enter code. A nullptr brief means the full name
// also serves as the cue.
QHash<QString, Name> buildNames()
{
    // The character, its name, and its brief name where the name is too long for a cue.
    const struct
    {
        const char *text;
        const char *full;
        const char *brief;
    } names[] = {
        // The letters.
        { "ا", "أَلِف", nullptr },
        { "أ", "أَلِف عليها همزة", "أَلِف فَوْق" },
        { "إ", "أَلِف تحتها همزة", "أَلِف كَسْر" },
        { "آ", "أَلِف مَدّ", "مَدّة" },
        { "ء", "همزة", nullptr },
        { "ؤ", "واو عليها همزة", "واو فَوْق" },
        { "ئ", "ياء عليها همزة", "نَبْرَة" },
        { "ب", "باء", nullptr },
        { "ت", "تاء", nullptr },
        { "ة", "تاء مَرْبوطَة", "مَرْبوطَة" },
        { "ث", "ثاء", nullptr },
        { "ج", "جيم", nullptr },
        { "ح", "حاء", nullptr },
        { "خ", "خاء", nullptr },
        { "د", "دال", nullptr },
        { "ذ", "ذال", nullptr },
        { "ر", "راء", nullptr },
        { "ز", "زاي", nullptr },
        { "س", "سين", nullptr },
        { "ش", "شين", nullptr },
        { "ص", "صاد", nullptr },
        { "ض", "ضاد", nullptr },
        { "ط", "طاء", nullptr },
        { "ظ", "ظاء", nullptr },
        { "ع", "عين", nullptr },
        { "غ", "غين", nullptr },
        { "ف", "فاء", nullptr },
        { "ق", "قاف", nullptr },
        { "ك", "كاف", nullptr },
        { "ل", "لام", nullptr },
        { "م", "ميم", nullptr },
        { "ن", "نون", nullptr },
        { "ه", "هاء", nullptr },
        { "و", "واو", nullptr },
        { "ى", "أَلِف مَقْصورَة", "لَيِّنَة" },
        { "ي", "ياء", nullptr },
        // The lam-alef pairs, each typed by one key.
        { "لا", "لام أَلِف", "لا" },
        { "لأ", "لام أَلِف عليها همزة", "لا فَوْق" },
        { "لإ", "لام أَلِف تحتها همزة", "لا تَحْت" },
        { "لآ", "لام أَلِف مَدّ", "لا مَدّ" },
        // The marks.
        { "َ", "فتحة", "فتحة" },
        { "ُ", "ضمة", "ضمة" },
        { "ِ", "كسرة", "كسرة" },
        { "ْ", "سكون", "سكون" },
        { "ّ", "شَدَّة", "شَدَّة" },
        { "ً", "تنوين الفتح", "فتحتين" },
        { "ٌ", "تنوين الضم", "ضمتين" },
        { "ٍ", "تنوين الكسر", "كَسْرَتا" },
        { "ـ", "تطويل", "تَطْويل" },
        // The digits.
        { "0", "صفر", "صِفْر" },
        { "1", "واحد", "واحِد" },
        { "2", "اثنان", "اثْنان" },
        { "3", "ثَلاثَة", "ثَلاث" },
        { "4", "أَرْبَعَة", "أَرْبَع" },
        { "5", "خَمْسَة", "خَمْس" },
        { "6", "سِتَّة", "سِتّ" },
        { "7", "سَبْعَة", "سَبْع" },
        { "8", "ثمانية", "ثَمان" },
        { "9", "تِسْعَة", "تِسْع" },
        // The signs.
        { "،", "فاصلة", "فاصِلَة" },
        { ",", "فاصلة لاتينية", "لاتينيَّة" },
        { "؛", "فاصلة مَنْقوطَة", "منقوطة" },
        { "؟", "علامة استفهام", "استفهام" },
        { "!", "علامة تعجب", "تَعَجُّب" },
        { ".", "نقطة", "نُقْطَة" },
        { ":", "نُقْطَتان", "نقطتان" },
        { "\"", "علامة تنصيص", "اقْتِباس" },
        { "‘", "علامة اقتباس مَفْتوحَة", "مَفْتوح" },
        { "’", "علامة اقتباس مُغْلَقَة", "مُغْلَق" },
        { "(", "فتح قوس", "قَوْس" },
        { ")", "إغلاق قوس", "غَلْق" },
        { "[", "فتح قوس مربع", "مربع" },
        { "]", "إغلاق قوس مربع", "قُفْل" },
        { "{", "فتح قوس معقوص", "عَقْص" },
        { "}", "إغلاق قوس معقوص", "خِتام" },
        { "<", "أصغر من", "أَصْغَر" },
        { ">", "أكبر من", "أَكْبَر" },
        { "/", "شرطة مائِلَة", "مائِلَة" },
        { "\\", "شرطة مائِلَة عكسية", "عَكْسِيَّة" },
        { "|", "خط عمودي", "عَمودي" },
        { "-", "شرطة", "شَرْطَة" },
        { "_", "شرطة سفلية", "سُفْلِيَّة" },
        { "=", "يُساوي", "يُساوي" },
        { "+", "زائد", "زائِد" },
        { "×", "علامة الضرب", "ضَرْب" },
        { "÷", "علامة القسمة", "قِسْمَة" },
        { "*", "نجمة", "نَجْمَة" },
        { "@", "علامة آت", "آت" },
        { "#", "علامة الرقم", "رَقْم" },
        { "$", "دولار", "دولار" },
        { "%", "نسبة مئوية", "نِسْبَة" },
        { "^", "علامة الأس", "أُس" },
        { "&", "علامة العطف", "عَطْف" },
        { "~", "تيلدا", "مَوْجَة" },
        { " ", "مسافة", "مسافة" },
        { "\r", "إدخال", "إدخال" },
    };
    // insert replaces, so if a text were listed twice, its later entry would be the one kept.
    QHash<QString, Name> table;
    for (const auto &name : names) {
        // The full name is decoded once and reused as the brief name when none is given. For
        // example, "ب" gets "باء" for both.
        const QString full = QString::fromUtf8(name.full);
        table.insert(QString::fromUtf8(name.text),
            { full, name.brief ? QString::fromUtf8(name.brief) : full });
    }
    return table;
}

// The look-up is by the whole text, so a lam-alef pair is found only when the caller passes both
// characters together. Unknown text gets a reference to a static default whose strings are empty,
// and callers test that emptiness.
const Name &nameOf(const QString &text)
{
    static const QHash<QString, Name> names = buildNames();
    // This is a function-local static, so the returned reference stays valid after the call.
    static const Name none;
    const auto found = names.constFind(text);
    return found == names.cend() ? none : *found;
}

} // namespace

QString LetterNames::arabic(const QString &text)
{
    // The result is empty for text the table lacks, such as a Latin letter.
    return nameOf(text).full;
}

QString LetterNames::brief(const QString &text)
{
    const QString &name = nameOf(text).brief;
    // Only unknown text reaches the fallback, so a caption returns as itself, while "ة" gives
    // "مَرْبوطَة".
    return name.isEmpty() ? text : name;
}

QString LetterNames::spoken(const QString &text)
{
    const QString name = arabic(text);
    // This is like brief, but with the full name, so "ة" gives "تاء مَرْبوطَة", and text the table
    // lacks is spoken as it stands.
    return name.isEmpty() ? text : name;
}
