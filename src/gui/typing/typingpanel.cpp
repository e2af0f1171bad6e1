// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "typingpanel.h"

#include "arabickeyboardview.h"
#include "echobox.h"
#include "fingernames.h"
#include "keypicture.h"
#include "keytable.h"
#include "labelfit.h"
#include "livelabel.h"
#include "shapemark.h"
#include "struckkeymark.h"
#include "svgimage.h"
#include "theme.h"
#include "twips.h"
#include "typingbox.h"
#include "typingguidance.h"
#include "visiblemarks.h"

#include <QLabel>
#include <algorithm>

namespace {

// Unpacks a layout rectangle given in twips into twipsRect's four arguments. Keys and dots call
// twipsRect directly, because they build their rectangles from other parts.
QRect toPixels(const QRect &twips)
{
    return twipsRect(twips.x(), twips.y(), twips.width(), twips.height());
}

} // namespace

const QString TypingPanel::HelpText = QStringLiteral(
    "عندما لا تستطيع معرفة الحرف المراد طباعته ، أنظر إلى لوحة المفاتيح ولاحظ الحرف الذي "
    "يظهر باللون الأحمر ، فهو الحرف الذي يراد طباعته ، وتأكد إن كان مع هذا الحرف كبسة Shift ");
const QString TypingPanel::NextLetterPrompt = QStringLiteral("انتبه  : الحرف التالي هو ");
const QString TypingPanel::LineDescription = QStringLiteral("السطر المطلوب كتابته");
const QString TypingPanel::TypedDescription = QStringLiteral("ما كتبته");
const QString TypingPanel::NextLetterDescription = QStringLiteral("الحرف التالي");
const QString TypingPanel::NextKeyHint = QStringLiteral("الحرف التالي: %1، بإصبع %2");

