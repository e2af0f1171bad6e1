// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "gamescreen.h"

#include "appstate.h"
#include "attemptkeeper.h"
#include "fallingword.h"
#include "fallingwordsrun.h"
#include "gamewordlists.h"
#include "imagehotspot.h"
#include "keyedstatusbar.h"
#include "messagebox.h"
#include "stage.h"
#include "theme.h"
#include "twips.h"
#include "typingbox.h"
#include "voiceguide.h"
#include "voicescript.h"

#include <QFontMetrics>
#include <QLabel>
#include <QScreen>
#include <QTimer>
#include <QtMath>

const QString GameScreen::SpaceBarHint = QStringLiteral("إضغط على مسطرة المسافة");
const QString GameScreen::ExitPanelText = QStringLiteral("خروج");
const QString GameScreen::ExitQuestion = QStringLiteral("هل أنت متأكد من الخروج ؟");
const QString GameScreen::FallingWordDescription = QStringLiteral("كلمة تسقط");
const QString GameScreen::EmptySlotName = QStringLiteral("لا كلمة");

namespace {

const QColor Cyan(0, 255, 255);

// The four slots from right to left: the left edges of their 1140-twip design boxes.
constexpr std::array<int, FallingWordsGame::SlotCount> SlotLefts { 9480, 7320, 5160, 3000 };
constexpr int SlotWidth = 1140;

const QRect SpaceBarBox = twipsRect(4320, 1080, 4980, 645);
const QRect StatusBarBox = twipsRect(0, 8640, 12000, 360);
// The stage's keyboard-layout badge, 40 pixels wide, sits 6 pixels from the left edge.
constexpr int LayoutBadgeRoom = 52;

// The status bar's panels, left to right; read from the right, each value stands to the left of
// its caption.
const QString ExitKey = QStringLiteral("Exit");
const QString WordKey = QStringLiteral("Word");
const QString LevelKey = QStringLiteral("Level");
const QString CorrectKey = QStringLiteral("Correct");
const QString WrongKey = QStringLiteral("Wrong");

QList<KeyedStatusBar::Panel> statusPanels()
{
    const auto panel = [](const QString &key, const QString &text, int widthTwips) {
        return KeyedStatusBar::Panel { key, text, twipsToPixels(widthTwips) };
    };
    return {
        panel(ExitKey, GameScreen::ExitPanelText, 600),
        panel(WordKey, QString(), 2500),
        panel(QStringLiteral("TextWord"), QStringLiteral("الكلمة"), 600),
        panel(QString(), QString(), 1600),
        panel(LevelKey, QStringLiteral("1"), 300),
        panel(QStringLiteral("TextLevel"), QStringLiteral("المرحلة"), 600),
        panel(QString(), QString(), 1600),
        panel(CorrectKey, QStringLiteral("0"), 500),
        panel(QStringLiteral("TextCorrect"), QStringLiteral("الصواب"), 700),
        panel(QString(), QString(), 1600),
        panel(WrongKey, QStringLiteral("10"), 300),
        panel(QStringLiteral("TextWrong"), QStringLiteral("الأخطاء"), 900),
    };
}

// The list the chooser picked. The chooser always leaves one of the six keys; a game opened
// without one plays the first list rather than dropping empty words.
QStringList chosenWords()
{
    const int level = GameWordLists::levelOfKey(appState().gameLevelKey);
    return GameWordLists::wordList(level == 0 ? 1 : level);
}

} // namespace

GameScreen::GameScreen(Stage &stage)
    : GameScreen(stage, programRun())
{
}

