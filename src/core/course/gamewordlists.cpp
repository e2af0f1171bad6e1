// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "gamewordlists.h"

#include <array>
#include <iterator>

namespace {

// Each list exactly as the game draws from it, indexes 0 to 80 nine to a line: the order matters
// because the game picks by index, and an entry that occurs twice is twice as likely. The texts
// are compared with the typed text character by character, so nothing may be added to them.
// clang-format off
const char *const Levels1Entries[] = {
    "ا", "ب", "ت", "ث", "ج", "ح", "خ", "د", "ذ",
    "ر", "ز", "س", "ش", "ص", "ض", "ط", "ظ", "ع",
    "غ", "ف", "ق", "ك", "ل", "م", "ن", "ه", "و",
    "ي", "إ", "أ", "آ", "ى", "ة", "ؤ", "ء", "ئ",
    "1", "2", "3", "4", "5", "6", "7", "8", "9",
    "0", "=", "-", "+", "*", "&", "%", "#", "@",
    "!", "؟", "،", "ت", "ف", "ث", "س", "ش", "ض",
    "ر", "ى", "ا", "ل", "ع", "غ", "ت", "ن", "م",
    "ك", "ط", "د", "ج", "و", "ز", "ظ", "ر", "ؤ",
};
// From level 2 on an entry is a string of several characters: pairs here, some of them holding
// digits ("7ر", "76").
const char *const Levels2Entries[] = {
    "صب", "ال", "بل", "ؤي", "عي", "7ر", "ةت", "شص", "عم",
    "كم", "حج", "ثب", "ثب", "ؤئ", "عن", "76", "ضس", "ذذ",
    "ال", "زم", "خظ", "سو", "قر", "ئح", "دش", "طب", "قر",
    "ثؤ", "عؤ", "ست", "لي", "ءع", "هن", "نه", "زو", "صغ",
    "بر", "اف", "ذص", "يذ", "تع", "مخ", "ؤغ", "سب", "تي",
    "ءر", "عه", "سي", "بل", "لا", "ات", "تن", "نم", "وة",
    "رؤ", "ةى", "ثص", "قب", "حك", "وه", "ةخ", "ىح", "ىج",
    "رج", "ود", "زخ", "ؤل", "ؤت", "ؤة", "ؤم", "شل", "ئر",
    "صو", "ذظ", "سر", "ءف", "ىع", "ؤث", "صل", "نس", "شس",
};
// Mostly three-letter words, with a few of four ("نبتة", "زهرة"); the asserts below check only how
// many entries a list has, not how long they are.
const char *const Levels3Entries[] = {
    "لعب", "قام", "قال", "ألف", "نام", "سأل", "حضن", "حمل", "دعم",
    "جمل", "فأر", "كلب", "نسر", "صقر", "بطة", "طقم", "برق", "رعد",
    "رغد", "غدر", "صبر", "سحر", "ظرف", "طرف", "ذهب", "سؤر", "سيء",
    "قدم", "منك", "نبر", "ثوم", "بصل", "بطل", "ثور", "حور", "سمر",
    "قمر", "دعد", "زمر", "لمح", "ملح", "آبق", "دعى", "نسي", "شصي",
    "رمش", "صحب", "حبس", "ضرب", "ضغط", "حقد", "حال", "كال", "زور",
    "ساء", "هام", "هبر", "نبتة", "شخص", "فرو", "صدق", "شمس", "قرر",
    "صاد", "رفض", "سمح", "قتل", "تفل", "عاش", "فرح", "فرخ", "فرج",
    "طبل", "زحل", "زهرة", "ثمل", "يئس", "ندم", "ظبي", "رقد", "بسط",
};
const char *const Levels4Entries[] = {
    "اصطب", "مغاا", "استد", "تصير", "العة", "المن", "اسحى", "كمبر", "كرقم",
    "استخ", "أحار", "مخزن", "مكوب", "مقوء", "يسيد", "هديا", "طولة", "مصيح",
    "الست", "الجن", "القة", "المة", "عزات", "نيهي", "أمكا", "العة", "إسبا",
    "مايا", "رويا", "السة", "الجر", "الان", "البت", "الجد", "السة", "المات",
    "هودا", "إيطا", "البر", "بريا", "كريا", "انار", "استل", "مولا", "موزق",
    "تريا", "إنكرا", "مصصص", "متدة", "موقى", "مصون", "أباب", "خزئن", "أرام",
    "صدات", "حيوا", "مياع", "عربت", "طلما", "درات", "مستت", "أدات", "حيان",
    "برمج", "خائص", "فئات", "مرجع", "ألان", "مظهر", "شورع", "أساء", "إبرم",
    "طبعي", "إفار", "سادي", "كلين", "سارو", "ساكي", "التن", "العب", "المة",
};
const char *const Levels5Entries[] = {
    "اصطحب", "مغيات", "اسراد", "تصدير", "الئلة", "المنن", "اسوحى", "كمبتر", "كرةدم",
    "استساخ", "أحجار", "مخازن", "مكتوب", "مقروء", "يستعد", "هدايا", "طاولة", "مصابح",
    "السما", "الجنن", "القية", "المزد", "عرفات", "نيوهي", "أمركا", "العفة", "إسبيا",
    "مازيا", "رونيا", "السية", "التئر", "السان", "السات", "الجئد", "الشكة", "المعت",
    "هوشدا", "إيطيا", "البرل", "بريطا", "كرتيا", "انشار", "استال", "موليا", "موبيق",
    "تركيا", "إنلترا", "متخصص", "متددة", "موسقى", "مصرون", "أبواب", "خزائن", "أرقام",
    "صدقات", "حيوات", "مذياع", "عربات", "طالما", "دورات", "مستيات", "أدوات", "حاتان",
    "برامج", "خصائص", "فئقات", "مراثجع", "ألوان", "مظاهر", "شوارع", "أسمصاء", "إبريم",
    "طبيعي", "إفخار", "ساندي", "كليمن", "سانرو", "ساوكي", "البتن", "العيب", "المدة",
};
const char *const Levels6Entries[] = {
    "اصطحب", "مغامرات", "استيراد", "تصدير", "العائلة", "المنجمون", "استوحى", "كمبيوتر", "كرةالقدم",
    "استنساخ", "أحجار", "مخازن", "مكتوب", "مقروء", "يستعيد", "هدايا", "طاولة", "مصابيح",
    "السماوات", "الجنان", "القيامة", "المزدلفة", "عرفات", "نيودلهي", "أمريكا", "العاصفة", "إسبانيا",
    "ماليزيا", "رومانيا", "السعودية", "الجزائر", "السودان", "السماعات", "الجرائد", "الشبكة", "المعلومات",
    "هولندا", "إيطاليا", "البرتغال", "بريطانيا", "كرواتيا", "انتشار", "استئصال", "مولدافيا", "موزمبيق",
    "تركيا", "إنكلترا", "متخصص", "متعددة", "موسيقى", "مصورون", "أبواب", "خزائن", "أرقام",
    "صدقات", "حيوانات", "مذياع", "عربسات", "طالما", "دورات", "مستويات", "أدوات", "حالتان",
    "برنامج", "خصائص", "فئات", "مراجع", "ألوان", "مظاهر", "شوارع", "أسماء", "إبراهيم",
    "طبيعي", "إفتخار", "ساندي", "كليمونتين", "سانشيرو", "ساسوكي", "الكابتن", "العجيب", "المدرسة",
};
// clang-format on

static_assert(std::size(Levels1Entries) == GameWordLists::WordCount);
// Each list must hold exactly WordCount entries: one added or removed stops the build here, so no
// index the game draws from is left unfilled or out of reach.
static_assert(std::size(Levels2Entries) == GameWordLists::WordCount);
static_assert(std::size(Levels3Entries) == GameWordLists::WordCount);
static_assert(std::size(Levels4Entries) == GameWordLists::WordCount);
static_assert(std::size(Levels5Entries) == GameWordLists::WordCount);
static_assert(std::size(Levels6Entries) == GameWordLists::WordCount);

// N comes from the array's own type, so the caller passes no count and the reserve below is exact,
// 81 for every list.
template<size_t N>
QStringList toList(const char *const (&entries)[N])
{
    QStringList words;
    words.reserve(int(N));
    // fromUtf8 reads each narrow literal's bytes as UTF-8, so the Arabic comes out right only when
    // the compiler stores string literals as UTF-8.
    for (const char *entry : entries)
        words << QString::fromUtf8(entry);
    return words;
}

} // namespace

