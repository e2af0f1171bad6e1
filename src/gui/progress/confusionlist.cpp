// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "confusionlist.h"

#include "bidi.h"
#include "confusiongroups.h"
#include "keycappainter.h"
#include "keyheatmap.h"
#include "theme.h"

#include <QResizeEvent>

// Shows a trainee's confusions as a rich-text label that fits its height. Grouping comes from
// ConfusionGroups. html() turns each group into a grey title followed by one indented line per
// confusion, and also collects the same lines as plain text. setStatistics() keeps the statistics
// and shows as many confusions as the label's height allows, and resizeEvent() refits them when
// that height changes.
const QString ConfusionList::NoConfusions = QStringLiteral("لا أخطاء محفوظة بعد");
const QString ConfusionList::NeighbouringKeysTitle = QStringLiteral("مفاتيح متجاورة");
const QString ConfusionList::OtherTitle = QStringLiteral("أخطاء أخرى");
const QString ConfusionList::Heading = QStringLiteral("الأخطاء الأكثر تكرارًا");

ConfusionList::ConfusionList(QWidget *parent)
    : QLabel(parent)
{
    setObjectName(QStringLiteral("LblConfusions"));
    // Assistive tools find the list by the heading drawn above it.
    setAccessibleDescription(Heading);
    QFont font = Theme::font(Theme::ArabicTransparent, 10.5, true);
    setFont(font);
    setLayoutDirection(Qt::RightToLeft);
    setAlignment(Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignTop);
    setTextFormat(Qt::RichText);
    setWordWrap(true);
    setStyleSheet(Theme::captionStyle());
    // Starting from empty statistics gives the label its placeholder text and accessible name
    // before any statistics are set.
    setStatistics(AttemptStatistics());
}

QString ConfusionList::keyName(QChar c)
{
    // Space, carriage return, backspace and tab get names of their own, since they have no visible
    // glyph.
    switch (c.unicode()) {
    case u' ':
        return KeyHeatMap::SpaceBarName;
    case 13:
        return QStringLiteral("الإدخال");
    case 8:
        return QStringLiteral("الحذف");
    case 9:
        return QStringLiteral("Tab");
    default:
        break;
    }
    // Other control characters and lone surrogates are shown as a code. For example, 0x7f gives
    // U+007F; toUpper() only affects the hex digits, since U+ is already upper case.
    if (c.category() == QChar::Other_Control || c.isSurrogate())
        return QStringLiteral("U+%1").arg(c.unicode(), 4, 16, QLatin1Char('0')).toUpper();
    return KeyCapPainter::capLabel(QString(c));
}

QString ConfusionList::familyTitle(const QString &letters)
{
    QStringList spaced;
    // Puts one space between letters, so a family "abc" is titled with "a b c".
    for (const QChar letter : letters)
        spaced << QString(letter);
    return QStringLiteral("حروف متشابهة: ") + spaced.join(QLatin1Char(' '));
}

QString ConfusionList::confusionLine(const AttemptStatistics::Count &confusion)
{
    // Isolating each key name keeps a name in the other direction from reordering the words around
    // it.
    return Bidi::isolated(keyName(confusion.typed)) + QStringLiteral(" بدل ")
        + Bidi::isolated(keyName(confusion.expected))
        + QStringLiteral(" (%1)").arg(confusion.count);
}

void ConfusionList::setStatistics(const AttemptStatistics &keys)
{
    m_statistics = keys;
    // As many of the most frequent as the panel holds with their groups' titles.
    for (int listed = Listed; listed > 0; --listed) {
        showConfusions(keys.confusions().mid(0, listed));
        if (heightForWidth(width()) <= height())
            return;
    }
}

void ConfusionList::resizeEvent(QResizeEvent *event)
{
    QLabel::resizeEvent(event);
    // Only a height change refits, since the height is what the fitting is tested against.
    if (event->size().height() != event->oldSize().height())
        setStatistics(m_statistics);
}

void ConfusionList::showConfusions(const QVector<AttemptStatistics::Count> &confusions)
{
    // The accessible name is the plain text of the same lines, one per line.
    setText(html(confusions, &m_lines));
    setAccessibleName(m_lines.join(QLatin1Char('\n')));
}

QString ConfusionList::html(const QVector<AttemptStatistics::Count> &confusions, QStringList *lines)
{
    QStringList shown;
    QString html;
    for (const ConfusionGroups::Group &group : ConfusionGroups::group(confusions)) {
        QString title;
        switch (group.kind) {
        case ConfusionGroups::Kind::Family:
            title = familyTitle(group.letters);
            break;
        case ConfusionGroups::Kind::NeighbouringKeys:
            title = NeighbouringKeysTitle;
            break;
        case ConfusionGroups::Kind::Other:
            title = OtherTitle;
            break;
        }
        shown << title;
        // A title paragraph is small and grey. The confusion lines after it have a 12px right
        // margin, which indents them under their title in right-to-left text.
        html += QStringLiteral("<p style=\"margin: 2px 0 0 0; line-height: 85%; color: %1;"
                               " font-size: 9pt;\">%2</p>")
                    .arg(Theme::QuietInk.name(), title.toHtmlEscaped());
        for (const AttemptStatistics::Count &confusion : group.confusions) {
            const QString line = confusionLine(confusion);
            shown << line;
            html += QStringLiteral("<p style=\"margin: 0 12px 0 0; line-height: 85%;\">%1</p>")
                        .arg(line.toHtmlEscaped());
        }
    }
    // When no group comes back, the placeholder replaces any title, and it is also what the
    // plain-text lines hold.
    if (shown.isEmpty()) {
        shown << NoConfusions;
        html = QStringLiteral("<p style=\"color: %1;\">%2</p>")
                   .arg(Theme::QuietInk.name(), NoConfusions);
    }
    if (lines)
        *lines = shown;
    return html;
}