GameScreen::GameScreen(Stage &stage, FallingWordsRun &run)
    : Screen(stage, ScreenId::Game, QStringLiteral(":/assets/game.svg"))
    , m_game(chosenWords(), run)
{
    setBackgroundColour(Cyan);

    // The words' design face is Arial, whose Arabic letters are those of "Arabic Transparent":
    // the same stand-in draws them here, and Arial's the digits and symbols.
    QFont wordFont = Theme::font(Theme::Arial, 20, true);
    wordFont.setFamilies({ Theme::ArabicTransparent, Theme::Arial });
    for (int slot = 0; slot < FallingWordsGame::SlotCount; ++slot) {
        const int centre = twipsToPixels(SlotLefts[size_t(slot)] + SlotWidth / 2);
        auto *word = new FallingWord(QStringLiteral("LblWord%1").arg(slot), centre, wordFont, this);
        word->setCaption(QStringLiteral("Label2"));
        word->setAccessibleName(EmptySlotName);
        word->setAccessibleDescription(FallingWordDescription);
        m_words[size_t(slot)] = word;
    }

    // The hint keeps its design size, centred on its design box.
    m_spaceBar = new QLabel(SpaceBarHint, this);
    m_spaceBar->setObjectName(QStringLiteral("LblSpaceBar"));
    m_spaceBar->setFont(Theme::font(Theme::ArabicTransparent, 27.75, true));
    m_spaceBar->setLayoutDirection(Qt::RightToLeft);
    m_spaceBar->setAlignment(Qt::AlignCenter);
    m_spaceBar->setStyleSheet(Theme::captionStyle(Theme::DarkRed));
    m_spaceBar->adjustSize();
    m_spaceBar->move(SpaceBarBox.center() - m_spaceBar->rect().center());
    m_spaceBar->hide();

    m_input = new TypingBox(twipsRect(30000, 0, 1215, 495), this);
    m_input->setObjectName(QStringLiteral("TxtInput"));
    connect(m_input, &TypingBox::characterTyped, this, &GameScreen::typeCharacter);

    m_exit = new ImageHotspot(
        QStringLiteral("Image1"), twipsRect(360, 8040, 2415, 495), ExitPanelText, this);
    connect(m_exit, &QAbstractButton::clicked, this, &GameScreen::returnToHub);
    // The input keeps the keys, and every character is an answer: a key that types nothing
    // leaves, for a player without a mouse.
    addKeyFor(Qt::Key_F10, m_exit);

    m_statusBar = new KeyedStatusBar(QStringLiteral("SBar1"), statusPanels(), this);
    m_statusBar->setGeometry(StatusBarBox);
    m_statusBar->setFont(Theme::font(Theme::ArabicTransparent, 10.5, true));
    m_statusBar->setLayoutDirection(Qt::RightToLeft);
    styleStatusBar();
    connect(m_statusBar, &KeyedStatusBar::panelClick, this, &GameScreen::statusPanelClicked);

    m_dropTimer = new QTimer(this);
    m_dropTimer->setObjectName(QStringLiteral("TmrPutWord"));
    connect(m_dropTimer, &QTimer::timeout, this, &GameScreen::dropWord);
    m_fallTimer = new QTimer(this);
    m_fallTimer->setObjectName(QStringLiteral("TmrDownWord"));
    // The last stage asks for a fall step every millisecond: the timer keeps to the frames, and
    // each of its ticks takes the steps due, as precisely as the frames come.
    m_fallTimer->setTimerType(Qt::PreciseTimer);
    connect(m_fallTimer, &QTimer::timeout, this, &GameScreen::fallFrame);
    m_frames.start();
    applyIntervals();
}