// The order of construction matters. The frame comes before the word row, which is centred in it.
// The keyboard and the hands come before the marks that become their children and are placed
// against their positions. m_counterFont is read right after the errors number is set up. Focus is
// given last.
TypingPanel::TypingPanel(QWidget *screen, const TypingLayout &layout, const QFont &wordFont)
    : QObject(screen)
    , m_screen(screen)
    , m_layout(layout)
{
    // With an empty frame rectangle m_line stays null, so word centring and the line's accessible
    // name are skipped for that screen.
    if (!layout.wordRowFrame.isEmpty()) {
        auto *frame = new QLabel(screen);
        frame->setObjectName(QStringLiteral("Label1"));
        frame->setGeometry(toPixels(layout.wordRowFrame));
        frame->setFrameShape(QFrame::Box);
        frame->setStyleSheet(
            QStringLiteral("QLabel { border: 1px solid %1; }").arg(Theme::css(Theme::FrameBlue)));
        m_line = frame;
    }
    // The words stay clear of the frame's left border.
    const int wordsLeftLimit = layout.wordRowFrame.isEmpty() ? 0 : layout.wordRowFrame.left() + 30;
    m_wordRow = std::make_unique<WordRow>(screen, layout.wordAnchor, wordFont, wordsLeftLimit);
    if (m_line)
        m_wordRow->centreIn(m_line->y(), m_line->height());
    m_echo = new EchoBox(toPixels(layout.echo), screen);
    m_typingBox = new TypingBox(toPixels(layout.typingBox), screen);
    m_echo->setAccessibleDescription(TypedDescription);
    // Both name and description start as TypedDescription. show() later replaces the name with the
    // typed text, so the description still says what the box is.
    m_echo->setAccessibleName(TypedDescription);
    if (m_line)
        m_line->setAccessibleDescription(LineDescription);

    m_keyboard = new ArabicKeyboardView(layout.keyOffset, screen);
    auto *hands = new SvgImage(QStringLiteral("ImgHands"), QStringLiteral(":/assets/hands.svg"),
        toPixels(layout.hands), screen);
    hands->setAttribute(Qt::WA_TransparentForMouseEvents);
    hands->setAccessibleName(QStringLiteral("اليدان"));
    // The lit keys and the space-bar mark belong to the drawn keyboard, the fingertip dots to the
    // hands: a change of theirs then walks their few siblings there, not the whole screen's.
    const QPoint keyboardOrigin = m_keyboard->pos();
    for (const KeyDefinition &key : KeyTable::keys()) {
        const QRect design = key.twips;
        // One picture per table entry, in table order. show() lights each one by testing its
        // keyIndex() in the guidance's key set.
        m_keyPictures.append(new KeyPicture(key,
            twipsRect(design.x(), design.y(), design.width(), design.height())
                .translated(-keyboardOrigin),
            m_keyboard));
    }
    m_struckKey = new StruckKeyMark(m_keyboard);
    m_spaceBarMark = new ShapeMark(QStringLiteral("Shape2"), ShapeMark::Form::Rectangle,
        toPixels(layout.spaceBarMark).translated(-keyboardOrigin), Theme::DarkRed, Qt::black,
        m_keyboard);
    m_spaceBarMark->setAccessibleName(QStringLiteral("مسطرة المسافات"));
    // Dots are numbered from 1 in both their names and finger names, to match guidance.fingerDot
    // in show(), where a value of 0 lights no dot.
    for (int i = 0; i < int(layout.fingerDots.size()); ++i) {
        const QPoint dot = layout.fingerDots.at(size_t(i));
        m_fingerDots.append(
            new ShapeMark(QStringLiteral("ShpHand%1").arg(i + 1), ShapeMark::Form::Circle,
                twipsRect(dot.x(), dot.y(), 255, 255).translated(-hands->pos()), Theme::DarkRed,
                Theme::DarkRed, hands));
        m_fingerDots.last()->setAccessibleName(FingerNames::arabic(i + 1));
    }

    // Captions use the Arabic family at 20.25 points, and numbers use the Latin family at 18; all
    // are bold through setUpCaption.
    const QString arabic = Theme::ArabicTransparent;
    const QString latin = Theme::MsSansSerif;
    QLabel *lblns = caption(QStringLiteral("LblNS"), QStringLiteral("عدد الجمل"),
        layout.sentencesCaption, arabic, 20.25, Qt::white);
    m_sentences = caption(QStringLiteral("LblNumberSentence"), QStringLiteral("0"),
        layout.sentencesValue, latin, 18, Qt::white);
    QLabel *lblswpm = caption(QStringLiteral("LblSWPM"), QStringLiteral("السرعة بالكلمة لكل دقيقة"),
        layout.wordSpeedCaption, arabic, 20.25, Qt::white);
    m_wordSpeed = caption(QStringLiteral("LblSpeedWordPerMin"), QStringLiteral("0"),
        layout.wordSpeedValue, latin, 18, Qt::white);
    QLabel *lble = caption(QStringLiteral("LblE"), QStringLiteral("الأخطاء"), layout.errorsCaption,
        arabic, 20.25, Qt::white);
    m_errors = caption(
        QStringLiteral("LblErrors"), QStringLiteral("0"), layout.errorsValue, latin, 18, Qt::white);
    // Kept from a number label as just set up: setNumber restores this font before each new value,
    // so a number shrunk earlier regains its designed size.
    m_counterFont = m_errors->font();
    QLabel *lblslpn = caption(QStringLiteral("LblSLPN"), QStringLiteral("السرعة بالحرف لكل دقيقة"),
        layout.letterSpeedCaption, arabic, 20.25, Qt::white);
    m_letterSpeed = caption(QStringLiteral("LblSpeedLetterPerMin"), QStringLiteral("0"),
        layout.letterSpeedValue, latin, 18, Qt::white);

    // Assistive tools read each number by the caption it stands under.
    m_sentences->setAccessibleDescription(lblns->text());
    m_wordSpeed->setAccessibleDescription(lblswpm->text());
    m_errors->setAccessibleDescription(lble->text());
    m_letterSpeed->setAccessibleDescription(lblslpn->text());

    // Right column: sentences then errors. Left column: word speed then letter speed. This is the
    // top-first order that layOutCounters pairs with its numbers.
    layOutCounters({ lblns, lble }, { lblswpm, lblslpn });

    // The help is placed at its corner, then given the full rectangle, word wrap and centring, and
    // only then shrunk to that rectangle's size.
    m_help
        = caption(QStringLiteral("Label4"), HelpText, layout.help.topLeft(), arabic, 18, Qt::white);
    m_help->setGeometry(toPixels(layout.help));
    m_help->setWordWrap(true);
    m_help->setAlignment(Qt::AlignCenter);
    LabelFit::shrinkToFit(m_help, m_help->size());

    m_clock = caption(QStringLiteral("LblTime"), QStringLiteral("00:00"), layout.clock.topLeft(),
        latin, 24, Qt::black);
    m_clock->setGeometry(toPixels(layout.clock));
    m_clock->setAlignment(Qt::AlignCenter);
    LabelFit::shrinkToFit(m_clock, m_clock->size(), 0.5);

    QLabel *prompt = caption(QStringLiteral("Label2"), NextLetterPrompt, layout.nextLetterCaption,
        arabic, 18, QColor(255, 255, 0));
    // The prompt and the next letter share one strip: both fit its height, dots and all.
    const int stripHeight = twipsToPixels(layout.nextLetter.height()) + 6;
    // The prompt is fitted to its allowed width and the strip height, then adjustSize trims its
    // box to the fitted text.
    LabelFit::shrinkToFit(prompt, QSize(twipsToPixels(layout.nextLetterCaptionRoom), stripHeight));
    prompt->adjustSize();
    m_nextLetter = new LiveLabel(m_screen);
    setUpCaption(m_nextLetter, QStringLiteral("Label3"), QStringLiteral("letter"),
        layout.nextLetter.topLeft(), arabic, 18, QColor(0, 255, 0));
    m_nextLetter->setGeometry(toPixels(layout.nextLetter));
    m_nextLetter->setAlignment(Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignVCenter);
    // The font is fitted while this longer caption is set, so the size chosen keeps it inside the
    // label's width and the strip; the placeholder is put back afterwards.
    m_nextLetter->setText(QStringLiteral("مفتاح الإدخال"));
    LabelFit::shrinkToFit(m_nextLetter, QSize(m_nextLetter->width(), stripHeight));
    // shrinkToFit is given the strip height but the label keeps its layout height until this
    // resize, so it matches the prompt's strip.
    m_nextLetter->resize(m_nextLetter->width(), stripHeight);
    m_nextLetter->setText(QStringLiteral("letter"));
    m_nextLetter->setAccessibleDescription(NextLetterDescription);

    // Keys reach the hidden typing box from the start, without a click.
    m_typingBox->setFocus();
}

