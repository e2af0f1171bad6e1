// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "traineereportprintout.h"

#include "attemptschartmodule.h"
#include "confusionlist.h"
#include "keyerrorrates.h"
#include "keyheatmap.h"
#include "lessoncatalogue.h"
#include "lessondescriptions.h"
#include "lessonprogress.h"
#include "printedtext.h"
#include "theme.h"

#include <QAbstractTextDocumentLayout>
#include <QCoreApplication>
#include <QImage>
#include <QPainter>
#include <QTextDocument>
#include <QWidget>
#include <memory>

// Puts a trainee's report on two pages. The constructor builds the scores table, and layout() must
// run before painting, because it fixes the table's column widths at the same 0.62 of the body
// width that paintFirstPage places the table in. The first page stacks the title, the trainee, the
// counts, the table and the chart, which the charts module renders off the screen into a picture.
// The second page scales the screen's key map to the page and lays the confusion list's HTML out
// in a QTextDocument.
const QString TraineeReportPrintout::Title = QStringLiteral("تقرير المتدرّب");
const QString TraineeReportPrintout::ScoresHeading = QStringLiteral("نتائج اختبارات النجاح");
const QString TraineeReportPrintout::ChartHeading = QStringLiteral("السرعة والدقة في المحاولات");
const QString TraineeReportPrintout::NotTaken = QStringLiteral("لم يُختبر بعد");
const QString TraineeReportPrintout::Passed = QStringLiteral("ناجح");
const QString TraineeReportPrintout::NotPassed = QStringLiteral("لم ينجح بعد");
const QColor TraineeReportPrintout::PassedFill(0xC8, 0xF0, 0xC8);
const QColor TraineeReportPrintout::NotPassedFill(0xFF, 0xF4, 0xA8);

namespace {

constexpr qreal ChartHeight = 330;
// The chart's picture, in pixels to a pixel of the page's layout.
constexpr int ChartSharpness = 3;
// The page holds more of the most frequent confusions than the screen.
constexpr int PrintedConfusions = 18;

} // namespace

TraineeReportPrintout::TraineeReportPrintout(const TraineeReport &report)
    : m_report(report)
    , m_scores(scoresTable(report))
{
}

QString TraineeReportPrintout::title() const
{
    return Title + QStringLiteral(": ") + m_report.trainee;
}

PrintedTable TraineeReportPrintout::scoresTable(const TraineeReport &report)
{
    QVector<QStringList> rows;
    QVector<QVector<QColor>> colours;
    // Every lesson gets a row, even one never tested. The scores are indexed from zero, so lesson
    // 1 reads report.scores[0].
    for (int lesson = 1; lesson <= LessonCatalogue::LessonCount; ++lesson) {
        const std::optional<double> score = report.score(lesson);
        const bool passed = score && LessonProgress::passes(*score);
        // With no score, the score cell is empty and the verdict is NotTaken. With a score,
        // LessonProgress::passes alone decides between Passed and NotPassed.
        const QString verdict = !score ? NotTaken : passed ? Passed : NotPassed;
        const QString shown = score
            ? PrintedText::leftToRight(report.scores.at(lesson - 1) + QStringLiteral(" %"))
            : QString();
        rows.append({ LessonDescriptions::title(lesson), shown, verdict });
        const QColor fill = !score ? QColor() : passed ? PassedFill : NotPassedFill;
        // The lesson column is never filled. An invalid colour leaves an untested lesson's cells
        // plain, and the score and verdict cells share one fill.
        colours.append({ QColor(), fill, fill });
    }
    return PrintedTable(
        { QStringLiteral("الدرس"), QStringLiteral("النتيجة"), QStringLiteral("الحال") }, rows,
        colours);
}

int TraineeReportPrintout::layout(QPainter &painter, const QSizeF &body)
{
    // Returns 2 whatever the report holds: the second page is always printed, even with no
    // confusions kept.
    m_scores.layout(painter, body.width() * 0.62);
    return 2;
}

void TraineeReportPrintout::paintPage(QPainter &painter, int page, const QSizeF &body)
{
    if (page == 0)
        paintFirstPage(painter, body);
    else
        paintSecondPage(painter, body);
}

// Draws the heading in a band 28 high and returns the top of what follows, 4 below that band. For
// example, a heading at 100 returns 132.
qreal TraineeReportPrintout::paintHeading(
    QPainter &painter, qreal top, qreal width, const QString &text) const
{
    painter.setPen(Theme::Navy);
    painter.setFont(PrintedText::headingFont(17));
    PrintedText::draw(painter, QRectF(0, top, width, 28), text);
    return top + 32;
}