void GameScreen::styleStatusBar()
{
    const QString valueStyle
        = QStringLiteral("color: %1; background: rgb(238, 238, 255);"
                         " border-radius: 5px; margin: 3px 1px; padding: 0 4px;")
              .arg(Theme::css(Theme::Navy));
    const QFontMetrics metrics(m_statusBar->font());
    QList<int> widths;
    int spacers = 0;
    for (int index = 1; index <= m_statusBar->count(); ++index) {
        QLabel *panel = m_statusBar->panel(index);
        const QString key = panel->property("panelKey").toString();
        // The designed widths were set for a narrower face: a caption or a count gets the room it
        // needs (counts up to three digits), and the spacers give it up.
        int width = panel->width();
        if (key.isEmpty())
            ++spacers;
        else if (key == ExitKey) {
            panel->setStyleSheet(QStringLiteral("color: white; background: rgb(200, 14, 14);"
                                                " border-radius: 5px; margin: 3px 1px;"));
            width = std::max(width, metrics.horizontalAdvance(panel->text()) + 14);
        } else if (key == WordKey) {
            panel->setStyleSheet(valueStyle);
            panel->setAlignment(Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignVCenter);
        } else if (key.startsWith(QLatin1String("Text"))) {
            panel->setStyleSheet(QStringLiteral("color: white;"));
            width = std::max(width, metrics.horizontalAdvance(panel->text()) + 14);
        } else {
            panel->setStyleSheet(valueStyle);
            width = std::max(width, metrics.horizontalAdvance(QStringLiteral("000")) + 12);
        }
        widths << width;
    }
    // The stage keeps the bottom-left corner for its keyboard-layout badge.
    m_statusBar->setContentsMargins(LayoutBadgeRoom, 0, 0, 0);
    int used = 0;
    for (int width : std::as_const(widths))
        used += width;
    const int spare = m_statusBar->contentsRect().width() - used;
    for (int index = 1; index <= m_statusBar->count(); ++index) {
        if (m_statusBar->panel(index)->property("panelKey").toString().isEmpty())
            widths[index - 1] += spare / spacers;
    }
    m_statusBar->setPanelWidths(widths);

    for (const QString &key : { WordKey, LevelKey, CorrectKey, WrongKey }) {
        // Assistive tools read each value by its caption.
        m_statusBar->panel(key)->setAccessibleDescription(
            m_statusBar->text(QStringLiteral("Text") + key));
    }
}

FallingWordsRun &GameScreen::programRun()
{
    static FallingWordsRun run(FallingWordsRun::clockSeed());
    return run;
}

void GameScreen::keepKeysOnTypingBox()
{
    // A click anywhere on the game must leave the keys with the game.
    for (QWidget *child : findChildren<QWidget *>()) {
        if (child != m_input)
            child->setFocusPolicy(Qt::NoFocus);
    }
    setFocusProxy(m_input);
}

void GameScreen::activate()
{
    // The words fall over the background every millisecond at the last stage.
    keepBackground();
    keepKeysOnTypingBox();
    stage().applyHandCursor(m_exit);
    stage().applyHandCursor(m_statusBar->panel(ExitKey));
    m_game.clearTypedWord();
    showTypedWord();
    if (m_game.isOver())
        return;
    if (!m_startedAt.isValid())
        m_startedAt = QDateTime::fromSecsSinceEpoch(QDateTime::currentSecsSinceEpoch(), Qt::UTC);
    m_dropTimer->start();
    m_fallClock.restart(m_frames.elapsed());
    m_fallTimer->start();
    if (!m_playing.isValid())
        m_playing.start();
    m_input->setFocus(Qt::OtherFocusReason);
}

void GameScreen::applyIntervals()
{
    m_dropTimer->setInterval(m_game.dropInterval());
    m_fallTimer->setInterval(std::max(m_game.fallInterval(), frameInterval()));
}

int GameScreen::frameInterval() const
{
    const QScreen *display = screen();
    const qreal rate = display && display->refreshRate() > 1 ? display->refreshRate() : 60.0;
    return qCeil(1000.0 / rate);
}

void GameScreen::stopTimers()
{
    m_dropTimer->stop();
    m_fallTimer->stop();
    // The time a message stands over the game is no time played.
    if (m_playing.isValid()) {
        m_playedMs += m_playing.elapsed();
        m_playing.invalidate();
    }
}

Attempt GameScreen::finishedAttempt() const
{
    const AttemptStatistics &keys = m_game.statistics();
    Attempt finished;
    finished.kind = Attempt::Kind::Game;
    // The list played, as chosenWords() takes it.
    const int level = GameWordLists::levelOfKey(appState().gameLevelKey);
    finished.item = QString::number(level == 0 ? 1 : level);
    finished.startedAt = m_startedAt;
    finished.seconds = int(m_playedMs / 1000);
    finished.typedLetters = keys.rightTotal();
    finished.errors = keys.wrongTotal();
    finished.netLettersPerMinute
        = Attempt::netSpeed(finished.typedLetters, finished.errors, finished.seconds);
    finished.score = m_game.correct();
    finished.keys = keys;
    return finished;
}