TypingPanel::~TypingPanel() = default;

// Numbers keep their top-left corner and take the well's size. The captions are then placed
// against the numbers' new geometry, so the wells must be set first.
void TypingPanel::layOutCounters(
    const QList<QLabel *> &rightColumn, const QList<QLabel *> &leftColumn)
{
    // Each number stands in the middle of its well.
    const QSize well(
        twipsToPixels(m_layout.counterWell.width()), twipsToPixels(m_layout.counterWell.height()));
    for (QLabel *number : { m_sentences, m_wordSpeed, m_errors, m_letterSpeed }) {
        number->setGeometry(QRect(number->pos(), well));
        number->setAlignment(Qt::AlignCenter);
    }
    // Each caption fills the room between its number and its column's edge (the panel's, or
    // the line between the columns), level with the number, and all four share one size: the
    // largest at which the longest still fits.
    const int gap = 4;
    const int rowHeight = 48;
    const auto cell = [&](QLabel *caption, const QLabel *number, int rightTwips) {
        // Given a number at x 190 in a 55-pixel well, geometry().right() is 244 and the caption
        // starts at 249. If the edge converts to 776 pixels, the caption ends at 772 and is 523
        // wide.
        const int left = number->geometry().right() + 1 + gap;
        const int right = twipsToPixels(rightTwips) - gap;
        // The row is 48 pixels high, centred on the number: its top is the number's centre y minus
        // 24, plus 1.
        return QRect(
            left, number->geometry().center().y() - rowHeight / 2 + 1, right - left, rowHeight);
    };
    const QList<QPair<QLabel *, QRect>> captions {
        { rightColumn.at(0), cell(rightColumn.at(0), m_sentences, m_layout.countersRight) },
        { rightColumn.at(1), cell(rightColumn.at(1), m_errors, m_layout.countersRight) },
        { leftColumn.at(0), cell(leftColumn.at(0), m_wordSpeed, m_layout.countersDivider) },
        { leftColumn.at(1), cell(leftColumn.at(1), m_letterSpeed, m_layout.countersDivider) },
    };
    // All four captions start at 20.25 points. Each is shrunk to its own room and the smallest
    // result is kept, so the caption that needs most room sets the one shared size.
    qreal pointSize = rightColumn.at(0)->font().pointSizeF();
    for (const auto &[caption, room] : captions) {
        LabelFit::shrinkToFit(caption, room.size());
        pointSize = std::min(pointSize, caption->font().pointSizeF());
    }
    // A second pass applies the shared size, so that no caption keeps the larger size it could
    // have had on its own.
    for (const auto &[caption, room] : captions) {
        QFont font = caption->font();
        font.setPointSizeF(pointSize);
        caption->setFont(font);
        caption->setGeometry(room);
        caption->setAlignment(Qt::AlignCenter);
    }
}

