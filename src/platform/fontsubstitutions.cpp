/*
 * Adds entries to Qt's font substitution table. A design font that is not installed is then drawn
 * with the first of its listed faces that is.
 */
#include "fontsubstitutions.h"

#include <QFont>
#include <QStringList>

void FontSubstitutions::install()
{
    const QString naskh = QStringLiteral("Noto Naskh Arabic");
    const QString sansArabic = QStringLiteral("Noto Sans Arabic");
    const QString kufi = QStringLiteral("Noto Kufi Arabic");
    const QString dejaVu = QStringLiteral("DejaVu Sans");

    // The Arabic design faces map to a Noto Arabic face, and DejaVu Sans or Noto Sans Arabic
    // stands behind it.
    QFont::insertSubstitutions(QStringLiteral("Simplified Arabic"), { naskh, dejaVu });
    QFont::insertSubstitutions(QStringLiteral("Arabic Transparent"), { sansArabic, dejaVu });
    QFont::insertSubstitutions(QStringLiteral("Mudir MT"), { kufi, sansArabic });
    // Latin designs fall back to an Arabic face for the Arabic letters they carry.
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"), { dejaVu, sansArabic });
    QFont::insertSubstitutions(QStringLiteral("Arial"), { dejaVu, sansArabic });
}
