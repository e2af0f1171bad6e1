// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "messagebox.h"

#include "alertaccessible.h"
#include "svgpicture.h"
#include "theme.h"
#include "twips.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <algorithm>

namespace {

const QSize DesignSize(twipsToPixels(7305), twipsToPixels(1875));
const QRect LabelGeometry = twipsRect(600, 360, 6375, 975);
const int ButtonHeight = 28;
// The widest a box may grow for a long line, leaving a margin on the 800 x 600 screen.
const int MaximumWidth = 760;

// The Arabic face that stands in for the designed one is wider, so each button grows about its
// designed centre until its caption fits.
QRect widenedButton(const QRect &designed, int width)
{
    QRect button(0, 0, width, ButtonHeight);
    button.moveCenter(designed.center());
    button.moveTop(designed.top() - 1);
    return button;
}

} // namespace

MessageBox::MessageBox(Buttons buttons, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("frm_msgbox"));
    setWindowTitle(QStringLiteral(" "));
    setModal(true);
    setLayoutDirection(Qt::RightToLeft);
    setFixedSize(DesignSize);
    AlertAccessible::mark(this);

    m_label = new QLabel(this);
    m_label->setObjectName(QStringLiteral("Label1"));
    m_label->setGeometry(LabelGeometry);
    m_label->setAlignment(Qt::AlignCenter);
    m_label->setWordWrap(true);
    m_label->setFont(Theme::font(Theme::Arial, 18, true));
    QPalette labelPalette = m_label->palette();
    labelPalette.setColor(QPalette::WindowText, Qt::black);
    m_label->setPalette(labelPalette);

    m_yes = createButton(QStringLiteral("cmdyes"), QStringLiteral("نعم"),
        widenedButton(twipsRect(3120, 1320, 495, 375), 44));
    m_no = createButton(QStringLiteral("cmdno"), QStringLiteral("لا"),
        widenedButton(twipsRect(3840, 1320, 495, 375), 44));
    m_ok = createButton(QStringLiteral("cmdok"), QStringLiteral("حسنا"),
        widenedButton(twipsRect(3360, 1320, 735, 375), 66));
    for (QPushButton *button : { m_yes, m_no, m_ok })
        m_designedButtons.insert(button, button->geometry());
    // Tab order: Yes, No, OK.
    setTabOrder(m_yes, m_no);
    setTabOrder(m_no, m_ok);

    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_yes, &QPushButton::clicked, this, [this] {
        m_yesPressed = true;
        accept();
    });
    connect(m_no, &QPushButton::clicked, this, &QDialog::accept);

    if (buttons == Buttons::YesNo) {
        m_no->show();
        m_yes->show();
    } else {
        m_ok->show();
    }
}

QPushButton *MessageBox::createButton(
    const QString &name, const QString &caption, const QRect &geometry)
{
    auto *button = new QPushButton(caption, this);
    button->setObjectName(name);
    button->hide();
    QFont font = Theme::font(Theme::ArabicTransparent, 15.75, true);
    button->setFont(font);
    button->setStyleSheet(Theme::messageBoxButtonStyle());
    // Whatever face stands in for the designed one, the caption fits with a margin each side.
    const int fitting
        = button->sizeHint().width() + 2 * QFontMetrics(font).horizontalAdvance(QLatin1Char(' '));
    QRect fitted = geometry;
    if (fitting > geometry.width()) {
        fitted.setWidth(fitting);
        fitted.moveCenter(geometry.center());
    }
    button->setGeometry(fitted);
    return button;
}

void MessageBox::setLines(const QStringList &lines)
{
    // The records' and the grades' texts break their own lines with CR LF; the label breaks at
    // LF.
    QString shown = lines.join(QLatin1Char('\n'));
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    shown.replace(QChar(13), QChar(10));
    m_label->setText(shown);
    setAccessibleName(shown);
    fitToPrompt();
}

void MessageBox::fitToPrompt()
{
    // Our stand-in face is wider than the designed one: a line that would no longer fit is given
    // a wider box, up to nearly the width of the screen, before it is wrapped. A prompt still too
    // long makes the box taller rather than being cut off.
    const QFontMetrics metrics(m_label->font());
    int widest = 0;
    for (const QString &line : m_label->text().split(QLatin1Char('\n')))
        widest = std::max(widest, metrics.horizontalAdvance(line) + 2 * metrics.averageCharWidth());
    const int extraWidth
        = std::clamp(widest - LabelGeometry.width(), 0, MaximumWidth - DesignSize.width());
    const QRect label = LabelGeometry.adjusted(0, 0, extraWidth, 0);
    const int needed = m_label->heightForWidth(label.width()) + 4;
    const int extraHeight = std::max(0, needed - label.height());

    setFixedSize(DesignSize.width() + extraWidth, DesignSize.height() + extraHeight);
    m_label->setGeometry(label.adjusted(0, 0, 0, extraHeight));
    for (QPushButton *button : { m_ok, m_yes, m_no }) {
        const QRect designed = m_designedButtons.value(button);
        button->move(designed.x() + extraWidth / 2, designed.y() + extraHeight);
    }
}

void MessageBox::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), Theme::Lavender);
    SvgPicture::paint(painter, QStringLiteral(":/assets/messagebox.svg"), rect());
}

void MessageBox::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    centreOnScreen();
    // The first visible button in tab order takes the focus.
    for (QPushButton *button : { m_yes, m_no, m_ok }) {
        if (button->isVisibleTo(this)) {
            button->setDefault(true);
            button->setFocus(Qt::OtherFocusReason);
            break;
        }
    }
}

void MessageBox::centreOnScreen()
{
    const QWidget *anchor = parentWidget() ? parentWidget()->window() : nullptr;
    const QRect area = anchor && anchor->isVisible()
        ? anchor->frameGeometry()
        : (screen() ? screen()->geometry() : QRect(0, 0, 800, 600));
    move(area.center() - rect().center());
}

void MessageBox::tell(const QStringList &lines)
{
    showAndWait(Buttons::Ok, lines);
}

bool MessageBox::ask(const QStringList &lines)
{
    return showAndWait(Buttons::YesNo, lines);
}

bool MessageBox::showAndWait(Buttons buttons, const QStringList &lines)
{
    QWidget *parent = QApplication::activeWindow();
    if (!parent) {
        for (QWidget *top : QApplication::topLevelWidgets()) {
            if (top->objectName() == QLatin1String("frm_back_ground") && top->isVisible())
                parent = top;
        }
    }
    MessageBox box(buttons, parent);
    box.setLines(lines);
    box.exec();
    return box.answeredYes();
}