QLabel *TypingPanel::caption(const QString &name, const QString &text, const QPoint &twips,
    const QString &family, qreal pointSize, const QColor &colour)
{
    // Parented to the screen, which owns and deletes the label.
    auto *label = new QLabel(m_screen);
    setUpCaption(label, name, text, twips, family, pointSize, colour);
    return label;
}

// Static, so it works on any label given, including the LiveLabel for the next letter, which is
// created outside caption().
void TypingPanel::setUpCaption(QLabel *label, const QString &name, const QString &text,
    const QPoint &twips, const QString &family, qreal pointSize, const QColor &colour)
{
    label->setText(text);
    label->setObjectName(name);
    QFont font(family);
    font.setPointSizeF(pointSize);
    font.setBold(true);
    label->setFont(font);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
    // Right to left, so the Arabic captions lay out from the right.
    label->setLayoutDirection(Qt::RightToLeft);
    // Clicks pass through to the widgets below.
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    // Sized to its text before moving, so the label starts at its natural size. Callers that need
    // a fixed box set its geometry afterwards.
    label->adjustSize();
    label->move(twipsToPixels(twips.x()), twipsToPixels(twips.y()));
}

// The offset is added in twips before converting, so each position is rounded once. The keyboard's
// pixel position is then subtracted, because the pictures are its children.
void TypingPanel::moveKeyPictures(const QPoint &offsetTwips)
{
    for (KeyPicture *picture : std::as_const(m_keyPictures)) {
        const QRect design = KeyTable::key(picture->keyIndex()).twips;
        picture->move(QPoint(twipsToPixels(design.x() + offsetTwips.x()),
                          twipsToPixels(design.y() + offsetTwips.y()))
            - m_keyboard->pos());
    }
}

// The struck-key mark is not prepared here: strike() prepares it whenever it moves to another key
// or geometry.
void TypingPanel::preparePictures()
{
    for (KeyPicture *picture : std::as_const(m_keyPictures))
        picture->prepare();
    m_spaceBarMark->prepare();
    for (ShapeMark *dot : std::as_const(m_fingerDots))
        dot->prepare();
}

