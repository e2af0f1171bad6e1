// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "spokenforms.h"

#include "letternames.h"

#include <QHash>
#include <QRegularExpression>
#include <QStringList>
#include <algorithm>

namespace {

// The program's own words as they are said; a word not here is read as written.
const QHash<QString, QString> &vowelledWords()
{
    // Built on the first call by the lambda and kept as a function-local static, so later calls
    // return the same hash without building it again.
    static const QHash<QString, QString> words = [] {
        const std::pair<const char *, const char *> table[] = {
            { "أحسنت", "أَحْسَنْتَ" },
            { "فاتتك", "فاتَتْكَ" },
            { "جيد", "جَيِّد" },
            { "لقد", "لَقَدْ" },
            { "حصلت", "حَصَلْتَ" },
            { "على", "عَلى" },
            { "نسبة", "نِسْبَة" },
            { "أقل", "أَقَلّ" },
            { "من", "مِنْ" },
            { "بالمئة", "بِالمِئَة" },
            { "تستطيع", "تَسْتَطيعُ" },
            { "الآن", "الآنَ" },
            { "الإنتقال", "الاِنْتِقالَ" },
            { "إلى", "إِلى" },
            { "المرحلة", "المَرْحَلَةِ" },
            { "التالية", "التّالِيَة" },
            { "حاول", "حاوِلْ" },
            { "مرة", "مَرَّةً" },
            { "أخرى", "أُخْرى" },
            { "التوجيه", "التَّوْجيهُ" },
            { "الصوتي", "الصَّوْتِيُّ" },
            { "مفعّل", "مُفَعَّل" },
            { "متوقف", "مُتَوَقِّف" },
            { "غير", "غَيْرُ" },
            { "متاح", "مُتاح" },
            { "تعمل", "تَعْمَلُ" },
            { "خدمة", "خِدْمَةُ" },
            { "النطق", "النُّطْق" },
            { "خنصر", "خِنْصَر" },
            { "بنصر", "بِنْصَر" },
            { "وسطى", "وُسْطى" },
            { "سبابة", "سَبّابَة" },
            { "إبهام", "إِبْهام" },
            { "اليد", "اليَدِ" },
            { "اليسرى", "اليُسْرى" },
            { "اليمنى", "اليُمْنى" },
            { "مفتاح", "مِفْتاح" },
            { "الإدخال", "الإِدْخال" },
            { "مسطرة", "مِسْطَرَة" },
            { "المسافة", "المَسافَة" },
            { "بدل", "بَدَل" },
        };
        // Keys are the words as shown, without marks, and values are the same words with their
        // marks. If a key were repeated, insert would keep the later entry.
        QHash<QString, QString> built;
        for (const auto &[shown, said] : table)
            built.insert(QString::fromUtf8(shown), QString::fromUtf8(said));
        return built;
    }();
    return words;
}

// A letter or its vowel marks: what a word is made of.
bool partOfWord(QChar c)
{
    // Marks count as part of a word, so a word that already carries vowel marks stays one run,
    // both for lookup and when it is spelled.
    return c.isLetter() || c.isMark();
}

// Whether c is neither part of a word, nor a digit, nor a space: a sign, which is named.
bool isSign(QChar c)
{
    // Arabic-Indic digits also pass isDigit, so they are not named. Punctuation such as '.', '-'
    // or '؟' is.
    return !partOfWord(c) && !c.isDigit() && !c.isSpace();
}

} // namespace

QString SpokenForms::sentence(const QString &text)
{
    // Each run of letters and marks is one word. The text between matches (spaces, digits, signs)
    // is copied unchanged. A word the table lacks stays as matched, because value() falls back to
    // its second argument.
    static const QRegularExpression word(QStringLiteral("[\\p{L}\\p{M}]+"));
    QString said;
    qsizetype from = 0;
    for (const QRegularExpressionMatch &match : word.globalMatch(text)) {
        said += text.mid(from, match.capturedStart() - from);
        said += vowelledWords().value(match.captured(), match.captured());
        from = match.capturedEnd();
    }
    // This adds the tail after the last match, or the whole text when nothing matched.
    return said + text.mid(from);
}

QString SpokenForms::spelled(const QString &text)
{
    QStringList names;
    // Each UTF-16 unit is named on its own. An empty text gives an empty string.
    for (const QChar c : text)
        names << LetterNames::spoken(QString(c));
    return names.join(QLatin1Char(' '));
}

QString SpokenForms::line(const QString &line)
{
    if (isLetterDrill(line)) {
        QStringList words;
        // Only the first occurrence of each word is kept, in order. "ب ت ب ت" is spelled as two
        // words, joined by pause().
        for (const QString &word : line.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            if (!words.contains(word))
                words << word;
        }
        QStringList said;
        for (const QString &word : std::as_const(words))
            said << spelled(word);
        return said.join(pause());
    }
    QString said;
    // Each sign's name is padded with spaces. simplified() then collapses the doubled spaces and
    // trims both ends, while letters, digits and spaces pass through as typed.
    for (const QChar c : line) {
        if (isSign(c))
            said += QLatin1Char(' ') + LetterNames::spoken(QString(c)) + QLatin1Char(' ');
        else
            said += c;
    }
    return said.simplified();
}

QString SpokenForms::word(const QString &word)
{
    constexpr int LongestSpelled = 2;
    // size() counts UTF-16 units, so a word of one or two units is spelled. A sign anywhere in the
    // word also sends the whole word to spelling.
    if (word.size() <= LongestSpelled || std::any_of(word.cbegin(), word.cend(), isSign))
        return spelled(word);
    return sentence(word);
}

bool SpokenForms::isLetterDrill(const QString &line)
{
    constexpr int LongestDrillWord = 3;
    const QStringList words = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (words.isEmpty())
        return false;
    const bool shortWords = std::all_of(words.cbegin(), words.cend(),
        [](const QString &word) { return word.size() <= LongestDrillWord; });
    QStringList distinct = words;
    distinct.removeDuplicates();
    // Four words of five letters with two distinct: 2*2 <= 4, so it is a drill. Three such words
    // with two distinct: 4 > 3, so it is not, unless every word has three letters or fewer.
    return shortWords || distinct.size() * 2 <= words.size();
}
