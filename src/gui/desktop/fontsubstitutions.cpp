// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fontsubstitutions.h"

#include <QFont>
#include <QStringList>
#include <utility>
#include <vector>

namespace {

// Each design name and the fonts that stand in for it, the first one first.
const std::vector<std::pair<QString, QStringList>> &substitutions()
{
    static const std::vector<std::pair<QString, QStringList>> table = [] {
        const QString naskh = QStringLiteral("Noto Naskh Arabic");
        const QString sansArabic = QStringLiteral("Noto Sans Arabic");
        const QString kufi = QStringLiteral("Noto Kufi Arabic");
        const QString dejaVu = QStringLiteral("DejaVu Sans");
        return std::vector<std::pair<QString, QStringList>> {
            { QStringLiteral("Simplified Arabic"), { naskh, dejaVu } },
            { QStringLiteral("Arabic Transparent"), { sansArabic, dejaVu } },
            { QStringLiteral("Mudir MT"), { kufi, sansArabic } },
            // Latin designs fall back to an Arabic face for the Arabic letters they carry.
            { QStringLiteral("MS Sans Serif"), { dejaVu, sansArabic } },
            { QStringLiteral("Arial"), { dejaVu, sansArabic } },
        };
    }();
    return table;
}

} // namespace

void FontSubstitutions::install()
{
    for (const auto &[family, fonts] : substitutions())
        QFont::insertSubstitutions(family, fonts);
}

QString FontSubstitutions::face(const QString &family)
{
    for (const auto &[design, fonts] : substitutions()) {
        if (design == family)
            return fonts.first();
    }
    return family;
}
