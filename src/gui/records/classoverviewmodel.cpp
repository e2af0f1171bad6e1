// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "classoverviewmodel.h"

#include "lessondescriptions.h"
#include "reportscreen.h"
#include "scoretext.h"

#include <cmath>

const QString ClassOverviewModel::SpaceBarName = QStringLiteral("المسافة");

namespace {

// Joins the parts of a cell's spoken and tooltip text.
const QString Separator = QStringLiteral("، ");
// What a cell shows when there is nothing to show yet.
const QString Nothing = QStringLiteral("—");

// A share from 0 to 1, rounded to a whole percent: 0.926 gives 92.6, lround makes 93, shown as
// "93٪".
QString percent(double share)
{
    return QString::number(int(std::lround(100 * share))) + QStringLiteral("٪");
}

} // namespace

ClassOverviewModel::ClassOverviewModel(QObject *parent)
    : QAbstractTableModel(parent)
{
}

// A reset, not a layout change, because the rows are all replaced. The current sort and filter are
// applied again, so m_shown always indexes the new m_rows.
void ClassOverviewModel::setRows(const QVector<ClassOverviewRow> &rows)
{
    beginResetModel();
    m_rows = rows;
    m_shown = ClassOverviewOrder::arrange(m_rows, orderColumn(m_column), m_order, m_filter);
    endResetModel();
}

void ClassOverviewModel::setFilter(const QString &filter)
{
    // The same filter again would only cost a layout change.
    if (filter == m_filter)
        return;
    m_filter = filter;
    arrange();
}

void ClassOverviewModel::sort(int column, Qt::SortOrder order)
{
    // A column outside the table leaves the order as it was; a column of -1 is ignored too.
    if (column < 0 || column >= ColumnCount)
        return;
    m_column = column;
    m_order = order;
    arrange();
}

void ClassOverviewModel::arrange()
{
    // The rows stay the same objects in a new order: the view keeps the one it was on.
    Q_EMIT layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    // Each persistent index is first turned into its place in m_rows, which survives the
    // rearranging. With m_shown [2, 0, 1], an index on row 0 records place 2; if the new m_shown
    // is [0, 2], it moves to row 1.
    const QModelIndexList before = persistentIndexList();
    QVector<int> places;
    places.reserve(before.size());
    for (const QModelIndex &index : before)
        places.append(m_shown.value(index.row(), -1));
    m_shown = ClassOverviewOrder::arrange(m_rows, orderColumn(m_column), m_order, m_filter);
    QModelIndexList after;
    after.reserve(before.size());
    for (int i = 0; i < before.size(); ++i) {
        // A row the new filter hides is not found, and its index becomes invalid.
        const int row = int(m_shown.indexOf(places.at(i)));
        after.append(row < 0 ? QModelIndex() : index(row, before.at(i).column()));
    }
    changePersistentIndexList(before, after);
    Q_EMIT layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

QString ClassOverviewModel::traineeAt(int row) const
{
    if (row < 0 || row >= m_shown.size())
        return {};
    // Shown rows reach m_rows through m_shown, so a filtered or sorted table still names the right
    // trainee.
    return m_rows.at(m_shown.at(row)).name;
}

QString ClassOverviewModel::columnTitle(int column)
{
    switch (column) {
    case Name:
        return QStringLiteral("المتدرّب");
    case Lesson:
        return QStringLiteral("الدرس");
    case BestScores:
        return QStringLiteral("أفضل نتائج اختبارات النجاح");
    case Speed:
        return QStringLiteral("السرعة");
    case Accuracy:
        return QStringLiteral("الدقة");
    case Trend:
        return QStringLiteral("آخر المحاولات");
    case ThisWeek:
        return QStringLiteral("هذا الأسبوع");
    case WeakestKeys:
        return QStringLiteral("المفاتيح الأضعف");
    }
    return {};
}

QString ClassOverviewModel::headingTitle(int column)
{
    switch (column) {
    case Trend:
        // Only these three titles are split; every other heading is the title of columnTitle.
        return QStringLiteral("آخر\nالمحاولات");
    case ThisWeek:
        return QStringLiteral("هذا\nالأسبوع");
    case WeakestKeys:
        return QStringLiteral("المفاتيح\nالأضعف");
    default:
        return columnTitle(column);
    }
}

// Name, and any number that is not a column, sort by name.
ClassOverviewOrder::Column ClassOverviewModel::orderColumn(int column)
{
    using Order = ClassOverviewOrder::Column;
    switch (column) {
    case Lesson:
        return Order::Lesson;
    case BestScores:
        return Order::BestScores;
    case Speed:
        return Order::Speed;
    case Accuracy:
        return Order::Accuracy;
    case Trend:
        return Order::Trend;
    case ThisWeek:
        return Order::ThisWeek;
    case WeakestKeys:
        return Order::WeakestKeys;
    default:
        return Order::Name;
    }
}

QString ClassOverviewModel::keyName(QChar key)
{
    // A space has no mark of its own, so it is named in words.
    return key == QLatin1Char(' ') ? SpaceBarName : QString(key);
}

int ClassOverviewModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_shown.size());
}

int ClassOverviewModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

// BestScores and Trend give no text: their cells are drawn from ScoresRole and TrendRole.
QString ClassOverviewModel::text(const ClassOverviewRow &row, int column) const
{
    switch (column) {
    case Name:
        return row.name;
    case Lesson:
        return QString::number(row.lesson);
    case Speed:
        return row.latestSpeed ? QString::number(*row.latestSpeed) : Nothing;
    case Accuracy:
        return row.latestAccuracy ? percent(*row.latestAccuracy) : Nothing;
    case ThisWeek:
        return QString::number(row.attemptsThisWeek);
    case WeakestKeys: {
        QStringList keys;
        for (const QChar key : row.weakestKeys)
            keys << keyName(key);
        return keys.isEmpty() ? Nothing : keys.join(QLatin1Char(' '));
    }
    default:
        return {};
    }
}

// What a screen reader says for a cell, where the drawn cells have words for their numbers.
// BestScores gives the count passed out of LessonCount, then each lesson's title with its score or
// ReportScreen::NoGrade. Trend gives its first and last speed: [20, 25, 31] reads as from 20 to
// 31.
QString ClassOverviewModel::spokenText(const ClassOverviewRow &row, int column) const
{
    const QString none = QStringLiteral("لا شيء بعد");
    switch (column) {
    case BestScores: {
        QStringList scores
            = { QStringLiteral("نجح في %1 من %2").arg(row.passedTests()).arg(row.LessonCount) };
        for (int lesson = 1; lesson <= ClassOverviewRow::LessonCount; ++lesson) {
            const std::optional<double> &score = row.bestScores[size_t(lesson - 1)];
            scores << LessonDescriptions::title(lesson) + QLatin1Char(' ')
                    + (score ? ScoreText::fromNumber(*score) + QStringLiteral(" %")
                             : ReportScreen::NoGrade);
        }
        return scores.join(Separator);
    }
    case Trend:
        if (row.trend.isEmpty())
            return none;
        return QStringLiteral("من %1 إلى %2 حرفًا في الدقيقة")
            .arg(row.trend.constFirst())
            .arg(row.trend.constLast());
    case Speed:
        return row.latestSpeed ? text(row, column) + QStringLiteral(" حرفًا في الدقيقة") : none;
    case Accuracy:
        return row.latestAccuracy ? text(row, column) : none;
    case WeakestKeys:
        return row.weakestKeys.isEmpty() ? none : text(row, column);
    default:
        return text(row, column);
    }
}

QVariant ClassOverviewModel::data(const QModelIndex &index, int role) const
{
    // A row beyond m_shown gives nothing, not a read past its end.
    if (!index.isValid() || index.row() >= m_shown.size())
        return {};
    const ClassOverviewRow &row = m_rows.at(m_shown.at(index.row()));
    const int column = index.column();
    switch (role) {
    case Qt::DisplayRole:
        return text(row, column);
    case Qt::AccessibleTextRole:
        // Name first, so the reader hears whose cell it is before the value.
        return row.name + Separator + columnTitle(column) + Separator + spokenText(row, column);
    case Qt::ToolTipRole:
        // The tooltip is only for the two cells drawn without words.
        return column == BestScores || column == Trend ? spokenText(row, column) : QVariant();
    case Qt::TextAlignmentRole:
        // AlignAbsolute keeps the names to the right whatever the layout direction.
        return column == Name ? QVariant(Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignVCenter)
                              : QVariant(Qt::AlignCenter);
    case ScoresRole: {
        QVariantList scores;
        for (const std::optional<double> &score : row.bestScores)
            scores << (score ? QVariant(*score) : QVariant());
        return scores;
    }
    case TrendRole: {
        QVariantList speeds;
        for (const int speed : row.trend)
            speeds << speed;
        return speeds;
    }
    default:
        return {};
    }
}

QVariant ClassOverviewModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Rows have no headings.
    if (orientation != Qt::Horizontal)
        return {};
    if (role == Qt::DisplayRole)
        return headingTitle(section);
    if (role == Qt::AccessibleTextRole)
        return columnTitle(section);
    if (role == Qt::TextAlignmentRole)
        return QVariant(Qt::AlignCenter);
    return {};
}