void TraineeReportPrintout::paintFirstPage(QPainter &painter, const QSizeF &body)
{
    painter.setPen(Theme::Navy);
    painter.setFont(PrintedText::headingFont(24));
    PrintedText::draw(painter, QRectF(0, 0, body.width(), 36), Title);
    painter.setFont(PrintedText::font(15));
    PrintedText::draw(painter, QRectF(0, 38, body.width(), 26),
        QStringLiteral("المتدرّب: ") + PrintedText::isolated(m_report.trainee));
    painter.setFont(PrintedText::font(13, false));
    PrintedText::draw(painter, QRectF(0, 64, body.width(), 22),
        QStringLiteral("المحاولات المحفوظة: %1  —  اختبارات النجاح المجتازة: %2 من %3")
            .arg(m_report.history.count)
            .arg(m_report.testsPassed())
            .arg(LessonCatalogue::LessonCount));

    qreal top = paintHeading(painter, 100, body.width(), ScoresHeading);
    // The table stands at the right, where the page begins.
    const qreal tableWidth = body.width() * 0.62;
    // Starting at body.width() - tableWidth puts the table flush with the right edge. paint()
    // returns the height it drew, so top moves below the last row.
    top += m_scores.paint(painter, QPointF(body.width() - tableWidth, top), 0, m_scores.rowCount());

    top = paintHeading(painter, top + 18, body.width(), ChartHeading);
    // The chart is ChartHeight tall unless less of the body is left. For example, with a body 1000
    // high and top at 800, the chart is 200 high.
    const QRectF place(0, top, body.width(), std::min(ChartHeight, body.height() - top));
    if (m_report.history.latest.isEmpty()) {
        painter.setPen(Theme::QuietInk);
        painter.setFont(PrintedText::font(14));
        PrintedText::draw(painter, place, QStringLiteral("لم تُحفظ أي محاولة بعد"), Qt::AlignCenter);
        return;
    }
    // The screen's own chart, laid out at the size it takes on the page and drawn there. It is
    // drawn into a picture of three times the page's resolution first: painted straight onto
    // the PDF's pages, the chart loses its legend.
    QWidget host;
    std::unique_ptr<AttemptsChart> chart(AttemptsChartModule::create(&host));
    // AttemptsChartModule::create gives nullptr when the charts module cannot be loaded; the page
    // then shows a message in the chart's place.
    if (!chart) {
        painter.setPen(Theme::QuietInk);
        painter.setFont(PrintedText::font(14));
        PrintedText::draw(
            painter, place, QStringLiteral("تعذّر رسم المخطط في هذه النسخة"), Qt::AlignCenter);
        return;
    }
    const QSize size = place.size().toSize();
    chart->widget()->resize(size);
    chart->setAttempts(AttemptsChartModule::points(m_report.history.latest));
    // The chart lays its legend and axes out when it is shown: it is shown, off the screen,
    // and its layout run before it is drawn.
    host.setAttribute(Qt::WA_DontShowOnScreen);
    host.resize(size);
    host.show();
    // Delivers the events that show() and resize() posted, so the chart's layout has run before
    // render().
    QCoreApplication::sendPostedEvents();
    // The picture has ChartSharpness times the pixels, with a matching device pixel ratio, so
    // render() still draws in layout units. A 700 × 330 place gives a 2100 × 990 picture, drawn
    // back into 700 × 330.
    QImage picture(size * ChartSharpness, QImage::Format_ARGB32_Premultiplied);
    picture.setDevicePixelRatio(ChartSharpness);
    picture.fill(Qt::transparent);
    // Only DrawChildren is passed, not DrawWindowBackground, so the transparent fill stays
    // wherever the chart draws nothing.
    chart->widget()->render(&picture, QPoint(), QRegion(), QWidget::DrawChildren);
    painter.drawImage(QRectF(place.topLeft(), QSizeF(size)), picture);
}

void TraineeReportPrintout::paintSecondPage(QPainter &painter, const QSizeF &body)
{
    qreal top = paintHeading(painter, 0, body.width(), KeyHeatMap::Heading);
    // The map as the screen draws it, grown to the page's width.
    const QSize map = KeyHeatMap::mapSize();
    // The map is drawn at its screen size, then scaled to fill the width. A map 500 wide on a body
    // 750 wide is scaled by 1.5, and its height grows by the same factor before the 24 gap.
    const qreal scale = body.width() / map.width();
    // save() and restore() keep the translation and scale from reaching the headings and the list
    // drawn after the map.
    painter.save();
    painter.translate(0, top);
    painter.scale(scale, scale);
    KeyHeatMap::paintMap(painter, KeyErrorRates(m_report.history.keys));
    painter.restore();
    top += map.height() * scale + 24;

    top = paintHeading(painter, top, body.width(), ConfusionList::Heading);
    // The list is the same HTML the screen's label shows, so its group titles and indents come out
    // alike. A zero margin and the body's width make it line up with the headings.
    QTextDocument list;
    QFont font = PrintedText::font(14);
    list.setDefaultFont(font);
    QTextOption option(Qt::AlignRight | Qt::AlignAbsolute);
    option.setTextDirection(Qt::RightToLeft);
    list.setDefaultTextOption(option);
    list.setDocumentMargin(0);
    list.setTextWidth(body.width());
    // Takes at most PrintedConfusions entries from the start of confusions(). No lines list is
    // asked for.
    list.setHtml(ConfusionList::html(m_report.history.keys.confusions().mid(0, PrintedConfusions)));
    painter.save();
    painter.translate(0, top);
    QAbstractTextDocumentLayout::PaintContext context;
    // Text without a colour of its own is drawn in navy; the group titles keep the grey set in
    // their HTML.
    context.palette.setColor(QPalette::Text, Theme::Navy);
    // The clip is relative to the translated origin and ends at the body's bottom, so a long list
    // is cut there rather than running off the page.
    context.clip = QRectF(0, 0, body.width(), body.height() - top);
    list.documentLayout()->draw(&painter, context);
    painter.restore();
}