// Each call decodes the table again and returns a new list, so a caller that edits its copy
// changes nothing for the next call.
QStringList GameWordLists::Levels1()
{
    return toList(Levels1Entries);
}

QStringList GameWordLists::Levels2()
{
    return toList(Levels2Entries);
}

QStringList GameWordLists::Levels3()
{
    return toList(Levels3Entries);
}

QStringList GameWordLists::Levels4()
{
    return toList(Levels4Entries);
}

QStringList GameWordLists::Levels5()
{
    return toList(Levels5Entries);
}

QStringList GameWordLists::Levels6()
{
    return toList(Levels6Entries);
}

// Only 1 to 6 have a case; 0, 7 or a negative level fall through to the empty list, which callers
// can tell by isEmpty().
QStringList GameWordLists::wordList(int level)
{
    switch (level) {
    case 1:
        return Levels1();
    case 2:
        return Levels2();
    case 3:
        return Levels3();
    case 4:
        return Levels4();
    case 5:
        return Levels5();
    case 6:
        return Levels6();
    }
    return QStringList();
}

QString GameWordLists::levelKey(int level)
{
    // The number goes in as given, with no range check: levelKey(4) is "levels4", and levelKey(0)
    // gives "levels0", a key that levelOfKey maps back to 0.
    return QStringLiteral("levels%1").arg(level);
}

int GameWordLists::levelOfKey(const QString &key)
{
    // Builds each of the six keys and compares exactly, so "levels3" returns 3 while "Levels3" or
    // "levels03" return 0; levelOfKey(levelKey(n)) is n for n from 1 to 6.
    for (int level = 1; level <= LevelCount; ++level) {
        if (key == levelKey(level))
            return level;
    }
    return 0;
}

QString GameWordLists::levelCaption(int level)
{
    // Built once, on the first call, and shared by later calls; the ordinals stand in level order,
    // index 0 for level 1.
    static const std::array<QString, LevelCount> ordinals { QStringLiteral("الأول"),
        QStringLiteral("الثاني"), QStringLiteral("الثالث"), QStringLiteral("الرابع"),
        QStringLiteral("الخامس"), QStringLiteral("السادس") };
    // Unlike wordList there is no empty fallback: for level 0 the index wraps to a huge size_t and
    // at() throws std::out_of_range, as it does for 7. Level 2 gives "المستوى " followed by
    // "الثاني", the space coming from the literal.
    return QStringLiteral("المستوى ") + ordinals.at(size_t(level - 1));
}