// The text doubles as the accessible name, so assistive tools read the notice rather than the
// help.
void TypingPanel::showNotice(const QString &text)
{
    m_help->setText(text);
    m_help->setAccessibleName(text);
    // A path may be long: the notice is set smaller rather than cut.
    LabelFit::shrinkToFit(m_help, m_help->size(), 0.4);
}

// A mark is struck only for a picture whose index equals the character's key and that is not lit
// itself. A lit key struck without its Shift therefore shows nothing.
void TypingPanel::showStruck(QChar character)
{
    // Only beside a key lit: a test that lights no key shows none struck either.
    const bool anyLit = std::any_of(m_keyPictures.cbegin(), m_keyPictures.cend(),
        [](const KeyPicture *picture) { return picture->isLit(); });
    if (!anyLit)
        return;
    // Every picture is compared with this index. If no picture carries it, the loop strikes
    // nothing.
    const int index = KeyTable::keyIndexFor(character);
    for (const KeyPicture *picture : std::as_const(m_keyPictures)) {
        if (picture->keyIndex() == index && !picture->isLit())
            m_struckKey->strike(index, picture->geometry());
    }
}

// When no line is given, the accessible name falls back to the words joined by single spaces.
void TypingPanel::showLine(const QStringList &words, const QString &line)
{
    m_wordRow->showLine(words);
    if (m_line)
        m_line->setAccessibleName(line.isEmpty() ? words.join(QLatin1Char(' ')) : line);
}

void TypingPanel::show(const TypingGuidance &guidance)
{
    for (KeyPicture *picture : std::as_const(m_keyPictures))
        picture->setLit(guidance.keyboard.keys.test(size_t(picture->keyIndex())));
    m_spaceBarMark->setLit(guidance.keyboard.spaceBar);
    for (int i = 0; i < m_fingerDots.size(); ++i)
        m_fingerDots.at(i)->setLit(guidance.fingerDot == i + 1);

    // Called on every guidance, even when unchanged. LiveLabel redraws only where its old and new
    // text differ.
    m_nextLetter->showText(VisibleMarks::forDisplay(guidance.nextLetterCaption));
    m_wordRow->setRedWord(guidance.redWord);
    const QString typed = VisibleMarks::forDisplay(guidance.typedText);
    // Compared in display form, so an unchanged text neither redraws nor changes what assistive
    // tools read.
    if (m_echo->text() != typed) {
        m_echo->showTyped(typed);
        // Read out as typed, without the circles that only make lone marks visible; while
        // nothing is typed, by what it is.
        m_echo->setAccessibleName(
            guidance.typedText.isEmpty() ? TypedDescription : guidance.typedText);
    }
    // The accessible name holds the raw caption, so equality means nothing changed. An empty
    // caption clears the typing box's hint instead of formatting it with no letter.
    if (m_nextLetter->accessibleName() != guidance.nextLetterCaption) {
        m_nextLetter->setAccessibleName(guidance.nextLetterCaption);
        m_typingBox->setAccessibleDescription(guidance.nextLetterCaption.isEmpty()
                ? QString()
                : NextKeyHint.arg(
                    guidance.nextLetterCaption, FingerNames::arabic(guidance.fingerDot)));
    }

    // Skips an unchanged value, so the font is not reset and refitted on every call.
    const auto setNumber = [this](QLabel *label, int value) {
        const QString text = QString::number(value);
        if (label->text() == text)
            return;
        label->setText(text);
        // A number too wide for its well (five digits of errors) is set smaller rather than
        // run into the caption beside it; it takes its designed size again when it fits.
        label->setFont(m_counterFont);
        if (label->sizeHint().width() > label->width())
            LabelFit::shrinkToFit(label, label->size(), 0.4);
    };
    setNumber(m_sentences, guidance.completedLines);
    setNumber(m_wordSpeed, guidance.wordsPerMinute);
    setNumber(m_errors, guidance.errors);
    setNumber(m_letterSpeed, guidance.lettersPerMinute);
    // Set on every call; QLabel ignores text equal to what it already shows.
    m_clock->setText(guidance.clockText);
}
