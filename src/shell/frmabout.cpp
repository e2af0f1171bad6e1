/*
 * Builds the about screen: a right-to-left rich-text label with the program's name, purpose and
 * the credits of the fonts and libraries it uses, drawn over the screen's background, and an image
 * hotspot that opens the main menu. Each time the screen becomes active the stage gives that
 * hotspot its hand cursor, so activate() relies on the constructor having already created m_exit.
 */
#include "frmabout.h"

#include "frm_main.h"
#include "imagehotspot.h"
#include "stage.h"
#include "twips.h"

#include <QLabel>

FrmAbout::FrmAbout(Stage &stage)
    : Screen(stage, QStringLiteral("FrmAbout"), QStringLiteral(":/assets/FrmAbout.svg"))
{
    auto *credits = new QLabel(this);
    credits->setObjectName(QStringLiteral("LblCredits"));
    // The label is placed in pixels, while the hotspot below is given in twips and converted by
    // twipsRect.
    credits->setGeometry(60, 112, 680, 386);
    credits->setLayoutDirection(Qt::RightToLeft);
    credits->setAlignment(Qt::AlignTop | Qt::AlignRight);
    credits->setWordWrap(true);
    credits->setTextFormat(Qt::RichText);
    credits->setText(creditsHtml());

    m_exit = new ImageHotspot(QStringLiteral("Image1"), twipsRect(9120, 7920, 2415, 615),
                              QStringLiteral("خروج"), this);
    // With the screen as context object, the connection is dropped when the screen is destroyed,
    // so the captured this is never used after it.
    connect(m_exit, &QAbstractButton::clicked, this, [this] {
        frm_main::open(this->stage());
    });
}

void FrmAbout::activate()
{
    stage().applyHandCursor(m_exit);
}

QString FrmAbout::creditsHtml()
{
    // %1 receives RAQIM_VERSION, which has to be a string literal for QStringLiteral to compile.
    return QStringLiteral(
            "<div dir='rtl' style='font-family: \"Simplified Arabic\"; color: #000050;'>"
            "<p style='font-size: 22pt; font-weight: bold; margin: 0;'>راقم "
            "<span style='font-size: 13pt; font-weight: normal;'>الإصدار %1</span></p>"
            "<p style='font-size: 14pt; margin-top: 4px;'>مدرّب الطباعة العربية باللمس: "
            "تعريف بلوحة المفاتيح والأصابع العشرة، أربعة عشر درسًا، اختبارات اجتياز، "
            "إملاء مسموع، لعبة الكلمات المتساقطة، وسجلات المتدربين.</p>"
            "<p style='font-size: 15pt; font-weight: bold; margin-bottom: 2px;'>الشكر والتراخيص</p>"
            "<table dir='rtl' cellspacing='0' cellpadding='2' style='font-size: 12pt;'>"
            "<tr><td>خطوط Noto العربية (النسخ، الكوفي، Sans)</td><td dir='ltr'>SIL Open Font License 1.1</td></tr>"
            "<tr><td>خط DejaVu Sans</td><td dir='ltr'>Bitstream Vera License (free)</td></tr>"
            "<tr><td>مكتبة Qt 6</td><td dir='ltr'>GNU LGPL v3</td></tr>"
            "<tr><td>مكتبة libsndfile</td><td dir='ltr'>GNU LGPL v2.1</td></tr>"
            "<tr><td>قاعدة بيانات SQLite</td><td dir='ltr'>Public domain</td></tr>"
            "<tr><td>محرّك النطق eSpeak NG</td><td dir='ltr'>GNU GPL v3</td></tr>"
            "</table>"
            "<p style='font-size: 12pt; margin-top: 8px;'>الرسوم والأصوات والنصوص من إعداد فريق راقم.</p>"
            "</div>")
            .arg(QStringLiteral(RAQIM_VERSION));
}
