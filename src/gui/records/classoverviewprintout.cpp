// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "classoverviewprintout.h"

#include "bidi.h"
#include "classoverview.h"
#include "classoverviewmodel.h"
#include "lessonprogress.h"
#include "pageframe.h"
#include "recordslocation.h"
#include "tableprintout.h"
#include "traineedatabase.h"

#include <cmath>

const QString ClassOverviewPrintout::Title = QStringLiteral("نظرة على الصف");

// With no class the plain title; else "title: class", the name isolated so that a name in another
// script does not reorder the colon around it.
QString ClassOverviewPrintout::titleOf(const QString &className)
{
    return className.isEmpty() ? Title
                               : QStringLiteral("%1: %2").arg(Title, Bidi::isolated(className));
}

namespace {

// Pale on paper, where the screen's navy cells would take a cartridge of ink.
constexpr QColor PassedTint { 0xD6, 0xF2, 0xDC };
constexpr QColor FailedTint { 0xFF, 0xF0, 0xB8 };

using Column = ClassOverviewModel::ColumnIndex;

// The columns before the scores and after them, in reading order.
constexpr Column Leading[] = { Column::Name, Column::Lesson };
// The lessons' score columns go between Leading and Trailing, one per lesson.
constexpr Column Trailing[]
    = { Column::Speed, Column::Accuracy, Column::Trend, Column::ThisWeek, Column::WeakestKeys };

// [20, 25, 31] prints as from 20 to 31; no attempts print a dash.
QString trendText(const QVariantList &speeds)
{
    if (speeds.isEmpty())
        return QStringLiteral("—");
    return QStringLiteral("من %1 إلى %2")
        .arg(speeds.constFirst().toInt())
        .arg(speeds.constLast().toInt());
}

} // namespace

// Builds the titles, then, for each row in the model's shown order, its cells with a tint beside
// each; an invalid QColor marks a cell without a tint. The titles are the two leading ones, the
// lessons' numbers from 1 to LessonCount, then the five trailing ones.
PrintedTable ClassOverviewPrintout::table(const ClassOverviewModel &model)
{
    QStringList titles;
    for (const Column column : Leading)
        titles << ClassOverviewModel::columnTitle(column);
    for (int lesson = 1; lesson <= ClassOverviewRow::LessonCount; ++lesson)
        titles << QString::number(lesson);
    for (const Column column : Trailing)
        titles << ClassOverviewModel::columnTitle(column);

    QVector<QStringList> rows;
    QVector<QVector<QColor>> colours;
    for (int row = 0; row < model.rowCount(); ++row) {
        QStringList cells;
        QVector<QColor> tints;
        const auto text = [&](Column column) {
            return model.data(model.index(row, column), Qt::DisplayRole).toString();
        };
        for (const Column column : Leading) {
            cells << text(column);
            tints << QColor();
        }
        const QVariantList scores
            = model.data(model.index(row, Column::BestScores), ClassOverviewModel::ScoresRole)
                  .toList();
        for (const QVariant &score : scores) {
            // A test not completed prints as a blank, untinted cell.
            if (score.isNull()) {
                cells << QString();
                tints << QColor();
                continue;
            }
            const double value = score.toDouble();
            // Cut down, not rounded: 89.7 prints as 89, while the tint is chosen from the full
            // 89.7.
            cells << QString::number(int(std::floor(value)));
            tints << (LessonProgress::passes(value) ? PassedTint : FailedTint);
        }
        for (const Column column : Trailing) {
            cells << (column == Column::Trend
                    ? trendText(model.data(model.index(row, column), ClassOverviewModel::TrendRole)
                                    .toList())
                    : text(column));
            tints << QColor();
        }
        rows << cells;
        colours << tints;
    }
    return PrintedTable(titles, rows, colours);
}

// Opens the records only for reading. A missing database leaves no rows, and the outcome stays
// NoSuchClass. With a class name, only that class is read, else the whole records are.
PdfFile::Result ClassOverviewPrintout::writePdf(const RecordsLocation &records, const QString &path,
    const std::optional<QString> &className, const QDateTime &now)
{
    TraineeDatabase trainees(records);
    trainees.setReadOnlyUse();
    QVector<ClassOverviewRow> rows;
    ClassOverview::Outcome outcome = ClassOverview::Outcome::NoSuchClass;
    if (trainees.exists()) {
        if (!trainees.openTraineeTable())
            return PdfFile::refused(trainees.failureMessage(), trainees.englishFailure());
        ClassOverview overview(trainees);
        outcome = className ? overview.readClass(*className, now, &rows)
                            : (overview.read(now, &rows) ? ClassOverview::Outcome::Done
                                                         : ClassOverview::Outcome::Failed);
        if (outcome == ClassOverview::Outcome::Failed)
            return PdfFile::refused(trainees.failureMessage(), trainees.englishFailure());
    }
    const QString location = PageFrame::locationOf(records);
    // A class that does not exist is told apart from one that exists with nobody in it.
    if (className && outcome == ClassOverview::Outcome::NoSuchClass) {
        return PdfFile::refused(QStringLiteral("لا صف بهذا الاسم في السجلات: %1").arg(*className),
            QStringLiteral("no class named %1 in the records (%2)").arg(*className, location));
    }
    // With no database, a named class has already been refused as not found; only an unnamed
    // overview reaches the plain "no trainees" refusal.
    if (rows.isEmpty() && className) {
        return PdfFile::refused(QStringLiteral("لا متدرّبين في الصف %1 بعد").arg(*className),
            QStringLiteral("no trainees in the class %1 (%2)").arg(*className, location));
    }
    if (rows.isEmpty()) {
        return PdfFile::refused(QStringLiteral("لا متدرّبين في السجلات بعد"),
            QStringLiteral("no trainees in the records (%1)").arg(location));
    }
    // A fresh model sorts by name, ascending, with no filter, so the printout follows that order.
    ClassOverviewModel model;
    model.setRows(rows);
    TablePrintout printout(Title, table(model), QPageLayout::Landscape);
    // The page frame shows where the records are and the local day of now.
    return PdfFile::write(printout, PageFrame(location, now.toLocalTime().date()), path);
}
