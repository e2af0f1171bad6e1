// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "productscreen.h"

#include "appstate.h"
#include "caseinsensitivepath.h"
#include "imagehotspot.h"
#include "screentitle.h"
#include "stage.h"
#include "theme.h"
#include "twips.h"

#include <QPushButton>
#include <QScrollBar>
#include <QTextBrowser>
#include <QUrl>

ProductScreen::ProductScreen(Stage &stage)
    : Screen(stage, ScreenId::Product, QStringLiteral(":/assets/product.svg"))
{
    // The page leaves the bottom strip free so that the drawn exit button stays visible.
    m_browser = new QTextBrowser(this);
    m_browser->setObjectName(QStringLiteral("WebBrowser1"));
    m_browser->setGeometry(twipsToPixels(120), twipsToPixels(120), 785, 512);
    m_browser->setOpenExternalLinks(false);
    m_browser->setFrameShape(QFrame::NoFrame);
    m_browser->setLayoutDirection(Qt::RightToLeft);
    // The page is read out under the screen's title, its scroll bar by what it does.
    m_browser->setAccessibleName(screenTitle(ScreenId::Product));
    m_browser->verticalScrollBar()->setAccessibleName(QStringLiteral("تمرير الصفحة"));
    m_browser->horizontalScrollBar()->setAccessibleName(QStringLiteral("تمرير الصفحة"));

    auto *close = new QPushButton(QStringLiteral("X"), this);
    close->setObjectName(QStringLiteral("Command1"));
    close->setGeometry(twipsRect(120, 120, 375, 375));
    close->setFont(Theme::font(Theme::MsSansSerif, 8.25, true));
    close->setStyleSheet(QStringLiteral("QPushButton { background: %1; color: black;"
                                        " border: 1px solid %2; }"
                                        "QPushButton:pressed { background: rgb(160,160,230); }")
                             .arg(Theme::css(Theme::Lilac), Theme::css(Theme::Navy)));
    close->raise();

    m_exit = new ImageHotspot(
        QStringLiteral("Image1"), twipsRect(9120, 7920, 2415, 615), QStringLiteral("خروج"), this);

    const auto backToMenu
        = [this] { this->stage().open(ScreenId::MainMenu, Stage::Opening::Instead); };
    connect(close, &QPushButton::clicked, this, backToMenu);
    connect(m_exit, &QAbstractButton::clicked, this, backToMenu);
    setExit(m_exit);

    showPage();
}

QString ProductScreen::pagePath(bool *exists)
{
    const AppState &state = appState();
    const CaseInsensitivePath::Result page = CaseInsensitivePath::resolve(
        state.mediaFolder + QStringLiteral("mirdex/index.htm"), state.appFolder);
    if (exists)
        *exists = page.exists;
    return page.path;
}

namespace {

// The path as the notice shows it: a path of any length is laid out whole, and one of a
// megabyte would hold the window for a minute and more. Its start and its end say where it was
// looked for.
QString shownPath(const QString &path)
{
    constexpr qsizetype Kept = 160;
    if (path.size() <= 2 * Kept + 1)
        return path;
    return path.left(Kept) + QStringLiteral(" … ") + path.right(Kept);
}

} // namespace

void ProductScreen::showPage()
{
    bool exists = false;
    const QString path = pagePath(&exists);
    if (exists) {
        m_browser->setSource(QUrl::fromLocalFile(path));
        return;
    }
    m_browser->setHtml(
        QStringLiteral(
            "<div dir='rtl' style='font-family: \"%1\"; text-align: center; color: %2;'>"
            "<p style='font-size: 22pt; font-weight: bold; margin-top: 120px;'>"
            "صفحة الإصدارات غير موجودة</p>"
            "<p style='font-size: 14pt;'>لم يُعثر على الملف:</p>"
            "<p dir='ltr' style='font-size: 12pt; font-family: \"DejaVu Sans\";'>%3</p>"
            "<p style='font-size: 14pt;'>تأكد من مجلد الوسائط المذكور في الملف main.ini.</p>"
            "</div>")
            .arg(Theme::SimplifiedArabic, Theme::Navy.name(), shownPath(path).toHtmlEscaped()));
}

void ProductScreen::activate()
{
    stage().applyHandCursor(m_exit);
}
