// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "lessondescriptions.h"

#include <array>

namespace {

// A lesson's texts as UTF-16 literals, which QString::fromUtf16 takes without depending on how the
// compiler encodes narrow strings.
struct Lesson
{
    const char16_t *title;
    // The heading word, six spaces and the lesson's letters or signs, shown as one line; for
    // lessons 11 to 14 it ends in a phrase that runs on into the practice line.
    const char16_t *newLetters;
    const char16_t *practice; // nullptr: the first lesson has nothing before it
};

// Line 4 keeps six spaces after its first two words, where the letters of the lesson begin.
const std::array<Lesson, LessonDescriptions::LessonCount> Lessons { {
    { u"الدرس الأول", u"حروف الارتكاز      ك م ن ت ش س ي ب", nullptr },
    { u"الدرس الثاني", u"الحروف الجديدة      ا ل", u"مع تدريبات على الحروف السابقة" },
    { u"الدرس الثالث", u"الحروف الجديدة      ط أ", u"مع تدريبات على الحروف السابقة" },
    { u"الدرس الرابع", u"الحروف الجديدة      ة ي لا ر آ", u"مع تدريبات على الحروف السابقة" },
    { u"الدرس الخامس", u"الحروف الجديدة      ظ ز و ؤ ء ئ", u"مع تدريبات على الحروف السابقة" },
    { u"الدرس السادس", u"الحروف الجديدة      ع غ ف ق إ", u"مع تدريبات على الحروف السابقة" },
    { u"الدرس السابع", u"الحروف الجديدة      ه ث", u"مع تدريبات على الحروف السابقة" },
    { u"الدرس الثامن", u"الحروف الجديدة      خ ص", u"مع تدريبات على الحروف السابقة" },
    { u"الدرس التاسع", u"الحروف الجديدة      ح ج ض", u"مع تدريبات على الحروف السابقة" },
    { u"الدرس العاشر", u"الحروف الجديدة      ذ د", u"مع تدريبات على الحروف السابقة" },
    { u"الدرس الحادي عشر", u"الرموز الجديدة      0 1 2 + - = @ ! ( بالإضافة إلى",
        u"تدريبات على الحروف السابقة" },
    { u"الدرس الثاني عشر", u"الحروف الجديدة      ْ ّ ’ - َ ً ُ ٌ ِ ٍ بالإضافة إلى",
        u"تدريبات على الحروف السابقة" },
    { u"الدرس الثالث عشر", u"الرموز الجديدة      ، : ؛ . ؟ / بالإضافة إلى",
        u"تدريبات على الحروف السابقة" },
    { u"الدرس الرابع عشر", u"الرموز الجديدة      9 8 7 6 5 4 3 ) % $ * بالإضافة إلى",
        u"تدريبات على الحروف السابقة" },
} };

} // namespace

const QString LessonDescriptions::Introduction = QStringLiteral("هذا الدرس يدرب على");

QString LessonDescriptions::title(int lesson)
{
    // at() throws std::out_of_range for a lesson outside 1 to 14; there is no empty result for
    // other numbers as LessonCatalogue::sentences gives.
    return QString::fromUtf16(Lessons.at(lesson - 1).title);
}

QString LessonDescriptions::description(int lesson)
{
    const Lesson &entry = Lessons.at(lesson - 1);
    // The empty QString becomes the blank second line because join puts a separator between
    // neighbours: lesson 2 gives title, CR, CR, introduction, CR, letters, CR, practice.
    QStringList lines { QString::fromUtf16(entry.title), QString(), Introduction,
        QString::fromUtf16(entry.newLetters) };
    // practice is null only for lesson 1, so its description has four lines and every other
    // lesson's five.
    if (entry.practice)
        lines << QString::fromUtf16(entry.practice);
    return lines.join(QChar(13));
}