void GameScreen::dropWord()
{
    if (m_messageOpen)
        return;
    const FallingWordsGame::Drop drop = m_game.dropTick();
    if (drop.slot < 0)
        return;
    showSlot(drop.slot);
    stage().voice().speak(VoiceScript::wordFalling(m_game.slot(drop.slot).caption));
}

void GameScreen::fallOneStep()
{
    fall(1);
}

void GameScreen::fallFrame()
{
    fall(m_fallClock.ticksDue(m_frames.elapsed(), m_game.fallInterval()));
}

void GameScreen::fall(int steps)
{
    if (m_messageOpen)
        return;
    std::array<bool, FallingWordsGame::SlotCount> moved {};
    bool lost = false;
    bool gameOver = false;
    for (int step = 0; step < steps && !gameOver; ++step) {
        const FallingWordsGame::Fall fall = m_game.fallTick();
        if (!fall.moved)
            continue;
        moved[size_t(fall.slot)] = true;
        if (fall.lost)
            stage().voice().speak(VoiceScript::wordMissed(m_game.slot(fall.slot).caption));
        lost = lost || fall.lost;
        gameOver = fall.gameOver;
    }
    for (int slot = 0; slot < FallingWordsGame::SlotCount; ++slot) {
        if (moved[size_t(slot)])
            showSlot(slot);
    }
    if (!lost)
        return;
    showCounters();
    if (gameOver) {
        stopTimers();
        AttemptKeeper history;
        history.keep(finishedAttempt());
        tell(m_game.gameOverMessage());
        history.settle();
        returnToHub();
    }
}

void GameScreen::typeCharacter(QChar character)
{
    if (m_messageOpen || m_game.isOver())
        return;
    const FallingWordsGame::Keystroke keystroke = m_game.type(character);
    showTypedWord();
    if (keystroke.caught == 0)
        return;
    stage().voice().speak(VoiceScript::wordCaught(keystroke.word));
    for (int slot = 0; slot < FallingWordsGame::SlotCount; ++slot)
        showSlot(slot);
    showCounters();
    if (keystroke.stageReached)
        applyIntervals();
}

void GameScreen::statusPanelClicked(int index)
{
    if (m_statusBar->panel(index)->text() != ExitPanelText)
        return;
    if (ask(ExitQuestion))
        returnToHub();
    else
        activate();
}

void GameScreen::tell(const QString &message)
{
    stopTimers();
    m_messageOpen = true;
    MessageBox::tell({ message });
    m_messageOpen = false;
}

bool GameScreen::ask(const QString &question)
{
    stopTimers();
    m_messageOpen = true;
    const bool yes = MessageBox::ask({ question });
    m_messageOpen = false;
    return yes;
}

void GameScreen::returnToHub()
{
    stopTimers();
    stage().open(ScreenId::Hub, Stage::Opening::Instead);
}

void GameScreen::showSlot(int slot)
{
    const FallingWordsGame::Slot &state = m_game.slot(slot);
    FallingWord *word = m_words[size_t(slot)];
    word->setCaption(state.caption);
    // A slot between words keeps the design's placeholder caption, which is no word to read out.
    word->setAccessibleName(state.showing ? QString() : EmptySlotName);
    word->placeAt(state.top);
    word->setVisible(state.showing);
}

void GameScreen::showTypedWord()
{
    m_statusBar->setText(WordKey, m_game.typedWord());
    m_spaceBar->setVisible(m_game.spaceBarHint());
}

void GameScreen::showCounters()
{
    m_statusBar->setText(LevelKey, QString::number(m_game.level()));
    m_statusBar->setText(CorrectKey, QString::number(m_game.correct()));
    m_statusBar->setText(WrongKey, QString::number(m_game.wrong()));
}
